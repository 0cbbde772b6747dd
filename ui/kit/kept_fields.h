#pragma once
// Fields whose texts and choices carry over to the next run of a
// subprogram, as the program's own panel records do:
//
//     ui::Field type = make_pc_index();
//     ui::restore_kept(kit, {&type, &source});   // as the last run left them
//     ... form_run ...
//     ui::keep(kit, {&type, &source});
#include <initializer_list>

#include "ui/kit/kit.h"

namespace ui {

void keep(Kit& kit, std::initializer_list<const Field*> fields);
// Each field takes the buffer and choice list kept under its name, if any.
void restore_kept(Kit& kit, std::initializer_list<Field*> fields);

} // namespace ui
