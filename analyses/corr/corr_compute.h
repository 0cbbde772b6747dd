#pragma once
// CORR's statistics of one pair, from its sums: a pure function.
#include "stats/kernels/cross_products.h"

namespace analyses::corr {

struct PairStats {
    enum class Kind {
        empty,         // n = 0
        means,         // n <= 2: the means (and for n = 2 the variances) only
        no_variation,  // n > 2 and SSx = SSy = 0
        x_constant,    // n > 2, SSx = 0 and SSy > 0
        full,
    } kind = Kind::empty;
    long n = 0;
    double mean_x = 0, mean_y = 0;
    bool has_variance = false;  // n > 1
    double var_x = 0, var_y = 0;
    double covariance = 0, r = 0;  // r = 0 when SSy = 0
    double a = 0, b = 0, s = 0;    // intercept, slope, standard error of the slope
    double t = 0, p = 0;           // t = |b| / s (0 when s = 0), two-tailed p on n - 2 df
};

// b = SPxy / SSx, s = sqrt(|E / (n - 2) / SSx|) with E = SSy - b SPxy,
// t = |b| / s, p = 2 (1 - STUDIS(t, n - 2)).
PairStats compute_pair(const stats::kernels::PairSums& sums);

} // namespace analyses::corr
