#pragma once
// The groups of GROUPIT: ascending high limits, the last always 999999, and
// the number of values put into each.
#include <vector>

namespace datamgmt::groupit {

inline constexpr int kMaxGroups = 100;  // groups accepted: 1 .. kMaxGroups - 1
inline constexpr double kLastLimit = 999999.0;

class GroupTable {
public:
    // limits: the high limits of groups 1 .. G - 1 (ascending); group G's is
    // kLastLimit.
    explicit GroupTable(std::vector<double> limits);

    int groups() const { return static_cast<int>(limits_.size()); }
    double limit(int g) const { return limits_[static_cast<std::size_t>(g - 1)]; }
    int count(int g) const { return counts_[static_cast<std::size_t>(g - 1)]; }

    // The first group (1-based) whose limit, held in single precision as the
    // value is, is not below value; the last group when none is.
    int group_of(float value) const;
    // group_of, counted.
    int add(float value);

private:
    std::vector<double> limits_;
    std::vector<float> single_limits_;
    std::vector<int> counts_;
};

// Whether limit may follow previous (0 before the first group): previous <
// limit <= kLastLimit.
bool limit_accepted(double previous, double limit);

} // namespace datamgmt::groupit
