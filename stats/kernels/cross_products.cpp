#include "stats/kernels/cross_products.h"

#include <utility>

namespace stats::kernels {

void PairSums::add(double x, double y)
{
    if (n_ == 0) {
        x0_ = x;
        y0_ = y;
    }
    ++n_;
    const double a = x - x0_;
    const double b = y - y0_;
    dx_ += a;
    dy_ += b;
    dxx_ += a * a;
    dyy_ += b * b;
    dxy_ += a * b;
}

double PairSums::sum_x() const { return static_cast<double>(n_) * x0_ + dx_; }
double PairSums::sum_y() const { return static_cast<double>(n_) * y0_ + dy_; }

double PairSums::mean_x() const { return n_ == 0 ? 0 : x0_ + dx_ / static_cast<double>(n_); }
double PairSums::mean_y() const { return n_ == 0 ? 0 : y0_ + dy_ / static_cast<double>(n_); }

double PairSums::ss_x() const
{
    if (n_ == 0) return 0;
    const double ss = dxx_ - dx_ * dx_ / static_cast<double>(n_);
    return ss > 0 ? ss : 0;
}

double PairSums::ss_y() const
{
    if (n_ == 0) return 0;
    const double ss = dyy_ - dy_ * dy_ / static_cast<double>(n_);
    return ss > 0 ? ss : 0;
}

double PairSums::sp_xy() const
{
    if (n_ == 0) return 0;
    return dxy_ - dx_ * dy_ / static_cast<double>(n_);
}

void PairSums::merge(const PairSums& o)
{
    if (o.n_ == 0) return;
    if (n_ == 0) {
        *this = o;
        return;
    }
    const double na = static_cast<double>(n_);
    const double nb = static_cast<double>(o.n_);
    const double n = na + nb;
    const double ex = o.mean_x() - mean_x();
    const double ey = o.mean_y() - mean_y();
    const double w = na * nb / n;
    const double sxx = ss_x() + o.ss_x() + w * ex * ex;
    const double syy = ss_y() + o.ss_y() + w * ey * ey;
    const double sxy = sp_xy() + o.sp_xy() + w * ex * ey;
    const double mx = mean_x() + ex * nb / n;
    const double my = mean_y() + ey * nb / n;
    // Held about the pooled means from here on.
    n_ += o.n_;
    x0_ = mx;
    y0_ = my;
    dx_ = dy_ = 0;
    dxx_ = sxx;
    dyy_ = syy;
    dxy_ = sxy;
}

CrossProductMatrix::CrossProductMatrix(int p)
    : p_(p), x0_(static_cast<std::size_t>(p)), d_(static_cast<std::size_t>(p)),
      min_(static_cast<std::size_t>(p), 1e29), max_(static_cast<std::size_t>(p), -1e29),
      dd_(static_cast<std::size_t>(p) * static_cast<std::size_t>(p + 1) / 2)
{
}

void CrossProductMatrix::add(std::span<const double> x)
{
    const std::size_t p = static_cast<std::size_t>(p_);
    if (n_ == 0)
        for (std::size_t v = 0; v < p; ++v) x0_[v] = x[v];
    ++n_;
    double* dd = dd_.data();
    for (std::size_t v = 0; v < p; ++v) {
        if (x[v] < min_[v]) min_[v] = x[v];
        if (x[v] > max_[v]) max_[v] = x[v];
        const double a = x[v] - x0_[v];
        d_[v] += a;
        for (std::size_t w = 0; w <= v; ++w) *dd++ += a * (x[w] - x0_[w]);
    }
}

double CrossProductMatrix::d2(int v, int w) const
{
    if (w > v) std::swap(v, w);
    const std::size_t i = static_cast<std::size_t>(v);
    return dd_[i * (i + 1) / 2 + static_cast<std::size_t>(w)];
}

double CrossProductMatrix::sum(int v) const
{
    const std::size_t i = static_cast<std::size_t>(v);
    return static_cast<double>(n_) * x0_[i] + d_[i];
}

double CrossProductMatrix::mean(int v) const
{
    if (n_ == 0) return 0;
    const std::size_t i = static_cast<std::size_t>(v);
    return x0_[i] + d_[i] / static_cast<double>(n_);
}

double CrossProductMatrix::corrected(int v, int w) const
{
    if (n_ == 0) return 0;
    const double c = d2(v, w) - d_[static_cast<std::size_t>(v)] * d_[static_cast<std::size_t>(w)] /
                                    static_cast<double>(n_);
    if (v == w && c < 0) return 0;
    return c;
}

double CrossProductMatrix::uncorrected(int v, int w) const
{
    const std::size_t i = static_cast<std::size_t>(v), j = static_cast<std::size_t>(w);
    return d2(v, w) + x0_[i] * d_[j] + x0_[j] * d_[i] + static_cast<double>(n_) * x0_[i] * x0_[j];
}

} // namespace stats::kernels
