#pragma once

#include <ctime>

namespace brelvane {

// A moment as the local calendar and clock have it, read safely from any thread; all fields 0
// for a moment the system cannot place.
std::tm localTime(std::time_t moment);

} // namespace brelvane
