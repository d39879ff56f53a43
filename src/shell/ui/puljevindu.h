#pragma once

// A work window that shows one pool implements this, so that the main window can
// refresh it when the current pool changes, dispatching by type.

namespace kv {

class PuljeVindu {
public:
    virtual ~PuljeVindu() = default;
    // The current pool is about to change: write what the window holds for the
    // pool being left (state.AktivPulje is still that pool).
    virtual void forlaterPulje() {}
    // The current pool (state.AktivPulje and its settings) has changed.
    virtual void puljeByttet() = 0;
};

} // namespace kv
