// FACTOR's analysis against R (tests/unit/analyses/factor_reference.R):
// Yates's oats split plot (summary(aov(Y ~ V * N + Error(B / V)))), a
// randomised block with a covariate (drop1(lm(y ~ R + A + x)) and the fitted
// means at the mean covariate), and a missing plot filled with its Yates
// value (error SS and df of lm without that plot).
#include <gtest/gtest.h>

#include <vector>

#include "analyses/factor/factor_compute.h"
#include "stats/kernels/balanced.h"

namespace {

using namespace analyses::factor;

const std::vector<double> kOats{
    117, 114, 161, 141, 105, 140, 118, 156, 111, 130, 157, 174, 70,  108, 126, 149, 96,  124,
    121, 144, 61,  91,  97,  100, 60,  102, 89,  96,  89,  129, 132, 124, 68,  64,  112, 86,
    64,  103, 132, 133, 70,  89,  104, 117, 74,  89,  81,  122, 80,  82,  94,  126, 63,  70,
    109, 99,  62,  90,  100, 116, 89,  82,  86,  104, 97,  99,  119, 121, 53,  74,  118, 113};

TEST(FactorCompute, OatsSplitPlotAgreesWithR)
{
    const ExperimentModel m = catalogue_model(9);
    const std::vector<int> levels{6, 3, 4};
    const FactorResult r = analyse_factorial({.model = &m, .levels = levels, .y = kOats, .x = {}, .missing = 0});
    ASSERT_EQ(r.status, FactorResult::Status::ok);
    ASSERT_EQ(r.sources.size(), 6u);
    const double ss[] = {15875.2777778, 1786.36111111, 6013.30555556, 20020.50, 321.75, 7968.75};
    const long df[] = {5, 2, 10, 3, 6, 45};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(r.sources[i].ss, ss[i], 1e-6) << i;
        EXPECT_EQ(r.sources[i].df, df[i]) << i;
        EXPECT_TRUE(r.sources[i].has_ms);
    }
    // Blocks and varieties against the whole-plot error, the rest against the last.
    EXPECT_NEAR(r.sources[0].f, 5.28005025892, 1e-9);
    EXPECT_NEAR(r.sources[0].prob, 0.0124404238518, 1e-6);
    EXPECT_EQ(r.sources[1].error_df, 10);
    EXPECT_NEAR(r.sources[1].f, 1.48534, 1e-5);
    EXPECT_NEAR(r.sources[1].prob, 0.272386856735, 1e-6);
    EXPECT_NEAR(r.sources[1].s, 5.00554091131, 1e-9);
    EXPECT_NEAR(r.sources[3].f, 37.68565, 1e-5);
    EXPECT_NEAR(r.sources[3].prob, 2.45770955449e-12, 1e-13);
    EXPECT_NEAR(r.sources[3].s, 3.13655271962, 1e-9);
    EXPECT_NEAR(r.sources[4].f, 0.30282, 1e-5);
    EXPECT_FALSE(r.sources[4].has_prob);  // F <= 1
    EXPECT_NEAR(r.sources[4].s, 5.432668671, 1e-8);
    EXPECT_FALSE(r.sources[2].has_f);
    EXPECT_NEAR(r.cv, 12.7988667561, 1e-8);
    EXPECT_NEAR(r.grand_mean, 103.972222222, 1e-8);
    EXPECT_EQ(r.total_df, 71);
    // Means of V:N, variety 2 (Marvellous) at the second nitrogen level.
    ASSERT_EQ(r.means.size(), 4u);
    EXPECT_EQ(r.means[3].source, 4u);
    EXPECT_NEAR(r.means[3].mean[1 * 4 + 1], 108.5, 1e-9);
    EXPECT_NEAR(r.means[1].mean[1], 109.79166667, 1e-7);
    EXPECT_NEAR(r.means[2].total[3], 123.38888889 * 18, 1e-6);
}

TEST(FactorCompute, LargeOffsetsKeepTheirDigits)
{
    // The oats yields moved by 10^7: every sum of squares stays the same.
    std::vector<double> shifted = kOats;
    for (double& v : shifted) v += 1e7;
    const ExperimentModel m = catalogue_model(9);
    const std::vector<int> levels{6, 3, 4};
    const FactorResult r = analyse_factorial({.model = &m, .levels = levels, .y = shifted, .x = {}, .missing = 0});
    EXPECT_NEAR(r.sources[5].ss, 7968.75, 1e-6);
    EXPECT_NEAR(r.sources[4].ss, 321.75, 1e-6);
}

const std::vector<double> kX{10.1, 12.3, 11.0, 9.7, 12.9, 10.4, 11.2, 13.5, 12.1, 10.0, 12.2, 11.6};
const std::vector<double> kY{21.5, 26.0, 23.1, 20.2, 27.4, 22.0, 23.3, 28.8, 25.9, 21.0, 25.5, 24.4};

TEST(FactorCompute, CovarianceAgreesWithR)
{
    const ExperimentModel m = catalogue_model(7);
    const std::vector<int> levels{4, 3};
    const FactorResult r = analyse_factorial({.model = &m, .levels = levels, .y = kY, .x = kX, .missing = 0});
    ASSERT_EQ(r.status, FactorResult::Status::ok);
    EXPECT_NEAR(r.b, 2.24214876033, 1e-10);
    EXPECT_EQ(r.sources[2].df, 5);
    EXPECT_EQ(r.sources[2].df_products, 6);
    EXPECT_NEAR(r.sources[2].ss, 0.352542011019, 1e-10);
    EXPECT_NEAR(r.sources[0].ss, 0.06705380671, 1e-10);
    EXPECT_NEAR(r.sources[1].ss, 0.03098564219, 1e-10);
    EXPECT_NEAR(r.covariate_ss, 5.06912465565, 1e-9);
    EXPECT_NEAR(r.covariate_f, 71.89391, 1e-4);
    EXPECT_NEAR(r.sources[2].sxx, 1.00833333333, 1e-10);
    EXPECT_NEAR(r.sources[1].sxx, 12.3716666667, 1e-9);
    EXPECT_NEAR(r.sources[1].eems, 0.503057054732, 1e-10);
    EXPECT_NEAR(r.sources[1].s, 0.354632575609, 1e-10);
    const double adjusted_a[] = {24.1158402204, 23.9915220386, 24.167637741};
    const double adjusted_r[] = {24.1686088154, 24.1342286501, 24.0941735537, 23.9696556474};
    for (std::size_t j = 0; j < 3; ++j) EXPECT_NEAR(r.means[1].adjusted[j], adjusted_a[j], 1e-9);
    for (std::size_t j = 0; j < 4; ++j) EXPECT_NEAR(r.means[0].adjusted[j], adjusted_r[j], 1e-9);
}

TEST(FactorCompute, CovariateWithoutVariationInTheErrorTermIsRefused)
{
    // The covariate is a block effect: no variation left within the error term.
    const std::vector<double> x{1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};
    const ExperimentModel m = catalogue_model(7);
    const std::vector<int> levels{4, 3};
    const FactorResult r = analyse_factorial({.model = &m, .levels = levels, .y = kY, .x = x, .missing = 0});
    EXPECT_EQ(r.status, FactorResult::Status::covariate_without_variation);
}

TEST(FactorCompute, MissingPlotAtItsYatesValue)
{
    std::vector<double> y = kY;
    y[4] = 24.6666666667;  // Yates's estimate for block 2, treatment 2
    const ExperimentModel m = catalogue_model(7);
    const std::vector<int> levels{4, 3};
    const FactorResult r = analyse_factorial({.model = &m, .levels = levels, .y = y, .x = {}, .missing = 1});
    EXPECT_NEAR(r.sources[2].ss, 1.68611111111, 1e-8);
    EXPECT_EQ(r.sources[2].df, 5);
    EXPECT_EQ(r.count, 11);
    EXPECT_EQ(r.cells, 12);
}

TEST(FactorCompute, NoErrorDfLeavesTestsBlank)
{
    // One replicate of a 2 x 2 RCBD with one plot estimated: the error has df 0.
    const ExperimentModel m = catalogue_model(7);
    const std::vector<int> levels{2, 2};
    const std::vector<double> y{1, 2, 3, 5};
    const FactorResult r = analyse_factorial({.model = &m, .levels = levels, .y = y, .x = {}, .missing = 1});
    EXPECT_EQ(r.sources[2].df, 0);
    EXPECT_FALSE(r.sources[2].has_ms);
    EXPECT_FALSE(r.sources[1].has_f);
    EXPECT_FALSE(r.sources[1].has_s);
    EXPECT_FALSE(r.has_cv);
    // A constant response: zero error mean square gives F = 0, no probability.
    const std::vector<double> flat{4, 4, 4, 4, 4, 4};
    const std::vector<int> l23{2, 3};
    const FactorResult z = analyse_factorial({.model = &m, .levels = l23, .y = flat, .x = {}, .missing = 0});
    EXPECT_EQ(z.sources[2].ss, 0.0);
    EXPECT_TRUE(z.sources[1].has_f);
    EXPECT_EQ(z.sources[1].f, 0.0);
    EXPECT_FALSE(z.sources[1].has_prob);
    EXPECT_EQ(z.cv, 0.0);
}

TEST(FactorCompute, MarginTotalsInMixedRadix)
{
    // 2 x 3 x 2 cells numbered 0..11; the margin of factors 0 and 2 (K = 5).
    std::vector<double> cells(12);
    for (int c = 0; c < 12; ++c) cells[static_cast<std::size_t>(c)] = c;
    const std::vector<int> levels{2, 3, 2};
    const std::vector<double> t = stats::kernels::margin_totals(cells, levels, 5);
    EXPECT_EQ(t, (std::vector<double>{0 + 2 + 4, 1 + 3 + 5, 6 + 8 + 10, 7 + 9 + 11}));
    EXPECT_EQ(stats::kernels::margin_totals(cells, levels, 2), (std::vector<double>{14, 22, 30}));
}

} // namespace
