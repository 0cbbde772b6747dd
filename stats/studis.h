#pragma once

namespace stats {

// Lower cumulative Student's t distribution P(T <= t) with n degrees of
// freedom (so 2 * (1 - STUDIS(|t|, n)) is the two-tailed probability).
// t = +-inf gives 1 or 0; a NaN t gives NaN. Throws FatalExit when n < 1.
double STUDIS(double t, int n);

// The two forms STUDIS takes. The finite series is exact for every n but
// runs over n/2 terms; from kStudisBetaFrom degrees of freedom on STUDIS
// goes through the incomplete beta instead, which costs the same for every
// n. The two agree to 5e-14 where they meet and to 3e-13 up to 32767
// degrees of freedom (each within 1.2e-13 of the exact value), far below
// any printed digit. Neither checks n.
inline constexpr int kStudisBetaFrom = 2000;
double studis_series(double t, int n);
double studis_beta(double t, int n);

} // namespace stats
