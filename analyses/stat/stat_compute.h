#pragma once
// STAT's statistics of one variable, from its moments: a pure function.
#include "stats/kernels/moments.h"

namespace analyses::stat {

// Skewness and kurtosis need at least this many valid values.
inline constexpr long kShapeMinimum = 10;

struct VariableStats {
    long n = 0;
    double minimum = 0, maximum = 0, sum = 0;
    double mean = 0, variance = 0, sd = 0, se = 0;  // 0 where N is too small
    bool has_shape = false;  // N >= 10 and the shape was asked for
    double skewness = 0, skewness_t = 0, skewness_prob = 0;
    double kurtosis = 0, kurtosis_t = 0, kurtosis_prob = 0;
};

// Skewness G1 = N M3 / ((N-1)(N-2) s^3) and kurtosis
// G2 = N ((N+1) M4 - 3 (N-1) SS^2/N) / ((N-1)(N-2)(N-3) V^2), the sample
// coefficients with their standard errors
// SE1 = sqrt(6N(N-1) / ((N-2)(N+1)(N+3))), SE2 = sqrt(24N(N-1)^2 / ((N-3)(N-2)(N+3)(N+5)))
// (Joanes and Gill, The Statistician 47 (1998) 183-189), each tested by
// t = G/SE with the one-tailed probability 1 - STUDIS(|t|, N - 1). A sample
// without variation has G1 = G2 = 0. Counts are multiplied in double.
VariableStats compute_variable_stats(const stats::kernels::Moments& m, bool with_shape);

} // namespace analyses::stat
