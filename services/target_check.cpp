#include "services/target_check.h"

#include <algorithm>

namespace services {

TargetFit fit_target(const datafile::VarInfo& source, const datafile::VarInfo& target,
                     std::span<const int> earlier)
{
    TargetFit fit;
    fit.other_type = source.is_text() != target.is_text();
    fit.narrower = !fit.other_type && target.is_text() && target.width < source.width;
    fit.used = std::find(earlier.begin(), earlier.end(), target.number) != earlier.end();
    return fit;
}

} // namespace services
