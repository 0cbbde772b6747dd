#pragma once
// The test of one single-degree-of-freedom contrast among treatment means.
#include <span>

namespace stats::kernels {

struct ContrastTest {
    bool tested = false;  // false when every coefficient is 0: all values 0
    double ss = 0;        // sum of squares, >= 0
    double effect = 0;
    double error = 0;     // standard error of the effect
    double f = 0;         // 0 when the error mean square is 0
    bool has_prob = false;  // F > 1 (and df >= 1)
    double prob = 0;        // FISDIS(F, 1, df)
};

// Coefficients c_i on means y_i of n_i observations each, error mean square
// ems on df degrees of freedom: with L = sum c_i y_i, W = sum c_i^2 and
// q = sum c_i^2 / n_i,
//   SS = L^2 / q,  Effect = L / W,  Error = sqrt(ems q) / W,  F = SS / ems.
// With equal counts r these are the textbook (sum r c_i y_i)^2 / (r W) and
// its companions on the treatment totals. Contract: counts n_i > 0 wherever
// c_i != 0, ems >= 0; the three spans have the same length.
ContrastTest contrast_test(std::span<const double> means, std::span<const double> counts,
                           std::span<const double> coefficients, double ems, int df);

// The same with r observations behind every mean.
ContrastTest contrast_test(std::span<const double> means, double r, std::span<const double> coefficients,
                           double ems, int df);

} // namespace stats::kernels
