// Every printout of a tournament day on a machine without a printer, as a new
// organiser reaches them through the main window only: the menus, the tool
// bars and the buttons of the windows, in series play and in cup play. Each
// print opens the print dialog (scripted) with the printout's own PDF file in
// the documents folder; accepted, the file is written and the status bar says
// where; a second print of the same printout asks before it replaces the file;
// cancelled, nothing is written and nothing said. The written PDFs can be
// turned into pictures to look at (KV_SKJERMBILDER). Last, the program's real
// start opens a tournament named by its full path on the command line.

#include "app/filenames.h"
#include "database/database.h"
#include "cup/ui/cuptabellvindu.h"
#include "entry/grunndata.h"
#include "printing/ui/skriverjobb.h"
#include "printing/ui/utskrift.h"
#include "printing/utskriftsfil.h"
#include "ranking/ui/ranking.h"
#include "referees/ui/dommer.h"
#include "referees/ui/tildommerfil.h"
#include "schedule/ui/frmkampoppsett.h"
#include "shell/ui/guarded.h"
#include "shell/ui/hovedmeny2.h"
#include "shell/ui/start.h"
#include "standings/ui/frmserietabell.h"
#include "support/bygger.h"
#include "support/fixtures.h"
#include "support/gui.h"
#include "support/skrivere.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>

using namespace kv;
using kvtest::ScriptedPrinters;

namespace {

const QString Turnering = QString::fromUtf8("Vårcup");

// The tournament: three pools and a cup.
// Pool 1 "Klasse 3", Boccia team play: five teams (one name of 31 characters),
//   each with two or three participants; four results, two with a referee.
// Pool 2 "BC1", individual play: four players with clubs, two results.
// Pool 3 "Klasse Fri", team play: four teams with 12, 5, 1 and no
//   participants, some names long; one result.
// Cup pool 2, "Klasse 2", a cup of 8 played to its final and bronze final.
void byggTurnering(kvtest::TempTournament& t)
{
    t.state.TurneringNavn = Turnering;
    t.state.TurneringSted = QString::fromUtf8("Bodø");
    t.state.TurneringDato = QStringLiteral("14.03.2026");
    const QStringList lag1{QStringLiteral("Asker"), QString::fromUtf8("Bærum"), QStringLiteral("Drammen"),
                           QStringLiteral("Idrettslaget Kvelmora Boccia 12"), QStringLiteral("Eidsvoll")};
    const QStringList lag3{QString::fromUtf8("Tromsø"), QString::fromUtf8("Bodø"), QStringLiteral("Narvik"),
                           QStringLiteral("Harstad")};
    QStringList tolv;
    for (int i = 1; i <= 12; ++i)
        tolv << (i % 3 == 0 ? QString::fromUtf8("Marie-Louise Bakken-Sørensen %1").arg(i)
                            : QStringLiteral("Deltaker %1 Olsen").arg(i));
    kvtest::Bygger(t)
        .dommer({.nr = 1, .fornavn = QStringLiteral("Per"), .etternavn = QStringLiteral("Hansen"), .boccia = true})
        .dommer({.nr = 2, .fornavn = QStringLiteral("Kari"), .etternavn = QStringLiteral("Li"), .boccia = true})
        .pulje(1, {.typeSpill = QStringLiteral("BOCCIA"), .klasse = QStringLiteral("Klasse 3"), .tieBreak = true,
                   .spilleform = QStringLiteral("Lagspill")})
        .lag(1, lag1)
        .deltakere(1, QStringLiteral("Asker"), {QStringLiteral("Kari Asker"), QStringLiteral("Per Asker"),
                                                 QStringLiteral("Ola Asker")})
        .deltakere(1, QString::fromUtf8("Bærum"), {QString::fromUtf8("Siv Bærum"), QString::fromUtf8("Tor Bærum")})
        .deltakere(1, QStringLiteral("Idrettslaget Kvelmora Boccia 12"),
                   {QStringLiteral("Anne-Kristine Kvelmora-Johannessen"), QStringLiteral("Liv Dal")})
        .resultat(1, QStringLiteral("Asker"), QString::fromUtf8("Bærum"), 5, 3, kvtest::TieBreak::Ingen, 1)
        .resultat(1, QStringLiteral("Drammen"), QStringLiteral("Idrettslaget Kvelmora Boccia 12"), 12, 2,
                  kvtest::TieBreak::Ingen, 2)
        .resultat(1, QStringLiteral("Eidsvoll"), QStringLiteral("Asker"), 4, 4, kvtest::TieBreak::Borte)
        .resultat(1, QString::fromUtf8("Bærum"), QStringLiteral("Drammen"), 1, 6)
        .pulje(2, {.typeSpill = QStringLiteral("BOCCIA"), .klasse = QStringLiteral("BC1"),
                   .spilleform = QStringLiteral("Individuelt")})
        .spiller(2, QStringLiteral("Kari Nordmann"), QStringLiteral("Asker BK"))
        .spiller(2, QStringLiteral("Ola Hansen"), {})
        .spiller(2, QString::fromUtf8("Marie-Louise Bakken-Sørensen"), QStringLiteral("Fredrikstad BK"))
        .spiller(2, QStringLiteral("Per Olsen"), QStringLiteral("Moss"))
        .resultat(2, QStringLiteral("Kari Nordmann"), QStringLiteral("Ola Hansen"), 6, 1)
        .resultat(2, QStringLiteral("Per Olsen"), QString::fromUtf8("Marie-Louise Bakken-Sørensen"), 3, 4)
        .pulje(3, {.typeSpill = QStringLiteral("BOCCIA"), .klasse = QStringLiteral("Klasse Fri"),
                   .spilleform = QStringLiteral("Lagspill")})
        .lag(3, lag3)
        .deltakere(3, QString::fromUtf8("Tromsø"), tolv)
        .deltakere(3, QString::fromUtf8("Bodø"), tolv.mid(0, 5))
        .deltakere(3, QStringLiteral("Narvik"), {QStringLiteral("Nils Narvik")})
        .resultat(3, QString::fromUtf8("Tromsø"), QString::fromUtf8("Bodø"), 4, 2);

    Database& db = t.state.db();
    // The tournament's head as the base data window stores it.
    db.exec(QStringLiteral("UPDATE Versjon SET TurneringsNavn=?, TurneringsDato=?, TurneringSted=?"),
            {t.state.TurneringNavn, t.state.TurneringDato, t.state.TurneringSted});
    db.exec(QStringLiteral("UPDATE CupPuljeData SET CupKlasse=?, CupTypeSpill=?, A_Cuplag=8 WHERE PuljeNr=2"),
            {QStringLiteral("Klasse 2"), QStringLiteral("BOCCIA")});
    struct Kamp {
        int nr;
        const char* h;
        const char* b;
        QVariant hp, bp;
    };
    const Kamp kamper[] = {
        {25, "Asker", "Tromsø", 4, 3},   {26, "Bærum", "Narvik", 12, 2},  {27, "Drammen", "Bodø", 1, 5},
        {28, "Eidsvoll", "Harstad", 6, 1}, {29, "Asker", "Bærum", 5, 2},   {30, "Bodø", "Eidsvoll", 3, 4},
        {31, "Asker", "Eidsvoll", {}, {}}, {32, "Bærum", "Bodø", {}, {}}};
    for (const Kamp& k : kamper)
        db.exec(QStringLiteral("UPDATE CupTabell SET HLag=?, BLag=?, HPoeng=?, BPoeng=? WHERE Nr=? AND CupPulje=2"),
                {QString::fromUtf8(k.h), QString::fromUtf8(k.b), k.hp, k.bp, k.nr});
}

QByteArray innhold(const QString& fil)
{
    QFile f(fil);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void klikk(QAbstractButton* b)
{
    QVERIFY2(b->isVisible() && b->isEnabled(), qPrintable(b->objectName() + QLatin1Char(' ') + b->text()));
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// The main window of a machine without printers over the tournament; the
// printouts propose their files in the documents folder's data folder.
struct Dag {
    Dag()
    {
        byggTurnering(t);
        t.state.dataFolder = dataMappe();
        t.state.Katalog = t.state.dataFolder + QLatin1Char('/');
        h = std::make_unique<Hovedmeny2>(t.state, t.messages);
        h->settSkrivere(skrivere);
        // The main window starts from the defaults; the tournament's head is
        // read back from its file, as opening it does.
        lesLagretTurneringsdata(t.state, t.state.db());
        h->resize(1366, 740);
        kvtest::vis(*h);
        h->turneringApnet();
        h->skriver().setOutputFormat(QPrinter::PdfFormat);
        h->skriver().setOutputFileName(QString());
    }
    QString fil(const QString& utskrift) const
    {
        return QDir(t.state.dataFolder).filePath(Turnering + QStringLiteral(" - ") + utskrift + QStringLiteral(".pdf"));
    }
    void trykk(const char* kommando)
    {
        QAction* a = h->kommando(QString::fromLatin1(kommando));
        QVERIFY2(a->isEnabled(), kommando);
        a->trigger();
    }
    frmKampOppsett* oppsett()
    {
        auto* w = h->finnVindu<frmKampOppsett>();
        if (!w) {
            trykk("VisKampOppsett");
            w = h->finnVindu<frmKampOppsett>();
        }
        return w;
    }
    CupTabell* cuptabell()
    {
        trykk("Cup_Res");
        return h->finnVindu<CupTabell>();
    }

    kvtest::TempTournament t{3};
    ScriptedPrinters skrivere;
    std::unique_ptr<Hovedmeny2> h;
};

// One print command: the printout it proposes, how the user gives it, and the
// questions of its own the command asks first (answered in this order).
struct Kommando {
    QString utskrift;
    std::function<void(Dag&)> kjor;
    std::vector<MsgAnswer> egne = {};
    // Its own questions when it runs a second time.
    std::vector<MsgAnswer> egneIgjen = {};
    // The two documents of the joint schedule are written beside the file
    // accepted, never over one: a second print writes two new ones.
    bool vedSidenAv = false;
};

// The schedule of the setup window's pool on the courts given, computed.
void visKampoppsett(Dag& d, const QString& baner)
{
    frmKampOppsett* w = d.oppsett();
    QVERIFY(w);
    w->SSTab2->setCurrentIndex(0);
    kvtest::skriv(w->Bane, baner);
    klikk(w->SSCommand1);
}

// The referee sheets of the first matches (all matches when fewer), with or
// without participant names.
void skrivDommerskjema(Dag& d, bool navn, int siste = 3)
{
    frmKampOppsett* w = d.oppsett();
    QVERIFY(w);
    w->SSTab2->setCurrentIndex(1);
    w->C_Deltakernavn->setChecked(navn);
    klikk(w->C_Allekamper);
    QScrollBar* til = w->HScroll2->isVisible() ? w->HScroll2 : w->VScroll2;
    if (til->value() > siste)
        til->setValue(siste);
    klikk(w->C_Skriv_Dommerkort);
}

std::vector<Kommando> serieKommandoer()
{
    std::vector<Kommando> k;
    // The print window of the menu "VisTabeller": standings alone, results,
    // and standings each followed by its results, over a range of pools.
    // option: 1 the standings alone, 2 the results, 3 each table followed by its results.
    const auto utskriftsvindu = [](int option, int fra, int til) {
        return [=](Dag& d) {
            d.trykk("VisTab_Printer");
            auto* u = d.h->findChild<UTSKRIFT*>();
            QVERIFY(u);
            kvtest::aktiver(*u);
            klikk(option == 1 ? u->Option1 : option == 2 ? u->Option2 : u->Option3);
            u->HScroll1->setValue(fra);
            u->HScroll2->setValue(til);
            klikk(u->C_Print);
            u->close();
        };
    };
    k.push_back({QStringLiteral("Serietabell pulje 1-3"), utskriftsvindu(1, 1, 3)});
    // The large tool bar's "Skriv ut": the current pool's standings, as the
    // print window left the choice.
    k.push_back({QStringLiteral("Serietabell pulje 1"), [](Dag& d) {
                     kvtest::velgPulje(*d.h, 1);
                     d.trykk("G_Printer");
                 }});
    k.push_back({QStringLiteral("Kampresultater pulje 2-3"), utskriftsvindu(2, 2, 3)});
    k.push_back({QStringLiteral("Serietabell med kampresultater pulje 1-3"), utskriftsvindu(3, 1, 3)});
    // The tool bar again in pool 2, under the choice the print window left.
    k.push_back({QStringLiteral("Serietabell med kampresultater pulje 2"), [](Dag& d) {
                     kvtest::velgPulje(*d.h, 2);
                     d.trykk("G_Printer");
                 }});
    // Two ranking lists.
    k.push_back({QStringLiteral("Rankingliste nr 1"), [](Dag& d) {
                     d.trykk("G_Ranking");
                     auto* w = d.h->finnVindu<Ranking>();
                     QVERIFY(w);
                     klikk(w->Option3);
                     klikk(w->SSCommand6);
                 }});
    k.push_back({QStringLiteral("Rankingliste nr 5"), [](Dag& d) {
                     auto* w = d.h->finnVindu<Ranking>();
                     QVERIFY(w);
                     kvtest::velg(w->Combo1[0], 4);
                     QCOMPARE(w->Text5->text().trimmed(), QStringLiteral("5"));
                     klikk(w->SSCommand6);
                     d.h->lukkVindu<Ranking>();
                 }});
    // The referee window: its report, and the matches of the referee clicked.
    k.push_back({QStringLiteral("Dommerrapport"), [](Dag& d) {
                     d.trykk("Dommere");
                     auto* w = d.h->finnVindu<Dommer>();
                     QVERIFY(w);
                     klikk(w->SSCommand7);
                 }});
    k.push_back({QStringLiteral("Kampliste dommer 1 Hansen, Per"), [](Dag& d) {
                     auto* w = d.h->finnVindu<Dommer>();
                     QVERIFY(w);
                     kvtest::velg(w->MSFlexGrid2, 1, 1);
                     klikk(w->SSCommand4);
                     d.h->lukkVindu<Dommer>();
                 }});
    // The tournament report of the file menu, saved and then printed.
    k.push_back({QStringLiteral("Turneringsrapport"),
                 [](Dag& d) {
                     d.trykk("LagreDommerfilSom");
                     auto* w = d.h->findChild<TilDommerFil*>();
                     QVERIFY(w);
                     klikk(w->SSCommand1[0]);
                     w->close();
                 },
                 // Saved; printed too?
                 {MsgAnswer::Ok, MsgAnswer::Yes},
                 // The saved report replaced; saved; printed too?
                 {MsgAnswer::Ok, MsgAnswer::Ok, MsgAnswer::Yes}});
    // The setup window of pool 1 on two courts: the match order with a free
    // text, the sheets with names (D30), the game plan, the stored setup and
    // the day report.
    k.push_back({QString::fromUtf8("Kamprekkefølge pulje 1"), [](Dag& d) {
                     kvtest::velgPulje(*d.h, 1);
                     visKampoppsett(d, QStringLiteral("Bane 1,Bane 2"));
                     frmKampOppsett* w = d.oppsett();
                     w->SSTab2->setCurrentIndex(2);
                     w->T_FriTekst->setPlainText(QString::fromUtf8(
                         "Lagleder møter i sekretariatet 30 minutter før første kamp, husk lisens og draktnummer! "
                         "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"));
                     w->Check2->setChecked(true);
                     klikk(w->C_OK);
                 }});
    k.push_back({QStringLiteral("Dommerskjema pulje 1"), [](Dag& d) { skrivDommerskjema(d, true); }});
    k.push_back({QStringLiteral("Spilleplan pulje 1"), [](Dag& d) {
                     frmKampOppsett* w = d.oppsett();
                     w->SSTab2->setCurrentIndex(5);
                     klikk(w->SSCommand7);
                 }});
    k.push_back({QStringLiteral("Kampoppsett pulje 1"), [](Dag& d) {
                     frmKampOppsett* w = d.oppsett();
                     w->SSTab2->setCurrentIndex(4);
                     klikk(w->C_Print_LagretKO);
                 }});
    k.push_back({QStringLiteral("Dagrapport pulje 1"), [](Dag& d) {
                     frmKampOppsett* w = d.oppsett();
                     w->SSTab2->setCurrentIndex(0);
                     w->SSOption2->setChecked(true);
                     d.t.messages.clear();
                     klikk(w->SSCommand8);
                     w->SSOption1->setChecked(true);
                 }});
    // Pool 2, individual play: the sheets with clubs (D20).
    k.push_back({QStringLiteral("Dommerskjema pulje 2"), [](Dag& d) {
                     kvtest::velgPulje(*d.h, 2);
                     visKampoppsett(d, QStringLiteral("1"));
                     skrivDommerskjema(d, false);
                 }});
    // Pool 3, "Klasse Fri": the sheets with up to twelve names (D40) and
    // the match order.
    k.push_back({QStringLiteral("Dommerskjema pulje 3"), [](Dag& d) {
                     kvtest::velgPulje(*d.h, 3);
                     visKampoppsett(d, QStringLiteral("1"));
                     skrivDommerskjema(d, true);
                 }});
    k.push_back({QString::fromUtf8("Kamprekkefølge pulje 3"), [](Dag& d) {
                     frmKampOppsett* w = d.oppsett();
                     w->SSTab2->setCurrentIndex(2);
                     klikk(w->C_OK);
                 }});
    // The joint schedule of pools 1 and 3 on three courts, and its sheets of
    // each of the two pools.
    k.push_back({QString::fromUtf8("Kamprekkefølge 2 puljer"),
                 [](Dag& d) {
                     frmKampOppsett* w = d.oppsett();
                     w->SSTab2->setCurrentIndex(3);
                     kvtest::skriv(w->Kamper1, QStringLiteral("3"));
                     kvtest::skriv(w->T_PuljeValg, QStringLiteral("1, 3"));
                     kvtest::skriv(w->T_2puljer, QStringLiteral("Hall A, Hall B, Hall C"));
                     w->Text1->setText(QStringLiteral("0900"));
                     w->Text2->setText(QStringLiteral("15"));
                     klikk(w->C_Utskrift1);
                 },
                 {},
                 {},
                 true});
    for (const int forste : {1, 0})
        k.push_back({QStringLiteral("Dommerskjema 2 puljer pulje %1").arg(forste ? 1 : 3), [forste](Dag& d) {
                         frmKampOppsett* w = d.oppsett();
                         w->SSTab2->setCurrentIndex(3);
                         klikk(w->P_Dommerkort2_3);
                         QCOMPARE(w->SSTab2->currentIndex(), 1);
                         QVERIFY(w->Frame_2_3->isVisible());
                         klikk(forste ? w->SSOption3 : w->SSOption4);
                         w->C_Deltakernavn->setChecked(true);
                         klikk(w->C_Allekamper);
                         klikk(w->C_Skriv_Dommerkort);
                         w->SSTab2->setCurrentIndex(0);
                     }});
    return k;
}

std::vector<Kommando> cupKommandoer()
{
    std::vector<Kommando> k;
    // Cup play on cup pool 2, from the menu; the cup table's "PRINT CUP" of
    // the final.
    k.push_back({QStringLiteral("Cuptabell pulje 2 finale"), [](Dag& d) {
                     d.h->lukkVindu<frmKampOppsett>();
                     d.trykk("Cupspill");
                     QVERIFY(d.t.state.Cupmodus);
                     kvtest::velg(d.h->combo1(), 1);
                     QCOMPARE(d.t.state.AktivCupPulje, 2);
                     CupTabell* w = d.cuptabell();
                     QVERIFY(w);
                     klikk(w->Option[5]);
                     QVERIFY(w->C_Print->text().contains(QStringLiteral("PRINT CUP")));
                     klikk(w->C_Print);
                 }});
    // The small tool bar's print button: the cup table of the bronze final.
    k.push_back({QStringLiteral("Cuptabell pulje 2 bronsefinale"), [](Dag& d) {
                     CupTabell* w = d.cuptabell();
                     QVERIFY(w);
                     // "Kjøre BronseFinale?" offers the bronze final.
                     if (!w->Check1->isChecked())
                         klikk(w->Check1);
                     klikk(w->Option[6]);
                     d.trykk("Printer");
                 }});
    // The final's sheets without names (D10) and its match order.
    k.push_back({QStringLiteral("Dommerskjema cuppulje 2 finale"), [](Dag& d) {
                     CupTabell* w = d.cuptabell();
                     QVERIFY(w);
                     klikk(w->Option[5]);
                     visKampoppsett(d, QStringLiteral("1"));
                     skrivDommerskjema(d, false);
                 }});
    k.push_back({QString::fromUtf8("Kamprekkefølge cuppulje 2 finale"), [](Dag& d) {
                     frmKampOppsett* w = d.oppsett();
                     w->SSTab2->setCurrentIndex(2);
                     klikk(w->C_OK);
                     d.h->lukkVindu<frmKampOppsett>();
                 }});
    // The bronze final's sheets with names (D30).
    k.push_back({QStringLiteral("Dommerskjema cuppulje 2 bronsefinale"), [](Dag& d) {
                     CupTabell* w = d.cuptabell();
                     QVERIFY(w);
                     if (!w->Check1->isChecked())
                         klikk(w->Check1);
                     klikk(w->Option[6]);
                     visKampoppsett(d, QStringLiteral("1"));
                     skrivDommerskjema(d, true);
                     d.h->lukkVindu<frmKampOppsett>();
                 }});
    // Back to series play: the tool bar prints the standings again.
    k.push_back({QStringLiteral("Serietabell med kampresultater pulje 3"), [](Dag& d) {
                     d.trykk("ReturSeriespill");
                     QVERIFY(!d.t.state.Cupmodus);
                     kvtest::velgPulje(*d.h, 3);
                     d.trykk("G_Printer");
                 }});
    return k;
}

// With KV_SKJERMBILDER naming a folder, each PDF and its pages as pictures.
void tilBilder(const QStringList& filer)
{
    const QString mappe = qEnvironmentVariable("KV_SKJERMBILDER");
    if (mappe.isEmpty())
        return;
    const QString ut = mappe + QStringLiteral("/test_gjennomgang_utskrift");
    QDir().mkpath(ut);
    for (const QString& f : filer) {
        const QString kopi = ut + QLatin1Char('/') + QFileInfo(f).fileName();
        QFile::remove(kopi);
        QVERIFY(QFile::copy(f, kopi));
        QProcess p;
        p.start(QStringLiteral("pdftoppm"),
                {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"), f,
                 ut + QLatin1Char('/') + QFileInfo(f).completeBaseName().replace(QLatin1Char(' '), QLatin1Char('_'))});
        QVERIFY2(p.waitForFinished(60000) && p.exitCode() == 0, qPrintable(f));
    }
}

} // namespace

class TestGjennomgangUtskrift : public QObject {
    Q_OBJECT
public:
    // The tournament file the program's real start is given by its full path.
    QString startfil;

private slots:
    void initTestCase();
    void hverUtskrift_data();
    void hverUtskrift();
    void startMedFullSti();

private:
    QTemporaryDir m_hjem;
};

void TestGjennomgangUtskrift::initTestCase()
{
    QVERIFY(m_hjem.isValid());
    kvtest::brukEgetHjem(m_hjem);
    QStandardPaths::setTestModeEnabled(true);
}

void TestGjennomgangUtskrift::hverUtskrift_data()
{
    QTest::addColumn<QString>("valg");
    QTest::newRow("every printout accepted") << "godta";
    QTest::newRow("every printout printed twice, replaced after the question") << "igjen";
    QTest::newRow("every print dialog cancelled") << "avbryt";
}

void TestGjennomgangUtskrift::hverUtskrift()
{
    QFETCH(QString, valg);
    QDir(dataMappe()).removeRecursively();
    QDir().mkpath(dataMappe());
    Dag d;
    std::vector<Kommando> kommandoer = serieKommandoer();
    for (Kommando& k : cupKommandoer())
        kommandoer.push_back(std::move(k));

    const bool godta = valg != QLatin1String("avbryt");
    QStringList skrevet;
    QSet<QString> foreslaatt;
    for (int runde = 0; runde < (valg == QLatin1String("igjen") ? 2 : 1); ++runde) {
        for (const Kommando& k : kommandoer) {
            const QString hva = k.utskrift + (runde ? QStringLiteral(" (again)") : QString());
            const QString fil = d.fil(k.utskrift);
            const QString stamme = fil.chopped(4);
            const QStringList filer = !k.vedSidenAv ? QStringList{fil}
                                      : runde       ? QStringList{stamme + QStringLiteral("_1 (2).pdf"),
                                                            stamme + QStringLiteral("_2 (2).pdf")}
                                                    : QStringList{stamme + QStringLiteral("_1.pdf"),
                                                            stamme + QStringLiteral("_2.pdf")};
            if (runde == 0) {
                QVERIFY2(!foreslaatt.contains(fil), qPrintable(hva + QStringLiteral(": a file of its own")));
                foreslaatt.insert(fil);
            }
            const bool erstatter = runde == 1 && !k.vedSidenAv;
            if (erstatter)
                QVERIFY(QFile::resize(fil, 10));
            const std::vector<MsgAnswer>& egne = runde && !k.egneIgjen.empty() ? k.egneIgjen : k.egne;
            d.t.messages.clear();
            for (MsgAnswer a : egne)
                d.t.messages.answer(a);
            if (erstatter)
                d.t.messages.answer(MsgAnswer::Yes);
            if (godta)
                d.skrivere.godta();
            const qsizetype dialoger = d.skrivere.foreslaatt.size();
            const QString statusFoer = utskriftsfilTekst(*d.h);

            // A failure names the printout it happened at.
            const auto ved = qScopeGuard([&] {
                if (QTest::currentTestFailed())
                    qWarning("at %s; messages: %s", qPrintable(hva),
                             qPrintable(d.t.messages.texts().join(QStringLiteral(" | "))));
            });
            k.kjor(d);
            if (QTest::currentTestFailed())
                return;

            // The dialog opened once, on the printout's own file.
            QCOMPARE(d.skrivere.foreslaatt.size(), dialoger + 1);
            QCOMPARE(d.skrivere.foreslaatt.last(), fil);
            QVERIFY2(d.skrivere.script.empty(), qPrintable(hva));
            // The command's own questions, then only the one before replacing.
            QStringList meldinger = d.t.messages.texts();
            QVERIFY2(meldinger.size() >= qsizetype(egne.size()),
                     qPrintable(hva + QLatin1Char('\n') + meldinger.join(QLatin1Char('\n'))));
            meldinger = meldinger.mid(qsizetype(egne.size()));
            QCOMPARE(meldinger, erstatter ? QStringList{erstattFilSporsmal(QStringLiteral("Norsk"), fil)} : QStringList());
            if (!godta) {
                for (const QString& f : filer)
                    QVERIFY2(!QFile::exists(f), qPrintable(f));
                QCOMPARE(utskriftsfilTekst(*d.h), statusFoer);
                continue;
            }
            for (const QString& f : filer)
                QVERIFY2(innhold(f).startsWith("%PDF"), qPrintable(f));
            QCOMPARE(utskriftsfilTekst(*d.h),
                     utskriftSkrevetTekst(QStringLiteral("Norsk"), filer.join(QStringLiteral(", "))));
            if (runde == 0)
                skrevet << filer;
        }
    }
    const QStringList pdfer = QDir(dataMappe()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    if (!godta) {
        QVERIFY2(pdfer.isEmpty(), qPrintable(pdfer.join(QLatin1Char('\n'))));
        QVERIFY(utskriftsfilTekst(*d.h).isEmpty());
        return;
    }
    // No printout wrote over another.
    QCOMPARE(skrevet.size(), QSet<QString>(skrevet.begin(), skrevet.end()).size());
    if (valg == QLatin1String("godta")) {
        QCOMPARE(pdfer.size(), skrevet.size());
        kvtest::bilde(*d.h, QStringLiteral("hovedvindu_etter_utskriftene"));
        tilBilder(skrevet);
    }
}

// The program as the system starts it with the full path of a tournament
// file (outside the data folder, a name with a blank and a letter beyond
// ASCII): the tournament is open in the main window, its pools listed and its
// results shown, and no message stands in the way.
void TestGjennomgangUtskrift::startMedFullSti()
{
    QVERIFY(!startfil.isEmpty());
    QCOMPARE(QApplication::arguments().value(1), startfil);
    {
        kvtest::TempTournament t(3);
        byggTurnering(t);
        t.state.tournament.close();
        QVERIFY(QFile::copy(t.path(QStringLiteral("Test.bcd")), startfil));
    }
    QString apnet;
    int puljer = 0;
    bool resultater = false;
    QStringList modale;
    QTimer vakt;
    int ventet = 0;
    QObject::connect(&vakt, &QTimer::timeout, [&] {
        // Until the program runs its event loop it is still starting (the
        // splash window waits for the main window to show), and an exit
        // asked for then would be lost.
        if (QThread::currentThread()->loopLevel() == 0)
            return;
        if (QWidget* m = QApplication::activeModalWidget()) {
            auto* box = qobject_cast<QMessageBox*>(m);
            modale << (box ? box->text() : QString::fromLatin1(m->metaObject()->className()));
            if (box)
                box->reject();
            else
                m->close();
            return;
        }
        Hovedmeny2* h = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<Hovedmeny2*>(w); m && m->isVisible())
                h = m;
        if (h && h->state().tournamentOpen()) {
            apnet = h->state().Databasefil;
            puljer = h->gCombo1()->count();
            resultater = h->finnVindu<frmSerieTabell>() != nullptr;
            kvtest::bilde(*h, QStringLiteral("start_med_full_sti"));
            h->state().tournament.close();
            QApplication::exit(0);
            return;
        }
        if (++ventet > 200)
            QApplication::exit(1);
    });
    vakt.start(50);
    QCOMPARE(kjorKvelmora(*qApp), 0);
    vakt.stop();
    QVERIFY2(modale.isEmpty(), qPrintable(modale.join(QLatin1Char('\n'))));
    QCOMPARE(QFileInfo(apnet).canonicalFilePath(), QFileInfo(startfil).canonicalFilePath());
    QCOMPARE(puljer, 3);
    QVERIFY(resultater);
}

// The program's arguments are those the system would give it: its name and
// the full path of a tournament file; the test runner keeps its own.
int main(int argc, char** argv)
{
    // A lock file of its own, so that no other running copy is met.
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QTemporaryDir turneringer;
    QByteArray fil = QDir(turneringer.path()).filePath(QString::fromUtf8("Høstcup 2026.bcd")).toLocal8Bit();
    int appArgc = 2;
    char* appArgv[] = {argv[0], fil.data(), nullptr};
    GuardedApplication app(appArgc, appArgv);
    TestGjennomgangUtskrift tc;
    tc.startfil = QString::fromLocal8Bit(fil);
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "test_gjennomgang_utskrift.moc"
