#pragma once
// SELECT's panels. Each call gives a fresh record.
#include <string>

#include "ui/kit/field.h"

namespace datamgmt::select {

ui::Field make_sel_mbox();    // SEL_MBOX: the menu's box
ui::Field make_sel_menu();    // SEL_MENU: Activate Deactivate Edit Test Quit
ui::Field make_sel_help();    // SEL_HELP: a line about each item
ui::Field make_sel_stat();    // SEL_STAT: "Selection: ON " or "Selection: OFF"
ui::Field make_sel_file(const std::string& mode);  // SEL_FILE: the file prompt ("Activate" or "Edit")
ui::Field make_sel_name();    // SEL_NAME: the typed file name
ui::Field make_sel_edit();    // SEL_EDIT: the editor's frame
ui::Field make_sel_line();    // SEL_LINE: one statement as it is typed
ui::Field make_sel_cmds();    // SEL_CMDS: the editor's commands
ui::Field make_sel_rnam();    // SEL_RNAM: the rename form
ui::Field make_sel_oldn();    // SEL_OLDN: the old path name (display)
ui::Field make_sel_newn();    // SEL_NEWN: the new path name
ui::Field make_sel_test(int ncases);  // SEL_TEST: first and last case of Test
ui::Field make_sel_case(int row);     // SEL_FRST / SEL_LAST

} // namespace datamgmt::select
