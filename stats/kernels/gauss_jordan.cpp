#include "stats/kernels/gauss_jordan.h"

#include <cmath>
#include <utility>
#include <vector>

namespace stats::kernels {

GaussJordanResult gauss_jordan_inverse(std::span<double> a, int n, double tolerance)
{
    GaussJordanResult r;
    const std::size_t m = static_cast<std::size_t>(n);
    auto at = [&](std::size_t i, std::size_t j) -> double& { return a[i * m + j]; };
    std::vector<std::size_t> row_of(m), col_of(m);
    double d = 1.0;
    for (std::size_t s = 0; s < m; ++s) {
        std::size_t pr = s, pc = s;
        double big = std::fabs(at(s, s));
        for (std::size_t i = s; i < m; ++i)
            for (std::size_t j = s; j < m; ++j)
                if (std::fabs(at(i, j)) > big) {
                    big = std::fabs(at(i, j));
                    pr = i;
                    pc = j;
                }
        if (!(big >= tolerance)) {
            r.singular = true;
            r.determinant = 0;
            return r;
        }
        row_of[s] = pr;
        col_of[s] = pc;
        if (pr != s) {
            for (std::size_t j = 0; j < m; ++j) std::swap(at(pr, j), at(s, j));
            ++r.interchanges;
        }
        if (pc != s) {
            for (std::size_t i = 0; i < m; ++i) std::swap(at(i, pc), at(i, s));
            ++r.interchanges;
        }
        const double p = at(s, s);
        for (std::size_t i = 0; i < m; ++i) {
            if (i == s) continue;
            const double f = at(i, s) / p;
            if (f == 0) continue;
            for (std::size_t j = 0; j < m; ++j)
                if (j != s) at(i, j) -= at(s, j) * f;
        }
        for (std::size_t i = 0; i < m; ++i)
            if (i != s) at(i, s) /= p;
        for (std::size_t j = 0; j < m; ++j)
            if (j != s) at(s, j) = -at(s, j) / p;
        d *= p;
        at(s, s) = 1.0 / p;
    }
    if (r.interchanges % 2 != 0) d = -d;
    r.determinant = d;
    for (std::size_t s = m; s-- > 0;) {
        // A^-1 = C (RAC)^-1 R: rows follow the column swaps, columns the row swaps.
        if (col_of[s] != s)
            for (std::size_t j = 0; j < m; ++j) std::swap(at(col_of[s], j), at(s, j));
        if (row_of[s] != s)
            for (std::size_t i = 0; i < m; ++i) std::swap(at(i, row_of[s]), at(i, s));
    }
    return r;
}

} // namespace stats::kernels
