#pragma once
// The fields of the define form: the frame headed "Define Variable" and the
// five input fields, at their places on the panel (the form is opened at row
// 1, column 1). Fresh records each time, so every run starts from the
// initial values.
#include "ui/kit/field.h"

namespace ui {

struct DefineForm {
    ui::Field frame;
    ui::Field desc;   // DEF_DESC
    ui::Field type;   // DEF_TYPE
    ui::Field size;   // DEF_SIZE
    ui::Field left;   // DEF_LEFT
    ui::Field right;  // DEF_RIGH
};

DefineForm make_define_form();

} // namespace ui
