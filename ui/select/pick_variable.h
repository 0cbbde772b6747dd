#pragma once
// pick_variable: point at one variable of the data file.
#include <string_view>

#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace ui {

// A one-choice list of every variable ("%-3.3d %-9.9s %-60.60s " with the
// number, "(NUMERIC)" or "(TEXT)   " and the description), at row, col (0
// centres) with the given title. Returns the chosen variable's number, or 0
// on Esc, when memory runs out or when file is null.
int pick_variable(Kit& kit, const datafile::DataFile* file, std::string_view title, int row, int col);

} // namespace ui
