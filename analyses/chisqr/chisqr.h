#pragma once
// CHISQR: Pearson's chi-square test of independence for a contingency table
// from the data file (stored row by row in consecutive cases) or typed in;
// runs without a data file.
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace analyses::chisqr {

// 1 when the user leaves through Quit or Esc on the menu.
int chisqr_entry(ui::Kit& kit, datafile::DataFile* active);

} // namespace analyses::chisqr
