#pragma once
// FILES: activate, deactivate, create, delete, rename, back up and restore
// the active data file, change the default path and list the data files of
// a directory. An address subprogram: it works on the main loop's own handle,
// so the file it leaves there (or none) is the active file afterwards.
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace datamgmt::files {

// Always 0.
int files_entry(ui::Kit& kit, datafile::DataFilePtr& active);

} // namespace datamgmt::files
