#include "analyses/hierarch/hierarch_panels.h"

#include <string>

#include "services/panels.h"
#include "ui/format/fmt.h"

namespace analyses::hierarch {

ui::Field make_ha_title()
{
    return services::make_title_panel({.name = "HA_TITLE",
                                       .column = 14,
                                       .row = 5,
                                       .width = 53,
                                       .height = 8,
                                       .spaced_name = "H I E R A R C H",
                                       .purpose = {"           Hierarchical Analysis of Variance"}});
}

ui::Field make_ha_group()
{
    return ui::make_field({.name = "HA_GROUP", .column = 1, .row = 5, .width = 53, .height = 3, .level = 3,
                           .flags = ui::field_role::panel, .colour = 0, .title = "~4~~A~ HIERARCH ~3~~",
                           .text = "\n  Number of Hierarchical Grouping Variables :"});
}

ui::Field make_ha_nvars()
{
    return ui::make_field({.name = "HA_NVARS", .column = 47, .row = 6, .width = 4, .height = 1, .level = 4,
                           .flags = ui::field_role::number_input, .colour = 1,
                           .prompt = "Number of Hierarchical grouping Variables (2 - 6)", .range = "//2/6/",
                           .text = "2"});
}

ui::Field make_ha_vinpt(int grouping)
{
    // HA_GRPNO shows the grouping's number in the title.
    const std::string title = ui::fmt("~4~~A~ Group %2d ~3~~", grouping);
    return ui::make_field({.name = "HA_VINPT", .column = 1, .row = 10, .width = 49, .height = 9, .level = 3,
                           .flags = ui::field_role::panel, .colour = 0, .title = title.c_str(),
                           .text = "\n  For each grouping give the variable number,"
                                   "\n  and lowest and highest values."
                                   "\n  Be sure to start with the innermost grouping."
                                   "\n\n\n"
                                   "\n  Variable:        Lowest:        Highest:       "});
}

namespace {

ui::Field value_field(const char* name, int column, const char* prompt)
{
    return ui::make_field({.name = name, .column = column, .row = 17, .width = 4, .height = 1, .level = 4,
                           .flags = ui::field_role::number_input, .colour = 1, .prompt = prompt,
                           .range = "//-999/9999/", .text = "1"});
}

} // namespace

ui::Field make_ha_vvar() { return value_field("HA_VVAR", 13, nullptr); }
ui::Field make_ha_vlow() { return value_field("HA_VLOW", 28, "Lowest value for this variable"); }
ui::Field make_ha_vhigh() { return value_field("HA_VHIGH", 44, "Highest value for this variable"); }

} // namespace analyses::hierarch
