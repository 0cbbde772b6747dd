// STUDIS: the exact finite series for integral degrees of freedom
// (Abramowitz and Stegun 26.7.3 and 26.7.4); about n/2 terms.
#include "stats/studis.h"

#include <cmath>
#include <cstdio>

#include "stats/fatal_exit.h"

namespace stats {
namespace {
constexpr double kInvPi = 0.31830988618379;  // 1 / pi, these digits
}

double STUDIS(double t, int n)
{
    if (n < 1) {
        char line[64];
        std::snprintf(line, sizeof line, "Degree of freedom n = %5d in STUDIS illegal\n", n);
        throw FatalExit(line);
    }
    if (std::isinf(t))
        return t > 0 ? 1.0 : 0.0;
    if (n == 1)
        return std::atan(t) * kInvPi + 0.5;

    const double dn = n;
    const double tt = t * t;
    if (std::isinf(tt)) {
        // |t| above 1e154: g underflows and h * sqrt(g) would give 0 for
        // sign(t); the distribution is 0 or 1 there to double precision.
        return t > 0 ? 1.0 : 0.0;
    }
    const double g = dn / (dn + tt);
    const double h = t / std::sqrt(dn);
    double S = 1;
    if (n - 2 >= 2) {
        double term = 1;
        for (int i = 2 + n % 2; i <= n - 2; i += 2) {
            term = term * (i - 1) * g / i;
            S = S + term;
        }
    }
    if (n % 2 == 0)
        return 0.5 * h * std::sqrt(g) * S + 0.5;
    return (h * g * S + std::atan(h)) * kInvPi + 0.5;
}

} // namespace stats
