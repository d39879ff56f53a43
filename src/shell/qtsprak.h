#pragma once

// Qt's own texts in the interface language: the standard buttons of message
// boxes (Yes, No, Cancel, Retry …) and Qt's dialogs (font, page set-up).

#include <QString>

namespace kv {

// Loads the translation of Qt's own texts for the language from the folder
// where the system keeps Qt's translations, in place of the one loaded
// before. A language with none installed, or English, leaves Qt's English
// texts. Returns whether a translation was loaded.
bool brukQtOversettelse(const QString& sprak);

} // namespace kv
