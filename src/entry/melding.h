#pragma once

// A message box of the data-entry windows as a value: the core decides what is
// said, the window shows it through the message service.

#include "app/language.h"
#include "app/messageservice.h"

#include <QString>

#include <optional>

namespace kv {

struct Melding {
    MsgIcon ikon = MsgIcon::Information;
    QString tittel;
    QString tekst;
    MsgButtons knapper = MsgButtons::Ok;
    bool pip = false;   // the system beep goes first
    bool vises = true;  // false: the beep (if any) alone, no box
};

// Shows the message (after the beep when it asks for one); a message that is
// not shown answers Ok.
MsgAnswer vis(MessageService& msg, const Melding& m);

// The text of the language, or nothing for a language the table does not
// name: several refusals then take effect without a message.
std::optional<QString> sprakTekst(const QString& sprak, const LangText& t, Chinese chinese);

} // namespace kv
