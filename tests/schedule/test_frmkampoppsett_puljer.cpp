// The setup window keeps each pool's settings in that pool's row: whatever the
// user does in it (pools changed in the main window's list or by its arrows,
// fields edited and stored, "Oppdater puljer", the joint schedule of two pools
// printed, the window closed and opened again), every store writes what the
// window shows to the pool it was loaded from, and the window, the main
// window's pool list and the current pool always name the same pool.

#include "app/appstate.h"
#include "database/database.h"
#include "printing/recordingcanvas.h"
#include "schedule/baneliste.h"
#include "schedule/puljefelt.h"
#include "schedule/ui/frmkampoppsett.h"
#include "shell/ui/hovedmeny2.h"
#include "support/bygger.h"
#include "support/fixtures.h"
#include "support/gui.h"
#include "support/skrivere.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <map>
#include <memory>
#include <algorithm>
#include <random>

using namespace kv;
using kvtest::TempTournament;

namespace {

// What the window shows of a pool and stores in its row.
struct Puljeinnhold {
    QString klasse, type, baner, fritekst, brudd;
    bool toDager = false;
    QStringList tider; // the normal setup's eight times

    bool operator==(const Puljeinnhold&) const = default;
    QString tekst() const
    {
        return QStringLiteral("%1 | %2 | %3 | %4 | %5 %6 | %7")
            .arg(klasse, type, baner, fritekst, toDager ? QStringLiteral("2 dager") : QStringLiteral("1 dag"), brudd,
                 tider.join(QLatin1Char(' ')));
    }
};

Puljeinnhold fraRad(const Database& db, int pulje)
{
    Puljeinnhold p;
    if (const std::optional<Puljerad> r = lesPuljerad(db, pulje)) {
        p.klasse = r->Klasse.value_or(QString());
        p.type = r->TypeSpill.value_or(QString());
        p.baner = r->Baner1.value_or(QString());
        p.fritekst = r->FriTekst.value_or(QString());
        p.brudd = r->Lag1Dag2.value_or(QString());
        p.toDager = r->Dag2Angitt.value_or(false);
    }
    if (const std::optional<LesteTidsfelt> t = lesTidsfelt(db, pulje, Oppsettvalg::Normal))
        for (const std::optional<QString>& v : *t)
            p.tider << v.value_or(QString());
    return p;
}

Puljeinnhold fraVindu(const frmKampOppsett& w)
{
    Puljeinnhold p{w.Klasse->text(),          w.T_TypeSpill->currentText(), w.Bane->text(),
                   w.T_FriTekst->toPlainText(), w.Text8->text(),             w.SSOption2->isChecked(),
                   {}};
    for (QLineEdit* b : {w.Text1, w.Text2, w.Text5, w.Text6, w.Text7, w.Text11, w.Text9, w.Text10})
        p.tider << b->text();
    return p;
}

// The number of teams of pools 1 to 4.
constexpr int Lagtall[4] = {5, 4, 6, 5};

// Four pools of different sports and settings, each with a row that holds
// every field, and a main window on them that prints to files (no printer).
struct Turnering {
    TempTournament t{4};
    AppState& s = t.state;
    kvtest::ScriptedPrinters skrivere;
    std::unique_ptr<Hovedmeny2> h;
    frmKampOppsett* w = nullptr;

    Turnering()
    {
        kvtest::Bygger(t)
            .pulje(1, {.typeSpill = "VOLLEYBALL", .klasse = "Herrer", .spilleform = "Lagspill"})
            .lag(1, {"Asker", "Berg", "Hamar", "Lier", "Moss"})
            .pulje(2, {.typeSpill = "ISHOCKEY", .klasse = "Junior", .spilleform = "Lagspill"})
            .lag(2, {"Furuset", "Grüner", "Jar", "Ski"})
            .pulje(3, {.typeSpill = "BOCCIA", .klasse = QString::fromUtf8("Klasse åpen"), .spilleform = "Lagspill"})
            .lag(3, {"Alfa", "Beta", "Gamma", "Delta", "Epsilon", "Zeta"})
            .pulje(4, {.typeSpill = "CURLING", .klasse = "Damer", .spilleform = "Lagspill"})
            .lag(4, {"Nord", "Syd", "Vest", QString::fromUtf8("Øst"), "Midt"});
        const auto rad = [this](int pulje, const char* baner, const char* start, const char* intervall, bool toDager,
                                const char* tekst) {
            s.db().exec(QStringLiteral("UPDATE PuljeData SET Baner1 = ?, NStartTid1 = ?, NInterVall1 = ?, "
                                       "NStartPause1 = '1200', NPause1 = '0', NStartTid2 = '0900', "
                                       "NInterVall2 = ?, NStartPause2 = '1200', NPause2 = '0', Dag2Angitt = ?, "
                                       "Lag1Dag2 = '1500', FriTekst = ?, KO_Opsjon1 = 0 WHERE PuljeNr = ?"),
                        {QString::fromUtf8(baner), QString::fromLatin1(start), QString::fromLatin1(intervall),
                         QString::fromLatin1(intervall), toDager ? -1 : 0, QString::fromUtf8(tekst), pulje});
        };
        rad(1, "1,2", "0900", "45", true, "Volleyball herrer");
        rad(2, "Bane A", "1000", "60", false, "Ishockey junior");
        rad(3, "1,2,3", "0900", "30", false, "Boccia");
        rad(4, "Is 1,Is 2", "0830", "20", false, "Curling damer");
        h = std::make_unique<Hovedmeny2>(s, t.messages);
        h->settSkrivere(skrivere);
        h->turneringApnet();
        h->show();
        QVERIFY(QTest::qWaitForWindowExposed(h.get()));
        apne();
    }
    void apne()
    {
        h->kommando(QStringLiteral("VisKampOppsett"))->trigger();
        w = h->findChild<frmKampOppsett*>();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    void lukk()
    {
        QTest::mouseClick(w->C_Avbryt, Qt::LeftButton);
        QTest::qWait(1);
        w = nullptr;
    }
    // The joint schedule of two pools printed from its tab, as a PDF file.
    void toPuljer(const QString& puljer, const QString& kamper1, const QString& fil)
    {
        w->SSTab2->setCurrentIndex(3);
        kvtest::skriv(w->T_PuljeValg, puljer);
        kvtest::skriv(w->Kamper1, kamper1);
        skrivere.tilFil(fil);
        QTest::mouseClick(w->C_Utskrift1, Qt::LeftButton);
    }
    // The pool the window says it shows, by its caption.
    int vistPulje() const { return w->windowTitle().section(QLatin1Char(':'), -1).trimmed().toInt(); }
    QString samsvar() const
    {
        const int liste = h->gCombo1()->currentIndex() + 1;
        if (vistPulje() == s.AktivPulje && liste == s.AktivPulje)
            return {};
        return QStringLiteral("window %1, main list %2, current pool %3").arg(vistPulje()).arg(liste).arg(s.AktivPulje);
    }
};

enum class Steg {
    Liste, Pil, Starttid, Intervall, Baner, Fritekst, Dager, TypeSpill, Lagre, OppdaterPuljer, ToPuljer, LukkOgApne,
    Antall
};

const char* stegnavn(Steg s)
{
    static const char* navn[] = {"pool from the list", "pool by arrow", "start time stepped", "interval stepped",
                                 "courts typed", "free text typed", "days chosen", "type of game chosen",
                                 "Lagre Puljedata", "Oppdater puljer", "joint printout", "closed and opened"};
    return navn[static_cast<int>(s)];
}

} // namespace

class TestFrmKampOppsettPuljer : public QObject {
    Q_OBJECT
private slots:
    void theJointPrintoutKeepsThePoolShown();
    void everyStoreGoesToThePoolShown_data();
    void everyStoreGoesToThePoolShown();
    void aPoolChangeShowsNothingOfThePoolBefore();
};

// Pool 1 shown, pool 3 chosen in the main window's list, the joint schedule of
// pools 3 and 4 printed to PDF, the window closed: pool 1's volleyball row is
// as it was, pool 3 keeps its own settings with the joint schedule's courts,
// and the window, the list and the current pool all stay on pool 3.
void TestFrmKampOppsettPuljer::theJointPrintoutKeepsThePoolShown()
{
    Turnering o;
    QVERIFY(!QTest::currentTestFailed());
    const Puljeinnhold pulje1 = fraRad(o.s.db(), 1);
    QCOMPARE(fraVindu(*o.w), pulje1);
    kvtest::velgPulje(*o.h, 3);
    QCOMPARE(fraVindu(*o.w), fraRad(o.s.db(), 3));
    const QString fil = QDir(o.t.dir.path()).filePath(QStringLiteral("To puljer.pdf"));
    o.toPuljer(QStringLiteral("3, 4"), QStringLiteral("10"), fil);
    QVERIFY2(o.t.messages.shown.empty(), qPrintable(o.t.messages.texts().join(QLatin1Char('|'))));
    QVERIFY(o.s.schedule.OppsettLaget);
    // One document per pool, beside the file chosen.
    for (const char* pdf : {"To puljer_1.pdf", "To puljer_2.pdf"})
        QVERIFY2(QFileInfo::exists(QDir(o.t.dir.path()).filePath(QString::fromLatin1(pdf))), pdf);
    QCOMPARE(o.samsvar(), QString());
    QCOMPARE(o.w->Bane->text(), QStringLiteral("1,2,3"));
    Puljeinnhold pulje3 = fraVindu(*o.w);
    o.lukk();
    QCOMPARE(fraRad(o.s.db(), 1), pulje1);
    QCOMPARE(fraRad(o.s.db(), 3), pulje3);
    QCOMPARE(pulje3.type, QStringLiteral("BOCCIA"));
    // The main window goes on with pool 3; pool 1 is volleyball when chosen.
    QCOMPARE(o.s.AktivPulje, 3);
    QCOMPARE(o.s.AktivTypeSpill, QStringLiteral("BOCCIA"));
    kvtest::velgPulje(*o.h, 1);
    QCOMPARE(o.s.AktivTypeSpill, QStringLiteral("VOLLEYBALL"));
    QCOMPARE(o.s.AktivKlasse, QStringLiteral("Herrer"));
}

void TestFrmKampOppsettPuljer::everyStoreGoesToThePoolShown_data()
{
    QTest::addColumn<unsigned>("frø");
    for (unsigned f = 1; f <= 12; ++f)
        QTest::newRow(qPrintable(QStringLiteral("sequence %1").arg(f))) << f;
}

// Random sequences of the window's steps. After every step each pool's row
// holds what the user last stored for it; a pool the window loads shows its
// own row; the window, the main window's list and the current pool agree.
void TestFrmKampOppsettPuljer::everyStoreGoesToThePoolShown()
{
    QFETCH(unsigned, frø);
    Turnering o;
    QVERIFY(!QTest::currentTestFailed());
    std::mt19937 tilfeldig(frø);
    const auto tall = [&](int fra, int til) { return std::uniform_int_distribution<int>(fra, til)(tilfeldig); };
    std::map<int, Puljeinnhold> lagret;
    for (int p = 1; p <= 4; ++p)
        lagret[p] = fraRad(o.s.db(), p);
    QStringList logg;
    const auto feil = [&](const QString& hva) {
        // The last steps only: a test message is cut after some lines.
        return (logg.mid(std::max<qsizetype>(0, logg.size() - 8)).join(QStringLiteral("\n  "))
                + QStringLiteral("\n  -> ") + hva)
            .toLocal8Bit();
    };
    // A pool other than the one shown.
    const auto annenPulje = [&] {
        int p = tall(1, 3);
        return p >= o.s.AktivPulje ? p + 1 : p;
    };

    for (int i = 0; i < 30; ++i) {
        const auto steg = static_cast<Steg>(tall(0, static_cast<int>(Steg::Antall) - 1));
        const int vist = o.s.AktivPulje;
        const Puljeinnhold forSteg = fraVindu(*o.w);
        QString detalj;
        int lastet = 0; // the pool the step loads, if any
        switch (steg) {
        case Steg::Liste:
            lastet = annenPulje();
            kvtest::velgPulje(*o.h, lastet);
            lagret[vist] = forSteg;
            break;
        case Steg::Pil: {
            const bool neste = tall(0, 1) == 1;
            o.h->kommando(QLatin1String(neste ? "HPil" : "VPIL"))->trigger();
            lastet = o.s.AktivPulje;
            detalj = QLatin1String(neste ? "next" : "previous");
            if (lastet != vist)
                lagret[vist] = forSteg;
            break;
        }
        case Steg::Starttid:
            (tall(0, 1) ? o.w->Spin1->opp : o.w->Spin1->ned)->click();
            break;
        case Steg::Intervall:
            (tall(0, 1) ? o.w->Spin2->opp : o.w->Spin2->ned)->click();
            break;
        case Steg::Baner: {
            static const char* baner[] = {"1,2", "A,B", "1,2,3,4", "Hall 1", "Is 1,Is 2,Is 3"};
            detalj = QString::fromLatin1(baner[tall(0, 4)]);
            kvtest::skriv(o.w->Bane, detalj);
            break;
        }
        case Steg::Fritekst:
            detalj = QStringLiteral("Tekst %1").arg(tall(1, 99));
            o.w->T_FriTekst->setPlainText(detalj);
            break;
        case Steg::Dager:
            (tall(0, 1) ? o.w->SSOption2 : o.w->SSOption1)->click();
            break;
        case Steg::TypeSpill: {
            // Choosing a type of game stores it at once.
            const int valg = tall(0, o.w->T_TypeSpill->count() - 1);
            kvtest::velg(o.w->T_TypeSpill, valg);
            detalj = o.w->T_TypeSpill->itemText(valg);
            lagret[vist].type = detalj;
            break;
        }
        case Steg::Lagre:
            QTest::mouseClick(o.w->SSCommand5, Qt::LeftButton);
            lagret[vist] = forSteg;
            break;
        case Steg::OppdaterPuljer:
            QTest::mouseClick(o.w->C_OppdaterPuljer, Qt::LeftButton);
            break;
        case Steg::ToPuljer: {
            const int a = tall(1, 4);
            int b = tall(1, 3);
            b = b >= a ? b + 1 : b;
            detalj = QStringLiteral("%1, %2").arg(a).arg(b);
            o.toPuljer(detalj, QString::number(tall(1, 4)),
                       QDir(o.t.dir.path()).filePath(QStringLiteral("Kamprekkefolge %1.pdf").arg(i)));
            break;
        }
        case Steg::LukkOgApne:
            o.lukk();
            lagret[vist] = forSteg;
            if (tall(0, 1))
                kvtest::velgPulje(*o.h, annenPulje());
            o.apne();
            lastet = o.s.AktivPulje;
            break;
        case Steg::Antall: break;
        }
        logg << QStringLiteral("%1 on pool %2 %3 (messages: %4)")
                    .arg(QLatin1String(stegnavn(steg)))
                    .arg(vist)
                    .arg(detalj, o.t.messages.texts().join(QLatin1Char('|')));
        o.t.messages.clear();
        QVERIFY2(o.w, feil(QStringLiteral("the window is gone")).constData());
        QVERIFY2(o.samsvar().isEmpty(), feil(o.samsvar()).constData());
        for (int p = 1; p <= 4; ++p) {
            const Puljeinnhold rad = fraRad(o.s.db(), p);
            QVERIFY2(rad == lagret[p], feil(QStringLiteral("pool %1 holds %2, last stored %3")
                                                .arg(p)
                                                .arg(rad.tekst(), lagret[p].tekst()))
                                    .constData());
        }
        if (lastet) {
            // The schedule computed as the pool is shown keeps only the
            // courts its teams can use (two for fewer than six teams).
            Puljeinnhold forventet = lagret[lastet];
            const int lag = Lagtall[lastet - 1];
            forventet.baner = lesBaneliste(forventet.baner, lag < 6 ? 2 : 6, lag < 6).Bane;
            const Puljeinnhold vises = fraVindu(*o.w);
            QVERIFY2(vises == forventet, feil(QStringLiteral("pool %1 shows %2, its row holds %3")
                                                       .arg(lastet)
                                                       .arg(vises.tekst(), forventet.tekst()))
                                          .constData());
        }
    }
}

// A pool whose row has no class, type of game, courts or free text shows them
// empty after a pool change, and leaving it stores them empty: nothing of the
// pool shown before goes into its row.
void TestFrmKampOppsettPuljer::aPoolChangeShowsNothingOfThePoolBefore()
{
    Turnering o;
    QVERIFY(!QTest::currentTestFailed());
    o.s.db().exec(QStringLiteral("UPDATE PuljeData SET Klasse = NULL, TypeSpill = NULL, Baner1 = NULL, "
                                 "FriTekst = NULL, Dag2Angitt = NULL, Lag1Dag2 = NULL WHERE PuljeNr = 2"));
    kvtest::velgPulje(*o.h, 2);
    QCOMPARE(o.w->Klasse->text(), QString());
    QCOMPARE(o.w->T_TypeSpill->currentText(), QString());
    QCOMPARE(o.w->Bane->text(), QString());
    QCOMPARE(o.w->T_FriTekst->toPlainText(), QString());
    QVERIFY(o.w->SSOption1->isChecked());
    kvtest::velgPulje(*o.h, 1);
    const Puljeinnhold pulje2 = fraRad(o.s.db(), 2);
    QCOMPARE(pulje2.klasse, QString());
    QCOMPARE(pulje2.type, QString());
    QCOMPARE(pulje2.baner, QString());
    QVERIFY(!pulje2.toDager);
    QCOMPARE(fraRad(o.s.db(), 1).type, QStringLiteral("VOLLEYBALL"));
}

QTEST_MAIN(TestFrmKampOppsettPuljer)
#include "test_frmkampoppsett_puljer.moc"
