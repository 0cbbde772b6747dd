// The cross-product accumulators, the line fit, the Gauss-Jordan inverse and
// the multiple regression kernel. Expected values from R
// (tests/unit/stats/regression_reference.R) or worked out by hand where
// stated.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stats/kernels/cross_products.h"
#include "stats/kernels/gauss_jordan.h"
#include "stats/kernels/line_fit.h"
#include "stats/kernels/multiple_regression.h"

namespace {

using namespace stats::kernels;

float f32(double x) { return static_cast<float>(x); }

TEST(PairSums, MergeOfGroupsNearAMillionAgreesWithTwoPasses)
{
    // Values exact in single precision, steps of 1/8 above 1e6: raw power
    // sums would keep no significant digit of SSx here.
    std::vector<double> xs, ys;
    for (int i = 0; i < 30; ++i) {
        xs.push_back(1000000.0 + 0.125 * (i % 7));
        ys.push_back(2000000.0 - 0.25 * (i % 5) + 0.125 * (i % 3));
    }
    PairSums a, b, c, all;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        (i < 7 ? a : i < 19 ? b : c).add(xs[i], ys[i]);
        all.add(xs[i], ys[i]);
    }
    PairSums pooled;
    pooled.merge(a);
    pooled.merge(PairSums{});  // an empty group changes nothing
    pooled.merge(b);
    pooled.merge(c);
    double mx = 0, my = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        mx += xs[i];
        my += ys[i];
    }
    mx /= 30;
    my /= 30;
    double sxx = 0, syy = 0, sxy = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        sxx += (xs[i] - mx) * (xs[i] - mx);
        syy += (ys[i] - my) * (ys[i] - my);
        sxy += (xs[i] - mx) * (ys[i] - my);
    }
    for (const PairSums* s : {&pooled, &all}) {
        EXPECT_EQ(s->count(), 30);
        EXPECT_NEAR(s->mean_x(), mx, 1e-9);
        EXPECT_NEAR(s->mean_y(), my, 1e-9);
        EXPECT_NEAR(s->sum_x(), 30 * mx, 1e-6);
        EXPECT_NEAR(s->ss_x(), sxx, 1e-9 * sxx);
        EXPECT_NEAR(s->ss_y(), syy, 1e-9 * syy);
        EXPECT_NEAR(s->sp_xy(), sxy, 1e-9 * std::sqrt(sxx * syy));
    }
    // Adding to a merged set goes on from the pooled means.
    pooled.add(1000000.5, 2000000.5);
    all.add(1000000.5, 2000000.5);
    EXPECT_NEAR(pooled.ss_x(), all.ss_x(), 1e-9 * all.ss_x());
    EXPECT_NEAR(pooled.sp_xy(), all.sp_xy(), 1e-9 * all.ss_y());
}

TEST(PairSums, ConstantGroupsHaveExactlyNoVariation)
{
    PairSums g1, g2, t;
    for (int i = 0; i < 9; ++i) g1.add(f32(0.1), f32(3.3));
    for (int i = 0; i < 4; ++i) g2.add(f32(0.1), f32(3.3));
    t.merge(g1);
    t.merge(g2);
    for (const PairSums* s : {&g1, &g2, &t}) {
        EXPECT_EQ(s->ss_x(), 0.0);
        EXPECT_EQ(s->ss_y(), 0.0);
        EXPECT_EQ(s->sp_xy(), 0.0);
    }
    EXPECT_EQ(PairSums{}.mean_x(), 0.0);
    EXPECT_EQ(PairSums{}.ss_y(), 0.0);
}

TEST(LineFit, PerfectAndDegenerateFits)
{
    // y = 1 + 2x on x = 1..4 (by hand: SSx 5, SSy 20, SPxy 10).
    LineFit f = fit_line(2.5, 6, 5, 20, 10);
    EXPECT_DOUBLE_EQ(f.b, 2);
    EXPECT_DOUBLE_EQ(f.a, 1);
    EXPECT_DOUBLE_EQ(f.r, 1);
    EXPECT_EQ(f.residual_ss, 0.0);
    // Rounding that leaves SSy a little below b SPxy: no negative residual,
    // |r| held at 1.
    f = fit_line(0, 0, 3, 12 - 1e-14, -6);
    EXPECT_EQ(f.residual_ss, 0.0);
    EXPECT_DOUBLE_EQ(f.r, -1);
    // x constant: b = 0, a = ybar; y constant: r = 0.
    f = fit_line(4, 7, 0, 3, 0);
    EXPECT_EQ(f.b, 0.0);
    EXPECT_EQ(f.a, 7.0);
    EXPECT_EQ(f.r, 0.0);
    EXPECT_EQ(f.residual_ss, 3.0);
    f = fit_line(4, 7, 3, 0, 0);
    EXPECT_EQ(f.r, 0.0);
    EXPECT_EQ(f.residual_ss, 0.0);
}

TEST(CrossProductMatrix, RebuildsRawSumsAndExtremes)
{
    CrossProductMatrix m(3);
    const double rows[4][3] = {{1, 10, 100}, {2, 12, 90}, {4, 11, 95}, {3, 9, 105}};
    for (const auto& r : rows) m.add(r);
    EXPECT_EQ(m.count(), 4);
    // By hand: sums 10, 42, 390; x0 * x1 = 10 + 24 + 44 + 27 = 105.
    EXPECT_DOUBLE_EQ(m.sum(1), 42);
    EXPECT_DOUBLE_EQ(m.uncorrected(0, 1), 105);
    EXPECT_DOUBLE_EQ(m.uncorrected(1, 0), 105);
    EXPECT_DOUBLE_EQ(m.uncorrected(2, 2), 10000 + 8100 + 9025 + 11025);
    EXPECT_DOUBLE_EQ(m.corrected(0, 0), 5);        // 30 - 100/4
    EXPECT_DOUBLE_EQ(m.corrected(1, 2), -25);      // 4070 - 42 * 390 / 4
    EXPECT_DOUBLE_EQ(m.minimum(2), 90);
    EXPECT_DOUBLE_EQ(m.maximum(0), 4);
}

struct InverseCase {
    const char* name;
    int n;
    std::vector<double> a;
    double det;
    std::vector<double> inverse;
    int interchanges;
};

TEST(GaussJordan, InversesDeterminantsAndInterchanges)
{
    const InverseCase cases[] = {
        // Pivot 10 at (3, 3) first, off the diagonal at the second step.
        {"swaps_both", 3, {1, 2, 3, 4, 5, 6, 7, 8, 10}, -3,
         {-2.0 / 3, -4.0 / 3, 1, -2.0 / 3, 11.0 / 3, -2, 1, -2, 1}, 4},
        {"row_only", 2, {0, 1, 2, 0}, -2, {0, 0.5, 1, 0}, 1},
        {"col_only", 2, {0, 2, 1, 0}, -2, {0, 1, 0.5, 0}, 1},
        {"three_cycle", 3, {0, 0, 3, 1, 0, 0, 0, 2, 0}, 6, {0, 1, 0, 0, 0, 0.5, 1.0 / 3, 0, 0}, -1},
        {"spd4", 4, {4, 1, 0.5, 0.2, 1, 3, 0.3, 0.1, 0.5, 0.3, 2, 0.4, 0.2, 0.1, 0.4, 1}, 19.4381,
         {0.2795540716428047, -0.08714843528945729, -0.0514968026710430, -0.02659724973119801,
          -0.0871484352894573, 0.36577649050061473, -0.0317932308198847, -0.00643066966421615,
          -0.0514968026710430, -0.03179323081988466, 0.5597254875733740, -0.21041151141315254,
          -0.0265972497311980, -0.00643066966421616, -0.2104115114131525, 1.09012712147792223},
         0},
        {"identity", 2, {1, 0, 0, 1}, 1, {1, 0, 0, 1}, 0},
    };
    for (const InverseCase& c : cases) {
        std::vector<double> a = c.a;
        const GaussJordanResult r = gauss_jordan_inverse(a, c.n, 1e-10);
        EXPECT_FALSE(r.singular) << c.name;
        EXPECT_NEAR(r.determinant, c.det, 1e-12 * std::fabs(c.det)) << c.name;
        if (c.interchanges >= 0) {
            EXPECT_EQ(r.interchanges, c.interchanges) << c.name;
        }
        for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], c.inverse[i], 1e-13) << c.name << " " << i;
    }
}

TEST(GaussJordan, SingularBelowTheTolerance)
{
    // Exact multiples by 2 and by 3, a zero row, and a pivot just above a
    // tolerance that the caller sets.
    std::vector<double> twice{1, 2, 2, 4};
    EXPECT_TRUE(gauss_jordan_inverse(twice, 2, 1e-10).singular);
    // The correlation matrix of x and 3x: the second pivot is rounding
    // (about 1e-16), far below 1e-10 and, unlike 1e-25, caught.
    const double r = (3.0 * 0.1) / (0.1 * 3.0);
    std::vector<double> corr{1, r, r, 1};
    const GaussJordanResult g = gauss_jordan_inverse(corr, 2, 1e-10);
    EXPECT_TRUE(g.singular);
    EXPECT_EQ(g.determinant, 0.0);
    std::vector<double> zero_row{1, 2, 0, 0};
    EXPECT_TRUE(gauss_jordan_inverse(zero_row, 2, 1e-10).singular);
    std::vector<double> small{1e-8, 0, 0, 1};
    EXPECT_FALSE(gauss_jordan_inverse(small, 2, 1e-10).singular);
    std::vector<double> small2{1e-8, 0, 0, 1};
    EXPECT_TRUE(gauss_jordan_inverse(small2, 2, 1e-6).singular);
}

TEST(MultipleRegression, AgreesWithLm)
{
    // R: lm(y ~ x1 + x2) of regression_reference.R on single-precision values.
    const double x1[] = {2.1, 3.4, 1.8, 5.6, 4.2, 6.3, 2.9, 5.1};
    const double x2[] = {10.5, 12.1, 9.8, 15.2, 11.7, 16.8, 10.9, 14.4};
    const double y[] = {5.2, 7.9, 4.4, 12.8, 9.1, 14.7, 6.3, 11.2};
    CrossProductMatrix m(3);
    for (int i = 0; i < 8; ++i) {
        const double row[3] = {f32(x1[i]), f32(x2[i]), f32(y[i])};
        m.add(row);
    }
    const CorrelationMatrices c = correlation_matrices(m);
    const RegressionFit f = fit_regression(m, c, 1e-10);
    ASSERT_FALSE(f.singular);
    EXPECT_NEAR(f.determinant, 0.0625209966830402, 1e-12);
    EXPECT_NEAR(f.intercept, -3.005965916007968, 1e-10);
    EXPECT_NEAR(f.b[0], 1.553703137724922, 1e-11);
    EXPECT_NEAR(f.b[1], 0.462144477556799, 1e-11);
    EXPECT_NEAR(f.r_square, 0.997172834013998, 1e-12);
    EXPECT_NEAR(f.ss_regression, 95.00418776127 + 0.58479799614, 1e-9);
    EXPECT_NEAR(f.ss_residual, 0.27101212543, 1e-9);
    EXPECT_NEAR(f.xtx_inverse[0], 0.838512515044780, 1e-11);
    EXPECT_NEAR(f.xtx_inverse[1], -0.535809462606727, 1e-11);
    EXPECT_NEAR(f.xtx_inverse[3], 0.365215885736525, 1e-11);
    EXPECT_NEAR(m.uncorrected(0, 1), 425.979990787506, 1e-9);
}

TEST(MultipleRegression, ConstantPredictorIsSingular)
{
    CrossProductMatrix m(3);
    for (int i = 0; i < 6; ++i) {
        const double row[3] = {static_cast<double>(i), 5.0, 2.0 * i + (i % 2)};
        m.add(row);
    }
    const CorrelationMatrices c = correlation_matrices(m);
    EXPECT_EQ(c.correlation[1 * 3 + 1], 0.0);
    EXPECT_EQ(c.correlation[1 * 3 + 0], 0.0);
    const RegressionFit f = fit_regression(m, c, 1e-10);
    EXPECT_TRUE(f.singular);
    EXPECT_EQ(f.determinant, 0.0);
}

} // namespace
