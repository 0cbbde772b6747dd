#pragma once
// LATINSQ's panels. Each call gives a fresh record; the forms are stored at
// column 1 and placed on the screen by form_open.
#include "ui/kit/field.h"

namespace analyses::latinsq {

ui::Field make_hed_labd();                 // title panel
ui::Field make_esc_labd();                 // "Press <ESC> to return to the main program menu"
ui::Field make_var_labd(int nvars);        // the variables form's frame
ui::Field make_var_field(const char* name, int column, int row);  // VAR_LADP, VAR_LARW, VAR_LACL, VAR_LATR
ui::Field make_var_lahp();                 // help beside the variables form
ui::Field make_trt_lahp(int ncases);       // why t is tied to the number of cases
ui::Field make_trt_labd(int most);         // the treatments form's frame
ui::Field make_trt_lact();
ui::Field make_cas_labd(int last_first);   // the first case form's frame
ui::Field make_cas_lasr();

} // namespace analyses::latinsq
