#pragma once

// The state of the public result display while the program runs: the pools
// chosen for the displays, the page position the display windows share, the
// carousel flag, and the choices of the three settings windows.
//
// A settings window edits its choices while it is open; when it closes they
// return to the window's design defaults, which is what a display reads while
// the window is closed.

#include <QString>

#include <array>

namespace kv {

// Pool marks indexed by pool number 0 to 50.
using PuljeFlagg = std::array<bool, 51>;

// The page interval of an interval choice 1..4 ("5 sek.", "15 sek.", "30 sek.",
// "1 min."): 5000, 15000, 30000 or 60000 ms.
int sideintervall(int valg);

// The choices of the display administration window (VisResultat_Admin).
struct VisResultatAdminValg {
    int intervall = 2;              // Option1..Option4 as 1..4; "15 sek." in the design
    bool fullHd4 = true;            // Option5 (four pools, VisResultat4); else Option6
    bool fullHd6 = true;            // Option7 (six pools, VisResultat3); else Option8
    bool automatiskFlytting = true; // Check1 "Automatisk overflytting til ekstern skjerm"
};

// The interval choice of the pool-choice window of the on-screen display (VisTabell):
// its Option1, Option2, Option3 and Option7 as 1..4.
struct VisTabellValg {
    int intervall = 2;
};

// The choices of the information-text editor (VisReklame_Admin).
struct VisReklameAdminValg {
    QString tekst;     // the editor's Text1; closed, the text the information window showed then
    int skrift = 3;    // Option1..Option6 as 1..6; "Font=36" in the design
    int intervall = 1; // Option7..Option10 as 1..4; "10 Sek." in the design

    // The size of the shown text: 26, 30, 36, 48, 60 or 72 points.
    int skriftstorrelse() const;
    // How long each stored text stays: 11000, 22000, 35000 or 65000 ms.
    int intervallMs() const;
};

struct DisplayState {
    // The pools the displays show: entry i true when pool i is chosen.
    PuljeFlagg VisPuljer{};
    // The last selection typed: its first and last pool and its form (0 neither
    // a range nor a list, 1 a range, 2 a list).
    int VisFraPulje = 0;
    int VisTilPulje = 0;
    int VisPuljeValg = 0;
    // The page interval of the external displays in milliseconds.
    int VisIntervall = 0;
    // The on-screen display was last started from VisTabell: it takes VisTabell's
    // interval (else the administration window's).
    bool ValgFraVisTabell = false;
    // The 1-based position in a display's list of chosen pools at which the next
    // page starts; shared by every display window.
    int VisningPosisjon = 0;
    // The carousel flag of the display windows' start/stop toggles; every
    // activation of a display window clears it.
    bool VisningTimerAktiv = false;
    // The alternative layout of the on-screen display; nothing sets it.
    bool VisningPagar = false;
    // The information-text window shows the three stored texts in turn.
    bool VisLopendeTekster = false;

    // The text the information-text window shows now (empty while it is closed).
    QString VisReklameTekst;

    // The settings windows' choices; each reads as its design defaults while
    // its window is closed.
    VisResultatAdminValg admin;
    VisTabellValg visTabell;
    VisReklameAdminValg reklameAdmin;
};

inline int sideintervall(int valg)
{
    switch (valg) {
    case 1:
        return 5000;
    case 2:
        return 15000;
    case 3:
        return 30000;
    case 4:
        return 60000;
    default:
        return 0;
    }
}

inline int VisReklameAdminValg::skriftstorrelse() const
{
    constexpr int storrelser[] = {26, 30, 36, 48, 60, 72};
    return skrift >= 1 && skrift <= 6 ? storrelser[skrift - 1] : 36;
}

inline int VisReklameAdminValg::intervallMs() const
{
    // Each a little longer than its caption says.
    constexpr int ms[] = {11000, 22000, 35000, 65000};
    return intervall >= 1 && intervall <= 4 ? ms[intervall - 1] : 11000;
}

} // namespace kv
