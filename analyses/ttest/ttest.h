#pragma once
// T-TEST: the F test of two variances, then a paired, pooled or unpooled t
// test of two means with confidence limits for their difference.
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace analyses::ttest {

// 0 when a report was written, 1 when the user left early or an error ended
// the run (its report then deleted unseen).
int ttest_entry(ui::Kit& kit, datafile::DataFile* active);

} // namespace analyses::ttest
