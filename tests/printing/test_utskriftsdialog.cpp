// The print dialog and the main window's print commands, driven as a user
// does: the dialog opened from the main window, its choices, and the printouts
// on the main window's printer, here set to write a PDF file.
//
// With KV_PRINT_SAMPLES set to a folder, every PDF is also left there with its
// pages rendered to PNG, to look at.

#include "app/appstate.h"
#include "printing/ui/utskrift.h"
#include "shell/ui/hovedmeny2.h"
#include "support/fixtures.h"
#include "support/gui.h"
#include "support/skrivere.h"
#include "support/utskriftsturnering.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace kv;

namespace {

// The main window with a tournament open; with data, the printouts' tournament.
struct Oppsett {
    explicit Oppsett(const QString& sprak = QStringLiteral("Norsk"), bool medData = false)
    {
        if (medData)
            kvtest::byggUtskriftsturnering(t);
        t.state.Sprak = sprak;
        h = std::make_unique<Hovedmeny2>(t.state, t.messages);
        t.state.TurneringNavn = QStringLiteral("Vårturneringen 2026");
        h->sprakEndret();
        kvtest::vis(*h);
        h->turneringApnet();
    }
    UTSKRIFT* aapne()
    {
        h->kommando(QStringLiteral("VisTab_Printer"))->trigger();
        auto* d = h->findChild<UTSKRIFT*>();
        if (d)
            kvtest::aktiver(*d);
        return d;
    }
    QComboBox* combo2() const { return qobject_cast<QComboBox*>(h->kontroll(QStringLiteral("Combo2"))); }
    QLineEdit* fsize() const { return qobject_cast<QLineEdit*>(h->kontroll(QStringLiteral("FSize"))); }
    // The main window's printer writes this file.
    QString tilPdf(const QString& navn)
    {
        const QString fil = t.path(navn + QStringLiteral(".pdf"));
        QFile::remove(fil);
        h->skriver().setOutputFormat(QPrinter::PdfFormat);
        h->skriver().setOutputFileName(fil);
        return fil;
    }

    kvtest::TempTournament t{3};
    std::unique_ptr<Hovedmeny2> h;
};

int pdfSider(const QString& fil)
{
    QFile f(fil);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return int(QString::fromLatin1(f.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"))));
}

// The text of a PDF as poppler reads it, every run of blanks made one; empty
// without pdftotext.
QString pdfTekst(const QString& fil)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fil, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

// Leaves the PDF and its pages as PNG in KV_PRINT_SAMPLES.
void provetrykk(const QString& fil, const QString& navn)
{
    const QString mappe = qEnvironmentVariable("KV_PRINT_SAMPLES");
    if (mappe.isEmpty())
        return;
    QDir().mkpath(mappe);
    const QString ut = QDir(mappe).filePath(navn);
    QFile::remove(ut + QStringLiteral(".pdf"));
    QVERIFY(QFile::copy(fil, ut + QStringLiteral(".pdf")));
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), fil, ut});
    QVERIFY(p.waitForFinished(60000));
}

bool harPoppler()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

} // namespace

class TestUtskriftsdialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { kvtest::lukkAlleVinduer(); }

    void aapnesFraHovedvinduet();
    void puljeomraade();
    void skriftstorrelse();
    void valgOgRetning();
    void tekster_data();
    void tekster();
    void skriverTilPdf_data();
    void skriverTilPdf();
    void utskriftsknapper();
    void omraadeEtterSkrivervalg();
};

void TestUtskriftsdialog::aapnesFraHovedvinduet()
{
    Oppsett o;
    // Without a tournament: the refusal, no dialog.
    o.t.state.Databasefil.clear();
    o.h->kommando("VisTab_Printer")->trigger();
    QCOMPARE(o.t.messages.last().text, QString::fromUtf8("Du må åpne en Turnering først!"));
    QVERIFY(!o.h->findChild<UTSKRIFT*>());
    o.t.state.Databasefil = o.t.path("Test.bcd");

    QVERIFY(o.h->kommando("VisTab_Printer")->isEnabled());
    QVERIFY(o.h->kommando("G_Printer")->isEnabled());
    QVERIFY(o.combo2()->currentText().isEmpty());  // no printer font chosen at start
    UTSKRIFT* d = o.aapne();
    QVERIFY(d);
    QVERIFY(d->isVisible());
    QVERIFY(!d->isModal());
    QVERIFY(d->windowFlags() & Qt::Tool);
    QCOMPARE(d->windowTitle(), QStringLiteral("Utskrift"));
    // While it is open the main window's printer boxes are in use and its small pool list is not.
    QVERIFY(o.combo2()->isEnabled());
    QVERIFY(o.fsize()->isEnabled());
    QVERIFY(!o.h->combo1()->isEnabled());
    // It is made with one pool per sheet and the standings with their results.
    QVERIFY(d->SSOption1->isChecked());
    QVERIFY(d->Option3->isChecked());
    QVERIFY(o.t.state.MedKampresultater);
    QVERIFY(d->O_Portrett->isChecked());
    QCOMPARE(d->Text3->text(), QStringLiteral("10"));
    QCOMPARE(o.fsize()->text(), QStringLiteral("10"));
    // Every input carries an accessible name.
    for (QWidget* w : d->findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QScrollBar*>(w))
            QVERIFY2(!w->accessibleName().trimmed().isEmpty(), qPrintable(w->objectName()));
    QCOMPARE(d->Text4->accessibleName(), QStringLiteral("Font: Landskap"));
    // The command again brings the same dialog forward.
    o.h->kommando("VisTab_Printer")->trigger();
    QCOMPARE(o.h->findChildren<UTSKRIFT*>().size(), 1);
    kvtest::bilde(*d, QStringLiteral("utskrift_norsk"));

    // The choice of printer cancelled: nothing is printed.
    const QString pdf = o.tilPdf(QStringLiteral("avbrutt"));
    d->skrivervalg = [](QPrinter&) { return false; };
    d->C_Print->click();
    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(o.t.messages.shown.size(), size_t(1));  // the refusal above only

    d->C_Avbryt->click();
    QTest::qWait(10);
    QVERIFY(!o.h->findChild<UTSKRIFT*>());
    QVERIFY(!o.combo2()->isEnabled());
    QVERIFY(!o.fsize()->isEnabled());
    // The choice of results outlives the dialog.
    QVERIFY(o.t.state.MedKampresultater);
}

void TestUtskriftsdialog::puljeomraade()
{
    Oppsett o;
    o.t.state.AntallPuljer = 12;
    UTSKRIFT* d = o.aapne();
    QVERIFY(d);
    QVERIFY(d->HScroll1->isVisible() && d->HScroll2->isVisible());
    QVERIFY(!d->VScroll1->isVisible() && !d->VScroll2->isVisible());
    QCOMPARE(d->HScroll1->maximum(), 99);
    QCOMPARE(d->Text1->text(), QStringLiteral("FRA PULJE : 1"));
    QCOMPARE(d->Text2->text(), QStringLiteral("TIL PULJE   : 1"));

    // The first never above the last: the other one follows.
    d->HScroll2->setValue(5);
    d->HScroll1->setValue(7);
    QCOMPARE(d->HScroll2->value(), 7);
    d->HScroll1->setValue(5);
    d->HScroll2->setValue(3);
    QCOMPARE(d->HScroll1->value(), 3);
    QCOMPARE(d->Text1->text(), QStringLiteral("FRA PULJE : 3"));
    QCOMPARE(d->Text2->text(), QStringLiteral("TIL PULJE : 3"));
    // Clicking the arrow moves the pool by one.
    QTest::mouseClick(d->HScroll2, Qt::LeftButton, {}, QPoint(d->HScroll2->width() - 4, d->HScroll2->height() / 2));
    QCOMPARE(d->HScroll2->value(), 4);
    d->SSCommand1->click();
    QCOMPARE(d->fraPulje(), 1);
    QCOMPARE(d->tilPulje(), 12);
    QCOMPARE(d->Text2->text(), QStringLiteral("TIL PULJE : 12"));
    // Each activation starts at 1 to 1 again.
    kvtest::aktiver(*o.h);
    kvtest::aktiver(*d);
    QCOMPARE(d->tilPulje(), 1);

    // Vertical arrows by the configuration, at the next activation; Danish labels.
    o.t.state.konfig.vertikalePiler = true;
    o.t.state.Sprak = QStringLiteral("Dansk");
    kvtest::aktiver(*o.h);
    kvtest::aktiver(*d);
    QVERIFY(!d->HScroll1->isVisible());
    QVERIFY(d->VScroll1->isVisible() && d->VScroll2->isVisible());
    QCOMPARE(d->Text2->text(), QStringLiteral("TIL PULJE   : 1"));
    d->VScroll1->setValue(4);
    QCOMPARE(d->VScroll2->value(), 4);
    QCOMPARE(d->Text1->text(), QStringLiteral("FROM GROUP : 4"));
    QCOMPARE(d->Text2->text(), QStringLiteral("TILL GROUP   : 4"));
    d->VScroll2->setValue(2);
    QCOMPARE(d->fraPulje(), 2);
    d->SSCommand1->click();
    QCOMPARE(d->tilPulje(), 12);
    // Horizontal in Danish: the last reads "F PULJE : ".
    o.t.state.konfig.vertikalePiler = false;
    kvtest::aktiver(*o.h);
    kvtest::aktiver(*d);
    d->HScroll2->setValue(6);
    QCOMPARE(d->Text2->text(), QStringLiteral("F PULJE : 6"));
}

void TestUtskriftsdialog::skriftstorrelse()
{
    Oppsett o;
    UTSKRIFT* d = o.aapne();
    QVERIFY(d);
    QVERIFY(!d->Text4->isEnabled());
    d->O_Landskap->click();
    QVERIFY(d->Text4->isEnabled());
    struct Tilfelle {
        const char* skrevet;
        QString tekst;
        int lagret;
        QString etterFokus;
    };
    const Tilfelle tilfeller[] = {
        {"15", "12", 12, "12"},
        {"11", "11", 11, "11"},
        {"9", "9", 9, "10"},
        {"x", "", 0, "10"},
        {"12.5", "12.5", 12, "12.5"},
    };
    for (const Tilfelle& t : tilfeller) {
        kvtest::skriv(d->Text4, QString::fromLatin1(t.skrevet));
        QCOMPARE(d->Text4->text(), t.tekst);
        QCOMPARE(o.t.state.Skriftstorrelse, t.lagret);
        QCOMPARE(o.fsize()->text(), t.tekst);  // in landscape the main window shows it
        d->C_Print->setFocus();  // leaving the box
        QCOMPARE(d->Text4->text(), t.etterFokus);
    }
    // In portrait the box is closed to the user; a size set in it (as when the
    // dialog is made) is stored, and the main window shows 10.
    d->O_Portrett->click();
    QVERIFY(!d->Text4->isEnabled());
    d->Text4->setText(QStringLiteral("13"));
    QCOMPARE(o.t.state.Skriftstorrelse, 13);
    QCOMPARE(o.fsize()->text(), QStringLiteral("10"));
}

void TestUtskriftsdialog::valgOgRetning()
{
    Oppsett o;
    o.t.state.Skriftnavn = QStringLiteral("Liberation Serif");
    UTSKRIFT* d = o.aapne();
    QVERIFY(d);
    // Several pools per sheet: standings only.
    d->SSOption2->click();
    QVERIFY(d->Option1->isChecked());
    QVERIFY(!d->Option2->isEnabled() && !d->Option3->isEnabled());
    QVERIFY(!o.t.state.MedKampresultater);
    d->SSOption1->click();
    QVERIFY(d->Option2->isEnabled() && d->Option3->isEnabled());
    QVERIFY(d->Option1->isChecked());
    d->Option3->click();
    QVERIFY(o.t.state.MedKampresultater);
    d->Option2->click();
    QVERIFY(!o.t.state.MedKampresultater);

    // The orientation words go into the main window's printer box; the
    // printer font stays what was chosen.
    o.t.state.Skriftstorrelse = 12;
    d->O_Landskap->click();
    QVERIFY(o.t.state.Liggende);
    QCOMPARE(o.combo2()->currentText(), QStringLiteral("Landskap"));
    QCOMPARE(o.fsize()->text(), QStringLiteral("12"));
    QCOMPARE(o.t.state.Skriftnavn, QStringLiteral("Liberation Serif"));
    d->O_Portrett->click();
    QVERIFY(!o.t.state.Liggende);
    QCOMPARE(o.combo2()->currentText(), QStringLiteral("Portrett"));
    QCOMPARE(o.t.state.Skriftnavn, QStringLiteral("Liberation Serif"));

    // Landscape is kept: a new dialog comes up with it.
    d->O_Landskap->click();
    d->close();
    QTest::qWait(10);
    d = o.aapne();
    QVERIFY(d);
    QVERIFY(d->O_Landskap->isChecked());
    QVERIFY(d->Text4->isEnabled());
}

void TestUtskriftsdialog::tekster_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<QStringList>("tekster");  // caption, Frame3, portrait, landscape, SSOption1, C_Print, Option3
    QTest::addColumn<QString>("fra");
    QTest::newRow("Norsk") << "Norsk"
                           << QStringList{"Utskrift", "Printer opsjoner", "Portrett", "Landskap", "1 pulje pr. ark",
                                          "Start Utskrift", "Resultatabeller + kampres/pulje"}
                           << "FRA PULJE : 1";
    QTest::newRow("English") << "English"
                             << QStringList{"Printed Report", "Printer options", "Portrait", "Landscape",
                                            "1 group pr. page", "Start Print", "Results + matchres/group"}
                             << "From group : 1";
    QTest::newRow("Chinese reads English") << "Chinese "
                                           << QStringList{"Printed Report", "Printer options", "Portrait",
                                                          "Landscape", "1 group pr. page", "Start Print",
                                                          "Results + matchres/group"}
                                           << "From group : 1";
    QTest::newRow("Finnish") << "Finnish"
                             << QStringList{"Painatus", "Tulostimen vaihtoehdot", "Muotokuva", "Maisema",
                                            "1 ryhmä per arkki", "Aloita tulostus", "Tulostaulukot + tulitikut/ryhmä"}
                             << "Ryhmästä : 1";
    QTest::newRow("another language keeps the first texts")
        << "Esperanto"
        << QStringList{"UTSKRIFT ", "Printer opsjoner", "Portrett", "Landskap", "1 pulje pr ark", "Start Utskrift",
                       "Resultat-tabell + kampres./pulje"}
        << "";
}

void TestUtskriftsdialog::tekster()
{
    QFETCH(QString, sprak);
    QFETCH(QStringList, tekster);
    QFETCH(QString, fra);
    Oppsett o(sprak);
    UTSKRIFT* d = o.aapne();
    QVERIFY(d);
    QCOMPARE((QStringList{d->windowTitle(), d->Frame3->title(), d->O_Portrett->text(), d->O_Landskap->text(),
                          d->SSOption1->text(), d->C_Print->text(), d->Option3->text()}),
             tekster);
    QCOMPARE(d->Text1->text(), fra);
    QVERIFY2(kvtest::klippetTekst(*d).isEmpty(), qPrintable(kvtest::klippetTekst(*d).join('\n')));
    kvtest::bilde(*d, QStringLiteral("utskrift_") + sprak.trimmed());
}

void TestUtskriftsdialog::skriverTilPdf_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<bool>("liggende");
    QTest::addColumn<QString>("hva");     // Option1, Option2 or Option3
    QTest::addColumn<bool>("enPerArk");
    QTest::addColumn<int>("fra");
    QTest::addColumn<int>("til");
    QTest::addColumn<int>("sider");       // -1: more than 3
    QTest::addColumn<QStringList>("finnes");
    QTest::addColumn<QStringList>("finnesIkke");
    QTest::newRow("no_tabeller_flere_pr_ark")
        << "Norsk" << false << "Option1" << false << 1 << 3 << 1
        << QStringList{"Vårturneringen 2026", "PULJE :  1", "Klasse : Klasse 3", "Idrettslaget Kvelmora Boc",
                       "Klasse : Åpen", "Narvik"}
        << QStringList{"Kampresultater"};
    // The long away name in portrait ends before the scores' column.
    QTest::newRow("no_kampresultater_2_3")
        << "Norsk" << false << "Option2" << true << 2 << 3 << 2
        << QStringList{"Kampresultater i pulje  2 :", "Klasse: Klasse 1 (BC1)", "Marie-Louise Bakken-Sør"}
        << QStringList{"PULJE :", "Asker"};
    QTest::newRow("en_tabeller_og_resultater_liggende")
        << "English" << true << "Option3" << true << 1 << 3 << -1
        << QStringList{"GROUP :  1", "Class  : Klasse 3", "Matches", "Matchresults in group  1 :", "TB-H",
                       "Idrettslaget Kvelmora Boccia 1", "Matchresults in group  3 :"}
        << QStringList{"PULJE"};
    QTest::newRow("en_tabeller_staende")
        << "English" << false << "Option1" << true << 3 << 3 << 1
        << QStringList{"GROUP :  3", "Losses", "BallPoints", "Tromsø"} << QStringList{"Asker"};
}

void TestUtskriftsdialog::skriverTilPdf()
{
    QFETCH(QString, sprak);
    QFETCH(bool, liggende);
    QFETCH(QString, hva);
    QFETCH(bool, enPerArk);
    QFETCH(int, fra);
    QFETCH(int, til);
    QFETCH(int, sider);
    QFETCH(QStringList, finnes);
    QFETCH(QStringList, finnesIkke);
    Oppsett o(sprak, true);
    const QString pdf = o.tilPdf(QString::fromLatin1(QTest::currentDataTag()));
    UTSKRIFT* d = o.aapne();
    QVERIFY(d);
    QPrinter* valgt = nullptr;
    d->skrivervalg = [&](QPrinter& p) {
        valgt = &p;
        return true;
    };
    (liggende ? d->O_Landskap : d->O_Portrett)->click();
    (enPerArk ? d->SSOption1 : d->SSOption2)->click();
    d->findChild<QRadioButton*>(hva)->click();
    d->HScroll2->setValue(til);
    d->HScroll1->setValue(fra);
    QTest::mouseClick(d->C_Print, Qt::LeftButton);

    QVERIFY2(o.t.messages.shown.empty(), qPrintable(o.t.messages.texts().join('\n')));
    QCOMPARE(valgt, &o.h->skriver());
    QVERIFY(QFile::exists(pdf));
    QVERIFY(d->isVisible());  // the dialog stays open
    if (sider > 0)
        QCOMPARE(pdfSider(pdf), sider);
    else
        QVERIFY(pdfSider(pdf) > 3);
    provetrykk(pdf, QString::fromLatin1(QTest::currentDataTag()));
    if (!harPoppler())
        QSKIP("pdftotext is not installed: the contents are not read");
    const QString tekst = pdfTekst(pdf);
    for (const QString& f : finnes)
        QVERIFY2(tekst.contains(f.simplified()), qPrintable(f));
    for (const QString& f : finnesIkke)
        QVERIFY2(!tekst.contains(f), qPrintable(f));
}

void TestUtskriftsdialog::utskriftsknapper()
{
    Oppsett o(QStringLiteral("Norsk"), true);
    // The standings of the current pool, under the settings the dialog left.
    o.h->byttPulje(3);
    o.t.state.MedKampresultater = false;
    QString pdf = o.tilPdf(QStringLiteral("knapp_serie"));
    o.h->kommando("G_Printer")->trigger();
    QVERIFY2(o.t.messages.shown.empty(), qPrintable(o.t.messages.texts().join('\n')));
    QCOMPARE(pdfSider(pdf), 1);
    provetrykk(pdf, QStringLiteral("knapp_serie"));
    if (harPoppler()) {
        const QString tekst = pdfTekst(pdf);
        QVERIFY(tekst.contains("PULJE : 3 Klasse : Åpen"));
        QVERIFY(!tekst.contains("PULJE : 1"));
    }
    QCOMPARE(o.t.state.AktivPulje, 3);

    // In cup mode the cup table of the current cup pool.
    o.t.state.Cupmodus = true;
    o.h->settModusEgenskaper(true);
    o.t.state.AktivCupPulje = 2;
    o.t.state.cup.runde = 8;
    pdf = o.tilPdf(QStringLiteral("knapp_cup"));
    QVERIFY(o.h->kommando("Printer")->isEnabled());
    o.h->kommando("Printer")->trigger();
    QVERIFY2(o.t.messages.shown.empty(), qPrintable(o.t.messages.texts().join('\n')));
    QCOMPARE(pdfSider(pdf), 1);
    provetrykk(pdf, QStringLiteral("knapp_cup"));
    if (harPoppler()) {
        const QString tekst = pdfTekst(pdf);
        QVERIFY(tekst.contains("Cup Pulje nr : 2"));
        QVERIFY(tekst.contains("Kvart finale"));
    }

    // A printer without its output: the print dialog; cancelled, nothing is said.
    o.t.state.Cupmodus = false;
    o.h->settModusEgenskaper(false);
    o.t.state.Sprak = QStringLiteral("English");
    o.h->skriver().setOutputFileName(QString());
    kvtest::ScriptedPrinters skrivere;
    o.h->settSkrivere(skrivere);
    o.h->kommando("G_Printer")->trigger();
    QCOMPARE(skrivere.foreslaatt.size(), 1);
    QVERIFY2(o.t.messages.shown.empty(), qPrintable(o.t.messages.texts().join('\n')));
}

// The choice of the printer is a window of its own: when it closes, the print
// dialog comes to the front again, which puts its range back to 1 to 1; the
// pools chosen before are the ones printed.
void TestUtskriftsdialog::omraadeEtterSkrivervalg()
{
    Oppsett o(QStringLiteral("Norsk"), true);
    UTSKRIFT* d = o.aapne();
    QVERIFY(d);
    d->Option1->click();
    d->SSOption1->click();
    d->HScroll2->setValue(3);
    d->HScroll1->setValue(2);
    const QString pdf = o.tilPdf(QStringLiteral("omraade"));
    d->skrivervalg = [d](QPrinter&) {
        QDialog valg(d);
        valg.setWindowTitle(QStringLiteral("Skriver"));
        QTimer::singleShot(50, &valg, &QDialog::accept);
        valg.exec();
        kvtest::aktiver(*d);
        return true;
    };
    QTest::mouseClick(d->C_Print, Qt::LeftButton);
    QVERIFY2(o.t.messages.shown.empty(), qPrintable(o.t.messages.texts().join('\n')));
    QCOMPARE(pdfSider(pdf), 2);
    if (harPoppler()) {
        const QString tekst = pdfTekst(pdf);
        QVERIFY(tekst.contains("PULJE : 2") && tekst.contains("PULJE : 3"));
        QVERIFY(!tekst.contains("PULJE : 1"));
    }
}

QTEST_MAIN(TestUtskriftsdialog)
#include "test_utskriftsdialog.moc"
