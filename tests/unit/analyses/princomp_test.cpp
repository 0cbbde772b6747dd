// PRINCOMP's orientation and print order, and the runs it refuses. The
// reports are pinned end to end against R (tests/e2e/princomp).
#include <gtest/gtest.h>

#include <string>

#include "analyses/princomp/princomp.h"
#include "analyses/princomp/princomp_compute.h"
#include "tests/fixtures/active_file_test.h"

namespace {

using namespace analyses::princomp;

TEST(PrincompCompute, EachVectorLeansPositiveEvenWhenItsLoadingsCancel)
{
    // r = -0.9: vectors (1, -1)/sqrt 2 and (1, 1)/sqrt 2; the first cancels,
    // so its largest (first) loading is made positive.
    const Components c = principal_components({1.0, -0.9, -0.9, 1.0}, 2, 10);
    ASSERT_EQ(c.count, 2);
    EXPECT_NEAR(c.roots[0], 1.9, 1e-12);
    EXPECT_NEAR(c.roots[1], 0.1, 1e-12);
    EXPECT_GT(c.loading(0, 0), 0);
    EXPECT_LT(c.loading(1, 0), 0);
    EXPECT_GT(c.loading(0, 1) + c.loading(1, 1), 0);
}

TEST(PrincompCompute, ComponentsStopAtTheCasesAndAtARootOfZero)
{
    // Three variables, two cases: at most two components.
    const std::vector<double> x{1, 2, 4, 3, 1, 0};
    const auto a = association_matrix(x, 2, 3, MatrixType::deviations);
    const Components c = principal_components(a, 3, 2);
    // Two cases leave one non-zero root: the second ends the extraction.
    EXPECT_EQ(c.count, 1);
    EXPECT_EQ(c.failed_component, 2);
}

TEST(PrincompCompute, ShellSortOrdersBySignedLoadingLargestFirst)
{
    Components c;
    c.count = 1;
    c.vectors = {0.1, -0.8, 0.5, 0.5, 0.3, -0.2, 0.9};
    // Traced by hand through the gaps 3, 2, 1: the equal loadings of
    // variables 2 and 3 end in the order the passes leave them, 3 first.
    EXPECT_EQ(descending_order(c, 7), (std::vector<int>{6, 3, 2, 4, 0, 5, 1}));
}

TEST(PrincompCompute, AConstantVariableHasAZeroRowAndColumnInEveryMatrix)
{
    const std::vector<double> x{5000.1, 3.7, 5000.3, 3.7, 4999.8, 3.7};
    for (MatrixType t : {MatrixType::deviations, MatrixType::dispersion, MatrixType::correlation}) {
        const auto a = association_matrix(x, 3, 2, t);
        EXPECT_EQ(a[1], 0.0);
        EXPECT_EQ(a[2], 0.0);
        EXPECT_EQ(a[3], 0.0);
        EXPECT_GT(a[0], 0.0);
    }
}

const char* kTable = R"(
title PRINCOMP refusals
var N 3.1 A
var N 3.1 B
var T 4 Label
data
1.0 2.0 a
2.0 .   b
3.5 2.0 c
)";

class PrincompRuns : public ActiveFileTest {
protected:
    void SetUp() override
    {
        ActiveFileTest::SetUp();
        activate(kTable);
    }
};

TEST_F(PrincompRuns, RefusesWhatTheMatrixCannotBeBuiltFrom)
{
    struct Case {
        const char* keys;
        const char* message;
    } cases[] = {
        {"{Enter}{Enter}Y{Enter}A{Enter}", "ERROR : Number 3 is a TEXT variable"},
        {"{Enter}{Enter}Y{Enter}{Space}{Down}{Space}{Enter}", "ERROR : Missing values in data case 2"},
        {"{Enter}{Space}{Enter}0{Enter}{Enter}", "ERROR : The number of cases must be at least 1"},
        {"{Enter}{Space}{Enter}-2{Enter}{Enter}", "ERROR : The number of cases must be at least 1"},
        {"{Space}{Enter}{Space}{Enter}1{Enter}2{Enter}1{Enter}2{Enter}", "ERROR : This matrix needs at least 2 cases"},
    };
    for (const Case& c : cases) {
        ui::HeadlessSession s(std::string(c.keys) + "{Snap}");
        s.run([&](ui::Kit& kit) { return princomp_entry(kit, active.get()); });
        EXPECT_NE(screens(s).find(c.message), std::string::npos) << c.keys << "\n" << screens(s);
    }
}

TEST_F(PrincompRuns, TheInputFormKeepsItsChoicesForTheNextRun)
{
    ui::HeadlessSession s("{Space}{Space}{Enter}{Space}{Enter}{Esc}");
    s.run([&](ui::Kit& kit) { return princomp_entry(kit, active.get()); });
    s.set_keys("{Snap}");
    s.run([&](ui::Kit& kit) { return princomp_entry(kit, active.get()); });
    const std::string screen = screens(s);
    EXPECT_NE(screen.find("Type of Analysis : Correlation Matrix"), std::string::npos) << screen;
    EXPECT_NE(screen.find("Source of Values : Keyboard"), std::string::npos) << screen;
}

} // namespace
