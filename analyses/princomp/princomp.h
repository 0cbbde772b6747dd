#pragma once
// PRINCOMP: principal components of a set of variables from the data file
// or typed in: the association matrix, its trace and determinant, latent
// vectors, component scores and latent roots.
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace analyses::princomp {

// 0 after the report was handed to the output options, 1 when the run ended early.
int princomp_entry(ui::Kit& kit, datafile::DataFile* active);

} // namespace analyses::princomp
