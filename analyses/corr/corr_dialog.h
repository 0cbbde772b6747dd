#pragma once
// CORR's questions: the number of pairs, each pair, the case range.
#include <vector>

#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace analyses::corr {

struct VariablePair {
    int x = 0, y = 0;
};

struct CorrRequest {
    std::vector<VariablePair> pairs;  // in the order entered
    int first = 0, last = 0;
};

// The most pairs that may be asked for: V (V - 1).
int max_pairs(int nvars);

// Asks the number of pairs; 0 with count set, 1 on <ESC>.
int ask_pair_count(ui::Kit& kit, const datafile::DataFile& df, int& count);
// Asks each of request.pairs (already sized), then the case range; 0, or 1
// on <ESC>.
int ask_pairs(ui::Kit& kit, const datafile::DataFile& df, CorrRequest& request);

} // namespace analyses::corr
