#include "odds.h"

#include "draw_limits.h"
#include "number_text.h"

#include <cmath>

namespace brelvane {

std::optional<OddsRefusal> OddsRefusalOf(double k, double n)
{
    // Acceptance tests rather than refusals, so that a NaN is refused as well.
    if (!(k >= limits::MinPicks && k <= limits::MaxPicks)) {
        return OddsRefusal::WinningOutOfRange;
    }
    if (!(n >= limits::MinTotal && n <= limits::MaxTotal)) {
        return OddsRefusal::PoolOutOfRange;
    }
    if (k > n) {
        return OddsRefusal::MoreWinningThanPool;
    }
    // The product is defined for a whole count of winning numbers only.
    if (std::trunc(k) != k) {
        return OddsRefusal::WinningNotWhole;
    }
    return std::nullopt;
}

std::optional<std::string> OddsCount(double k, double n)
{
    if (OddsRefusalOf(k, n)) {
        return std::nullopt;
    }

    // n/k times (n-1)/(k-1) ... times (n-k+1)/1: each factor is a quotient formed first and
    // multiplied in from left to right. The product can miss C(n, k) in its last bits, which
    // NumberText's fifteen significant digits round away for every whole pair in range.
    double odds = n / k;
    for (double j = 1; j < k; ++j) {
        odds *= (n - j) / (k - j);
    }
    return NumberText(odds);
}

std::optional<std::string> OddsText(double k, double n)
{
    const std::optional<std::string> count = OddsCount(k, n);
    if (!count) {
        return std::nullopt;
    }
    return *count + " to one";
}

} // namespace brelvane
