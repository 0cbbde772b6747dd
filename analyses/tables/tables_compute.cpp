#include "analyses/tables/tables_compute.h"

#include <algorithm>
#include <cmath>

namespace analyses::tables {

LevelCollector::LevelCollector(std::size_t groups, float missing)
    : sets_(groups, std::set<float, ValueOrder>(ValueOrder{missing}))
{
}

std::vector<std::vector<float>> LevelCollector::levels() const
{
    std::vector<std::vector<float>> out;
    for (const auto& s : sets_) out.emplace_back(s.begin(), s.end());
    return out;
}

CellTable::CellTable(std::vector<std::vector<float>> levels, std::size_t data, float missing)
    : levels_(std::move(levels)), order_{missing}
{
    for (const auto& l : levels_) cells_ *= l.size();
    sums_.assign(data, std::vector<stats::kernels::CellSums>(cells_));
}

std::optional<std::size_t> CellTable::cell_of(const std::vector<float>& values) const
{
    std::size_t cell = 0;
    for (std::size_t k = 0; k < levels_.size(); ++k) {
        const std::vector<float>& l = levels_[k];
        const auto it = std::lower_bound(l.begin(), l.end(), values[k], order_);
        if (it == l.end() || order_(values[k], *it)) return std::nullopt;
        cell = cell * l.size() + static_cast<std::size_t>(it - l.begin());
    }
    return cell;
}

std::optional<std::size_t> cell_count(const std::vector<std::vector<float>>& levels, std::size_t cap)
{
    std::size_t c = 1;
    for (const auto& l : levels) {
        if (l.empty()) return 0;
        if (c > cap / l.size()) return std::nullopt;
        c *= l.size();
    }
    return c;
}

bool in_table(std::size_t t, std::size_t g, std::size_t k) { return ((t >> (g - 1 - k)) & 1u) != 0; }

TableRows::TableRows(const CellTable& cells, std::size_t t) : d_(cells.data())
{
    const std::size_t g = cells.groups();
    stride_.assign(g, 0);
    levels_.resize(g);
    rows_ = 1;
    for (std::size_t k = g; k-- > 0;) {
        levels_[k] = cells.levels(k).size();
        if (in_table(t, g, k)) {
            stride_[k] = rows_;
            rows_ *= levels_[k];
        }
    }
    if (cells.cells() == 0) rows_ = 0;
    data_.resize(rows_ * d_);
    // Every cell once, its digits kept as an odometer.
    std::vector<std::size_t> digit(g, 0);
    for (std::size_t cell = 0; cell < cells.cells(); ++cell) {
        std::size_t r = 0;
        for (std::size_t k = 0; k < g; ++k) r += digit[k] * stride_[k];
        for (std::size_t j = 0; j < d_; ++j) data_[r * d_ + j].merge(cells.at(j, cell));
        for (std::size_t k = g; k-- > 0;) {
            if (++digit[k] < levels_[k]) break;
            digit[k] = 0;
        }
    }
}

RowStats row_stats(const stats::kernels::CellSums& s)
{
    RowStats r;
    r.n = s.count();
    if (r.n == 0) return r;
    r.mean = s.mean();
    if (r.n == 1) {
        r.cv = 0;
        return r;
    }
    r.sd = std::sqrt(s.variance());
    r.se = r.sd / std::sqrt(static_cast<double>(r.n));
    const double total = s.total();
    if (total != 0) r.cv = 100 * static_cast<double>(r.n) * r.sd / total;
    return r;
}

} // namespace analyses::tables
