#pragma once
// The panel fields of EXPBOOK. Each call gives a fresh record.
#include "ui/kit/field.h"

namespace design::expbook {

ui::Field make_eb_input();
ui::Field make_eb_fcase();
ui::Field make_eb_lcase(int ncases);
ui::Field make_eb_plots();
ui::Field make_eb_cols();
ui::Field make_eb_hdivs();
ui::Field make_eb_hdrs();
ui::Field make_tpl_exbd();
ui::Field make_tpl_file();

} // namespace design::expbook
