#pragma once
// ANOVA-1's analysis of one dependent variable and its contrasts, from the
// treatment cells: pure functions, no screen, no file.
#include <span>
#include <vector>

#include "stats/kernels/oneway.h"

namespace analyses::anova1 {

// F and the contrast F when the error mean square is 0.
inline constexpr double kInfiniteF = 999.99;

struct TreatmentLine {
    int value = 0;     // the group value lo + j
    long n = 0;
    double total = 0, mean = 0;
    bool has_sd = false;  // n >= 2
    double sd = 0;
    double se = 0;        // sqrt(MSE / n), pooled
};

// With an error mean square of 0 (every treatment constant) the variances
// are all equal: chi-square is 0 on its degrees of freedom, significance 1,
// and the zero-variance warning is raised.
enum class BartlettState {
    computed,
    too_few_groups,  // fewer than two treatments with two or more values
};

struct Anova1Result {
    enum class Status { ok, no_data, one_level } status = Status::ok;
    stats::kernels::OnewayTable table;
    double ms_between = 0;
    double mse = 0;          // 0 when there are no error degrees of freedom
    bool has_f = false;      // false when the error and the between mean squares are both 0
    double f = 0;            // kInfiniteF when MSE = 0
    bool has_f_prob = false; // F >= 1 and the degrees of freedom allow it
    double f_prob = 0;
    bool has_cv = false;     // false when the grand mean is 0
    double cv = 0;
    double total_sd = 0, total_se = 0, root_mse = 0;
    std::vector<TreatmentLine> treatments;  // treatments with data, lowest first
    BartlettState bartlett = BartlettState::computed;
    double chi_square = 0;
    int bartlett_df = 0;
    double bartlett_prob = 0;        // truncated to four decimals
    bool zero_variance_warning = false;
};

// A treatment variance at or below this fraction of the error mean square is
// taken as zero in Bartlett's test and raised to that floor (with the
// warning): relative to the data's own scale, so the test of data around
// 0.001 is not distorted and the statistic cannot turn negative.
inline constexpr double kZeroVarianceFraction = 1e-6;

// cells[j] is treatment lo + j.
Anova1Result analyse_variable(std::span<const stats::kernels::CellSums> cells, int lo);

struct ContrastResult {
    enum class Status { ok, empty_treatment } status = Status::ok;
    double ss = 0, effect = 0, error = 0, f = 0;
    bool has_prob = false;
    double prob = 0;
};

// Single-degree-of-freedom contrast of the treatment means with each
// treatment's own count: L = sum c_j mean_j, q = sum c_j^2 / n_j,
// SS = L^2 / q, Effect = L / W and Error = sqrt(MSE q) / W with W = sum c_j^2,
// F = SS / MSE (kInfiniteF when MSE = 0 and SS > 0). For equal counts n these
// are the textbook L_T^2/(n W), L_T/(n W), sqrt(MSE/(n W)) on the totals.
// All four are 0 when every coefficient is 0. A treatment without values
// and with a coefficient other than 0 gives Status::empty_treatment.
ContrastResult compute_contrast(std::span<const stats::kernels::CellSums> cells,
                                std::span<const double> coefficients, double mse, long df_within);

} // namespace analyses::anova1
