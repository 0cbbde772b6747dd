#pragma once
// ASCII's panels: fresh records on each call.
#include "ui/kit/field.h"

namespace datamgmt::ascii {

ui::Field make_hed_asbd();   // ASCII's title panel
ui::Field make_hed_edbd();   // ASEDIT's title panel
ui::Field make_as_info();    // the information box
ui::Field make_a_bord();     // menu box
ui::Field make_a_fld();      // its ten items
ui::Field make_system(const char* title);  // file name box, titled "ASCII" or "ASEDIT"
ui::Field make_sys_file();   // its name field
ui::Field make_dir_asbd();
ui::Field make_dir_aslt();
ui::Field make_m_esc();
ui::Field make_escop();
ui::Field make_pre_bord();
ui::Field make_pre_list();
ui::Field make_phead();
ui::Field make_ptail();
ui::Field make_pspace();
ui::Field make_a_esc();
ui::Field make_get_asbd();
ui::Field make_get_asnm();
ui::Field make_cas_asbd();
ui::Field make_cas_asnm();

} // namespace datamgmt::ascii
