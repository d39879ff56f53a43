#pragma once

// The matches that referee sheets print, one row a page.

#include "refsheets/dommerskjema.h"

#include <vector>

namespace kv {

class Database;
class Row;
struct ScheduleState;

// A page's match from a row of the print list or the placement grid, the court
// name taken from `baneFelt`; Null texts read as empty.
Arkrad arkrad(const Row& r, QStringView baneFelt);

// All courts: rebuilds the print list for the matches fra to til
// (Fyll_Kampoppsett1), then takes its rows. The normal pass (opsjon 0) takes
// the marked rows by day and print order, or by day, court and print order;
// the return pass (opsjon 1) the rows numbered fra to til by day and time, or
// by day and court. Rows of equal keys come in the order they were stored.
// The court name is the row's; the return mark is left to the member.
std::vector<Arkrad> velgAlleBaner(Database& db, const ScheduleState& s, int fra, int til, int opsjon,
                                  bool sorterPaBane);

// One court: every slot row of the placement grid on the court named `bane`,
// empty slots included, in the order the placement stored them; no source
// rows and no waiting rows. The print list is not touched.
std::vector<Arkrad> velgEnBane(const Database& db, const QString& bane);

} // namespace kv
