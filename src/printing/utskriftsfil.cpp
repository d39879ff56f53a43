#include "printing/utskriftsfil.h"

#include "app/appstate.h"
#include "app/filenames.h"
#include "app/language.h"

#include <QDir>

namespace kv {

namespace {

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
    static const char* runder[] = {"16-delsfinale", "8-delsfinale", "kvartfinale",
                                   "semifinale",    "finale",       "bronsefinale"};
    const int r = state.cup.CupRunde;
    const QString pulje = QStringLiteral("cuppulje %1").arg(state.AktivCupPulje);
    return r >= 1 && r <= 6 ? pulje + QLatin1Char(' ') + QLatin1String(runder[r - 1]) : pulje;
}

QString serietabellnavn(bool medKampresultater, int fra, int til)
{
    const QString omraade = fra == til ? QString::number(fra) : QStringLiteral("%1-%2").arg(fra).arg(til);
    return (medKampresultater ? QStringLiteral("Serietabell med kampresultater pulje ")
                              : QStringLiteral("Serietabell pulje "))
        + omraade;
}

QString cuptabellnavn(const AppState& state)
{
    const QString navn = QStringLiteral("Cuptabell pulje %1").arg(state.AktivCupPulje);
    if (state.cup.Sluttabellvisning)
        return navn + QStringLiteral(" sluttabell");
    switch (state.cup.runde) {
    case 32: return navn + QStringLiteral(" 16-delsfinale");
    case 16: return navn + QStringLiteral(" 8-delsfinale");
    case 8: return navn + QStringLiteral(" kvartfinale");
    case 4: return navn + QStringLiteral(" semifinale");
    case 2: return navn + QStringLiteral(" finale");
    case 1: return navn + QStringLiteral(" bronsefinale");
    default: return navn;
    }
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
    const QString f = QDir::toNativeSeparators(fil);
    if (sprak == SprakDansk)
        return QStringLiteral("Filen %1 findes allerede. Vil du erstatte den?").arg(f);
    if (sprak == SprakSvensk)
        return QStringLiteral("Filen %1 finns redan. Vill du ersätta den?").arg(f);
    if (sprak == SprakFinnish)
        return QStringLiteral("Tiedosto %1 on jo olemassa. Korvataanko se?").arg(f);
    if (sprak == SprakNorsk)
        return QStringLiteral("Filen %1 finnes fra før. Vil du erstatte den?").arg(f);
    return QStringLiteral("The file %1 already exists. Do you want to replace it?").arg(f);
}

QString utskriftSkrevetTekst(const QString& sprak, const QString& fil)
{
    const QString f = QDir::toNativeSeparators(fil);
    if (sprak == SprakDansk)
        return QStringLiteral("Udskriften er gemt i %1").arg(f);
    if (sprak == SprakSvensk)
        return QStringLiteral("Utskriften är sparad i %1").arg(f);
    if (sprak == SprakFinnish)
        return QStringLiteral("Tuloste on tallennettu tiedostoon %1").arg(f);
    if (sprak == SprakNorsk)
        return QStringLiteral("Utskriften er lagret i %1").arg(f);
    return QStringLiteral("The printout was saved in %1").arg(f);
}

} // namespace kv
