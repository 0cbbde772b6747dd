#include "analyses/factor/factor_compute.h"

#include <cmath>

#include "stats/fisdis.h"
#include "stats/kernels/balanced.h"

namespace analyses::factor {

namespace {

// A sum of squares a little below zero is what rounding leaves of zero.
double clamp_residue(double ss, double scale)
{
    return ss < 0 && -ss <= 1e-9 * scale ? 0.0 : ss;
}

std::vector<double> margin_means(std::span<const double> cells, std::span<const int> levels, unsigned k, long l)
{
    std::vector<double> t = stats::kernels::margin_totals(cells, levels, k);
    for (double& v : t) v /= static_cast<double>(l);
    return t;
}

} // namespace

FactorResult analyse_factorial(const FactorInput& in)
{
    using stats::kernels::balanced_df;
    using stats::kernels::balanced_products;
    FactorResult r;
    const ExperimentModel& m = *in.model;
    const std::size_t S = m.sources.size();
    if (S == 0) return r;
    const std::size_t L = S - 1;
    std::vector<unsigned> ks(S);
    for (std::size_t i = 0; i < S; ++i) ks[i] = m.sources[i].k;
    const long N = static_cast<long>(in.y.size());
    r.cells = N;
    r.count = N - in.missing;
    for (double v : in.y) r.grand_total += v;
    r.grand_mean = N > 0 ? r.grand_total / static_cast<double>(N) : 0.0;
    r.covariance = !in.x.empty();

    const std::vector<double> syy = balanced_products(in.y, in.y, in.levels, ks);
    const std::vector<long> df = balanced_df(in.levels, ks);
    std::vector<double> sxx, sxy;
    if (r.covariance) {
        sxx = balanced_products(in.x, in.x, in.levels, ks);
        sxy = balanced_products(in.x, in.y, in.levels, ks);
    }
    double y_scale = 0, x_scale = 0;
    for (std::size_t i = 0; i < S; ++i) {
        y_scale += std::fabs(syy[i]);
        if (r.covariance) x_scale += std::fabs(sxx[i]);
    }

    r.sources.resize(S);
    for (std::size_t i = 0; i < S; ++i) {
        SourceLine& s = r.sources[i];
        s.df = df[i];
        s.ss = syy[i];
        s.l = N / static_cast<long>(stats::kernels::margin_cells(in.levels, ks[i]));
        if (r.covariance) {
            s.sxx = clamp_residue(sxx[i], x_scale);
            s.sxy = sxy[i];
            s.syy = clamp_residue(syy[i], y_scale);
        }
    }
    r.sources[L].df -= in.missing;
    for (SourceLine& s : r.sources) s.df_products = s.df;

    if (r.covariance) {
        SourceLine& e = r.sources[L];
        if (!(e.sxx > 1e-9 * x_scale)) {
            r.status = FactorResult::Status::covariate_without_variation;
            return r;
        }
        r.b = e.sxy / e.sxx;
        r.covariate_ss = e.sxy * e.sxy / e.sxx;
        e.df -= 1;
        e.ss = e.syy - r.covariate_ss;
        for (std::size_t i = 0; i < L; ++i) {
            SourceLine& s = r.sources[i];
            const double pooled_x = s.sxx + e.sxx;
            const double pooled_xy = s.sxy + e.sxy;
            s.ss = s.syy + e.syy - pooled_xy * pooled_xy / pooled_x - e.ss;
        }
    }
    for (SourceLine& s : r.sources) {
        s.ss = clamp_residue(s.ss, y_scale);
        if (s.df > 0) {
            s.has_ms = true;
            s.ms = s.ss / static_cast<double>(s.df);
        }
        r.total_df += s.df;
        r.total_ss += s.ss;
        r.total_df_products += s.df_products;
        r.total_sxx += s.sxx;
        r.total_sxy += s.sxy;
        r.total_syy += s.syy;
    }

    // Each effect is tested against the nearest error term below it.
    std::size_t err = L;
    for (std::size_t i = L; i-- > 0;) {
        SourceLine& s = r.sources[i];
        if (m.sources[i].error) {
            err = i;
            continue;
        }
        const SourceLine& e = r.sources[err];
        s.error_df = e.df;
        if (!e.has_ms) continue;
        s.has_f = s.has_ms;
        s.f = e.ms == 0 ? 0.0 : s.ms / e.ms;
        if (s.has_f && s.f > 1) {
            const double p = stats::FISDIS(s.f, static_cast<int>(s.df), static_cast<int>(e.df));
            s.has_prob = p >= 0;
            s.prob = p;
        }
        if (!r.covariance) {
            s.has_s = true;
            s.s = std::sqrt(e.ms / static_cast<double>(s.l));
        } else if (s.df > 0) {
            if (!(e.sxx > 1e-9 * x_scale)) {
                r.status = FactorResult::Status::covariate_without_variation;
                return r;
            }
            s.has_eems = true;
            s.eems = e.ms * (1 + s.sxx / (static_cast<double>(s.df) * e.sxx));
            s.has_s = true;
            s.s = std::sqrt(s.eems / static_cast<double>(s.l));
        }
    }

    const SourceLine& e = r.sources[L];
    r.has_cv = e.has_ms && r.grand_total != 0;
    if (r.has_cv) r.cv = 100 * std::sqrt(e.ms) * static_cast<double>(N) / r.grand_total;
    if (r.covariance && e.has_ms) {
        r.has_covariate_f = true;
        r.covariate_f = e.ms == 0 ? 0.0 : r.covariate_ss / e.ms;
    }

    double x_grand = 0;
    for (double v : in.x) x_grand += v;
    if (N > 0) x_grand /= static_cast<double>(N);
    for (std::size_t i = 0; i < S; ++i) {
        if (m.sources[i].error) continue;
        MeansBlock b;
        b.source = i;
        const long l = r.sources[i].l;
        b.total = stats::kernels::margin_totals(in.y, in.levels, ks[i]);
        b.mean = b.total;
        for (double& v : b.mean) v /= static_cast<double>(l);
        if (r.covariance) {
            b.x_mean = margin_means(in.x, in.levels, ks[i], l);
            b.adjusted.resize(b.mean.size());
            for (std::size_t j = 0; j < b.mean.size(); ++j)
                b.adjusted[j] = b.mean[j] - (b.x_mean[j] - x_grand) * r.b;
        }
        r.means.push_back(std::move(b));
    }
    return r;
}

} // namespace analyses::factor
