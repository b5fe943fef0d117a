#pragma once

#include <concepts>
#include <ostream>
#include <string>

namespace brelvane::testing {

// A row of a parameterised GoogleTest table, named for what it checks: the name shows in the
// test's name and wherever GoogleTest prints the row.
struct NamedCase
{
    const char *name;

    // More specialised than GoogleTest's own printer, which would dump the row's bytes.
    template <std::derived_from<NamedCase> Case>
    friend void PrintTo(const Case &row, std::ostream *os)
    {
        *os << row.name;
    }
};

// Names each instantiated test after its row: INSTANTIATE_TEST_SUITE_P(..., CaseName).
inline constexpr auto CaseName = [](const auto &info) { return std::string(info.param.name); };

} // namespace brelvane::testing
