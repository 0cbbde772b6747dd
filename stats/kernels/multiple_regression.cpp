#include "stats/kernels/multiple_regression.h"

#include <cmath>

#include "stats/kernels/gauss_jordan.h"

namespace stats::kernels {

CorrelationMatrices correlation_matrices(const CrossProductMatrix& m)
{
    CorrelationMatrices c;
    const int p = m.variables();
    const std::size_t q = static_cast<std::size_t>(p);
    c.p = p;
    c.n = m.count();
    c.corrected.resize(q * q);
    c.covariance.resize(q * q);
    c.correlation.resize(q * q);
    c.sd.resize(q);
    const double df = static_cast<double>(c.n) - 1.0;
    for (int v = 0; v < p; ++v)
        for (int w = 0; w < p; ++w) {
            const std::size_t i = static_cast<std::size_t>(v) * q + static_cast<std::size_t>(w);
            c.corrected[i] = m.corrected(v, w);
            c.covariance[i] = c.corrected[i] / df;
        }
    for (std::size_t v = 0; v < q; ++v) c.sd[v] = std::sqrt(c.covariance[v * q + v]);
    for (std::size_t v = 0; v < q; ++v)
        for (std::size_t w = 0; w < q; ++w) {
            const std::size_t i = v * q + w;
            c.correlation[i] = c.sd[v] == 0 || c.sd[w] == 0 ? 0 : c.covariance[i] / c.sd[v] / c.sd[w];
        }
    return c;
}

RegressionFit fit_regression(const CrossProductMatrix& m, const CorrelationMatrices& c, double tolerance)
{
    RegressionFit f;
    const std::size_t p = static_cast<std::size_t>(c.p);
    const std::size_t k = p - 1;
    f.r_inverse.resize(k * k);
    for (std::size_t i = 0; i < k; ++i)
        for (std::size_t j = 0; j < k; ++j) f.r_inverse[i * k + j] = c.correlation[i * p + j];
    const GaussJordanResult g = gauss_jordan_inverse(f.r_inverse, static_cast<int>(k), tolerance);
    f.singular = g.singular;
    f.determinant = g.determinant;
    if (f.singular || !(f.determinant > 0)) return f;

    const double df = static_cast<double>(c.n) - 1.0;
    auto inv = [&](std::size_t i, std::size_t j) { return f.r_inverse[i * k + j]; };
    auto ry = [&](std::size_t j) { return c.correlation[(p - 1) * p + j]; };
    const double sd_y = c.sd[p - 1];
    f.xtx_inverse.resize(k * k);
    f.b.resize(k);
    f.beta.resize(k);
    for (std::size_t i = 0; i < k; ++i) {
        const double di = c.sd[i] > 0 ? 1.0 / c.sd[i] : 0;
        for (std::size_t j = 0; j < k; ++j) {
            const double dj = c.sd[j] > 0 ? 1.0 / c.sd[j] : 0;
            f.xtx_inverse[i * k + j] = di * inv(i, j) * dj / df;
        }
    }
    for (std::size_t i = 0; i < k; ++i) {
        double beta = 0;
        for (std::size_t j = 0; j < k; ++j) beta += ry(j) * inv(j, i);
        f.beta[i] = beta;
    }
    // One step of iterative refinement (Wilkinson): the inverse of an
    // ill-conditioned R (powers of x) leaves beta with errors of about
    // cond(R) eps; solving R d = r - R beta with the same inverse takes most
    // of them out, which the intercept, a difference of large terms, needs.
    std::vector<double> residual(k);
    for (std::size_t j = 0; j < k; ++j) {
        double s = ry(j);
        for (std::size_t i = 0; i < k; ++i) s -= c.correlation[j * p + i] * f.beta[i];
        residual[j] = s;
    }
    for (std::size_t i = 0; i < k; ++i) {
        double d = 0;
        for (std::size_t j = 0; j < k; ++j) d += inv(i, j) * residual[j];
        f.beta[i] += d;
    }
    double a = m.mean(static_cast<int>(p - 1));
    double r2 = 0, ss_reg = 0;
    for (std::size_t i = 0; i < k; ++i) {
        const double beta = f.beta[i];
        f.b[i] = c.sd[i] > 0 ? sd_y / c.sd[i] * beta : 0;
        a -= f.b[i] * m.mean(static_cast<int>(i));
        r2 += ry(i) * beta;
        ss_reg += f.b[i] * c.corrected[i * p + (p - 1)];
    }
    f.intercept = a;
    f.r_square = r2 > 0 ? r2 : 0;
    f.ss_total = c.corrected[p * p - 1];
    f.ss_regression = ss_reg;
    const double res = f.ss_total - ss_reg;
    f.ss_residual = res > 0 ? res : 0;
    return f;
}

} // namespace stats::kernels
