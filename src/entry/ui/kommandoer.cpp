#include "shell/ui/kommandoer.h"

namespace kv {

void kobleRegistreringKommandoer(Hovedmeny2& h)
{
    (void)h;
}

} // namespace kv
