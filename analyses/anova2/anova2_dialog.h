#pragma once
// ANOVA-2's questions: the case range, the two group variables and their
// levels, the responses and the output options.
#include <string>
#include <vector>

#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace analyses::anova2 {

inline constexpr int kMaxLevel = 10000;

struct Anova2Request {
    int first = 0, last = 0;
    int g1 = 0, lo1 = 0, hi1 = 0;  // 0 <= lo < hi <= 10000
    int g2 = 0, lo2 = 0, hi2 = 0;
    std::string g1_description, g2_description;
    std::vector<int> responses;  // in list order
    bool means1 = false, means2 = false, save_means2 = false;

    int a() const { return hi1 - lo1 + 1; }
    int b() const { return hi2 - lo2 + 1; }
};

// Runs the questions in order; 0 with the request filled, 1 on <ESC>.
int ask_anova2_request(ui::Kit& kit, const datafile::DataFile& df, Anova2Request& request);

} // namespace analyses::anova2
