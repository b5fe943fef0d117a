#include "local_time.h"

namespace brelvane {

std::tm localTime(std::time_t moment)
{
    std::tm fields{};
    // Windows' localtime_s takes its arguments the other way round from C11's, and says 0 when
    // it could read the moment.
    if (localtime_s(&fields, &moment) != 0) {
        return {};
    }
    return fields;
}

} // namespace brelvane
