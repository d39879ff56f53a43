#include "schedule/puljetider.h"

#include "app/numtext.h"
#include "app/schedulesettings.h"
#include "database/database.h"

#include <optional>

namespace kv {

void lesPuljeTider(const Database& db, int pulje, Oppsettvalg oppsett, ScheduleSettings& inn)
{
    const bool retur = oppsett == Oppsettvalg::Retur;
    const std::optional<Row> rad = db.first(QStringLiteral("SELECT * FROM PuljeData WHERE PuljeNr = ? ORDER BY rowid"),
                                            {pulje});
    const auto felt = [&](const char* navn, const char* standard) {
        const QString kolonne = QLatin1String(retur ? "R" : "N") + QLatin1String(navn);
        const QString tekst = rad && !rad->isNull(kolonne) ? rad->text(kolonne).trimmed() : QString();
        return tekst.isEmpty() ? QString::fromLatin1(standard) : tekst;
    };
    inn.StartTid = static_cast<int>(ValInt(felt("StartTid1", retur ? "1300" : "1000")));
    inn.Intervall = felt("InterVall1", "30");
    inn.PauseStart = felt("StartPause1", retur ? "1430" : "1200");
    inn.PauseVarighet = felt("Pause1", "0");
    inn.StartTidDag2 = static_cast<int>(ValInt(felt("StartTid2", retur ? "1300" : "1000")));
    inn.IntervallDag2 = felt("InterVall2", "30");
    inn.PauseStartDag2 = felt("StartPause2", retur ? "1430" : "1200");
    inn.PauseVarighetDag2 = felt("Pause2", "0");
}

} // namespace kv
