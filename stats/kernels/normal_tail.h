#pragma once

namespace stats::kernels {

// Upper-tail probability of |z| under the standard normal curve by the
// polynomial of Abramowitz and Stegun 26.2.17 (error below 7.5e-8), with its
// coefficients rounded to seven digits as PROBABIL and PROBIT print them:
//   Q = 0.3989423 e^(-z^2/2) t (0.3193815 + t(-0.3565638 + t(1.781478
//       + t(-1.821256 + 1.330274 t)))),   t = 1 / (1 + 0.2316419 |z|).
double normal_upper_tail(double z);

} // namespace stats::kernels
