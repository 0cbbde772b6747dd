#include "datamgmt/addon/addon_copy.h"

namespace datamgmt::addon {

VariableMap identity_map(int nvars)
{
    VariableMap map;
    for (int v = 1; v <= nvars; ++v) {
        map.sources.push_back(v);
        map.targets.push_back(v);
    }
    return map;
}

CopyOutcome append_cases(datafile::DataFile& original, datafile::DataFile& source, const VariableMap& map,
                         int first, int last, const std::function<void(int)>& shown)
{
    CopyOutcome out;
    std::vector<datafile::VarValue> values(map.sources.size());
    auto fail = [&](const char* call, int c) {
        out.failed_call = call;
        out.failed_at = c;
        return out;
    };
    for (int c = first; c <= last; ++c) {
        if (shown && (c % 10 == 0 || c == last)) shown(c);
        if (datafile::getcase(source, c) != 0) return fail("getcase", c);
        for (std::size_t k = 0; k < values.size(); ++k)
            if (datafile::getvar(source, map.sources[k], values[k]) != 0) return fail("getvar", c);
        if (datafile::blankcase(original) != 0) return fail("blankcase", c);
        ++out.appended;
        for (std::size_t k = 0; k < values.size(); ++k)
            if (datafile::putvar(original, map.targets[k], values[k]) != 0) return fail("putvar", c);
        if (datafile::putcase(original, original.curcase()) != 0) return fail("putcase", c);
    }
    return out;
}

} // namespace datamgmt::addon
