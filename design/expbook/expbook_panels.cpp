#include "design/expbook/expbook_panels.h"

#include "ui/format/fmt.h"

namespace design::expbook {

namespace {

ui::Field number(const char* name, int column, int row, const char* text, const char* prompt, int width = 4)
{
    return ui::make_field({.name = name, .column = column, .row = row, .width = width, .height = 1, .level = 4,
                           .flags = ui::field_role::number_input, .colour = 1, .prompt = prompt,
                           .range = "~~0~~", .text = text, .extension = true});
}

ui::Field answer(const char* name, int row, const char* prompt)
{
    return ui::make_field({.name = name, .column = 66, .row = row, .width = 4, .height = 1, .level = 4,
                           .flags = ui::field_role::answer, .colour = 1, .input_type = ui::input_type::yes_no,
                           .prompt = prompt, .text = "Y/N "});
}

} // namespace

ui::Field make_eb_input()
{
    return ui::make_field({.name = "EB_INPUT", .column = 47, .row = 5, .width = 32, .height = 11, .level = 3,
                           .flags = ui::field_role::panel, .colour = 0, .title = "~4~~A~ EXPBOOK Input Panel ~3~~",
                           .text = "\n  Case Range     :      -       "
                                   "\n\n  Plots Per Page :              "
                                   "\n\n  Book Format    :              "
                                   "\n\n  Horiz dividers :              "
                                   "\n\n  Standard header:              "});
}

// The case fields hold five digits: a file may have up to 32767 cases.
ui::Field make_eb_fcase() { return number("EB_FCASE", 66, 6, "1    ", "First case of the book", 5); }

ui::Field make_eb_lcase(int ncases)
{
    return number("EB_LCASE", 73, 6, ui::fmt("%4d", ncases).c_str(), "Last case of the book", 5);
}

ui::Field make_eb_plots()
{
    ui::Field f = number("EB_PLOTS", 66, 8, "30  ", "Number of Plots on a Page (1 - 30)");
    f.set_range("~~1~30~");
    return f;
}

ui::Field make_eb_cols()
{
    return ui::make_field({.name = "EB_COLS", .column = 66, .row = 10, .width = 11, .height = 1, .level = 4,
                           .flags = ui::field_role::text_input, .colour = 1, .input_type = ui::input_type::choice,
                           .prompt = "1 page w/ 130 columns or w/ 80 columns.  [SPACEBAR] to select.",
                           .choices = "/B/130 Columns/80 Columns/", .text = "80 Columns "});
}

ui::Field make_eb_hdivs() { return answer("EB_HDIVS", 12, "Horizontal dividers between the plot lines"); }

ui::Field make_eb_hdrs()
{
    return answer("EB_HDRS", 14, "Y: the standard header; N: the header of a template file (F1 for instructions)");
}

ui::Field make_tpl_exbd()
{
    return ui::make_field({.name = "TPL_EXBD", .column = 1, .row = 19, .width = 60, .height = 4, .level = 3,
                           .flags = ui::field_role::panel, .colour = 0, .title = "~4~0~A~ EXPBOOK ~3~0~",
                           .text = "\n Press the F1 key to select the TEMPLATE file."});
}

ui::Field make_tpl_file()
{
    return ui::make_field({.name = "TPL_FILE", .column = 2, .row = 21, .width = 57, .height = 1, .level = 4,
                           .flags = ui::field_role::text_input, .colour = 1});
}

} // namespace design::expbook
