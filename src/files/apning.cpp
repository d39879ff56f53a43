#include "files/apning.h"

#include "database/database.h"
#include "app/tournamentfile.h"
#include "files/konvertering.h"
#include "app/appstate.h"
#include "app/filenames.h"
#include "shell/pulje.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kv {

void fjernSkrivebeskyttelse(const QString& path)
{
    const QFileInfo fi(path);
    if (!fi.isFile() || fi.isHidden())
        return;
    if (fi.permissions() & QFile::WriteOwner)
        return;
    QFile::setPermissions(path, fi.permissions() | QFile::WriteOwner | QFile::WriteUser);
}

namespace {

bool apne(AppState& state, MessageService& msg)
{
    // A referee register that failed to load belonged to the file before.
    state.dommer.DommerdataFeil = false;
    const KonverterResultat k = Konverter_Gammel_Filversjon(state, msg);
    if (k.utfall == Konvertering::Avbrutt)
        return false;
    if (!Apne_Database(state, msg, k.databasefil))
        return false;
    state.Databasetittel = QFileInfo(k.databasefil).fileName();
    return true;
}

} // namespace

bool Apne_Valgt_Turnering(AppState& state, MessageService& msg)
{
    if (!apne(state, msg))
        return false;
    Database& db = state.db();
    try {
        // A column without a value leaves its setting as it was.
        const QVariant cuplag =
            db.scalar(QStringLiteral("SELECT A_Cuplag FROM PuljeData WHERE PuljeNr=?"), {state.AktivPulje});
        if (!cuplag.isNull())
            state.AntallCuplag = cuplag.toInt();
        lesPuljeInnstillinger(state, TommeFelt::Beholdes);
        Opprett_Rankingklasser(db);
    } catch (const DbException& e) {
        // The tournament is open; what could not be read keeps its value.
        visFilfeil(state.Sprak, msg, state.Databasefil, e);
    }
    return true;
}

bool Apne_Valgt_Cupturnering(AppState& state, MessageService& msg)
{
    if (!apne(state, msg))
        return false;
    Database& db = state.db();
    try {
        const auto r = db.first(QStringLiteral("SELECT A_Cuplag FROM CupPuljeData WHERE PuljeNr=? ORDER BY rowid"),
                                {state.AktivCupPulje});
        if (r && !r->isNull(u"A_Cuplag"))
            state.AntallCuplag = r->toInt(u"A_Cuplag");
        else if (r)
            db.exec(QStringLiteral("UPDATE CupPuljeData SET A_Cuplag=? WHERE PuljeNr=?"),
                    {state.AntallCuplag, state.AktivCupPulje});
    } catch (const DbException& e) {
        // As above: the tournament is open.
        visFilfeil(state.Sprak, msg, state.Databasefil, e);
    }
    return true;
}

Kommandolinjefil apneKommandolinjefil(AppState& state, MessageService& msg, const QString& argument)
{
    const QString navn = argument.trimmed();
    if (erTryggtFilnavn(navn)) {
        // A bare file name names a file of the data folder.
        state.Filnavn = navn.contains(QLatin1Char('.')) ? navn : navn + QStringLiteral(".BCA");
        state.Katalog = QDir(state.dataFolder).absolutePath() + QLatin1Char('/');
    } else if (argument.contains(QLatin1Char('/'))) {
        // A path, as a file manager or a shell passes it: the file it names
        // exactly, a relative path from the folder the program was started in.
        const QFileInfo fil(QDir::cleanPath(QDir::current().absoluteFilePath(argument)));
        state.Filnavn = fil.fileName();
        state.Katalog = fil.absolutePath() + QLatin1Char('/');
    } else {
        return Kommandolinjefil::Ingen;
    }
    return Apne_Valgt_Turnering(state, msg) ? Kommandolinjefil::Apnet : Kommandolinjefil::IkkeApnet;
}

} // namespace kv
