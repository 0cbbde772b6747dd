#pragma once

namespace stats {

// The regularized incomplete beta function I_x(a, b) for a, b > 0 and
// 0 < x < 1, given ln x and ln(1 - x) so that callers can pass them without
// cancellation. Continued fraction (DLMF 8.17.22) by the modified Lentz
// method, with the prefactor from lgamma; relative error below 1e-10 for a, b
// up to 16384 (the lgamma terms of the prefactor cancel).
double incomplete_beta(double a, double b, double x, double ln_x, double ln_1mx);

} // namespace stats
