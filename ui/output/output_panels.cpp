#include "ui/output/output_panels.h"

namespace ui {

Field make_pr_back()
{
    return make_field({.name = "PR_BACK", .column = 22, .row = 6, .width = 36, .height = 11, .level = 1,
                       .flags = field_flag::no_text_rows | field_flag::border | field_flag::kit_0200 |
                                field_flag::show_edit,
                       .title = "~4~~A~ Output options ~3~~"});
}

Field make_p_menu()
{
    return make_field({.name = "P_MENU", .column = 29, .row = 7, .width = 21, .height = 9, .level = 2,
                       .flags = field_flag::display | field_flag::show_edit,
                       .text = "View_output_on_screen\n\nEdit_output__________\n\nPrint_output_________\n\n"
                               "Save_output_to_disk__\n\nQuit_output_options__"});
}

Field make_pr_savsc()
{
    return make_field({.name = "PR_SAVSC", .column = 1, .row = 5, .width = 69, .height = 5, .level = 3,
                       .flags = field_role::panel, .text = "\n  Enter a filename to save output file to:",
                       .extension = true});
}

// Stored with field_flag::upper_case; without it here, since
// directories on Linux keep their case and prefspec upper-cases the own name.
Field make_pr_flnam()
{
    return make_field({.name = "PR_FLNAM", .column = 3, .row = 8, .width = 65, .height = 1, .level = 4,
                       .flags = field_flag::display | field_flag::input | field_flag::upper_case |
                                field_flag::show_edit,
                       .colour = 1, .buffer_columns = path_field_columns, .text = "OUTPUT"});
}

Field make_pr_errfl()
{
    return make_field({.name = "PR_ERRFL", .column = 1, .row = 12, .width = 56, .height = 3, .level = 3,
                       .flags = field_role::panel, .text = "\n  File already exists. Do you want to overwrite it?",
                       .extension = true});
}

Field make_pr_filok()
{
    return make_field({.name = "PR_FILOK", .column = 52, .row = 13, .width = 4, .height = 1, .level = 4,
                       .flags = field_role::answer, .colour = 1, .input_type = input_type::yes_no_6, .text = "Y/N "});
}

} // namespace ui
