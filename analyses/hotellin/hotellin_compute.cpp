#include "analyses/hotellin/hotellin_compute.h"

#include "stats/fisdis.h"
#include "stats/kernels/gauss_jordan.h"

namespace analyses::hotellin {

namespace {

std::vector<double> means(const std::vector<double>& x, int n, int p)
{
    std::vector<double> m(static_cast<std::size_t>(p), 0.0);
    for (int k = 0; k < n; ++k)
        for (int i = 0; i < p; ++i) m[static_cast<std::size_t>(i)] += x[static_cast<std::size_t>(k * p + i)];
    for (double& v : m) v /= n;
    return m;
}

void add_cross_products(std::vector<double>& s, const std::vector<double>& x, const std::vector<double>& m, int n,
                        int p)
{
    for (int k = 0; k < n; ++k)
        for (int i = 0; i < p; ++i)
            for (int j = i; j < p; ++j)
                s[static_cast<std::size_t>(i * p + j)] +=
                    (x[static_cast<std::size_t>(k * p + i)] - m[static_cast<std::size_t>(i)]) *
                    (x[static_cast<std::size_t>(k * p + j)] - m[static_cast<std::size_t>(j)]);
}

std::vector<double> scores(const std::vector<double>& x, const std::vector<double>& a, int n, int p)
{
    std::vector<double> out(static_cast<std::size_t>(n), 0.0);
    for (int k = 0; k < n; ++k)
        for (int i = 0; i < p; ++i)
            out[static_cast<std::size_t>(k)] += x[static_cast<std::size_t>(k * p + i)] * a[static_cast<std::size_t>(i)];
    return out;
}

} // namespace

HotellinResult compute_hotellin(const Groups& g)
{
    HotellinResult r;
    const int p = g.p, n1 = g.n1(), n2 = g.n2(), n = n1 + n2;
    const std::vector<double> m1 = means(g.group1, n1, p), m2 = means(g.group2, n2, p);
    std::vector<double> s(static_cast<std::size_t>(p * p), 0.0);
    add_cross_products(s, g.group1, m1, n1, p);
    add_cross_products(s, g.group2, m2, n2, p);
    for (int i = 0; i < p; ++i)
        for (int j = i; j < p; ++j) {
            double& sij = s[static_cast<std::size_t>(i * p + j)];
            sij /= (n - 2.0);
            s[static_cast<std::size_t>(j * p + i)] = sij;
        }
    const stats::kernels::GaussJordanResult inv = stats::kernels::gauss_jordan_inverse(s, p, 1e-25);
    r.determinant = inv.determinant;
    if (inv.singular || !(r.determinant > 0.0001)) {
        r.singular = true;
        return r;
    }
    r.coefficients.assign(static_cast<std::size_t>(p), 0.0);
    double d2 = 0;
    for (int i = 0; i < p; ++i) {
        double& a = r.coefficients[static_cast<std::size_t>(i)];
        for (int j = 0; j < p; ++j)
            a += s[static_cast<std::size_t>(i * p + j)] * (m1[static_cast<std::size_t>(j)] - m2[static_cast<std::size_t>(j)]);
        d2 += (m1[static_cast<std::size_t>(i)] - m2[static_cast<std::size_t>(i)]) * a;
    }
    r.t2 = d2 * n1 * n2 / n;
    // F on (p, n - p - 1) whatever its size: turning an F below 1 over
    // would give the lower tail, and nearly equal groups would look
    // significantly different.
    r.df1 = p;
    r.df2 = n - p - 1;
    r.f = r.df2 * r.t2 / (n - 2.0) / p;
    r.probability = stats::FISDIS(r.f, r.df1, r.df2);
    for (int i = 0; i < p; ++i) {
        r.centroid1 += m1[static_cast<std::size_t>(i)] * r.coefficients[static_cast<std::size_t>(i)];
        r.centroid2 += m2[static_cast<std::size_t>(i)] * r.coefficients[static_cast<std::size_t>(i)];
    }
    r.scores1 = scores(g.group1, r.coefficients, n1, p);
    r.scores2 = scores(g.group2, r.coefficients, n2, p);
    return r;
}

} // namespace analyses::hotellin
