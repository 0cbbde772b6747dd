#include "ui/select/select_panels.h"

namespace ui {

namespace {
constexpr const char* case_range_title = "`4`0`A` Get Case Range `3`0`";
} // namespace

Field make_get_list()
{
    return make_field({.name = "GET_LIST", .column = 1, .row = 21, .width = 78, .height = 3, .level = 11,
                       .flags = field_role::panel, .colour = 0, .title = "~4~~A~~3~~", .text = "\n   List :"});
}

Field make_gl_line()
{
    return make_field({.name = "GL_LINE", .column = 11, .row = 22, .width = 65, .height = 1, .level = 12,
                       .flags = field_role::text_input, .colour = 1,
                       .prompt = " Enter a list, i.e. 1,3-5 specifies items 1,3,4,5. * specifies all items."});
}

// "cases." stands one column further right than on the four-digit panel, so
// that a five-digit count never touches the words on either side.
Field make_b1getset()
{
    return make_field({.name = "B1GETSET", .column = 7, .row = 14, .width = 38, .height = 5, .level = 9,
                       .flags = field_role::panel, .colour = 0, .title = case_range_title,
                       .text = "\n  The data file contains       cases. \n\n  Do you wish to use all cases?       "});
}

Field make_gs_cases()
{
    return make_field({.name = "GS_CASES", .column = 32, .row = 15, .width = case_field_width, .height = 1,
                       .level = 10, .flags = field_role::text, .colour = 4});
}

Field make_allcases()
{
    return make_field({.name = "ALLCASES", .column = 39, .row = 17, .width = 4, .height = 1, .level = 10,
                       .flags = field_role::answer, .colour = 1, .input_type = input_type::yes_no_6, .text = "Y/N "});
}

Field make_b2getset()
{
    return make_field({.name = "B2GETSET", .column = 49, .row = 14, .width = 30, .height = 5, .level = 9,
                       .flags = field_role::panel, .colour = 0, .title = case_range_title,
                       .text = "\n  First selected case         \n\n  Last selected case          "});
}

Field make_firstset()
{
    return make_field({.name = "FIRSTSET", .column = 72, .row = 15, .width = case_field_width, .height = 1,
                       .level = 10, .flags = field_role::number_input, .colour = 1, .range = "//1//%5d"});
}

Field make_lastset()
{
    return make_field({.name = "LASTSET", .column = 72, .row = 17, .width = case_field_width, .height = 1,
                       .level = 10, .flags = field_role::number_input, .colour = 1, .range = "//1//%5d"});
}

Field make_v_help()
{
    return make_field({.name = "V_HELP", .column = 1, .row = 1, .width = 27, .height = 16, .level = 8,
                       .flags = field_role::panel, .colour = 0, .title = "~4~0~A~ INSTRUCTIONS ~3~0~",
                       .text = "\n"
                               " Highlighted items are the \n"
                               "  variables to be used     \n"
                               " <UP ARROW> and            \n"
                               " <DOWN ARROW> are used to  \n"
                               "  move the cursor          \n"
                               " Press <SPACEBAR> to add   \n"
                               "  highlight and to remove  \n"
                               "  highlight on item        \n"
                               " Press <A> to highlight    \n"
                               "  all items                \n"
                               " Press <N> to remove all   \n"
                               "  highlights               \n"
                               " Press <RETURN> to         \n"
                               "  continue                 \n"});
}

} // namespace ui
