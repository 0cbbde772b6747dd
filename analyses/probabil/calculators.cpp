#include "analyses/probabil/calculators.h"

#include <cmath>

#include "stats/kernels/chi_square_tail.h"
#include "stats/kernels/normal_tail.h"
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

double normal_probability(double z) { return stats::kernels::normal_upper_tail(z); }

double student_t_probability(double t, int df)
{
    const double p = 2 * (1 - stats::STUDIS(std::fabs(t), df));
    return p < 0 ? 0.0 : p;
}

} // namespace analyses::probabil
