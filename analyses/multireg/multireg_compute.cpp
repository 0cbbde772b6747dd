#include "analyses/multireg/multireg_compute.h"

#include <cmath>

#include "stats/fisdis.h"

namespace analyses::multireg {

namespace {

// FISDIS's -1 (no probability) is shown as 1.
double probability(double f, int m, int n)
{
    const double p = stats::FISDIS(f, m, n);
    return p < 0 ? 1.0 : p;
}

} // namespace

MultiregResult compute_multireg(const stats::kernels::CrossProductMatrix& m)
{
    MultiregResult r;
    r.p = m.variables();
    r.k = r.p - 1;
    r.n = m.count();
    const std::size_t p = static_cast<std::size_t>(r.p), k = static_cast<std::size_t>(r.k);
    r.uncorrected.resize(p * p);
    for (std::size_t v = 0; v < p; ++v)
        for (std::size_t w = 0; w < p; ++w)
            r.uncorrected[v * p + w] = m.uncorrected(static_cast<int>(v), static_cast<int>(w));
    r.matrices = stats::kernels::correlation_matrices(m);
    r.fit = stats::kernels::fit_regression(m, r.matrices, kSingularPivot);
    r.regression = !r.fit.singular && r.fit.determinant > 0;
    if (!r.regression) return r;

    const stats::kernels::RegressionFit& f = r.fit;
    r.df_regression = r.k;
    r.df_residual = static_cast<int>(r.n) - r.p;
    r.df_total = static_cast<int>(r.n) - 1;
    r.ms_regression = f.ss_regression / r.k;
    r.ms_residual = r.df_residual > 0 ? f.ss_residual / r.df_residual : 0;
    r.se_estimate = std::sqrt(r.ms_residual);
    r.adjusted_r_square = f.r_square - (1.0 - f.r_square) * r.k / static_cast<double>(r.n - r.k - 1);
    r.multiple_r = std::sqrt(f.r_square);
    if (r.ms_residual > 0) {
        r.f = r.ms_regression / r.ms_residual;
        r.f_significance = probability(r.f, r.k, r.df_residual);
    }

    auto B = [&](std::size_t i, std::size_t j) { return f.xtx_inverse[i * k + j]; };
    r.coefficients.resize(k);
    for (std::size_t i = 0; i < k; ++i) {
        CoefficientRow& c = r.coefficients[i];
        c.b = f.b[i];
        c.beta = f.beta[i];
        const double v = B(i, i) * r.ms_residual;
        c.se = v > 0 ? std::sqrt(v) : 0;
        if (c.se != 0) {
            c.t = c.b / c.se;
            if (c.t != 0) {
                c.se_beta = c.beta / c.t;
                c.prob = probability(c.t * c.t, 1, r.df_residual);
            }
        }
    }
    r.coefficient_covariance.resize(k * k);
    r.coefficient_correlation.assign(k * k, 0.0);
    for (std::size_t i = 0; i < k; ++i) {
        // + 0.0: an exact zero of the inverse (orthogonal predictors) may come out as -0.
        for (std::size_t j = 0; j < k; ++j) r.coefficient_covariance[i * k + j] = B(i, j) * r.ms_residual + 0.0;
        r.coefficient_correlation[i * k + i] = 1.0;
        for (std::size_t j = 0; j < i; ++j) {
            const double d = B(i, i) * B(j, j);
            double c = kNoCorrelation;
            if (d > 0) {
                c = B(i, j) / std::sqrt(d) + 0.0;
                if (std::fabs(c) > 1.0) c = c > 0 ? 1.0 : -1.0;
                if (std::fabs(c) >= kHighCorrelation) r.high_correlation = true;
            }
            r.coefficient_correlation[i * k + j] = c;
        }
    }
    return r;
}

Residual residual_of(const MultiregResult& r, std::span<const double> values)
{
    Residual e;
    e.predicted = r.fit.intercept;
    for (std::size_t i = 0; i < static_cast<std::size_t>(r.k); ++i) e.predicted += r.fit.b[i] * values[i];
    e.residual = values[static_cast<std::size_t>(r.k)] - e.predicted;
    e.standardized = r.se_estimate > 0 ? e.residual / r.se_estimate : 0;
    return e;
}

void DurbinWatson::add(double e)
{
    sum_e2_ += e * e;
    if (!first_) sum_d2_ += (e - last_) * (e - last_);
    first_ = false;
    last_ = e;
}

} // namespace analyses::multireg
