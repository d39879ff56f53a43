// The settings windows of the result display and the main window's display
// commands, driven as the organiser drives them: the administration window's
// pool field, starts, stops and texts; the pool-choice window; the editor of
// the information texts; and where the windows stand on a single screen.

#include "app/tournamentfile.h"
#include "display/ui/visreklame.h"
#include "display/ui/visreklameadmin.h"
#include "display/ui/visresultat1.h"
#include "display/ui/visresultat2.h"
#include "display/ui/visresultat3.h"
#include "display/ui/visresultat4.h"
#include "display/ui/visresultatadmin.h"
#include "display/ui/visresultater.h"
#include "display/ui/vistabell.h"
#include "shell/ui/hovedmeny2.h"
#include "support/gui.h"
#include "support/visningsturnering.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>

#include <functional>

using namespace kv;
using kvtest::Visningsoppsett;

namespace {

QList<int> valgte(const DisplayState& d)
{
    QList<int> p;
    for (int i = 0; i <= 50; ++i)
        if (d.VisPuljer[std::size_t(i)])
            p.append(i);
    return p;
}

// Types into the pool field and moves the focus to "Endre Valg", as a user
// leaves the field.
template <class W> void velgPuljer(W* w, const QString& tekst)
{
    kvtest::skriv(w->Text1, tekst);
    QTest::mouseClick(w->SSCommand5, Qt::LeftButton);
}

// Starts a display from the main window, its display windows or the
// administration window.
using Visningsstart = std::function<void(Hovedmeny2&, Visningsvinduer&, VisResultat_Admin&)>;

} // namespace

Q_DECLARE_METATYPE(Visningsstart)
Q_DECLARE_METATYPE(kv::Visning)

class TestVisningsvinduer : public QObject {
    Q_OBJECT
private slots:
    void adminFeltetEvalueresNarFokusFlyttesIVinduet();
    void tomtOmradeHolderFeltet_data();
    void tomtOmradeHolderFeltet();
    void adminStartUtenTurnering_data();
    void adminStartUtenTurnering();
    void adminStarterOgStopper();
    void adminTekster_data();
    void adminTekster();
    void adminValgTilbakeVedLukking();
    void visTabellStarterVisningenPaDenneSkjermen();
    void infoteksterLagresOgHentes();
    void infotekstSporsmalPaSprak_data();
    void infotekstSporsmalPaSprak();
    void infotekstVisesPaEksternSkjerm();
    void infotekstBlirNarEditorenErLukket();
    void kommandoer();
    void stoppLukkerVisningeneOgHovedvinduetBlir();
    void stoppLukkerHverVisning_data();
    void stoppLukkerHverVisning();
    void enSkjerm();
};

void TestVisningsvinduer::adminFeltetEvalueresNarFokusFlyttesIVinduet()
{
    Visningsoppsett o;
    VisResultat_Admin* a = o.vinduer->visAdmin();
    kvtest::aktiverVindu(*a);
    QCOMPARE(a->Text1->text(), QStringLiteral("1-12"));
    QVERIFY(a->Text1->hasFocus());
    velgPuljer(a, QStringLiteral("3-5"));
    QCOMPARE(valgte(o.t.state.display), (QList<int>{3, 4, 5}));
    QCOMPARE(o.t.state.display.VisPuljeValg, 1);

    // Leaving the window is not leaving the field: nothing is evaluated then.
    kvtest::skriv(a->Text1, QStringLiteral("7,8"));
    VisTabell* annet = o.vinduer->visTabell();
    kvtest::aktiverVindu(*annet);
    QCOMPARE(valgte(o.t.state.display), (QList<int>{3, 4, 5}));
    QVERIFY(o.t.messages.shown.empty());

    // Back in the window the activation puts the focus into the field again;
    // a move to a button evaluates what it holds.
    kvtest::aktiverVindu(*a);
    QTest::mouseClick(a->SSCommand5, Qt::LeftButton);
    QCOMPARE(valgte(o.t.state.display), (QList<int>{7, 8}));

    velgPuljer(a, QStringLiteral("2-30"));
    QCOMPARE(o.t.messages.texts(),
             QStringList{QStringLiteral("Høyeste pulje kan ikke være større enn antall puljer (12)")});
    QCOMPARE(o.t.messages.last().icon, MsgIcon::None);
    QCOMPARE(o.t.messages.last().title, QString());
    QCOMPARE(a->Text1->text(), QStringLiteral("2-12"));
}

void TestVisningsvinduer::tomtOmradeHolderFeltet_data()
{
    QTest::addColumn<bool>("admin");
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<QString>("omrade");
    QTest::addColumn<QString>("melding");
    const QString no = QStringLiteral("Puljeområdet er tomt - ingen pulje vises!");
    QTest::newRow("admin 5-2") << true << "Norsk" << "5-2" << no;
    QTest::newRow("admin 0-0") << true << "Norsk" << "0-0" << no;
    QTest::newRow("pool choice 5-2 English")
        << false << "English" << "5-2" << "The range of groups is empty - no group is shown!";
    QTest::newRow("pool choice 0-0") << false << "Norsk" << "0-0" << no;
}

// A range that chooses no pool says so, and the field keeps what was typed and
// takes the focus back, ready to be put right.
void TestVisningsvinduer::tomtOmradeHolderFeltet()
{
    QFETCH(bool, admin);
    QFETCH(QString, sprak);
    QFETCH(QString, omrade);
    QFETCH(QString, melding);
    Visningsoppsett o;
    o.t.state.Sprak = sprak;
    QWidget* w = admin ? static_cast<QWidget*>(o.vinduer->visAdmin()) : o.vinduer->visTabell();
    QLineEdit* felt = admin ? o.vinduer->visAdmin()->Text1 : o.vinduer->visTabell()->Text1;
    kvtest::aktiverVindu(*w);
    o.t.messages.clear();
    if (admin)
        velgPuljer(o.vinduer->visAdmin(), omrade);
    else
        velgPuljer(o.vinduer->visTabell(), omrade);
    QCOMPARE(o.t.messages.texts(), QStringList{melding});
    QVERIFY(valgte(o.t.state.display).isEmpty());
    QCOMPARE(felt->text(), omrade);
    QTRY_VERIFY(felt->hasFocus());
}

void TestVisningsvinduer::adminStartUtenTurnering_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<QString>("tittel");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("Norsk") << "Norsk"
                           << "Resultater..."
                           << "Du må åpne en Turnering først!";
    QTest::newRow("Dansk") << "Dansk"
                           << "Results..."
                           << "You have to open a Tournament first!";
}

void TestVisningsvinduer::adminStartUtenTurnering()
{
    QFETCH(QString, sprak);
    QFETCH(QString, tittel);
    QFETCH(QString, tekst);
    kvtest::TempTournament t(2);
    t.state.Sprak = sprak;
    t.state.Databasefil.clear();
    kvtest::ManuellKlokke klokke;
    Visningsvinduer v(t.state, t.messages, klokke, nullptr);
    VisResultat_Admin* a = v.visAdmin();
    for (QPushButton* b : {a->SSCommand2, a->SSCommand3}) {
        t.messages.clear();
        a->SSCommand2->setFocus();
        b->click();
        QCOMPARE(t.messages.last().icon, MsgIcon::Information);
        QCOMPARE(t.messages.last().title, tittel);
        QCOMPARE(t.messages.last().text, tekst);
    }
    QVERIFY(!v.apent(Visning::VisResultat3));
    QVERIFY(!v.apent(Visning::VisResultat4));
    a->close();
}

void TestVisningsvinduer::adminStarterOgStopper()
{
    Visningsoppsett o;
    DisplayState& d = o.t.state.display;
    VisResultat_Admin* a = o.vinduer->visAdmin();
    kvtest::aktiverVindu(*a);
    velgPuljer(a, QStringLiteral("1-12"));

    // Six pools: VisResultat3 loads afresh at every start; VisResultat4 stays.
    a->SSCommand3->click();
    VisResultat4* fire = o.vinduer->visResultat4Apent();
    QVERIFY(fire);
    QVERIFY(!d.ValgFraVisTabell);
    a->SSCommand2->click();
    VisResultat3* seks = o.vinduer->visResultat3Apent();
    QVERIFY(seks);
    QPointer<VisResultat3> forste = seks;
    a->SSCommand2->click();
    QVERIFY(o.vinduer->visResultat3Apent() != forste.data());
    QCOMPARE(o.vinduer->visResultat4Apent(), fire);

    // Four pools: closes the six, brings the open four forward.
    d.ValgFraVisTabell = true;
    a->SSCommand3->click();
    QVERIFY(!o.vinduer->visResultat3Apent());
    QCOMPARE(o.vinduer->visResultat4Apent(), fire);
    QVERIFY(!d.ValgFraVisTabell);

    // The lower resolution closes the displays but the four-pool one.
    o.vinduer->visResultater();
    o.vinduer->visResultat3();
    a->Option6->click();
    QVERIFY(!o.vinduer->apent(Visning::VisResultater));
    QVERIFY(!o.vinduer->apent(Visning::VisResultat3));
    QVERIFY(o.vinduer->apent(Visning::VisResultat4));
    QVERIFY(!d.admin.fullHd4);

    // The stop button closes every display at the press of any mouse button.
    o.vinduer->visResultater();
    o.vinduer->visReklame();
    QTest::mousePress(a->SSCommand6, Qt::RightButton);
    for (Visning v : {Visning::VisResultater, Visning::VisResultat3, Visning::VisResultat4, Visning::VisReklame})
        QVERIFY(!o.vinduer->apent(v));

    // The starter of the displays with results, which nothing calls: "1 min."
    // gives the three-pool one, any other interval the four-pool one.
    o.vinduer->visResultat3();
    a->Start_Visning_HD();
    QVERIFY(o.vinduer->apent(Visning::VisResultat2));
    QVERIFY(!o.vinduer->apent(Visning::VisResultat3));
    a->Option[3]->click();
    a->Start_Visning_HD();
    QVERIFY(o.vinduer->apent(Visning::VisResultat1));
    QVERIFY(!o.vinduer->apent(Visning::VisResultat2));
    o.vinduer->lukk({Visning::VisResultat1});

    // The interval options set the external displays' interval at once.
    a->Option[3]->click();
    QCOMPARE(d.VisIntervall, 60000);
    a->Option[0]->click();
    QCOMPARE(d.VisIntervall, 5000);

    // The information-text button follows the configuration at each activation.
    QVERIFY(a->SSCommand7->isVisible());
    o.t.state.konfig.reklameEksternSkjerm = false;
    kvtest::aktiverVindu(*o.vinduer->visTabell());
    kvtest::aktiverVindu(*a);
    QVERIFY(!a->SSCommand7->isVisible());
}

void TestVisningsvinduer::adminTekster_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<QString>("tittel");
    QTest::addColumn<QString>("knapp6");
    QTest::addColumn<QString>("ramme2");
    QTest::newRow("Norsk") << "Norsk"
                           << "Administrasjon Vis Resultat"
                           << "Start visning av Resultat tabeller på ekstern skjerm\n6 puljer vises pr skjerm!"
                           << "Visning av Resultat-tabeller på denne skjerm";
    QTest::newRow("English") << "English"
                             << "Administrasjon Vis Resultat/Show Results"
                             << "Start Display of tables on external monitor\n6 groups pr screen!"
                             << "Display Results on this monitor";
    QTest::newRow("Svensk") << "Svensk"
                            << "Administrasjon Vis Resultat/Visa Resultat"
                            << QString::fromUtf8(
                                   "Starta visning av Resultat-tabeller på extern skãrm\n6 grupper visas pr skãrm!")
                            << QString::fromUtf8("Visning av Resultat-tabeller på denna skãrm");
    QTest::newRow("Chinese keeps the design") << "Chinese "
                                              << "Administrasjon Vis Resultat"
                                              << "Start Visning av Resultat-tabeller på ekstern skjerm, 6 puljer"
                                              << "VisResultat";
}

void TestVisningsvinduer::adminTekster()
{
    QFETCH(QString, sprak);
    QFETCH(QString, tittel);
    QFETCH(QString, knapp6);
    QFETCH(QString, ramme2);
    Visningsoppsett o;
    o.t.state.Sprak = sprak;
    VisResultat_Admin* a = o.vinduer->visAdmin();
    kvtest::aktiverVindu(*a);
    QCOMPARE(a->windowTitle(), tittel);
    QCOMPARE(a->SSCommand2->text(), knapp6);
    QCOMPARE(a->SSFrame2->title(), ramme2);
    QCOMPARE(a->SSFrame4->title(), QStringLiteral("VisResultat"));
    QCOMPARE(a->Option5->text(), QStringLiteral("Oppløsning på skjerm Full HD (1920 x 1080)"));
    if (sprak == QLatin1String("Norsk"))
        QCOMPARE(a->Label2->text(),
                 QStringLiteral("For å kunne vise Resultater på egen (ekstern) skjerm må PC'en settes opp med en "
                                "tilleggskjerm. Kople til den eksterne skjermen, Gå inn og endre "
                                "'Skjerminnstillinger' Velg opsjon: Utvid disse skjermene\nObserver at den skjermen "
                                "som Resultater vises på skal være Skjerm 2"));
    // The evaluation's messages: English for every language but Norwegian.
    velgPuljer(a, QStringLiteral("x"));
    QCOMPARE(o.t.messages.last().text,
             sprak == QLatin1String("Norsk")
                 ? QStringLiteral("Ugyldig format på pulje valg - Automatisk valg foretatt!")
                 : QStringLiteral("Invalid format for the selected group - Automatic selection done!"));
    kvtest::bilde(*a, QStringLiteral("VisResultat_Admin_") + sprak.trimmed());
    const QStringList klippet = kvtest::klippetTekst(*a);
    QVERIFY2(klippet.isEmpty(), qPrintable(klippet.join(QLatin1Char('\n'))));
}

void TestVisningsvinduer::adminValgTilbakeVedLukking()
{
    Visningsoppsett o;
    DisplayState& d = o.t.state.display;
    VisResultat_Admin* a = o.vinduer->visAdmin();
    kvtest::aktiverVindu(*a);
    a->Option[2]->click();
    a->Option8->click();
    a->Check1->click();
    QCOMPARE(d.admin.intervall, 3);
    QVERIFY(!d.admin.fullHd6);
    QVERIFY(!d.admin.automatiskFlytting);
    // "Avslutt" closes the window as soon as it gets the focus; the choices
    // return to the design with it, while the chosen pools and the interval stay.
    a->SSCommand1->setFocus(Qt::TabFocusReason);
    QVERIFY(!o.vinduer->apent(Visning::VisResultat_Admin));
    QCOMPARE(d.admin.intervall, 2);
    QVERIFY(d.admin.fullHd6);
    QVERIFY(d.admin.automatiskFlytting);
    QCOMPARE(d.VisIntervall, 30000);
}

void TestVisningsvinduer::visTabellStarterVisningenPaDenneSkjermen()
{
    Visningsoppsett o;
    DisplayState& d = o.t.state.display;
    VisTabell* v = o.vinduer->visTabell();
    kvtest::aktiverVindu(*v);
    QCOMPARE(v->Text1->text(), QStringLiteral("1-30"));
    QVERIFY(v->Option[1]->isChecked());
    // The first move of the focus evaluates the design text.
    QTest::mouseClick(v->SSCommand5, Qt::LeftButton);
    QCOMPARE(o.t.messages.texts(),
             QStringList{QStringLiteral("Høyeste pulje kan ikke være større enn antall puljer (12)")});
    QCOMPARE(v->Text1->text(), QStringLiteral("1-12"));
    velgPuljer(v, QStringLiteral("11,13,14,21"));
    QCOMPARE(valgte(d), (QList<int>{11}));

    v->Option[3]->click();
    QCOMPARE(d.visTabell.intervall, 4);
    v->SSCommand3->click();
    VisResultater* r = o.vinduer->visResultaterApent();
    QVERIFY(r);
    QVERIFY(d.ValgFraVisTabell);
    QVERIFY(r->Option[3]->isChecked());
    QVERIFY(r->C_FlerePuljer->isHidden());
    kvtest::aktiverVindu(*r);
    QCOMPARE(r->Timer1().intervall(), 60000);
    QVERIFY(o.vinduer->apent(Visning::VisTabell));

    // Closed, its choice is the design's again; the marks stay.
    v->Command1->click();
    QCOMPARE(d.visTabell.intervall, 2);
    QCOMPARE(valgte(d), (QList<int>{11}));
}

void TestVisningsvinduer::infoteksterLagresOgHentes()
{
    Visningsoppsett o;
    Database& db = o.t.state.db();
    VisReklame_Admin* ra = o.vinduer->visReklameAdmin();
    kvtest::aktiverVindu(*ra);
    auto memo = [&](int n) { return db.scalar(QStringLiteral("SELECT Memo%1 FROM Versjon").arg(n)); };

    // A free slot takes the text without a question; the text is stored as typed.
    ra->Text1->setPlainText(QStringLiteral("  Kiosken er åpen  "));
    ra->Lagre[0]->click();
    QVERIFY(o.t.messages.shown.empty());
    QCOMPARE(memo(1).toString(), QStringLiteral("  Kiosken er åpen  "));

    // A slot with a text asks, also for the same text; Cancel keeps it.
    o.t.messages.answer(MsgAnswer::Cancel);
    ra->Text1->clear();
    ra->Lagre[0]->click();
    QCOMPARE(o.t.messages.last().text, QStringLiteral("Ønsker du å overskrive eksisterende Info-tekst 1?"));
    QCOMPARE(o.t.messages.last().buttons, MsgButtons::OkCancel);
    QCOMPARE(o.t.messages.last().icon, MsgIcon::None);
    QCOMPARE(memo(1).toString(), QStringLiteral("  Kiosken er åpen  "));
    QCOMPARE(o.t.state.Svar, 2);
    // OK with an empty box leaves the slot empty; an empty slot asks nothing.
    o.t.messages.answer(MsgAnswer::Ok);
    ra->Lagre[0]->click();
    QCOMPARE(memo(1).toString(), QString());
    o.t.messages.clear();
    ra->Text1->setPlainText(QStringLiteral("Ny"));
    ra->Lagre[0]->click();
    QVERIFY(o.t.messages.shown.empty());

    // Fetching: a Null slot empties the box; the external screen is not touched.
    ra->Hent[1]->click();
    QCOMPARE(ra->Text1->toPlainText(), QString());
    ra->Hent[0]->click();
    QCOMPARE(ra->Text1->toPlainText(), QStringLiteral("Ny"));
    QVERIFY(!o.vinduer->apent(Visning::VisReklame));
    ra->SSCommand9->click();
    QCOMPARE(ra->Text1->toPlainText(), QString());
    QCOMPARE(memo(1).toString(), QStringLiteral("Ny"));
}

void TestVisningsvinduer::infotekstSporsmalPaSprak_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<QString>("sporsmal");
    QTest::newRow("Dansk") << "Dansk"
                           << "Ønsker du å overskrive eksisterende Info-tekst 3?";
    QTest::newRow("Svensk") << "Svensk"
                            << "Õnsker du att õverskriva eksisterande Info-text 3?";
    QTest::newRow("Chinese asks in English") << "Chinese "
                                             << "Do you want to replace the existing Info-text 3?";
}

void TestVisningsvinduer::infotekstSporsmalPaSprak()
{
    QFETCH(QString, sprak);
    QFETCH(QString, sporsmal);
    Visningsoppsett o;
    o.t.state.Sprak = sprak;
    o.t.state.db().exec(QStringLiteral("UPDATE Versjon SET Memo3='x'"));
    VisReklame_Admin* ra = o.vinduer->visReklameAdmin();
    ra->Lagre[2]->click();
    QCOMPARE(o.t.messages.last().text, sporsmal);
}

void TestVisningsvinduer::infotekstVisesPaEksternSkjerm()
{
    Visningsoppsett o;
    DisplayState& d = o.t.state.display;
    o.t.state.db().exec(QStringLiteral("UPDATE Versjon SET Memo1='Lagret 1'"));
    VisReklame_Admin* ra = o.vinduer->visReklameAdmin();
    kvtest::aktiverVindu(*ra);
    const int designstorrelse = ra->Text1->font().pointSize();
    ra->Skrift[5]->click();
    QCOMPARE(ra->Text1->font().pointSize(), designstorrelse);
    ra->Skrift[1]->click();
    QCOMPARE(ra->Text1->font().pointSize(), 22);
    ra->Skrift[5]->click();
    QCOMPARE(ra->Text1->font().pointSize(), 22);
    ra->Text1->setPlainText(QStringLiteral("Fra editoren"));

    ra->SSCommand1->click();
    VisReklame* rk = o.vinduer->visReklameApent();
    QVERIFY(rk);
    kvtest::aktiverVindu(*rk);
    QVERIFY(!d.VisLopendeTekster);
    QCOMPARE(rk->Text4->toPlainText(), QStringLiteral("Fra editoren"));
    QCOMPARE(rk->Text4->font().pointSize(), 72);
    QVERIFY(!rk->Timer1().gaar());

    ra->SSCommand10->click();
    QVERIFY(o.vinduer->visReklameApent() != rk);
    rk = o.vinduer->visReklameApent();
    kvtest::aktiverVindu(*rk);
    QVERIFY(d.VisLopendeTekster);
    QCOMPARE(rk->Text4->toPlainText(), QStringLiteral("Lagret 1"));
    QCOMPARE(rk->Timer1().intervall(), 11000);

    // The editor opens with what the external screen shows; closed, its
    // choices are the design's.
    ra->SSCommand2->click();
    QCOMPARE(d.reklameAdmin.skrift, 3);
    ra = o.vinduer->visReklameAdmin();
    QCOMPARE(ra->Text1->toPlainText(), QStringLiteral("Lagret 1"));
    rk->close();
    QCOMPARE(d.VisReklameTekst, QString());
}

void TestVisningsvinduer::infotekstBlirNarEditorenErLukket()
{
    // The editor closed, the information window read on activation what an
    // editor loaded afresh holds: the text the screen shows now, at the
    // design's size.
    Visningsoppsett o;
    VisReklame_Admin* ra = o.vinduer->visReklameAdmin();
    kvtest::aktiverVindu(*ra);
    ra->Skrift[4]->click();
    ra->Text1->setPlainText(QString::fromUtf8("Premieutdeling kl. 18"));
    ra->SSCommand1->click();
    VisReklame* rk = o.vinduer->visReklameApent();
    kvtest::aktiverVindu(*rk);
    QCOMPARE(rk->Text4->font().pointSize(), 60);
    ra->SSCommand2->click();
    QVERIFY(!o.vinduer->apent(Visning::VisReklame_Admin));

    kvtest::aktiverVindu(*o.vinduer->visTabell());
    kvtest::aktiverVindu(*rk);
    QCOMPARE(rk->Text4->toPlainText(), QString::fromUtf8("Premieutdeling kl. 18"));
    QCOMPARE(rk->Text4->font().pointSize(), 36);
    kvtest::aktiverVindu(*o.vinduer->visTabell());
    kvtest::aktiverVindu(*rk);
    QCOMPARE(rk->Text4->toPlainText(), QString::fromUtf8("Premieutdeling kl. 18"));
    // Opened again, the editor starts from the same text.
    ra = o.vinduer->visReklameAdmin();
    QCOMPARE(ra->Text1->toPlainText(), QString::fromUtf8("Premieutdeling kl. 18"));
}

void TestVisningsvinduer::kommandoer()
{
    kvtest::TempTournament t(12);
    kvtest::fyllVisningsturnering(t, 3);
    const QString fil = t.state.Databasefil;
    Hovedmeny2 h(t.state, t.messages);
    auto* vinduer = h.findChild<Visningsvinduer*>();
    QVERIFY(vinduer);

    // Without a tournament each command refuses.
    t.state.Databasefil.clear();
    for (const char* navn : {"VisRes", "VisTab_Skjerm", "G_VisRes"}) {
        t.messages.clear();
        h.kommando(QString::fromLatin1(navn))->trigger();
        QCOMPARE(t.messages.texts(), QStringList{t.state.TekstApneTurnering});
    }
    QVERIFY(!vinduer->apent(Visning::VisResultater));

    t.state.Databasefil = fil;
    h.kommando(QStringLiteral("VisRes"))->trigger();
    h.kommando(QStringLiteral("VisRes"))->trigger();
    int antall = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        antall += w->objectName() == QLatin1String("VisResultater") && w->isVisible();
    QCOMPARE(antall, 1);
    // The public display belongs to no window; its settings windows belong to
    // the main window.
    QVERIFY(!vinduer->visResultaterApent()->parentWidget());
    h.kommando(QStringLiteral("VisTab_Skjerm"))->trigger();
    QCOMPARE(vinduer->apent(Visning::VisTabell)->parentWidget(), &h);
    h.kommando(QStringLiteral("G_VisRes"))->trigger();
    QCOMPARE(vinduer->apent(Visning::VisResultat_Admin)->parentWidget(), &h);

    // The program's end closes them.
    h.close();
    QVERIFY(!vinduer->apent(Visning::VisResultater));
    QVERIFY(!vinduer->apent(Visning::VisTabell));
}

// The main window stays as the organiser left it when a display starts; the
// stop button closes every display, whether pressed by mouse or by keyboard.
void TestVisningsvinduer::stoppLukkerVisningeneOgHovedvinduetBlir()
{
    kvtest::TempTournament t(12);
    kvtest::fyllVisningsturnering(t, 3);
    Hovedmeny2 h(t.state, t.messages);
    h.showMaximized();
    QTRY_VERIFY(h.isMaximized());
    auto* vinduer = h.findChild<Visningsvinduer*>();
    h.kommando(QStringLiteral("G_VisRes"))->trigger();
    VisResultat_Admin* a = vinduer->visAdmin();
    kvtest::aktiverVindu(*a);
    const QList<Visning> visninger{Visning::VisResultater, Visning::VisResultat3, Visning::VisResultat4,
                                   Visning::VisReklame};
    for (const bool tastatur : {false, true}) {
        a->SSCommand3->click();
        a->SSCommand2->click();
        vinduer->visResultater();
        vinduer->visReklame();
        QVERIFY(h.isMaximized());
        QVERIFY(!h.isMinimized());
        for (Visning v : visninger)
            QVERIFY(vinduer->apent(v));
        kvtest::aktiverVindu(*a);
        if (tastatur) {
            a->SSCommand6->setFocus(Qt::TabFocusReason);
            QTest::keyClick(a->SSCommand6, Qt::Key_Space);
        } else {
            QTest::mouseClick(a->SSCommand6, Qt::LeftButton);
        }
        for (Visning v : visninger)
            QVERIFY2(!vinduer->apent(v), tastatur ? "keyboard" : "mouse");
        QVERIFY(h.isMaximized());
    }
    a->close();
}

void TestVisningsvinduer::stoppLukkerHverVisning_data()
{
    QTest::addColumn<bool>("maksimert");
    QTest::addColumn<Visning>("visning");
    QTest::addColumn<Visningsstart>("start");
    const QList<std::tuple<const char*, Visning, Visningsstart>> visninger = {
        {"VisResultat3", Visning::VisResultat3,
         [](Hovedmeny2&, Visningsvinduer&, VisResultat_Admin& a) { a.SSCommand2->click(); }},
        {"VisResultat4", Visning::VisResultat4,
         [](Hovedmeny2&, Visningsvinduer&, VisResultat_Admin& a) { a.SSCommand3->click(); }},
        {"VisResultater", Visning::VisResultater,
         [](Hovedmeny2& h, Visningsvinduer&, VisResultat_Admin&) { h.kommando(QStringLiteral("VisRes"))->trigger(); }},
        {"VisResultater from VisTabell", Visning::VisResultater,
         [](Hovedmeny2& h, Visningsvinduer& v, VisResultat_Admin&) {
             h.kommando(QStringLiteral("VisTab_Skjerm"))->trigger();
             v.visTabell()->SSCommand3->click();
         }},
        {"VisResultat1", Visning::VisResultat1,
         [](Hovedmeny2&, Visningsvinduer& v, VisResultat_Admin&) { v.visResultat1(); }},
        {"VisResultat2", Visning::VisResultat2,
         [](Hovedmeny2&, Visningsvinduer& v, VisResultat_Admin&) { v.visResultat2(); }},
        {"VisReklame", Visning::VisReklame,
         [](Hovedmeny2&, Visningsvinduer& v, VisResultat_Admin&) { v.visReklame(); }},
    };
    for (const bool maks : {true, false})
        for (const auto& [navn, visning, start] : visninger)
            QTest::addRow("%s, main window %s", navn, maks ? "maximised" : "normal") << maks << visning << start;
}

// Each display, however it was started, closes at the stop button pressed
// from the keyboard, and the main window stays maximised or normal as the
// organiser left it, at the start and at the stop.
void TestVisningsvinduer::stoppLukkerHverVisning()
{
    QFETCH(bool, maksimert);
    QFETCH(Visning, visning);
    QFETCH(Visningsstart, start);
    kvtest::TempTournament t(12);
    kvtest::fyllVisningsturnering(t, 3);
    Hovedmeny2 h(t.state, t.messages);
    if (maksimert) {
        h.showMaximized();
        QTRY_VERIFY(h.isMaximized());
    } else {
        h.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h));
    }
    const Qt::WindowStates tilstand = h.windowState();
    auto* vinduer = h.findChild<Visningsvinduer*>();
    h.kommando(QStringLiteral("G_VisRes"))->trigger();
    VisResultat_Admin* a = vinduer->visAdmin();
    kvtest::aktiverVindu(*a);
    start(h, *vinduer, *a);
    QApplication::processEvents();
    QVERIFY(vinduer->apent(visning));
    QCOMPARE(h.windowState(), tilstand);
    kvtest::aktiverVindu(*a);
    a->SSCommand6->setFocus(Qt::TabFocusReason);
    QTest::keyClick(a->SSCommand6, Qt::Key_Space);
    QApplication::processEvents();
    QVERIFY(!vinduer->apent(visning));
    QCOMPARE(h.windowState(), tilstand);
    a->close();
}

void TestVisningsvinduer::enSkjerm()
{
    // With one screen the displays open maximised on it; the on-screen display
    // without the automatic move stands as a normal window at half its width.
    Visningsoppsett o;
    QScreen* primar = QGuiApplication::primaryScreen();
    QCOMPARE(QGuiApplication::screens().size(), 1);
    const QList<QWidget*> vinduer{o.vinduer->visResultat3(), o.vinduer->visResultat4(), o.vinduer->visResultat1(),
                                  o.vinduer->visResultat2(), o.vinduer->visReklame(),   o.vinduer->visResultater()};
    for (QWidget* w : vinduer) {
        QVERIFY2(w->isMaximized(), qPrintable(w->objectName()));
        QCOMPARE(w->screen(), primar);
        QTRY_COMPARE(w->frameGeometry(), primar->availableGeometry());
    }
    o.vinduer->lukk({Visning::VisResultater});
    o.t.state.display.admin.automatiskFlytting = false;
    VisResultater* r = o.vinduer->visResultater();
    QVERIFY(!r->isMaximized());
    QCOMPARE(r->screen(), primar);
    QCOMPARE(r->pos().x(), primar->geometry().width() / 2);
}

QTEST_MAIN(TestVisningsvinduer)
#include "test_visningsvinduer.moc"
