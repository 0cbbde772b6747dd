#include "analyses/anova2/anova2_panels.h"

#include "services/panels.h"

namespace analyses::anova2 {

ui::Field make_aov2_hdr()
{
    return services::make_title_panel({.name = "AOV2_HDR",
                                       .column = 20,
                                       .row = 7,
                                       .width = 40,
                                       .height = 9,
                                       .spaced_name = "A N O V A - 2",
                                       .purpose = {"      Two-way Analysis of Variance"}});
}

ui::Field make_aov2_gvb()
{
    const char* text = "\n     First group variable number:"
                       "\n     Lowest level:"
                       "\n     Highest level:"
                       "\n"
                       "\n     Second group variable number:"
                       "\n     Lowest level:"
                       "\n     Highest level:"
                       "\n"
                       "\n       (Press F1 for a list of variables)";
    return ui::make_field({.name = "AOV2_GVB", .column = 15, .row = 6, .width = 50, .height = 11, .level = 3,
                           .flags = ui::field_role::panel, .colour = 0,
                           .title = "~4~0~A~ ANOVA-2: Enter Group Variables ~3~0~", .text = text});
}

ui::Field make_group_field(const char* name, int row)
{
    // Whole numbers, checked against the range the form gives the field.
    return ui::make_field({.name = name, .column = 53, .row = row, .width = 7, .height = 1, .level = 4,
                           .flags = ui::field_role::number_input, .colour = 1, .range = "//0/10000/%%5d/", .extension = true});
}

ui::Field make_go_back()
{
    const char* text = "\n    Do you want to see means over the"
                       "\n first group variable?"
                       "\n"
                       "\n    Do you want to see means over the"
                       "\n second group variable?"
                       "\n"
                       "\n    Do you want to save the means over the"
                       "\n second group variable at the end of your"
                       "\n VERDA data file?";
    return ui::make_field({.name = "GO_BACK", .column = 18, .row = 6, .width = 43, .height = 11, .level = 3,
                           .flags = ui::field_role::panel, .colour = 0, .title = "~4~0~A~ Enter Output Options ~3~0~",
                           .text = text});
}

ui::Field make_option(const char* name, int column, int row)
{
    // An option is on only when its field reads "Yes": one left as it starts
    // ("Y/N") is off.
    return ui::make_field({.name = name, .column = column, .row = row, .width = 3, .height = 1, .level = 4,
                           .flags = ui::field_role::text_input, .colour = 1, .input_type = ui::input_type::choice,
                           .prompt = "[SPACEBAR] to select from available options.", .choices = "~A~Yes~No~",
                           .text = "Y/N"});
}

ui::Field make_aov2_prn()
{
    return ui::make_field({.name = "AOV2_PRN", .column = 30, .row = 9, .width = 21, .height = 3, .level = 9,
                           .flags = ui::field_role::panel, .colour = 0, .title = "/4/0/A/ ANOVA-2 /3/0/",
                           .text = "\n  Generating Output  "});
}

const services::ContrastPanel kContrastPanel{.frame_name = "A2_OCB",
                                             .column = 16,
                                             .row = 3,
                                             .width = 48,
                                             .frame_title = "/4/0/A/ ANOVA-2: Enter coefficients /3/0/",
                                             .treat_prefix = "A2_TRT",
                                             .coeff_prefix = "A2_COEF",
                                             .treat_column = 30,
                                             .coeff_column = 46,
                                             .first_row = 8,
                                             .sum_tolerance = 0.0001,
                                             .notice_title = "~4~0~A~ ANOVA-2 ~3~0~",
                                             .notice_blank_lines = true};

} // namespace analyses::anova2
