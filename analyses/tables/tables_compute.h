#pragma once
// TABLES' arithmetic: the distinct values of each grouping variable in value
// order (the missing value first), the cells of every combination of them,
// and for each subset of the grouping variables the rows of its table, each
// the merge of the cells that share the row's values.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "stats/kernels/oneway.h"

namespace analyses::tables {

// The missing value before every other value; others numerically.
struct ValueOrder {
    float missing;
    bool operator()(float a, float b) const
    {
        if (a == b) return false;
        if (a == missing) return true;
        if (b == missing) return false;
        return a < b;
    }
};

// The first pass: each grouping variable's distinct values.
class LevelCollector {
public:
    LevelCollector(std::size_t groups, float missing);
    // value: the case's value of grouping variable k (the missing value for
    // a missing one).
    void add(std::size_t k, float value) { sets_[k].insert(value); }
    std::vector<std::vector<float>> levels() const;

private:
    std::vector<std::set<float, ValueOrder>> sets_;
};

// Cells over the sorted level lists: the first grouping variable varies
// slowest.
class CellTable {
public:
    // Throws std::bad_alloc when the cells cannot be held.
    CellTable(std::vector<std::vector<float>> levels, std::size_t data, float missing);
    std::size_t cells() const { return cells_; }
    std::size_t groups() const { return levels_.size(); }
    std::size_t data() const { return sums_.size(); }
    const std::vector<float>& levels(std::size_t k) const { return levels_[k]; }
    float missing() const { return order_.missing; }

    // The cell of the values (one per grouping variable); nullopt when a
    // value is not in its list.
    std::optional<std::size_t> cell_of(const std::vector<float>& values) const;
    void add(std::size_t cell, std::size_t j, double x) { sums_[j][cell].add(x); }
    const stats::kernels::CellSums& at(std::size_t j, std::size_t cell) const { return sums_[j][cell]; }

private:
    std::vector<std::vector<float>> levels_;
    ValueOrder order_;
    std::size_t cells_ = 1;
    std::vector<std::vector<stats::kernels::CellSums>> sums_;  // [data variable][cell]
};

// C = the product of the level counts, or nullopt when it passes cap (the
// product is checked at every step, so no count can overflow it).
std::optional<std::size_t> cell_count(const std::vector<std::vector<float>>& levels, std::size_t cap);

// Table t: grouping variable k (0-based) belongs to it when bit (g - 1 - k)
// of t is set.
bool in_table(std::size_t t, std::size_t g, std::size_t k);

// The rows of table t in order (the table's variables in mixed radix, the
// first slowest), each the merge of the cells that share its values: one
// block of rows x data variables.
class TableRows {
public:
    // Throws std::bad_alloc when the rows cannot be held.
    TableRows(const CellTable& cells, std::size_t t);
    std::size_t size() const { return rows_; }
    // Grouping variable k's position in its level list on row r; none for a
    // variable outside the table.
    std::optional<std::size_t> position(std::size_t r, std::size_t k) const
    {
        if (stride_[k] == 0) return std::nullopt;
        return r / stride_[k] % levels_[k];
    }
    const stats::kernels::CellSums& at(std::size_t r, std::size_t j) const { return data_[r * d_ + j]; }

private:
    std::vector<std::size_t> stride_, levels_;  // stride 0: outside the table
    std::size_t rows_ = 0, d_ = 0;
    std::vector<stats::kernels::CellSums> data_;
};

// The statistics of one row and data variable.
struct RowStats {
    long n = 0;
    double mean = 0, sd = 0, se = 0;
    std::optional<double> cv;  // none when the sum is 0
};
RowStats row_stats(const stats::kernels::CellSums& s);

} // namespace analyses::tables
