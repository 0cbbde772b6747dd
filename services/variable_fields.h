#pragma once
// The pieces of the panels on which analyses ask for variables by number:
// the boxes, the four-column number fields with <F1> listing the variables,
// and the check of a typed variable number.
#include <string>

#include "datafile/data_file.h"
#include "ui/dialogs/form.h"
#include "ui/kit/field.h"

namespace services {

// A bordered box at column, row; text holds its rows separated by '\n'
// (the first row is the one under the top border).
ui::Field make_panel_box(const char* name, int column, int row, int width, int height, int level,
                         const std::string& text);
// A whole-number input field of four columns (its limits come from
// set_field_range while its form runs).
ui::Field make_number_field(const char* name, int column, int row, int level);
// A display field (a counter or a number shown beside a prompt).
ui::Field make_display_field(const char* name, int column, int row, int width, int level);

// <F1> help of a variable-number field: the variable list under title at
// row (0 centres), the chosen number written into the field with "%-3d".
ui::FieldFunction pick_variable_help(const datafile::DataFile& df, int row = 0,
                                     const char* title = " Select a variable (press ESC to quit)");

// A form of one variable-number field in its box at row (0 centres), the
// field limited to 1..nvars while it runs and <F1> listing the variables
// (at row 2): form_run's result, 0 accepted, 1 Esc.
int ask_variable_number(ui::Kit& kit, const datafile::DataFile& df, ui::Field& box, ui::Field& number, int row,
                        const char* title = "Press <F1> for a list of variables");

// Replaces the blanks of text from position at on with value.
void write_into(std::string& text, std::size_t at, const std::string& value);
// A prompt with a number written after its "(1 -" with format (one %d, "%3d)").
std::string with_range(std::string prompt, int value, const char* format = "%3d)");

enum class VariableCheck {
    numeric,    // a defined numeric variable
    undefined,  // its descriptor has width 0: the panel is asked again without a message
    refused,    // the error box has been shown
};

struct VariableMessages {
    const char* title = "Press <ENTER> to continue";
    const char* unreadable = "ERROR : gettxt() failed";
    const char* text_variable = "ERROR : Number %d is a TEXT variable";  // one %d
};

// gettxt fails (the store's reason shown), a text variable, or width 0.
VariableCheck check_numeric_variable(ui::Kit& kit, const datafile::DataFile& df, int n,
                                     const VariableMessages& messages = {});

// An X and a Y: each checked as above (X first), then refused when they are
// the same variable ("ERROR : Number %d used in more than one place").
VariableCheck check_variable_pair(ui::Kit& kit, const datafile::DataFile& df, int x, int y);

// A variable's description for a report; an unreadable one is shown in an
// error box ("ERROR : gettxt() failed") and left empty.
std::string variable_description(ui::Kit& kit, const datafile::DataFile& df, int n);

// The whole number typed into a field.
int field_number(const ui::Field& f);

} // namespace services
