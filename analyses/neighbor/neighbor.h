#pragma once
// NEIGHBOR: variety means of a strip trial adjusted for soil trends from
// each plot's neighbours, the rankings before and after, the components of
// variance and a map of the trends; the adjusted means can be appended to
// the data file.
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace analyses::neighbor {

// The catalogue's entry: 0 after a complete report, 1 otherwise.
int neighbor_entry(ui::Kit& kit, datafile::DataFile* active);

} // namespace analyses::neighbor
