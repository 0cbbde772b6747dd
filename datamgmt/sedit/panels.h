#pragma once
// The panel fields of the editor. Each call gives a fresh record.
#include "ui/kit/field.h"

namespace datamgmt::sedit {

ui::Field make_se_prog();   // SE_PROG: frame, title and counts
ui::Field make_se_mbox();   // the box of both menus (over SE_PROG)
ui::Field make_se_menu();   // SE_MENU
ui::Field make_se_help();   // SE_HELP
ui::Field make_op_menu();   // OP_MENU
ui::Field make_op_help();   // OP_HELP
ui::Field make_edithlp();   // EDITHLP
ui::Field make_b_blank();   // B_BLANK: "Insert New Cases"
ui::Field make_bc_case(int row);  // BC_CASE1 (row 6), BC_CASE2 (row 8)
ui::Field make_b_delcas();  // B_DELCAS: "Remove Cases"
ui::Field make_b_case(int row);   // B_FIRST (row 13), B_LAST (row 15)
ui::Field make_b_goto();    // B_GOTO
ui::Field make_go_case();   // GO_CASE
ui::Field make_go_var();    // GO_VAR
ui::Field make_b_newtxt();  // frame of the NEWTXT form
ui::Field make_nt_ftitl();  // NT_FTITL
ui::Field make_nt_vtitl();  // NT_VTITL
ui::Field make_nt_left();   // NT_LEFT
ui::Field make_nt_right();  // NT_RIGHT

} // namespace datamgmt::sedit
