#pragma once
// The EXPPLAN file: a data file whose variable 1 is the replication, 2 the
// plot number (both numeric) and 3 on the factor levels, one case per plot.
// Observation variables may follow the factors.
#include <optional>
#include <vector>

#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace design::expplan {

// At least 3 variables, a record length of at least 28 bytes, variables 1
// and 2 numeric.
bool is_expplan_file(const datafile::DataFile& df);

inline constexpr int kMostFactorColumns = 5;

// The factor columns books and labels show for a file of nvars variables:
// those after the replication and the plot number, at most 5.
int factor_columns(int nvars);

// One plot as books and labels print it; nullopt prints as blanks (a
// missing value, a text variable, an unreadable case).
struct PlotValues {
    std::optional<double> plot, rep;
    std::vector<std::optional<double>> levels;  // the shown factor columns
};

// Case c's plot with its first factors levels. An unreadable case gets
// the error box and comes back with every field blank.
PlotValues read_plot(ui::Kit& kit, datafile::DataFile& df, int c, int factors);

} // namespace design::expplan
