// STUDIN: Hill's approximation to the quantiles of Student's t
// (G. W. Hill, Algorithm 396, Comm. ACM 13, 1970), exact for 1 and 2 degrees
// of freedom. Relative error below 1e-5 from 3 degrees of freedom on.
#include "stats/studin.h"

#include <cmath>
#include <cstdio>

#include "stats/fatal_exit.h"
#include "stats/gausin.h"

namespace stats {

double STUDIN(int n, double q)
{
    char line[64];
    if (n < 1) {
        std::snprintf(line, sizeof line, "Degree of Freedom n = %5d in STUDIN illegal\n", n);
        throw FatalExit(line);
    }
    // P = 2 min(s, 1 - s) with s = 1 - q/2, taken from q itself: 2 (1 - s)
    // keeps only about 1e-16 / q of P's digits and is 0 for q below 1e-16.
    double P;
    double sign;
    if (q <= 1) {
        P = q;
        sign = 1;
    } else {
        P = 2 - q;
        sign = -1;
    }
    if (!(P > 0) || P > 1) {
        std::snprintf(line, sizeof line, "Argument q = %15.5g in STUDIN illegal\n", q);
        throw FatalExit(line);
    }

    double t;
    if (n == 1) {
        // cot(P pi/2) as cos/sin: c / sqrt(1 - c^2) with c = cos loses all
        // digits as P goes to 0 and divides by zero below about 1e-8.
        const double angle = P * 1.5707963268;
        t = std::cos(angle) / std::sin(angle);
    } else if (n == 2) {
        t = std::sqrt(2 / (P * (2 - P)) - 2);
    } else {
        const double dn = n;
        const double a = 1 / (dn - 0.5);
        const double b = 48 / (a * a);
        double c = ((20700 * a / b - 98) * a - 16) * a + 96.36;
        const double d = ((94.5 / (b + c) - 3) / b + 1) * std::sqrt(a * 1.5707963268) * dn;
        double y = std::pow(d * P, 2 / dn);
        if (y > a + 0.05) {
            // Asymptotic expansion about the normal deviate.
            const double x = GAUSIN(0.5 * P);
            y = x * x;
            if (n < 5)
                c = c + 0.3 * (dn - 4.5) * (x + 0.6);
            c = (((0.05 * d * x - 5) * x - 7) * x - 2) * x + b + c;
            y = (((((0.4 * y + 6.3) * y + 36) * y + 94.5) / c - y - 3) / b + 1) * x;
            y = a * y * y;
            if (y > 0.002)
                y = std::exp(y) - 1;
            else
                y = 0.5 * y * y + y;
        } else {
            y = ((1 / (((dn + 6) / (dn * y) - 0.089 * d - 0.822) * (dn + 2) * 3) + 0.5 / (dn + 4)) * y
                 - 1)
                    * (dn + 1) / (dn + 2)
                + 1 / y;
        }
        t = std::sqrt(dn * y);
    }
    return sign * t;
}

} // namespace stats
