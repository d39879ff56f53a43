#include "printing/ui/skriverjobb.h"

#include "printing/printererror.h"
#include "printing/ui/printercanvas.h"
#include "shell/ui/hovedmeny2.h"
#include "shell/ui/ventepeker.h"

namespace kv {

void skrivPaaSkriver(Hovedmeny2& h, const std::function<void(Canvas&)>& utskrift, const QString& feilmelding)
{
    Ventepeker vent;
    PrinterCanvas canvas(h.skriver());
    utskrift(canvas);
    try {
        canvas.close();
    } catch (const PrinterError&) {
        h.meldinger().show(MsgIcon::None, QString(), feilmelding);
    }
}

} // namespace kv
