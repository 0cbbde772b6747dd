#pragma once

namespace stats::kernels {

// The value of pi that each caller's series uses, with these digits.
inline constexpr double kPiFourDecimals = 3.1416;   // PROBABIL
inline constexpr double kPiFiveDecimals = 3.14159;  // ANOVA-1 (Bartlett), PROBIT

// Upper-tail probability P(X > x) of chi-square with df degrees of freedom,
// by the lower incomplete gamma series summed until a term is not above 1e-6:
//   1 - F * x^((df+1)/2) e^(-x/2) / df!! * (1 + x/(df+2) + x^2/((df+2)(df+4)) + ...)
// with F = 1 for even df and sqrt(2 / x / pi) for odd df. The caller's pi
// (3.1416 or 3.14159) makes odd df about 1e-6 off the exact tail; that is kept.
// Where the direct products leave the double range (x^((df+1)/2), df!! for
// df > 300, e^(-x/2) for x > 1416) the same series, with the same stopping
// rule, is summed in logarithms.
//
// Contract: df >= 1 and x finite and >= 0; callers refuse other input
// (a negative or non-finite chi-square value has no probability) and the
// kernel returns -1.0 for it. The result is clamped to [0, 1]; x = 0 gives 1.
// It is not truncated: callers that print four decimals use
// truncate_to_four_decimals.
double chi_square_upper_tail(double x, int df, double pi);

// floor(p * 10000) / 10000: the probability cut (towards zero) to four
// decimals, as the chi-square displays show it.
double truncate_to_four_decimals(double p);

} // namespace stats::kernels
