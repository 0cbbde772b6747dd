#pragma once
// The panel fields of the file options dialogs. Each call gives a fresh
// record; forms move them in place while they run.
#include "ui/kit/field.h"

namespace services::fileopts {

ui::Field make_mfm_box();   // frame of the file options menu
ui::Field make_mfm_menu();  // MFM_MENU: the items (filled by the menu)
ui::Field make_mfm_msg();   // MFM_MSG: one description row per item

ui::Field make_b_output();  // B_OUTPUT: frame of the create dialog
ui::Field make_out_def();   // OUT_DEF: default path, shown only
ui::Field make_out_name();  // OUT_NAME
ui::Field make_out_titl();  // OUT_TITL
ui::Field make_out_size();  // OUT_SIZE
ui::Field make_out_stat();  // OUT_STAT: "INACTIVE" / "ACTIVE  "

ui::Field make_b_exists();  // frame of the menu for a name that exists
ui::Field make_ex_menu();   // its four items, one a row

ui::Field make_b_open();    // B_OPEN: frame of the open dialog
ui::Field make_open_def();  // OPEN_DEF
ui::Field make_open_nam();  // OPEN_NAM

ui::Field make_b_defpth();  // B_DEFPTH: frame of the change-path dialog
ui::Field make_dp_path();   // DP_PATH
ui::Field make_restore();   // RESTORE: the path help box
ui::Field make_dp_yn();     // DP_YN: its Y/N answer


} // namespace services::fileopts
