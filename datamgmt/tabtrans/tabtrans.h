#pragma once
// TABTRANS: a recoding of the active file by a table filled in while it
// runs: the destination values of each new combination of source values
// are asked once, later cases with that combination get them at once. The
// pair is backed up first and restored when the run is given up.
#include <functional>

#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace datamgmt::tabtrans {

// The catalogue's entry. 0 after a completed translation, 1 otherwise.
int tabtrans_entry(ui::Kit& kit, datafile::DataFile* active);

// The run with the restore of the working backup given (the entry passes
// datamgmt::files::restore_work_backup; tests one that fails). 0 or
// nonzero, as that function returns.
using RestoreFn = std::function<int(datafile::DataFile&)>;
int tabtrans_run(ui::Kit& kit, datafile::DataFile& df, const RestoreFn& restore);

} // namespace datamgmt::tabtrans
