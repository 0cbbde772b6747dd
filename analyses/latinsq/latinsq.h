#pragma once
// LATINSQ: analysis of variance of one dependent variable laid out as a
// t x t Latin square (rows, columns and treatments), with the means and
// totals of every row, column and treatment.
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace analyses::latinsq {

// The catalogue's entry. 0 after the report was handed to the output
// options, 1 when the run was left with <ESC> or ended by an error.
int latinsq_entry(ui::Kit& kit, datafile::DataFile* active);

} // namespace analyses::latinsq
