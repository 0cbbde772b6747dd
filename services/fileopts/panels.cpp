#include "services/fileopts/panels.h"

namespace services::fileopts {

using ui::make_field;

ui::Field make_mfm_box()
{
    return make_field({.name = "MFM_BOX", .column = 1, .row = 1, .width = 37, .height = 2, .level = 3,
                       .flags = ui::field_role::panel, .colour = 0, .title = "~4~~A~ FILE OPTIONS ~3~~"});
}

ui::Field make_mfm_menu()
{
    return make_field({.name = "MFM_MENU", .column = 2, .row = 2, .width = 33, .height = 1, .level = 4,
                       .flags = ui::field_role::text, .colour = 0});
}

ui::Field make_mfm_msg()
{
    return make_field({.name = "MFM_MSG", .column = 2, .row = 1, .width = 35, .height = 1, .level = 4,
                       .flags = ui::field_role::text, .colour = 4, .buffer_rows = 4});
}

ui::Field make_b_output()
{
    return make_field({.name = "B_OUTPUT", .column = 1, .row = 13, .width = 73, .height = 10, .level = 3,
                       .flags = ui::field_role::panel, .colour = 0, .title = "~4~~A~~3~~",
                       .text = "\n"
                               " Default path\n"
                               "\n"
                               " Enter File Name:\n"
                               "\n"
                               "\n"
                               " Title\n"
                               "\n"
                               " Size            Status on Exit of Subprogram\n"});
}

ui::Field make_out_def()
{
    return make_field({.name = "OUT_DEF", .column = 15, .row = 14, .width = 53, .height = 1, .level = 4,
                       .flags = ui::field_role::text, .colour = 4});
}

ui::Field make_out_name()
{
    return make_field({.name = "OUT_NAME", .column = 2, .row = 17, .width = 65, .height = 1, .level = 4,
                       .flags = ui::field_role::text_input, .colour = 1, .buffer_columns = ui::path_field_columns,
                       .prompt = " Name of the data file. Press F1 for a list of the data files."});
}

ui::Field make_out_titl()
{
    return make_field({.name = "OUT_TITL", .column = 8, .row = 19, .width = 65, .height = 1, .level = 4,
                       .flags = ui::field_role::text_input, .colour = 1, .prompt = " Description of this files contents"});
}

ui::Field make_out_size()
{
    return make_field({.name = "OUT_SIZE", .column = 7, .row = 21, .width = 3, .height = 1, .level = 4,
                       .flags = ui::field_role::text_input | ui::field_flag::ranged, .colour = 1,
                       .prompt = " Maximum size of the data file record.",
                       .range = "~~1~512~"});
}

ui::Field make_out_stat()
{
    return make_field({.name = "OUT_STAT", .column = 47, .row = 21, .width = 8, .height = 1, .level = 4,
                       .flags = ui::field_role::text_input, .colour = 1, .input_type = ui::input_type::choice,
                       .prompt = "[SPACEBAR] to select from available options.",
                       .choices = "`A`INACTIVE`ACTIVE  `", .text = "INACTIVE"});
}

ui::Field make_b_exists()
{
    return make_field({.name = "B_EXISTS", .column = 15, .row = 9, .width = 50, .height = 4, .level = 5,
                       .flags = ui::field_role::panel, .colour = 0,
                       .title = "~4~~A~ An VERDA data file by that name already EXISTS ~3~~"});
}

ui::Field make_ex_menu()
{
    return make_field({.name = "EX_MENU", .column = 25, .row = 9, .width = 30, .height = 4, .level = 6,
                       .flags = ui::field_role::text, .colour = 0,
                       .text = "Open_file_for_Input_or_Append\n"
                               "Append_to_existing_file______\n"
                               "Write_over_existing_file_____\n"
                               "Return_to_select_another_file"});
}

ui::Field make_b_open()
{
    return make_field({.name = "B_OPEN", .column = 1, .row = 5, .width = 68, .height = 6, .level = 3,
                       .flags = ui::field_role::panel, .colour = 0, .title = "~4~~A~~3~~",
                       .text = "\n"
                               " Default path\n"
                               "\n"
                               " Enter File Name:\n"});
}

ui::Field make_open_def()
{
    return make_field({.name = "OPEN_DEF", .column = 15, .row = 6, .width = 53, .height = 1, .level = 4,
                       .flags = ui::field_role::text, .colour = 4});
}

ui::Field make_open_nam()
{
    return make_field({.name = "OPEN_NAM", .column = 2, .row = 9, .width = 66, .height = 1, .level = 4,
                       .flags = ui::field_role::text_input, .colour = 1, .buffer_columns = ui::path_field_columns,
                       .prompt = " Name of the data file. Press F1 for a list of the data files."});
}

ui::Field make_b_defpth()
{
    return make_field({.name = "B_DEFPTH", .column = 1, .row = 21, .width = 73, .height = 3, .level = 3,
                       .flags = ui::field_role::panel, .colour = 0, .title = "~4~~A~~3~~",
                       .text = "  Enter new Default Path\n"});
}

ui::Field make_dp_path()
{
    return make_field({.name = "DP_PATH", .column = 3, .row = 23, .width = 66, .height = 1, .level = 4,
                       .flags = ui::field_role::text_input, .colour = 1, .buffer_columns = ui::path_field_columns});
}

ui::Field make_restore()
{
    return make_field({.name = "RESTORE", .column = 1, .row = 7, .width = 78, .height = 11, .level = 8,
                       .flags = ui::field_role::panel, .colour = 5, .title = "~4~~A~ HELP ~3~~",
                       .text = "\n"
                               "  To change the default data path, enter the new path on the line provided.   \n"
                               "  When the line contains the path you want, press RETURN.                     \n"
                               "  If you have changed the path on the line and want to restore its original   \n"
                               "  contents, Press F2 (undo).                                                  \n"
                               "  You may restore the original default data path from your config file.       \n"
                               "\n"
                               "  Do you want to restore your original default path? \n"});
}

ui::Field make_dp_yn()
{
    return make_field({.name = "DP_YN", .column = 54, .row = 14, .width = 4, .height = 1, .level = 9,
                       .flags = ui::field_role::answer, .colour = 1, .input_type = ui::input_type::yes_no, .text = "Y/N "});
}

} // namespace services::fileopts
