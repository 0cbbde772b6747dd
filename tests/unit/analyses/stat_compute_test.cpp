// STAT's statistics of one variable. Expected values from R
// (tests/unit/analyses/reference.R: the skewness and kurtosis formulas written
// out, pt() for the probabilities) on the same single-precision values.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analyses/stat/stat_compute.h"

namespace {

using analyses::stat::compute_variable_stats;
using analyses::stat::VariableStats;

VariableStats stats_of(const std::vector<float>& xs, bool shape = true)
{
    stats::kernels::Moments m;
    for (float x : xs) m.add(x);
    return compute_variable_stats(m, shape);
}

TEST(StatCompute, TenValuesAgreeWithR)
{
    VariableStats s = stats_of({12.5f, 14.25f, 9.75f, 11.0f, 15.5f, 13.25f, 10.5f, 18.75f, 12.0f, 11.5f});
    EXPECT_EQ(s.n, 10);
    EXPECT_EQ(s.minimum, 9.75);
    EXPECT_EQ(s.maximum, 18.75);
    EXPECT_EQ(s.sum, 129.0);
    EXPECT_NEAR(s.mean, 12.9, 1e-12);
    EXPECT_NEAR(s.variance, 7.2388888888889, 1e-12);
    EXPECT_NEAR(s.sd, 2.6905183308963, 1e-12);
    EXPECT_NEAR(s.se, 0.8508166012067, 1e-12);
    ASSERT_TRUE(s.has_shape);
    EXPECT_NEAR(s.skewness, 1.1752493542296, 1e-11);
    EXPECT_NEAR(s.skewness_t, 1.7105908850463, 1e-11);
    EXPECT_NEAR(s.kurtosis, 1.3643198433561, 1e-11);
    EXPECT_NEAR(s.kurtosis_t, 1.0225378310571, 1e-11);
    // STUDIS is the program's own t distribution, good to about 1e-7.
    EXPECT_NEAR(s.skewness_prob, 0.0606603425723, 1e-6);
    EXPECT_NEAR(s.kurtosis_prob, 0.1666121901026, 1e-6);
}

TEST(StatCompute, SkewedSampleAgreesWithR)
{
    VariableStats s = stats_of({1.2f, 1.5f, 1.1f, 1.3f, 2.8f, 1.4f, 1.25f, 4.6f, 1.05f, 1.35f, 1.6f, 9.9f});
    EXPECT_NEAR(s.skewness, 2.69048823797, 1e-10);
    EXPECT_NEAR(s.skewness_t, 4.22168487617, 1e-10);
    EXPECT_NEAR(s.skewness_prob, 7.16156162190e-04, 1e-6);
    EXPECT_NEAR(s.kurtosis, 7.52568418059, 1e-10);
    EXPECT_NEAR(s.kurtosis_t, 6.10728806267, 1e-10);
    EXPECT_NEAR(s.kurtosis_prob, 3.82878429409e-05, 1e-6);
}

TEST(StatCompute, ShapeNeedsTenValuesAndTheRequest)
{
    std::vector<float> nine{101.5f, 98.2f, 103.7f, 99.9f, 100.4f, 97.6f, 102.3f, 104.8f, 96.1f};
    VariableStats s = stats_of(nine);
    EXPECT_FALSE(s.has_shape);
    EXPECT_NEAR(s.variance, 8.300006484991, 1e-9);  // R
    nine.push_back(100.0f);
    EXPECT_TRUE(stats_of(nine).has_shape);
    EXPECT_FALSE(stats_of(nine, false).has_shape);
}

TEST(StatCompute, NoneAndOneValue)
{
    VariableStats none = stats_of({});
    EXPECT_EQ(none.n, 0);
    EXPECT_EQ(none.sum, 0.0);
    EXPECT_EQ(none.mean, 0.0);
    EXPECT_EQ(none.variance, 0.0);
    EXPECT_FALSE(none.has_shape);
    VariableStats one = stats_of({7.25f});
    EXPECT_EQ(one.mean, 7.25);
    EXPECT_EQ(one.minimum, 7.25);
    EXPECT_EQ(one.variance, 0.0);
    EXPECT_EQ(one.sd, 0.0);
    EXPECT_EQ(one.se, 0.0);
}

TEST(StatCompute, ConstantSampleHasNoShape)
{
    // 23 values of 0.1: raw power sums give a variance of noise and a
    // skewness of any size; the t tests of 0 have probability 1/2.
    VariableStats s = stats_of(std::vector<float>(23, 0.1f));
    EXPECT_EQ(s.variance, 0.0);
    EXPECT_EQ(s.skewness, 0.0);
    EXPECT_EQ(s.kurtosis, 0.0);
    EXPECT_EQ(s.skewness_t, 0.0);
    EXPECT_DOUBLE_EQ(s.skewness_prob, 0.5);
    EXPECT_DOUBLE_EQ(s.kurtosis_prob, 0.5);
}

TEST(StatCompute, LargeCountsDoNotOverflow)
{
    // 32767 values: N (N - 1)^2 is about 3.5e13, beyond 32-bit integers.
    std::vector<float> xs;
    for (int i = 0; i < 32767; ++i) xs.push_back(static_cast<float>(i % 100));
    VariableStats s = stats_of(xs);
    const double n = 32767;
    const double se2 = std::sqrt(24 * n * (n - 1) * (n - 1) / ((n - 3) * (n - 2) * (n + 3) * (n + 5)));
    EXPECT_NEAR(s.kurtosis_t, s.kurtosis / se2, 1e-12);
    EXPECT_NEAR(se2, std::sqrt(24 / n), 1e-4);
    EXPECT_NEAR(s.kurtosis, -1.2, 0.01);  // a uniform distribution
}

} // namespace
