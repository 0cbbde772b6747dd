#include "analyses/freq/freq_grouping.h"

#include <algorithm>
#include <cmath>

namespace analyses::freq {

int group_index(float x, const Grouping& g)
{
    const double i = std::floor((static_cast<double>(x) - g.low) / g.divisor);
    if (!(i >= 0)) return 0;
    return i >= g.groups ? g.groups - 1 : static_cast<int>(i);
}

bool is_whole(double x) { return std::fabs(x - std::floor(x + 0.5)) < 0.01; }

Grouping automatic_grouping(double lo, double hi, bool whole, int max_groups)
{
    Grouping g{.low = lo, .high = hi};
    const double range = hi - lo;
    const double m = max_groups;
    if (!whole) {
        // A constant that is not whole has no range to divide.
        if (range == 0) return {.low = lo, .high = hi, .divisor = 1, .groups = 1};
        g.groups = max_groups;
        if (range >= m) {
            g.divisor = std::ceil(range / m);
            const double extra = m * g.divisor - range;
            g.low = lo - extra / 2.0;
            g.high = hi + extra / 2.0;
        } else {
            g.divisor = range / m;
        }
    } else {
        g.divisor = std::ceil((range + 1.0) / m);
        g.groups = static_cast<int>(std::ceil((range + 1.0) / g.divisor));
    }
    return g;
}

ManualGroups manual_grouping(double low, double high, double divisor)
{
    ManualGroups m;
    m.grouping = {.low = low, .high = high + 2.0 * divisor, .divisor = divisor};
    const double groups = std::ceil((m.grouping.high - low) / divisor);
    m.groups = groups > 1e9 ? 1000000000LL : static_cast<long long>(groups);
    m.grouping.groups = static_cast<int>(std::min<long long>(m.groups, 1000000000LL));
    return m;
}

} // namespace analyses::freq
