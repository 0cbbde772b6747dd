// PROBIT's approximations, the fits it refuses, and the runs it refuses.
// Expected values from R: qnorm(p) + 5 and pnorm(d); the approximations are
// held to their published bounds (Abramowitz and Stegun 26.2.23: 4.5e-4,
// 26.2.17: 7.5e-8, 1.5e-7 with its coefficients rounded). The reports
// are pinned end to end (tests/e2e/probit).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analyses/probit/probit.h"
#include "analyses/probit/probit_compute.h"
#include "tests/fixtures/active_file_test.h"

namespace {

using namespace analyses::probit;

TEST(ProbitCompute, ApproximationsStayWithinTheirBounds)
{
    const double p[] = {0.001, 0.01, 0.1, 0.3, 0.5, 0.7, 0.9, 0.99};
    const double probit[] = {1.909767694, 2.673652126, 3.718448434, 4.475599487,
                             5.0,         5.524400513, 6.281551566, 7.326347874};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(empirical_probit(p[i]), probit[i], 4.5e-4) << p[i];
    EXPECT_EQ(empirical_probit(0.0), kMinusInfinity);
    EXPECT_EQ(empirical_probit(-0.2), kMinusInfinity);  // Abbott's p below 0 is kept
    EXPECT_EQ(empirical_probit(1.0), kPlusInfinity);
    const double d[] = {-3, -1, 0, 0.5, 2, 4};
    const double cdf[] = {0.00134989803163, 0.15865525393146, 0.5, 0.69146246127401, 0.97724986805182,
                          0.99996832875817};
    // The coefficients rounded to seven digits cost 1.5e-7 at d = 0.
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(normal_probability(d[i]), cdf[i], 2e-7) << d[i];
}

TEST(ProbitCompute, ALineWithoutMeaningIsRefusedNotReported)
{
    struct Case {
        std::vector<Dose> doses;
        ProbitResult::Failure failure;
    } cases[] = {
        // All concentrations equal: no spread of the doses.
        {{{5, 50, 10}, {5, 50, 20}, {5, 50, 30}}, ProbitResult::Failure::no_line},
        // Complete separation: nothing below, everything above.
        {{{1, 10, 0}, {2, 10, 0}, {3, 10, 10}, {4, 10, 10}}, ProbitResult::Failure::no_line},
        // A concentration of 0 is no dose.
        {{{1, 10, 2}, {0, 10, 5}, {4, 10, 8}}, ProbitResult::Failure::nonpositive_concentration},
    };
    for (const Case& c : cases) {
        const ProbitResult r = fit_probit(c.doses, 0);
        EXPECT_TRUE(r.failure == c.failure || (c.failure == ProbitResult::Failure::no_line &&
                                                r.failure == ProbitResult::Failure::no_convergence))
            << static_cast<int>(r.failure);
    }
    EXPECT_EQ(fit_probit({{1, 10, 2}, {0, 10, 5}, {4, 10, 8}}, 0).failed_dose, 1);
}

TEST(ProbitCompute, AVeryPoorFitOfLargeCountsHasProbabilityZero)
{
    // Responses that rise and fall over 10000 insects a dose: chi-square far
    // above where a direct series would overflow.
    const ProbitResult r = fit_probit(
        {{1, 10000, 500}, {2, 10000, 9500}, {4, 10000, 1000}, {8, 10000, 9900}, {16, 10000, 2000}}, 0);
    if (r.failure == ProbitResult::Failure::none) {
        EXPECT_GT(r.chi_square, 1420);
        EXPECT_EQ(r.probability, 0.0);
        EXPECT_TRUE(std::isfinite(r.log_ed50_variance));
    } else {
        EXPECT_EQ(r.failure, ProbitResult::Failure::no_convergence);
    }
}

const char* kTable = R"(
title PROBIT refusals
var N 5.1 Concentration
var N 3.0 Used
var N 3.0 Responding
var T 4 Label
data
1.0 10 2  a
2.0 10 12 b
4.0 10 .  c
8.0 10 9  d
)";

class ProbitRuns : public ActiveFileTest {
protected:
    void SetUp() override
    {
        ActiveFileTest::SetUp();
        activate(kTable);
    }
};

TEST_F(ProbitRuns, RefusesWhatCannotBeADoseResponseTrial)
{
    struct Case {
        const char* keys;
        const char* message;
    } cases[] = {
        {"4{Enter}1{Enter}", "Your proportion must be between 0 and .99999"},
        {"4{Enter}-.2{Enter}", "Your proportion must be between 0 and .99999"},
        {"4{Enter}{Enter}1{Enter}4{Enter}3{Enter}", "ERROR : Number 4 is a TEXT variable"},
        {"4{Enter}{Enter}1{Enter}3{Enter}3{Enter}", "ERROR : Number 3 used in more than one place"},
        {"4{Enter}{Enter}1{Enter}2{Enter}3{Enter}{Enter}",
         "ERROR : Impossible counts in data case 2 (responding > used, or negative)"},
    };
    for (const Case& c : cases) {
        ui::HeadlessSession s(std::string(c.keys) + "{Snap}");
        s.run([&](ui::Kit& kit) { return probit_entry(kit, active.get()); });
        EXPECT_NE(screens(s).find(c.message), std::string::npos) << c.keys << "\n" << screens(s);
    }
}

TEST_F(ProbitRuns, AMissingNumberRespondingDropsTheDoseAfterItsNotice)
{
    // Cases 3 and 4: the missing responding count is told, and the dose
    // then drops out instead of counting as 0 responders.
    ui::HeadlessSession s("2{Enter}{Enter}1{Enter}2{Enter}3{Enter}3{Enter}{Snap}{Enter}{Snap}");
    s.run([&](ui::Kit& kit) { return probit_entry(kit, active.get()); });
    const std::string screen = screens(s);
    EXPECT_NE(screen.find("ERROR : Missing values in data case 3 in your numbers responding variable"),
              std::string::npos)
        << screen;
    // One dose left cannot carry a line.
    EXPECT_NE(screen.find("ERROR : Probit line cannot be fitted"), std::string::npos) << screen;
}

} // namespace
