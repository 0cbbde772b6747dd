// MULTIREG's computation on NIST's StRD Wampler1 and Wampler4 (certified
// values of the NIST Statistical Reference Datasets, linear least squares,
// higher difficulty) and on exactly collinear predictors.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analyses/multireg/multireg_compute.h"
#include "analyses/multireg/multireg_report.h"
#include "services/report_sink.h"

namespace {

using analyses::multireg::compute_multireg;
using analyses::multireg::MultiregResult;
using stats::kernels::CrossProductMatrix;

// y on x, x^2, ..., x^5 at x = 0..20, all exact in single precision.
MultiregResult wampler(const std::vector<double>& y)
{
    CrossProductMatrix m(6);
    for (int x = 0; x <= 20; ++x) {
        const double row[6] = {1.0 * x, 1.0 * x * x, 1.0 * x * x * x, 1.0 * x * x * x * x, 1.0 * x * x * x * x * x,
                               y[static_cast<std::size_t>(x)]};
        m.add(row);
    }
    return compute_multireg(m);
}

double rel(double got, double want) { return std::fabs(got - want) / std::fabs(want); }

TEST(MultiregWampler, Wampler1IsFitExactly)
{
    std::vector<double> y;
    for (int x = 0; x <= 20; ++x) y.push_back(1.0 + x + x * x + x * x * x + x * x * x * x + x * x * x * x * x);
    const MultiregResult r = wampler(y);
    ASSERT_TRUE(r.regression);
    // Certified: every coefficient 1, their standard deviations 0, residual
    // SD 0, R-squared 1.
    for (const auto& c : r.coefficients) {
        EXPECT_NEAR(c.b, 1.0, 1e-6);  // printed with five digits
        EXPECT_EQ(c.t, 0.0);  // se 0: the report's zero
    }
    EXPECT_NEAR(r.fit.intercept, 1.0, 5e-7);  // printed with six decimals
    EXPECT_NEAR(r.fit.r_square, 1.0, 1e-12);
    EXPECT_EQ(r.fit.ss_residual, 0.0);
    EXPECT_EQ(r.se_estimate, 0.0);
    EXPECT_EQ(r.f, 0.0);
}

TEST(MultiregWampler, Wampler4AgreesWithTheCertifiedValues)
{
    const MultiregResult r = wampler({75901, -204794, 204863, -204436, 253665, -200894, 214131, -185192, 221249,
                                      -138370, 315911, -27644, 455253, 197434, 783995, 608816, 1370781, 1303798,
                                      2205519, 2408860, 3444321});
    ASSERT_TRUE(r.regression);
    const double sd[] = {236355.173469681, 77934.3524331583, 10147.5507550350, 564.566512170752, 11.2324854679312};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_LT(rel(r.coefficients[i].b, 1.0), 1e-6) << i;  // R's lm: within 4e-8
        EXPECT_LT(rel(r.coefficients[i].se, sd[i]), 1e-8) << i;
    }
    EXPECT_NEAR(r.fit.intercept, 1.0, 5e-7);
    EXPECT_LT(rel(r.se_estimate, 236014.502379268), 1e-10);
    EXPECT_LT(rel(r.fit.r_square, 0.957478440825662), 1e-12);
    EXPECT_LT(rel(r.fit.ss_regression, 18814317208116.7), 1e-13);
    EXPECT_LT(rel(r.fit.ss_residual, 835542680000.000), 1e-11);
    EXPECT_LT(rel(r.ms_residual, 55702845333.3333), 1e-11);
    EXPECT_LT(rel(r.f, 67.5524458240122), 1e-11);
    EXPECT_EQ(r.df_residual, 15);
}

TEST(MultiregSingular, CollinearOrConstantPredictors)
{
    struct Case {
        const char* name;
        double (*second)(double);  // the second predictor from the first
    } cases[] = {
        {"times 4 (a power of two: pivot exactly 0)", [](double x) { return 4 * x; }},
        {"times 3", [](double x) { return 3 * x; }},
        {"times 7 plus 1", [](double x) { return 7 * x + 1; }},
        {"constant", [](double) { return 2.5; }},
    };
    const double xs[] = {0.5, 1.25, 2.0, 3.75, 4.5, 6.0, 7.25};
    for (const Case& c : cases) {
        CrossProductMatrix m(3);
        for (double x : xs) {
            const double row[3] = {x, c.second(x), 2 * x + std::sin(x)};
            m.add(row);
        }
        const MultiregResult r = compute_multireg(m);
        EXPECT_FALSE(r.regression) << c.name;
        EXPECT_EQ(r.fit.determinant, 0.0) << c.name;
    }
}

} // namespace

namespace {

using analyses::multireg::MultiregHeader;

TEST(MultiregReport, SixOrMoreModelVariablesAreInCompressedPrint)
{
    for (int p : {5, 6}) {
        services::StringSink out;
        const MultiregHeader h{.codes = {.form_feed = "<FF>", .enlarged_on = "<ON>", .enlarged_off = "<OFF>",
                                         .compressed_on = "<SI>", .compressed_off = "<DC2>"},
                               .data_file_name = "/data/TRIAL",
                               .title = "Trial",
                               .first = 1,
                               .last = 9,
                               .p = p};
        analyses::multireg::write_multireg_header(out, h);
        analyses::multireg::write_multireg_end(out, h, true);
        const std::string body = "\n\n          Data file : <ON>TRIAL<OFF>\n          Title : Trial\n\n\n"
                                 "          Function : MULTIREG\n          Data case no. 1 to 9\n\n";
        if (p > 5)
            EXPECT_EQ(out.text(), "<SI>\n\n" + body + "<FF><DC2>\n\n");
        else
            EXPECT_EQ(out.text(), body + "<FF>");
        // After a singular matrix the report ends without the form feed.
        services::StringSink singular;
        analyses::multireg::write_multireg_end(singular, h, false);
        EXPECT_EQ(singular.text(), p > 5 ? "<DC2>\n\n" : "");
    }
}

} // namespace
