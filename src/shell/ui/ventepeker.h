#pragma once

// The wait cursor while a window works: shown when the guard is made and taken
// away when it goes, on every way out. A window never takes away a cursor it
// did not set.

namespace kv {

struct Ventepeker {
    Ventepeker();
    ~Ventepeker();
    Ventepeker(const Ventepeker&) = delete;
    Ventepeker& operator=(const Ventepeker&) = delete;
};

} // namespace kv
