#include "services/group_level.h"

#include <climits>
#include <cmath>

namespace services {

std::optional<int> level_index(double value, int lo, int hi)
{
    const double v = std::trunc(value);
    if (!(v >= lo && v <= hi)) return std::nullopt;
    return static_cast<int>(v) - lo;
}

std::optional<int> rounded_level_index(double value, int lo, int hi)
{
    const double v = std::floor(value + 0.5);
    if (!(v >= lo && v <= hi)) return std::nullopt;
    return static_cast<int>(v) - lo;
}

int truncated_for_message(double value)
{
    if (std::isnan(value)) return 0;
    const double v = std::trunc(value);
    if (v <= INT_MIN) return INT_MIN;
    if (v >= INT_MAX) return INT_MAX;
    return static_cast<int>(v);
}

} // namespace services
