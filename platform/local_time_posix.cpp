#include "local_time.h"

namespace brelvane {

std::tm localTime(std::time_t moment)
{
    std::tm fields{};
    localtime_r(&moment, &fields);
    return fields;
}

} // namespace brelvane
