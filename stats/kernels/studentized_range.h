#pragma once
// Critical values of the multiple range tests, by closed-form approximations
// in the error degrees of freedom v and the span p of the means compared
// (p = 2 for neighbours). Both are approximations, not exact quantiles: they
// are kept as they are because reports printed with them are compared.

namespace stats::kernels {

// Upper alpha point of the studentized range of p means on v degrees of
// freedom (Tukey's HSD, Student-Newman-Keuls), by a normal-quantile series
// in 1/v and a correction in ln(p - 1). Only alpha 0.05 has its own
// coefficients; any other alpha uses those of 0.01 (callers refuse 0.10).
// Within 2% of the exact quantile (R's qtukey) for v >= 5 and p <= 10.
// Contract: v >= 1, p >= 2.
double studentized_range_q(double alpha, int v, int p);

// Duncan's significant studentized range for a span of p means on v degrees
// of freedom at alpha 0.10, 0.05 or 0.01 (compared exactly): fitted
// polynomials in 1/v and 1/sqrt(p), with the span held at v, v + 2 or 2v
// beyond which Duncan's tables stay flat, and the tabled values for v < 3.
// Any other alpha is read as 0.01. Contract: v >= 1, p >= 2.
double duncan_range_d(double alpha, int v, int p);

} // namespace stats::kernels
