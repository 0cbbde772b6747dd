#include "ui/dialogs/dialogs.h"

namespace ui {

const Field& msgbox_style()
{
    static const Field style = make_field({.name = "MSGBOX", .column = 1, .row = 1, .width = 78, .height = 23,
                                           .level = 7, .flags = field_role::message_box, .colour = 5, .buffer_columns = 79,
                                           .buffer_rows = 23, .title = "/4/0/A/ %s /3/0"});
    return style;
}

Field make_ms_yesno()
{
    return make_field({.name = "MS_YESNO", .column = 1, .row = 21, .width = 78, .height = 3, .level = 9,
                       .flags = field_flag::border | field_flag::kit_0200 | field_flag::show_edit, .colour = 0,
                       .buffer_columns = 79, .buffer_rows = 3,
                       .title = "~4~~A~~3~~"});
}

Field make_ms_ynans()
{
    return make_field({.name = "MS_YNANS", .column = 3, .row = 22, .width = 4, .height = 1, .level = 10,
                       .flags = field_role::answer, .colour = 1, .input_type = input_type::yes_no, .buffer_columns = 5,
                       .buffer_rows = 1, .text = "Y/N "});
}

// The one-row line of the selection lists and the style of the printer
// status box: colour and fill of the message boxes.
Field make_ms_msg()
{
    return make_field({.name = "MS_MSG", .column = 1, .row = 1, .width = 1, .height = 1, .level = 8,
                       .flags = field_role::text, .colour = 5, .buffer_columns = 81, .buffer_rows = 1});
}

} // namespace ui
