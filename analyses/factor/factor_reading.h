#pragma once
// FACTOR's pass over the data: one cell per factor combination for every
// response (and the covariate), and the estimates the user types for the
// cells left empty.
#include <vector>

#include "analyses/factor/factor_dialog.h"
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace analyses::factor {

struct CellArrays {
    std::vector<std::vector<double>> y;  // per response, cell order
    std::vector<double> x;               // the covariate; empty without covariance
};

// Cell number of the level indices d (factor 0 most significant).
std::size_t cell_number(const std::vector<FactorVariable>& factors, const std::vector<int>& d);

// Allocates and fills the cells (the missing value where no case filled
// one). 0; 1 when the run ends (its message has been shown).
int read_factor_data(ui::Kit& kit, datafile::DataFile& df, const FactorRequest& request, CellArrays& cells);

// The covariate has a value in every cell.
bool covariate_complete(const std::vector<double>& x);

// Asks for an estimate of every empty cell of response r; missing receives
// their number. 0; 1 on <ESC>.
int estimate_missing(ui::Kit& kit, const FactorRequest& request, std::size_t r, std::vector<double>& y,
                     int& missing);

} // namespace analyses::factor
