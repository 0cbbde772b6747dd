#include "stats/incomplete_beta.h"

#include <algorithm>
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

// lgamma(x) - ((x - 1/2) ln x - x + ln sqrt(2 pi)) for x >= 10: the Stirling
// series (A&S 6.1.41), eight terms, below 1e-17 there.
double stirling_rest(double x)
{
    constexpr double c[] = {1.0 / 12, -1.0 / 360, 1.0 / 1260, -1.0 / 1680, 1.0 / 1188, -691.0 / 360360,
                            1.0 / 156, -3617.0 / 122400};
    const double r = 1 / (x * x);
    double s = c[7];
    for (int k = 6; k >= 0; --k)
        s = c[k] + s * r;
    return s / x;
}

// ln B(a, b). With a large argument the three lgamma values, each near
// x ln x, nearly cancel and would leave an absolute error of some 1e-11 at
// 16384; there the large parts are subtracted in closed form and only the
// Stirling remainders are left to cancel.
double ln_beta(double a, double b)
{
    const double p = std::min(a, b), q = std::max(a, b);
    if (q < 10)
        return std::lgamma(a) + std::lgamma(b) - std::lgamma(a + b);
    const double rest = stirling_rest(q) - stirling_rest(p + q);
    const double share = p / (p + q);
    if (p < 10)
        return std::lgamma(p) + rest + p - p * std::log(p + q) + (q - 0.5) * std::log1p(-share);
    constexpr double kLnSqrt2Pi = 0.918938533204672741780329736406;
    return -0.5 * std::log(q) + kLnSqrt2Pi + stirling_rest(p) + rest + (p - 0.5) * std::log(share) +
           q * std::log1p(-share);
}

double front(double a, double b, double ln_x, double ln_1mx)
{
    return std::exp(a * ln_x + b * ln_1mx - ln_beta(a, b)) / a;
}

} // namespace

double incomplete_beta(double a, double b, double x, double ln_x, double ln_1mx)
{
    if (x < (a + 1) / (a + b + 2))
        return front(a, b, ln_x, ln_1mx) * beta_fraction(a, b, x);
    return 1 - front(b, a, ln_1mx, ln_x) * beta_fraction(b, a, 1 - x);
}

} // namespace stats
