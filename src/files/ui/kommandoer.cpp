#include "shell/ui/kommandoer.h"

namespace kv {

void kobleFilKommandoer(Hovedmeny2& h)
{
    (void)h;
}

} // namespace kv
