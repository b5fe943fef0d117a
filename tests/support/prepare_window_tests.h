#pragma once

#include "app/startup.h"
#include "support/quiet_offscreen.h"

namespace brelvane::testing {

// What every window test does first: quiet the offscreen platform and set the application up as
// the program's start does, in the design's English unless a language is asked for.
inline void prepareWindowTests(const QString &language = {})
{
    quietOffscreenWarnings();
    prepareApplication(language);
}

} // namespace brelvane::testing
