#include "printing/utskriftsfil.h"

#include "app/appstate.h"
#include "app/filenames.h"
#include "app/language.h"

#include <QDir>

namespace kv {

namespace {

// A text of the table in the interface language; English for a language the
// table has no text for.
QString iSpraket(const QString& sprak, const LangText& t)
{
    return langOf(sprak, Chinese::None) == Lang::Other ? QString::fromUtf8(t.en) : tekst(sprak, t, Chinese::None);
}

// The name of cup round r (1 the round of 32 teams, 6 the bronze final) in a
// file name; empty for no round.
QString rundenavn(int r)
{
    static const char* runder[] = {"16-delsfinale", "8-delsfinale", "kvartfinale",
                                   "semifinale",    "finale",       "bronsefinale"};
    return r >= 1 && r <= 6 ? QLatin1String(runder[r - 1]) : QString();
}

// A part of a file name: every character a file name cannot hold, or a
// control character, becomes "_"; blanks at the ends and dots in front go.
QString renDel(const QString& tekst)
{
    static const QString forbudt = QStringLiteral("\\/:*?\"<>|");
    QString ut;
    ut.reserve(tekst.size());
    for (QChar c : tekst)
        ut += forbudt.contains(c) || harKontrolltegn(QStringView(&c, 1)) ? QLatin1Char('_') : c;
    ut = ut.trimmed();
    while (ut.startsWith(QLatin1Char('.')))
        ut.remove(0, 1);
    return ut.replace(QLatin1String(".."), QLatin1String("_")).trimmed();
}

} // namespace

QString utskriftsfilnavn(const QString& turnering, const QString& utskrift)
{
    const QString t = renDel(turnering);
    QString u = renDel(utskrift);
    if (u.isEmpty())
        u = QStringLiteral("Utskrift");
    const QString navn = (t.isEmpty() ? u : t + QStringLiteral(" - ") + u) + QStringLiteral(".pdf");
    return erTryggtFilnavn(navn) ? navn : QStringLiteral("Utskrift.pdf");
}

QString utskriftspulje(const AppState& state)
{
    if (!state.Cupmodus)
        return QStringLiteral("pulje %1").arg(state.AktivPulje);
    const QString pulje = QStringLiteral("cuppulje %1").arg(state.AktivCupPulje);
    const QString runde = rundenavn(state.cup.CupRunde);
    return runde.isEmpty() ? pulje : pulje + QLatin1Char(' ') + runde;
}

QString puljeomrade(int fra, int til)
{
    return fra == til ? QString::number(fra) : QStringLiteral("%1-%2").arg(fra).arg(til);
}

QString serietabellnavn(bool medKampresultater, int fra, int til)
{
    return (medKampresultater ? QStringLiteral("Serietabell med kampresultater pulje ")
                              : QStringLiteral("Serietabell pulje "))
        + puljeomrade(fra, til);
}

QString cuptabellnavn(const AppState& state)
{
    const QString navn = QStringLiteral("Cuptabell pulje %1").arg(state.AktivCupPulje);
    if (state.cup.Sluttabellvisning)
        return navn + QStringLiteral(" sluttabell");
    // The table shows a round by its matches: 32 the first round, 1 the bronze final.
    int r = 0;
    switch (state.cup.runde) {
    case 32: r = 1; break;
    case 16: r = 2; break;
    case 8: r = 3; break;
    case 4: r = 4; break;
    case 2: r = 5; break;
    case 1: r = 6; break;
    default: break;
    }
    const QString runde = rundenavn(r);
    return runde.isEmpty() ? navn : navn + QLatin1Char(' ') + runde;
}

QString foreslattUtskriftsfil(const AppState& state, const QString& utskrift)
{
    const QString mappe = state.dataFolder.isEmpty() ? dataMappe() : state.dataFolder;
    return QDir(mappe).filePath(utskriftsfilnavn(state.TurneringNavn, utskrift));
}

QString brukbarSkriver(const QString& valgt, const QStringList& installert, const QString& standard)
{
    if (valgt.isEmpty())
        return installert.contains(standard) ? standard : QString();
    return installert.contains(valgt) ? valgt : QString();
}

QString erstattFilSporsmal(const QString& sprak, const QString& fil)
{
    static const LangText t{"Filen %1 finnes fra før. Vil du erstatte den?",
                            "Filen %1 findes allerede. Vil du erstatte den?",
                            "The file %1 already exists. Do you want to replace it?",
                            "Filen %1 finns redan. Vill du ersätta den?",
                            "Tiedosto %1 on jo olemassa. Korvataanko se?"};
    return iSpraket(sprak, t).arg(QDir::toNativeSeparators(fil));
}

QString utskriftSkrevetTekst(const QString& sprak, const QString& fil)
{
    static const LangText t{"Utskriften er lagret i %1", "Udskriften er gemt i %1", "The printout was saved in %1",
                            "Utskriften är sparad i %1", "Tuloste on tallennettu tiedostoon %1"};
    return iSpraket(sprak, t).arg(QDir::toNativeSeparators(fil));
}

} // namespace kv
