#pragma once

namespace stats {

// Two-tailed critical value of Student's t with n degrees of freedom: t >= 0
// with P(T > t) = q/2 for 0 < q <= 1; for 1 < q < 2 the value -STUDIN(n, 2 - q).
// Throws FatalExit when n < 1 or q is not in (0, 2).
double STUDIN(int n, double q);

} // namespace stats
