#pragma once
// ANOVA-2's panels. Each call gives a fresh record.
#include "services/contrast_entry.h"
#include "ui/kit/field.h"

namespace analyses::anova2 {

ui::Field make_aov2_hdr();  // title panel
ui::Field make_aov2_gvb();  // the group form's frame
// AOV2_G1N, AOV2_G1F, AOV2_G1L (group 1) and AOV2_G2N, AOV2_G2F, AOV2_G2L.
ui::Field make_group_field(const char* name, int row);
ui::Field make_go_back();   // the output options' frame
ui::Field make_option(const char* name, int column, int row);  // AOV2_P1, AOV2_P2, AOV2_S2
ui::Field make_aov2_prn();  // "Generating Output"

// A2_OCB and its rows A2_TRT0..9, A2_COEF0..9.
extern const services::ContrastPanel kContrastPanel;

} // namespace analyses::anova2
