#pragma once
// The panel fields of the FILES screen. Each call gives a fresh record.
#include "ui/kit/field.h"

namespace datamgmt::files {

ui::Field make_file_mnu();  // FILE_MNU: the menu line
ui::Field make_file_mnh();  // FILE_MNH: one help row per item
ui::Field make_file_csb();  // FILE_CSB: "FILES: Current Status"
ui::Field make_file_cf();   // FILE_CF: the active file's name
ui::Field make_file_cp();   // FILE_CP: the default path
ui::Field make_file_nmb();  // FILE_NMB: the name box
ui::Field make_file_nm();   // FILE_NM: the name typed

} // namespace datamgmt::files
