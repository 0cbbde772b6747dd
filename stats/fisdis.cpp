// FISDIS: the exact finite series for integral degrees of freedom
// (Abramowitz and Stegun 26.6.4 to 26.6.8), at most (m + n)/2 terms.
#include "stats/fisdis.h"

#include <cmath>

#include "stats/incomplete_beta.h"

namespace stats {
namespace {

constexpr double kTwoOverPi = 0.63661977236758;  // these digits
constexpr double kInvPi = 0.31830988618379;

// Where (n/2) ln(1 + x) exceeds this, the start term of the series, of the
// order of (1 + x)^(-n/2), underflows and the series collapses towards 0.
constexpr double kSeriesLimit = 700;

} // namespace

double FISDIS(double F, int m, int n)
{
    if (m < 1 || n < 1)
        return -1.0;
    // Only a negative F (or none at all) has no probability. F = 0 is
    // exceeded with certainty, and the series below holds for the smallest
    // positive x too (its start terms stay finite), so a tiny F is no
    // reason to refuse either: no caller ever shows -1 for F near 0.
    const double x = m * F / n;
    if (std::isnan(x) || x < 0)
        return -1.0;
    if (x == 0)
        return 1.0;
    if (std::isinf(x))
        return 0.0;

    if (0.5 * n * std::log1p(x) > kSeriesLimit) {
        // P(F > f) = I_y(n/2, m/2) with y = n / (n + m f) = 1 / (1 + x).
        const double ln_y = -std::log1p(x);
        const double ln_1my = std::log(x) + ln_y;
        const double p = incomplete_beta(0.5 * n, 0.5 * m, 1 / (1 + x), ln_y, ln_1my);
        return p < 0 ? 0.0 : p > 1 ? 1.0 : p;
    }

    const double y = 1 / (1 + x);
    const int a = 2 - m % 2;
    const int b = 2 - n % 2;
    const bool m_odd = m % 2 == 1;
    double p;
    double t;
    if (m_odd && n % 2 == 1) {
        p = std::atan(std::sqrt(x)) * kTwoOverPi;
        t = y * kInvPi / std::sqrt(x);
    } else if (m_odd) {
        p = std::sqrt(x * y);
        t = std::sqrt(x * y) * y * 0.5 / x;
    } else if (n % 2 == 1) {
        p = 1 - std::sqrt(y);
        t = y * std::sqrt(y) * 0.5;
    } else {
        p = x * y;
        t = y * y;
    }

    if (n >= b + 2) {
        if (m_odd) {
            const double z = 2 * x / y;
            for (int j = b + 2; j <= n; j += 2) {
                t = (1.0 / (j - 2) + 1) * t * y;
                p = p + t * z / (j - 1);
            }
        } else {
            const double e = std::pow(y, (n - 1) / 2);
            t = n * e / b * t;
            p = p * e - e + 1;
        }
    }
    if (m >= a + 2) {
        const double z = x * y;
        const double v = 2 / y;
        for (int j = a + 2; j <= m; j += 2) {
            const int k = j + n - 2;
            t = z * t * k / (j - 2);
            p = p - t * v / k;
        }
    }
    if (p < 0)
        p = 0;
    if (p > 1)
        p = 1;
    return 1 - p;
}

} // namespace stats
