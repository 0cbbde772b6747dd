#include "datamgmt/groupit/groupit_groups.h"

#include "datafile/single.h"

namespace datamgmt::groupit {

GroupTable::GroupTable(std::vector<double> limits) : limits_(std::move(limits))
{
    limits_.push_back(kLastLimit);
    for (double l : limits_) single_limits_.push_back(datafile::to_single(l));
    counts_.assign(limits_.size(), 0);
}

int GroupTable::group_of(float value) const
{
    for (std::size_t g = 0; g < single_limits_.size(); ++g)
        if (value <= single_limits_[g]) return static_cast<int>(g) + 1;
    return groups();
}

int GroupTable::add(float value)
{
    const int g = group_of(value);
    ++counts_[static_cast<std::size_t>(g - 1)];
    return g;
}

bool limit_accepted(double previous, double limit) { return previous < limit && limit <= kLastLimit; }

} // namespace datamgmt::groupit
