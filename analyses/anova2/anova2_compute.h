#pragma once
// ANOVA-2's analysis of one response over the two-way table of its cells:
// empty cells estimated, the additive analysis of variance, Tukey's test for
// non-additivity, CV, LSD and single-degree-of-freedom contrasts among the
// levels of the second group variable. Pure functions, no screen, no file.
#include <cstddef>
#include <span>
#include <vector>

#include "stats/kernels/twoway.h"

namespace analyses::anova2 {

struct EstimatedCell {
    std::size_t i = 0, j = 0;  // row (group 1 level - lo1) and column (group 2 level - lo2)
    double value = 0;
};

// The estimation stops when the error SS changes by less than this fraction,
// when it reaches 0, or after kMaxPasses passes.
inline constexpr double kEstimationTolerance = 1e-8;
inline constexpr int kMaxPasses = 10000;

enum class TukeyState {
    computed,
    same_group2_means,  // "All levels of group variable 2 have the same mean."
    same_group1_means,
};

struct Anova2Result {
    bool has_data = false;  // false: no cell holds a value (nothing else is set)
    std::size_t A = 0, B = 0;  // levels of group 1 and 2 with data
    std::vector<EstimatedCell> estimates;  // in row order
    int passes = 0;

    double ss1 = 0, ss2 = 0, sse = 0, sst = 0;
    long df1 = 0, df2 = 0, dfe = 0, dft = 0;
    double ms1 = 0, ms2 = 0, mse = 0;  // 0 where df <= 0
    bool has_f = false;                // MSE > 0
    double f1 = 0, p1 = 0, f2 = 0, p2 = 0;

    TukeyState tukey = TukeyState::computed;
    bool nonadditivity_line = false;  // no estimates, Tukey computed, df_E >= 2
    double ss_n = 0, ss_r = 0, ms_r = 0;
    long df_r = 0;
    bool has_f_n = false;  // MS_R > 0
    double f_n = 0;
    bool has_p_n = false;  // F_N > 1
    double p_n = 0;

    double grand_total = 0, grand_mean = 0;  // over the A x B completed cells
    std::size_t total_count = 0;             // A x B
    double cv = 0;                           // 0 when the mean is 0 or MSE <= 0
    double lsd = 0;                          // 0 when MSE <= 0 or df_E <= 0

    std::vector<double> row_means;  // per level of group 1 (total / B); 0 for an empty level
    std::vector<double> col_means;  // per level of group 2 (total / A); 0 for an empty level
};

// Analyses the table (duplicates already averaged); the estimates are
// written into it.
Anova2Result analyse_table(stats::kernels::TwoWayTable& table);

struct Anova2Contrast {
    double ss = 0, effect = 0, error = 0;
    bool has_f = false;  // W > 0 and MSE > 0
    double f = 0;
    bool has_prob = false;  // F > 1 and df_E >= 1
    double prob = 0;
};

// L = sum c_j T_j over the column totals T_j = A cbar_j, W = sum c_j^2:
// SS = L^2/(A W), effect L/(A W), error sqrt(MSE/(A W)), F = SS/MSE.
// Every figure is 0 when W = 0.
Anova2Contrast compute_contrast(const Anova2Result& r, std::span<const double> coefficients);

} // namespace analyses::anova2
