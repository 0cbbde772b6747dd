#pragma once
// ASCII: VERDA data files to and from comma-delimited text files, and the
// utilities for text files (view, edit, print, directory, copy, delete,
// rename). ASEDIT is the same entry in edit-only mode. An address
// subprogram: a conversion may make another data file active.
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace datamgmt::ascii {

inline constexpr int kModeAscii = 0;
inline constexpr int kModeEdit = 1;

// Always 0.
int ascii_entry(ui::Kit& kit, datafile::DataFilePtr& active, int mode);

} // namespace datamgmt::ascii
