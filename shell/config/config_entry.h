#pragma once
// CONFIG: the default data path, beeps, printers and the laser printer code,
// changed at once and saved to VERDA.CFG on request.
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace shell::config_program {

// 0, or 1 when VERDA.CFG could not be read or the save question was left with Esc.
int config_entry(ui::Kit& kit, datafile::DataFile* active);

} // namespace shell::config_program
