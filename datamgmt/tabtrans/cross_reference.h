#pragma once
// The cross-reference table of TABTRANS: the combinations of source values
// in the order they were first met, each with its destination values.
// Numbers compare as the single-precision values the file holds (a missing
// value matches a missing value), texts exactly as getvar returns them
// (trailing blanks removed).
#include <cstddef>
#include <deque>
#include <vector>

#include "datafile/var_value.h"

namespace datamgmt::tabtrans {

struct Combination {
    std::vector<datafile::VarValue> sources;
    std::vector<datafile::VarValue> destinations;
};

bool same_key(const datafile::VarValue& a, const datafile::VarValue& b);

class CrossReference {
public:
    // The first entry whose sources all equal values, or null.
    const Combination* find(const std::vector<datafile::VarValue>& values) const;
    // A new last entry for values (its destinations still empty); the
    // reference stays valid while the table lives.
    Combination& add(std::vector<datafile::VarValue> values);
    std::size_t size() const { return entries_.size(); }
    const Combination& operator[](std::size_t i) const { return entries_[i]; }

private:
    std::deque<Combination> entries_;
};

} // namespace datamgmt::tabtrans
