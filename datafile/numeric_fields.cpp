#include "datafile/numeric_fields.h"

#include "datafile/missing_value.h"

namespace datafile {

NumericFields::NumericFields(const DataFile& df, std::span<const int> vars)
    : df_(df), missing_(missing_value())
{
    offsets_.reserve(vars.size());
    for (int n : vars) {
        const VarInfo* info = df.var(n);
        offsets_.push_back(info && !info->is_text() ? df.var_offset(n) : -1);
    }
}

} // namespace datafile
