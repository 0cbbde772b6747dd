#pragma once
// get_case_range: all cases, or a first and last case.
#include "datafile/data_file.h"
#include "ui/kit/field.h"
#include "ui/kit/kit.h"

namespace ui {

// Asks "Do you wish to use all cases?"; on yes first = 1 and last = the
// number of cases, otherwise asks for the first and last case (1 to the
// number of cases, last not below first). Esc on the first question leaves
// first and last as they were; Esc on the second goes back to the first.
// When first and last hold a valid range on entry, the second panel starts
// with it, else with 1 and the number of cases. Returns 0 when both are
// positive afterwards, else 1 (set both to 0 beforehand to detect Esc); 1 at
// once when file is null.
int get_case_range(Kit& kit, const datafile::DataFile* file, int& first, int& last);

// The check of LASTSET: when its number is below FIRSTSET's, beeps, shows
// "First case must be less than Last case." and returns 1; else 0 (equal
// numbers are accepted).
int check_case_order(Kit& kit, const Field& first_field, const Field& last_field);

} // namespace ui
