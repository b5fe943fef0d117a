#include "local_time.h"

namespace brelvane {

std::tm localTime(std::time_t moment)
{
    std::tm fields{};
    localtime_s(&fields, &moment);
    return fields;
}

} // namespace brelvane
