#pragma once
// REGR's statistics from the groups of the reading pass: pure functions.
#include <span>
#include <vector>

#include "analyses/regr/regr_reading.h"

namespace analyses::regr {

// An intercept above this prints as 0.
inline constexpr double kLargestIntercept = 999999.0;

// One row of the two tables. The probability is FISDIS(t^2, 1, DF), shown
// only when |t| > 1.
struct LineRow {
    int df = 0;  // as printed: may be 0 or negative
    double mean_x = 0, mean_y = 0;
    double var_x = 0, var_y = 0, covar = 0;  // Between: the mean squares
    double r = 0, a = 0, b = 0, sb = 0, t = 0;
    bool has_p = false;
    double p = 0;
};

struct GroupRow {
    int from = 0, to = 0;
    LineRow row;
};

// One line of the analysis of variance; the F and its probability only
// where the line has an error line.
struct AnovaLine {
    int df = 0;
    double ss = 0, ms = 0;  // >= 0; MS = 0 when DF <= 0
    bool has_f = false;
    double f = 0;
    bool has_p = false;  // F > 1
    double p = 0;
};

struct RegrResult {
    std::vector<GroupRow> groups;
    LineRow total, within, between;
    // Differences, Differences in level, Error (parallel lines),
    // Differences in angle, Error (separate lines).
    AnovaLine differences, level, parallel_error, angle, separate_error;
};

// Every division by a count or degrees of freedom of 0 or less gives 0, so
// FISDIS sees no DF below 1, and residual sums of squares left a little below
// 0 by rounding on a perfect fit are 0.
RegrResult compute_regr(std::span<const CaseGroup> groups);

} // namespace analyses::regr
