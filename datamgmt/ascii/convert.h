#pragma once
// The two conversions, on an open data file and an open text stream.
#include <cstdio>

#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace datamgmt::ascii {

// Writes the chosen variables of the chosen cases. 0 done, 1 cancelled or
// failed (after an error box), 12 out of memory. The caller closes and,
// for anything but 0, deletes the text.
int export_ascii(ui::Kit& kit, datafile::DataFile& df, std::FILE* out);

// Fills cases of df from the value stream. 0 done, 1 cancelled or failed.
int import_ascii(ui::Kit& kit, datafile::DataFile& df, std::FILE* in);

} // namespace datamgmt::ascii
