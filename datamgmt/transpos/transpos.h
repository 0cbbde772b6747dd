#pragma once
// TRANSPOS: values of the active file copied into a destination file in
// four ways (cases intact, a variable into a case, a case into a variable,
// one value over a range of cases), logged in ZZZTRANS and written into the
// destination only on Save.
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace datamgmt::transpos {

// The catalogue's entry. 0, or 1 when left with Esc at the closing questions.
int transpos_entry(ui::Kit& kit, datafile::DataFile* active);

} // namespace datamgmt::transpos
