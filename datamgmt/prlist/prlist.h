#pragma once
// PRLIST: a listing of chosen variables over a range of cases, one line a
// case and one column a variable, for the screen, the printer or a file.
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace datamgmt::prlist {

// The catalogue's entry. 0 after a listing, 1 when the user left or an error
// ended the run.
int prlist_entry(ui::Kit& kit, datafile::DataFile* active);

} // namespace datamgmt::prlist
