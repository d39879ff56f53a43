/*
 * Resets the older-format file images and the cup state held in AppState to blank fixed-width
 * records, and sets the program's start values. The resets write into state.files, state.cup and
 * AppState's own fields.
 */
#include "app/filestate.h"

#include "app/appstate.h"

namespace kv {

void Nullstill_Seriedata(AppState& state)
{
    FileState& f = state.files;
    for (LagPost& p : f.Lagposter)
        p = LagPost{0, QString(30, u' '), 0, 0, 0, 0, 0, 0, 0, QString(12, u' '), QString(10, u' ')};
    // Only these fields are reset; ubrukt keeps its value.
    for (KampPost& k : f.Kampposter) {
        k.Pulje = 0;
        k.HLag = QString(30, u' ');
        k.BLag = QString(30, u' ');
        k.HPoeng = 0;
        k.BPoeng = 0;
    }
    // Only places 1..32 are blanked; entry 0 of the 33 is left as it is.
    for (int i = 1; i <= 32; ++i)
        state.cup.sluttabell.Cuplagnavn[i] = QString(30, u' ');
    state.SeriedataEndret = false;
    f.CupdataEndret = false;
    f.LagdataEndret = false;
}

void Nullstill_Cupdata(AppState& state)
{
    FileState& f = state.files;
    // Resets entries 0..34 of both arrays; entries 35..64 of Cuplagliste keep their values.
    for (int i = 0; i <= 34; ++i) {
        f.Cuplagliste[i] = CupLagOppforing{0, QString(30, u' ')};
        f.Cupposter[i] = CupPost{0, QString(30, u' '), QString(30, u' '), 0, 0};
    }
    // Here all 33 names are blanked, entry 0 included.
    for (QString& n : state.cup.sluttabell.Cuplagnavn)
        n = QString(30, u' ');
    // The pattern stands for "no cup file in use".
    f.Cupfilnavn = QStringLiteral("*.cup");
    state.TurneringNavn = QStringLiteral("Kvelmora");
}

void Sett_Standardverdier(AppState& state)
{
    state.TurneringNavn = QStringLiteral("Kvelmora");
    state.files.Seriefilnavn = QStringLiteral("*.bcd");
    state.files.Cupfilnavn = QStringLiteral("*.cup");
    state.AktivPulje = 1;
    state.AktivCupPulje = 1;
    state.files.LagdataEndret = false;
    // The cup bracket starts at 16 teams.
    state.AntallCuplag = 16;
}

} // namespace kv
