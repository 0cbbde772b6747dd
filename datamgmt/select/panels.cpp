#include "datamgmt/select/panels.h"

#include "ui/format/fmt.h"

namespace datamgmt::select {

using ui::make_field;

ui::Field make_sel_mbox()
{
    return make_field({.name = "SEL_MBOX", .column = 1, .row = 1, .width = 78, .height = 2, .level = 2,
                       .flags = ui::field_role::panel, .colour = 0, .title = "~4~~A~ SELECT ~3~~"});
}

ui::Field make_sel_menu()
{
    return make_field({.name = "SEL_MENU", .column = 2, .row = 2, .width = 44, .height = 1, .level = 3,
                       .flags = ui::field_role::text, .colour = 0,
                       .text = "Activate   Deactivate   Edit   Test   Quit"});
}

ui::Field make_sel_help()
{
    return make_field({.name = "SEL_HELP", .column = 2, .row = 1, .width = 70, .height = 1, .level = 3,
                       .flags = ui::field_role::text, .colour = 4, .buffer_rows = 5,
                       .text = "Choose a selection file for use with the other subprograms\n"
                               "Cancel the use of the current selection file\n"
                               "Choose a selection file to create or modify\n"
                               "Find out which cases will be used\n"
                               "Return to the main VERDA 5.0 menu"});
}

ui::Field make_sel_stat()
{
    return make_field({.name = "SEL_STAT", .column = 63, .row = 2, .width = 14, .height = 1, .level = 3,
                       .flags = ui::field_role::text, .colour = 4});
}

ui::Field make_sel_file(const std::string& mode)
{
    std::string lower;
    for (char c : mode) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    const std::string title = ui::fmt("~4~~A~ SELECT: %s Selection File ~3~~", mode.c_str());
    const std::string text = ui::fmt("\n Enter the filename of the selection file to %s:\n\n\n\n"
                                     " Press F1 for a list of the selection files, ESC to return.",
                                     lower.c_str());
    return make_field({.name = "SEL_FILE", .column = 6, .row = 8, .width = 68, .height = 6, .level = 3,
                       .flags = ui::field_role::panel, .colour = 0, .title = title.c_str(), .text = text.c_str()});
}

ui::Field make_sel_name()
{
    return make_field({.name = "SEL_NAME", .column = 8, .row = 11, .width = 64, .height = 1, .level = 4,
                       .flags = ui::field_role::text_input, .colour = 1, .buffer_columns = ui::path_field_columns,
                       .prompt = " The name of a selection file (.SEL is added). F1 lists them."});
}

ui::Field make_sel_edit()
{
    return make_field({.name = "SEL_EDIT", .column = 1, .row = 1, .width = 78, .height = 21, .level = 2,
                       .flags = ui::field_role::panel, .colour = 0, .title = "~4~~A~ SELECT ~3~~"});
}

ui::Field make_sel_line()
{
    return make_field({.name = "SEL_LINE", .column = 7, .row = 2, .width = 72, .height = 1, .level = 3,
                       .flags = ui::field_role::text_input, .colour = 1});
}

ui::Field make_sel_cmds()
{
    return make_field({.name = "SEL_CMDS", .column = 2, .row = 20, .width = 60, .height = 1, .level = 3,
                       .flags = ui::field_role::text, .colour = 0,
                       .text = "  Add   Change   Delete   Explain   Help   Rename   Quit"});
}

ui::Field make_sel_rnam()
{
    return make_field({.name = "SEL_RNAM", .column = 4, .row = 9, .width = 72, .height = 6, .level = 4,
                       .flags = ui::field_role::panel, .colour = 0, .title = "~4~~A~ SELECT: Rename File ~3~~",
                       .text = "  The old path name is:\n\n\n  Enter a new path name:\n"});
}

ui::Field make_sel_oldn()
{
    return make_field({.name = "SEL_OLDN", .column = 6, .row = 10, .width = 68, .height = 1, .level = 5,
                       .flags = ui::field_role::text, .colour = 4});
}

ui::Field make_sel_newn()
{
    return make_field({.name = "SEL_NEWN", .column = 6, .row = 13, .width = 68, .height = 1, .level = 5,
                       .flags = ui::field_role::text_input, .colour = 1, .buffer_columns = ui::path_field_columns});
}

ui::Field make_sel_test(int ncases)
{
    const std::string text = ui::fmt("\n First case (1-%d):\n\n Last case  (1-%d):\n", ncases, ncases);
    return make_field({.name = "SEL_TEST", .column = 22, .row = 9, .width = 36, .height = 5, .level = 3,
                       .flags = ui::field_role::panel, .colour = 0,
                       .title = "~4~~A~ SELECT: Test Selection File ~3~~", .text = text.c_str()});
}

ui::Field make_sel_case(int row)
{
    return make_field({.name = row == 10 ? "SEL_FRST" : "SEL_LAST", .column = 45, .row = row, .width = 5,
                       .height = 1, .level = 4, .flags = ui::field_role::number_input, .colour = 1,
                       .range = "~~1~~~"});
}

} // namespace datamgmt::select
