#pragma once

#include "runtime.h"

#include <memory>

namespace brelvane {

// The run-time services of the platform the program runs on: Qt's on a desktop and on Windows
// (qt_runtime.h), the page's in a browser (web/page_runtime.h). The build links the one library
// that makes them.
std::unique_ptr<RunTime> makePlatformRunTime();

} // namespace brelvane
