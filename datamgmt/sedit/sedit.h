#pragma once
// SEDIT: the data screen editor. Cases are rows, variables columns, every
// cell edited in place; around the grid it creates or opens data files,
// inserts and removes cases, defines variables, changes the title and the
// descriptions, chooses the variables shown and jumps to a cell. An address
// subprogram: the file it was editing is the active file when it returns.
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace datamgmt::sedit {

// Always 0. Every changed case is written back before it returns, whichever
// way the user leaves.
int sedit_entry(ui::Kit& kit, datafile::DataFilePtr& active);

} // namespace datamgmt::sedit
