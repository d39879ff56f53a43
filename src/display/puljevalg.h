#pragma once

// The pool selection typed in the display windows' pool field: a range of pools
// such as 1-12 or a list such as 11,13,14, turned into the marks VisPuljer.
// Pools without standings rows are unmarked; whether a pool has rows is asked
// of the caller (a test that may throw DbException, which counts as a failure
// of the marking).

#include "app/displaystate.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kv {

using HarRader = std::function<bool(int pulje)>;

// A piece of the field read as a whole number, blanks around it allowed. The
// empty text, any other character and a number outside 16 bits are no number.
std::optional<int> puljetall(QStringView tekst);

// Marks the range "a-b" (none when a > b), then unmarks the pools 0..50 that
// have no rows. False when a number cannot be read, a pool to mark lies
// outside 0..50 or the test fails: the marks made until then stay, unfiltered.
bool Merk_Puljeomrade(PuljeFlagg& visPuljer, const QString& tekst, const HarRader& harRader);
// The pool-choice window's name for the same marking.
inline bool Merk_Puljeintervall(PuljeFlagg& visPuljer, const QString& tekst, const HarRader& harRader)
{
    return Merk_Puljeomrade(visPuljer, tekst, harRader);
}
// Marks each comma-separated piece from left to right, then unmarks the pools
// 1..50 that have no rows. False at an empty piece, a piece that is no number,
// a pool outside 0..50 or a failing test: the marks made until then stay.
bool Merk_Puljeliste(PuljeFlagg& visPuljer, const QString& tekst, const HarRader& harRader);

// An evaluation of the field: the field's text afterwards and the messages to
// show in order (each with an OK button only and the program's title).
struct Puljevalgsvar {
    QString tekst;
    QStringList meldinger;
    // A range that was read whole but chose no pool 1..50 (such as 5-2 or
    // 0-0): the last message says so, and the field stays for correction.
    bool tomtOmrade = false;
};

// The evaluation of the display administration window (VisResultat_Admin) when
// its field loses the focus: writes VisPuljer, VisFraPulje, VisTilPulje and
// VisPuljeValg. A range above AntallPuljer is marked as typed and then cut.
Puljevalgsvar evaluerAdminvalg(DisplayState& d, const QString& tekst, int antallPuljer, const QString& sprak,
                               const HarRader& harRader);

// The evaluation of the pool-choice window of the on-screen display
// (VisTabell): the same forms, but a range above AntallPuljer is cut before it
// is marked, and its failures have one message.
Puljevalgsvar evaluerVisTabellvalg(DisplayState& d, const QString& tekst, int antallPuljer, const QString& sprak,
                                   const HarRader& harRader);

} // namespace kv
