#pragma once
// SORT's panels: the menu bar, the summary and the keys form. Fresh records
// on each call.
#include <array>

#include "datamgmt/sort/sort_keys.h"
#include "ui/kit/field.h"

namespace datamgmt::sort {

ui::Field make_title();
ui::Field make_so_menub();
ui::Field make_so_menum();
ui::Field make_so_menuf();
ui::Field make_so_bkgnd();
ui::Field make_o_ifile();
ui::Field make_o_ofile();
ui::Field make_o_ostat();
ui::Field make_o_fcase();
ui::Field make_o_lcase();
ui::Field make_o_vars();
// Slot i (0-based) of the summary's keys and directions.
ui::Field make_o_key(int i);
ui::Field make_o_dir(int i);
ui::Field make_key_box();
ui::Field make_key_field(int i);  // KEY_1 ... KEY_18
ui::Field make_dir_field(int i);  // DIR_1 ... DIR_18

// Where slot i (0-based) of the keys lies: rows 17-22, columns 17, 35, 53.
inline int key_row(int i) { return 17 + i % 6; }
inline int key_column(int i) { return 17 + 18 * (i / 6); }

} // namespace datamgmt::sort
