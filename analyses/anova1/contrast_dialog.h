#pragma once
// ANOVA-1's entry of one contrast's coefficients on the CT_BORD panel.
#include "services/contrast_entry.h"
#include "ui/kit/kit.h"

namespace analyses::anova1 {

using services::ContrastEntry;
using services::new_contrast;

// 0 when the coefficients are complete and sum to zero (within 0.01); 1 when
// the user abandoned the contrast.
int ask_contrast(ui::Kit& kit, int lo, ContrastEntry& entry);

} // namespace analyses::anova1
