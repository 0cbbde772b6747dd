#pragma once
// HIERARCH's tables and analysis: nested groupings (grouping 1 innermost),
// the cells of their level combinations with grouping 1 varying fastest, and
// the analysis of variance in which each level is tested against the level
// below it. Pure functions, no screen, no file.
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "stats/kernels/oneway.h"

namespace analyses::hierarch {

struct Grouping {
    int var = 0, lo = 0, hi = 0;  // hi >= lo
    int levels() const { return hi - lo + 1; }
};

// The number of cells of the groupings (the product of their levels); nullopt
// when it passes limit.
std::optional<std::size_t> cell_count(std::span<const Grouping> groupings, std::size_t limit);

// The cell of a case's grouping values: each truncated toward zero and within
// its lo..hi; nullopt when one is not (a missing value included).
std::optional<std::size_t> cell_of(std::span<const Grouping> groupings, std::span<const double> values);

// One line element of the hierarchical table: a cell with data (level 1) or
// the summary of a group at level 2 .. q, written after its last cell.
struct TableEntry {
    int level = 1;
    int value = 0;  // the level of grouping `level`
    long n = 0;
    double mean = 0;
};

struct SourceLine {
    double df = 0, ss = 0, ms = 0;  // ms 0 when df is 0
    double f = 0, p = 0;            // against the level below; 0 when its MS is 0; p 0 when F < 1
};

struct HierarchResult {
    long n = 0;  // values
    std::vector<TableEntry> table;
    // sources[0] within cells, sources[k - 1] for level k = 2 .. q + 1
    // (groups of level k - 1 within those of level k; q + 1: the whole).
    std::vector<SourceLine> sources;
};

// cells[c]: the response's sums in cell c.
HierarchResult analyse_hierarchy(std::span<const Grouping> groupings,
                                 std::span<const stats::kernels::CellSums> cells);

} // namespace analyses::hierarch
