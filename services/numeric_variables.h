#pragma once
// Asking for a list of numeric variables: the variable-list prompt (getlist
// over variables 1 to the number of variables), then every listed variable
// looked up with gettxt; an unreadable or text variable is reported in an
// error box and, once the whole list has been checked, the list is asked
// again. The caller may add a check of its own on a list that passed.
#include <functional>
#include <vector>

#include "datafile/data_file.h"
#include "ui/kit/field.h"
#include "ui/kit/kit.h"

namespace services {

struct VariableListPrompt {
    int capacity = 0;                     // most variables that may be listed
    const char* error_title = nullptr;    // title of the error boxes
    const char* unreadable_text = nullptr;       // gettxt failed ("ERROR : gettxt() failed")
    const char* text_variable_format = nullptr;  // one %d ("ERROR : Number %d is a TEXT variable")
    ui::Field* hint = nullptr;            // box shown while the list is typed (null: none)
    // Further check of a list whose variables are all numeric: shows its own
    // message and returns false to ask again.
    std::function<bool(ui::Kit&, const std::vector<int>&)> extra_check;
};

// 0 with the variable numbers in the order listed, 1 when the user left with
// <ESC> (variables then empty).
int ask_numeric_variables(ui::Kit& kit, const datafile::DataFile& df, const VariableListPrompt& prompt,
                          std::vector<int>& variables);

} // namespace services
