#pragma once
// choose_variables: the variables of the data file as a highlight list.
#include "datafile/data_file.h"
#include "ui/kit/kit.h"
#include "ui/select/list_request.h"

namespace ui {

// Lowers request.capacity to the file's number of variables when that is
// smaller, sets request.title to "Choose up to %d variables (Press ESC to
// quit)", request.variables, low = 1 and high = the number of variables, and
// lets the user highlight between 1 and capacity variables. The list shows
// the entries in byte order of their texts; request.items receives the
// chosen variable numbers in ascending order, as the file holds them.
// Returns 0 with the items filled, 1 on Esc or when memory runs out,
// kListNoFile (2000) when file is null.
int choose_variables(Kit& kit, const datafile::DataFile* file, ListRequest& request);

} // namespace ui
