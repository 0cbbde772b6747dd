#pragma once
// The two tests of T-TEST from the samples' summaries: the F test of the two
// variances, then the paired, pooled or unpooled (Welch) t test of the means
// with the half-width of the confidence interval of their difference.
// Pure: no screen, no file.
namespace analyses::ttest {

struct SampleSummary {
    int n = 0;
    double mean = 0;
    double variance = 0;  // about the mean, n - 1 in the denominator
};

struct TtestInput {
    SampleSummary s1, s2;
    bool paired = false;
    // Variance of the paired differences x2 - x1 (about their own mean), for
    // a paired test.
    double difference_variance = 0;
    double alpha = 0.05;
};

enum class TtestFailure {
    none,
    sample1_zero_variance,
    sample2_zero_variance,
    differences_zero_variance,
};

struct TtestResult {
    TtestFailure failure = TtestFailure::none;
    double f = 0;
    int f_numerator_df = 0, f_denominator_df = 0;
    double pf = 0;          // two-sided, at most 1
    bool f_significant = false;  // pF <= alpha
    double pooled_variance = 0;  // pooled test only
    double vd = 0;          // variance of the difference between the means
    int dft = 0;
    double t = 0;
    double pt = 0;
    double difference = 0;  // |m1 - m2|
    double half_width = 0;  // STUDIN(dft, alpha) * sqrt(vd)

    bool pooled(bool paired) const { return !f_significant && !paired; }
};

TtestResult compute_ttest(const TtestInput& in);

} // namespace analyses::ttest
