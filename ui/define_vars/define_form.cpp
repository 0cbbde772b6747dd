#include "ui/define_vars/define_form.h"

#include <string>

namespace ui {

namespace {

constexpr std::uint16_t kText = field_flag::input | field_flag::show_edit | field_flag::stay_at_end;
constexpr std::uint16_t kChoice = field_flag::input | field_flag::show_edit | field_flag::upper_case;
constexpr std::uint16_t kNumber = kText | field_flag::replace_first | field_flag::ranged;

std::string panel_row(std::initializer_list<std::pair<int, const char*>> labels)
{
    std::string row;
    for (auto [column, text] : labels) {
        if (static_cast<int>(row.size()) < column) row.resize(static_cast<std::size_t>(column), ' ');
        row += text;
    }
    return row;
}

} // namespace

DefineForm make_define_form()
{
    DefineForm f;
    // Panel 76 x 10 at (0, 0); form_open moves it, and the fields with it.
    f.frame = ui::make_field({.name = "DEF_PANL", .column = 0, .row = 0, .width = 76, .height = 10,
                              .level = 1, .flags = field_flag::border, .colour = 0,
                              .title = "~4~~A~ Define Variable ~3~~"});
    f.frame.set_row_text(2, panel_row({{30, "Define Variable"}}));
    f.frame.set_row_text(3, panel_row({{9, "[ENTER] accepts, [ESC] abandons, [F1] explains a field."}}));
    f.frame.set_row_text(6, panel_row({{1, "Title"}}));
    f.frame.set_row_text(8, panel_row({{1, "Type"}, {16, "Size"}, {26, "Display Format (Left)"},
                                       {52, "(Right)"}}));
    f.desc = ui::make_field({.name = "DEF_DESC", .column = 8, .row = 6, .width = 65, .level = 2,
                             .flags = kText, .colour = 1,
                             .prompt = " Description of the new variable."});
    f.type = ui::make_field({.name = "DEF_TYPE", .column = 7, .row = 8, .width = 7, .level = 2,
                             .flags = kChoice, .colour = 1, .input_type = input_type::choice,
                             .prompt = " Variable type.  [SPACEBAR] to select from available options.",
                             .choices = "/A/NUMERIC/TEXT/", .text = "NUMERIC"});
    f.size = ui::make_field({.name = "DEF_SIZE", .column = 21, .row = 8, .width = 3, .level = 2,
                             .flags = kNumber, .colour = 1,
                             .prompt = "The maximum size allowed is 65.", .range = "//0/65/%d",
                             .text = "4"});
    f.left = ui::make_field({.name = "DEF_LEFT", .column = 48, .row = 8, .width = 3, .level = 2,
                             .flags = kNumber, .colour = 1,
                             .prompt = "Number of digits to left of the decimal point to display for "
                                       "numeric variables.",
                             .range = "//0/65/%d", .text = "7"});
    f.right = ui::make_field({.name = "DEF_RIGH", .column = 60, .row = 8, .width = 3, .level = 2,
                              .flags = kNumber, .colour = 1,
                              .prompt = " Number of digits to the right of the decimal point to "
                                        "display for numberic variables.",
                              .range = "//0/65/%d", .text = "1"});
    return f;
}

} // namespace ui
