#pragma once
// CALC's panels. Fresh records on each call.
#include <string>

#include "ui/kit/field.h"

namespace datamgmt::calc {

ui::Field make_calc_tit();
ui::Field make_calc_mkb();
ui::Field make_calc_glh();
ui::Field make_calc_etb(int variable);
ui::Field make_calc_et();
ui::Field make_calc_eth();
ui::Field make_calc_hp1(int variable);
ui::Field make_calc_hp2();
ui::Field make_calc_cnb();
ui::Field make_calc_cn();
// Wide enough for the message, at least 48 columns, centred.
ui::Field make_calc_nfe(const std::string& message);
ui::Field make_calc_fnb(bool saving);
ui::Field make_calc_fn();

} // namespace datamgmt::calc
