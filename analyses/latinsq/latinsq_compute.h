#pragma once
// LATINSQ's sums and its analysis of variance: pure, no screen, no file.
#include <vector>

#include "stats/kernels/oneway.h"

namespace analyses::latinsq {

// What the reading pass gathers: per level 1..t (index 0..t-1) of rows,
// columns and treatments the values' sums, all values together, and how
// often every row-column, row-treatment and column-treatment pair was met.
struct LatinsqSums {
    explicit LatinsqSums(int t);
    void add(int row, int column, int treatment, double y);  // 0-based levels

    int t;
    std::vector<stats::kernels::CellSums> rows, columns, treatments;
    stats::kernels::CellSums all;
    std::vector<int> row_column, row_treatment, column_treatment;  // t x t, first index major
};

// The first pair that is not met exactly once, when every level count is
// already t: a layout that is no Latin square.
struct PairFault {
    enum class Kind { none, row_column, row_treatment, column_treatment } kind = Kind::none;
    int first = 0, second = 0;  // 1-based levels
};
PairFault find_pair_fault(const LatinsqSums& s);

struct SourceLine {
    int df = 0;
    double ss = 0, ms = 0;
    double f = 0, p = 0;  // with has_f only
};

struct LatinsqResult {
    SourceLine rows, columns, treatments, error;
    int df_total = 0;
    double ss_total = 0;
    bool has_f = false;  // MSE > 0
    double grand_total = 0, grand_mean = 0;
    double cv = 0;       // 0 when the grand mean is 0
    double s_x = 0, s_d = 0;
};

// Sums of squares about the mean (two passes through the cells' provisional
// means); the error SS is the remainder, 0 when it is within rounding of 0
// or below (an exactly additive square).
LatinsqResult analyse_square(const LatinsqSums& s);

} // namespace analyses::latinsq
