#pragma once

// The texts and input rules of the print dialog UTSKRIFT, which the window
// shows and applies.

#include <QString>

#include <optional>

namespace kv {

// The captions of the dialog in one language.
struct Utskriftstekster {
    const char* tittel;
    const char* Frame3;
    const char* O_Portrett;
    const char* O_Landskap;
    const char* SSFrame1;
    const char* SSOption1;
    const char* SSOption2;
    const char* C_Print;
    const char* C_Avbryt;
    const char* SSCommand1;
    const char* Option1;
    const char* Option2;
    const char* Option3;
};

// The captions the dialog is made with.
const Utskriftstekster& utskriftsteksterStart();
// The captions of the language; none for a language the dialog has no texts
// for (the captions it is made with stay). "Chinese" reads English.
const Utskriftstekster* utskriftstekster(const QString& sprak);

// The labels before the first and the last pool of the range.
struct Puljeetiketter {
    QString fra, til;
};
// When the dialog becomes the active window; none: the texts stay as they are.
std::optional<Puljeetiketter> aktiveringsetiketter(const QString& sprak);
// When an arrow of the horizontal or the vertical pair changes a pool; an
// empty label leaves that text as it is.
Puljeetiketter endringsetiketter(const QString& sprak, bool vertikal);

// The word the orientation choices write into the main window's printer box;
// empty for a language without one.
QString liggendeOrd(const QString& sprak);
QString staendeOrd(const QString& sprak);

// The landscape font size box after its text changed: the text it is to hold
// (empty for a text that is no number, "12" for 14 or more) and the size that
// is stored (0 for an empty box).
struct Storrelsesvalg {
    QString tekst;
    int storrelse = 0;
};
Storrelsesvalg skriftstorrelseEndret(const QString& tekst);
// The text of the box when it loses the focus: below 10 becomes "10".
QString skriftstorrelseForlatt(const QString& tekst);

} // namespace kv
