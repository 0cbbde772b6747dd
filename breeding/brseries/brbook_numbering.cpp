#include "breeding/brseries/brbook_numbering.h"

namespace breeding::brseries {

namespace {

bool is_check(long long n, int lowest, int cycle) { return cycle >= 2 && (n - lowest) % cycle == 0; }

} // namespace

Numbering number_plots(const std::vector<int>& plots, int lowest, int cycle)
{
    Numbering r;
    r.first.assign(plots.size(), 0);
    r.last.assign(plots.size(), 0);
    int n = lowest - 1;
    for (std::size_t e = 0; e < plots.size(); ++e) {
        for (int p = 0; p < plots[e]; ++p) {
            ++n;
            while (is_check(n, lowest, cycle)) {
                r.lines.push_back({.check = true, .plot = n, .entry = 0});
                ++n;
            }
            if (p == 0) r.first[e] = n;
            r.lines.push_back({.check = false, .plot = n, .entry = static_cast<int>(e)});
        }
        if (plots[e] > 0) r.last[e] = n;
    }
    r.last_number = n;
    return r;
}

long long last_plot_number(const std::vector<int>& plots, int lowest, int cycle)
{
    long long n = lowest - 1;
    for (int count : plots)
        for (int p = 0; p < count; ++p) {
            ++n;
            while (is_check(n, lowest, cycle)) ++n;
        }
    return n;
}

} // namespace breeding::brseries
