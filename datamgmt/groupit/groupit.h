#pragma once
// GROUPIT: a group variable from a quantitative one. Every case of a range
// gets the number of the first group whose high limit is not below its
// value; the counts of the groups are reported. The pair is rewritten
// whole (datafile::PairRewrite): a failure or a kill leaves it as it was.
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace datamgmt::groupit {

// The catalogue's entry. 0 after the report, 1 when the user left or an
// error ended the run.
int groupit_entry(ui::Kit& kit, datafile::DataFile* active);

} // namespace datamgmt::groupit
