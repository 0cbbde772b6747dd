#include "datamgmt/sedit/panels.h"

#include <string>

namespace datamgmt::sedit {

using ui::make_field;

namespace {
constexpr std::uint16_t kFrame = ui::field_role::panel;
constexpr std::uint16_t kNumber = ui::field_role::number_input;  // input, whole number in range, stays at the end
constexpr std::uint16_t kText = ui::field_role::text_input;
} // namespace

ui::Field make_se_prog()
{
    return make_field({.name = "SE_PROG", .column = 1, .row = 1, .width = 78, .height = 2, .level = 1,
                       .flags = kFrame, .colour = 0, .title = "~4~~A~ SEDIT ~3~~"});
}

ui::Field make_se_mbox()
{
    return make_field({.name = "SE_MBOX", .column = 1, .row = 1, .width = 78, .height = 2, .level = 2,
                       .flags = kFrame, .colour = 0, .title = "~4~~A~ SEDIT ~3~~"});
}

ui::Field make_se_menu()
{
    return make_field({.name = "SE_MENU", .column = 2, .row = 2, .width = 28, .height = 1, .level = 3,
                       .flags = ui::field_role::text, .colour = 0, .text = "File Options Enter/Edit Quit"});
}

ui::Field make_se_help()
{
    return make_field({.name = "SE_HELP", .column = 2, .row = 1, .width = 31, .height = 1, .level = 3,
                       .flags = ui::field_role::text, .colour = 4, .buffer_rows = 4,
                       .text = "Sedit File Command Menu\nSedit Options Command Menu\n"
                               "Screen Edit the VERDA Data File\nReturn to Program Menu"});
}

ui::Field make_op_menu()
{
    return make_field({.name = "OP_MENU", .column = 2, .row = 2, .width = 59, .height = 1, .level = 3,
                       .flags = ui::field_role::text, .colour = 0,
                       .text = "Insert_Cases Remove_Cases Define Newtxt Variables Goto Quit"});
}

ui::Field make_op_help()
{
    return make_field({.name = "OP_HELP", .column = 2, .row = 1, .width = 61, .height = 1, .level = 3,
                       .flags = ui::field_role::text, .colour = 4, .buffer_rows = 7,
                       .text = "Insert or Append Cases to the Current VERDA Data File\n"
                               "Remove a Range of Cases from the Current VERDA Data File\n"
                               "Define New Variables for the Current VERDA Data File\n"
                               "Edit the Variable Information (Title, Display Format, etc...)\n"
                               "Choose Specific Variables to be Edited\n"
                               "Goto a Specific Case, Variable\n"
                               "Exit the Options Menu"});
}

ui::Field make_edithlp()
{
    return make_field({.name = "EDITHLP", .column = 44, .row = 2, .width = 34, .height = 1, .level = 2,
                       .flags = ui::field_role::text, .colour = 4, .text = "Press ESC to end EDIT, F1 for Help"});
}

ui::Field make_b_blank()
{
    return make_field({.name = "B_BLANK", .column = 1, .row = 5, .width = 38, .height = 5, .level = 4,
                       .flags = kFrame, .colour = 0, .title = "~4~~A~ Insert New Cases ~3~~",
                       .text = "\n Number of first case to insert:\n\n Number of last case to insert:\n"});
}

// Five digits: a file holds up to 32767 cases.
ui::Field make_bc_case(int row)
{
    return make_field({.name = row == 6 ? "BC_CASE1" : "BC_CASE2", .column = 34, .row = row, .width = 5,
                       .height = 1, .level = 5, .flags = kNumber, .colour = 1, .range = "~~1~~~"});
}

ui::Field make_b_delcas()
{
    return make_field({.name = "B_DELCAS", .column = 1, .row = 12, .width = 38, .height = 5, .level = 4,
                       .flags = kFrame, .colour = 0, .title = "~4~~A~ Remove Cases ~3~~",
                       .text = "\n Number of first case to remove:\n\n Number of last case to remove:\n"});
}

ui::Field make_b_case(int row)
{
    return make_field({.name = row == 13 ? "B_FIRST" : "B_LAST", .column = 34, .row = row, .width = 5,
                       .height = 1, .level = 5, .flags = kNumber, .colour = 1, .range = "~~1~~~"});
}

ui::Field make_b_goto()
{
    return make_field({.name = "B_GOTO", .column = 1, .row = 19, .width = 25, .height = 3, .level = 4,
                       .flags = kFrame, .colour = 0, .title = "~4~~A~ Go to (Case,Variable) ~3~~",
                       .text = "\n Case       Variable     \n"});
}

ui::Field make_go_case()
{
    return make_field({.name = "GO_CASE", .column = 7, .row = 20, .width = 5, .height = 1, .level = 5,
                       .flags = kNumber, .colour = 1, .range = "~~~~~"});
}

ui::Field make_go_var()
{
    return make_field({.name = "GO_VAR", .column = 22, .row = 20, .width = 3, .height = 1, .level = 5,
                       .flags = kNumber, .colour = 1, .range = "~~~~~"});
}

ui::Field make_b_newtxt()
{
    return make_field({.name = "B_NEWTXT", .column = 1, .row = 8, .width = 76, .height = 9, .level = 4,
                       .flags = kFrame, .colour = 0,
                       .text = "\n File title\n\n\n Variable description\n\n\n"
                               " Display digits: left       right"});
}

ui::Field make_nt_ftitl()
{
    return make_field({.name = "NT_FTITL", .column = 3, .row = 10, .width = 65, .height = 1, .level = 5,
                       .flags = kText, .colour = 1, .prompt = " Description of this files contents"});
}

ui::Field make_nt_vtitl()
{
    return make_field({.name = "NT_VTITL", .column = 3, .row = 13, .width = 65, .height = 1, .level = 5,
                       .flags = kText, .colour = 1, .prompt = " Description of the variable."});
}

ui::Field make_nt_left()
{
    return make_field({.name = "NT_LEFT", .column = 23, .row = 15, .width = 3, .height = 1, .level = 5,
                       .flags = kNumber, .colour = 1,
                       .prompt = "Number of digits to left of the decimal point to display for numeric variables.",
                       .range = "~~0~65~"});
}

ui::Field make_nt_right()
{
    return make_field({.name = "NT_RIGHT", .column = 35, .row = 15, .width = 3, .height = 1, .level = 5,
                       .flags = kNumber, .colour = 1,
                       .prompt = " Number of digits to the right of the decimal point to display for numeric variables.",
                       .range = "~~0~65~"});
}

} // namespace datamgmt::sedit
