/*
 * Converts through localtime_r, which fills the caller's buffer, not shared storage.
 */
#include "local_time.h"

namespace brelvane {

std::tm localTime(std::time_t moment)
{
    std::tm fields{};
    return localtime_r(&moment, &fields) != nullptr ? fields : std::tm{};
}

} // namespace brelvane
