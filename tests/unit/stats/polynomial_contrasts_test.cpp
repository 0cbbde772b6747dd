// The polynomial contrasts and the single-df contrast test. Expected
// coefficients: exact rational Gram-Schmidt (orthogonal_polynomials.py);
// their directions against R's contr.poly (contr_poly.R); the tests against
// SS = r (sum c y)^2 / sum c^2 and R's pf.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stats/kernels/contrast_test.h"
#include "stats/kernels/orthogonal_polynomials.h"

namespace {

using stats::kernels::contrast_test;
using stats::kernels::polynomial_contrasts;

struct PolyCase {
    std::vector<double> levels, linear, quadratic, cubic;
};

const PolyCase kExact[] = {
    {{1, 2, 3, 4},
     {-6, -2, 2, 6},
     {0.20000000000000001, -0.20000000000000001, -0.20000000000000001, 0.20000000000000001},
     {-0.028571428571428571, 0.085714285714285715, -0.085714285714285715, 0.028571428571428571}},
    {{10, 20, 40, 80},
     {-110, -70, 10, 170},
     {0.38709677419354838, -0.077419354838709681, -0.56129032258064515, 0.25161290322580643},
     {-0.12043010752688173, 0.21075268817204301, -0.10537634408602151, 0.015053763440860216}},
    {{0, 1, 2, 5, 9},
     {-17, -12, -7, 8, 28},
     {1, 0.080000000000000002, -0.61361702127659579, -1.3361702127659574, 0.8697872340425532},
     {-1, 0.65837696335078533, 1.1396160558464223, -1.0610820244328099, 0.26308900523560208}},
    {{900, 905, 915, 930, 950},
     {-100, -75, -25, 50, 150},
     {0.00031568978217405032, 5.2614963695675047e-05, -0.0002981514609421586, -0.00038584306710161704, 0.00031568978217405032},
     {-3.4498134082172829e-06, 2.5873600561629623e-06, 4.3122667602716036e-06, -4.7434934362987645e-06, 1.2936800280814812e-06}},
    {{0.5, 1.5, 2.5, 3.5, 4.5, 5.5},
     {-15, -9, -3, 3, 9, 15},
     {0.54794520547945202, -0.1095890410958904, -0.43835616438356162, -0.43835616438356162, -0.1095890410958904, 0.54794520547945202},
     {-0.25316455696202533, 0.35443037974683544, 0.20253164556962025, -0.20253164556962025, -0.35443037974683544, 0.25316455696202533}},
};

void expect_close(const std::vector<double>& got, const std::vector<double>& want, const char* what)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    double scale = 0;
    for (double w : want) scale = std::max(scale, std::fabs(w));
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-11 * scale) << what << " " << i;
}

TEST(PolynomialContrasts, AgreeWithExactGramSchmidt)
{
    for (const PolyCase& c : kExact) {
        const auto p = polynomial_contrasts(c.levels);
        ASSERT_TRUE(p.has_quadratic && p.has_cubic) << c.levels[0];
        expect_close(p.linear, c.linear, "linear");
        expect_close(p.quadratic, c.quadratic, "quadratic");
        expect_close(p.cubic, c.cubic, "cubic");
    }
}

TEST(PolynomialContrasts, AreRsContrPolyUpToAPositiveFactor)
{
    struct Case {
        std::vector<double> levels;
        std::vector<std::vector<double>> r;  // contr.poly's columns 1-3
    } cases[] = {
        {{10, 20, 40, 80},
         {{-0.512877644532172, -0.32637668288411, 0.0466252404120157, 0.792629087004267},
          {0.529627141332376, -0.105925428266475, -0.767959354931945, 0.344257641866044},
          {-0.454369467397652, 0.795146567945891, -0.397573283972945, 0.0567961834247063}}},
        {{900, 905, 915, 930, 950},
         {{-0.492365963917331, -0.369274472937998, -0.123091490979333, 0.246182981958666, 0.738548945875996},
          {0.475997296813151, 0.0793328828021917, -0.449553002545753, -0.58177447388274, 0.475997296813151},
          {-0.440385506050544, 0.330289129537908, 0.55048188256318, -0.605530070819498, 0.165144564768954}}},
    };
    for (const Case& c : cases) {
        const auto p = polynomial_contrasts(c.levels);
        const std::vector<double>* ours[] = {&p.linear, &p.quadratic, &p.cubic};
        for (int k = 0; k < 3; ++k) {
            const double factor = (*ours[k])[0] / c.r[k][0];
            EXPECT_GT(factor, 0) << k;
            for (std::size_t i = 0; i < c.levels.size(); ++i)
                EXPECT_NEAR((*ours[k])[i] / factor, c.r[k][i], 1e-12) << c.levels[0] << " degree " << k + 1 << " " << i;
        }
    }
}

// The tests of the three polynomials, as SS and F.
std::vector<double> ss_and_f(const std::vector<double>& levels, const std::vector<double>& means)
{
    const auto p = polynomial_contrasts(levels);
    std::vector<double> out;
    for (const auto* c : {&p.linear, &p.quadratic, &p.cubic}) {
        const auto t = contrast_test(means, 4.0, *c, 1.9, 16);
        out.push_back(t.ss);
        out.push_back(t.f);
    }
    return out;
}

TEST(PolynomialContrasts, ShiftingTheLevelsChangesNoTest)
{
    const std::vector<double> means{41.2, 44.8, 47.1, 46.3, 42.0};
    const std::vector<double> base = ss_and_f({0, 5, 15, 30, 50}, means);
    for (double shift : {1.0, 100.0, 500.0, 950.0}) {
        const std::vector<double> shifted = ss_and_f({shift, shift + 5, shift + 15, shift + 30, shift + 50}, means);
        for (std::size_t i = 0; i < base.size(); ++i) EXPECT_NEAR(shifted[i], base[i], 1e-9 * base[i]) << shift << " " << i;
    }
    // R: 4 * colSums(p * y)^2 / colSums(p^2) with p = contr.poly(5, scores = levels).
    EXPECT_NEAR(base[2], 98.129482517483, 1e-9);
}

TEST(PolynomialContrasts, AVanishingPolynomialHasNoCoefficients)
{
    // Symmetric about 0: the cubic is odd, so it is 0 at level 0.
    const auto p = polynomial_contrasts(std::vector<double>{-3, -1, 1, 3});
    EXPECT_TRUE(p.has_quadratic);
    EXPECT_FALSE(p.has_cubic);
    EXPECT_TRUE(p.cubic.empty());
}

TEST(ContrastTest, AgreesWithTheTextbookFormulas)
{
    // The worked example: levels 1-4, means 10, 12, 15, 16, r = 4, EMS = 2,
    // 12 df. SS = r (sum c y)^2 / sum c^2; Prob from R's pf(44.1, 1, 12).
    const std::vector<double> means{10, 12, 15, 16};
    const auto t = contrast_test(means, 4.0, std::vector<double>{-6, -2, 2, 6}, 2, 12);
    EXPECT_NEAR(t.ss, 88.2, 1e-12);
    EXPECT_NEAR(t.effect, 0.525, 1e-12);
    EXPECT_NEAR(t.error, std::sqrt(2.0 / 4 / 80), 1e-12);
    EXPECT_NEAR(t.f, 44.1, 1e-12);
    ASSERT_TRUE(t.has_prob);
    EXPECT_NEAR(t.prob, 2.392042671e-05, 1e-13);
    // Unequal counts: SS = (sum c y)^2 / sum(c^2 / n).
    const auto u = contrast_test(means, std::vector<double>{2, 4, 4, 8}, std::vector<double>{1, 1, -1, -1}, 2, 12);
    EXPECT_NEAR(u.ss, 81.0 / (1.0 / 2 + 1.0 / 4 + 1.0 / 4 + 1.0 / 8), 1e-12);
}

TEST(ContrastTest, FOfOneZeroErrorAndZeroCoefficients)
{
    // SS = 2 (3 - 4)^2 / 2 = 1 = EMS: F exactly 1 has no probability.
    const auto one = contrast_test(std::vector<double>{3, 4, 5, 6}, 2.0, std::vector<double>{1, -1, 0, 0}, 1, 6);
    EXPECT_DOUBLE_EQ(one.f, 1.0);
    EXPECT_FALSE(one.has_prob);
    // EMS = 0: Error and F are 0.
    const auto zero = contrast_test(std::vector<double>{3, 4, 5, 6}, 2.0, std::vector<double>{1, -1, 0, 0}, 0, 6);
    EXPECT_TRUE(zero.tested);
    EXPECT_EQ(zero.error, 0);
    EXPECT_EQ(zero.f, 0);
    EXPECT_FALSE(zero.has_prob);
    // All coefficients 0: nothing is tested, every value 0.
    const auto none = contrast_test(std::vector<double>{3, 4, 5, 6}, 2.0, std::vector<double>{0, 0, 0, 0}, 1, 6);
    EXPECT_FALSE(none.tested);
    EXPECT_EQ(none.ss, 0);
    EXPECT_EQ(none.effect, 0);
    EXPECT_FALSE(none.has_prob);
}

} // namespace
