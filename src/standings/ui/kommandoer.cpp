#include "shell/ui/kommandoer.h"

namespace kv {

void kobleResultatKommandoer(Hovedmeny2& h)
{
    (void)h;
}

} // namespace kv
