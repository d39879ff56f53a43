/*
 * Finds a match's placed slot as a sheet row, prints that one row through the sheet engine onto an
 * image canvas, and keeps the first page.
 */
#include "refsheets/forhandsvisning.h"

#include "database/database.h"
#include "printing/imagecanvas.h"
#include "refsheets/utvalg.h"
#include "schedule/plasseringsgrid.h"

namespace kv {

std::optional<Arkrad> forhandsvisningsrad(const Database& db, int pulje, int kampnr)
{
    // Takes the first slot by rowid with both statuses 0 and a court number below VenteBane.
    const std::optional<Row> r = db.first(
        QStringLiteral("SELECT * FROM KampOppsett_FlereBaner WHERE Pulje = ? AND Status1 = 0 AND Status2 = 0 "
                       "AND BaneNr < ? AND KampNr = ? ORDER BY rowid"),
        {pulje, VenteBane, kampnr});
    if (!r)
        return std::nullopt;
    return arkrad(*r, u"BaneNavn");
}

QImage tegnForhandsvisning(const Database& db, const Dommerskjemavalg& v, const Arkoppsett& o, const Arkrad& rad,
                           int dpi)
{
    ImageCanvas c(dpi);
    skrivDommerskjema(c, db, v, o, {rad});
    // With no page drawn, a null QImage is returned.
    return c.pages().isEmpty() ? QImage() : c.pages().first();
}

} // namespace kv
