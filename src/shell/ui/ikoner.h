#pragma once

// The tool-bar pictures, drawn in code.

#include <QIcon>

namespace kv {

enum class Ikon { Ny, Apne, Disk, Skriver, Tabell, Kampoppsett, VisResultater, Ranking, Dommer, Venstre, Hoyre, Hjelp };

QIcon tegnIkon(Ikon ikon);

} // namespace kv
