#pragma once
// MEAN's arithmetic: per group the number of cases and each dependent
// variable's values, then one table row per group with cases.
#include <optional>
#include <vector>

#include "stats/kernels/oneway.h"

namespace analyses::mean {

// What the reading pass collects: cases[e] and cells[e][k] for group lo + e
// and dependent variable k. Sized from the number of groups.
struct MeanTables {
    MeanTables() = default;
    MeanTables(int groups, std::size_t dependents)  // may throw std::bad_alloc
        : cases(static_cast<std::size_t>(groups)),
          cells(static_cast<std::size_t>(groups), std::vector<stats::kernels::CellSums>(dependents))
    {
    }
    std::vector<long> cases;
    std::vector<std::vector<stats::kernels::CellSums>> cells;
};

// One group with cases: its value and each variable's scaled mean (none
// when the group has no value of that variable).
struct MeanRow {
    int group_value = 0;
    std::vector<std::optional<double>> means;
};

// The rows, in group order; factors[k] scales variable k.
std::vector<MeanRow> mean_rows(const MeanTables& t, int lo, const std::vector<double>& factors);

// The report's columns: the dependent variables in list order with the group
// variable (shown as -1) before the first dependent variable whose number is
// greater than its own, or at the end.
std::vector<int> column_order(int group, const std::vector<int>& dependents);

} // namespace analyses::mean
