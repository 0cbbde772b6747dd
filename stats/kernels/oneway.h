#pragma once
// One-way tables: the sums of one cell (a treatment, a group) and the
// analysis-of-variance partition of a set of cells.
//
// A cell keeps its count, and its values' deviations from a provisional mean
// (the cell's first value), so a constant cell has exactly zero variation and
// data with many constant leading digits keep their precision. The partition
// works from the cell means: SSB = sum n_j (mean_j - grand)^2, SSW = sum of the
// cells' own sums of squares, SST = SSB + SSW, which equals sum (x - grand)^2
// without forming the raw sum of squares.
//
//     std::vector<stats::kernels::CellSums> cells(t);
//     cells[j].add(y);
//     stats::kernels::OnewayTable a = stats::kernels::oneway_table(cells);
#include <span>

namespace stats::kernels {

class CellSums {
public:
    void add(double x);
    // Adds another cell's values, as if each had been added here: its
    // deviations are moved to this cell's provisional mean, so cells merged
    // in any order keep the precision of the values themselves.
    void merge(const CellSums& other);

    long count() const { return n_; }
    // Sum of the values (n * shift + sum of deviations).
    double total() const;
    // 0 for an empty cell.
    double mean() const;
    // Sum of squared deviations from the cell mean (>= 0).
    double ss() const;
    // ss / (n - 1); 0 for n < 2.
    double variance() const;

private:
    long n_ = 0;
    double shift_ = 0;
    double d1_ = 0, d2_ = 0;
};

struct OnewayTable {
    int groups = 0;       // cells with at least one value (k)
    long n = 0;           // values in all cells (N)
    double total = 0;     // grand total
    double grand_mean = 0;  // 0 when n = 0
    double ss_between = 0, ss_within = 0, ss_total = 0;  // all >= 0
    long df_between = 0, df_within = 0, df_total = 0;    // k - 1, N - k, N - 1 (0 when empty)
};

// Partition over the non-empty cells; empty cells are left out.
OnewayTable oneway_table(std::span<const CellSums> cells);

// Bartlett's test of equal variances (Bartlett, Proc. Roy. Soc. A 160
// (1937) 268-282): over g groups with variances s_j^2 on f_j degrees
// of freedom, f = sum f_j and pooled variance s^2 = sum f_j s_j^2 / f,
//   chi2 = (f ln s^2 - sum f_j ln s_j^2) / C,
//   C = 1 + (sum 1/f_j - 1/f) / (3 (g - 1)),
// on g - 1 degrees of freedom. The caller gives the pooled variance and its
// degrees of freedom (they may include groups of one value, which add
// nothing to either) and the groups with f_j >= 1.
struct BartlettGroup {
    double variance;  // s_j^2, > 0
    long df;          // f_j >= 1
};
struct BartlettResult {
    bool valid = false;  // false: fewer than two groups, no pooled df or pooled variance <= 0
    double chi_square = 0;  // >= 0
    int df = 0;             // g - 1
};
BartlettResult bartlett(std::span<const BartlettGroup> groups, double pooled_variance, long pooled_df);

} // namespace stats::kernels
