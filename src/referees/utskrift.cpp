/*
 * Runs one printout on a canvas and finishes its job, also when the printout throws.
 */
#include "referees/utskrift.h"

#include "printing/canvas.h"

namespace kv {

void kjorUtskrift(Canvas& c, const std::function<void(Canvas&)>& utskrift)
{
    try {
        utskrift(c);
    } catch (...) {
        c.endDocument();
        throw;
    }
    c.close();
}

} // namespace kv
