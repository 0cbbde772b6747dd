// LP's simplex on small problems whose optimum is known by hand, its rules
// for ties and failures, and the refusals of the entry. Whole reports are
// pinned end to end (tests/e2e/lp, figures from scipy and the textbook).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "analyses/lp/lp.h"
#include "analyses/lp/lp_simplex.h"
#include "tests/fixtures/active_file_test.h"

namespace {

using namespace analyses::lp;

Problem problem(int rows, int columns, std::vector<double> a, std::vector<Code> code, std::vector<double> rhs,
                std::vector<double> objective)
{
    return {rows, columns, std::move(a), std::move(code), std::move(rhs), std::move(objective)};
}

constexpr Code le = Code::less_equal, eq = Code::equal, ge = Code::greater_equal;

TEST(LpSimplex, ProductMixOptimumDualsAndRanges)
{
    // Hillier and Lieberman's glass works: x = (2, 6), Z = 36, duals (0, 1.5, 1),
    // c1 in [0, 7.5], c2 from 2 up (no upper limit: the +9e8 start shows).
    const Problem p = problem(3, 2, {1, 0, 0, 2, 3, 2}, {le, le, le}, {4, 12, 18}, {3, 5});
    const Solution s = solve(build_tableau(p));
    ASSERT_EQ(s.outcome, Outcome::optimal);
    EXPECT_EQ(s.iterations, 2);
    EXPECT_DOUBLE_EQ(s.objective, 36);
    EXPECT_DOUBLE_EQ(s.x[0], 2);
    EXPECT_DOUBLE_EQ(s.x[1], 6);
    const std::vector<RowPrice> prices = shadow_prices(s);
    EXPECT_DOUBLE_EQ(prices[0].price, 0);
    EXPECT_DOUBLE_EQ(prices[0].excess, 2);
    EXPECT_DOUBLE_EQ(prices[1].price, 1.5);
    EXPECT_DOUBLE_EQ(prices[2].price, 1);
    const std::vector<PriceRange> ranges = price_ranges(s);
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_NEAR(ranges[0].lower_price, 0, 1e-12);
    EXPECT_NEAR(ranges[0].upper_price, 7.5, 1e-12);
    EXPECT_NEAR(ranges[1].lower_price, 2, 1e-12);
    EXPECT_EQ(ranges[1].upper_activity, 0);
    EXPECT_NEAR(ranges[1].upper_price, 5 + 9e8, 1e-3);
}

TEST(LpSimplex, BigMColumnsForEqualAndGreaterRows)
{
    // max 2x1 + 3x2, x1 + x2 = 4, x1 >= 1, x2 <= 2: x = (2, 2), Z = 10.
    const Problem p = problem(3, 2, {1, 1, 1, 0, 0, 1}, {eq, ge, le}, {4, 1, 2}, {2, 3});
    const Tableau t = build_tableau(p);
    EXPECT_EQ(t.columns, 2 + 3 + 1);
    EXPECT_EQ(t.own, (std::vector<int>{2, 3, 5}));
    EXPECT_DOUBLE_EQ(t.c[2], kBigM);
    EXPECT_DOUBLE_EQ(t.at(1, 4), -1.0);  // the surplus follows the artificial
    const Solution s = solve(t);
    ASSERT_EQ(s.outcome, Outcome::optimal);
    EXPECT_DOUBLE_EQ(s.objective, 10);
    // Duals: 2 on the equality, 0 on x1 >= 1 (surplus 1), 1 on x2 <= 2.
    const std::vector<RowPrice> prices = shadow_prices(s);
    EXPECT_NEAR(prices[0].price, 2, 1e-9);
    EXPECT_NEAR(prices[1].price, 0, 1e-9);
    EXPECT_NEAR(prices[1].excess, 1, 1e-9);
    EXPECT_NEAR(prices[2].price, 1, 1e-9);
    // x1 may fall without limit (x2 <= 2 holds it at 2: the equality's
    // artificial column, skipped, would have made up a bound) and rise to 3,
    // where x2 gives way.
    const std::vector<PriceRange> ranges = price_ranges(s);
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_EQ(ranges[0].column, 1);
    EXPECT_EQ(ranges[0].lower_activity, 0);
    EXPECT_NEAR(ranges[0].lower_price, 2 - 9e8, 1e-3);
    EXPECT_NEAR(ranges[0].upper_price, 3, 1e-9);
}

TEST(LpSimplex, Failures)
{
    struct Case {
        const char* what;
        Problem p;
        Outcome outcome;
    } cases[] = {
        {"nothing to gain", problem(1, 2, {1, 1}, {le}, {4}, {-1, 0}), Outcome::bad_matrix},
        {"an equality out of reach", problem(2, 1, {1, 1}, {eq, le}, {5, 2}, {1}), Outcome::infeasible},
        {"a column without a limit", problem(1, 2, {1, 0}, {le}, {4}, {1, 1}), Outcome::unbounded},
        {"identical rows", problem(2, 2, {1, 1, 1, 1}, {le, le}, {2, 2}, {1, 1}), Outcome::cycling},
    };
    for (const Case& c : cases) {
        const Solution s = solve(build_tableau(c.p));
        EXPECT_EQ(s.outcome, c.outcome) << c.what;
    }
    EXPECT_EQ(solve(build_tableau(cases[2].p)).unbounded_column, 2);
    const Solution cycling = solve(build_tableau(cases[3].p));
    EXPECT_EQ(cycling.cycle_row_l, 1);
    EXPECT_EQ(cycling.cycle_row_i, 2);
}

TEST(LpSimplex, RatioTestTiesAndLargeRatios)
{
    // max 2x1 + x2, x1 + x2 <= 2, x1 <= 2: both rows give the ratio 2; the
    // second row's quotients (1, 0) are lexicographically smaller than
    // (1, 1), so it leaves, and x2 then enters at 0: two pivots, where the
    // first row leaving would end after one.
    const Solution tie = solve(build_tableau(problem(2, 2, {1, 1, 1, 0}, {le, le}, {2, 2}, {2, 1})));
    ASSERT_EQ(tie.outcome, Outcome::optimal);
    EXPECT_EQ(tie.iterations, 2);
    EXPECT_EQ(tie.final.basis, (std::vector<int>{1, 0}));
    EXPECT_DOUBLE_EQ(tie.objective, 4);
    // A ratio above 9.9e9 is a legal limit, not an unbounded column.
    const Solution large = solve(build_tableau(problem(1, 1, {1}, {le}, {2e10}, {1})));
    ASSERT_EQ(large.outcome, Outcome::optimal);
    EXPECT_DOUBLE_EQ(large.objective, 2e10);
}

TEST(LpSimplex, StopsAtTheIterationLimit)
{
    // 101 independent rows x_j <= 1, each column worth its pivot: 101 pivots
    // are wanted, 100 are allowed.
    const int n = 101;
    Problem p;
    p.rows = n;
    p.columns = n;
    p.a.assign(static_cast<std::size_t>(n * n), 0.0);
    for (int j = 0; j < n; ++j) p.a[static_cast<std::size_t>(j * n + j)] = 1;
    p.code.assign(n, le);
    p.rhs.assign(n, 1);
    p.objective.assign(n, 1);
    int shown = 0;
    const Solution s = solve(build_tableau(p), [&shown](int k) { shown = k; });
    EXPECT_EQ(s.outcome, Outcome::iteration_limit);
    EXPECT_EQ(s.iterations, 100);
    EXPECT_EQ(shown, 100);
}

class LpRuns : public ActiveFileTest {};

std::string table(const std::string& rows)
{
    return "title LP refusals\nvar N 4.1 X1\nvar N 4.1 X2\nvar N 4.0 Code\nvar N 4.1 RHS\nvar T 4 Note\ndata\n" + rows;
}

TEST_F(LpRuns, RefusesProblemsItCannotReadOrSolve)
{
    const std::string four = "title LP\nvar N 4.1 X1\nvar N 4.1 X2\nvar N 4.0 Code\nvar N 4.1 RHS\ndata\n";
    std::string many;
    for (int i = 0; i < 102; ++i) many += "1 1 1 1\n";
    struct Case {
        std::string table;
        const char* keys;
        const char* message;
    } cases[] = {
        {four + "3 5 0 0\n", "", "ERROR : The problem in the data file has no rows"},
        {four + many, "", "ERROR : The problem in the data file has 101 rows.  Maximum = 100"},
        {"title LP\nvar N 4.1 Code\nvar N 4.1 RHS\ndata\n1 4\n3 0\n", "",
         "ERROR : The problem in the data file has no columns"},
        {four + "1 1 4 4\n3 5 0 0\n", "{Enter}", "ERROR : Restriction code 4 is out of range.  Row 1"},
        {four + "1 1 0.5 4\n3 5 0 0\n", "{Enter}", "ERROR : Restriction code 0 is out of range.  Row 1"},
        {four + "1 1 1 -2.5\n3 5 0 0\n", "{Enter}", "ERROR : Right hand side value, -2.5, is less than zero"},
        {four + "1 . 1 4\n3 5 0 0\n", "{Enter}", "ERROR : Data file error while reading data"},
        {four + "1 1 1 4\n3 . 0 0\n", "{Enter}", "ERROR : Data file error while reading data"},
        {four + "1 1 1 4\n-1 -2 0 0\n", "{Enter}", "ERROR : Bad matrix"},
        {four + "1 1 1 4\n1 1 1 4\n1 1 0 0\n", "{Enter}", "Cycling has occurred at (    1,     2 )"},
        {four + "1 0 1 4\n1 1 0 0\n", "{Enter}", "Unbounded solution activity in column     2"},
        {four + "1 1 2 5\n1 1 1 2\n1 0 0 0\n", "{Enter}", "ERROR : There are no feasible solutions"},
    };
    int n = 0;
    for (const Case& c : cases) {
        active.reset();
        activate(c.table, "T" + std::to_string(++n));
        // The script runs out at the message box, which the screen then shows.
        ui::HeadlessSession s(c.keys);
        s.run([&](ui::Kit& kit) { return lp_entry(kit, active.get()); });
        EXPECT_NE(screens(s).find(c.message), std::string::npos) << c.message << "\n" << screens(s);
    }
    // A text cell is no number either: here the right-hand side.
    active.reset();
    activate(table("1 1 1 1 ab\n3 5 0 0 cd\n"), "TEXT");
    ui::HeadlessSession s("{Enter}");
    s.run([&](ui::Kit& kit) { return lp_entry(kit, active.get()); });
    EXPECT_NE(screens(s).find("ERROR : Data file error while reading data"), std::string::npos) << screens(s);
}

TEST_F(LpRuns, AFailedSolutionEndsWithTheTwoClosingMessages)
{
    activate("title LP\nvar N 4.1 X1\nvar N 4.0 Code\nvar N 4.1 RHS\ndata\n1 1 4\n-1 0 0\n");
    ui::HeadlessSession s("{Enter}{Snap}{Enter}{Snap}{Enter}{Snap}{Enter}");
    int status = 0;
    s.run([&](ui::Kit& kit) { return status = lp_entry(kit, active.get()); });
    const std::string all = snapshots(s);
    const std::size_t bad = all.find("ERROR : Bad matrix"), process = all.find("ERROR : Bad solution process"),
                      none = all.find("ERROR : No results were produced");
    ASSERT_NE(none, std::string::npos) << all;
    EXPECT_LT(bad, process);
    EXPECT_LT(process, none);
    EXPECT_EQ(status, 1);
}

TEST_F(LpRuns, TheListingGoesBesideTheDataFileEvenInADottedDirectory)
{
    const std::string problem = "title LP\nvar N 4.1 X1\nvar N 4.0 Code\nvar N 4.1 RHS\ndata\n1 1 4\n1 0 0\n";
    std::filesystem::create_directory(dir / "run.v2");
    activate(problem, "run.v2/Trial");
    {
        ui::HeadlessSession s("{Enter}");
        s.run([&](ui::Kit& kit) { return lp_entry(kit, active.get()); });
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "run.v2/TRIAL.OUT"));
    EXPECT_FALSE(std::filesystem::exists(dir / "run.OUT"));

    // A listing that cannot be created ends the run before anything is read.
    active.reset();
    std::filesystem::remove(dir / "run.v2/TRIAL.OUT");
    std::filesystem::create_directory(dir / "run.v2/TRIAL.OUT");
    activate(problem, "run.v2/Trial");
    ui::HeadlessSession s("{Enter}");
    s.run([&](ui::Kit& kit) { return lp_entry(kit, active.get()); });
    EXPECT_NE(screens(s).find("Is a directory"), std::string::npos) << screens(s);
    EXPECT_EQ(screens(s).find("Print Information"), std::string::npos) << screens(s);
}

} // namespace
