#include "stats/kernels/studentized_range.h"

#include <algorithm>
#include <cmath>

namespace stats::kernels {

double studentized_range_q(double alpha, int v, int p)
{
    const double dv = v;
    const double z = alpha == 0.05
                         ? ((((1.59 / dv + 2.556) / dv + 2.823) / dv + 2.372) / dv + 1.96)
                         : ((((12.061 / dv + 12.149) / dv + 8.837) / dv + 4.917) / dv + 2.576);
    const double k = 0.8296 - 0.2106 * z - (0.1173 - 0.6144 * z - 0.0092 * p) / dv;
    return z * (1.4142 + k * std::log(p - 1.0));
}

namespace {

enum Level { ten = 0, five = 1, one = 2 };

Level level_of(double alpha)
{
    if (alpha == 0.10) return ten;
    if (alpha == 0.05) return five;
    return one;
}

struct Surface {
    double a[10];
};

// Rows: 0.10 below / from span 21, 0.05 below / from 18, 0.01 below / from 15.
constexpr Surface kSurfaces[3][2] = {
    {{{1.105, 6.995, -50.648, 11.169, -10.3545, 2.1921, -2.714, 49.617, -11.2972, 2.8913}},
     {{876.07, -2643.38, -286.63, 60.41, -41.493, 3.534, 516.79, 245.5, -31.449, 3.0549}}},
    {{{12.759, 0.212, -27.779, 7.353, -4.8389, 0.9313, -2.123, 31.157, -7.6639, 3.5409}},
     {{-1.39, 21.74, -855.99, 95.07, -45.661, 5.099, -2.32, 396.24, -46.554, 3.5883}}},
    {{{27.158, 26.777, -27.626, 8.134, 3.4831, 0.5406, -7.246, 23.068, -7.8283, 4.566}},
     {{18.74, 118.36, -350.15, 50.37, -12.756, 0.341, -31.179, 169.221, -23.023, 4.9138}}},
};
constexpr int kSurfaceBreak[3] = {21, 18, 15};

} // namespace

double duncan_range_d(double alpha, int v, int p)
{
    const Level lv = level_of(alpha);
    const double a = 1.0 / v;
    if (p == 2 && v >= 3) {
        switch (lv) {
        case ten: return a * (2.8317 * a + 2.048) + 2.3283;
        case five: return a * (6.3404 * a + 3.0359) + 2.7784;
        case one: return a * (a * (33.263 * a + 8.8962) + 7.1927) + 3.6405;
        }
    }
    if ((p == 3 && v >= 3) || (v == 3 && p > 3)) {
        switch (lv) {
        case ten: return a * (1.7947 * a + 1.9996) + 2.463;
        case five: return a * (4.6911 * a + 3.208) + 2.9217;
        case one: return a * (a * (25.466 * a + 9.5681) + 7.5559) + 3.7941;
        }
    }
    if (v == 2) {
        constexpr double kTwo[3] = {4.13, 6.085, 14.04};
        return kTwo[lv];
    }
    if (v < 2) {
        constexpr double kOne[3] = {8.929, 17.97, 90.03};
        return kOne[lv];
    }
    const int cap[3] = {v, v + 2, 2 * v};
    const int e = std::min(p, cap[lv]);
    const double* c = kSurfaces[lv][e < kSurfaceBreak[lv] ? 0 : 1].a;
    const double l = a;
    const double m = 1.0 / std::sqrt(static_cast<double>(e));
    return (c[0] * l * l + c[1] * l * m + c[2] * m * m) * l + c[3] * m * m * m + c[4] * l + c[5] * m +
           c[6] * l * l + c[7] * l * m + c[8] * m * m + c[9];
}

} // namespace stats::kernels
