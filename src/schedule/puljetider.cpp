/*
 * Checks timing values and reads the eight timing columns of a pool's normal or return setup into
 * the schedule settings. Each field falls back to its default when the column is null or empty, or
 * when its value is refused.
 */
#include "schedule/puljetider.h"

#include "app/numtext.h"
#include "app/schedulesettings.h"
#include "database/database.h"

#include <QRegularExpression>

#include <optional>

namespace kv {

bool gyldigTidsverdi(const QString& tekst, bool klokkeslett)
{
    const QString t = tekst.trimmed();
    if (t.isEmpty())
        return true;
    // At most nine digits keeps the value well inside qint64. A leading sign passes this check: a
    // negative value is refused below, while "+30" and "-0" pass.
    static const QRegularExpression tall(QStringLiteral("^[+-]?[0-9]{1,9}$"));
    if (!tall.match(t).hasMatch())
        return false;
    const qint64 v = t.toLongLong();
    if (v < 0)
        return false;
    if (!klokkeslett)
        return v <= MaksMinutter;
    // The hhmm value becomes minutes past midnight: 2400 gives 24 * 60 + 0 = 1440 and passes,
    // while 2401 gives 1441 and is refused.
    return (v / 100) * 60 + v % 100 <= 24 * 60;
}

void lesPuljeTider(const Database& db, int pulje, Oppsettvalg oppsett, ScheduleSettings& inn)
{
    const bool retur = oppsett == Oppsettvalg::Retur;
    // Only the pool's first row by rowid is read; with no row every field takes its default.
    const std::optional<Row> rad = db.first(QStringLiteral("SELECT * FROM PuljeData WHERE PuljeNr = ? ORDER BY rowid"),
                                            {pulje});
    const auto felt = [&](const char* navn, const char* standard, bool klokkeslett) {
        // The setup's prefix joins the field's name, e.g. "R" + "StartTid1" gives the column
        // RStartTid1.
        const QString kolonne = QLatin1String(retur ? "R" : "N") + QLatin1String(navn);
        const QString tekst = rad && !rad->isNull(kolonne) ? rad->text(kolonne).trimmed() : QString();
        return tekst.isEmpty() || !gyldigTidsverdi(tekst, klokkeslett) ? QString::fromLatin1(standard) : tekst;
    };
    // The start times are kept in the settings as numbers, the other fields as text.
    inn.StartTid = static_cast<int>(ValInt(felt("StartTid1", retur ? "1300" : "1000", true)));
    inn.Intervall = felt("InterVall1", "30", false);
    inn.PauseStart = felt("StartPause1", retur ? "1430" : "1200", true);
    inn.PauseVarighet = felt("Pause1", "0", false);
    inn.StartTidDag2 = static_cast<int>(ValInt(felt("StartTid2", retur ? "1300" : "1000", true)));
    inn.IntervallDag2 = felt("InterVall2", "30", false);
    inn.PauseStartDag2 = felt("StartPause2", retur ? "1430" : "1200", true);
    inn.PauseVarighetDag2 = felt("Pause2", "0", false);
}

} // namespace kv
