#include "stats/kernels/normal_tail.h"

#include <cmath>

namespace stats::kernels {

double normal_upper_tail(double z)
{
    const double a = std::fabs(z);
    const double phi = 0.3989423 * std::exp(-a * a / 2.0);
    const double t = 1 / (1 + 0.2316419 * a);
    return phi * t * ((((1.330274 * t - 1.821256) * t + 1.781478) * t - 0.3565638) * t + 0.3193815);
}

} // namespace stats::kernels
