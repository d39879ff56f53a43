#pragma once

// The in-memory file state: the images of an older tournament file and of the
// cup file, the names of those files and their change marks, and their resets.

#include <QString>

#include <array>

namespace kv {

// A team record of an older tournament file. Texts keep their full width.
struct LagPost {
    int Nr = 0;
    QString Lag;       // 30 characters
    int Kamper = 0, Seire = 0, Uavgjort = 0, Tap = 0, HPoeng = 0, BPoeng = 0, Poeng = 0;
    QString Klasse;    // 12 characters
    QString TypeSpill; // 10 characters
};

// A match record of an older tournament file.
struct KampPost {
    int ubrukt = 0; // the first integer carries nothing
    int Pulje = 0;
    QString HLag, BLag; // 30 characters each
    int HPoeng = 0, BPoeng = 0;
};

// A row of the cup file.
struct CupPost {
    int Nr = 0; // in-use mark
    QString HLag, BLag; // 30 characters each
    int HPoeng = 0, BPoeng = 0;
};

struct CupLagOppforing {
    int Nr = 0;
    QString Navn; // 30 characters
};

constexpr int AntallLagposter = 501;  // entries 0..500
constexpr int AntallKampposter = 601; // entries 0..600
constexpr int AntallCupposter = 35;   // entries 0..34

struct FileState {
    std::array<LagPost, AntallLagposter> Lagposter;
    std::array<KampPost, AntallKampposter> Kampposter;
    std::array<CupPost, AntallCupposter> Cupposter;
    std::array<CupLagOppforing, 65> Cuplagliste;   // the numbered cup team list

    // The older-format files in use; the patterns stand for "none".
    QString Seriefilnavn = QStringLiteral("*.bcd");
    QString Cupfilnavn = QStringLiteral("*.cup");
    int AntallLag = 0; // teams per pool of the converted file

    bool CupdataEndret = false;
    bool LagdataEndret = false;
    bool CupfilLagret = false;
    bool LagreUnderSammeNavn = true; // save under the file's own name, not the one last chosen

    bool ImportDommerliste = false;  // the open-file window serves the referee list
    QString Importfil;               // path of the last import source
};

struct AppState;

// Empties the images of an older tournament file (the first integer of each
// match entry stays), blanks cup team names 1..32 and clears the change marks.
void Nullstill_Seriedata(AppState& state);
// Empties the cup images and the cup team lists; no cup file in use; the
// tournament name back to "Kvelmora".
void Nullstill_Cupdata(AppState& state);
// No older files in use, first pool and cup pool, a bracket of 16.
void Sett_Standardverdier(AppState& state);

} // namespace kv
