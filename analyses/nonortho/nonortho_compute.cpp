#include "analyses/nonortho/nonortho_compute.h"

#include <algorithm>
#include <cmath>

#include "stats/fisdis.h"

namespace analyses::nonortho {

namespace {

using stats::kernels::CellSums;

// F of an effect over an error mean square; the sentinel when the error is
// zero or negligible against the data's own variation (scale), so the test
// does not depend on the units of the response.
void set_f(AnovaLine& line, const AnovaLine& error, double scale, bool against_within)
{
    if (line.df <= 0 || error.df <= 0) return;
    const bool negligible = error.ms <= 1e-10 * scale;
    const double f = negligible ? kFSentinel : line.ms / error.ms;
    std::optional<double> p;
    if (f >= 1) p = stats::FISDIS(f, static_cast<int>(line.df), static_cast<int>(error.df));
    if (against_within) {
        line.f_w = f;
        line.p_w = p;
    } else {
        line.f_i = f;
        line.p_i = p;
    }
}

AnovaLine line_of(long df, double ss)
{
    AnovaLine line;
    line.df = df;
    line.ss = ss > 0 ? ss : 0;
    line.ms = df > 0 ? line.ss / static_cast<double>(df) : 0;
    return line;
}

} // namespace

NonorthoResult analyse_nonortho(std::span<const CellSums> cells, std::size_t a, std::size_t b)
{
    NonorthoResult r;
    r.a = a;
    r.b = b;
    r.row_n.assign(a, 0);
    r.col_n.assign(b, 0);
    r.row_total.assign(a, 0);
    r.col_total.assign(b, 0);
    CellSums all;
    for (std::size_t i = 0; i < a; ++i)
        for (std::size_t j = 0; j < b; ++j) {
            const CellSums& x = cells[i * b + j];
            if (x.count() == 0) continue;
            ++r.c;
            r.row_n[i] += x.count();
            r.col_n[j] += x.count();
            r.row_total[i] += x.total();
            r.col_total[j] += x.total();
            all.merge(x);
        }
    r.n = all.count();
    r.total = all.total();
    r.mean = r.n > 0 ? r.total / static_cast<double>(r.n) : 0;
    const double mu = r.mean;

    // Between cells from the cell means, within from the cells' own sums of
    // squares: no raw power sums.
    double ss_between = 0, ss_within = 0;
    for (const CellSums& x : cells) {
        if (x.count() == 0) continue;
        const double dev = x.mean() - mu;
        ss_between += static_cast<double>(x.count()) * dev * dev;
        ss_within += x.ss();
    }
    r.total_line = line_of(r.n - 1, ss_between + ss_within);
    const double scale = r.total_line.ms;
    r.has_within = r.c != r.n;
    r.between = line_of(r.c - 1, ss_between);
    r.within = line_of(r.n - r.c, ss_within);
    if (r.has_within) set_f(r.between, r.within, scale, true);

    r.d.assign(a, 0);
    r.e.assign(b, 0);
    r.alpha.assign(a, 0);
    r.beta.assign(b, 0);
    double ss_a = 0, ss_b = 0, largest = 0;
    for (std::size_t i = 0; i < a; ++i) {
        if (r.row_n[i] == 0) continue;
        ++r.h;
        r.d[i] = r.row_total[i] / static_cast<double>(r.row_n[i]) - mu;
        ss_a += static_cast<double>(r.row_n[i]) * r.d[i] * r.d[i];
        largest = std::max(largest, std::fabs(r.d[i]));
    }
    for (std::size_t j = 0; j < b; ++j) {
        if (r.col_n[j] == 0) continue;
        ++r.l;
        r.e[j] = r.col_total[j] / static_cast<double>(r.col_n[j]) - mu;
        ss_b += static_cast<double>(r.col_n[j]) * r.e[j] * r.e[j];
        largest = std::max(largest, std::fabs(r.e[j]));
        r.beta[j] = r.e[j];
    }

    // The column effects settle to within l/100 in a pass; for data on a
    // small scale the tolerance shrinks with the effects themselves, so that
    // the fit does not stop before it has started.
    const double tolerance = r.l / 100.0 * std::min(1.0, largest);
    for (;;) {
        ++r.passes;
        for (std::size_t i = 0; i < a; ++i) {
            if (r.row_n[i] == 0) continue;
            double s = 0;
            for (std::size_t j = 0; j < b; ++j) s += static_cast<double>(cells[i * b + j].count()) * r.beta[j];
            r.alpha[i] = r.d[i] - s / static_cast<double>(r.row_n[i]);
        }
        double change = 0;
        for (std::size_t j = 0; j < b; ++j) {
            if (r.col_n[j] == 0) continue;
            double s = 0;
            for (std::size_t i = 0; i < a; ++i) s += static_cast<double>(cells[i * b + j].count()) * r.alpha[i];
            const double next = r.e[j] - s / static_cast<double>(r.col_n[j]);
            change += std::fabs(r.beta[j] - next);
            r.beta[j] = next;
        }
        if (change <= tolerance || r.passes >= kMaxPasses) break;
    }

    double ss_i = 0;
    for (std::size_t i = 0; i < a; ++i)
        for (std::size_t j = 0; j < b; ++j) {
            const CellSums& x = cells[i * b + j];
            if (x.count() == 0) continue;
            const double dev = x.mean() - r.alpha[i] - r.beta[j] - mu;
            ss_i += static_cast<double>(x.count()) * dev * dev;
        }
    r.interaction = line_of(static_cast<long>(r.c) - r.h - r.l + 1, ss_i);
    r.row_uncorrected = line_of(r.h - 1, ss_a);
    r.col_uncorrected = line_of(r.l - 1, ss_b);
    r.row_corrected = line_of(r.h - 1, ss_between - ss_b - r.interaction.ss);
    r.col_corrected = line_of(r.l - 1, ss_between - ss_a - r.interaction.ss);
    for (AnovaLine* line : {&r.row_corrected, &r.col_corrected}) {
        if (r.has_within) set_f(*line, r.within, scale, true);
        set_f(*line, r.interaction, scale, false);
    }
    if (r.has_within) set_f(r.interaction, r.within, scale, true);
    return r;
}

} // namespace analyses::nonortho
