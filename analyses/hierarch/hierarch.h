#pragma once
// HIERARCH: analysis of variance of nested classifications (2 to 6
// groupings, the innermost first) for several responses, with the
// hierarchical table of counts and means and each level tested against the
// level below it.
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace analyses::hierarch {

// The catalogue's entry. 0 after the report was handed to the output
// options, 1 when the run was left or ended by an error.
int hierarch_entry(ui::Kit& kit, datafile::DataFile* active);

} // namespace analyses::hierarch
