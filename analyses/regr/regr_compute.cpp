#include "analyses/regr/regr_compute.h"

#include <cmath>

#include "stats/fisdis.h"
#include "stats/kernels/line_fit.h"

namespace analyses::regr {

namespace {

using stats::kernels::PairSums;

double over(double x, double d) { return d > 0 ? x / d : 0; }
double at_least_zero(double x) { return x > 0 ? x : 0; }

// The slope's standard error, t and probability on df degrees of freedom.
void slope_test(LineRow& row, double residual, double ss_x)
{
    row.sb = ss_x > 0 && row.df > 0 ? std::sqrt(residual / row.df / ss_x) : 0;
    row.t = row.sb > 0 ? row.b / row.sb : 0;
    if (std::fabs(row.t) > 1.0 && row.df > 0) {
        row.has_p = true;
        row.p = stats::FISDIS(row.t * row.t, 1, row.df);
        if (row.p < 0) row.p = 1;
    }
}

// A group's or the total's row; residual receives the line's residual SS.
LineRow pair_row(const PairSums& s, double& residual)
{
    LineRow row;
    const long n = s.count();
    row.df = static_cast<int>(n) - 2;
    row.mean_x = s.mean_x();
    row.mean_y = s.mean_y();
    const double df1 = static_cast<double>(n - 1);
    row.var_x = over(s.ss_x(), df1);
    row.var_y = over(s.ss_y(), df1);
    row.covar = over(s.sp_xy(), df1);
    const stats::kernels::LineFit f = stats::kernels::fit_line(row.mean_x, row.mean_y, s.ss_x(), s.ss_y(), s.sp_xy());
    row.b = f.b;
    row.r = f.r;
    row.a = n == 0 || f.a > kLargestIntercept ? 0 : f.a;
    residual = f.residual_ss;
    slope_test(row, residual, s.ss_x());
    return row;
}

AnovaLine anova_line(int df, double ss)
{
    AnovaLine a;
    a.df = df;
    a.ss = at_least_zero(ss);
    a.ms = over(a.ss, df);
    return a;
}

void f_test(AnovaLine& line, const AnovaLine& error)
{
    line.has_f = true;
    line.f = over(line.ms, error.ms);
    if (line.f > 1.0 && line.df > 0 && error.df > 0) {
        line.has_p = true;
        line.p = stats::FISDIS(line.f, line.df, error.df);
        if (line.p < 0) line.p = 1;
    }
}

} // namespace

RegrResult compute_regr(std::span<const CaseGroup> groups)
{
    RegrResult r;
    const int k = static_cast<int>(groups.size());
    PairSums total;
    double ssx_w = 0, ssy_w = 0, sp_w = 0, res_sep = 0;
    long n = 0;
    for (const CaseGroup& g : groups) {
        double residual = 0;
        r.groups.push_back({g.from, g.to, pair_row(g.sums, residual)});
        ssx_w += g.sums.ss_x();
        ssy_w += g.sums.ss_y();
        sp_w += g.sums.sp_xy();
        res_sep += residual;
        total.merge(g.sums);
        n += g.sums.count();
    }

    double rss_t = 0;
    r.total = pair_row(total, rss_t);

    LineRow& w = r.within;
    w.df = static_cast<int>(n) - k - 1;
    const double nk = static_cast<double>(n - k);
    w.var_x = over(ssx_w, nk);
    w.var_y = over(ssy_w, nk);
    w.covar = over(sp_w, nk);
    const stats::kernels::LineFit fw = stats::kernels::fit_line(0, 0, ssx_w, ssy_w, sp_w);
    w.b = fw.b;
    w.r = fw.r;
    const double rss_w = fw.residual_ss;
    slope_test(w, rss_w, ssx_w);

    // The between-group sums as the total less the pooled within sums.
    LineRow& b = r.between;
    b.df = k - 2;
    const double k1 = static_cast<double>(k - 1);
    const double msx = over(at_least_zero(total.ss_x() - ssx_w), k1);
    const double msy = over(at_least_zero(total.ss_y() - ssy_w), k1);
    const double msxy = over(total.sp_xy() - sp_w, k1);
    b.var_x = msx;
    b.var_y = msy;
    b.covar = msxy;
    b.b = over(msxy, msx);
    if (msx > 0 && msy > 0) b.r = msxy / (std::sqrt(msx) * std::sqrt(msy));
    slope_test(b, at_least_zero(msy - b.b * msxy), msx);

    r.differences = anova_line(2 * k - 2, rss_t - res_sep);
    r.level = anova_line(k - 1, rss_t - rss_w);
    r.parallel_error = anova_line(static_cast<int>(n) - k - 1, ssx_w > 0 ? ssy_w - sp_w * sp_w / ssx_w : 0);
    r.angle = anova_line(k - 1, rss_w - res_sep);
    r.separate_error = anova_line(static_cast<int>(n) - 2 * k, res_sep);
    f_test(r.differences, r.separate_error);
    f_test(r.level, r.parallel_error);
    f_test(r.angle, r.separate_error);
    return r;
}

} // namespace analyses::regr
