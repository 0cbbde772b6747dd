#pragma once

namespace stats {

// Inverse of the standard normal distribution: x with Phi(x) = p, negative
// for p < 0.5. Throws FatalExit unless 0 < p < 1.
double GAUSIN(double p);

} // namespace stats
