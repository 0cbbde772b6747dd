// NEIGHBOR's strips, adjustment and components on small layouts, and the
// runs the entry refuses or stores. Whole reports are pinned end to end
// against R (tests/e2e/neighbor).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyses/neighbor/neighbor.h"
#include "analyses/neighbor/neighbor_compute.h"
#include "datafile/missing_value.h"
#include "tests/fixtures/active_file_test.h"

namespace {

using namespace analyses::neighbor;

std::vector<Plot> plots(const std::vector<int>& numbers)
{
    std::vector<Plot> out;
    for (int p : numbers) out.push_back({p % 3 + 1, p, 10.0 + p % 5});
    return out;
}

std::vector<int> range(int from, int to, int step = 1)
{
    std::vector<int> out;
    for (int p = from; step > 0 ? p <= to : p >= to; p += step) out.push_back(p);
    return out;
}

std::vector<int> join(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(NeighborLayout, StripBasesOfLayouts)
{
    struct Case {
        const char* what;
        std::vector<int> kept, user, missing;
        std::vector<int> bases;  // one per strip
    } cases[] = {
        {"a gap ends a strip", join(range(1, 10), range(21, 30)), {}, {}, {1, 21}},
        {"a missing yield ends one strip and starts the next", join(range(11, 14), range(16, 20)), {}, {15}, {11, 16}},
        {"two missing yields in a row", join(range(11, 13), range(16, 20)), {}, {14, 15}, {11, 16}},
        {"a descending file", join(range(30, 21, -1), range(10, 1, -1)), {}, {}, {1, 21}},
        {"a serpentine file", join(range(1, 5), range(10, 6, -1)), {5}, {}, {1, 6}},
        {"typed breakpoints repeated and beyond the plots", range(1, 12), {4, 4, -3, 99, 8}, {}, {1, 5, 9}},
        {"a typed breakpoint on a missing plot", join(range(1, 4), range(6, 9)), {5}, {5}, {1, 6}},
    };
    for (const Case& c : cases) {
        int count = 0;
        const auto l = lay_out(plots(c.kept), c.user, c.missing, count);
        ASSERT_TRUE(l) << c.what;
        std::vector<int> bases(l->run_base.begin(), l->run_base.end() - 1);
        EXPECT_EQ(bases, c.bases) << c.what;
        EXPECT_EQ(l->strips(), static_cast<int>(c.bases.size())) << c.what;
    }
}

TEST(NeighborLayout, FlagsAndTheBreakpointLimit)
{
    int count = 0;
    const auto l = lay_out(plots(join(range(1, 4), {9})), {}, {}, count);
    ASSERT_TRUE(l);
    // 1..4 then a one-plot strip 9: first -1, last 1; the single plot ends with 1.
    EXPECT_EQ(l->flag, (std::vector<int>{-1, 0, 0, 1, 1}));
    EXPECT_EQ(l->strip, (std::vector<int>{0, 0, 0, 0, 1}));

    // Plots 1, 3, 5, ... 63: a gap after each, 33 breakpoints with the ends.
    EXPECT_FALSE(lay_out(plots(range(1, 63, 2)), {}, {}, count));
    EXPECT_EQ(count, 33);
    EXPECT_TRUE(lay_out(plots(range(1, 61, 2)), {}, {}, count));
    EXPECT_EQ(count, 32);
}

TEST(NeighborAdjust, ComparedMarginalPlotsStayInsideTheirStrip)
{
    // Strips 1-2 and 11-15: under "compare" the two plots of the short strip
    // have no two plots on one side and are left out; 11 and 15 take part.
    std::vector<Plot> p = {{1, 1, 5}, {2, 2, 6}, {1, 11, 7}, {2, 12, 8}, {1, 13, 6}, {2, 14, 9}, {1, 15, 7}};
    int count = 0;
    const auto l = lay_out(p, {}, {}, count);
    ASSERT_TRUE(l);
    const Estimates e = adjust(*l, Marginal::compare, 5);
    EXPECT_EQ(e.takes_part, (std::vector<bool>{false, false, true, true, true, true, true}));
    EXPECT_EQ(e.reps, (std::vector<int>{3, 2}));
    const Estimates ignored = adjust(*l, Marginal::ignore, 5);
    EXPECT_EQ(ignored.reps, (std::vector<int>{1, 2}));
}

TEST(NeighborAdjust, ManyIterationsReachTheFixedPointOfR)
{
    // The two-strip trial of tests/e2e/neighbor/two_strips; the fixed point
    // from neighbor_fixed_point.R (solve()).
    const std::vector<int> plot = join(range(1, 10), range(21, 30));
    std::vector<Plot> p;
    const int variety[] = {1, 2, 3, 4};
    const float in_file[] = {10.2f, 11.5f, 9.8f, 12.1f, 10.9f, 12.4f, 10.1f, 12.8f, 11.6f, 12.9f,
                             9.2f,  11.7f, 9.9f, 11.1f, 8.7f, 11.9f, 10.4f, 11.8f, 9.5f, 12.6f};
    for (int j = 0; j < 20; ++j) p.push_back({variety[j % 4], plot[static_cast<std::size_t>(j)], in_file[j]});
    int count = 0;
    const auto l = lay_out(p, {}, {}, count);
    ASSERT_TRUE(l);
    const Estimates e = adjust(*l, Marginal::ignore, 200);
    const double want[] = {10.648749837279, 11.873750069737, 9.536250004172, 12.161249974370};
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(e.e[static_cast<std::size_t>(k)], want[k], 1e-9) << k;
}

TEST(NeighborComponents, AnUnreplicatedTrialHasNone)
{
    std::vector<Plot> p;
    for (int j = 1; j <= 8; ++j) p.push_back({j, j, 10.0 + j % 3});
    int count = 0;
    const auto l = lay_out(p, {}, {}, count);
    ASSERT_TRUE(l);
    const Estimates e = adjust(*l, Marginal::ignore, 5);
    EXPECT_FALSE(components(*l, e, Marginal::ignore).has_value);
}

TEST(NeighborRanks, TiesShareTheBestRank)
{
    // rank(-c(3, 5, 3, 1, 5), ties.method = "min") in R: 3 1 3 5 1.
    EXPECT_EQ(ranks({3, 5, 3, 1, 5}), (std::vector<int>{3, 1, 3, 5, 1}));
}

class NeighborRuns : public ActiveFileTest {};

// Range, variables 1 2 3, ignore, no breakpoints, 5 iterations, then the
// storing answer.
const char* kKeys = "Y{Enter}1{Enter}2{Enter}3{Enter}{Enter}{F10}{Enter}";

TEST_F(NeighborRuns, AppendsTheAdjustedMeansInPrintedOrder)
{
    // 27 varieties, one plot each: two columns of 14 rows in the table, so the
    // printed order is 1, 15, 2, 16, ...; unreplicated, so no components.
    std::string table = "title Unreplicated\nvar N 4.0 Variety\nvar N 6.1 Yield\nvar N 4.0 Plot\ndata\n";
    for (int j = 1; j <= 27; ++j) table += std::to_string(j) + " " + std::to_string(10 + j % 4) + " " + std::to_string(j) + "\n";
    activate(table);
    ui::HeadlessSession s(std::string(kKeys) + "Y{Enter}");
    s.run([&](ui::Kit& kit) { return neighbor_entry(kit, active.get()); });
    ASSERT_EQ(active->ncases(), 27 + 27);
    std::vector<int> codes;
    for (int c = 28; c <= 54; ++c) {
        ASSERT_EQ(datafile::getcase(*active, c), 0);
        datafile::VarValue v, y, p;
        datafile::getvar(*active, 1, v);
        datafile::getvar(*active, 2, y);
        datafile::getvar(*active, 3, p);
        codes.push_back(static_cast<int>(v.number));
        EXPECT_NE(y.number, datafile::missing_value());
        EXPECT_EQ(p.number, datafile::missing_value()) << "the plot variable stays blank";
    }
    std::vector<int> want;
    for (int r = 0; r < 14; ++r) {
        want.push_back(r + 1);
        if (r + 15 <= 27) want.push_back(r + 15);
    }
    EXPECT_EQ(codes, want);
}

TEST_F(NeighborRuns, RefusesTooFewPlots)
{
    // Four cases, two of them without a yield: two plots are left.
    activate("title Few\nvar N 4.0 Variety\nvar N 6.1 Yield\nvar N 4.0 Plot\ndata\n1 5 1\n2 . 2\n1 . 3\n2 6 4\n");
    ui::HeadlessSession s(std::string(kKeys) + "N{Enter}{Enter}{Enter}");
    s.run([&](ui::Kit& kit) { return neighbor_entry(kit, active.get()); });
    EXPECT_NE(screens(s).find("ERROR: Not enough cases for NEIGHBOR analysis!"), std::string::npos) << screens(s);
    EXPECT_EQ(active->ncases(), 4);
}

TEST_F(NeighborRuns, RefusesPlotNumbersBeyondSixteenBits)
{
    activate("title Big\nvar N 4.0 Variety\nvar N 6.1 Yield\nvar N 8.0 Plot\ndata\n1 5 1\n2 5 40000\n1 5 3\n2 6 4\n");
    ui::HeadlessSession s(std::string(kKeys) + "N{Enter}");
    s.run([&](ui::Kit& kit) { return neighbor_entry(kit, active.get()); });
    EXPECT_NE(screens(s).find("FATAL ERROR: Plot value outside -32768 to 32767 in case 2."), std::string::npos)
        << screens(s);
}

} // namespace
