#pragma once

namespace stats {

// The regularized incomplete beta function I_x(a, b) for a, b > 0 and
// 0 < x < 1, given ln x and ln(1 - x) so that callers can pass them without
// cancellation. Continued fraction (DLMF 8.17.22) by the modified Lentz
// method, with the prefactor's ln B(a, b) from lgamma for small arguments
// and from Stirling's series where one is 10 or more, so that it does not
// lose digits to cancelling lgamma terms at large a or b.
double incomplete_beta(double a, double b, double x, double ln_x, double ln_1mx);

} // namespace stats
