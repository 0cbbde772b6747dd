#include "stats/kernels/oneway.h"

#include <cmath>

namespace stats::kernels {

void CellSums::add(double x)
{
    if (n_ == 0) shift_ = x;
    ++n_;
    const double d = x - shift_;
    d1_ += d;
    d2_ += d * d;
}

void CellSums::merge(const CellSums& other)
{
    if (other.n_ == 0) return;
    if (n_ == 0) {
        *this = other;
        return;
    }
    // sum (x - shift) = d1' + n' delta, sum (x - shift)^2 = d2' + 2 delta d1' + n' delta^2
    const double delta = other.shift_ - shift_;
    const double m = static_cast<double>(other.n_);
    d1_ += other.d1_ + m * delta;
    d2_ += other.d2_ + 2 * delta * other.d1_ + m * delta * delta;
    n_ += other.n_;
}

double CellSums::total() const { return static_cast<double>(n_) * shift_ + d1_; }

double CellSums::mean() const
{
    if (n_ == 0) return 0;
    return shift_ + d1_ / static_cast<double>(n_);
}

double CellSums::ss() const
{
    if (n_ == 0) return 0;
    const double ss = d2_ - d1_ * d1_ / static_cast<double>(n_);
    return ss > 0 ? ss : 0;
}

double CellSums::variance() const
{
    if (n_ < 2) return 0;
    return ss() / static_cast<double>(n_ - 1);
}

OnewayTable oneway_table(std::span<const CellSums> cells)
{
    OnewayTable a;
    for (const CellSums& c : cells) {
        if (c.count() == 0) continue;
        ++a.groups;
        a.n += c.count();
        a.total += c.total();
        a.ss_within += c.ss();
    }
    if (a.n == 0) return a;
    // The grand mean as the weighted mean of the cell means, then the
    // between-cells sum of squares about it: a second pass over the cells.
    double weighted = 0;
    for (const CellSums& c : cells)
        if (c.count() > 0) weighted += static_cast<double>(c.count()) * c.mean();
    a.grand_mean = weighted / static_cast<double>(a.n);
    for (const CellSums& c : cells) {
        if (c.count() == 0) continue;
        const double d = c.mean() - a.grand_mean;
        a.ss_between += static_cast<double>(c.count()) * d * d;
    }
    a.ss_total = a.ss_between + a.ss_within;
    a.df_between = a.groups - 1;
    a.df_within = a.n - a.groups;
    a.df_total = a.n - 1;
    return a;
}

BartlettResult bartlett(std::span<const BartlettGroup> groups, double pooled_variance, long pooled_df)
{
    BartlettResult r;
    if (groups.size() < 2 || pooled_df < 1 || !(pooled_variance > 0)) return r;
    double a = 0, b = 0;
    for (const BartlettGroup& g : groups) {
        if (g.df < 1 || !(g.variance > 0)) return r;
        const double f = static_cast<double>(g.df);
        a += f * std::log(g.variance);
        b += 1 / f;
    }
    const double f = static_cast<double>(pooled_df);
    r.df = static_cast<int>(groups.size()) - 1;
    const double c = 1 + (b - 1 / f) / (3.0 * r.df);
    const double chi = (f * std::log(pooled_variance) - a) / c;
    // By the concavity of the logarithm the statistic is >= 0; a value below
    // is rounding (or a floored group variance) and is shown as 0.
    r.chi_square = chi > 0 ? chi : 0;
    r.valid = std::isfinite(r.chi_square);
    return r;
}

} // namespace stats::kernels
