/*
 * Saves the tournament report file and prints it. Lagre_Turneringsrapport first runs sjekk on the
 * tournament's name, date and place, then builds the file path from the place code through
 * rapportfilFor and rapportmappe, and writes a new file with skrivNyRapport. If the file already
 * exists, skrivOm asks before rewriting it; if the folder is missing, the folder is named in a
 * message. The path is kept in state.dommer.Rapportfil, which skrivUtRapport reads back when it
 * hands the file to Print_Turneringsrapport. Each dialog answer is also stored in state.Svar
 * through settSvar, and most texts come from five-language tables picked by iSprak on state.Sprak.
 */
#include "referees/turneringsrapport.h"

#include "app/appstate.h"
#include "app/errorboundary.h"
#include "app/filenames.h"
#include "app/messageservice.h"
#include "database/database.h"
#include "printing/canvas.h"
#include "printing/printererror.h"
#include "referees/dommersprak.h"

#include <QDir>
#include <QLocale>
#include <QStandardPaths>

namespace kv {

namespace {

// Line break placed between the lines of every message built in this file.
const QString CR = QStringLiteral("\r");

// Turns the UTF-8 literals of the tables and messages, many with non-ASCII letters, into QString.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// The check messages: name, date, place, and the second line of each.
struct SjekkTekster {
    const char *navn, *dato, *sted, *andreLinje;
};
// One row per language, picked by iSprak from state.Sprak; andreLinje follows whichever first line
// sjekk shows.
const SjekkTekster TabellA[5] = {
    {"Turneringsnavn er ikke angitt!", "Turnerings dato er ikke angitt!", "Turnerings sted er ikke angitt!",
     "Angi dette under Turneringsdata/Grunndata og prøv igjen!"},
    {"Turneringsnavn er ikke angivet!", "Turnerings dato er ikke angivet!", "Turnerings sted er ikke angivet!",
     "Angi dette under Turneringsdata/Grunndata og prøv igen!"},
    {"Tournament name is not given!", "Tournament date is not given!", "Tournament place is not given!",
     "Write this under Tournament Data/Basic data and try again!"},
    {"Turneringsnamn är inte angivet!", "Turnerings datum är inte angivet!", "Turnerings plats är inte angivet!",
     "Ange detta under Turneringsdata/Grunndata och prova igen!"},
    {"Turnauksen nimeä ei ole määritelty!", "Turnauksen päivämääriä ei ole asetettu!",
     "Turnauksen sijaintia ei ole määritelty!",
     "Kirjoita tämä kohtaan Turnaustiedot / perustiedot ja yritä uudelleen!"},
};

// The saved message and the printout question.
struct LagretTekster {
    const char *tittel, *forsteLinje, *sti, *sisteLinje, *sporsmal, *svar;
};
// Texts for the confirmation after a new file is saved and for the Yes/No printout question that
// follows it.
const LagretTekster TabellB[5] = {
    {"Turneringsrapport til forbundet", "Turneringsrapport lagret OK!", "Rapporten finner du her: ",
     "Denne fil/rapport skal sendes forbundet!",
     "Ønsker du skriftelig rapport av Turneringsrapporten som ligger klar for oversendelse forbundet?",
     "Trykk Ja for rapport, ellers Nei!"},
    {"Turneringsrapport til forbundet", "Turneringsrapport gemt OK!", "Rapporten finner du her: ",
     "Denne fil/rapport skal sendes forbundet!",
     "Ønsker du skriftelig rapport av Turneringsrapporten som ligger klar for oversendelse forbundet?",
     "Trykk Ja for rapport, ellers Nei!"},
    {"Tournament report for ??", "Tournament report saved OK!", "You will find the report here: ",
     "This file/report have to be sent to ?" "?!",
     "Do you want a written copy of the Tournament report that is ready to be sent to ?",
     "Click Yes for report, else No!"},
    {"Turneringsrapport till ??", "Turneringsrapport sparat OK!", "Rapporten hittar du här: ",
     "Denna fil/rapport skall sändas ?" "?!",
     "Önskar du skriftelig rapport av Turneringsrapporten som ligger klar för oversändning ?",
     "Tryck Ja för rapport, annars Nej!"},
    {"Turnausraportti?", "Turnausraportti tallennettu OK!", "Raportti löytyy täältä: ",
     "Tämä tiedosto / raportti tulisi lähettää ?" "?!",
     "Haluatko kirjallisen raportin turnausraportista, joka on valmis lähetettäväksi ?",
     "Paina Kyllä ilmoittaaksesi, muuten Ei!"},
};

// The folder is missing: the fixed report folder (%1 is its real path) or another.
struct MappeTekster {
    const char *tittel, *forsteLinje, *andreLinje;
};
// Used for place code 3; forsteLinje holds %1, which is filled with the native path of
// rapportmappe(state, 3).
const MappeTekster TabellCFast[5] = {
    {"Turneringsrapport til forbundet", "Katalog ved navn %1 ikke funnet!", "Opprett denne og prøv igjen!"},
    {"Turneringsrapport til forbundet?", "Katalog ved navn %1 ikke funnet!", "Opprett denne og prøv igjen!"},
    {"Tournament report for ?", "Directory with name %1 was not found!", "Create this and try again"},
    {"Turneringsrapport till forbundet?", "Katalog vid namn %1 inte funnit!", "Opprätta denna och prova igen!"},
    {"Turnausraportti liitolle?", "%1-nimistä hakemistoa ei löytynyt!", "Luo tämä ja yritä uudelleen!"},
};
// Used for every other place code; these lines name the folder only in words and hold no
// placeholder, so no arg is applied to them.
const MappeTekster TabellCAnnen[5] = {
    {"Turneringsrapport til forbundet", "Katalog ved navn Turneringsrapport ikke funnet!",
     "Opprett denne og prøv igjen!"},
    {"Turneringsrapport til forbundet?", "Katalog ved navn Turneringsrapport ikke funnet!",
     "Opprett denne og prøv igjen!"},
    {"Tournament report for?", "Directory with name Turneringsrapport was not found!", "Create this and try again!"},
    {"Turneringsrapport till forbundet?", "Katalog vid namn Turneringsrapport inte funnit!",
     "Opprätta denna och prova igen!"},
    {"Turnausraportti liitolle?", "Hakemistoa nimeltä Turnausraportti ei löytynyt!", "Luo tämä ja yritä uudelleen!"},
};

// Any other failure: the title, the label of its cause and that of the file.
struct FeilTekster {
    const char *tittel, *arsak, *fil;
};
// Labels shared by visFeil and visFilfeil, one row per language.
const FeilTekster TabellD[5] = {
    {"Feil ved opprettelse av ny database", "Årsak :", "Fil :"},
    {"Fejl ved opprettelse av ny database", "Årsag :", "Fil :"},
    {"Error when creating a new a new data base", "Cause :", "File :"},
    {"Fel vid skapande av ny databas", "Orsak :", "Fil :"},
    {"Virhe luotaessa uutta tietokantaa", "Syy :", "Tiedosto :"},
};

const char* const Tittel = "Turneringsrapport til forbundet";

// Shows a printout or file failure as an information box: the language's title, then its cause
// label followed by the given text.
void visFeil(const AppState& s, MessageService& msg, const QString& tekst)
{
    const FeilTekster& d = iSprak(s.Sprak, TabellD);
    msg.show(MsgIcon::Information, u(d.tittel), u(d.arsak) + QStringLiteral("  ") + tekst);
}

// A failure of the report file: a cause the program knows in its own words,
// and the file below it.
void visFilfeil(const AppState& s, MessageService& msg, const QString& fil, const DbException& e)
{
    const FeilTekster& d = iSprak(s.Sprak, TabellD);
    // A cause the program recognises is worded by kortArsak in the user's language; only
    // DbCause::Unknown falls back to the exception's own message.
    const QString arsak = e.cause() == DbCause::Unknown ? e.message() : kortArsak(s.Sprak, e.cause());
    msg.show(MsgIcon::Information, u(d.tittel),
             u(d.arsak) + QStringLiteral("  ") + arsak + CR + u(d.fil) + QStringLiteral("  ")
                 + QDir::toNativeSeparators(fil));
}

QString feiltekst(const std::exception& e)
{
    // The program's two exception types give their message(); any other std::exception gives its
    // what() read as UTF-8.
    if (const auto* db = dynamic_cast<const DbException*>(&e))
        return db->message();
    if (const auto* p = dynamic_cast<const PrinterError*>(&e))
        return p->message();
    return QString::fromUtf8(e.what());
}

void settSvar(AppState& s, MsgAnswer a)
{
    // Stores the button pressed as a number in state.Svar: Ok 1, Cancel 2, Yes 6, No 7, and any
    // other answer 0.
    switch (a) {
    case MsgAnswer::Ok: s.Svar = 1; break;
    case MsgAnswer::Cancel: s.Svar = 2; break;
    case MsgAnswer::Yes: s.Svar = 6; break;
    case MsgAnswer::No: s.Svar = 7; break;
    default: s.Svar = 0; break;
    }
}

// Prints the saved report; a failure of the printer or of the file is shown.
void skrivUtRapport(AppState& s, MessageService& msg, const Utskrift& skrivUt)
{
    // An empty Utskrift, as Dommer::skriver returns when it has no printer source, prints nothing
    // and shows nothing.
    if (!skrivUt)
        return;
    // Only DbException and PrinterError are caught and shown here; any other exception leaves this
    // function.
    try {
        // The print callback reads the rows from this saved file, not from the open database.
        const QString fil = s.dommer.Rapportfil;
        skrivUt([&](Canvas& c) { Print_Turneringsrapport(s, fil, c); });
    } catch (const DbException& e) {
        visFeil(s, msg, feiltekst(e));
    } catch (const PrinterError& e) {
        visFeil(s, msg, feiltekst(e));
    }
}

bool sjekk(AppState& s, MessageService& msg)
{
    const SjekkTekster& a = iSprak(s.Sprak, TabellA);
    // The name is checked before the date, and the date before the place, so only the first
    // missing field is reported; with an empty name and an empty place, only the name's line
    // appears.
    const char* mangler = nullptr;
    if (s.TurneringNavn.isEmpty())
        mangler = a.navn;
    else if (s.TurneringDato.isEmpty())
        mangler = a.dato;
    else if (s.TurneringSted.isEmpty())
        mangler = a.sted;
    if (mangler) {
        msg.warning(QString(), u(mangler) + CR + u(a.andreLinje));
        return false;
    }
    // The name becomes the file's name: it may not lead anywhere else.
    if (!erTryggtFilnavn(s.TurneringNavn)) {
        // Only Norwegian has its own wording for this refusal; every other language gets the
        // English line, followed by its own second line from TabellA.
        const QString forste = langOf(s.Sprak) == Lang::Norsk
            ? QStringLiteral("Turneringsnavnet kan ikke brukes som filnavn!")
            : QStringLiteral("The tournament name cannot be used as a file name!");
        msg.warning(QString(), forste + CR + u(a.andreLinje));
        return false;
    }
    return true;
}

// Runs when the report file already exists: OK rewrites it through skrivOmRapport, and any other
// answer stops. kode is the place code; for 3 the cancel text also says nothing was sent, and a
// successful rewrite returns at once without the saved message or the printout question.
bool skrivOm(AppState& s, MessageService& msg, const Utskrift& skrivUt, int kode, const RapportSteg& steg)
{
    const QString fil = QDir::toNativeSeparators(s.dommer.Rapportfil);
    const MsgAnswer svar = msg.show(MsgIcon::Warning, u(Tittel),
                                    QStringLiteral("Database: ") + fil + CR + CR
                                        + u("Rapport med samme navn finnes fra før.") + CR
                                        + u("Ønsker du å oppdatere denne, trykk i såfall OK?") + CR
                                        + u("Ellers trykk Avbryt for å avbryte!"),
                                    MsgButtons::OkCancel);
    settSvar(s, svar);
    // Any answer other than Ok counts as cancel and reports no file written.
    if (svar != MsgAnswer::Ok) {
        if (kode == 3)
            msg.info(QStringLiteral("Turneringsrapport til Forbundet"),
                     u("Lagring/Oversending avbrudt!") + CR + CR
                         + u("Turneringsrapport ble ikke oppdatert, oversending ikke foretatt!"));
        else
            msg.info(u(Tittel), u("Lagring avbrudt!") + CR + CR + u("Turneringsrapport ble ikke oppdatert!"));
        return false;
    }
    try {
        // The tournament date is written as it stands: a rewrite keeps it.
        skrivOmRapport(s.dommer.Rapportfil, s.db(),
                       {s.TurneringDato, s.TurneringSted, s.TurneringNavn, s.today()}, steg);
    } catch (const DbException& e) {
        // A failed rewrite shows its cause and the file, and reports no file written.
        visFilfeil(s, msg, s.dommer.Rapportfil, e);
        return false;
    }
    if (kode == 3)
        return true;
    // For place codes other than 3, the saved message comes first, then the printout question;
    // only Yes prints.
    msg.info(u(Tittel), u("TURNERINGS-RAPPORT LAGRET OK!") + CR + CR + u("Rapporten finner du her: ") + CR + fil
                            + CR + CR + u("Denne fil/rapport skal sendes forbundet!"));
    const MsgAnswer skriv = msg.show(
        MsgIcon::Warning, u(Tittel),
        u("Ønsker du skriftelig rapport av Turneringsrapport som ligger klar for oversendelse forbundet?") + CR + CR
            + CR + u("Trykk Ja for rapport, ellers Nei!"),
        MsgButtons::YesNo);
    settSvar(s, skriv);
    if (skriv == MsgAnswer::Yes)
        skrivUtRapport(s, msg, skrivUt);
    return true;
}

} // namespace

QString rapportmappe(const AppState& state, int Lagringssted)
{
    // Code 1 gives state.Katalog as it stands; rapportfilFor relies on it ending in a separator.
    switch (Lagringssted) {
    case 0:
        return QDir(state.dataFolder).filePath(QStringLiteral("Turneringsrapport"));
    case 1:
        return state.Katalog;
    case 3:
        // An unset fixed folder falls back to a folder in the user's home directory.
        return state.dommer.fastRapportmappe.isEmpty() ? QDir::home().filePath(QStringLiteral("Kvelmora7"))
                                                       : state.dommer.fastRapportmappe;
    default:
        // Code 2 and every unknown code use the configured desktop, or the system desktop location
        // when none is set.
        return state.dommer.skrivebord.isEmpty()
            ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)
            : state.dommer.skrivebord;
    }
}

QString rapportfilnavn(const QString& turneringNavn)
{
    // The check ignores case: "Cup.DRS" stays as it is, while "Cup" becomes "Cup.drs".
    if (turneringNavn.endsWith(QLatin1String(".drs"), Qt::CaseInsensitive))
        return turneringNavn;
    return turneringNavn + QStringLiteral(".drs");
}

QString rapportfilFor(const AppState& state, int Lagringssted)
{
    const QString fil = rapportfilnavn(state.TurneringNavn);
    // The chosen folder ends in its separator already.
    if (Lagringssted == 1)
        return state.Katalog + fil;
    // Other codes join folder and name with QDir, which adds the separator itself.
    return QDir(rapportmappe(state, Lagringssted)).filePath(fil);
}

bool Lagre_Turneringsrapport(AppState& state, MessageService& msg, const Utskrift& skrivUt, int Lagringssted,
                             const RapportSteg& steg)
{
    if (!sjekk(state, msg))
        return false;
    // The path is stored before writing, so skrivOm and a later printout use this same file.
    state.dommer.Rapportfil = rapportfilFor(state, Lagringssted);
    // The day of saving in the system locale, as day, full month name and four-digit year; this
    // text is written to the file and also becomes the tournament date below.
    const QString dagensDato = QLocale().toString(state.today(), QStringLiteral("dd. MMMM yyyy"));
    try {
        skrivNyRapport(state.dommer.Rapportfil, state.db(),
                       {dagensDato, state.TurneringSted, state.TurneringNavn, state.today()}, steg);
    } catch (const DbException& e) {
        // An existing file goes to the rewrite question, with the place code passed on as kode.
        if (e.error() == DbError::DatabaseExists)
            return skrivOm(state, msg, skrivUt, Lagringssted, steg);
        if (e.error() == DbError::FolderMissing) {
            // Code 3 names the real fixed folder; other codes name the folder only in words.
            const MappeTekster& c =
                Lagringssted == 3 ? iSprak(state.Sprak, TabellCFast) : iSprak(state.Sprak, TabellCAnnen);
            QString forste = u(c.forsteLinje);
            if (Lagringssted == 3)
                forste = forste.arg(QDir::toNativeSeparators(rapportmappe(state, 3)));
            msg.warning(u(c.tittel), forste + CR + CR + u(c.andreLinje));
            return false;
        }
        // Any other database failure shows its cause and the file path.
        visFilfeil(state, msg, state.dommer.Rapportfil, e);
        return false;
    }
    // The file carries the day of saving as the tournament's date; so does the
    // program from now on (the tournament file keeps its own).
    state.TurneringDato = dagensDato;
    // After a successful save, code 3 shows no message and offers no printout.
    if (Lagringssted == 3)
        return true;
    const LagretTekster& b = iSprak(state.Sprak, TabellB);
    msg.info(u(b.tittel), u(b.forsteLinje) + CR + CR + u(b.sti) + CR
                              + QDir::toNativeSeparators(state.dommer.Rapportfil) + CR + CR + u(b.sisteLinje));
    const MsgAnswer svar = msg.show(MsgIcon::Warning, u(b.tittel), u(b.sporsmal) + CR + CR + CR + u(b.svar),
                                    MsgButtons::YesNo);
    settSvar(state, svar);
    if (svar == MsgAnswer::Yes)
        skrivUtRapport(state, msg, skrivUt);
    return true;
}

// ---- the printout

void Print_Turneringsrapport(const AppState& state, const QString& rapportfil, Canvas& c)
{
    const std::vector<DommerDataRad> rader = lesDommerData(rapportfil);
    // Only the exact language value "Norsk" prints Norwegian labels; every other language prints
    // English.
    const bool nb = state.Sprak == QLatin1String("Norsk");
    auto t = [nb](const char* no, const char* en) { return QString::fromUtf8(nb ? no : en); };

    // Positions are in twips; the text starts 500 twips from the left and top.
    c.moveTo(500, 500);
    c.setFontSize(16);
    c.setBold(true);
    c.print(t("Turneringsrapport", "Tournament Report"), Canvas::End::Line);
    c.newLine();
    c.setBold(false);
    c.setFontSize(10);
    // The heading prints the tournament's values from memory, not from the file; after a new save,
    // TurneringDato is the day of saving.
    const std::pair<QString, QString> hode[] = {
        {t("Turnering          : ", "Tournament          : "), state.TurneringNavn},
        {t("Turneringsdato : ", "Date of Torurnament : "), state.TurneringDato},
        {t("Turneringssted : ", "Place of Tournament : "), state.TurneringSted},
    };
    for (const auto& [etikett, verdi] : hode) {
        c.setX(500);
        c.print(etikett + verdi, Canvas::End::Line);
    }
    c.newLine();
    c.newLine();

    // The two points columns get a first heading line without underline, then the underlined row
    // of column headings.
    c.setFontSize(8);
    c.setUnderline(false);
    c.setX(500);
    c.print(t("Dommer", "Referee"));
    c.setX(9700);
    c.print(t("Hjemme-", "Home-"));
    c.setX(10500);
    c.print(t("Borte-", "Away-"), Canvas::End::Line);
    c.setUnderline(true);
    // A heading ends 100 twips before the next column's heading, as the texts
    // below it do; the away team's points are the last.
    skrivKolonnetitler(c, {
        {500, t("Nr.", "Nr.")},          {1100, t("Fornavn", "Given name")}, {2700, t("Etternavn", "Family name")},
        {4500, t("Type spill", "Type of game")}, {5450, t("HjemmeLag", "Home team")}, {7700, t("BorteLag", "Away team")},
        {9700, t("Poeng", "Points")},    {10500, t("Poeng", "Points")},
    });
    c.newLine();
    c.setUnderline(false);

    // A value the report does not hold prints nothing. A text ends 100 twips
    // before the next column, so that a long name never runs into the names
    // or points beside it.
    auto tekst = [&c](double x, const QVariant& v, double nesteKolonne, int lengde = -1) {
        c.setX(x);
        if (!v.isNull())
            skrivTilKant(c, lengde < 0 ? v.toString() : v.toString().left(lengde), nesteKolonne - 100);
    };
    auto tall = [&c](double x, const QVariant& v) {
        c.setX(x);
        if (!v.isNull())
            c.printNumber(v.toLongLong());
    };
    for (const DommerDataRad& r : rader) {
        // One, two and three digits end near the same place.
        c.setX(450 + (r.dommernr < 10 ? 200 : r.dommernr < 100 ? 100 : 0));
        // For example, 7 prints from 650, 42 from 550, and 123 and any longer number from 450.
        c.printNumber(r.dommernr);
        tekst(1100, r.forNavn, 2700);
        // The last name is cut to 30 characters, and the team names below to 31, before they are
        // fitted to the column edge.
        tekst(2700, r.etterNavn, 4500, 30);
        tekst(4500, r.typespill, 5450);
        tekst(5450, r.hLag, 7700, 31);
        tekst(7700, r.bLag, 9700, 31);
        // The points are placed 200 twips to the right of their headings at 9700 and 10500.
        tall(9900, r.hPoeng);
        tall(10700, r.bPoeng);
        c.newLine();
    }
}

} // namespace kv
