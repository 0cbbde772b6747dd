#include "analyses/anova1/anova1_panels.h"

#include "services/panels.h"
#include "ui/format/fmt.h"

namespace analyses::anova1 {

ui::Field make_hed_bord()
{
    return services::make_title_panel(
        {.name = "HED_BORD",
         .width = 75,
         .spaced_name = "A N O V A - 1",
         .purpose = {"    Calculates analysis of variance for a one-way comparison of means      "}});
}

ui::Field make_esc_bord()
{
    return services::make_hint_box("ESC_BORD", " Press <ESC> to return to the main program menu ", 20);
}

ui::Field make_var_help()
{
    // 50 x 4 centred on row 20 (rows 18 to 21), over the ESC box; the list
    // prompt itself is centred on the screen.
    const char* text = "\n"
                       " Enter the list of the DEPENDENT variable numbers \n"
                       " You may not choose the GROUP variable number     \n";
    return ui::make_field({.name = "VAR_HELP", .column = 15, .row = 18, .width = 50, .height = 4, .level = 3,
                           .flags = ui::field_role::panel, .colour = 0, .title = "~4~~A~~3~~", .text = text});
}

ui::Field make_lvl_bord(int nvars)
{
    const std::string first = ui::fmt("   Enter the number of the GROUP variable (1-%d):        ", nvars);
    const std::string text = "\n" + first +
                             "\n"
                             "\n Enter the lowest and highest value in the GROUP variable "
                             "\n           Lowest:                Highest:                "
                             "\n           (Press <F1> for a list of Variables)           ";
    return ui::make_field({.name = "LVL_BORD", .column = 1, .row = 2, .width = 58, .height = 7, .level = 3,
                           .flags = ui::field_role::panel, .colour = 0, .title = "~4~~A~~3~~", .text = text.c_str()});
}

namespace {

ui::Field number_field(const char* name, int column, int row)
{
    // Whole numbers, checked against the range the form gives the field.
    return ui::make_field({.name = name, .column = column, .row = row, .width = 4, .height = 1, .level = 4,
                           .flags = ui::field_role::number_input, .colour = 1, .range = "~~0~10000~", .extension = true});
}

} // namespace

ui::Field make_var_grup() { return number_field("VAR_GRUP", 52, 3); }
ui::Field make_low_levl() { return number_field("LOW_LEVL", 20, 6); }
ui::Field make_high_lvl() { return number_field("HIGH_LVL", 44, 6); }

} // namespace analyses::anova1
