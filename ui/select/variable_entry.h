#pragma once
// The text of a variable's entry in the variable lists.
#include <string>

#include "datafile/var_info.h"

namespace ui {

// "(NUMERIC)" or "(TEXT)   ".
const char* variable_type_label(const datafile::VarInfo& info);

} // namespace ui
