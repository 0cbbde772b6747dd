#pragma once
// The panel fields of EXPPLAN. Each call gives a fresh record.
#include "ui/kit/field.h"

namespace design::expplan {

ui::Field make_hed_epbd();  // the title panel
ui::Field make_ep_input();  // the design panel's frame
ui::Field make_ep_reps();
ui::Field make_ep_facs();
ui::Field make_ep_split();
ui::Field make_ep_rnd1();
ui::Field make_ep_srand();
ui::Field make_ep_fact();   // a factor panel's frame
ui::Field make_ep_name(bool typed);  // an input for a new file, else shown only
ui::Field make_ep_lolvl();
ui::Field make_ep_ilvls();
ui::Field make_ep_splt(int sizes);  // the split panel's frame with sizes rows of fields
ui::Field make_ep_plsz(int k);      // EP_PLSZ1..EP_PLSZ5 (k from 1)
ui::Field make_ep_repp();   // the replication panel's frame
ui::Field make_ep_repno();
ui::Field make_ep_loplt();

} // namespace design::expplan
