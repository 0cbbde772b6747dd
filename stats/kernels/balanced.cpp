#include "stats/kernels/balanced.h"

namespace stats::kernels {

namespace {

bool within(unsigned inner, unsigned outer) { return (inner & ~outer) == 0; }

// Margin index of every cell of the full array.
std::vector<std::size_t> margin_index(std::span<const int> levels, unsigned k, std::size_t n)
{
    const std::size_t nf = levels.size();
    std::vector<std::size_t> stride(nf, 0);
    std::size_t s = 1;
    for (std::size_t f = nf; f-- > 0;)
        if (k >> f & 1u) {
            stride[f] = s;
            s *= static_cast<std::size_t>(levels[f]);
        }
    std::vector<std::size_t> index(n);
    std::vector<int> digit(nf, 0);
    std::size_t at = 0;
    for (std::size_t c = 0; c < n; ++c) {
        index[c] = at;
        // Odometer over the levels, factor nf - 1 fastest.
        for (std::size_t f = nf; f-- > 0;) {
            at += stride[f];
            if (++digit[f] < levels[f]) break;
            at -= stride[f] * static_cast<std::size_t>(levels[f]);
            digit[f] = 0;
        }
    }
    return index;
}

std::size_t all_cells(std::span<const int> levels)
{
    std::size_t n = 1;
    for (int l : levels) n *= static_cast<std::size_t>(l);
    return n;
}

} // namespace

std::size_t margin_cells(std::span<const int> levels, unsigned k)
{
    std::size_t n = 1;
    for (std::size_t f = 0; f < levels.size(); ++f)
        if (k >> f & 1u) n *= static_cast<std::size_t>(levels[f]);
    return n;
}

std::vector<double> margin_totals(std::span<const double> cells, std::span<const int> levels, unsigned k)
{
    const std::vector<std::size_t> index = margin_index(levels, k, cells.size());
    std::vector<double> t(margin_cells(levels, k), 0.0);
    for (std::size_t c = 0; c < cells.size(); ++c) t[index[c]] += cells[c];
    return t;
}

std::vector<double> balanced_products(std::span<const double> x, std::span<const double> y,
                                      std::span<const int> levels, std::span<const unsigned> ks)
{
    const std::size_t n = all_cells(levels);
    std::vector<double> out(ks.size(), 0.0);
    if (n == 0 || x.size() < n || y.size() < n) return out;
    std::vector<double> dx(n), dy(n);
    double sx = 0, sy = 0;
    for (std::size_t c = 0; c < n; ++c) {
        dx[c] = x[c] - x[0];
        dy[c] = y[c] - y[0];
        sx += dx[c];
        sy += dy[c];
    }
    const double nd = static_cast<double>(n);
    const double correction = sx * sy / nd;
    for (std::size_t i = 0; i < ks.size(); ++i) {
        const std::vector<std::size_t> index = margin_index(levels, ks[i], n);
        const std::size_t cells = margin_cells(levels, ks[i]);
        std::vector<double> tx(cells, 0.0), ty(cells, 0.0);
        for (std::size_t c = 0; c < n; ++c) {
            tx[index[c]] += dx[c];
            ty[index[c]] += dy[c];
        }
        const double l = nd / static_cast<double>(cells);
        double s = 0;
        for (std::size_t j = 0; j < tx.size(); ++j) s += tx[j] * ty[j];
        double v = s / l - correction;
        for (std::size_t e = 0; e < i; ++e)
            if (within(ks[e], ks[i])) v -= out[e];
        out[i] = v;
    }
    return out;
}

std::vector<long> balanced_df(std::span<const int> levels, std::span<const unsigned> ks)
{
    std::vector<long> out(ks.size(), 0);
    for (std::size_t i = 0; i < ks.size(); ++i) {
        long d = static_cast<long>(margin_cells(levels, ks[i])) - 1;
        for (std::size_t e = 0; e < i; ++e)
            if (within(ks[e], ks[i])) d -= out[e];
        out[i] = d;
    }
    return out;
}

} // namespace stats::kernels
