#pragma once
// FREQ's groups of a variable: group g holds low + g*divisor <= x <
// low + (g + 1)*divisor, a value at the top of the range falls into the last
// group; the groups are given by the user or found from the data.
namespace analyses::freq {

struct Grouping {
    double low = 0;
    double high = 0;     // upper end of the grouped range
    double divisor = 1;
    int groups = 1;
};

// floor((x - low) / divisor) on the single-precision value widened to
// double, the top value kept in the last group (and anything below low in
// the first: callers drop values outside the range before).
int group_index(float x, const Grouping& g);

// A value within 0.01 of a whole number.
bool is_whole(double x);

// The automatic groups of values between lo and hi, at most max_groups
// (8, or 40 for the rows of a two-way table). A constant variable that is
// not whole gives one group of divisor 1 holding every value.
Grouping automatic_grouping(double lo, double hi, bool whole, int max_groups);

// The user's groups, from low, high and divisor as rounded on their fields:
// the range runs to high + 2 divisors. groups is computed in wide
// arithmetic; callers refuse more than 200.
struct ManualGroups {
    Grouping grouping;
    long long groups = 0;
};
ManualGroups manual_grouping(double low, double high, double divisor);

} // namespace analyses::freq
