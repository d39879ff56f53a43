/*
 * Checks a typed tournament name against the folder that new tournaments go into, and builds the
 * messages of the name window. sjekkNyttTurneringsnavn forms the path from turneringsMappe and
 * nyDatabaseSti and hands it back only on Ok. The three Melding builders use Norwegian for exactly
 * SprakNorsk and English for any other language.
 */
#include "entry/nyturnering.h"

#include "app/appstate.h"
#include "app/filenames.h"

#include <QDir>
#include <QFileInfo>

namespace kv {

namespace {

// Exact comparison: any value other than SprakNorsk gets the English texts.
bool norsk(const QString& sprak)
{
    return sprak == SprakNorsk;
}

} // namespace

QString turneringsMappe(const AppState& state)
{
    // An empty dataFolder means none is set.
    return state.dataFolder.isEmpty() ? dataMappe() : state.dataFolder;
}

QString nyDatabaseSti(const QString& mappe, const QString& navn)
{
    return QDir(mappe).filePath(bcdFilnavn(navn));
}

NavnSjekk sjekkNyttTurneringsnavn(const AppState& state, const QString& navn, QString* sti)
{
    // The order of the checks decides which refusal is reported: an empty name never reaches the
    // file-name check, and a name erTryggtFilnavn rejects is never looked up on disk.
    if (navn.isEmpty())
        return NavnSjekk::Tomt;
    if (!erTryggtFilnavn(navn))
        return NavnSjekk::Ugyldig;
    const QString path = nyDatabaseSti(turneringsMappe(state), navn);
    if (QFileInfo::exists(path))
        return NavnSjekk::Finnes;
    // sti is optional and is left untouched on every refusal.
    if (sti)
        *sti = path;
    return NavnSjekk::Ok;
}

Melding meldingNavnFinnes(const QString& sprak)
{
    if (norsk(sprak))
        return {MsgIcon::Information, QStringLiteral("Ny database"),
                QString::fromUtf8("Database med samme navn finnes fra før, velg annet filnavn")};
    return {MsgIcon::Information, QStringLiteral("New database"),
            QStringLiteral("Database with tha same name already exists, choose an other file name")};
}

Melding meldingUgyldigFilnavn(const QString& sprak)
{
    if (norsk(sprak))
        return {MsgIcon::Information, QStringLiteral("Ny database"),
                QString::fromUtf8("Navnet kan ikke brukes som filnavn, velg annet filnavn!\n"
                                  "Tegnene \\ / : * ? \" < > | og .. kan ikke brukes i navnet.")};
    return {MsgIcon::Information, QStringLiteral("New database"),
            QStringLiteral("The name cannot be used as a file name, choose an other file name!\n"
                           "The characters \\ / : * ? \" < > | and .. cannot be used in the name.")};
}

Melding meldingBekreftNyDatabase(const QString& sprak, const QString& navn)
{
    if (norsk(sprak))
        return {MsgIcon::Information, QStringLiteral("Opprettelse av ny Database"),
                QString::fromUtf8("Er du sikker du vil lage en database ved navn : ") + navn, MsgButtons::OkCancel};
    return {MsgIcon::Information, QStringLiteral("Create a new Database"),
            QStringLiteral("Confirm that you will create a new database named : ") + navn, MsgButtons::OkCancel};
}

} // namespace kv
