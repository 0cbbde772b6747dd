// STUDIS: the exact finite series for integral degrees of freedom
// (Abramowitz and Stegun 26.7.3 and 26.7.4), about n/2 terms; for many
// degrees of freedom the incomplete beta, P(T <= t) = 1 - I_x(n/2, 1/2) / 2
// with x = n / (n + t^2) for t > 0 (A&S 26.7.1), which costs the same for
// every n.
#include "stats/studis.h"

#include <cmath>
#include <cstdio>

#include "stats/fatal_exit.h"
#include "stats/incomplete_beta.h"

namespace stats {
namespace {
constexpr double kInvPi = 0.31830988618379;  // 1 / pi, these digits
}

double studis_series(double t, int n)
{
    if (n == 1)
        return std::atan(t) * kInvPi + 0.5;
    const double dn = n;
    const double g = dn / (dn + t * t);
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

double studis_beta(double t, int n)
{
    if (t == 0 || std::isnan(t))
        return t == 0 ? 0.5 : t;
    const double dn = n;
    const double tt = t * t;
    // x = n / (n + t^2) and y = 1 - x, each formed directly with its
    // logarithm: the fraction is handed whichever of the two is small, so
    // that no digits go in forming 1 - x near 1.
    const double x = dn / (dn + tt), y = tt / (dn + tt);
    const double ln_x = -std::log1p(tt / dn), ln_y = std::log(tt) - std::log(dn + tt);
    const double tail = y < 0.5 ? 1 - incomplete_beta(0.5, 0.5 * dn, y, ln_y, ln_x)
                                : incomplete_beta(0.5 * dn, 0.5, x, ln_x, ln_y);
    const double half_tail = 0.5 * tail;  // P(T > |t|)
    return t > 0 ? 1 - half_tail : half_tail;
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
    if (n > 1 && std::isinf(t * t)) {
        // |t| above 1e154: g underflows and h * sqrt(g) would give 0 for
        // sign(t); the distribution is 0 or 1 there to double precision.
        return t > 0 ? 1.0 : 0.0;
    }
    return n >= kStudisBetaFrom ? studis_beta(t, n) : studis_series(t, n);
}

} // namespace stats
