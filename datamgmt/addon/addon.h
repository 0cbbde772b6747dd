#pragma once
// ADDON: cases appended to the active data file, from the file itself or
// from other data files through a map of their variables onto its own.
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace datamgmt::addon {

// The catalogue's entry. 0 when the user ends normally, 1 after Esc or an
// error.
int addon_entry(ui::Kit& kit, datafile::DataFile* active);

} // namespace datamgmt::addon
