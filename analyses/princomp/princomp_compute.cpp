#include "analyses/princomp/princomp_compute.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "stats/kernels/cross_products.h"
#include "stats/kernels/jacobi.h"

namespace analyses::princomp {

namespace {

std::size_t at(int i, int j, int cols) { return static_cast<std::size_t>(i * cols + j); }

} // namespace

std::vector<double> association_matrix(const std::vector<double>& x, int n, int v, MatrixType type)
{
    stats::kernels::CrossProductMatrix sums(v);
    for (int k = 0; k < n; ++k) sums.add(std::span<const double>(x).subspan(static_cast<std::size_t>(k * v), static_cast<std::size_t>(v)));
    std::vector<double> a(static_cast<std::size_t>(v * v), 0.0);
    for (int i = 0; i < v; ++i)
        for (int j = 0; j < v; ++j) a[at(i, j, v)] = sums.corrected(i, j);
    if (type != MatrixType::deviations)
        for (double& e : a) e /= (n - 1.0);
    if (type == MatrixType::correlation) {
        std::vector<double> sd(static_cast<std::size_t>(v));
        for (int i = 0; i < v; ++i) sd[static_cast<std::size_t>(i)] = a[at(i, i, v)] > 0 ? std::sqrt(a[at(i, i, v)]) : 0.0;
        for (int i = 0; i < v; ++i)
            for (int j = 0; j < v; ++j) {
                const double s = sd[static_cast<std::size_t>(i)] * sd[static_cast<std::size_t>(j)];
                a[at(i, j, v)] = s == 0 ? 0.0 : a[at(i, j, v)] / s;
            }
    }
    return a;
}

double pivoted_determinant(std::vector<double> d, int v)
{
    for (int i = 0; i < v - 1; ++i) {
        int pr = i, pc = i;
        for (int j = i; j < v; ++j)
            for (int k = i; k < v; ++k)
                if (std::fabs(d[at(j, k, v)]) > std::fabs(d[at(pr, pc, v)])) pr = j, pc = k;
        if (std::fabs(d[at(pr, pc, v)]) < 1e-05) return 0;
        // Each exchange negates what moves in, so the determinant stays.
        if (pr != i)
            for (int k = i; k < v; ++k) {
                const double t = d[at(pr, k, v)];
                d[at(pr, k, v)] = d[at(i, k, v)];
                d[at(i, k, v)] = -t;
            }
        if (pc != i)
            for (int k = i; k < v; ++k) {
                const double t = d[at(k, pc, v)];
                d[at(k, pc, v)] = d[at(k, i, v)];
                d[at(k, i, v)] = -t;
            }
        for (int k = i + 1; k < v; ++k) {
            const double q = d[at(k, i, v)] / d[at(i, i, v)];
            for (int l = i; l < v; ++l) {
                const double before = d[at(k, l, v)];
                const double now = before - d[at(i, l, v)] * q;
                d[at(k, l, v)] = std::fabs(now) <= 1e-05 * std::fabs(before) ? 0.0 : now;
            }
        }
    }
    double det = 1;
    for (int i = 0; i < v; ++i) det *= d[at(i, i, v)];
    return det;
}

Components principal_components(const std::vector<double>& a, int v, int n)
{
    const stats::kernels::EigenSystem e = stats::kernels::jacobi_eigen(a, v);
    Components c;
    const int wanted = std::min({v, n, 10});
    int z = 0;
    for (; z < wanted; ++z)
        if (e.values[static_cast<std::size_t>(z)] < 0.00005) {
            c.failed_component = z + 1;
            break;
        }
    c.count = z;
    c.roots.assign(e.values.begin(), e.values.begin() + z);
    c.vectors.resize(static_cast<std::size_t>(v * z));
    for (int k = 0; k < z; ++k) {
        // An eigenvector's sign is arbitrary: fix it so that the loadings
        // sum to more than 0, or, where they cancel, the largest is positive.
        double sum = 0, scale = 0, largest = 0;
        int first_largest = 0;
        for (int j = 0; j < v; ++j) {
            const double l = e.vectors[at(j, k, v)];
            sum += l;
            scale += std::fabs(l);
            if (std::fabs(l) > largest * (1 + 1e-9)) largest = std::fabs(l), first_largest = j;
        }
        double sign = sum > 0 ? 1.0 : -1.0;
        if (std::fabs(sum) <= 1e-9 * scale) sign = e.vectors[at(first_largest, k, v)] > 0 ? 1.0 : -1.0;
        for (int j = 0; j < v; ++j) c.vectors[at(j, k, z)] = sign * e.vectors[at(j, k, v)];
    }
    return c;
}

std::vector<int> descending_order(const Components& c, int v)
{
    std::vector<int> order(static_cast<std::size_t>(v));
    for (int j = 0; j < v; ++j) order[static_cast<std::size_t>(j)] = j;
    if (c.count == 0) return order;
    const auto load = [&](int j) { return c.loading(j, 0); };
    int g = v;
    do {
        g = g / 3 + 1;
        for (int i = 0; i + g < v; ++i) {
            const int e = order[static_cast<std::size_t>(i + g)];
            int p = i;
            if (load(order[static_cast<std::size_t>(p)]) >= load(e)) continue;
            do {
                order[static_cast<std::size_t>(p + g)] = order[static_cast<std::size_t>(p)];
                p -= g;
            } while (p >= 0 && load(order[static_cast<std::size_t>(p)]) <= load(e));
            order[static_cast<std::size_t>(p + g)] = e;
        }
    } while (g > 1);
    return order;
}

std::vector<double> scores(const std::vector<double>& x, int n, int v, const Components& c)
{
    std::vector<double> s(static_cast<std::size_t>(n * c.count), 0.0);
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < c.count; ++k)
            for (int j = 0; j < v; ++j) s[at(i, k, c.count)] += x[at(i, j, v)] * c.loading(j, k);
    return s;
}

} // namespace analyses::princomp
