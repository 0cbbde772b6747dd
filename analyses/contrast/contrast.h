#pragma once
// CONTRAST: single-degree-of-freedom comparisons among treatment means, the
// user's coefficients or the linear, quadratic and cubic polynomials of the
// treatment levels. The means come from the active data file (one case per
// treatment) or from the keyboard.
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace analyses::contrast {

// active may be null: the means are then typed.
int contrast_entry(ui::Kit& kit, datafile::DataFile* active);

} // namespace analyses::contrast
