#pragma once
// Two-way tables with at most one value per cell after duplicates are
// averaged: the cell table (sums and counts), the has-data flags of rows and
// columns, and the additive (no interaction) analysis of variance of the
// complete part of the table.
//
//     stats::kernels::TwoWayTable t(a, b);     // may throw std::bad_alloc
//     t.add(i, j, y);                          // each observation
//     t.average_duplicates(...);               // cell = mean, count 1
//     ... fill empty cells (estimates) with t.set(i, j, x) ...
//     stats::kernels::AdditiveSS s = stats::kernels::additive_ss(t);
#include <cstddef>
#include <functional>
#include <vector>

namespace stats::kernels {

class TwoWayTable {
public:
    TwoWayTable() = default;
    TwoWayTable(std::size_t rows, std::size_t cols) { reset(rows, cols); }
    // Every cell empty; may throw std::bad_alloc.
    void reset(std::size_t rows, std::size_t cols);

    std::size_t rows() const { return rows_; }
    std::size_t cols() const { return cols_; }

    // One observation: the cell's sum and count grow, and its row and column
    // have data.
    void add(std::size_t i, std::size_t j, double y);
    // Replaces a cell's value (an estimate), count 1; the has-data flags of
    // its row and column are left as they are.
    void set(std::size_t i, std::size_t j, double y);

    long count(std::size_t i, std::size_t j) const { return count_[i * cols_ + j]; }
    bool present(std::size_t i, std::size_t j) const { return count(i, j) > 0; }
    // The cell's sum (its value once duplicates are averaged); 0 when empty.
    double value(std::size_t i, std::size_t j) const { return sum_[i * cols_ + j]; }
    bool row_has_data(std::size_t i) const { return row_has_[i] != 0; }
    bool col_has_data(std::size_t j) const { return col_has_[j] != 0; }
    std::size_t rows_with_data() const;
    std::size_t cols_with_data() const;
    std::size_t empty_cells() const;

    // Every cell of two or more values becomes their mean with count 1;
    // found(i, j, count, mean) is called for each, in row order, before the
    // change.
    void average_duplicates(const std::function<void(std::size_t, std::size_t, long, double)>& found);

private:
    std::size_t rows_ = 0, cols_ = 0;
    std::vector<double> sum_;
    std::vector<long> count_;
    std::vector<unsigned char> row_has_, col_has_;
};

// Row and column totals and the grand total over the cells that hold a value.
struct TwoWayMargins {
    std::vector<double> row_totals, col_totals;
    double grand_total = 0;
    std::size_t cells = 0;  // cells that hold a value
};
TwoWayMargins margins(const TwoWayTable& t);

// The additive analysis of the A x B table of the rows and columns with data,
// every one of its cells holding a value (observed or estimated). Worked in
// two passes from the grand mean, so a constant table gives exactly 0 and
// data with many constant leading digits keep their precision:
//   SS_rows = B sum_i (rbar_i - ybar)^2,  SS_cols = A sum_j (cbar_j - ybar)^2,
//   SS_error = sum (y_ij - rbar_i - cbar_j + ybar)^2,
//   SS_total = sum (y_ij - ybar)^2 = SS_rows + SS_cols + SS_error.
// An error SS within rounding of 0 (below 1e-12 of the total) is 0.
struct AdditiveSS {
    std::size_t A = 0, B = 0;  // rows and columns with data
    bool complete = true;      // false: a cell of those rows and columns is empty (SS then 0)
    double grand_total = 0, grand_mean = 0;
    double ss_rows = 0, ss_cols = 0, ss_error = 0, ss_total = 0;
    std::vector<double> row_means, col_means;  // over B and A cells; 0 for a row or column without data
};
AdditiveSS additive_ss(const TwoWayTable& t);

// Tukey's one-degree-of-freedom sum of squares for non-additivity (Tukey,
// Biometrics 5 (1949) 232-242) from the row and column means of a complete
// table about a mean ybar: with d_i = rbar_i - ybar, e_j = cbar_j - ybar,
//   SS_N = (sum_ij d_i e_j y_ij)^2 / (sum_i d_i^2 sum_j e_j^2),
// over the rows and columns with data only.
struct TukeyTerms {
    double d_rows = 0;  // sum_i d_i^2
    double d_cols = 0;  // sum_j e_j^2
    double p = 0;       // (sum_ij d_i e_j y_ij)^2
};
TukeyTerms tukey_terms(const TwoWayTable& t, const AdditiveSS& s, double ybar);

} // namespace stats::kernels
