#pragma once
// MULTIREG's statistics from the cross products of the model variables:
// pure functions, no screen, no file.
#include <span>
#include <vector>

#include "stats/kernels/cross_products.h"
#include "stats/kernels/multiple_regression.h"

namespace analyses::multireg {

// A pivot of the correlation matrix below this makes it singular: exact
// collinearity leaves pivots near 1e-15, while ill-conditioned but valid
// data (NIST's Wampler sets) stay far above.
inline constexpr double kSingularPivot = 1e-10;
// A coefficient correlation at least this large in magnitude raises the warning.
inline constexpr double kHighCorrelation = 0.95;
// The coefficient correlation when B_ii B_jj <= 0.
inline constexpr double kNoCorrelation = -99.0;

struct CoefficientRow {
    double b = 0, se = 0, beta = 0, se_beta = 0, t = 0, prob = 0;
};

struct MultiregResult {
    int p = 0, k = 0;  // model variables, independent variables
    long n = 0;
    std::vector<double> uncorrected;  // p x p, row-major
    stats::kernels::CorrelationMatrices matrices;
    stats::kernels::RegressionFit fit;
    bool regression = false;  // not singular and determinant > 0: everything below is set
    std::vector<double> coefficient_covariance;   // k x k
    std::vector<double> coefficient_correlation;  // k x k, lower triangle and diagonal
    bool high_correlation = false;
    std::vector<CoefficientRow> coefficients;
    double adjusted_r_square = 0, multiple_r = 0, se_estimate = 0;
    int df_regression = 0, df_residual = 0, df_total = 0;
    double ms_regression = 0, ms_residual = 0;
    double f = 0, f_significance = 0;  // both 0 when MSres = 0
};

// m holds the independent variables in order and the dependent last; at
// least p + 2 cases.
MultiregResult compute_multireg(const stats::kernels::CrossProductMatrix& m);

struct Residual {
    double predicted = 0, residual = 0, standardized = 0;  // e / s, 0 when s = 0
};

// values: the model variables of one case, dependent last.
Residual residual_of(const MultiregResult& r, std::span<const double> values);

// Durbin-Watson from the residuals in case order.
class DurbinWatson {
public:
    void add(double e);
    // sum (e_i - e_i-1)^2 / sum e_i^2; 0 when sum e^2 = 0.
    double statistic() const { return sum_e2_ > 0 ? sum_d2_ / sum_e2_ : 0; }

private:
    bool first_ = true;
    double last_ = 0, sum_e2_ = 0, sum_d2_ = 0;
};

} // namespace analyses::multireg
