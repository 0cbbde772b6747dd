#pragma once
// The define-variables dialog (GETDEF): the one interactive way to add a
// variable to a data file. A small form asks for description, type, size and
// display digits; the answer goes to putdef, which appends the variable.
//
// Both return 0 when a variable was defined, when the user answered No, or
// when the form was left with Esc; 1 when the definition failed (after the
// "Define Failed" box). A caller that needs to know whether a variable was
// added compares df.nvars() before and after.
//
// Library verda_define_vars (this folder): it needs the dialogs and the data
// file store only, so analyses, datamgmt, design and breeding may call it.
#include <string_view>

#include "datafile/data_file.h"

namespace ui {
class Kit;
}

namespace ui {

// Asks "Do you want to establish new variables" first (only when the file
// already has variables; Esc counts as Yes), then runs defvar.
int getdef(ui::Kit& kit, datafile::DataFile& df);

// Where a caller's define form differs from the plain one (SEDIT's: the
// title tail " (Press ESC to Abort)", size min(free, 4) in 1..min(free, 65)).
struct DefineOptions {
    std::string_view title_tail;        // after "DEFINE variable %d [%d bytes free]"
    int size = datafile::kNumericWidth;  // the size the form starts with
    int size_low = 0, size_high = datafile::kMaxTextWidth;  // the sizes the field accepts
};

// Runs the define form once, without the question. A text variable's digits
// right of the point are 0, as the field's help says.
int defvar(ui::Kit& kit, datafile::DataFile& df, const DefineOptions& options = {});

} // namespace ui
