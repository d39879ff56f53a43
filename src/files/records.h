#pragma once

// The fixed-record files of the older formats: the tournament file (".BCA",
// 1099 records of 68 bytes) and the cup file (".cup", 34 records of 66 bytes).
// Integers are 16-bit, least significant byte first; texts are single-byte
// Windows-1252, left-aligned and padded with blanks.

#include "app/filestate.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace kv {

constexpr int TurneringsfilPoster = 1099;
constexpr int TurneringsfilPostlengde = 68;
constexpr int CupfilPoster = 34;
constexpr int CupfilPostlengde = 66;

// Windows-1252 single-byte texts. Bytes the code page leaves undefined decode
// to the character of the same number; a NUL reads as a blank (unwritten
// records hold zeros). Characters outside the code page are written as '?'.
QString fraAnsi(const char* data, int width);
QByteArray tilAnsi(const QString& text, int width);

// The text fixed to width characters: cut, or padded with blanks.
QString fastBredde(const QString& text, int width);

LagPost lesLagPost(const char* record);
KampPost lesKampPost(const char* record);
CupPost lesCupPost(const char* record);
QByteArray skrivLagPost(const LagPost& p);
QByteArray skrivKampPost(const KampPost& p);
QByteArray skrivCupPost(const CupPost& p);

// The images of a whole tournament file: record r in Lagposter[r] (1..500),
// record 500 + k in Kampposter[k] (1..599).
struct Turneringsbilde {
    std::array<LagPost, AntallLagposter> Lagposter;
    std::array<KampPost, AntallKampposter> Kampposter;
};

// Reads a tournament file's bytes; nothing when the length is not exactly
// 1099 records.
std::optional<Turneringsbilde> lesTurneringsfil(const QByteArray& bytes);
QByteArray skrivTurneringsfil(const std::array<LagPost, AntallLagposter>& lag,
                              const std::array<KampPost, AntallKampposter>& kamper);

// Reads a cup file's bytes into entries 1..34; nothing when the length is not
// exactly 34 records.
std::optional<std::array<CupPost, AntallCupposter>> lesCupfil(const QByteArray& bytes);
QByteArray skrivCupfil(const std::array<CupPost, AntallCupposter>& poster);

} // namespace kv
