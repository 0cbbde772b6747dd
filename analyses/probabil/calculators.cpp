#include "analyses/probabil/calculators.h"

#include <cmath>

#include "stats/kernels/chi_square_tail.h"
#include "stats/probability.h"

namespace analyses::probabil {

double chi_square_probability(int df, double x)
{
    // Large df and x are safe: the kernel works in logarithms where
    // x^((df+1)/2), df!! or e^(-x/2) would leave the double range.
    double p = stats::kernels::chi_square_upper_tail(x, df, stats::kernels::kPiFourDecimals);
    if (p < 0) return 0.0;
    return stats::kernels::truncate_to_four_decimals(p);
}

double normal_probability(double z)
{
    // Abramowitz and Stegun 26.2.17 with the constants rounded as below.
    const double a = std::fabs(z);
    const double phi = 0.3989423 * std::exp(-a * a / 2.0);
    const double t = 1 / (1 + 0.2316419 * a);
    return phi * t * ((((1.330274 * t - 1.821256) * t + 1.781478) * t - 0.3565638) * t + 0.3193815);
}

double student_t_probability(double t, int df)
{
    const double p = 2 * (1 - stats::STUDIS(std::fabs(t), df));
    return p < 0 ? 0.0 : p;
}

} // namespace analyses::probabil
