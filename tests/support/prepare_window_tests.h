#pragma once

#include "design/look.h"
#include "support/quiet_offscreen.h"

namespace brelvane::testing {

// What every window test does first: quiet the offscreen platform and install the program's
// look, as its start does.
inline void prepareWindowTests()
{
    quietOffscreenWarnings();
    design::installLook();
}

} // namespace brelvane::testing
