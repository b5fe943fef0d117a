#pragma once

namespace brelvane::testing {

// Time budgets in the tests are for ordinary builds; under AddressSanitizer every memory access
// is checked and the same work takes several times longer.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int TimeBudgetFactor = 10;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr int TimeBudgetFactor = 10;
#else
inline constexpr int TimeBudgetFactor = 1;
#endif
#else
inline constexpr int TimeBudgetFactor = 1;
#endif

// Milliseconds allowed for work that must feel instant to a user.
inline constexpr int InstantMs = 100 * TimeBudgetFactor;

} // namespace brelvane::testing
