#pragma once
// ANOVA-1's panels. Each call gives a fresh record.
#include <string>

#include "ui/kit/field.h"

namespace analyses::anova1 {

ui::Field make_hed_bord();  // title panel
ui::Field make_esc_bord();  // "Press <ESC> to return to the main program menu"
ui::Field make_var_help();  // shown while the dependent variables are typed

// LVL_BORD, the group form's frame, with the number of variables in its first line.
ui::Field make_lvl_bord(int nvars);
ui::Field make_var_grup();  // group variable number
ui::Field make_low_levl();  // lowest group value
ui::Field make_high_lvl();  // highest group value

} // namespace analyses::anova1
