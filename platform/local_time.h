#pragma once

#include <ctime>

namespace brelvane {

// A moment as the local calendar and clock have it, read safely from any thread.
std::tm localTime(std::time_t moment);

} // namespace brelvane
