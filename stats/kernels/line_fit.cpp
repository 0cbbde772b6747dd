#include "stats/kernels/line_fit.h"

#include <cmath>

namespace stats::kernels {

LineFit fit_line(double mean_x, double mean_y, double ss_x, double ss_y, double sp_xy)
{
    LineFit f;
    f.b = ss_x > 0 ? sp_xy / ss_x : 0;
    f.a = mean_y - f.b * mean_x;
    f.regression_ss = f.b * sp_xy;
    if (f.regression_ss < 0) f.regression_ss = 0;
    const double e = ss_y - f.regression_ss;
    f.residual_ss = e > 0 ? e : 0;
    if (ss_y > 0 && sp_xy != 0) {
        double q = f.regression_ss / ss_y;
        if (q > 1) q = 1;
        f.r = (sp_xy > 0 ? 1.0 : -1.0) * std::sqrt(q);
    }
    return f;
}

} // namespace stats::kernels
