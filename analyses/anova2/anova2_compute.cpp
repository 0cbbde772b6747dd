#include "analyses/anova2/anova2_compute.h"

#include <algorithm>
#include <cmath>

#include "stats/fisdis.h"
#include "stats/kernels/contrast_test.h"
#include "stats/studin.h"

namespace analyses::anova2 {

namespace {

using stats::kernels::TwoWayTable;

constexpr double kStartPrevious = 205891132094649.0;  // 9^15

double mean_square(double ss, long df) { return df > 0 ? ss / static_cast<double>(df) : 0; }

double probability(double f, long df1, long df2)
{
    const double p = stats::FISDIS(f, static_cast<int>(df1), static_cast<int>(df2));
    return p < 0 ? 0 : p;
}

// Empty cells of rows and columns with data start at the mean of the observed
// cells and are then moved to r_i + c_j - ybar of the completed table, all
// from the same totals, until the error SS settles.
std::vector<EstimatedCell> estimate(TwoWayTable& t, int& passes)
{
    std::vector<EstimatedCell> cells;
    const stats::kernels::TwoWayMargins m = stats::kernels::margins(t);
    if (m.cells == 0) return cells;
    const double start = m.grand_total / static_cast<double>(m.cells);
    for (std::size_t i = 0; i < t.rows(); ++i)
        for (std::size_t j = 0; j < t.cols(); ++j)
            if (!t.present(i, j) && t.row_has_data(i) && t.col_has_data(j)) cells.push_back({i, j, start});
    if (cells.empty()) return cells;
    for (const EstimatedCell& c : cells) t.set(c.i, c.j, c.value);
    double previous = kStartPrevious;
    for (passes = 0; passes < kMaxPasses; ++passes) {
        const stats::kernels::AdditiveSS s = stats::kernels::additive_ss(t);
        if (previous == 0 || std::fabs(s.ss_error - previous) <= kEstimationTolerance * previous) break;
        previous = s.ss_error;
        for (EstimatedCell& c : cells) c.value = s.row_means[c.i] + s.col_means[c.j] - s.grand_mean;
        for (const EstimatedCell& c : cells) t.set(c.i, c.j, c.value);
    }
    return cells;
}

} // namespace

Anova2Result analyse_table(TwoWayTable& t)
{
    Anova2Result r;
    r.row_means.assign(t.rows(), 0.0);
    r.col_means.assign(t.cols(), 0.0);
    if (t.rows_with_data() == 0) return r;
    r.has_data = true;
    const stats::kernels::TwoWayMargins observed = stats::kernels::margins(t);
    r.estimates = estimate(t, r.passes);
    const std::size_t m = r.estimates.size();

    const stats::kernels::AdditiveSS s = stats::kernels::additive_ss(t);
    r.A = s.A;
    r.B = s.B;
    r.ss1 = s.ss_rows;
    r.ss2 = s.ss_cols;
    r.sse = s.ss_error;
    r.sst = s.ss_total;
    r.grand_total = s.grand_total;
    r.total_count = s.A * s.B;
    r.grand_mean = s.grand_mean;
    r.row_means = s.row_means;
    r.col_means = s.col_means;

    const long ab = static_cast<long>(r.total_count);
    r.dft = ab - static_cast<long>(m) - 1;
    r.df1 = static_cast<long>(s.A) - 1;
    r.df2 = static_cast<long>(s.B) - 1;
    r.dfe = r.dft - r.df1 - r.df2;
    r.ms1 = mean_square(r.ss1, r.df1);
    r.ms2 = mean_square(r.ss2, r.df2);
    r.mse = mean_square(r.sse, r.dfe);
    if (r.mse > 0) {
        r.has_f = true;
        r.f1 = r.ms1 / r.mse;
        r.f2 = r.ms2 / r.mse;
        r.p1 = r.df1 > 0 ? probability(r.f1, r.df1, r.dfe) : 0;
        r.p2 = r.df2 > 0 ? probability(r.f2, r.df2, r.dfe) : 0;
    }

    // Tukey's test about the mean of the observed cells.
    const double ybar = observed.grand_total / static_cast<double>(ab - static_cast<long>(m));
    const stats::kernels::TukeyTerms k = stats::kernels::tukey_terms(t, s, m == 0 ? s.grand_mean : ybar);
    if (k.d_cols == 0) {
        r.tukey = TukeyState::same_group2_means;
    } else if (k.d_rows == 0) {
        r.tukey = TukeyState::same_group1_means;
    } else if (m == 0 && r.dfe >= 2) {
        r.nonadditivity_line = true;
        r.ss_n = std::min(k.p / (k.d_rows * k.d_cols), r.sse);
        r.ss_r = r.sse - r.ss_n;
        r.df_r = r.dfe - 1;
        r.ms_r = r.ss_r / static_cast<double>(r.df_r);
        if (r.ms_r > 0) {
            r.has_f_n = true;
            r.f_n = r.ss_n / r.ms_r;
            if (r.f_n > 1) {
                r.has_p_n = true;
                r.p_n = probability(r.f_n, 1, r.df_r);
            }
        }
    }

    if (r.mse > 0 && r.grand_mean != 0) r.cv = 100 * std::sqrt(r.mse) / r.grand_mean;
    if (r.mse > 0 && r.dfe > 0)
        r.lsd = stats::STUDIN(static_cast<int>(r.dfe), 0.05) * std::sqrt(2 * r.mse / static_cast<double>(r.A));
    return r;
}

Anova2Contrast compute_contrast(const Anova2Result& r, std::span<const double> coefficients)
{
    Anova2Contrast c;
    const std::size_t n = std::min(coefficients.size(), r.col_means.size());
    if (r.A == 0) return c;
    // Every column mean is of A cells.
    const stats::kernels::ContrastTest t =
        stats::kernels::contrast_test(std::span<const double>(r.col_means).first(n), static_cast<double>(r.A),
                                      coefficients.first(n), r.mse, static_cast<int>(r.dfe));
    if (!t.tested) return c;
    c.ss = t.ss;
    c.effect = t.effect;
    c.error = t.error;
    c.has_f = r.mse > 0;
    c.f = t.f;
    c.has_prob = t.has_prob;
    c.prob = t.prob;
    return c;
}

} // namespace analyses::anova2
