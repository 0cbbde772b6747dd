#include "stats/incomplete_beta.h"

#include <cmath>

namespace stats {
namespace {

// The continued fraction 1 / (1 + d1 / (1 + d2 / (1 + ...))) of DLMF 8.17.22;
// it converges quickly for x < (a + 1) / (a + b + 2).
double beta_fraction(double a, double b, double x)
{
    constexpr double kTiny = 1e-300;
    constexpr double kEps = 1e-16;
    double f = 1;  // the leading 1 of the denominator
    double C = f;
    double D = 0;
    for (int j = 1; j <= 100000; ++j) {
        const int k = j / 2;
        double dj;
        if (j % 2 == 1)
            dj = -(a + k) * (a + b + k) * x / ((a + 2 * k) * (a + 2 * k + 1));
        else
            dj = k * (b - k) * x / ((a + 2 * k - 1) * (a + 2 * k));
        D = 1 + dj * D;
        if (std::fabs(D) < kTiny)
            D = kTiny;
        C = 1 + dj / C;
        if (std::fabs(C) < kTiny)
            C = kTiny;
        D = 1 / D;
        const double delta = C * D;
        f *= delta;
        if (std::fabs(delta - 1) < kEps)
            break;
    }
    return 1 / f;
}

double front(double a, double b, double ln_x, double ln_1mx)
{
    const double ln_beta = std::lgamma(a) + std::lgamma(b) - std::lgamma(a + b);
    return std::exp(a * ln_x + b * ln_1mx - ln_beta) / a;
}

} // namespace

double incomplete_beta(double a, double b, double x, double ln_x, double ln_1mx)
{
    if (x < (a + 1) / (a + b + 2))
        return front(a, b, ln_x, ln_1mx) * beta_fraction(a, b, x);
    return 1 - front(b, a, ln_1mx, ln_x) * beta_fraction(b, a, 1 - x);
}

} // namespace stats
