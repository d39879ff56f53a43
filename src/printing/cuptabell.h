#pragma once

// The printed cup table: one portrait page with one round of a cup pool and
// its scores, or the cup's final table in two columns. Its texts are
// Norwegian in every interface language.

namespace kv {

struct AppState;
class Canvas;
class MessageService;
struct CupState;
struct Utskriftsvalg;

// Prints the round that cup.runde names of cup pool cupPulje (a round of 0:
// the first round of a cup of state.AntallCuplag teams), or, with
// cup.Sluttabellvisning, the final table under the cup pool it was computed
// for. A printer fault stops it with "Det er feil med skriveren eller utskrift
// er avbrutt"; the document is ended either way. Of the state it sets only the
// shared print metrics (`Venstremarg`, `Justeringsbredde`).
void Print_CupTabell(AppState& state, MessageService& msg, int cupPulje, const CupState& cup,
                     const Utskriftsvalg& v, Canvas& c);

} // namespace kv
