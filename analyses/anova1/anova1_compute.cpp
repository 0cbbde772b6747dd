#include "analyses/anova1/anova1_compute.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "stats/fisdis.h"
#include "stats/kernels/chi_square_tail.h"
#include "stats/kernels/contrast_test.h"

namespace analyses::anova1 {

namespace {

using stats::kernels::CellSums;

void bartlett_test(std::span<const CellSums> cells, Anova1Result& r)
{
    const double floor = kZeroVarianceFraction * r.mse;
    std::vector<stats::kernels::BartlettGroup> groups;
    for (const CellSums& c : cells) {
        if (c.count() < 2) continue;
        double v = c.variance();
        if (v <= floor) {
            v = floor;
            r.zero_variance_warning = true;
        }
        groups.push_back({v, c.count() - 1});
    }
    if (groups.size() < 2) {
        r.bartlett = BartlettState::too_few_groups;
        r.zero_variance_warning = false;
        return;
    }
    if (!(r.mse > 0)) {
        // Every treatment constant (each variance at the floor of 0).
        r.chi_square = 0;
        r.bartlett_df = static_cast<int>(groups.size()) - 1;
        r.bartlett_prob = 1;
        return;
    }
    const stats::kernels::BartlettResult b = stats::kernels::bartlett(groups, r.mse, r.table.df_within);
    r.chi_square = b.chi_square;
    r.bartlett_df = b.df;
    const double p = stats::kernels::chi_square_upper_tail(b.chi_square, b.df, stats::kernels::kPiFiveDecimals);
    r.bartlett_prob = stats::kernels::truncate_to_four_decimals(p < 0 ? 0 : p);
}

} // namespace

Anova1Result analyse_variable(std::span<const CellSums> cells, int lo)
{
    Anova1Result r;
    r.table = stats::kernels::oneway_table(cells);
    const stats::kernels::OnewayTable& a = r.table;
    if (a.groups == 0) {
        r.status = Anova1Result::Status::no_data;
        return r;
    }
    if (a.groups == 1) {
        r.status = Anova1Result::Status::one_level;
        return r;
    }

    r.ms_between = a.ss_between / static_cast<double>(a.df_between);
    // Without error degrees of freedom (every treatment a single value) there
    // is no error variation either: SSW is 0, and MSE is shown as 0.
    r.mse = a.df_within > 0 ? a.ss_within / static_cast<double>(a.df_within) : 0;
    if (r.mse > 0) {
        r.has_f = true;
        r.f = r.ms_between / r.mse;
    } else if (r.ms_between > 0) {
        r.has_f = true;
        r.f = kInfiniteF;
    }
    if (r.has_f && r.f >= 1 && a.df_within > 0) {
        r.has_f_prob = true;
        r.f_prob = stats::FISDIS(r.f, static_cast<int>(a.df_between), static_cast<int>(a.df_within));
    }

    const double n = static_cast<double>(a.n);
    r.root_mse = std::sqrt(r.mse);
    if (a.grand_mean != 0) {
        r.has_cv = true;
        r.cv = r.root_mse / a.grand_mean * 100;
    }
    r.total_sd = std::sqrt(a.ss_total / static_cast<double>(a.df_total));
    r.total_se = std::sqrt(a.ss_total / static_cast<double>(a.df_total) / n);

    for (std::size_t j = 0; j < cells.size(); ++j) {
        const CellSums& c = cells[j];
        if (c.count() == 0) continue;
        TreatmentLine t;
        t.value = lo + static_cast<int>(j);
        t.n = c.count();
        t.total = c.total();
        t.mean = c.mean();
        t.has_sd = c.count() >= 2;
        if (t.has_sd) t.sd = std::sqrt(c.variance());
        t.se = std::sqrt(r.mse / static_cast<double>(c.count()));
        r.treatments.push_back(t);
    }
    bartlett_test(cells, r);
    return r;
}

ContrastResult compute_contrast(std::span<const CellSums> cells, std::span<const double> coefficients,
                                double mse, long df_within)
{
    ContrastResult r;
    const std::size_t t = std::min(cells.size(), coefficients.size());
    std::vector<double> means(t), counts(t);
    for (std::size_t j = 0; j < t; ++j) {
        if (coefficients[j] != 0 && cells[j].count() == 0) {
            r.status = ContrastResult::Status::empty_treatment;
            return r;
        }
        means[j] = cells[j].mean();
        counts[j] = static_cast<double>(cells[j].count());
    }
    const stats::kernels::ContrastTest c =
        stats::kernels::contrast_test(means, counts, coefficients.first(t), mse, static_cast<int>(df_within));
    if (!c.tested) return r;
    r.ss = c.ss;
    r.effect = c.effect;
    r.error = c.error;
    r.f = c.f;
    r.has_prob = c.has_prob;
    r.prob = c.prob;
    // With no error variation a real contrast is infinitely significant.
    if (!(mse > 0) && c.ss > 0) {
        r.f = kInfiniteF;
        r.has_prob = df_within > 0;
        if (r.has_prob) r.prob = stats::FISDIS(r.f, 1, static_cast<int>(df_within));
    }
    return r;
}

} // namespace analyses::anova1
