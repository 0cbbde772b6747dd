#pragma once
// The entry of one contrast's coefficients on the CT_BORD panel: one row per
// treatment (ten at a time, scrolling), <ENTER> or the arrows to move, <F10>
// to finish, <ESC> to abandon; the coefficients must sum to zero.
#include <vector>

#include "ui/kit/kit.h"

namespace analyses::anova1 {

struct ContrastEntry {
    std::vector<double> coefficients;  // treatment lo + j has coefficients[j]
    std::vector<bool> entered;
};

// A fresh entry for t treatments: every coefficient 0, none entered.
ContrastEntry new_contrast(int t);

// Runs the entry on the coefficients as they stand (a second call goes on
// from where the first ended). 0 when the coefficients are complete and sum
// to zero (within 0.01); 1 when the user abandoned the contrast.
int ask_contrast(ui::Kit& kit, int lo, ContrastEntry& entry);

} // namespace analyses::anova1
