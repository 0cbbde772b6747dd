#pragma once
// CALC: one numeric variable of the active file (or a new one) filled from
// a typed formula for every selected case of a range. The pair is backed up
// to NAME.@TX / NAME.@DA first and put back when the run cannot finish.
#include <functional>

#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace datamgmt::calc {

// Always 0; 1 when the backup could not be made.
int calc_entry(ui::Kit& kit, datafile::DataFile* active);

// The restore CALC uses after a fatal error (a seam for the tests): 0 when
// the backup is back in place and df reopened on it.
using RestoreFn = std::function<int(datafile::DataFile&)>;
int calc_run(ui::Kit& kit, datafile::DataFile& df, const RestoreFn& restore);

} // namespace datamgmt::calc
