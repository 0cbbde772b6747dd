#pragma once
// HIERARCH's panels. Each call gives a fresh record.
#include "ui/kit/field.h"

namespace analyses::hierarch {

ui::Field make_ha_title();             // title panel
ui::Field make_ha_group();             // the number of groupings: frame
ui::Field make_ha_nvars();             // ... and its field
ui::Field make_ha_vinpt(int grouping); // one grouping's frame, its number in the title
ui::Field make_ha_vvar();
ui::Field make_ha_vlow();
ui::Field make_ha_vhigh();

} // namespace analyses::hierarch
