#pragma once
// HOTELLIN: Hotelling's T-squared test of the mean vectors of two groups,
// with the discriminant function, scores and centroids; values from the
// data file or the keyboard.
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace analyses::hotellin {

// 0 when a report was written, else 1.
int hotellin_entry(ui::Kit& kit, datafile::DataFile* active);

} // namespace analyses::hotellin
