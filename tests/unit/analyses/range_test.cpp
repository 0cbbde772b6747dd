// RANGE: the ranking, the letters of each test and the report. Letters from
// range_letters.R (R's qt for the LSD, the Q and D formulas and the sweep
// written out in R); the method's own small cases worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "analyses/range/range_compute.h"
#include "analyses/range/range_dialog.h"
#include "analyses/range/range_report.h"
#include "services/report_sink.h"
#include "stats/studin.h"

namespace {

using namespace analyses::range;

struct LetterCase {
    std::vector<double> means;
    RangeTest test;
    double alpha, mse;
    int r, df;
    std::vector<std::string> letters;  // by input order
};

const std::vector<LetterCase> kFromR = {
    {{26.8, 31.2, 22.1, 28.4, 24, 30.1}, RangeTest::lsd, 0.05, 4.6, 4, 15, {" BC ", "A   ", "   D", "AB  ", "  CD", "A   "}},
    {{26.8, 31.2, 22.1, 28.4, 24, 30.1}, RangeTest::duncan, 0.05, 4.6, 4, 15, {" BC ", "A   ", "   D", "AB  ", "  CD", "AB  "}},
    {{26.8, 31.2, 22.1, 28.4, 24, 30.1}, RangeTest::tukey, 0.05, 4.6, 4, 15, {"ABC", "A  ", "  C", "AB ", " BC", "A  "}},
    {{26.8, 31.2, 22.1, 28.4, 24, 30.1}, RangeTest::snk, 0.05, 4.6, 4, 15, {" BC ", "A   ", "   D", "AB  ", "  CD", "AB  "}},
    {{26.8, 31.2, 22.1, 28.4, 24, 30.1}, RangeTest::lsd, 0.01, 4.6, 4, 15, {"AB ", "A  ", "  C", "AB ", " BC", "A  "}},
    {{26.8, 31.2, 22.1, 28.4, 24, 30.1}, RangeTest::duncan, 0.01, 4.6, 4, 15, {"AB ", "A  ", "  C", "AB ", " BC", "A  "}},
    {{26.8, 31.2, 22.1, 28.4, 24, 30.1}, RangeTest::tukey, 0.01, 4.6, 4, 15, {"ABC", "A  ", "  C", "AB ", " BC", "AB "}},
    {{26.8, 31.2, 22.1, 28.4, 24, 30.1}, RangeTest::snk, 0.01, 4.6, 4, 15, {"ABC", "A  ", "  C", "AB ", " BC", "A  "}},
    {{26.8, 31.2, 22.1, 28.4, 24, 30.1}, RangeTest::lsd, 0.10, 4.6, 4, 15, {"  C ", "A   ", "   D", " BC ", "   D", "AB  "}},
    {{26.8, 31.2, 22.1, 28.4, 24, 30.1}, RangeTest::duncan, 0.10, 4.6, 4, 15, {"  C ", "A   ", "   D", " BC ", "   D", "AB  "}},
    {{20, 15, 14, 9}, RangeTest::duncan, 0.05, 1, 1, 2, {"A ", "AB", "AB", " B"}},
    {{12.1, 14.3, 13, 15.8, 11.2, 16.4, 14.9, 12.7}, RangeTest::lsd, 0.05, 1.2, 3, 14, {"    E", " BCD ", "  CDE", "AB   ", "    E", "A    ", "ABC  ", "   DE"}},
    {{12.1, 14.3, 13, 15.8, 11.2, 16.4, 14.9, 12.7}, RangeTest::duncan, 0.05, 1.2, 3, 14, {"    E", " BCD ", "  CDE", "AB   ", "    E", "A    ", "ABC  ", "   DE"}},
    {{12.1, 14.3, 13, 15.8, 11.2, 16.4, 14.9, 12.7}, RangeTest::tukey, 0.05, 1.2, 3, 14, {"  CD", "ABCD", " BCD", "AB  ", "   D", "A   ", "ABC ", " BCD"}},
    {{12.1, 14.3, 13, 15.8, 11.2, 16.4, 14.9, 12.7}, RangeTest::snk, 0.05, 1.2, 3, 14, {"  CD", "ABC ", " BCD", "A   ", "   D", "A   ", "AB  ", " BCD"}},
};

TEST(RangeLetters, AgreeWithTheSweepInR)
{
    for (std::size_t i = 0; i < kFromR.size(); ++i) {
        const LetterCase& c = kFromR[i];
        const RangeResult r = compute_range(c.means, {.test = c.test, .alpha = c.alpha, .mse = c.mse, .r = c.r, .df = c.df});
        ASSERT_FALSE(r.too_many_columns) << i;
        EXPECT_EQ(r.letters, c.letters) << "case " << i;
    }
}

// An MSE that makes the LSD 2 on 10 df with 3 observations per mean.
RangeParams lsd_of_two()
{
    const double t = stats::STUDIN(10, 0.05);
    return {.test = RangeTest::lsd, .alpha = 0.05, .mse = 3 * (2 / t) * (2 / t) / 2, .r = 3, .df = 10};
}

TEST(RangeLetters, TheSmallCasesByHand)
{
    const RangeParams p = lsd_of_two();
    ASSERT_NEAR(compute_range(std::vector<double>{1, 2, 3}, p).lsd, 2.0, 1e-12);
    struct Case {
        std::vector<double> means;
        std::vector<std::string> letters;
    } cases[] = {
        {{10, 9.8, 9.5, 8.7}, {"A", "A", "A", "A"}},    // all within reach of the largest: one column
        {{10, 9, 5}, {"A ", "A ", " B"}},
        {{10, 8.5, 7}, {"A ", "AB", " B"}},               // the group from 8.5 reaches further: kept
        {{10, 9.5, 9, 2}, {"A ", "A ", "A ", " B"}},      // the group from 9.5 adds nothing: cleared
        {{2, 9, 10, 9.5}, {" B", "A ", "A ", "A "}},      // the same, in another input order
    };
    for (const Case& c : cases) EXPECT_EQ(compute_range(c.means, p).letters, c.letters) << c.means[0];
}

TEST(RangeLetters, LsdIsStudentsTTimesTheStandardErrorOfADifference)
{
    // R: qt(1 - alpha/2, df) * sqrt(2 * MSE / r); Hill's approximation is
    // within 1e-5 of it at these points.
    struct Case {
        double alpha;
        int df;
        double qt;
    } cases[] = {{0.05, 15, 2.131449546}, {0.01, 15, 2.946712883}, {0.10, 15, 1.753050356}, {0.05, 3, 3.182446305}};
    for (const Case& c : cases) {
        const RangeResult r = compute_range(std::vector<double>{3, 2, 1},
                                            {.test = RangeTest::lsd, .alpha = c.alpha, .mse = 4.6, .r = 4, .df = c.df});
        EXPECT_NEAR(r.lsd, c.qt * std::sqrt(2 * 4.6 / 4), 1e-5) << c.alpha << " " << c.df;
        EXPECT_NEAR(r.s, std::sqrt(4.6 / 4), 1e-15);
    }
}

TEST(RangeLetters, RankingExchangesOnlyWhereTheOrderAsks)
{
    EXPECT_EQ(rank_means(std::vector<double>{5, 7, 5, 7}), (std::vector<int>{1, 3, 0, 2}));
    // A wide gap carries the second 3 past the first.
    EXPECT_EQ(rank_means(std::vector<double>{1, 3, 3, 5}), (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(rank_means(std::vector<double>{4, 4, 4}), (std::vector<int>{0, 1, 2}));
}

TEST(RangeLetters, EveryLetterMarksARunWithinTheCriticalValueOfItsFirst)
{
    std::mt19937 gen(15);
    std::uniform_real_distribution<double> mean(10, 30);
    const RangeTest tests[] = {RangeTest::lsd, RangeTest::duncan, RangeTest::tukey, RangeTest::snk};
    for (int round = 0; round < 200; ++round) {
        const int n = 3 + round % 25;
        std::vector<double> means(static_cast<std::size_t>(n));
        for (double& m : means) m = mean(gen);
        const RangeParams p{.test = tests[round % 4], .alpha = round % 8 < 4 ? 0.05 : 0.01, .mse = 2.0 + round % 7,
                            .r = 3, .df = 2 + round % 30};
        const RangeResult r = compute_range(means, p);
        if (r.too_many_columns) continue;
        std::vector<double> ranked;
        for (int k : r.ranking) ranked.push_back(means[static_cast<std::size_t>(k)]);
        for (int k = 1; k < n; ++k) ASSERT_GE(ranked[static_cast<std::size_t>(k - 1)], ranked[static_cast<std::size_t>(k)]);
        for (int k = 0; k < n; ++k)
            ASSERT_NE(r.letters[static_cast<std::size_t>(r.ranking[static_cast<std::size_t>(k)])].find_first_not_of(' '),
                      std::string::npos) << "round " << round << " rank " << k;
        for (int col = 0; col < r.columns; ++col) {
            int first = -1, last = -1;
            for (int k = 0; k < n; ++k) {
                const std::string& l = r.letters[static_cast<std::size_t>(r.ranking[static_cast<std::size_t>(k)])];
                if (l[static_cast<std::size_t>(col)] == ' ') continue;
                ASSERT_EQ(l[static_cast<std::size_t>(col)], static_cast<char>('A' + col));
                if (first < 0) first = k;
                ASSERT_TRUE(last < 0 || last == k - 1) << "round " << round << ": column " << col << " has a gap";
                last = k;
            }
            ASSERT_GE(first, 0) << "round " << round << ": column " << col << " is empty";
            const double c = critical_value(p, r.lsd, r.s, n, first, last);
            EXPECT_LT(ranked[static_cast<std::size_t>(first)] - ranked[static_cast<std::size_t>(last)], c)
                << "round " << round << " column " << col;
        }
    }
}

TEST(RangeLetters, MoreThanFortyColumnsIsRefused)
{
    // 45 means 10 apart with an LSD of 2: a column each.
    std::vector<double> means;
    for (int i = 0; i < 45; ++i) means.push_back(10.0 * i);
    EXPECT_TRUE(compute_range(means, lsd_of_two()).too_many_columns);
    means.resize(40);
    const RangeResult r = compute_range(means, lsd_of_two());
    ASSERT_FALSE(r.too_many_columns);
    EXPECT_EQ(r.columns, 40);
    // Letters go on past 'Z'.
    EXPECT_EQ(r.letters[0], std::string(39, ' ') + static_cast<char>('A' + 39));
}

TEST(RangeRequest, Validity)
{
    RangeRequest ok{.n = 4, .disk = false, .params = {.test = RangeTest::lsd, .alpha = 0.05, .mse = 2, .r = 3, .df = 10}};
    EXPECT_EQ(check_request(ok, nullptr), Validity::valid);
    auto with = [&](auto change) {
        RangeRequest q = ok;
        change(q);
        return check_request(q, nullptr);
    };
    EXPECT_EQ(with([](RangeRequest& q) { q.n = 2; }), Validity::incomplete);
    EXPECT_EQ(with([](RangeRequest& q) { q.params.df = 0; }), Validity::incomplete);
    EXPECT_EQ(with([](RangeRequest& q) { q.params.mse = 0; }), Validity::incomplete);
    EXPECT_EQ(with([](RangeRequest& q) { q.params.r = 0; }), Validity::incomplete);   // gave inf
    EXPECT_EQ(with([](RangeRequest& q) { q.params.r = -3; }), Validity::incomplete);  // gave nan
    EXPECT_EQ(with([](RangeRequest& q) { q.params.test = RangeTest::none; }), Validity::incomplete);
    EXPECT_EQ(with([](RangeRequest& q) { q.disk = true; q.first = 1; q.variable = 1; }), Validity::incomplete);
    EXPECT_EQ(with([](RangeRequest& q) { q.params.alpha = 0.10; }), Validity::valid);
    EXPECT_EQ(with([](RangeRequest& q) { q.params.alpha = 0.10; q.params.test = RangeTest::duncan; }), Validity::valid);
    EXPECT_EQ(with([](RangeRequest& q) { q.params.alpha = 0.10; q.params.test = RangeTest::tukey; }),
              Validity::alpha_unsupported);
    EXPECT_EQ(with([](RangeRequest& q) { q.params.alpha = 0.10; q.params.test = RangeTest::snk; }),
              Validity::alpha_unsupported);
}

} // namespace
