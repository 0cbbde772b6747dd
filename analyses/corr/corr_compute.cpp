#include "analyses/corr/corr_compute.h"

#include <cmath>

#include "stats/kernels/line_fit.h"
#include "stats/studis.h"

namespace analyses::corr {

PairStats compute_pair(const stats::kernels::PairSums& sums)
{
    PairStats s;
    s.n = sums.count();
    if (s.n == 0) return s;
    const double n = static_cast<double>(s.n);
    s.mean_x = sums.mean_x();
    s.mean_y = sums.mean_y();
    const double ssx = sums.ss_x();
    const double ssy = sums.ss_y();
    if (s.n > 1) {
        s.has_variance = true;
        s.var_x = ssx / (n - 1);
        s.var_y = ssy / (n - 1);
    }
    if (s.n <= 2) {
        s.kind = PairStats::Kind::means;
        return s;
    }
    if (ssx == 0) {
        s.kind = ssy == 0 ? PairStats::Kind::no_variation : PairStats::Kind::x_constant;
        return s;
    }
    s.kind = PairStats::Kind::full;
    const double spxy = sums.sp_xy();
    s.covariance = spxy / (n - 1);
    const stats::kernels::LineFit f = stats::kernels::fit_line(s.mean_x, s.mean_y, ssx, ssy, spxy);
    s.b = f.b;
    s.a = f.a;
    s.r = f.r;
    s.s = std::sqrt(f.residual_ss / (n - 2) / ssx);
    s.t = s.s > 0 ? std::fabs(s.b) / s.s : 0;
    s.p = (1.0 - stats::STUDIS(s.t, static_cast<int>(s.n - 2))) * 2.0;
    return s;
}

} // namespace analyses::corr
