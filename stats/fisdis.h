#pragma once

namespace stats {

// Upper tail P(F(m, n) > F) of Fisher's F distribution, in [0, 1]; 1 for
// F = 0, 0 for F = +inf. -1.0 when no probability exists: m < 1, n < 1,
// F < 0 or F not a number. Never throws.
double FISDIS(double F, int m, int n);

} // namespace stats
