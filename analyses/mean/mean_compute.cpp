#include "analyses/mean/mean_compute.h"

namespace analyses::mean {

std::vector<MeanRow> mean_rows(const MeanTables& t, int lo, const std::vector<double>& factors)
{
    std::vector<MeanRow> rows;
    for (std::size_t e = 0; e < t.cases.size(); ++e) {
        if (t.cases[e] == 0) continue;
        MeanRow row{.group_value = lo + static_cast<int>(e), .means = {}};
        for (std::size_t k = 0; k < factors.size(); ++k) {
            const stats::kernels::CellSums& c = t.cells[e][k];
            if (c.count() > 0)
                row.means.emplace_back(c.total() / static_cast<double>(c.count()) * factors[k]);
            else
                row.means.emplace_back();
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<int> column_order(int group, const std::vector<int>& dependents)
{
    std::vector<int> order;
    bool placed = false;
    for (std::size_t k = 0; k < dependents.size(); ++k) {
        if (!placed && dependents[k] > group) {
            order.push_back(-1);
            placed = true;
        }
        order.push_back(static_cast<int>(k));
    }
    if (!placed) order.push_back(-1);
    return order;
}

} // namespace analyses::mean
