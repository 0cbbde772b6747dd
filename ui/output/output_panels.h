#pragma once
// The panels of the output options.
#include "ui/kit/field.h"

namespace ui {

Field make_pr_back();   // menu box "Output options"
Field make_p_menu();    // the five menu items
Field make_pr_savsc();  // save form frame
Field make_pr_flnam();  // file name input
Field make_pr_errfl();  // overwrite question frame
Field make_pr_filok();  // its Yes/No answer

} // namespace ui
