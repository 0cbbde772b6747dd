#include "datamgmt/tabtrans/cross_reference.h"

namespace datamgmt::tabtrans {

bool same_key(const datafile::VarValue& a, const datafile::VarValue& b)
{
    if (a.is_text() != b.is_text()) return false;
    return a.is_text() ? a.text == b.text : a.number == b.number;
}

const Combination* CrossReference::find(const std::vector<datafile::VarValue>& values) const
{
    for (const Combination& c : entries_) {
        if (c.sources.size() != values.size()) continue;
        bool equal = true;
        for (std::size_t i = 0; i < values.size() && equal; ++i) equal = same_key(c.sources[i], values[i]);
        if (equal) return &c;
    }
    return nullptr;
}

Combination& CrossReference::add(std::vector<datafile::VarValue> values)
{
    entries_.push_back({std::move(values), {}});
    return entries_.back();
}

} // namespace datamgmt::tabtrans
