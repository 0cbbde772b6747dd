#include "analyses/chisqr/chisqr_compute.h"

#include <cmath>

namespace analyses::chisqr {

namespace {

double round4(double q) { return std::floor(q * 10000.0 + 0.5) / 10000.0; }
double round2(double v) { return std::floor(v * 100.0 + 0.5) / 100.0; }

// Paulson's approximation for F(a, b), normal tail by A&S 26.2.17.
Tail paulson(double chi2, double v)
{
    const double r = chi2 / v;
    double a, b, f;
    if (r >= 1) {
        a = v, b = 19500.0, f = r;
    } else {
        a = 19500.0, b = v, f = 1.0 / r;
    }
    const double A = 2.0 / (9.0 * a), B = 2.0 / (9.0 * b);
    const double cube = std::pow(f, 1.0 / 3.0);
    double z = ((1.0 - B) * cube + A - 1.0) / std::sqrt(cube * cube * B + A);
    if (!std::isfinite(z)) return {.error = Tail::Error::power, .q = 0};
    // The tail formula holds for z >= 0; a negative z (F a little above 1
    // with b large) is the other side of the median.
    const bool below = z < 0;
    z = std::fabs(z);
    if (b < 4.0) z = z * (1.0 + 0.08 * z * z * z * z / (b * b * b));
    const double t = 1.0 / (1.0 + 0.2316419 * z);
    double q = 0.398942277 * std::exp(-z * z / 2.0) * t *
               (0.319381530 + t * (-0.356563782 + t * (1.781477937 + t * (-1.821255978 + t * 1.330274429))));
    if (below) q = 1.0 - q;
    q = round4(q);
    if (r < 1) q = 1.0 - q;
    return {.q = q};
}

Tail series(double chi2, int v)
{
    // v!! split in two products so that neither overflows.
    const int w = v > 50 ? (v % 2 == 0 ? 50 : 49) : v;
    double d1 = 1, d2 = 1;
    for (int k = w; k > 1; k -= 2) d1 *= k;
    for (int k = v; k > w; k -= 2) d2 *= k;
    const int T = (v + 1) / 2;
    const double h = std::pow(chi2, T / 2.0);
    const double e = std::exp(-chi2 / 4.0);
    if (d1 * e == 0) return {.error = Tail::Error::division_by_zero, .q = 0};
    const double K = (h / d1) * e * (h / d2) * e;
    const double G = v % 2 == 0 ? 1.0 : std::sqrt(2.0 / (chi2 * 3.141592654));
    double S = 1, u = 1;
    for (int m = v;;) {
        m += 2;
        u = u * chi2 / m;
        if (u > 1e-06)
            S += u;
        else
            break;
    }
    const double q = 1.0 - S * G * K;
    return {.q = q < 0 ? 0.0 : round4(q)};
}

} // namespace

Tail chisqr_tail(double chi2, int v)
{
    if (v <= 0 || chi2 < 0) return {.q = 0};
    if (chi2 == 0) return {.q = 1};
    const double r = chi2 / v;
    if (r > 20.0 || (v > 10 && r > 5.0)) return {.q = 0};
    if (v > 70) return paulson(chi2, v);
    return series(chi2, v);
}

Result compute_chisqr(const Table& t)
{
    Result r;
    const int R = t.rows(), C = t.cols();
    r.row_totals.assign(static_cast<std::size_t>(R), 0);
    r.col_totals.assign(static_cast<std::size_t>(C), 0);
    r.row_chi.assign(static_cast<std::size_t>(R), 0.0);
    r.col_chi.assign(static_cast<std::size_t>(C), 0.0);
    for (int i = 0; i < R; ++i)
        for (int j = 0; j < C; ++j) {
            r.row_totals[static_cast<std::size_t>(i)] += t.at(i, j);
            r.col_totals[static_cast<std::size_t>(j)] += t.at(i, j);
            r.n += t.at(i, j);
        }
    int low = 0;
    for (int i = 0; i < R; ++i)
        for (int j = 0; j < C; ++j) {
            // With N = 0 every expected value is 0 too.
            const double e = r.n == 0 ? 0.0
                                      : static_cast<double>(r.row_totals[static_cast<std::size_t>(i)]) *
                                            static_cast<double>(r.col_totals[static_cast<std::size_t>(j)]) / r.n;
            if (e == 0) {
                r.zero_expected = true;
                return r;
            }
            if (e < 5.0) ++low;
            const double d = t.at(i, j) - e;
            const double c = t.yates ? (std::fabs(d) - 0.5) * (std::fabs(d) - 0.5) / e : d * d / e;
            r.chi2 += c;
            r.row_chi[static_cast<std::size_t>(i)] += c;
            r.col_chi[static_cast<std::size_t>(j)] += c;
            r.cells.push_back({.less_than_one = e < 1.0, .expected = round2(e), .contribution = round2(c)});
        }
    r.df = (C - 1) * (R - 1);
    r.tail = chisqr_tail(r.chi2, r.df);
    r.many_low = static_cast<double>(low) / (static_cast<double>(R) * C) > 1.0 / 3.0;
    return r;
}

} // namespace analyses::chisqr
