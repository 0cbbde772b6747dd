#pragma once
// The layout of an EXPPLAN design without a screen: the random generator,
// the treatment order of one replication and the factor levels of a
// treatment. The same seed and inputs always give the same layout.
#include <cstdint>
#include <vector>

namespace design::expplan {

// The run-time library's linear congruential generator, kept bit for bit so
// that a seed gives the layout it always gave: 32-bit state, 15-bit draws.
class Lcg {
public:
    explicit Lcg(std::uint32_t seed = 1) : state_(seed) {}
    void seed(std::uint32_t seed) { state_ = seed; }
    int next()
    {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7FFFu);
    }

private:
    std::uint32_t state_;
};

inline constexpr int kMaxFactors = 5;
inline constexpr int kMaxSplits = 4;
inline constexpr int kMaxTreatments = 9999;

// The treatment order (numbers 1..T) of one replication, for plot sizes
// sizes[0..L-1] (largest plots first, each at least 1, product T). With
// randomize false it is the standard order and nothing is drawn. Otherwise
// the plot hierarchy is walked in standard order, one key drawn for each
// group as the walk enters it, and the treatments sorted stably by their key
// vectors: main plots in random order, and within each plot its sub-plots,
// at every level. Two groups of one level that drew the same key keep their
// standard order, so their plots never interleave.
std::vector<int> treatment_order(const std::vector<int>& sizes, bool randomize, Lcg& rng);

// The levels of treatment t (1..product of levels): the last factor varies
// fastest, each factor's levels run consecutively from its lowest.
std::vector<int> treatment_levels(int t, const std::vector<int>& levels, const std::vector<int>& lowest);

// The plot sizes of a design with the factors' numbers of levels and splits
// splits, when they follow from it: one size T without splits, the numbers
// of levels when every factor is a split level; empty when they must be
// asked for.
std::vector<int> implied_plot_sizes(const std::vector<int>& levels, int splits);

} // namespace design::expplan
