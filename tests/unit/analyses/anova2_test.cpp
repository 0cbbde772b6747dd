// ANOVA-2's analysis. Expected numbers from R on the same single-precision
// values (anova(lm(y ~ block + variety)), pf, qt) for the example wheat trial
// (Clewer and Scarisbrick 2001, Example 10.1: SS 9.78, 6.63, 2.40); an empty
// cell against Yates' missing-plot formula.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "analyses/anova2/anova2_compute.h"
#include "stats/kernels/twoway.h"

namespace {

using namespace analyses::anova2;
using stats::kernels::TwoWayTable;

constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();

// rows[i][j]; NaN leaves the cell empty.
TwoWayTable table_of(const std::vector<std::vector<double>>& rows, double offset = 0)
{
    TwoWayTable t(rows.size(), rows.front().size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = 0; j < rows[i].size(); ++j)
            if (!std::isnan(rows[i][j])) t.add(i, j, static_cast<float>(rows[i][j]) + offset);
    return t;
}

// Blocks by varieties.
const std::vector<std::vector<double>> kWheat = {
    {7.4, 9.8, 7.3, 9.5}, {6.5, 6.8, 6.1, 8.0}, {5.6, 6.2, 6.4, 7.4}};

TEST(Anova2Compute, CompleteTableAndLsd)
{
    TwoWayTable t = table_of(kWheat);
    const Anova2Result r = analyse_table(t);
    EXPECT_EQ(r.df1, 2);
    EXPECT_EQ(r.df2, 3);
    EXPECT_EQ(r.dfe, 6);
    EXPECT_EQ(r.dft, 11);
    EXPECT_TRUE(r.nonadditivity_line);
    EXPECT_EQ(r.df_r, 5);
    EXPECT_NEAR(r.p2, 0.036730, 1e-5);  // pf(5.525, 3, 6, lower.tail = FALSE)
    // qt(0.975, 6) sqrt(2 MSE / 3) with A = 3 blocks.
    EXPECT_NEAR(r.lsd, 2.446911851 * std::sqrt(2 * 0.40000004768 / 3), 1e-4);
    EXPECT_NEAR(r.cv, 100 * std::sqrt(0.40000004768) / 7.25, 1e-5);
}

TEST(Anova2Compute, OneEmptyCellIsYatesEstimate)
{
    std::vector<std::vector<double>> rows = {
        {12.1, 13.4, 11.8, 14.6, 12.9}, {11.5, 12.8, kMissing, 13.9, 12.2},
        {13.0, 14.1, 12.6, 15.3, 13.8}, {10.9, 12.5, 11.2, 13.6, 11.7}};
    TwoWayTable t = table_of(rows);
    // Yates: x = (A R' + B C' - T') / ((A - 1)(B - 1)) over the observed values.
    double r2 = 0, c3 = 0, total = 0;
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = 0; j < 5; ++j) {
            if (std::isnan(rows[i][j])) continue;
            const double y = static_cast<float>(rows[i][j]);
            total += y;
            if (i == 1) r2 += y;
            if (j == 2) c3 += y;
        }
    const double yates = (4 * r2 + 5 * c3 - total) / (3.0 * 4.0);
    const Anova2Result r = analyse_table(t);
    ASSERT_EQ(r.estimates.size(), 1u);
    EXPECT_EQ(r.estimates[0].i, 1u);
    EXPECT_EQ(r.estimates[0].j, 2u);
    EXPECT_NEAR(r.estimates[0].value, yates, 1e-3);
    EXPECT_EQ(r.dft, 18);
    EXPECT_EQ(r.dfe, 11);
    EXPECT_EQ(r.total_count, 20u);
    EXPECT_FALSE(r.nonadditivity_line);
}

// Tables that once divided by zero, ended the program in STUDIN(0) or never
// left the estimation: every one ends with finite figures.
TEST(Anova2Compute, TablesWithoutErrorEnd)
{
    struct Case {
        std::vector<std::vector<double>> rows;
        long dfe;
        std::size_t estimates;
    };
    const std::vector<Case> cases = {
        {{{4, 6}, {5, kMissing}}, 0, 1},                 // 2 x 2, one empty cell
        {{{1, 4, 6}, {2, 5, 7}, {4, 7, kMissing}}, 3, 1},  // additive: SS_E reaches 0
        {{{3, 5, 4}, {kMissing, kMissing, kMissing}}, 0, 0},  // one level of group 1 with data
        {{{2, 2}, {2, 2}}, 1, 0},                        // constant
    };
    for (const Case& c : cases) {
        TwoWayTable t = table_of(c.rows);
        const Anova2Result r = analyse_table(t);
        EXPECT_EQ(r.dfe, c.dfe);
        EXPECT_EQ(r.estimates.size(), c.estimates);
        EXPECT_LT(r.passes, kMaxPasses);
        EXPECT_EQ(r.mse, 0.0);
        EXPECT_FALSE(r.has_f);
        EXPECT_EQ(r.lsd, 0.0);
        EXPECT_EQ(r.cv, 0.0);
        const std::vector<double> coefficients(t.cols(), 0.0);
        const Anova2Contrast k = compute_contrast(r, coefficients);
        EXPECT_FALSE(k.has_f);
        EXPECT_TRUE(std::isfinite(r.ss1) && std::isfinite(r.sse) && r.sse >= 0);
    }
    // The estimate of the additive table is the additive value.
    TwoWayTable t = table_of(cases[1].rows);
    EXPECT_NEAR(analyse_table(t).estimates[0].value, 9.0, 1e-5);
}

} // namespace
