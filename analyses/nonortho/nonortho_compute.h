#pragma once
// NONORTHO's arithmetic: the margins of an a x b table of cells with unequal
// numbers, and its analysis of variance by fitting constants (row and column
// effects fitted back and forth until the column effects settle), each
// grouping uncorrected and corrected for the other, with the interaction
// and the within-cell lines.
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "stats/kernels/oneway.h"

namespace analyses::nonortho {

// One line of the table: its degrees of freedom, sum of squares and mean
// square (0 for df <= 0), and F with its probability against the within-cell
// mean square (W) and against the interaction mean square (I) where they
// exist. A negligible denominator gives the sentinel F 999.99.
struct AnovaLine {
    long df = 0;
    double ss = 0, ms = 0;
    std::optional<double> f_w, p_w, f_i, p_i;  // p only when F >= 1
};

inline constexpr double kFSentinel = 999.99;
inline constexpr int kMaxPasses = 1000;

struct NonorthoResult {
    std::size_t a = 0, b = 0;
    std::vector<long> row_n, col_n;           // n_i., n_.j
    std::vector<double> row_total, col_total;  // R_i, C_j
    long n = 0;                                // N
    double total = 0, mean = 0;                // G and mu (0 when N = 0)
    int h = 0, l = 0, c = 0;                   // rows, columns and cells with data

    AnovaLine total_line;                  // N - 1, sum (y - mu)^2
    bool has_within = false;               // c != N: BETWEEN and WITHIN lines
    AnovaLine between, within;
    AnovaLine row_uncorrected, col_uncorrected, row_corrected, col_corrected, interaction;

    std::vector<double> d, e;         // uncorrected effects (row and column means minus mu)
    std::vector<double> alpha, beta;  // fitted effects; 0 for a level without data
    int passes = 0;
};

// cells: a x b, row-major (cell (i, j) at i * b + j).
NonorthoResult analyse_nonortho(std::span<const stats::kernels::CellSums> cells, std::size_t a, std::size_t b);

} // namespace analyses::nonortho
