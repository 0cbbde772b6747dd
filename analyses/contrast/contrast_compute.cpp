#include "analyses/contrast/contrast_compute.h"

#include <cmath>

#include "stats/kernels/orthogonal_polynomials.h"

namespace analyses::contrast {

namespace {

constexpr double kSumTolerance = 0.0001;

double sum(const std::vector<double>& v)
{
    double s = 0;
    for (double x : v) s += x;
    return s;
}

} // namespace

bool user_sum_accepted(const std::vector<double>& coefficients)
{
    return std::fabs(sum(coefficients)) < kSumTolerance;
}

ContrastBlock test_block(const char* heading, std::vector<double> coefficients, const ContrastSetup& setup)
{
    ContrastBlock b;
    b.heading = heading;
    b.has_coefficients = true;
    b.coefficients = std::move(coefficients);
    b.sums_to_zero = !(std::fabs(sum(b.coefficients)) > kSumTolerance);
    if (b.sums_to_zero)
        b.test = stats::kernels::contrast_test(setup.means, static_cast<double>(setup.r), b.coefficients, setup.ems,
                                               setup.df);
    return b;
}

std::vector<ContrastBlock> polynomial_blocks(const ContrastSetup& setup)
{
    stats::kernels::PolynomialContrasts p = stats::kernels::polynomial_contrasts(setup.levels);
    std::vector<ContrastBlock> blocks;
    blocks.push_back(test_block("LINEAR", std::move(p.linear), setup));
    ContrastBlock none;
    if (p.has_quadratic) {
        blocks.push_back(test_block("QUADRATIC", std::move(p.quadratic), setup));
    } else {
        none.heading = "QUADRATIC";
        blocks.push_back(none);
    }
    if (p.has_cubic) {
        blocks.push_back(test_block("CUBIC", std::move(p.cubic), setup));
    } else {
        none.heading = "CUBIC";
        blocks.push_back(none);
    }
    return blocks;
}

} // namespace analyses::contrast
