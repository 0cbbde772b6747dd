#include "design/expplan/expplan_layout.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace design::expplan {

std::vector<int> treatment_order(const std::vector<int>& sizes, bool randomize, Lcg& rng)
{
    const std::size_t levels = sizes.size();
    std::size_t total = 1;
    for (int d : sizes) total *= static_cast<std::size_t>(d);
    std::vector<int> order(total);
    std::iota(order.begin(), order.end(), 1);
    if (!randomize || levels == 0 || total == 0)
        return order;

    // Sort keys of a leaf: (key, group) for every level above the last, the
    // group being its standard position, which settles equal keys of two
    // different groups; the last level's key alone (equal keys there keep
    // standard order through the stable sort).
    const std::size_t width = 2 * levels - 1;
    std::vector<int> keys(total * width);
    std::vector<int> counter(levels), key(levels);
    // Groups entered so far at each level; a group's number is its
    // standard position among all groups of its level.
    std::vector<int> entered(levels, 0), group(levels, 0);
    std::size_t leaf = 0;
    std::size_t j = 0;
    counter[0] = 1;
    key[0] = rng.next();
    group[0] = entered[0]++;
    for (;;) {
        while (j + 1 != levels) {
            ++j;
            counter[j] = 1;
            key[j] = rng.next();
            group[j] = entered[j]++;
        }
        int* k = &keys[leaf * width];
        for (std::size_t l = 0; l < levels; ++l) {
            k[2 * l] = key[l];
            if (l + 1 < levels) k[2 * l + 1] = group[l];
        }
        bool more = false;
        for (;;) {
            if (counter[j] != sizes[j]) {
                more = true;
                break;
            }
            if (j == 0) break;
            --j;
        }
        if (!more) break;
        ++counter[j];
        key[j] = rng.next();
        group[j] = entered[j]++;
        ++leaf;
    }

    std::vector<std::size_t> index(total);
    std::iota(index.begin(), index.end(), std::size_t{0});
    std::stable_sort(index.begin(), index.end(), [&](std::size_t a, std::size_t b) {
        const int* ka = &keys[a * width];
        const int* kb = &keys[b * width];
        return std::lexicographical_compare(ka, ka + width, kb, kb + width);
    });
    for (std::size_t i = 0; i < total; ++i) order[i] = static_cast<int>(index[i]) + 1;
    return order;
}

std::vector<int> treatment_levels(int t, const std::vector<int>& levels, const std::vector<int>& lowest)
{
    std::vector<int> out(levels.size());
    int u = t - 1;
    for (std::size_t f = levels.size(); f-- > 0;) {
        out[f] = u % levels[f] + lowest[f];
        u /= levels[f];
    }
    return out;
}

std::vector<int> implied_plot_sizes(const std::vector<int>& levels, int splits)
{
    if (splits == 0) {
        int t = 1;
        for (int n : levels) t *= n;
        return {t};
    }
    if (static_cast<std::size_t>(splits) + 1 == levels.size())
        return levels;
    return {};
}

} // namespace design::expplan
