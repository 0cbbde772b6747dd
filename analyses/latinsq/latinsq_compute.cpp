#include "analyses/latinsq/latinsq_compute.h"

#include <cmath>

#include "stats/fisdis.h"

namespace analyses::latinsq {

LatinsqSums::LatinsqSums(int t_)
    : t(t_), rows(static_cast<std::size_t>(t_)), columns(static_cast<std::size_t>(t_)),
      treatments(static_cast<std::size_t>(t_)), row_column(static_cast<std::size_t>(t_ * t_)),
      row_treatment(static_cast<std::size_t>(t_ * t_)), column_treatment(static_cast<std::size_t>(t_ * t_))
{
}

void LatinsqSums::add(int r, int c, int k, double y)
{
    rows[static_cast<std::size_t>(r)].add(y);
    columns[static_cast<std::size_t>(c)].add(y);
    treatments[static_cast<std::size_t>(k)].add(y);
    all.add(y);
    ++row_column[static_cast<std::size_t>(r * t + c)];
    ++row_treatment[static_cast<std::size_t>(r * t + k)];
    ++column_treatment[static_cast<std::size_t>(c * t + k)];
}

PairFault find_pair_fault(const LatinsqSums& s)
{
    const struct {
        const std::vector<int>* counts;
        PairFault::Kind kind;
    } tables[] = {{&s.row_column, PairFault::Kind::row_column},
                  {&s.row_treatment, PairFault::Kind::row_treatment},
                  {&s.column_treatment, PairFault::Kind::column_treatment}};
    for (const auto& table : tables)
        for (int a = 0; a < s.t; ++a)
            for (int b = 0; b < s.t; ++b)
                if ((*table.counts)[static_cast<std::size_t>(a * s.t + b)] != 1) return {table.kind, a + 1, b + 1};
    return {};
}

namespace {

double between(const std::vector<stats::kernels::CellSums>& levels, double grand_mean)
{
    double ss = 0;
    for (const stats::kernels::CellSums& c : levels) {
        const double d = c.mean() - grand_mean;
        ss += static_cast<double>(c.count()) * d * d;
    }
    return ss;
}

} // namespace

LatinsqResult analyse_square(const LatinsqSums& s)
{
    LatinsqResult r;
    const int t = s.t;
    const double grand_mean = s.all.mean();
    r.grand_total = s.all.total();
    r.grand_mean = grand_mean;
    r.ss_total = s.all.ss();
    r.df_total = t * t - 1;
    r.rows = {t - 1, between(s.rows, grand_mean)};
    r.columns = {t - 1, between(s.columns, grand_mean)};
    r.treatments = {t - 1, between(s.treatments, grand_mean)};
    double sse = r.ss_total - r.rows.ss - r.columns.ss - r.treatments.ss;
    if (sse <= 1e-12 * r.ss_total) sse = 0;
    r.error = {(t - 2) * (t - 1), sse};
    for (SourceLine* line : {&r.rows, &r.columns, &r.treatments, &r.error})
        line->ms = line->ss / static_cast<double>(line->df);
    r.has_f = r.error.ms > 0;
    if (r.has_f)
        for (SourceLine* line : {&r.rows, &r.columns, &r.treatments}) {
            line->f = line->ms / r.error.ms;
            const double p = stats::FISDIS(line->f, line->df, r.error.df);
            line->p = p < 0 ? 0 : p;
        }
    const double root = std::sqrt(r.error.ms);
    if (grand_mean != 0) r.cv = root / grand_mean * 100;
    r.s_x = std::sqrt(r.error.ms / t);
    r.s_d = std::sqrt(2 * r.error.ms / t);
    return r;
}

} // namespace analyses::latinsq
