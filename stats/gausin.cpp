// GAUSIN: a rational first estimate (Abramowitz and Stegun 26.2.23), the normal
// integral at that estimate (power series, or the Laplace continued fraction
// in the tail) and one third-order correction of ln Phi towards ln p.
// Error below 2e-11 in x against R's qnorm (checked from p = 1e-320 to 1 - 1e-6).
#include "stats/gausin.h"

#include <cfloat>
#include <cmath>
#include <cstdio>

#include "stats/fatal_exit.h"

namespace stats {
namespace {

constexpr double kSqrtHalfPi = 1.2533141373;     // sqrt(pi / 2), these digits
constexpr double kInvSqrtTwoPi = 0.3989422804;   // 1 / sqrt(2 pi), these digits

// a(k) = 1 / (k! (2k + 1)), k = 1 ... 17, rounded to 11 digits.
constexpr double kSeries[18] = {
    0.0,
    0.333333333333, 0.1, 0.02380952381, 0.0046296296296, 0.00075757575758,
    0.00010683760684, 1.3227513228e-05, 1.4589169001e-06, 1.4503852223e-07,
    1.3122532964e-08, 1.0892221037e-09, 8.3507027951e-11, 5.9477940136e-12,
    3.9554295164e-13, 2.4668270103e-14, 1.4483264644e-15, 8.0327350124e-17,
};

} // namespace

double GAUSIN(double p)
{
    if (!(p > 0) || !(p < 1)) {
        char line[64];
        std::snprintf(line, sizeof line, "argument p=%15.5g in GAUSIN illegal\n", p);
        throw FatalExit(line);
    }
    const double q = p <= 0.5 ? p : 1 - p;
    const double L = -std::log(q);
    const double s = std::sqrt(2 * L);
    double x0 = (2.515517 + 0.802853 * s + 0.010328 * s * s)
                    / (1 + 1.432788 * s + 0.189269 * s * s + 0.001308 * s * s * s)
                - s;

    double R;
    double ln_phi0;
    if (x0 >= 0) {
        x0 = 0;
        R = -kSqrtHalfPi;
        ln_phi0 = std::log(0.5);
    } else if (x0 > -1.9) {
        const double y = -x0 * x0 / 2;
        double S = kSeries[17];
        for (int k = 16; k >= 1; --k)
            S = kSeries[k] + S * y;
        S = (S * y + 1) * x0;
        ln_phi0 = std::log(0.5 + kInvSqrtTwoPi * S);
        R = -(S + kSqrtHalfPi) * std::exp(x0 * x0 / 2);
    } else {
        const double r = 1 / (x0 * x0);
        double A2 = 1, A3 = 1, A4 = r + 1, A5 = 1;
        double c = 2;
        double h1, h2;
        do {
            A2 = A2 * c * r + A5;
            A3 = A3 * c * r + A4;
            c = c + 1;
            A4 = A4 * c * r + A3;
            A5 = A5 * c * r + A2;
            c = c + 1;
            h1 = A2 / A3;
            h2 = A5 / A4;
        } while (!(h1 - h2 < 1e-11));
        R = h2 / x0;
        const double g = std::exp(-x0 * x0 / 2);
        if (g >= DBL_MIN) {
            ln_phi0 = std::log(-R * g * kInvSqrtTwoPi);
        } else {
            // p below about 1e-308: the density underflows, so take the
            // logarithm of the same product term by term.
            ln_phi0 = std::log(-R) - x0 * x0 / 2 + std::log(kInvSqrtTwoPi);
        }
    }

    const double d = ln_phi0 + L;
    const double u = x0 * R * R - R;
    const double w = (2 * x0 * u + R * R) * R - u;
    const double z = ((w / 3 * d + u) * d * 0.5 + R) * d + x0;
    return p <= 0.5 ? z : -z;
}

} // namespace stats
