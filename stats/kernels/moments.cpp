#include "stats/kernels/moments.h"

#include <cmath>

namespace stats::kernels {

void Moments::add(double x)
{
    if (n_ == 0) {
        shift_ = x;
        min_ = max_ = x;
    } else {
        if (x > max_) max_ = x;
        if (x < min_) min_ = x;
    }
    ++n_;
    sum_ += x;
    const double d = x - shift_;
    const double d2 = d * d;
    d1_ += d;
    d2_ += d2;
    d3_ += d2 * d;
    d4_ += d2 * d2;
}

double Moments::mean() const
{
    if (n_ == 0) return 0;
    return shift_ + d1_ / static_cast<double>(n_);
}

double Moments::ss() const
{
    if (n_ == 0) return 0;
    const double n = static_cast<double>(n_);
    const double ss = d2_ - d1_ * d1_ / n;
    return ss > 0 ? ss : 0;  // rounding may leave -1 ulp for a constant sample
}

double Moments::m3() const
{
    if (n_ == 0) return 0;
    const double n = static_cast<double>(n_);
    const double e = d1_ / n;  // mean - shift
    return d3_ - 3 * e * d2_ + 2 * n * e * e * e;
}

double Moments::m4() const
{
    if (n_ == 0) return 0;
    const double n = static_cast<double>(n_);
    const double e = d1_ / n;
    const double e2 = e * e;
    const double m4 = d4_ - 4 * e * d3_ + 6 * e2 * d2_ - 3 * n * e2 * e2;
    return m4 > 0 ? m4 : 0;
}

double Moments::variance() const
{
    if (n_ < 2) return 0;
    return ss() / static_cast<double>(n_ - 1);
}

double Moments::standard_deviation() const { return std::sqrt(variance()); }

double Moments::standard_error() const
{
    if (n_ < 2) return 0;
    return std::sqrt(variance() / static_cast<double>(n_));
}

} // namespace stats::kernels
