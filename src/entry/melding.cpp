/*
 * Shows a Melding through the message service, beep first, and gives no text for a language the
 * table does not name.
 */
#include "entry/melding.h"

namespace kv {

MsgAnswer vis(MessageService& msg, const Melding& m)
{
    if (m.pip)
        msg.beep();
    if (!m.vises)
        return MsgAnswer::Ok;
    return msg.show(m.ikon, m.tittel, m.tekst, m.knapper);
}

std::optional<QString> sprakTekst(const QString& sprak, const LangText& t, Chinese chinese)
{
    if (langOf(sprak, chinese) == Lang::Other)
        return std::nullopt;
    return tekst(sprak, t, chinese);
}

} // namespace kv
