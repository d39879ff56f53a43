#pragma once

// The setup window's other printouts: the stored setup with its times and
// courts as edited by hand, the game plan per team, and the day report of
// matches per team on day 1 and day 2.
//
// Each prints one document on the canvas it is given and ends it. A printer
// fault (or any other error of the run) stops it with the printer message of
// the match order; what was printed so far is sent.

#include "schedule/oppsettkontroll.h"

#include <QString>

#include <vector>

namespace kv {

struct AppState;
class Canvas;
class MessageService;

// The stored setup (`KampOppsett`) of pool `pulje` below a ruled team table of
// the pool, ordered by court and time. Match rows that reach the page bottom
// go on on a new page below the column titles, repeated.
void Print_Lagret_Kampoppsett(AppState& state, MessageService& msg, int pulje, Canvas& c);

// The game plan of pool `pulje`: each team's matches in the placement grid,
// by day and time. A team is found by the 30-character name the grid holds;
// a team without matches gets its name line alone.
void Print_Spilleplan(AppState& state, MessageService& msg, int pulje, Canvas& c);

// The page "Rapport over kampfordeling Dag1 og Dag 2": `plasser` holds the
// counts of Sjekk_dag1_dag2_kamper (the first team's row carries the unit
// word; a team without a name is left out), `bruddDag2` the day-2 break time as typed. A language without texts
// of its own prints the English ones.
void Print_Dagrapport(AppState& state, MessageService& msg, const std::vector<DagKamper>& plasser,
                      const QString& bruddDag2, Canvas& c);

} // namespace kv
