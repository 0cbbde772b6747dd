#pragma once
// The computations behind PROBABIL's panels: pure functions, no screen.
// The F probability and the two inverses are the library's FISDIS, GAUSIN and
// STUDIN, called as they stand.

namespace analyses::probabil {

// Upper-tail probability of a chi-square value x with df degrees of freedom
// by the incomplete gamma series with pi taken as 3.1416, cut towards zero to
// four decimals (a result below 0 shows as 0). Needs df >= 1 and x finite and
// not negative: the panel refuses other values before calling.
double chi_square_probability(int df, double x);

// Upper-tail probability of |z| under the standard normal curve by the
// polynomial of Abramowitz and Stegun 26.2.17 (error below 7.5e-8); the sign
// of z is ignored.
double normal_probability(double z);

// Two-tailed probability of a t value with df degrees of freedom,
// 2 (1 - STUDIS(|t|, df)); never below 0.
double student_t_probability(double t, int df);

} // namespace analyses::probabil
