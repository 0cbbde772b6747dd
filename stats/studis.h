#pragma once

namespace stats {

// Lower cumulative Student's t distribution P(T <= t) with n degrees of
// freedom (so 2 * (1 - STUDIS(|t|, n)) is the two-tailed probability).
// t = +-inf gives 1 or 0; a NaN t gives NaN. Throws FatalExit when n < 1.
double STUDIS(double t, int n);

} // namespace stats
