#pragma once
// RANGE: ranks treatment means and letters those that do not differ by the
// LSD, Duncan's, Tukey's or the Student-Newman-Keuls test. The means come
// from one variable of the active data file or from the keyboard.
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace analyses::range {

// active may be null: the means are then typed.
int range_entry(ui::Kit& kit, datafile::DataFile* active);

} // namespace analyses::range
