#pragma once
// The least-squares line y = a + b x from the means and the corrected sums
// of squares and products of a set of pairs:
//   b = SPxy / SSx (0 when SSx = 0), a = ybar - b xbar,
//   regression SS = b SPxy, residual SS = SSy - b SPxy,
//   r = sign(SPxy) sqrt(b SPxy / SSy) (0 when SSy = 0).
// Rounding can leave the residual a few ulps below 0 on a perfect fit, and
// b SPxy / SSy a few above 1: the residual is taken as 0 and |r| as 1 there,
// so no square root of a negative follows.
namespace stats::kernels {

struct LineFit {
    double b = 0, a = 0, r = 0;
    double regression_ss = 0;  // >= 0
    double residual_ss = 0;    // >= 0
};

LineFit fit_line(double mean_x, double mean_y, double ss_x, double ss_y, double sp_xy);

} // namespace stats::kernels
