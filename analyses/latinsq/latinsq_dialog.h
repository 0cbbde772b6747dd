#pragma once
// LATINSQ's questions: the four variables, the number of treatments and the
// first case of the square.
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace analyses::latinsq {

struct LatinsqRequest {
    int dependent = 0, row = 0, column = 0, treatment = 0;
    int t = 0;      // treatments, 4 <= t <= floor(sqrt(N))
    int first = 0;  // the square is cases first .. first + t^2 - 1
    int last() const { return first + t * t - 1; }
};

// 0 with the request filled; 1 when the user left with <ESC>.
int ask_latinsq_request(ui::Kit& kit, const datafile::DataFile& df, LatinsqRequest& request);

// floor(sqrt(n)) exactly, for n >= 0.
int whole_root(int n);

} // namespace analyses::latinsq
