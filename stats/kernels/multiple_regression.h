#pragma once
// Least squares y = a + b1 x1 + ... + bk xk through the correlation matrix
// (Draper and Smith, Applied Regression Analysis, 3rd ed., section 5.5): with
// R the k x k correlations of the x's, r the correlations of y with them and
// s the standard deviations,
//   beta = R^-1 r,  b_i = s_y / s_i beta_i,  a = ybar - sum b_i xbar_i,
//   (X'X)^-1 of the centred x's = D R^-1 D / (n - 1), D = diag(1 / s_i),
//   R^2 = r' beta,  SSreg = sum b_i Sxy_i,  SSres = Syy - SSreg.
// Working on R keeps the pivots of the inverse on one scale, whatever the
// units of the variables.
#include <vector>

#include "stats/kernels/cross_products.h"

namespace stats::kernels {

// The matrices of the p variables of a CrossProductMatrix, p x p, row-major.
// A variable without variation has correlation 0 with every variable,
// itself included.
struct CorrelationMatrices {
    int p = 0;
    long n = 0;
    std::vector<double> corrected;    // sums of squares and products about the means
    std::vector<double> covariance;   // corrected / (n - 1)
    std::vector<double> correlation;
    std::vector<double> sd;           // sqrt(diagonal of covariance)
};

// n >= 2.
CorrelationMatrices correlation_matrices(const CrossProductMatrix& m);

struct RegressionFit {
    bool singular = false;     // the inverse of R met a pivot below the tolerance
    double determinant = 0;    // of R; 0 when singular
    std::vector<double> r_inverse;    // k x k (the part-reduced R when singular)
    // Only when not singular and determinant > 0:
    std::vector<double> xtx_inverse;  // k x k
    std::vector<double> b, beta;      // k each
    double intercept = 0;
    double r_square = 0;              // >= 0
    double ss_regression = 0, ss_residual = 0, ss_total = 0;  // residual >= 0
};

// The last variable of c is the dependent, the others the independents (k =
// p - 1 >= 1).
RegressionFit fit_regression(const CrossProductMatrix& m, const CorrelationMatrices& c, double tolerance);

} // namespace stats::kernels
