#include "stats/kernels/orthogonal_polynomials.h"

#include <algorithm>
#include <cmath>

namespace stats::kernels {

namespace {

// Below this fraction of the polynomial's largest value at the levels, its
// value at level 0 is taken as 0 (the scaling would be all noise).
constexpr double kVanishing = 1e-9;

double dot(const std::vector<double>& a, const std::vector<double>& b)
{
    double s = 0;
    for (std::size_t i = 0; i < a.size(); ++i) s += a[i] * b[i];
    return s;
}

// p scaled so that its value at level 0 (at0) becomes target; false when
// at0 is 0 against the values of p.
bool scale_at_zero(std::vector<double>& p, double at0, double target)
{
    double largest = 0;
    for (double v : p) largest = std::max(largest, std::fabs(v));
    if (!(std::fabs(at0) > kVanishing * largest)) return false;
    for (double& v : p) v = v * target / at0;
    return true;
}

} // namespace

PolynomialContrasts polynomial_contrasts(std::span<const double> levels)
{
    const std::size_t n = levels.size();
    double mean = 0;
    for (double x : levels) mean += x;
    mean /= static_cast<double>(n);

    // p0 = 1, p1 = u, p_{k+1} = (u - a_k) p_k - b_k p_{k-1} on u = x - mean,
    // a_k = sum u p_k^2 / sum p_k^2, b_k = sum p_k^2 / sum p_{k-1}^2; each
    // evaluated at the levels and at level 0 (u0 = -mean).
    std::vector<double> u(n), p0(n, 1.0), p1(n), p2(n), p3(n);
    for (std::size_t i = 0; i < n; ++i) u[i] = p1[i] = levels[i] - mean;
    const double u0 = -mean;

    auto next = [&](const std::vector<double>& pk, const std::vector<double>& pkm1, double pk0, double pkm10,
                    std::vector<double>& out, double& out0) {
        std::vector<double> upk(n);
        for (std::size_t i = 0; i < n; ++i) upk[i] = u[i] * pk[i];
        const double a = dot(upk, pk) / dot(pk, pk);
        const double b = dot(pk, pk) / dot(pkm1, pkm1);
        for (std::size_t i = 0; i < n; ++i) out[i] = (u[i] - a) * pk[i] - b * pkm1[i];
        out0 = (u0 - a) * pk0 - b * pkm10;
    };
    // One more pass of Gram-Schmidt against the lower polynomials takes out
    // what rounding left of them (the value at level 0 follows).
    auto reorthogonalise = [&](std::vector<double>& p, double& p_0, const std::vector<double>& q, double q_0) {
        const double k = dot(p, q) / dot(q, q);
        for (std::size_t i = 0; i < n; ++i) p[i] -= k * q[i];
        p_0 -= k * q_0;
    };
    double p2_0 = 0, p3_0 = 0;
    next(p1, p0, u0, 1.0, p2, p2_0);
    reorthogonalise(p2, p2_0, p0, 1.0);
    reorthogonalise(p2, p2_0, p1, u0);
    next(p2, p1, p2_0, u0, p3, p3_0);
    reorthogonalise(p3, p3_0, p0, 1.0);
    reorthogonalise(p3, p3_0, p1, u0);
    reorthogonalise(p3, p3_0, p2, p2_0);

    PolynomialContrasts r;
    r.linear.resize(n);
    for (std::size_t i = 0; i < n; ++i) r.linear[i] = static_cast<double>(n) * u[i];
    r.has_quadratic = scale_at_zero(p2, p2_0, 1.0);
    if (r.has_quadratic) r.quadratic = std::move(p2);
    r.has_cubic = scale_at_zero(p3, p3_0, -1.0);
    if (r.has_cubic) r.cubic = std::move(p3);
    return r;
}

} // namespace stats::kernels
