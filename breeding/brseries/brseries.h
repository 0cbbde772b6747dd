#pragma once
// BRseries: a breeding nursery's BRLIST file built (BRLIST), its plots
// numbered and its field book printed (BRBOOK).
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace breeding::brseries {

int brseries_entry(ui::Kit& kit, datafile::DataFilePtr& active);

// The tools, on an active file that is a BRLIST file or has no variables.
int brlist_run(ui::Kit& kit, datafile::DataFile& df);
int brbook_run(ui::Kit& kit, datafile::DataFile& df);

} // namespace breeding::brseries
