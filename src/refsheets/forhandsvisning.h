#pragma once

// The small preview of a referee sheet on the sheet tab: the first match of
// the range drawn as its sheet, as a picture.

#include "refsheets/dommerskjema.h"

#include <QImage>

#include <optional>

namespace kv {

class Database;

// The placed slot of match `kampnr` of pool `pulje` in the placement grid;
// none when the match has no slot.
std::optional<Arkrad> forhandsvisningsrad(const Database& db, int pulje, int kampnr);

// The page of `rad` in layout `o` with the options `v`, drawn at `dpi` dots
// per inch on a white page of the whole paper.
QImage tegnForhandsvisning(const Database& db, const Dommerskjemavalg& v, const Arkoppsett& o, const Arkrad& rad,
                           int dpi);

} // namespace kv
