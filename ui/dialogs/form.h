#pragma once
// Forms: a frame and the input fields of a panel, run together. The form
// runner moves through the fields, runs their checks, actions and help, and
// puts every field back when the user gives up with Esc.
#include <functional>
#include <string>
#include <vector>

#include "ui/kit/field.h"
#include "ui/kit/kit.h"

namespace ui {

// A check (returns 0 to accept, nonzero to keep the cursor in the field; it
// shows its own message), an action (run when the cursor arrives at the
// entry, its result taken as code 0) or a help function (called on F1).
using FieldFunction = std::function<int(Kit&, Field&)>;

struct FormEntry {
    Field* field = nullptr;
    FieldFunction check{};  // check, or action when its bit is set in the mask
    FieldFunction help{};   // absent: show_help (the field's prompt line)
};

struct Form {
    Field* frame = nullptr;       // entry 0: the bordered box
    std::string action_mask = "0";  // hexadecimal ("%X"): bit i-1 makes entry i's function an action
    std::vector<FormEntry> entries{};  // entries 1..n
};

// Places the frame (col 0: (80 - width) / 2, row 0: (25 - height) / 2, at
// least 1), moves every field by the same offset (in place), shows the frame
// as a window (with the title "~4~~A~ %s ~3~~" for this display when title is
// not null) and every field in place.
void form_open(Kit& kit, Form& form, const char* title, int row, int col);
// 0 accepted, 1 abandoned with Esc (every field then holds its value from
// before the call).
int form_run(Kit& kit, Form& form);
// Closes the frame window.
void form_close(Kit& kit, Form& form);

// A menu: box, description field (may be null), items field.
struct Menu {
    Field* box = nullptr;
    Field* description = nullptr;
    Field* items = nullptr;
};
// Opens the box as a window, runs pick_item, closes the box; pick_item's result.
int pick_menu(Kit& kit, Menu& menu, int first, int options);

// A check for forms: trailing blanks are cut; an empty field shows "Entry
// Error" and returns 1.
int check_not_blank(Kit& kit, Field& field);

// A check for real-number fields: blank text or one number (is_real_text)
// passes; anything else ("abc", "3,841", "1e999") beeps and returns 1.
int check_real_number(Kit& kit, Field& field);

// A check for a field that must hold a number (PROBABIL's values): text that
// is not one number (parse_real: "abc", "nan", "3,841", a blank field) says
// so in an "Entry Error" box and returns 1, which keeps the cursor there. A
// number beyond a double passes (the calculators answer it).
int check_number(Kit& kit, Field& field);

} // namespace ui
