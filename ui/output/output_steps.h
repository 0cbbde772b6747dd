#pragma once
// The actions of the output options, one file each.
#include "ui/kit/kit.h"
#include "ui/output/out_file.h"

namespace ui {

// View (edit false) or edit the report in the full-screen frame.
void view_output(Kit& kit, OutFile& handle, bool edit);
// Copies the report to the printer; a failure is shown.
void print_output(Kit& kit, OutFile& handle);
// The save dialog; true when the report now carries the name the user chose.
bool save_output(Kit& kit, OutFile& handle);

} // namespace ui
