#include "analyses/hierarch/hierarch_compute.h"

#include <cmath>

#include "services/group_level.h"
#include "stats/fisdis.h"

namespace analyses::hierarch {

std::optional<std::size_t> cell_count(std::span<const Grouping> groupings, std::size_t limit)
{
    std::size_t c = 1;
    for (const Grouping& g : groupings) {
        const std::size_t n = static_cast<std::size_t>(g.levels());
        if (n == 0 || c > limit / n) return std::nullopt;
        c *= n;
    }
    return c;
}

std::optional<std::size_t> cell_of(std::span<const Grouping> groupings, std::span<const double> values)
{
    std::size_t c = 0, radix = 1;
    for (std::size_t r = 0; r < groupings.size(); ++r) {
        const std::optional<int> l = services::level_index(values[r], groupings[r].lo, groupings[r].hi);
        if (!l) return std::nullopt;
        c += static_cast<std::size_t>(*l) * radix;
        radix *= static_cast<std::size_t>(groupings[r].levels());
    }
    return c;
}

namespace {

// A group's count and mean.
struct Group {
    long n = 0;
    double mean = 0;
};

} // namespace

HierarchResult analyse_hierarchy(std::span<const Grouping> groupings, std::span<const stats::kernels::CellSums> cells)
{
    HierarchResult r;
    const std::size_t q = groupings.size();
    // Groups level by level, each built from the n_{k-1} consecutive groups
    // below it; SS of a level about its groups' own means (two passes).
    std::vector<Group> below(cells.size());
    SourceLine within;
    long groups_below = 0;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        below[c] = {cells[c].count(), cells[c].mean()};
        within.ss += cells[c].ss();
        r.n += cells[c].count();
        if (cells[c].count() > 0) ++groups_below;
    }
    within.df = static_cast<double>(r.n - groups_below);
    r.sources.push_back(within);
    std::vector<std::vector<Group>> levels{below};
    for (std::size_t k = 2; k <= q + 1; ++k) {
        // The whole (k = q + 1) is one group of all level-q groups.
        const std::size_t width = static_cast<std::size_t>(groupings[k - 2].levels());
        const std::vector<Group>& children = levels.back();
        std::vector<Group> groups(children.size() / width);
        SourceLine line;
        long with_data = 0;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            double total = 0;
            long n = 0;
            for (std::size_t i = 0; i < width; ++i) {
                const Group& child = children[g * width + i];
                n += child.n;
                total += static_cast<double>(child.n) * child.mean;
            }
            if (n == 0) continue;
            ++with_data;
            const double mean = total / static_cast<double>(n);
            groups[g] = {n, mean};
            for (std::size_t i = 0; i < width; ++i) {
                const Group& child = children[g * width + i];
                const double d = child.mean - mean;
                line.ss += static_cast<double>(child.n) * d * d;
            }
        }
        line.df = static_cast<double>(groups_below - with_data);
        groups_below = with_data;
        r.sources.push_back(line);
        levels.push_back(std::move(groups));
    }
    for (SourceLine& s : r.sources) s.ms = s.df > 0 ? s.ss / s.df : 0;
    for (std::size_t k = 1; k < r.sources.size(); ++k) {
        SourceLine& s = r.sources[k];
        const SourceLine& lower = r.sources[k - 1];
        s.f = lower.ms > 0 ? s.ms / lower.ms : 0;
        if (s.f >= 1) {
            const double p = stats::FISDIS(s.f, static_cast<int>(s.df), static_cast<int>(lower.df));
            s.p = p < 0 ? 0 : p;
        }
    }

    // The table: every cell with data, and after the last cell of a group at
    // level 2 .. q the group's summary, when it has data.
    std::vector<std::size_t> span(q + 1, 1);  // cells in a group of level k + 1
    for (std::size_t k = 1; k <= q; ++k) span[k] = span[k - 1] * static_cast<std::size_t>(groupings[k - 1].levels());
    for (std::size_t c = 0; c < cells.size(); ++c) {
        if (cells[c].count() > 0)
            r.table.push_back({1, groupings[0].lo + static_cast<int>(c % span[1]), cells[c].count(), cells[c].mean()});
        for (std::size_t k = 2; k <= q; ++k) {
            if ((c + 1) % span[k - 1] != 0) break;
            const Group& g = levels[k - 1][c / span[k - 1]];
            if (g.n == 0) continue;
            const int value = groupings[k - 1].lo + static_cast<int>((c / span[k - 1]) % static_cast<std::size_t>(groupings[k - 1].levels()));
            r.table.push_back({static_cast<int>(k), value, g.n, g.mean});
        }
    }
    return r;
}

} // namespace analyses::hierarch
