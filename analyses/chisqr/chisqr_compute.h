#pragma once
// CHISQR's arithmetic: Pearson's chi-square of an R x C table of counts
// (Yates' correction for tables of at most 2 x 2), and its own upper-tail
// probability routine. Pure: no screen, no file.
#include <cstdint>
#include <vector>

namespace analyses::chisqr {

// The upper-tail probability of chi-square with v degrees of freedom:
//   v = 0: 0; chi2/v > 20, or > 5 with v > 10: 0 (the shortcuts);
//   v > 70: Paulson's normal approximation to F(v, 19500), the normal tail
//           by Abramowitz and Stegun 26.2.17, rounded to four decimals;
//   else:   the exact series for integral v with pi = 3.141592654, terms
//           down to 1e-6, rounded to four decimals.
// A negative chi-square (only negative counts make one) has no probability
// (0, printed as "------"); chi-square 0 with v >= 1 has probability 1.
struct Tail {
    enum class Error { none, power, division_by_zero };
    Error error = Error::none;
    double q = 0;
};
Tail chisqr_tail(double chi2, int v);

struct Table {
    std::vector<int> row_items, col_items;  // item numbers of the full table, as selected
    std::vector<std::int32_t> counts;       // R x C, row-major, in selection order
    bool yates = false;

    int rows() const { return static_cast<int>(row_items.size()); }
    int cols() const { return static_cast<int>(col_items.size()); }
    std::int32_t at(int i, int j) const { return counts[static_cast<std::size_t>(i * cols() + j)]; }
};

struct Cell {
    bool less_than_one = false;  // E < 1
    double expected = 0;          // rounded to two decimals
    double contribution = 0;      // rounded to two decimals
};

struct Result {
    std::vector<std::int64_t> row_totals, col_totals;
    double n = 0;
    // The cells in row order; with zero_expected, the cells before the first
    // one whose expected value is 0 (the report stops there).
    std::vector<Cell> cells;
    bool zero_expected = false;
    std::vector<double> row_chi, col_chi;
    double chi2 = 0;
    int df = 0;
    Tail tail;
    bool many_low = false;  // more than a third of the cells expect less than 5
};

Result compute_chisqr(const Table& table);

} // namespace analyses::chisqr
