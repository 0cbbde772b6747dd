#pragma once
// PROBABIL: the probability calculator. Looks up upper-tail probabilities of
// chi-square, F, normal and t values and the inverse of the normal and t
// distributions, the values textbooks print in their appendices. It needs no
// data file.
#include "datafile/data_file.h"

namespace ui {
class Kit;
}

namespace analyses::probabil {

// The catalogue's handle entry: runs the calculator menu until "Exit To Main
// Menu" or Esc, then clears the screen and returns 0. The active file (may
// be null) is not used.
int probabil_entry(ui::Kit& kit, datafile::DataFile* active);

} // namespace analyses::probabil
