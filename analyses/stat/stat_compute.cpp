#include "analyses/stat/stat_compute.h"

#include <cmath>

#include "stats/studis.h"

namespace analyses::stat {

VariableStats compute_variable_stats(const stats::kernels::Moments& m, bool with_shape)
{
    VariableStats s;
    s.n = m.count();
    s.sum = m.sum();
    if (s.n == 0) return s;
    s.minimum = m.minimum();
    s.maximum = m.maximum();
    s.mean = m.mean();
    if (s.n >= 2) {
        s.variance = m.variance();
        s.sd = m.standard_deviation();
        s.se = m.standard_error();
    }
    if (!with_shape || s.n < kShapeMinimum) return s;

    s.has_shape = true;
    const double n = static_cast<double>(s.n);
    if (s.variance > 0) {
        const double v = s.variance;
        const double ss = m.ss();
        s.skewness = n * m.m3() / ((n - 1) * (n - 2)) / v / s.sd;
        s.kurtosis = n * ((n + 1) * m.m4() - 3 * (n - 1) * ss * ss / n) /
                     ((n - 1) * (n - 2) * (n - 3)) / (v * v);
    }
    const double se1 = std::sqrt(6 * n * (n - 1) / ((n - 2) * (n + 1) * (n + 3)));
    const double se2 = std::sqrt(24 * n * (n - 1) * (n - 1) / ((n - 3) * (n - 2) * (n + 3) * (n + 5)));
    const int df = static_cast<int>(s.n - 1);
    s.skewness_t = s.skewness / se1;
    s.kurtosis_t = s.kurtosis / se2;
    s.skewness_prob = 1 - stats::STUDIS(std::fabs(s.skewness_t), df);
    s.kurtosis_prob = 1 - stats::STUDIS(std::fabs(s.kurtosis_t), df);
    return s;
}

} // namespace analyses::stat
