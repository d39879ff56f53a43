// The match-setup window driven through its named controls, from the main
// window's menus as a user opens it: caption and pool change, the defaults of
// a pool that never stored its times, the time and minute steps, one or two
// days, the normal and the return setup, storing, the checks of what is
// stored, type of game and class, courts and the court window, and the texts
// in every language. The pool's fields and the court table are also tested on
// the tournament file alone.

#include "app/appstate.h"
#include "database/database.h"
#include "schedule/baner.h"
#include "schedule/oppsetttekster.h"
#include "schedule/puljefelt.h"
#include "schedule/tidssteg.h"
#include "schedule/ui/baner.h"
#include "schedule/ui/frmkampoppsett.h"
#include "shell/ui/hovedmeny2.h"
#include "support/bygger.h"
#include "support/fixtures.h"
#include "support/gui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace kv;
using kvtest::TempTournament;

namespace {

// The texts of the window in Norsk, Dansk, English, Svensk, Finnish and the
// design texts a language without a branch keeps; nullptr where a language
// renders the Norwegian text in its own words. The referee-sheet tab has its
// own words in every language.
struct Forventet {
    // Object name the window's control is looked up by, or "SSTab2(n)" for the text of tab n of
    // SSTab2; windowTexts reads the single digit after the seven characters "SSTab2(" as the tab
    // index.
    const char* kontroll;
    // One text per language column: Norsk 0, Dansk 1, English 2, Svensk 3, Finnish 4, and 5 for
    // the design texts, matching the columns windowTexts_data gives each language. textTables
    // skips the nullptr cells, so only the filled ones are compared.
    const char* tekst[6];
};
// Rows in the same order as oppsetttekster(). textTables compares the two tables row by row and
// checks that their sizes are equal, so a row added to the window's table needs a row here at the
// same place.
const Forventet Tekster[] = {
    {"SSCommand1", {"Vis Kampoppsett", "Show Kampprogram", "Show Competition Schedule", "Visa Matchuppställning", "Näytä ottelukokoonpano", "Vis KampOppsett"}},
    {"SSCommand2", {"Vis skjermrapport med fordeling av kamper pr dag1/dag2", "Show skærmrapport med fordeling af kamper pr dag1/dag2", "Show report of matches pr day1/day2", "Visa skärmrapport med fördelning av matcher pr dag1/dag2", "Näytä näyttöraportti eritelmällä ottelut päivässä1 / päivä2", "Vis skjermrapport med fordeling av Kamper Dag 1/Dag 2"}},
    {"SSCommand3", {"Velg alternativ PDF-Printer", "Velg alternativ PDF-Printer", "Alternative PDF-Printer", "Välj alternativ PDF-Printer", "Välj alternativ PDF-Printer", "Velg alternativ PDF-printer"}},
    {"SSCommand4", {"Kamp kollisjon?", "Kamp kollision?", "Match collision?", "Match kollision?", "Ottelun törmäys?", "Kamp kollisjon?"}},
    {"SSCommand5", {"Lagre Puljedata", "Lagre Puljedata", "Store Groupdata", "Spara Gruppdata", "Tallenna ryhmätiedot", "Lagre PuljeData"}},
    {"SSCommand8", {"Print rapport Kamper Dag1 og Dag2", "Print rapport Kamper Dag1 og Dag2", "Print report Matches Day 1 og Day 2", "Print rapport Matcher Dag1 och Dag2", "Tulosta raportti Ottelut 1. ja 2. päivä", "Print rapport Kamper Dag1/dag2"}},
    {"C_Avbryt", {"OK/Avslutt", "OK/Afslut", "OK / Exit", "OK/Avsluta", "OK / Lopeta", "OK  / Avslutt "}},
    {"C_OK", {"Utskrift Kampoppsett", "Udskrift Kampprogram", "Print Competition Schedule", "Utskrift MatchUppställning", "Tulosta otteluasetukset", "Utskrift  Kampoppsett"}},
    {"F_Fleredager", {"Spill over 2 dager", "Spill over 2 dager", "2 days match", "Spel över 2 dager", "Pelit yli 2 päivää", "Spill over 2 dager "}},
    {"Frame2", {"Fordeling Kampoppsett Dag1 og Dag2", "Fordeling Kampprogram Dag1 og Dag2", "Competition setup Day 1 and Day 2", "Fördelning Matchuppställning Dag1 och Dag2", "Jakeluottelu asetti 1. ja 2. päivän", "Fordeling Kampoppsett over Dag 1 og Dag 2"}},
    {"F_Pause2", {"Pause 2. dag", "Pause 2. dag", "Pause 2. day", "Paus 2. dag", "2. päivän tauko", "Pause 2. dag"}},
    {"F_Pause1", {"Pause 1. dag", "Pause 1. dag", "Pause 1. day", "Paus 1. dag", "1. päivän tauko", "Pause 1. dag "}},
    {"SSFrame9", {"Herrer/Damer/Junior", "Herrer/Damer/Junior", "Men/Ladies/Junior", "Herrer/Damer/Junior", "Miehet/Naiset/Juniori", "Herrer/Damer/Junior"}},
    {"Label5", {"Type Turnering", nullptr, "Type Tournament", nullptr, nullptr, "Type Turnering:"}},
    {"L_Bane", {"Bane", nullptr, "Courts", nullptr, nullptr, "Bane :"}},
    {"L_Klasse", {"Klasse", nullptr, "Class", nullptr, nullptr, "Klasse:"}},
    {"Label6", {"Start pause", nullptr, "Start pause", nullptr, nullptr, "Start pause:"}},
    {"Label7", {"Varighet 0-200 min.", nullptr, "Duration 0-200 min.", nullptr, nullptr, "Varighet:0-200 min."}},
    {"Label1", {"Starttid (0000-2400)", nullptr, "Starttime (0000-2400)", nullptr, nullptr, "Starttid (0000-2400)"}},
    {"Label2", {"Intervall (0-200 min.)", nullptr, "Intervall (0-200 min.)", nullptr, nullptr, "Intervall (0-200 min)"}},
    {"Option3", {"Herrer", nullptr, "Men", nullptr, nullptr, "Herrer"}},
    {"Option4", {"Damer", nullptr, "Ladies", nullptr, nullptr, "Damer"}},
    {"Option5", {"Junior", nullptr, "Junior", nullptr, nullptr, "Junior"}},
    {"SSOption1", {"1. dag", nullptr, "1. day", nullptr, nullptr, "1 dag"}},
    {"SSOption2", {"2. dag", nullptr, "2. day", nullptr, nullptr, "2 dager"}},
    {"Label30", {"Angi tidspunkt for å bryte for Dag 2", nullptr, "Set time to break for day 2", nullptr, nullptr, "Angi tidspunkt for å bryte for Dag 2:"}},
    {"Label52", {"Intervall for dag 2 er det samme som for dag 1", nullptr, "Intervall for day 2 is the same as for day 1", nullptr, nullptr, "Intervall for dag 2 er det  samme som for dag 1"}},
    {"Label29", {"Starttid 2. dag", nullptr, "Start time 2. day", nullptr, nullptr, "Starttid 2. dag:"}},
    {"Label31", {"Start pause", nullptr, "Start pause", nullptr, nullptr, "Start pause:"}},
    {"Label32", {"Varighet 0-200 min.", nullptr, "Duration 0-200 min.", nullptr, nullptr, "Varighet:0-200 min."}},
    {"O_Normaloppsett", {"Nomal oppsett", nullptr, "Nomal setup", nullptr, nullptr, "Normal oppsett"}},
    {"O_Returoppsett", {"Retur oppsett", nullptr, "Return setup", nullptr, nullptr, "Retur oppsett"}},
    {"Check1", {"Normal + Retur", nullptr, "Normal + Return", nullptr, nullptr, "Normal + Retur"}},
    {"SSTab2(0)", {"Kampoppsett", "Kampprogram", "Competition schedule", "Matchuppställning", "Peli Hylly", "KampOppsett"}},
    {"SSTab2(1)", {"Dommerskjema", "Dommerskema", "Referee form", "Domarschema", "Tuomiot aikataulu", "DommerSkjema"}},
    {"SSTab2(2)", {"Opsjoner", "Opsjoner", "Options", "Optioner", "Vaihtoehtoja", "Opsjoner"}},
    {"SSTab2(3)", {"2 puljer/3 baner", "2 puljer/3 baner", "2 groups/3 Courts", "2 grupper/3 banor", "2 ryhmää / 3 kurssia", "2 puljer / 3 baner"}},
    {"SSTab2(4)", {"Manuelt oppsett", "Manuelt oppsett", "Manually setup", "Manuel uppställning", "Manuaalinen järjestely", "Manuelt Kampoppsett"}},
    {"SSTab2(5)", {"Spilleplan", "Spilleplan", "Match Plan", "Spelplan", "Peliohjain", "Spilleplan"}},
    {"Label8", {"Dommerskjema for Boccia/Curling", "Dommerskema for Boccia/Curling", "Referee form for Boccia", "Domarschema för Boccia/Curling", "Boccian / Curlingin tuomioaikataulu", "Dommerskjema for Boccia/Curling"}},
    {"Label35", {"Opsjoner - Dommerskjema", "Opsjoner - Dommerskema", "Options - Referee Form", "Optioner - Domarschema", "Vaihtoehdot - Ovimatto", "Opsjoner - Dommerskjema "}},
    {"Label3", {"Første kamp", "Første kamp", "First match", "Första match", "Ensimmäinen ottelu", "Første kamp:"}},
    {"Label4", {"Siste kamp", "Siste kamp", "Last match", "Sista match", "Viimeinen ottelu", "Siste kamp:"}},
    {"C_Allekamper", {"Alle Kamper", "Alle Kamper", "All Matches", "Alla Matcher", "Kaikki ottelut", "Alle kamper"}},
    {"Frame3", {"Sortering Dommerskjemaer", "Sortering Dommerskemaer", "Sorting Referee Forms", "Sortering Domarschämaer", "Tuomarikehysten lajittelu", "Sortering dommerskjemaer"}},
    {"SSOption12", {"KampTid", "KampTid", "Match time", "Match Tid", "Otteluaika", "Kamp tid"}},
    {"SSOption11", {"Bane nr.", "Bane nr.", "Court no.", "Bana nr.", "Kappaleen numero", "Bane nr."}},
    {"C_Skriv_Dommerkort", {"Skriv Dommerkort", "Skriv Dommerkort", "Print Referee Form", "Skriv Domarkort", "Kirjoita tuomarikortti", "Skriv Dommerkort"}},
    {"Label27", {"Kampoppsett ikke mulig i denne pulje!", nullptr, "Competition setup not possible for this group!", nullptr, nullptr, "Kampoppsett ikke mulig for denne puljen!!"}},
    {"S_EnkelUtskrift", {"Utskrift uten tidangivelse i kampoppsett", "Udskrift uden tidangivelse i Kampprogram", "Print without times in competition setup", "Utskrift utan tidsangivning i matchuppställning", "Tulostaminen ilman ajan ilmoitusta otteluasetuksessa", "Utskrift uten tidsangivelse i kampoppsettet"}},
    {"S_UtenExtraOmgang", {"Dommerskjema uten Ekstra Omganger", "Dommerskema uden Ekstra Runder", "Competition setup without Extra Ends", "Domarschema utan Extra Omgångar", "Tuomarin aikataulu ilman ylimääräisiä istuntoja", "Dommerskjema uten Ekstra Omganger"}},
    {"SSCheck2", {"Mulighet for å kunne Endre antall omganger", "Mulighed for å kunne Endre antall runder", "Option to change number of ends", "Möjlighet för att kunna Ändre antal omgångar", "Mahdollisuus muuttaa kierrosten lukumäärää", "Mulighet for å kunne Endre antall omganger"}},
    {"SSCheck1", {"Mulighet for å kunne Endre farger", "Mulighed for å kunne Endre farger", "Option to change colours", "Möjlighet för att kunna Ändra färg", "Kyky muuttaa väriä", "Mulighet for kunne Endre farger "}},
    {"SSFrame5", {"Omganger Boccia", "Omganger Boccia", "Ends Boccia", "Omgånger Boccia", "Lapset Boccia", "Omganger i Boccia"}},
    {"SSFrame2", {"Opsjoner Curling", "Opsjoner Curling", "Options Curling", "Optioner Curling", "Valinnat Curling", "Opsjoner Curling"}},
    {"SSFrame7", {"Omganger Curling", "Omganger Curling", "Ends Curling", "Omgånger Curling", "Sarjat curling", "Omganger i Curling"}},
    {"SSFrame8", {"Opsjoner Boccia", "Opsjoner Boccia", "Options Boccia", "Optioner Boccia", "Valinnat Boccia", "Opsjoner Boccia"}},
    {"SSOption7", {"4 omganger", "4 runder", "4 ends", "4 omgångar", "4 kierrosta", "4 omganger"}},
    {"SSOption8", {"6 omganger", "6 runder", "6 ends", "6 omgångar", "6 kierrosta", "6 omganger"}},
    {"SSOption9", {"6 omganger", "6 runder", "6 ends", "6 omgångar", "6 kierrosta", "6 omganger"}},
    {"SSOption10", {"4 omganger", "4 runder", "4 ends", "4 omgångar", "4 kierrosta", "4 omganger"}},
    {"C_Deltakernavn", {"Deltakernavn", "Deltakernavn", "Player/Team name", "Deltagarnamn", "osallistujan", "Deltakernavn"}},
    {"C_TomtDommerSkjema", {"Tomt dommerskjema", "Tomt dommerskema", "Empty referee form", "Tomt domarschema", "Tyhjä erotuomarin aikataulu", "Tomt dommerskjema"}},
    {"F_MangeLag", {"Opsjon Dommerskjemaer", "Opsjon Dommerskemaer", "Options Referee forms", "Optioner för Domarschemat", "Tuomarin aikataulun vaihtoehdot", "Opsjon dommerskjemaer"}},
    {"SSPanel1", {"Dette er en opsjon med kampoppsett for 2 puljer fordelt på 3 baner", nullptr, "This is an option for competition setup for 2 groups using 3 Courts", nullptr, nullptr, "Dette er en opsjon med kampoppsett for 2 puljer fordelt på 3 baner"}},
    {"Label36", {"Obs at kampoppsett på skjerm ikke viser riktig iht denne opsjon, se kun på utskriften", nullptr, "Obs the competition setup shown on screen is not correct using this option, only look at the printed version", nullptr, nullptr, "Obs at kampoppsett på skjerm ikke vises riktig iht denne opsjon, se kun på utskriften!"}},
    {"Label41", {"OBS! Det kan forekomme at noen kamper ikke blir innplassert pga kollisjon, disse blir da plassert til slutt og må plasseres inn manuelt", nullptr, "OBS! Due to collision some matches may not be included in the setup, these will be printed at the end of the list and has to be handled manually", nullptr, nullptr, "OBS!  Det kan forekomme at noen kamper ikke blir innplassert pga kollisjon, disse blir skrevet ut til slutt og må plasseres inn manuelt!!"}},
    {"P_Dommerkort2_3", {"Skriv ut dommerkort", "Skriv ud dommerkort", "Print referee form", "Skriv ut domarschema", "Tulosta tuomarikortit", "Skriv ut dommerkort"}},
    {"C_Utskrift1", {"Skriv ut kampoppsett 2 puljer på 3 baner", "Skriv ud Kampprogram 2 puljer på 3 baner", "Print competition setup 2 groups on 3 Courts", "Skriv ut matchuppställning 2 grupper på 3 banor", "Tulosta otteluvalikoima 2 ryhmää 3 kurssilla", "Skriv ut Kampoppsett 2 puljer 3 baner"}},
    {"F_Opsjoner", {"Opsjoner", "Opsjoner", "Options", "Optioner", "Vaihtoehtoja", "Opsjoner"}},
    {"Label38", {"Angi antall kamper i første pulje/bane", nullptr, "Write number of matches in first group/Court", nullptr, nullptr, "Angi antall kamper i første pulje/bane:"}},
    {"Label37", {"Dersom f.eks. 10 kamper skal spilles i første pulje på egen bane, velges : 10", nullptr, "If f.ex. 10 matches are to be played in first group on own Court, write : 10", nullptr, nullptr, "Dersom f.eks 10 kamper skal spilles i første pulje på egen bane velges : 10"}},
    {"Label39", {"Angi de 2 puljene som skal benyttes for kampoppsettet, som default benyttes den pulje som du har valgt og neste pulje", nullptr, "Write the 2 groups to be used in the competition setup, as default is used the group you have chosen and the next one", nullptr, nullptr, "Angi de 2 puljene som skal benyttes for kampoppsettet, som default benyttes den pulje du har valgt og neste pulje:"}},
    {"Label40", {"Angi de 3 banene, adskilt med komma. 1,2,3 er lagt inn som default, endre dette dersom andre baner skal benyttes", nullptr, "Write the 3 Courts, separated with comma. 1,2,3 is used as default, change this if other Courts shall be used", nullptr, nullptr, "Angi de 3 banene, adskilt med komma, 1,2,3 er lagt inn som default, endre dette dersom andre baner skal benyttes:"}},
    {"C_OppdaterPuljer", {"Oppdater puljer", "Oppdater puljer", "Update groups", "Uppdatera grupper", "Päivitä ryhmät", "Oppdater puljer"}},
    {"F_FriTekst", {"Fri-Tekst pr pulje som skrives nederst på kampoppsettet", "Fri-Tekst pr pulje som skrives nederst på kampoppsettet", "Free-Text pr group to be printed at the bottom on the competition setup", "Fri-Tekst pr grupp som skrivs nederst på matchuppställningar", "Vapaa teksti ryhmää kohden, joka on kirjoitettu vastaavuussarjojen loppuun", "Fri-Tekst pr. pulje som skrives nederst på kampoppsettet"}},
    {"Check2", {"Fri tekst skal skrives ut på dommerskjema", "Fri tekst skal skrives ut på dommerskema", "Free text shall be written at the bottom on competition setup", "Fri tekst skall skrivas ut på domarschema", "Vapaa teksti on painettava erotuomarin aikatauluun", "Fritekst skal skrives ut også på dommerskjema"}},
    {"F_baner", {"Valg blant tilgjengelige baner", "Valg blant tilgjengelige baner", "Choose among available Courts", "Välj bland tillgängeliga banor", "Valitse käytettävissä olevista poluista", "Valg blant tilgjengelige Baner"}},
    {"C_ResetBaneValg", {"Reset bane-valg", "Reset bane-valg", "Reset Court selection", "Reset ban-val", "Palauta polun valinta", "Reset-bane-valg"}},
    {"C_Baner", {"Velg Bane", nullptr, "Choose Court", nullptr, nullptr, "Velg bane!"}},
    {"Label33", {"Intervall 2. dag", nullptr, "Intervall 2. day", nullptr, nullptr, "Intervall 2. dag:"}},
    {"Label53", {"Viser spilleplan for alle lag i aktuell pulje", nullptr, "Shows plan for all teams in current group", nullptr, nullptr, "Viser spilleplan for alle lag i aktuell pulje"}},
    {"Label54", {"Pulje:", nullptr, "Group:", nullptr, nullptr, "Pulje"}},
    {"SSCommand6", {"Vis spilleplan for lag iht Kampoppsett", "Vis spilleplan for hold iht Kampoppsett", "Show plan for teams according to competition setup", "Visa spelplan för lag iht Matchuppställningen", "Näytä joukkueiden pelisuunnitelma otteluryhmien mukaan", "Vis spilleplan pr lag iht Kampoppsett"}},
    {"SSCommand7", {"Skriv ut spilleplan", "Skriv ut spilleplan", "Print the plan", "Skriva ut spelplan", "Tulosta pelisuunnitelma", "Skriv ut spilleplan"}},
    {"Label42", {"1. Skriv inn nye kamptider i tabellen til venstre (4. kolonne)", nullptr, "1. Write new matchtimes in the table to the left (4. col.)", nullptr, nullptr, "1.  Skriv inn nye kamptider i tabellen til venstre (4. kolonne)"}},
    {"Label44", {"Dobbel-klikk i ruten for å sette fokus før du skriver inn tidspunkt (eller klikk 2 ganger)", nullptr, "Double-click in the field to set focus before you write new matchtimes (or click 2 times)", nullptr, nullptr, "Dobbel-klikk i ruten for å sette fokus før du skriver inn tidspunkt (eller klikk 2 ganger)"}},
    {"Label57", {"2. Skriv inn evt. nye banenr. i tabellen til venstre på samme måte som for  kamptider (5. kolonne)", nullptr, "2. Write new Courtnr. in table to the left in the same way as for matchtimes (5. colomn)", nullptr, nullptr, "2. Skriv inn evt.nye banenr i tabellen til venstre på samme måte som for kamptider (5. kolonne)"}},
    {"Label55", {"Dobbel-klikk i ruten for å sette fokus før du skriver inn banenr. (eller klikk 2 ganger). Som default vises den bane som er angitt som første bane i feltet ovenfor", nullptr, "Double-click in the field to set focus before you write new Courtnr.(or click 2 times). As default is shown the first Court in the field above", nullptr, nullptr, "Dobbel-klikk i ruten for å sette fokus før du skriver inn bane (eller klikk 2 ganger).Som default vises den bane som er angitt som første bane i feltet ovenfor."}},
    {"Label56", {"Manuelt Kampoppsett", nullptr, "Manually Competition setup", nullptr, nullptr, "Manuelt Kampoppsett"}},
    {"C_LagreOppsett", {"Lagre Kampoppsett", "Lagre Kampoppsett", "Save Competition setup", "Spara Matchuppställning", "Tallenna otteluasetukset", "Lagre KampOppsett"}},
    {"C_Print_LagretKO", {"Skriv ut Kampoppsett", "Skriv ut Kampoppsett", "Print Competition setup", "Skriv ut Matchuppställning", "Tulosta ottelun asetukset", "Skriv ut Kampoppsett"}},
    {"Frame4", {"Valg av enkelt bane", "Valg af enkelt bane", "Choice of single lane", "Val av enkelt bane", "Yhden kaistan valinta", "Valg av enkelt bane:"}},
    {"SSOption19", {"Alle baner", "Alle baner", "All lanes", "Alla banor", "kaikki kaistat", "Alle  baner"}},
};

// Six teams give 6 × 5 / 2 = 15 matches, the count fromTheMenus, refusedComputationStoresNothing
// and tabs expect in KampOppsett for pool 1.
QStringList seksLag()
{
    // Built with fromUtf8 so that the non-ASCII letter keeps its code point; the other names are
    // plain ASCII literals.
    return {"Alfa", QString::fromUtf8("Bøfjord"), "Gamma", "Delta", "Epsilon", "Zeta"};
}

// A tournament of three pools, the main window around it and the setup window
// opened from the menu: pool 1 a Boccia pool of six teams, pool 2 a curling
// pool of four, pool 3 a pool of one team.
struct Vindu {
    TempTournament t{3};
    // Bound to members of t, so t must stay declared before s and msg. Members are initialised in
    // declaration order, and these references would otherwise bind to an object not yet built.
    AppState& s = t.state;
    kvtest::ScriptedMessages& msg = t.messages;
    // Declared after t, so it is destroyed before t: members go in reverse order, and the main
    // window is gone before the tournament state it was given.
    std::unique_ptr<Hovedmeny2> h;
    // Points at the setup window that apne finds under the main window; the main window's
    // subwindow owns it, and lukk resets the pointer once that window is closed.
    frmKampOppsett* w = nullptr;

    // The hook forst runs after the pools and teams are written and before the main window exists.
    // A test can therefore change the file as if the change had been stored earlier, and the
    // window reads it on its first activation.
    explicit Vindu(const QString& sprak = QStringLiteral("Norsk"), const std::function<void(Vindu&)>& forst = {})
    {
        // Set before any window is built, so the main window and the setup window take their texts
        // from this language.
        s.Sprak = sprak;
        // Pool 2's Underdeling value and pool 3's empty class are passed through as they stand.
        // Only pool 1 has enough teams for a schedule; pool 3 with one team is the case the tests
        // use for a refused computation.
        kvtest::Bygger(t)
            .pulje(1, {.typeSpill = "BOCCIA", .klasse = "Senior", .spilleform = "Lagspill"})
            .lag(1, seksLag())
            .pulje(2, {.typeSpill = "CURLING", .klasse = "Damer", .underdeling = Underdeling::Valg2,
                       .spilleform = "Lagspill"})
            .lag(2, {"Nord", "Syd", "Vest", "Øst"})
            .pulje(3, {.typeSpill = "FOTBALL", .klasse = "", .spilleform = "Lagspill"})
            .lag(3, {"Eneste"});
        // An empty std::function converts to false, so the default argument skips the hook.
        if (forst)
            forst(*this);
        // QVERIFY in a constructor only returns from the constructor and records the failure. This
        // is why every test checks QTest::currentTestFailed() right after building a Vindu.
        h = std::make_unique<Hovedmeny2>(s, msg);
        // The main window is told the tournament is open before it is shown; the menu command apne
        // triggers comes after that.
        h->turneringApnet();
        h->show();
        QVERIFY(QTest::qWaitForWindowExposed(h.get()));
        apne();
    }
    // Opens the setup window the way a user does, through the main window's "VisKampOppsett"
    // command. findChild then returns the window the command created, which is why lukk must have
    // removed the previous one first.
    void apne()
    {
        h->kommando(QStringLiteral("VisKampOppsett"))->trigger();
        w = h->findChild<frmKampOppsett*>();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    // The setup window sits inside an MDI subwindow, so its parent widget is the frame that
    // closing and activation act on.
    QMdiSubWindow* ramme() const { return qobject_cast<QMdiSubWindow*>(w->parentWidget()); }
    void lukk()
    {
        // Closing the frame, not the inner widget, goes through the same path as the user's close
        // button, and that path stores the pool's fields.
        ramme()->close();
        // QTest::qWait processes events, including deferred deletions, so the closed window is
        // gone before the test looks for it or opens a new one.
        QTest::qWait(1);
        w = nullptr;
    }
    // The eight time boxes in a fixed order: day 1 start, interval, pause start and pause length
    // (Text1, Text2, Text5, Text6), then the same four for day 2 (Text7, Text11, Text9, Text10).
    // neverStoredPoolShowsDefaults and everyTimeBoxRefusesWhatItCannotHold compare against lists
    // in this order.
    QStringList tider() const
    {
        return {w->Text1->text(), w->Text2->text(), w->Text5->text(), w->Text6->text(),
                w->Text7->text(), w->Text11->text(), w->Text9->text(), w->Text10->text()};
    }
    // Reads one PuljeData column of a pool as text. The column name is spliced into the SQL
    // because identifiers cannot be bound, while the pool number is bound as a parameter. A NULL
    // column comes back as an empty string.
    QString felt(const char* kolonne, int pulje = 1) const
    {
        return s.db().scalar(QStringLiteral("SELECT %1 FROM PuljeData WHERE PuljeNr = ?").arg(QLatin1String(kolonne)),
                             {pulje}).toString();
    }
    // Counts rows over the whole table, not per pool, so a refused computation on pool 3 must
    // leave 0 here even though pool 1 was listed before.
    int rader(const char* tabell) const
    {
        return s.db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabell))).toInt();
    }
};

// Presses the spinner's up or down button `ganger` times. One press is one step: 5 for start times
// and minute boxes, 15 for pause start times and the day-2 start (see timeSteps_data). For
// example, 12 presses down take 1000 to 0900.
void klikk(Spinner* s, bool opp, int ganger = 1)
{
    for (int i = 0; i < ganger; ++i)
        (opp ? s->opp : s->ned)->click();
}

} // namespace

// Each private slot is one test; a slot ending in _data feeds the rows of the test of the same
// name.
class TestFrmKampOppsett : public QObject {
    Q_OBJECT
private slots:
    void fromTheMenus();
    void captionPerPoolAndPoolChange();
    void neverStoredPoolShowsDefaults();
    void timeSteps_data();
    void timeSteps();
    void minuteSteps_data();
    void minuteSteps();
    void day2BreakTime();
    void storeTidiesTheBoxWithTheFocus_data();
    void storeTidiesTheBoxWithTheFocus();
    void normalAndReturnSetupKeepBothSets();
    void activationShowsTheNormalSetup();
    void storingOnCloseAndByTheButton();
    void newWindowKeepsNothingOfTheLast();
    void valuesThatCannotBeStored();
    void everyTimeBoxRefusesWhatItCannotHold();
    void storedTimesTheEngineCannotUse();
    void refusedComputationStoresNothing();
    void aFailedScheduleLeavesTheLastOne();
    void courtListTooLong();
    void poolWithoutRow();
    void cupMode();
    void loadingCascades();
    void sheetOptionsInVersjon();
    void typeOfGameAndClass();
    void tabs();
    void courtBoxAndPicker();
    void courtWindow();
    void courtTable();
    void textTables();
    void windowTexts_data();
    void windowTexts();
    void pictures_data();
    void pictures();
};

void TestFrmKampOppsett::fromTheMenus()
{
    // Builds the tournament, opens the window from the menu and waits for it to be exposed; the
    // caption, the first tab and the empty KampOppsett table all reflect that first activation.
    Vindu v;
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(v.w->windowTitle(), QStringLiteral("KAMPOPPSETT  -  Pulje : 1"));
    QCOMPARE(v.w->SSTab2->currentIndex(), 0);
    // The first activation lists without storing.
    QCOMPARE(v.rader("KampOppsett"), 0);

    // Typed rather than set, so the box sees keystrokes as a user's would; three names give three
    // courts for the grid.
    kvtest::skriv(v.w->Bane, QStringLiteral("Bane 1,Bane 2,Bane 3"));
    klikk(v.w->Spin1, false, 12); // 1000 back to 0900
    klikk(v.w->Spin2, false, 2);  // 30 to 20
    QCOMPARE(v.w->Text1->text(), QStringLiteral("0900"));
    QCOMPARE(v.w->Text2->text(), QStringLiteral("20"));
    // "Vis Kampoppsett" on the schedule tab both builds and stores. An empty list of shown
    // messages proves no message box stopped it.
    v.w->SSCommand1->click();
    QVERIFY2(v.msg.shown.empty(), qPrintable(v.msg.texts().join(QLatin1Char('\n'))));

    // Every match of the pool is placed on the three courts, and the match list
    // is stored: six teams, fifteen matches, from 0900 every 20 minutes.
    const Rows plassert = v.s.db().query(QStringLiteral(
        "SELECT BaneNr, KampTid FROM KampOppsett_FlereBaner WHERE Pulje = 1 AND Status1 = 0 AND Status2 = 0 "
        "AND KampNr BETWEEN 1 AND 15 ORDER BY KampTid, BaneNr"));
    // Rows are counted only where both statuses are 0 and KampNr lies in 1..15, so the check sees
    // the fifteen placed matches of pool 1 and nothing else in the table.
    QCOMPARE(int(plassert.size()), 15);
    QCOMPARE(plassert.front().text(u"KampTid"), QStringLiteral("0900"));
    // Collecting the court numbers and times into sets checks that the three courts are all used,
    // whatever order the matches land on them.
    QSet<int> baner;
    QSet<QString> tider;
    for (const Row& r : plassert) {
        baner.insert(r.toInt(u"BaneNr"));
        tider.insert(r.text(u"KampTid"));
    }
    QCOMPARE(baner, (QSet<int>{1, 2, 3}));
    // 0920 is the second slot: 0900 plus the 20-minute interval set by the two presses on Spin2.
    QVERIFY(tider.contains(QStringLiteral("0920")));
    QCOMPARE(v.rader("KampOppsett"), 15);
    QCOMPARE(v.s.db().scalar(QStringLiteral("SELECT COUNT(*) FROM KampOppsett WHERE PuljeNr = 1")).toInt(), 15);
    // The settings the drivers read mirror the window: the court list as typed, the start time as
    // the integer 900 with its leading zero dropped, and the interval kept as text.
    QCOMPARE(v.s.schedule.Innstillinger.Bane, QStringLiteral("Bane 1,Bane 2,Bane 3"));
    QCOMPARE(v.s.schedule.Innstillinger.StartTid, 900);
    QCOMPARE(v.s.schedule.Innstillinger.Intervall, QStringLiteral("20"));

    // The main window's controls while the window is active, and after it.
    QVERIFY(!v.h->combo1()->isEnabled());
    QVERIFY(v.h->gCombo1()->isEnabled());
    // C_Avbryt closes the window, and qWait lets the deferred deletion run so that findChild finds
    // nothing afterwards.
    v.w->C_Avbryt->click();
    QTest::qWait(1);
    QVERIFY(!v.h->findChild<frmKampOppsett*>());
    QVERIFY(v.h->combo1()->isEnabled());
    // Closing stored the start time with its leading zero as text, and the court list as typed.
    QCOMPARE(v.felt("NStartTid1"), QStringLiteral("0900"));
    QCOMPARE(v.felt("Baner1"), QStringLiteral("Bane 1,Bane 2,Bane 3"));
}

void TestFrmKampOppsett::captionPerPoolAndPoolChange()
{
    // The hook empties pool 2's stored start time before the window opens, so the later pool
    // change meets a NULL column.
    Vindu v(QStringLiteral("Norsk"), [](Vindu& v) {
        v.s.db().exec(QStringLiteral("UPDATE PuljeData SET NStartTid1 = NULL WHERE PuljeNr = 2"));
    });
    QVERIFY(!QTest::currentTestFailed());
    // The default pair for the two-pools option is the current pool and the next number.
    QCOMPARE(v.w->T_PuljeValg->text(), QStringLiteral("1, 2"));
    // One press up from the default 1000 gives 1005; it is only in the box, not yet in the file.
    klikk(v.w->Spin1, true); // 1005, not stored yet
    v.msg.clear();
    // Changing pool in the main window stores what the window showed for the pool being left, then
    // loads pool 2.
    kvtest::velgPulje(*v.h, 2);
    // The pool left keeps what the window showed; the caption of a pool change
    // has a blank before the number.
    QCOMPARE(v.felt("NStartTid1", 1), QStringLiteral("1005"));
    QCOMPARE(v.w->windowTitle(), QStringLiteral("KAMPOPPSETT  -  Pulje :  2"));
    QCOMPARE(v.w->T_TypeSpill->currentText(), QStringLiteral("CURLING"));
    // Pool 2 is curling, so the frame of men/ladies/junior options shows and the Boccia frame
    // SSFrame4 is hidden.
    QVERIFY(v.w->SSFrame9->isVisibleTo(v.w) && !v.w->SSFrame4->isVisibleTo(v.w));
    QVERIFY(v.w->Option[3]->isChecked()); // "Damer"
    // A column that never held a value carries the time shown over; an
    // empty one gives the default.
    QCOMPARE(v.w->Text1->text(), QStringLiteral("1005"));
    // Text5 had a stored value for pool 2 and shows its default 1200, while Text1 keeps the 1005
    // carried over from pool 1.
    QCOMPARE(v.w->Text5->text(), QStringLiteral("1200"));
    // Pool 3 is FOTBALL, for which neither class frame is shown.
    kvtest::velgPulje(*v.h, 3);
    QVERIFY(!v.w->SSFrame9->isVisibleTo(v.w) && !v.w->SSFrame4->isVisibleTo(v.w));

    // The next activation writes the caption without the blank.
    v.lukk();
    // Reopening starts a fresh activation on pool 3, the pool the main window now has.
    v.apne();
    QCOMPARE(v.w->windowTitle(), QStringLiteral("KAMPOPPSETT  -  Pulje : 3"));
    // Pool 3 gives "3, 4": the current pool and the next number.
    QCOMPARE(v.w->T_PuljeValg->text(), QStringLiteral("3, 4"));
}

void TestFrmKampOppsett::neverStoredPoolShowsDefaults()
{
    // Pool 1 was built without stored times, so every box shows its default.
    Vindu v;
    QVERIFY(!QTest::currentTestFailed());
    // Day 2 repeats day 1's defaults: start 1000, interval 30, pause at 1200 and a pause of 0
    // minutes.
    QCOMPARE(v.tider(), QStringList({"1000", "30", "1200", "0", "1000", "30", "1200", "0"}));
    QVERIFY(v.w->SSOption1->isChecked());
    QVERIFY(!v.w->Check1->isChecked() && v.w->Check1->isEnabled());
    QVERIFY(v.w->O_Normaloppsett->isChecked() && v.w->O_Returoppsett->isEnabled());
    QCOMPARE(v.w->Klasse->text(), QStringLiteral("Senior"));
    QCOMPARE(v.w->T_TypeSpill->currentText(), QStringLiteral("BOCCIA"));
    // The type-of-game box offers exactly these three entries, in this order.
    QCOMPARE(kvtest::tekster(v.w->T_TypeSpill), QStringList({"BOCCIA", "CURLING", "ANDRE"}));
    // A Boccia pool shows the Boccia class frame with its first option ticked, because the class
    // "Senior" is taken as the default.
    QVERIFY(v.w->SSFrame4->isVisibleTo(v.w) && v.w->Option[0]->isChecked());
}

void TestFrmKampOppsett::timeSteps_data()
{
    // The columns are: the spinner's object name, the box text before the press, the direction,
    // and the expected box text after it.
    QTest::addColumn<QString>("spinner");
    QTest::addColumn<QString>("fra");
    QTest::addColumn<bool>("opp");
    QTest::addColumn<QString>("til");
    // The minutes are borrowed from the hour: 10:00 minus 5 minutes is 09:55, not 0995.
    QTest::newRow("1000 down borrows the hour") << "Spin1" << "1000" << false << "0955";
    QTest::newRow("0955 up carries the hour") << "Spin1" << "0955" << true << "1000";
    QTest::newRow("2355 up reaches 2400") << "Spin1" << "2355" << true << "2400";
    QTest::newRow("2400 up stays") << "Spin1" << "2400" << true << "2400";
    QTest::newRow("2400 down") << "Spin1" << "2400" << false << "2355";
    // 0100 down goes through the hour to 0055, the same borrowing at the lowest hour.
    QTest::newRow("0100 down") << "Spin1" << "0100" << false << "0055";
    QTest::newRow("0005 down reaches 0000") << "Spin1" << "0005" << false << "0000";
    QTest::newRow("0000 down stops at 0000") << "Spin1" << "0000" << false << "0000";
    // A press that would go below midnight clamps to 0000, even from 0003, which is not on the
    // 5-minute grid.
    QTest::newRow("0003 down stops at 0000") << "Spin1" << "0003" << false << "0000";
    // The 75 minutes are read as 1 hour 15: 10:75 is 11:15, and 5 more gives 11:20.
    QTest::newRow("1075 up carries 75 minutes") << "Spin1" << "1075" << true << "1120";
    // A value above 2400 steps down freely by 5 minutes, but a press up clamps it to 2400.
    QTest::newRow("2500 down") << "Spin1" << "2500" << false << "2455";
    QTest::newRow("2500 up") << "Spin1" << "2500" << true << "2400";
    // An empty box counts as 0000, so a press up gives the first step, 0005.
    QTest::newRow("empty up") << "Spin1" << "" << true << "0005";
    // Pause start times step by 15 minutes: 1200 down is 1145.
    QTest::newRow("pause 1200 down") << "Spin3" << "1200" << false << "1145";
    QTest::newRow("pause 2350 up") << "Spin3" << "2350" << true << "2400";
    // 2340 plus 15 is 2355, still under the cap; 2350 plus 15 would pass 2400 and clamps to it.
    QTest::newRow("pause 2340 up") << "Spin3" << "2340" << true << "2355";
    QTest::newRow("pause 0010 down stops at 0000") << "Spin3" << "0010" << false << "0000";
    // An empty pause start counts as 0000, and one step gives 0015.
    QTest::newRow("pause empty up") << "Spin3" << "" << true << "0015";
    // The day-2 start also steps by 15: 0800 down is 0745, and 2350 up clamps to 2400.
    QTest::newRow("day-2 start 2350 up") << "Spin5" << "2350" << true << "2400";
    QTest::newRow("day-2 start 0800 down") << "Spin5" << "0800" << false << "0745";
    QTest::newRow("day-2 pause 1430 up") << "Spin7" << "1430" << true << "1445";
}

void TestFrmKampOppsett::timeSteps()
{
    QFETCH(QString, spinner);
    QFETCH(QString, fra);
    QFETCH(bool, opp);
    QFETCH(QString, til);
    Vindu v;
    QVERIFY(!QTest::currentTestFailed());
    // Two days are chosen first, so the day-2 spinners and boxes take part like the day-1 ones.
    v.w->SSOption2->setChecked(true);
    // The spinner is looked up by object name, so the data rows can name it as text.
    auto* s = v.w->findChild<Spinner*>(spinner);
    QVERIFY(s);
    // Maps each spinner to the box it drives; at() throws for a name that has no box, and
    // timeSteps_data only names these four.
    const std::map<QString, QLineEdit*> bokser = {
        {"Spin1", v.w->Text1}, {"Spin3", v.w->Text5}, {"Spin5", v.w->Text7}, {"Spin7", v.w->Text9}};
    QLineEdit* boks = bokser.at(spinner);
    // Set directly, without focus or keystrokes, so the press starts from exactly this text.
    boks->setText(fra);
    klikk(s, opp);
    QCOMPARE(boks->text(), til);
    // The box and the number the next step starts from agree, and the other
    // day's start time is untouched.
    const ScheduleSettings& inn = v.s.schedule.Innstillinger;
    // For Spin1 the settings hold the result as an integer: "0955" becomes 955 and "0000" becomes
    // 0.
    if (spinner == QLatin1String("Spin1"))
        QCOMPARE(inn.StartTid, til.toInt());
    // Spin5 changes only StartTidDag2; day 1's box and StartTid keep the default 1000.
    if (spinner == QLatin1String("Spin5")) {
        QCOMPARE(inn.StartTidDag2, til.toInt());
        QCOMPARE(v.w->Text1->text(), QStringLiteral("1000"));
        QCOMPARE(inn.StartTid, 1000);
    }
}

void TestFrmKampOppsett::minuteSteps_data()
{
    QTest::addColumn<QString>("spinner");
    QTest::addColumn<QString>("fra");
    QTest::addColumn<bool>("opp");
    QTest::addColumn<QString>("til");
    // Minute boxes step by 5 and stay within 0..200.
    QTest::newRow("30 up") << "Spin2" << "30" << true << "35";
    QTest::newRow("30 down") << "Spin2" << "30" << false << "25";
    QTest::newRow("200 stays up") << "Spin2" << "200" << true << "200";
    // 198 plus 5 would pass 200, so the press leaves 198 as it is instead of clamping.
    QTest::newRow("198 stays up") << "Spin2" << "198" << true << "198";
    QTest::newRow("5 down to 0") << "Spin2" << "5" << false << "0";
    // 3 minus 5 would be negative, so the press leaves 3 as it is.
    QTest::newRow("3 stays down") << "Spin2" << "3" << false << "3";
    QTest::newRow("empty up") << "Spin2" << "" << true << "5";
    // Down from an empty box changes nothing, and the box stays empty.
    QTest::newRow("empty stays down") << "Spin2" << "" << false << "";
    // A value already above 200 cannot go up but can step down: 250 gives 245.
    QTest::newRow("250 stays up") << "Spin2" << "250" << true << "250";
    QTest::newRow("250 down") << "Spin2" << "250" << false << "245";
    // The interval box treats -10 as 0 and steps to 5, while the pause box steps the negative
    // value itself to -5.
    QTest::newRow("negative interval shows 0, up") << "Spin2" << "-10" << true << "5";
    QTest::newRow("negative pause stays, up") << "Spin4" << "-10" << true << "-5";
    QTest::newRow("pause 0 down stays") << "Spin4" << "0" << false << "0";
    QTest::newRow("day-2 pause 40 up") << "Spin8" << "40" << true << "45";
}

void TestFrmKampOppsett::minuteSteps()
{
    QFETCH(QString, spinner);
    QFETCH(QString, fra);
    QFETCH(bool, opp);
    QFETCH(QString, til);
    Vindu v;
    QVERIFY(!QTest::currentTestFailed());
    v.w->SSOption2->setChecked(true);
    // Spin6, the day-2 interval, has no row here; everyTimeBoxRefusesWhatItCannotHold covers it.
    const std::map<QString, QLineEdit*> bokser = {{"Spin2", v.w->Text2}, {"Spin4", v.w->Text6}, {"Spin8", v.w->Text10}};
    QLineEdit* boks = bokser.at(spinner);
    boks->setText(fra);
    klikk(v.w->findChild<Spinner*>(spinner), opp);
    QCOMPARE(boks->text(), til);
    // Only Spin2 feeds the schedule's integer interval. An empty box reads as 0, as the row "empty
    // stays down" shows.
    if (spinner == QLatin1String("Spin2"))
        QCOMPARE(v.s.schedule.Intervall, til.toInt());
}

void TestFrmKampOppsett::day2BreakTime()
{
    Vindu v;
    QVERIFY(!QTest::currentTestFailed());
    // With one day the break time box is disabled.
    QVERIFY(!v.w->Text8->isEnabled());
    struct Tilfelle {
        const char* for_;
        const char* etter;
    };
    // Choosing "2. dag": a break below 1200, or none, becomes 1500.
    for (const Tilfelle& c : {Tilfelle{"", "1500"}, Tilfelle{"1000", "1500"}, Tilfelle{"1200", "1200"},
                              Tilfelle{"1430", "1430"}}) {
        // Each case goes back to "1. dag" first, so choosing "2. dag" fires its toggle again with
        // the break text set in between.
        v.w->SSOption1->setChecked(true);
        v.w->Text8->setText(QString::fromLatin1(c.for_));
        v.w->SSOption2->setChecked(true);
        QCOMPARE(v.w->Text8->text(), QString::fromLatin1(c.etter));
    }
    // Choosing two days sets both ToDager in the settings and AndreDag in the schedule state.
    QVERIFY(v.w->Text8->isEnabled() && v.s.schedule.Innstillinger.ToDager && v.s.schedule.AndreDag);
    // Leaving the box with fewer than four characters gives 1600.
    for (const Tilfelle& c : {Tilfelle{"14", "1600"}, Tilfelle{"1415", "1415"}, Tilfelle{"abcd", "abcd"}}) {
        // The focus goes into the box and then to Bane; that move is what triggers the leave rule,
        // and BruddDag2 follows the box each time.
        v.w->Text8->setFocus();
        kvtest::skriv(v.w->Text8, QString::fromLatin1(c.for_));
        v.w->Bane->setFocus();
        QCOMPARE(v.w->Text8->text(), QString::fromLatin1(c.etter));
        QCOMPARE(v.s.schedule.Innstillinger.BruddDag2, QString::fromLatin1(c.etter));
    }
    // "2. dag" clears and disables "Normal + Retur"; "1. dag" enables it again.
    v.w->SSOption1->setChecked(true);
    // Ticked while one day is chosen; switching to two days must then clear the tick and disable
    // the box.
    v.w->Check1->setChecked(true);
    v.w->SSOption2->setChecked(true);
    QVERIFY(!v.w->Check1->isChecked() && !v.w->Check1->isEnabled());
    QVERIFY(!v.s.schedule.Innstillinger.NormalPlussRetur);
    // Text2 is set to 25 while the schedule's interval is forced to 40. Going back to one day
    // reads the interval again from the box, so 25 wins.
    v.w->Text2->setText(QStringLiteral("25"));
    v.s.schedule.Intervall = 40; // as a two-day build leaves it
    v.w->SSOption1->setChecked(true);
    QVERIFY(v.w->Check1->isEnabled() && !v.w->Check1->isChecked());
    QCOMPARE(v.s.schedule.Intervall, 25);
    QVERIFY(!v.s.schedule.Innstillinger.ToDager && !v.s.schedule.AndreDag);
}

// The store button pressed while the focus is still in a box (by the
// keyboard or assistive technology) stores the box as leaving it would have
// left it. (The type of game is picked from its list, never typed.)
void TestFrmKampOppsett::storeTidiesTheBoxWithTheFocus_data()
{
    QTest::addColumn<QString>("boks");
    QTest::addColumn<QString>("skrevet");
    QTest::addColumn<QString>("kolonne");
    QTest::addColumn<QString>("lagret");
    // "14" typed into the break and stored without leaving the box is stored as 1600, as leaving
    // the box would have made it.
    QTest::newRow("break time") << "Text8" << "14" << "Lag1Dag2" << "1600";
    // The four court names are cut to their first 20 characters: "Bane 1,Bane 2,Bane 3" is 7 + 7 +
    // 6 = 20, so "Bane 4" is dropped.
    QTest::newRow("courts") << "Bane" << "Bane 1,Bane 2,Bane 3,Bane 4" << "Baner1" << "Bane 1,Bane 2,Bane 3";
}

void TestFrmKampOppsett::storeTidiesTheBoxWithTheFocus()
{
    QFETCH(QString, boks);
    QFETCH(QString, skrevet);
    QFETCH(QString, kolonne);
    QFETCH(QString, lagret);
    Vindu v;
    QVERIFY(!QTest::currentTestFailed());
    // Two days are chosen so that the break box is enabled and can take the focus.
    v.w->SSOption2->setChecked(true);
    auto* w = v.w->findChild<QLineEdit*>(boks);
    QVERIFY(w);
    // setFocus only takes effect in the active window, so the main window is made active before
    // the box gets the focus.
    QApplication::setActiveWindow(v.h.get());
    w->setFocus();
    QVERIFY(w->hasFocus());
    kvtest::skriv(w, skrevet);
    v.msg.clear();
    // A programmatic click does not move the focus, so the box still has it when storing starts
    // and the store itself must apply the leave rule.
    v.w->SSCommand5->click();
    QVERIFY2(v.msg.shown.empty(), qPrintable(v.msg.texts().join(QLatin1Char('\n'))));
    QCOMPARE(v.felt(kolonne.toLatin1().constData()), lagret);
    // The image is named by the data tag, one for each row.
    kvtest::bilde(*v.w, QStringLiteral("frmKampOppsett-lagret-fra-boks-") + QString::fromLatin1(QTest::currentDataTag()));
}

void TestFrmKampOppsett::normalAndReturnSetupKeepBothSets()
{
    // A pool whose return columns have never held a value.
    Vindu v(QStringLiteral("Norsk"), [](Vindu& v) {
        // All eight return columns of pool 1 are NULL, the state of a return setup never stored.
        v.s.db().exec(QStringLiteral("UPDATE PuljeData SET RStartTid1 = NULL, RInterVall1 = NULL, RStartPause1 = NULL, "
                                     "RPause1 = NULL, RStartTid2 = NULL, RInterVall2 = NULL, RStartPause2 = NULL, "
                                     "RPause2 = NULL WHERE PuljeNr = 1"));
    });
    QVERIFY(!QTest::currentTestFailed());
    klikk(v.w->Spin1, false, 12); // normal: 0900
    // A return setup never stored starts as a copy of the normal one shown,
    // which is stored in the normal columns.
    v.w->O_Returoppsett->click();
    QVERIFY(v.s.schedule.Innstillinger.Returoppsett);
    QVERIFY(!v.w->Check1->isEnabled());
    QCOMPARE(v.felt("NStartTid1"), QStringLiteral("0900"));
    QCOMPARE(v.w->Text1->text(), QStringLiteral("0900"));
    QVERIFY(v.s.db().scalar(QStringLiteral("SELECT RStartTid1 FROM PuljeData WHERE PuljeNr = 1")).isNull());
    // 60 presses of 5 minutes add 300 minutes: 0900 becomes 1400.
    klikk(v.w->Spin1, true, 60); // return: 1400
    klikk(v.w->Spin2, true);     // return: 35
    // Switching back stores the return times in the R columns and reloads the normal ones. Each
    // set therefore keeps its own values, as the checks in both directions show.
    v.w->O_Normaloppsett->click();
    QVERIFY(!v.s.schedule.Innstillinger.Returoppsett);
    QVERIFY(v.w->Check1->isEnabled());
    QCOMPARE(v.w->Text1->text(), QStringLiteral("0900"));
    QCOMPARE(v.w->Text2->text(), QStringLiteral("30"));
    QCOMPARE(v.felt("RStartTid1"), QStringLiteral("1400"));
    QCOMPARE(v.felt("RInterVall1"), QStringLiteral("35"));
    v.w->O_Returoppsett->click();
    QCOMPARE(v.w->Text1->text(), QStringLiteral("1400"));
    QCOMPARE(v.w->Text2->text(), QStringLiteral("35"));

    // An empty stored column gives the switch's own default.
    v.s.db().exec(QStringLiteral("UPDATE PuljeData SET NStartTid2 = '', NStartPause2 = '' WHERE PuljeNr = 1"));
    v.w->O_Normaloppsett->click();
    QCOMPARE(v.w->Text7->text(), QStringLiteral("1300"));
    QCOMPARE(v.w->Text9->text(), QStringLiteral("1430"));

    // "Normal + Retur" forces the normal setup.
    v.w->Check1->setChecked(true);
    QVERIFY(v.w->O_Normaloppsett->isChecked() && !v.w->O_Returoppsett->isEnabled());
    v.w->Check1->setChecked(false);
    QVERIFY(v.w->O_Returoppsett->isEnabled());

    // A pool change from the return setup to a pool stored with "Normal +
    // Retur": the tick forces the normal setup, and home and away are no
    // longer swapped.
    v.w->O_Returoppsett->click();
    QVERIFY(v.s.schedule.Innstillinger.Returoppsett);
    // KO_Opsjon1 = -1 is what storing a ticked "Normal + Retur" writes, as
    // storingOnCloseAndByTheButton shows; it is set here on pool 2 before the change.
    v.s.db().exec(QStringLiteral("UPDATE PuljeData SET KO_Opsjon1 = -1 WHERE PuljeNr = 2"));
    kvtest::velgPulje(*v.h, 2);
    QVERIFY(v.w->Check1->isChecked() && v.w->O_Normaloppsett->isChecked());
    QVERIFY(!v.s.schedule.Innstillinger.Returoppsett);
}

void TestFrmKampOppsett::activationShowsTheNormalSetup()
{
    Vindu v;
    QVERIFY(!QTest::currentTestFailed());
    // The return setup is chosen and then an unstored press is made, so activation must drop both.
    v.w->O_Returoppsett->click();
    QVERIFY(v.s.schedule.Innstillinger.Returoppsett);
    klikk(v.w->Spin1, true); // not stored
    // Another work window, then back: the stored normal setup is shown and
    // home and away are no longer swapped.
    QMdiSubWindow* annen = v.h->mdiArea()->addSubWindow(new QWidget);
    annen->show();
    v.h->mdiArea()->setActiveSubWindow(annen);
    v.h->mdiArea()->setActiveSubWindow(v.ramme());
    QVERIFY(v.w->O_Normaloppsett->isChecked());
    QVERIFY(!v.s.schedule.Innstillinger.Returoppsett);
    // The unstored 1005 is gone: the box shows the stored normal start 1000.
    QCOMPARE(v.w->Text1->text(), QStringLiteral("1000"));
    // Activation also sets the output to "Skjerm".
    QCOMPARE(v.s.Utdata, QStringLiteral("Skjerm"));
}

void TestFrmKampOppsett::storingOnCloseAndByTheButton()
{
    Vindu v;
    QVERIFY(!QTest::currentTestFailed());
    // Kept before any change, to show that closing leaves KO_Opsjon1 as it was.
    const QString ko = v.felt("KO_Opsjon1");
    // Spin3 steps by 15 (1200 to 1215) and Spin4 by 5 (0 to 5).
    klikk(v.w->Spin3, true); // pause 1215
    klikk(v.w->Spin4, true); // 5 minutes
    // The blanks around the court list are trimmed when stored: " 1,2 " becomes "1,2".
    kvtest::skriv(v.w->Bane, QStringLiteral(" 1,2 "));
    // The free text box is on tab 2, which is made current before the text is set.
    v.w->SSTab2->setCurrentIndex(2);
    v.w->T_FriTekst->setPlainText(QStringLiteral("  Velkommen  "));
    v.w->Check1->setChecked(true);
    v.lukk();
    QCOMPARE(v.felt("NStartPause1"), QStringLiteral("1215"));
    QCOMPARE(v.felt("NPause1"), QStringLiteral("5"));
    QCOMPARE(v.felt("Baner1"), QStringLiteral("1,2"));
    QCOMPARE(v.felt("FriTekst"), QStringLiteral("Velkommen"));
    // With one day chosen, the break column is stored as "0".
    QCOMPARE(v.felt("Lag1Dag2"), QStringLiteral("0"));
    QCOMPARE(v.felt("KO_Opsjon1"), ko); // only "Lagre Puljedata" stores it
    // Closing marks the tournament to be saved under the same name.
    QVERIFY(v.s.files.LagreUnderSammeNavn);

    v.apne();
    QCOMPARE(v.w->Text5->text(), QStringLiteral("1215"));
    QCOMPARE(v.w->T_FriTekst->toPlainText(), QStringLiteral("Velkommen"));
    // The tick was not stored on closing, so the reopened window shows it clear.
    QVERIFY(!v.w->Check1->isChecked());
    v.w->Check1->setChecked(true);
    // The spy is attached before the click, so it catches the single poolDataChanged emission,
    // which carries pool 1 as its first argument.
    QSignalSpy endret(&v.s.tournament, &Tournament::poolDataChanged);
    v.w->SSCommand5->click();
    QCOMPARE(v.s.db().scalar(QStringLiteral("SELECT KO_Opsjon1 FROM PuljeData WHERE PuljeNr = 1")).toInt(), -1);
    QCOMPARE(endret.count(), 1);
    QCOMPARE(endret.first().first().toInt(), 1);
}

void TestFrmKampOppsett::newWindowKeepsNothingOfTheLast()
{
    // Pool 1 has courts and "Normal + Retur"; pool 2 has neither stored.
    Vindu v(QStringLiteral("Norsk"), [](Vindu& v) {
        // Pool 1 gets three courts and "Normal + Retur"; pool 2 gets KO_Opsjon1 = 0 and no stored
        // courts.
        v.s.db().exec(QStringLiteral("UPDATE PuljeData SET Baner1 = '1,2,3', KO_Opsjon1 = -1 WHERE PuljeNr = 1"));
        v.s.db().exec(QStringLiteral("UPDATE PuljeData SET KO_Opsjon1 = 0 WHERE PuljeNr = 2"));
    });
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(v.s.schedule.Innstillinger.Bane, QStringLiteral("1,2,3"));
    QVERIFY(v.s.schedule.Innstillinger.NormalPlussRetur);
    // The window is closed before the pool change, so the new window is built while pool 2 is
    // current.
    v.lukk();
    kvtest::velgPulje(*v.h, 2);
    v.apne();
    // What the drivers read is what the new window shows, and pool 1's courts
    // are not stored under pool 2.
    const ScheduleSettings& inn = v.s.schedule.Innstillinger;
    // Both the box and the settings the drivers read are empty, not pool 1's "1,2,3".
    QCOMPARE(v.w->Bane->text(), QString());
    QCOMPARE(inn.Bane, QString());
    QVERIFY(!v.w->Check1->isChecked() && !inn.NormalPlussRetur);
    v.lukk();
    // Closing pool 2's window stores its empty court list, so pool 1's courts never reach pool 2's
    // row.
    QCOMPARE(v.felt("Baner1", 2), QString());
}

void TestFrmKampOppsett::valuesThatCannotBeStored()
{
    // A pause of 99999 minutes already in the file gives way to its default,
    // and so does a return interval of -30; the user is told once.
    Vindu v(QStringLiteral("English"), [](Vindu& v) {
        // Stored values the window cannot use: a pause of 99999 minutes, a valid start 0930 and a
        // return interval of -30.
        v.s.db().exec(QStringLiteral("UPDATE PuljeData SET NPause1 = '99999', NStartTid1 = '0930', RInterVall1 = '-30' "
                                     "WHERE PuljeNr = 1"));
    });
    QVERIFY(!QTest::currentTestFailed());
    // The pause shows its default 0, while the valid start time is kept.
    QCOMPARE(v.w->Text6->text(), QStringLiteral("0"));
    QCOMPARE(v.w->Text1->text(), QStringLiteral("0930"));
    // One message names both fields, the normal pause and the return interval, joined with
    // carriage returns, even though only the normal setup is shown.
    QCOMPARE(v.msg.texts().filter(QStringLiteral("replaced")),
             QStringList(QStringLiteral("Group 1: stored times that cannot be used are replaced by the default:\r"
                                        "Pause length: \"99999\"\rReturn setup: Interval: \"-30\"")));
    // Loading replaces the value only in the window; the file still holds 99999.
    QCOMPARE(v.felt("NPause1"), QStringLiteral("99999"));

    // Typed, such values are refused: nothing is stored and no schedule made.
    v.w->Text6->setText(QStringLiteral("99999"));
    // The press changes the start to 0935 in the box only, so the stored 0930 shows whether the
    // refused store wrote anything.
    klikk(v.w->Spin1, true);
    v.msg.clear();
    v.w->SSCommand5->click();
    QCOMPARE(v.msg.last().text,
             QStringLiteral("\"99999\" is not a valid number of minutes (0-200).\rThe group data are not stored."));
    QCOMPARE(v.felt("NStartTid1"), QStringLiteral("0930"));
    // Down from 99999 steps by 5 even though the value is above 200, as 250 to 245 does.
    klikk(v.w->Spin4, false);
    QCOMPARE(v.w->Text6->text(), QStringLiteral("99994"));
    v.w->Text6->setText(QStringLiteral("-5"));
    v.msg.clear();
    v.w->SSCommand5->click();
    QCOMPARE(v.msg.last().text,
             QStringLiteral("\"-5\" is not a valid number of minutes (0-200).\rThe group data are not stored."));
    QCOMPARE(v.felt("NPause1"), QStringLiteral("99999"));
    v.msg.clear();
    // "Vis Kampoppsett" refuses the same value and writes no schedule.
    v.w->SSCommand1->click();
    QCOMPARE(v.msg.texts(),
             QStringList(QStringLiteral("\"-5\" is not a valid number of minutes (0-200).\r"
                                        "The competition setup is not made.")));
    QCOMPARE(v.rader("KampOppsett"), 0);

    // A break time typed as a word.
    v.w->Text6->setText(QStringLiteral("10"));
    v.w->SSOption2->setChecked(true);
    // "abcd" passes the leave rule because it has four characters; only storing refuses it.
    kvtest::skriv(v.w->Text8, QStringLiteral("abcd"));
    v.msg.clear();
    v.w->SSCommand5->click();
    QCOMPARE(v.msg.last().text,
             QStringLiteral("\"abcd\" is not a valid time of day (0000-2400).\rThe group data are not stored."));
    QCOMPARE(v.felt("NStartTid1"), QStringLiteral("0930"));
    v.msg.clear();
    v.w->SSCommand1->click();
    QCOMPARE(v.msg.texts(), QStringList(QStringLiteral("\"abcd\" is not a valid time of day (0000-2400).\r"
                                                       "The competition setup is not made.")));
    // With a valid break the store goes through and writes the 0935 set earlier by the arrow,
    // together with the break.
    kvtest::skriv(v.w->Text8, QStringLiteral("1600"));
    v.msg.clear();
    v.w->SSCommand5->click();
    QVERIFY(v.msg.shown.empty());
    QCOMPARE(v.felt("NStartTid1"), QStringLiteral("0935"));
    QCOMPARE(v.felt("Lag1Dag2"), QStringLiteral("1600"));

    // The table of what can be stored.
    struct Tilfelle {
        // Index into the time fields; the cases use index 0 for a time of day, 1 and 3 for
        // minutes, and 6 for another time of day.
        int felt;
        const char* verdi;
        bool gyldig;
    };
    // The clock cases agree with reading a value as hours and minutes: 2400 is 1440 minutes and
    // passes, 2401 and 23:61 are 1441 and fail, while 10:75 is 675 and passes. An empty field is
    // accepted.
    for (const Tilfelle& c : {Tilfelle{0, "2400", true}, Tilfelle{0, "2401", false}, Tilfelle{0, "2361", false},
                              Tilfelle{0, "1075", true}, Tilfelle{0, "-5", false}, Tilfelle{0, "9.30", false},
                              Tilfelle{0, "", true}, Tilfelle{1, "200", true}, Tilfelle{1, "201", false},
                              Tilfelle{1, "99999", false}, Tilfelle{1, "-30", false}, Tilfelle{3, "0", true},
                              Tilfelle{3, "-10", false}, Tilfelle{3, "10 min", false}, Tilfelle{6, "2500", false},
                              Tilfelle{0, "-100", false}, Tilfelle{0, "abc", false}}) {
        // Starts from the defaults used when loading, so every other field is valid and only the
        // field set here decides the result.
        Tidsfelt t = standardtider(Standardtider::Lasting);
        t[c.felt] = QString::fromLatin1(c.verdi);
        // sjekkTidsfelt returns no value when every field can be stored, and a message otherwise.
        QCOMPARE(!sjekkTidsfelt(t).has_value(), c.gyldig);
    }
}

// The arrows keep each time box within its range; a value a box cannot hold
// (typed into the break, or come from elsewhere into the others: normal and
// return setup, day 1 and day 2) is refused: "Lagre" says so and leaves the
// pool's row as it was, "Vis Kampoppsett" says so and leaves the schedule
// made before as it was.
void TestFrmKampOppsett::everyTimeBoxRefusesWhatItCannotHold()
{
    {
        Vindu v;
        QVERIFY(!QTest::currentTestFailed());
        v.w->SSOption2->setChecked(true);
        // 24 × 60 / 5 + 2 = 290 presses cover a whole day of 5-minute steps plus two more, so
        // every time box hits its 2400 cap, including the 15-minute ones.
        for (Spinner* sp : {v.w->Spin1, v.w->Spin3, v.w->Spin5, v.w->Spin7})
            klikk(sp, true, 24 * 60 / 5 + 2);
        // 50 presses of 5 minutes reach 250, past the cap of 200.
        for (Spinner* sp : {v.w->Spin2, v.w->Spin4, v.w->Spin6, v.w->Spin8})
            klikk(sp, true, 50);
        QCOMPARE(v.tider(), QStringList({"2400", "200", "2400", "200", "2400", "200", "2400", "200"}));
        // The same 290 presses down bring every box back to its floor: 0000 for times and 0 for
        // minutes.
        for (Spinner* sp : {v.w->Spin1, v.w->Spin2, v.w->Spin3, v.w->Spin4, v.w->Spin5, v.w->Spin6, v.w->Spin7,
                            v.w->Spin8})
            klikk(sp, false, 24 * 60 / 5 + 2);
        QCOMPARE(v.tider(), QStringList({"0000", "0", "0000", "0", "0000", "0", "0000", "0"}));
    }

    struct Tilfelle {
        const char* boks;
        const char* verdi;
        bool retur;
        bool toDager;
        const char* melding;
    };
    // The Norwegian message formats, with %1 filled by the refused value; each is followed by the
    // line for storing or for computing.
    const char* klokke = "\"%1\" er ikke et gyldig klokkeslett (0000-2400).\r";
    const char* minutter = "\"%1\" er ikke et gyldig antall minutter (0-200).\r";
    // The cases cover each box: normal day 1, day 2 with two days chosen (toDager), the typed
    // break, and two boxes of the return setup (retur).
    for (const Tilfelle& c : {Tilfelle{"Text1", "2500", false, false, klokke},
                              Tilfelle{"Text2", "250", false, false, minutter},
                              Tilfelle{"Text5", "abc", false, false, klokke},
                              Tilfelle{"Text6", "-5", false, false, minutter},
                              Tilfelle{"Text7", "2361", false, true, klokke},
                              Tilfelle{"Text11", "201", false, true, minutter},
                              Tilfelle{"Text9", "-100", false, true, klokke},
                              Tilfelle{"Text10", "10 min", false, true, minutter},
                              Tilfelle{"Text8", "9.30", false, true, klokke},
                              Tilfelle{"Text1", "abc", true, false, klokke},
                              Tilfelle{"Text2", "99999", true, false, minutter}}) {
        const QString navn = QStringLiteral("%1 = \"%2\"%3").arg(QLatin1String(c.boks), QLatin1String(c.verdi),
                                                                  c.retur ? QStringLiteral(", return") : QString());
        // A new window for each case, so nothing refused or stored in one case carries into the
        // next.
        Vindu v;
        QVERIFY(!QTest::currentTestFailed());
        (c.toDager ? v.w->SSOption2 : v.w->SSOption1)->setChecked(true);
        if (c.retur)
            v.w->O_Returoppsett->setChecked(true);
        // The courts are set and a schedule is made first, so there is a schedule that the refused
        // computation must leave as it was.
        kvtest::skriv(v.w->Bane, QStringLiteral("1,2"));
        v.msg.clear();
        v.w->SSCommand1->click();
        QVERIFY2(v.rader("KampOppsett_FlereBaner") > 0, qPrintable(navn + v.msg.texts().join(QLatin1Char('\n'))));
        // Flattens every column of every row, in rowid order, into one list, so that any change to
        // a table shows as a difference.
        const auto innhold = [&](const char* tabell) {
            QStringList ut;
            for (const Row& r : v.s.db().query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(tabell)))) {
                for (int i = 0; i < r.size(); ++i)
                    ut << r.at(i).toString();
            }
            return ut;
        };
        const QStringList puljeData = innhold("PuljeData");
        QStringList oppsett;
        for (const char* t : {"KampOppsett", "KampOppsett1", "KampOppsett_FlereBaner"})
            oppsett << innhold(t);

        auto* boks = v.w->findChild<QLineEdit*>(QLatin1String(c.boks));
        QVERIFY2(boks, c.boks);
        // The break is typed; the other boxes take their text from their
        // arrows (or from a stored pool) and are set here.
        if (boks->isReadOnly())
            boks->setText(QLatin1String(c.verdi));
        else
            kvtest::skriv(boks, QLatin1String(c.verdi));
        const QString tekst = QString::fromUtf8(c.melding).arg(QLatin1String(c.verdi));
        v.msg.clear();
        v.w->SSCommand5->click();
        // The field message and the line about storing come as one text in one message.
        QCOMPARE(v.msg.texts(), QStringList(tekst + QStringLiteral("Puljedata er ikke lagret.")));
        QVERIFY2(innhold("PuljeData") == puljeData, qPrintable(navn));
        v.msg.clear();
        // The same value also stops the computation, and the three schedule tables are left as
        // they were before.
        v.w->SSCommand1->click();
        QCOMPARE(v.msg.texts(), QStringList(tekst + QStringLiteral("Kampoppsettet er ikke laget.")));
        QStringList etter;
        for (const char* t : {"KampOppsett", "KampOppsett1", "KampOppsett_FlereBaner"})
            etter << innhold(t);
        QVERIFY2(etter == oppsett, qPrintable(navn));
    }
}

// Stored times the engine cannot use, read through the window and computed:
// the default takes the value's place, the field is named once, and the
// first court's times run on from the start.
void TestFrmKampOppsett::storedTimesTheEngineCannotUse()
{
    struct Tilfelle {
        const char* kolonne;
        const char* verdi;
        const char* felt;
        QStringList tider;  // court 1's first three times
    };
    // Defaults start 1000 and interval 30 give 1000, 1030 and 1100. The stored pause at 1030 adds
    // no gap because the pause length in these cases is the default 0 or is itself replaced by it.
    const QStringList fraTi{"1000", "1030", "1100"};
    for (const Tilfelle& c : {Tilfelle{"NInterVall1", "-30", "Intervall", fraTi},
                              Tilfelle{"NStartTid1", "-100", "Starttid", fraTi},
                              Tilfelle{"NStartTid1", "abc", "Starttid", fraTi},
                              Tilfelle{"NInterVall1", "99999", "Intervall", fraTi},
                              Tilfelle{"NPause1", "-600", "Varighet pause", fraTi}}) {
        // Pool 1 gets two courts, a pause start of 1030 and the one bad value, bound as a
        // parameter while the column name is spliced into the SQL.
        Vindu v(QStringLiteral("Norsk"), [&](Vindu& v) {
            v.s.db().exec(QStringLiteral("UPDATE PuljeData SET Baner1 = '1,2', NStartPause1 = '1030', %1 = ? "
                                         "WHERE PuljeNr = 1").arg(QLatin1String(c.kolonne)),
                          {QString::fromLatin1(c.verdi)});
        });
        QVERIFY(!QTest::currentTestFailed());
        // The bad value is named once, at load, with the Norwegian name of its field.
        QCOMPARE(v.msg.texts().filter(QStringLiteral("erstattet")),
                 QStringList(QStringLiteral("Pulje 1: lagrede tider som ikke kan brukes, er erstattet med "
                                            "standardverdien:\r%1: \"%2\"")
                                 .arg(QLatin1String(c.felt), QLatin1String(c.verdi))));
        v.msg.clear();
        // Computing does not repeat the replacement message.
        v.w->SSCommand1->click();
        QVERIFY2(v.msg.texts().filter(QStringLiteral("erstattet")).isEmpty(),
                 qPrintable(v.msg.texts().join(QLatin1Char('|'))));
        // Court 1's first three placed matches in position order show the times the engine
        // actually used.
        const Rows r = v.s.db().query(QStringLiteral("SELECT KampTid FROM KampOppsett_FlereBaner WHERE BaneNr = 1 "
                                                     "AND Status1 = 0 AND Status2 = 0 ORDER BY Pos LIMIT 3"));
        QStringList tider;
        for (const Row& rad : r)
            tider << rad.text(u"KampTid");
        QCOMPARE(tider, c.tider);
    }
}

// The three schedule tables, row by row, every column quoted as stored.
static QStringList oppsettRader(const Database& db)
{
    QStringList ut;
    for (const char* tabell : {"KampOppsett_FlereBaner", "KampOppsett", "KampOppsett1"}) {
        const QString t = QLatin1String(tabell);
        QStringList kolonner;
        // SQLite's quote() shows NULL, text and numbers differently, so a NULL turned into an
        // empty text, or a number turned into text, counts as a change; the columns come from the
        // table itself, so any column it has is compared.
        for (const QString& k : db.columns(t))
            kolonner << QStringLiteral("quote(\"%1\")").arg(k);
        const QString sql = QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(kolonner.join(QLatin1Char(',')), t);
        for (const Row& r : db.query(sql)) {
            QStringList felt;
            for (int i = 0; i < kolonner.size(); ++i)
                felt << r.at(i).toString();
            ut << t + QLatin1Char(':') + felt.join(QLatin1Char('|'));
        }
    }
    return ut;
}

// "Vis Kampoppsett" replaces the stored schedule in one transaction: a fault
// in the middle of the writing, over one day or two, leaves every row of the
// schedule made before as it was, and the fault is reported.
void TestFrmKampOppsett::aFailedScheduleLeavesTheLastOne()
{
    struct Tilfelle {
        const char* navn;
        const char* utlos;  // the trigger's table and condition
        bool toDager;
    };
    // Each trigger aborts one insert part-way through the writing: the grid once four rows are
    // already there, the match list at match 5, and the day-2 table at match 3 when two days are
    // chosen.
    for (const Tilfelle& c :
         {Tilfelle{"grid", "KampOppsett_FlereBaner WHEN (SELECT COUNT(*) FROM KampOppsett_FlereBaner) >= 4", false},
          Tilfelle{"kampliste", "KampOppsett WHEN NEW.KampNr = 5", false},
          Tilfelle{"to dager", "KampOppsett1 WHEN NEW.KampNr = 3", true}}) {
        // A new tournament for each case, so the trigger of one case is not in the next case's
        // file.
        Vindu v;
        QVERIFY(!QTest::currentTestFailed());
        // Three courts first give a full schedule, more than fifteen rows over the three tables,
        // that the failed run must keep.
        kvtest::skriv(v.w->Bane, QStringLiteral("1,2,3"));
        v.w->SSCommand1->click();
        const QStringList for_ = oppsettRader(v.s.db());
        QVERIFY(for_.size() > 15);
        v.s.db().exec(
            QStringLiteral("CREATE TRIGGER feil BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'injected'); END")
                .arg(QLatin1String(c.utlos)));
        // Two courts make the new schedule differ from the stored one, so a partial write would
        // show in the comparison.
        kvtest::skriv(v.w->Bane, QStringLiteral("1,2"));
        if (c.toDager)
            v.w->SSOption2->setChecked(true);
        v.msg.clear();
        v.w->SSCommand1->click();
        // The abort message raised by the trigger reaches the user.
        QVERIFY2(v.msg.texts().join(QLatin1Char('|')).contains(QStringLiteral("injected")), c.navn);
        QCOMPARE(oppsettRader(v.s.db()), for_);
        // The failure also leaves no transaction open.
        QVERIFY(!v.s.db().inTransaction());
    }
}

// A court list the tables cannot keep is refused, naming its field, before
// anything is emptied or stored.
void TestFrmKampOppsett::courtListTooLong()
{
    Vindu v;
    QVERIFY(!QTest::currentTestFailed());
    // A first schedule is made so there are rows that the refused runs must keep.
    v.w->SSCommand1->click();
    const QStringList for_ = oppsettRader(v.s.db());
    struct Tilfelle {
        QString bane;
        QString melding;
    };
    // A name of 3000 characters; the message quotes only its first 20 characters followed by
    // "...".
    const QString lang(3000, QLatin1Char('x'));
    for (const Tilfelle& c :
         {Tilfelle{QStringLiteral("1,") + lang + QStringLiteral(",3"),
                   QStringLiteral("Banenavnet \"xxxxxxxxxxxxxxxxxxxx...\" i feltet \"Bane\" er for langt: 3000 tegn, "
                                  "høyst 50.\rKampoppsettet er ikke laget.")},
          Tilfelle{QStringLiteral("Hall nummer en,Hall nummer to,Hall nummer tre,Hall fire"),
                   QStringLiteral("Feltet \"Bane\" er for langt: 55 tegn, høyst 50.\r"
                                  "Kampoppsettet er ikke laget.")}}) {
        // Set without focus, so the 20-character cut made on leaving the box does not run first.
        v.w->Bane->setText(c.bane);
        v.msg.clear();
        v.w->SSCommand1->click();
        QCOMPARE(v.msg.texts(), QStringList(c.melding));
        QCOMPARE(oppsettRader(v.s.db()), for_);
        v.msg.clear();
        v.w->SSCommand5->click();
        // Storing gives the same message with the storing line in place of the computing line, and
        // the pool's courts stay empty.
        QCOMPARE(v.msg.texts(), QStringList(QString(c.melding).replace(QStringLiteral("Kampoppsettet er ikke laget."),
                                                                      QStringLiteral("Puljedata er ikke lagret."))));
        QCOMPARE(v.felt("Baner1"), QString());
    }
}

void TestFrmKampOppsett::refusedComputationStoresNothing()
{
    Vindu v;
    QVERIFY(!QTest::currentTestFailed());
    v.w->SSCommand1->click();
    QCOMPARE(v.rader("KampOppsett"), 15);
    // Pool 3 has one team: the refusal leaves the tables empty, and pool 1's
    // match list is not stored under pool 3.
    v.msg.clear();
    kvtest::velgPulje(*v.h, 3);
    // Selecting pool 3 computes at once and is refused because the pool has one team, so there is
    // a message and no schedule is marked as made.
    QVERIFY(!v.msg.shown.empty());
    QVERIFY(!v.s.schedule.OppsettLaget);
    v.msg.clear();
    v.w->SSCommand1->click();
    QVERIFY(!v.msg.shown.empty());
    // The refusal also leaves KampOppsett and KampOppsett_FlereBaner empty; pool 1's matches are
    // not kept.
    QCOMPARE(v.rader("KampOppsett"), 0);
    QCOMPARE(v.rader("KampOppsett_FlereBaner"), 0);

    // Over two days the schedule is listed, not stored.
    kvtest::velgPulje(*v.h, 1);
    // With two days the schedule is listed in List1 and marked as made, but KampOppsett stays
    // empty.
    v.w->SSOption2->setChecked(true);
    v.msg.clear();
    v.w->SSCommand1->click();
    QVERIFY2(v.msg.shown.empty(), qPrintable(v.msg.texts().join(QLatin1Char('\n'))));
    QVERIFY(v.s.schedule.OppsettLaget);
    QCOMPARE(v.rader("KampOppsett"), 0);
    QVERIFY(v.w->List1->count() > 0);
}

void TestFrmKampOppsett::poolWithoutRow()
{
    Vindu v;
    QVERIFY(!QTest::currentTestFailed());
    v.s.db().exec(QStringLiteral("DELETE FROM PuljeData WHERE PuljeNr = 1"));
    // Cleared so that the check after closing shows the close did not mark the tournament to be
    // saved.
    v.s.files.LagreUnderSammeNavn = false;
    // The switch and closing store nothing and load nothing.
    v.w->O_Returoppsett->click();
    QVERIFY(v.w->O_Normaloppsett->isChecked() && !v.s.schedule.Innstillinger.Returoppsett);
    v.lukk();
    QCOMPARE(v.s.db().scalar(QStringLiteral("SELECT COUNT(*) FROM PuljeData WHERE PuljeNr = 1")).toInt(), 0);
    QVERIFY(!v.s.files.LagreUnderSammeNavn);
    // "Lagre Puljedata" adds the row.
    v.apne();
    // "Lagre Puljedata" inserts the missing row with the default start 1000.
    v.w->SSCommand5->click();
    QCOMPARE(v.felt("NStartTid1"), QStringLiteral("1000"));
}

void TestFrmKampOppsett::cupMode()
{
    Vindu v(QStringLiteral("Norsk"), [](Vindu& v) {
        // In cup mode the type of game and class come from CupPuljeData, not from PuljeData.
        v.s.Cupmodus = true;
        v.s.db().exec(QStringLiteral("UPDATE CupPuljeData SET CupTypeSpill = 'CURLING', CupKlasse = 'Junior' "
                                     "WHERE PuljeNr = 1"));
        // One stored match of pool 2, so the cup listing has a row to write.
        kvtest::Bygger(v.t).kampoppsett(2, {{.nr = 1, .hLag = "Nord", .bLag = "Syd", .tid = "1000"}});
    });
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(v.w->windowTitle(), QStringLiteral("Kampoppsett Cup"));
    QCOMPARE(v.w->T_TypeSpill->currentText(), QStringLiteral("CURLING"));
    QCOMPARE(v.w->Klasse->text(), QStringLiteral("Junior"));
    v.msg.clear();
    v.w->SSCommand1->click();
    // The cup round is listed; no table of a series pool is emptied.
    QCOMPARE(v.rader("KampOppsett"), 1);
    // A court name too long for the tables stops the round before it is written.
    v.s.db().exec(QStringLiteral("INSERT INTO KampOppsett_FlereBaner (Pulje, BaneNr, KampNr, HLag, BLag, KampTid, "
                                 "Status1, Status2, Dag) VALUES (1, 1, 1, 'A', 'B', '1000', 0, 0, 1)"));
    // The middle court name has 60 characters, and the message quotes that count.
    v.w->Bane->setText(QStringLiteral("1,") + QString(60, QLatin1Char('y')) + QStringLiteral(",3"));
    v.msg.clear();
    v.w->SSCommand1->click();
    QCOMPARE(v.msg.texts().size(), 1);
    QVERIFY(v.msg.last().text.contains(QStringLiteral("er for langt: 60 tegn")));
    QCOMPARE(v.rader("KampOppsett_FlereBaner"), 1);
    v.lukk();
    // Closing leaves pool 1's PuljeData type as BOCCIA; the cup's CURLING is not written into it.
    QCOMPARE(v.felt("TypeSpill"), QStringLiteral("BOCCIA"));
}

void TestFrmKampOppsett::loadingCascades()
{
    // A pool stored with two days and normal plus return: choosing two days
    // runs first and unticks the box, the stored tick then ticks it, and it
    // stays disabled; the stored break replaces the two-day default.
    Vindu v(QStringLiteral("Norsk"), [](Vindu& v) {
        // Dag2Angitt = -1 stores two days and KO_Opsjon1 = -1 stores "Normal + Retur"; the break
        // is stored as 1100, below the 1200 that choosing two days would raise.
        v.s.db().exec(QStringLiteral(
            "UPDATE PuljeData SET Dag2Angitt = -1, KO_Opsjon1 = -1, Lag1Dag2 = '1100' WHERE PuljeNr = 1"));
    });
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(v.w->SSOption2->isChecked());
    QVERIFY(v.w->Check1->isChecked() && !v.w->Check1->isEnabled());
    // The stored 1100 replaces the 1500 the two-day switch put in, because the stored break is
    // loaded after the switch.
    QCOMPARE(v.w->Text8->text(), QStringLiteral("1100"));
    QVERIFY(v.w->Text8->isEnabled() && v.w->F_Pause2->isEnabled());
    QVERIFY(v.s.schedule.Innstillinger.ToDager);
    QVERIFY(v.s.schedule.Innstillinger.NormalPlussRetur);

    // A pool change to a pool with an early break shows 1500.
    v.s.db().exec(QStringLiteral("UPDATE PuljeData SET Dag2Angitt = 0, Lag1Dag2 = '0900' WHERE PuljeNr = 2"));
    kvtest::velgPulje(*v.h, 2);
    // On the pool change the early break shows as 1500 while the box stays disabled with one day.
    QCOMPARE(v.w->Text8->text(), QStringLiteral("1500"));
    QVERIFY(v.w->SSOption1->isChecked() && !v.w->Text8->isEnabled());
}

void TestFrmKampOppsett::sheetOptionsInVersjon()
{
    Vindu v(QStringLiteral("Norsk"), [](Vindu& v) {
        // The two sheet options live in the Versjon table; 1 and 2 are both non-zero values.
        v.s.db().exec(QStringLiteral("UPDATE Versjon SET ToTrePoeng_Futball = 1, ToTrePoeng_Ishockey = 2"));
    });
    QVERIFY(!QTest::currentTestFailed());
    // Any value other than 0 is on.
    QVERIFY(v.w->S_EnkelUtskrift->isChecked());
    QVERIFY(v.w->Check2->isChecked());
    QVERIFY(v.s.schedule.Innstillinger.EnkelUtskrift);
    QVERIFY(v.s.schedule.Innstillinger.FriTekstPaDommerskjema);
    // Unticking writes 0 to both columns, and ticking again writes 1 rather than the 2 loaded
    // earlier.
    v.w->Check2->setChecked(false);
    v.w->S_EnkelUtskrift->setChecked(false);
    QCOMPARE(v.s.db().scalar(QStringLiteral("SELECT ToTrePoeng_Ishockey FROM Versjon")).toInt(), 0);
    QCOMPARE(v.s.db().scalar(QStringLiteral("SELECT ToTrePoeng_Futball FROM Versjon")).toInt(), 0);
    v.w->Check2->setChecked(true);
    QCOMPARE(v.s.db().scalar(QStringLiteral("SELECT ToTrePoeng_Ishockey FROM Versjon")).toInt(), 1);
    // lesArkvalg reads the stored free-text option back as true.
    QCOMPARE(lesArkvalg(v.s.db()).FriTekstPaDommerskjema, std::optional<bool>(true));
}

void TestFrmKampOppsett::typeOfGameAndClass()
{
    Vindu v;
    QVERIFY(!QTest::currentTestFailed());
    // Picking a type stores it in the pool's row at once and makes it the active type; the active
    // class stays Senior.
    kvtest::velg(v.w->T_TypeSpill, QStringLiteral("CURLING"));
    QCOMPARE(v.felt("TypeSpill"), QStringLiteral("CURLING"));
    QCOMPARE(v.s.AktivTypeSpill, QStringLiteral("CURLING"));
    QCOMPARE(v.s.AktivKlasse, QStringLiteral("Senior"));
    // On the referee-sheet tab the choice sets the team colours too.
    v.w->SSTab2->setCurrentIndex(1);
    kvtest::velg(v.w->T_TypeSpill, QStringLiteral("ANDRE"));
    QCOMPARE(v.s.schedule.Innstillinger.Hjemmefarge, QString::fromUtf8("Rødt"));
    QCOMPARE(v.s.schedule.Innstillinger.Bortefarge, QString::fromUtf8("Blått"));
    // The curling colours depend on the flag: the away colour is Gult with it set and Hvitt
    // without. The type name is matched in lower case, and the texts stay Norwegian in English,
    // while the Boccia home colour comes out as "Red".
    QCOMPARE(lagfarger(QStringLiteral("curling"), true, QStringLiteral("English")).borte, QStringLiteral("Gult"));
    QCOMPARE(lagfarger(QStringLiteral("curling"), false, QStringLiteral("English")).borte, QStringLiteral("Hvitt"));
    QCOMPARE(lagfarger(QStringLiteral("BOCCIA"), true, QStringLiteral("English")).hjemme, QStringLiteral("Red"));

    // A pool without a row gets one.
    v.s.db().exec(QStringLiteral("DELETE FROM PuljeData WHERE PuljeNr = 1"));
    kvtest::velg(v.w->T_TypeSpill, QStringLiteral("BOCCIA"));
    QCOMPARE(v.felt("TypeSpill"), QStringLiteral("BOCCIA"));
    QCOMPARE(v.felt("Klasse"), QStringLiteral("Senior"));

    // The cut when the box is left.
    struct Tilfelle {
        const char* inn;
        const char* ut;
        bool kuttet;
    };
    // A ten-letter VOLLEYBALL passes untouched, and so does the padded one, which has ten letters
    // once trimmed. INNEBANDYXYZ is cut to its first ten characters. With two leading blanks,
    // those blanks count toward the ten, and dropping them leaves eight letters.
    for (const Tilfelle& c : {Tilfelle{"VOLLEYBALL", "VOLLEYBALL", false}, Tilfelle{"INNEBANDYXYZ", "INNEBANDYX", true},
                              Tilfelle{"  INNEBANDYXYZ", "INNEBAND", true}, Tilfelle{" VOLLEYBALL ", " VOLLEYBALL ", false}}) {
        bool kuttet = false;
        QCOMPARE(kuttTypeSpill(QString::fromLatin1(c.inn), &kuttet), QString::fromLatin1(c.ut));
        QCOMPARE(kuttet, c.kuttet);
    }

    // Class options by type of game and class key.
    struct Klassetilfelle {
        const char* type;
        std::optional<QString> klasse;
        Klassevalg::Ramme ramme;
        int option;
    };
    using R = Klassevalg::Ramme;
    // The type and class keys are matched in any case, and "Senior " with a trailing blank gives
    // the same option as an empty class. Without a class, curling gives option 0, and a type other
    // than curling or Boccia leaves the frames unchanged.
    for (const Klassetilfelle& c : {Klassetilfelle{"CURLING", QStringLiteral("damer"), R::Curling, 4},
                                    Klassetilfelle{"CURLING", QStringLiteral("SENIOR"), R::Curling, 3},
                                    Klassetilfelle{"curling", std::nullopt, R::Curling, 0},
                                    Klassetilfelle{"BOCCIA", QStringLiteral("Junior"), R::Boccia, 2},
                                    Klassetilfelle{"BOCCIA", QString(), R::Boccia, 1},
                                    Klassetilfelle{"BOCCIA", QStringLiteral("Senior "), R::Boccia, 1},
                                    Klassetilfelle{"FOTBALL", QStringLiteral("JUNIOR"), R::Uendret, 0}}) {
        const Klassevalg k = klassevalg(QString::fromLatin1(c.type), c.klasse);
        QCOMPARE(k.ramme, c.ramme);
        QCOMPARE(k.option, c.option);
    }
}

void TestFrmKampOppsett::tabs()
{
    Vindu v;
    QVERIFY(!QTest::currentTestFailed());
    ScheduleSettings& inn = v.s.schedule.Innstillinger;
    // Two pools on three courts: tab 1 cannot be chosen, the court box is off.
    v.w->SSTab2->setCurrentIndex(3);
    QVERIFY(inn.ToPuljerDelt);
    QVERIFY(!v.w->SSTab2->isTabEnabled(1) && !v.w->Bane->isEnabled());
    v.w->T_PuljeValg->clear();
    // With the pool field emptied, updating falls back to the current pool and the next one.
    v.w->C_OppdaterPuljer->click();
    QCOMPARE(inn.PuljeValg, QStringLiteral("1, 2"));
    // "Vis Kampoppsett" from another tab only makes the schedule tab current,
    // whose preparation lists without storing.
    v.w->SSCommand1->click();
    QCOMPARE(v.w->SSTab2->currentIndex(), 0);
    QVERIFY(!inn.ToPuljerDelt && v.w->SSTab2->isTabEnabled(1) && v.w->Bane->isEnabled());
    QCOMPARE(v.rader("KampOppsett"), 0);
    QVERIFY(v.rader("KampOppsett_FlereBaner") > 0);
    v.w->SSCommand1->click();
    QCOMPARE(v.rader("KampOppsett"), 15);

    // The referee-sheet tab with a schedule built.
    v.w->SSTab2->setCurrentIndex(1);
    // On the referee-sheet tab, "Vis Kampoppsett" and the normal-setup choice are disabled, and
    // with a schedule built the notice Label27 is hidden.
    QVERIFY(!v.w->SSCommand1->isEnabled() && !v.w->O_Normaloppsett->isEnabled());
    QVERIFY(!v.w->Label27->isVisibleTo(v.w));
    // The Boccia pool gives the home colour Rødt on that tab.
    QCOMPARE(inn.Hjemmefarge, QString::fromUtf8("Rødt"));
    v.w->SSTab2->setCurrentIndex(2);
    QVERIFY(v.w->SSCommand1->isEnabled());
    // Without a schedule the notice shows and the range is empty.
    kvtest::velgPulje(*v.h, 3);
    v.w->SSTab2->setCurrentIndex(1);
    QVERIFY(v.w->Label27->isVisibleTo(v.w));
    QVERIFY(inn.ForsteKamp.isEmpty() && v.w->SSCommand1->isEnabled());
}

void TestFrmKampOppsett::courtBoxAndPicker()
{
    Vindu v(QStringLiteral("Norsk"), [](Vindu& v) {
        // Courts 1, 2, 3 and 5 are stored. The picker numbers them by their place, so "Ute"
        // appears as 4, as courtTable's read-back also shows.
        skrivBaner(v.s.db(), {{1, "Hall A", ""}, {2, "Hall B", ""}, {3, "Hall C", ""}, {5, "Ute", ""}},
                   v.s.Sprak);
    });
    QVERIFY(!QTest::currentTestFailed());
    v.w->SSTab2->setCurrentIndex(2);
    QCOMPARE(kvtest::tekster(v.w->C_Baner), QStringList({"Hall A 1", "Hall B 2", "Hall C 3", "Ute 4"}));
    QCOMPARE(v.w->C_Baner->placeholderText(), QStringLiteral("Velg bane..."));
    // Reset first, so the court box starts empty before the picks.
    v.w->C_ResetBaneValg->click();
    // Index 2 is the third court, so the box shows "3".
    kvtest::velg(v.w->C_Baner, 2);
    QCOMPARE(v.w->Bane->text(), QStringLiteral("3"));
    v.msg.clear();
    // Picking a court already in the box warns and leaves the box as it was.
    kvtest::velg(v.w->C_Baner, 2);
    QCOMPARE(v.msg.last().text, QStringLiteral("Denne banen finnes allerede, velg en annen!!"));
    QCOMPARE(v.w->Bane->text(), QStringLiteral("3"));
    kvtest::velg(v.w->C_Baner, 0);
    // A further pick is appended after a comma and a blank.
    QCOMPARE(v.w->Bane->text(), QStringLiteral("3, 1"));
    QString navn = QStringLiteral("Hall A,Hall B");
    // velgBane refuses a court number against a list of court names and leaves the text unchanged.
    QCOMPARE(velgBane(navn, 4), BaneValg::Ugyldig);
    QCOMPARE(navn, QStringLiteral("Hall A,Hall B"));

    // Leaving the box cuts it to 20 characters and fills the older file's image.
    v.w->Bane->setFocus();
    kvtest::skriv(v.w->Bane, QStringLiteral("Bane 1,Bane 2,Bane 3,Bane 4"));
    v.msg.beeps = 0;
    // A disabled widget cannot take the focus, so the break box is enabled to give the court box
    // somewhere to lose the focus to.
    v.w->Text8->setEnabled(true);
    v.w->Text8->setFocus();
    QCOMPARE(v.w->Bane->text(), QStringLiteral("Bane 1,Bane 2,Bane 3"));
    // The cut to 20 characters beeps once.
    QCOMPARE(v.msg.beeps, 1);
    // The 20 characters are also split into two 10-character halves in team record 31: "Bane
    // 1,Ban" into Klasse and "e 2,Bane 3" into TypeSpill. The series data are then marked as
    // changed.
    QCOMPARE(v.s.files.Lagposter[31].Klasse, QStringLiteral("Bane 1,Ban"));
    QCOMPARE(v.s.files.Lagposter[31].TypeSpill, QStringLiteral("e 2,Bane 3"));
    QVERIFY(v.s.SeriedataEndret);
}

void TestFrmKampOppsett::courtWindow()
{
    TempTournament t;
    t.state.Sprak = QStringLiteral("Norsk");
    // The court window is opened on its own over a fresh tournament; WA_DeleteOnClose lets
    // C_Ferdig's close delete it.
    auto* b = new Baner(t.state, t.messages);
    b->setAttribute(Qt::WA_DeleteOnClose);
    kvtest::vis(*b);
    // The list offers 20 choices, and index 2 reads "3 baner".
    QCOMPARE(b->C_Baner->count(), 20);
    QCOMPARE(b->C_Baner->itemText(0), QStringLiteral("1 bane"));
    QCOMPARE(b->C_Baner->itemText(2), QStringLiteral("3 baner"));
    QCOMPARE(b->windowTitle(), QStringLiteral("Definisjon av baner"));
    QCOMPARE(b->MSFlexGrid1->rowCount(), 0);
    QCOMPARE(t.state.AntallDefinerteBaner, 0); // the table is empty
    // Choosing 3 courts fills three rows named "Bane" and numbered by place, with empty types.
    kvtest::velg(b->C_Baner, 2);
    QCOMPARE(kvtest::rad(b->MSFlexGrid1, 2), QStringList({"Bane", "3", ""}));
    // The type typed into T_BaneType goes to the selected row, court 2.
    kvtest::velg(b->MSFlexGrid1, 1);
    kvtest::skriv(b->T_BaneType, QStringLiteral("Grus"));
    // A click on another court does not wipe the type typed before.
    kvtest::velg(b->MSFlexGrid1, 2);
    kvtest::velg(b->MSFlexGrid1, 1);
    QCOMPARE(kvtest::rad(b->MSFlexGrid1, 1), QStringList({"Bane", "2", "Grus"}));
    // Activated again over a still empty table: the list stays at 20 and the
    // courts shown are what closing writes.
    kvtest::aktiver(*b);
    b->aktiver();
    QCOMPARE(b->C_Baner->count(), 20);
    // C_Ferdig writes the rows shown, with the type typed for court 2, and sets the count of
    // defined courts to 3.
    b->C_Ferdig->click();
    QTest::qWait(1);
    const std::vector<BaneRad> baner = lesBaner(t.state.db());
    QCOMPARE(int(baner.size()), 3);
    QCOMPARE(baner[1].BaneNr, 2);
    QCOMPARE(baner[1].BaneNavn, QStringLiteral("Bane"));
    QCOMPARE(baner[1].Banetype, QStringLiteral("Grus"));
    QVERIFY(baner[0].Banetype.isEmpty() && baner[2].Banetype.isEmpty());
    QCOMPARE(t.state.AntallDefinerteBaner, 3);
}

void TestFrmKampOppsett::courtTable()
{
    TempTournament t;
    Database& db = t.state.db();
    // skrivBaner returns no value on success and the error text otherwise.
    QVERIFY(!skrivBaner(db, {{7, "A", "Grus"}, {9, "B", ""}}, QStringLiteral("Norsk")));
    // A text longer than its field refuses the whole write; the table stays.
    const std::optional<QString> feil =
        skrivBaner(db, {{1, "C", QString(31, QLatin1Char('x'))}}, QStringLiteral("English"));
    QVERIFY(feil);
    QCOMPARE(*feil, QStringLiteral("\"%1\" is longer than 30 characters. The courts are not stored.")
                        .arg(QString(31, QLatin1Char('x'))));
    const std::vector<BaneRad> baner = lesBaner(db);
    QCOMPARE(int(baner.size()), 2);
    // Courts stored as 7 and 9 come back numbered 1 and 2 by their place.
    QCOMPARE(baner[0].BaneNr, 1); // numbered by their place
    QCOMPARE(baner[1].BaneNavn, QStringLiteral("B"));
    // "Chinese" takes the English texts, while "Chinese " with a trailing blank falls back to the
    // Norwegian design texts, as oppsettSprakKolonne's 2 and 5 do.
    QCOMPARE(banertekster(QStringLiteral("Chinese")).suffiks, QStringLiteral(" courts"));
    QCOMPARE(banertekster(QStringLiteral("Chinese ")).tittel, QStringLiteral("Definisjon av Baner"));
    QCOMPARE(banertekster(QStringLiteral("Finnish")).bane, QStringLiteral("Polku"));
}

void TestFrmKampOppsett::textTables()
{
    const std::vector<Oppsetttekst>& tabell = oppsetttekster();
    // Same number of rows; together with the per-row name check this keeps both tables in the same
    // order.
    QCOMPARE(int(tabell.size()), int(std::size(Tekster)));
    for (size_t r = 0; r < tabell.size(); ++r) {
        QCOMPARE(QString::fromLatin1(tabell[r].kontroll), QString::fromLatin1(Tekster[r].kontroll));
        for (int k = 0; k < 6; ++k)
            if (Tekster[r].tekst[k])
                QCOMPARE(QString::fromUtf8(tabell[r].tekst[k]), QString::fromUtf8(Tekster[r].tekst[k]));
    }
    // Finds a text by control name and column, or an empty string when no row has that name.
    const auto tekst = [&](const char* kontroll, int kolonne) {
        for (const Oppsetttekst& t : tabell)
            if (qstrcmp(t.kontroll, kontroll) == 0)
                return QString::fromUtf8(t.tekst[kolonne]);
        return QString();
    };
    // Column 4 cells that Tekster leaves as nullptr are checked here against the window's table:
    // Label27 has its own text, and Label44 repeats the Norwegian text.
    QCOMPARE(tekst("Label27", 4), QString::fromUtf8("Matchuppställning ej möjlig i denna grupp!"));
    QCOMPARE(tekst("Label44", 4), tekst("Label44", 0));
    QCOMPARE(tekst("SSOption8", 2), tekst("SSOption9", 2));
    QCOMPARE(tekst("SSOption7", 3), tekst("SSOption10", 3));
    // Columns 1 and 3 of Label30 differ from the Norwegian text in column 0.
    for (int k = 1; k < 5; k += 2)
        QVERIFY(tekst("Label30", k) != tekst("Label30", 0));
    QCOMPARE(oppsettSprakKolonne(QStringLiteral("Chinese")), 2);
    QCOMPARE(oppsettSprakKolonne(QStringLiteral("Chinese ")), 5);
    // The language name is matched exactly: "norsk" in lower case, like "Chinese " with a blank,
    // falls to column 5.
    QCOMPARE(oppsettSprakKolonne(QStringLiteral("norsk")), 5);
}

void TestFrmKampOppsett::windowTexts_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::addColumn<int>("kolonne");
    // The tab the freshly built window leaves current: 5 for a known language, 1 for a name that
    // matches none.
    QTest::addColumn<int>("fane");
    QTest::newRow("Norsk") << "Norsk" << 0 << 5;
    QTest::newRow("Dansk") << "Dansk" << 1 << 5;
    QTest::newRow("English") << "English" << 2 << 5;
    QTest::newRow("Chinese") << "Chinese" << 2 << 5;
    QTest::newRow("Svensk") << "Svensk" << 3 << 5;
    QTest::newRow("Finnish") << "Finnish" << 4 << 5;
    QTest::newRow("Chinese with a blank") << "Chinese " << 5 << 1;
}

void TestFrmKampOppsett::windowTexts()
{
    QFETCH(QString, sprak);
    QFETCH(int, kolonne);
    QFETCH(int, fane);
    TempTournament t;
    t.state.Sprak = sprak;
    // The window is built directly, without the main window or a menu, so only its own loading
    // sets the texts checked here.
    frmKampOppsett w(t.state, t.messages);
    // Loading leaves the last tab current with a language, tab 1 without.
    QCOMPARE(w.SSTab2->currentIndex(), fane);
    int funnet = 0;
    for (const Oppsetttekst& rad : oppsetttekster()) {
        const QString navn = QString::fromLatin1(rad.kontroll);
        const QString forventet = QString::fromUtf8(rad.tekst[kolonne]);
        QString vist;
        // The tab's index is the one digit at position 7 of "SSTab2(n)".
        if (navn.startsWith(QLatin1String("SSTab2(")))
            vist = w.SSTab2->tabText(navn.mid(7, 1).toInt());
        else if (auto* b = w.findChild<QAbstractButton*>(navn))
            vist = b->text();
        else if (auto* l = w.findChild<QLabel*>(navn))
            vist = l->text();
        else if (auto* g = w.findChild<QGroupBox*>(navn))
            vist = g->title();
        else if (auto* c = w.findChild<QComboBox*>(navn))
            vist = c->placeholderText();
        else
            continue;
        ++funnet;
        QCOMPARE(vist, forventet);
    }
    // The count of rows whose control was found, so a control renamed in the window fails the test
    // instead of being skipped.
    QCOMPARE(funnet, 94);
}

void TestFrmKampOppsett::pictures_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::newRow("Norsk") << "Norsk";
    QTest::newRow("English") << "English";
}

void TestFrmKampOppsett::pictures()
{
    QFETCH(QString, sprak);
    Vindu v(sprak);
    QVERIFY(!QTest::currentTestFailed());
    // Two days and a built schedule, so the images show the day-2 boxes and a filled list.
    v.w->SSOption2->setChecked(true);
    v.w->SSCommand1->click();
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    kvtest::bilde(*v.h, QStringLiteral("Hovedmeny2+frmKampOppsett-") + tag);
    // One image for each of the first four tabs, named by language and tab index.
    for (int fane = 0; fane < 4; ++fane) {
        v.w->SSTab2->setCurrentIndex(fane);
        kvtest::bilde(*v.w, QStringLiteral("frmKampOppsett-%1-fane%2").arg(tag).arg(fane));
    }
    // klippetTekst lists the texts of the window that do not fit their controls; any entry fails
    // the test and is printed.
    QStringList klippet = kvtest::klippetTekst(*v.w);
    QVERIFY2(klippet.isEmpty(), qPrintable(klippet.join(QLatin1Char('\n'))));
    v.s.Sprak = sprak;
    // A court window on the same state, with 4 courts chosen at index 3, gives one more image per
    // language.
    Baner b(v.s, v.msg);
    kvtest::vis(b);
    kvtest::velg(b.C_Baner, 3);
    kvtest::bilde(b, QStringLiteral("Baner-") + tag);
}

// QTEST_MAIN builds the application object the widgets need and runs every private slot. The moc
// include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestFrmKampOppsett)
#include "test_frmkampoppsett.moc"
