#include "analyses/neighbor/neighbor_compute.h"

#include <algorithm>
#include <functional>

namespace analyses::neighbor {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

} // namespace

std::optional<Layout> lay_out(const std::vector<Plot>& kept, const std::vector<int>& user_breakpoints,
                              const std::vector<int>& missing_plots, int& count)
{
    Layout l;
    l.records = kept;
    std::stable_sort(l.records.begin(), l.records.end(), [](const Plot& x, const Plot& y) { return x.plot < y.plot; });
    const int n = static_cast<int>(l.records.size());
    const int smallest = l.records.front().plot, largest = l.records.back().plot;

    std::vector<int> b;
    for (int u : user_breakpoints) b.push_back(std::clamp(u, smallest - 1, largest));
    b.push_back(largest);
    b.push_back(smallest - 1);
    // Gaps and missing yields are found in plot order, so files in any
    // order give the same strips.
    for (int j = 0; j + 1 < n; ++j)
        if (l.records[at(j)].plot + 1 != l.records[at(j + 1)].plot) b.push_back(l.records[at(j)].plot);
    for (int m : missing_plots) {
        const auto it = std::lower_bound(l.records.begin(), l.records.end(), m,
                                         [](const Plot& p, int v) { return p.plot < v; });
        if (it != l.records.begin()) b.push_back(std::prev(it)->plot);
    }
    std::sort(b.begin(), b.end());
    b.erase(std::unique(b.begin(), b.end()), b.end());

    // A strip ends at the last record with a plot number up to the
    // breakpoint; breakpoints ending it at the same record count once.
    for (int v : b) {
        const auto it = std::upper_bound(l.records.begin(), l.records.end(), v,
                                         [](int x, const Plot& p) { return x < p.plot; });
        const int start = static_cast<int>(it - l.records.begin()) - 1;
        if (!l.run_start.empty() && l.run_start.back() == start) continue;
        l.breakpoints.push_back(v);
        l.run_start.push_back(start);
        l.run_base.push_back(start + 1 < n ? l.records[at(start + 1)].plot : 0);
    }
    count = static_cast<int>(l.breakpoints.size());
    if (count > kMaxBreakpoints) return std::nullopt;

    l.flag.assign(at(n), 0);
    for (int start : l.run_start) {
        if (start > 0) l.flag[at(start)] = 1;
        if (start + 1 < n) l.flag[at(start + 1)] = -1;
    }
    l.strip.assign(at(n), 0);
    for (int t = 0; t + 1 < count; ++t)
        for (int j = l.run_start[at(t)] + 1; j <= l.run_start[at(t + 1)]; ++j) l.strip[at(j)] = t;
    return l;
}

void neighbours(const Layout& layout, int j, int& left, int& right)
{
    const int f = layout.flag[at(j)];
    if (f == 0) {
        left = j - 1;
        right = j + 1;
    } else if (f < 0) {
        left = j + 1;
        right = j + 2;
    } else {
        left = j - 1;
        right = j - 2;
    }
}

Estimates adjust(const Layout& layout, Marginal option, int iterations)
{
    Estimates s;
    const std::vector<Plot>& r = layout.records;
    const int n = static_cast<int>(r.size());
    for (const Plot& p : r) s.codes.push_back(p.variety);
    std::sort(s.codes.begin(), s.codes.end());
    s.codes.erase(std::unique(s.codes.begin(), s.codes.end()), s.codes.end());
    const std::size_t v = s.codes.size();
    s.variety.resize(at(n));
    s.plain_reps.assign(v, 0);
    s.plain_mean.assign(v, 0.0);
    double sum = 0;
    for (int j = 0; j < n; ++j) {
        const int k = static_cast<int>(std::lower_bound(s.codes.begin(), s.codes.end(), r[at(j)].variety) - s.codes.begin());
        s.variety[at(j)] = k;
        ++s.plain_reps[at(k)];
        s.plain_mean[at(k)] += r[at(j)].yield;
        sum += r[at(j)].yield;
    }
    for (std::size_t k = 0; k < v; ++k) s.plain_mean[k] /= s.plain_reps[k];
    s.grand_mean = sum / n;

    // A marginal plot is compared only when both plots on its side lie in
    // its own strip; otherwise it is left out, as under "ignore".
    s.takes_part.assign(at(n), false);
    s.reps = s.plain_reps;
    for (int j = 0; j < n; ++j) {
        bool part = layout.flag[at(j)] == 0;
        if (!part && option == Marginal::compare) {
            int left = 0, right = 0;
            neighbours(layout, j, left, right);
            const auto inside = [&](int i) { return i >= 0 && i < n && layout.strip[at(i)] == layout.strip[at(j)]; };
            part = inside(left) && inside(right);
        }
        s.takes_part[at(j)] = part;
        if (part)
            ++s.taking_part;
        else
            --s.reps[at(s.variety[at(j)])];
    }

    s.e.assign(v, s.grand_mean);
    s.a.assign(v, 0.0);
    for (int j = 0; j < n; ++j) {
        if (!s.takes_part[at(j)]) continue;
        int left = 0, right = 0;
        neighbours(layout, j, left, right);
        s.a[at(s.variety[at(j)])] += r[at(j)].yield - (r[at(left)].yield + r[at(right)].yield) / 2.0;
    }
    for (std::size_t k = 0; k < v; ++k)
        if (s.reps[k] != 0) s.a[k] /= s.reps[k];
    double total_reps = 0;
    for (int k : s.reps) total_reps += k;
    for (int pass = 0; pass <= iterations; ++pass) {
        s.b.assign(v, 0.0);
        for (int j = 0; j < n; ++j) {
            if (!s.takes_part[at(j)]) continue;
            int left = 0, right = 0;
            neighbours(layout, j, left, right);
            const std::size_t c = at(s.variety[at(j)]);
            s.b[c] += s.e[c] - (s.e[at(s.variety[at(left)])] + s.e[at(s.variety[at(right)])]) / 2.0;
        }
        for (std::size_t k = 0; k < v; ++k)
            if (s.reps[k] != 0) s.b[k] /= s.reps[k];
        if (pass == iterations) break;
        for (std::size_t k = 0; k < v; ++k) s.e[k] += (s.a[k] - s.b[k]) * 0.75;
        double w = 0;
        for (std::size_t k = 0; k < v; ++k) w += s.e[k] * s.reps[k];
        if (total_reps > 0) w /= total_reps;
        for (std::size_t k = 0; k < v; ++k) s.e[k] += s.grand_mean - w;
    }
    return s;
}

Components components(const Layout& layout, const Estimates& s, Marginal option)
{
    Components out;
    const std::vector<Plot>& r = layout.records;
    const int n = static_cast<int>(r.size());
    double q = 0;
    int p = 0;
    for (int j = 0; j < n; ++j) {
        if (!s.takes_part[at(j)]) continue;
        int left = 0, right = 0;
        neighbours(layout, j, left, right);
        const std::size_t c = at(s.variety[at(j)]);
        const long o = s.reps[c], l = s.reps[at(s.variety[at(right)])], f = s.reps[at(s.variety[at(left)])];
        if (o * l * f <= 1) continue;
        const double diff = s.a[c] - s.b[c];
        q += diff * diff / ((f - 1) / (f * 4.0) + (l - 1) / (l * 4.0) + (o - 1) / static_cast<double>(o));
        ++p;
    }
    if (p == 0) return out;
    out.has_value = true;
    q /= p;
    const long k = (3L * static_cast<long>(s.codes.size())) / (2L * p);
    double var = 0;
    for (std::size_t v = 0; v < s.codes.size(); ++v) {
        const double d = s.e[v] - s.grand_mean;
        var += s.reps[v] * (d * d - static_cast<double>(k) * q + q / p);
    }
    var /= option == Marginal::ignore ? n - 2 : n;
    double total = 0;
    for (const Plot& plot : r) {
        const double d = plot.yield - s.grand_mean;
        total += d * d + q / p;
    }
    total /= n;
    out.total = total;
    out.varieties = var;
    out.error = q;
    out.trends = total - q - var;
    return out;
}

std::vector<int> ranks(const std::vector<double>& values)
{
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    std::vector<int> out;
    out.reserve(values.size());
    for (double x : values)
        out.push_back(1 + static_cast<int>(std::lower_bound(sorted.begin(), sorted.end(), x, std::greater<>()) - sorted.begin()));
    return out;
}

} // namespace analyses::neighbor
