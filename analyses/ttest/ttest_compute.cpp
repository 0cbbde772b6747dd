#include "analyses/ttest/ttest_compute.h"

#include <algorithm>
#include <cmath>

#include "stats/probability.h"

namespace analyses::ttest {

TtestResult compute_ttest(const TtestInput& in)
{
    TtestResult r;
    const SampleSummary& a = in.s1;
    const SampleSummary& b = in.s2;
    const int df1 = a.n - 1, df2 = b.n - 1;
    if (a.variance > b.variance) {
        if (b.variance == 0) return {.failure = TtestFailure::sample2_zero_variance};
        r.f = a.variance / b.variance;
        r.f_numerator_df = df1;
        r.f_denominator_df = df2;
    } else {
        if (a.variance == 0) return {.failure = TtestFailure::sample1_zero_variance};
        r.f = b.variance / a.variance;
        r.f_numerator_df = df2;
        r.f_denominator_df = df1;
    }
    // Doubling the upper tail of F exceeds 1 when F is near 1 with the larger
    // df in the numerator; a probability is printed as at most 1.
    const double pf = 2.0 * stats::FISDIS(r.f, r.f_numerator_df, r.f_denominator_df);
    r.f_significant = !(pf > in.alpha);
    r.pf = std::min(1.0, pf);

    if (in.paired) {
        // From the deviations of the differences, so the variance is never
        // negative by cancellation.
        r.dft = a.n - 1;
        r.vd = in.difference_variance / a.n;
        if (!(r.vd > 0)) return {.failure = TtestFailure::differences_zero_variance};
    } else if (!r.f_significant) {
        r.dft = df1 + df2;
        r.pooled_variance = (df1 * a.variance + df2 * b.variance) / r.dft;
        r.vd = static_cast<double>(a.n + b.n) * r.pooled_variance / (static_cast<double>(a.n) * b.n);
    } else {
        const double q1 = a.variance / a.n, q2 = b.variance / b.n;
        r.vd = q1 + q2;
        const double df = r.vd * r.vd / (q1 * q1 / df1 + q2 * q2 / df2);
        r.dft = std::max(1, static_cast<int>(std::min(df, 2147483647.0)));
    }
    r.t = (a.mean - b.mean) / std::sqrt(r.vd);
    r.pt = (1.0 - stats::STUDIS(std::fabs(r.t), r.dft)) * 2.0;
    r.difference = std::fabs(a.mean - b.mean);
    r.half_width = stats::STUDIN(r.dft, in.alpha) * std::sqrt(r.vd);
    return r;
}

} // namespace analyses::ttest
