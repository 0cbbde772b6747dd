#pragma once
// SELECT: writes, explains, tests and activates selection files, whose
// statements decide which cases every other subprogram reads.
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace datamgmt::select {

// The catalogue's entry; active may be null. Always 0.
int select_entry(ui::Kit& kit, datafile::DataFile* active);

} // namespace datamgmt::select
