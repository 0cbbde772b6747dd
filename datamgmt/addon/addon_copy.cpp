#include "datamgmt/addon/addon_copy.h"

#include <algorithm>

#include "datafile/rewrite.h"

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
    // The original is rewritten with the new cases after its own and put in
    // place at the end: a kill leaves it as it was or with every case of the
    // range, and after a failure the cases appended before it are kept.
    datafile::PairRewrite w;
    auto fail = [&](const char* call, int c) {
        out.failed_call = call;
        out.failed_at = c;
        if (out.appended > 0 && w.commit(original) == 0) return out;
        w.abandon();
        out.appended = 0;
        return out;
    };
    if (w.begin(original) != 0) return fail("putcase", first);
    for (int n = 1; n <= original.ncases(); ++n)
        if (datafile::getcase(original, n) != 0 || w.put(original.casebuf()) != 0) return fail("putcase", first);
    for (int c = first; c <= last; ++c) {
        if (shown && (c % 10 == 0 || c == last)) shown(c);
        if (datafile::getcase(source, c) != 0) return fail("getcase", c);
        for (std::size_t k = 0; k < values.size(); ++k)
            if (datafile::getvar(source, map.sources[k], values[k]) != 0) return fail("getvar", c);
        std::span<std::uint8_t> rec = original.casebuf();
        std::fill(rec.begin(), rec.end(), static_cast<std::uint8_t>(' '));
        rec[0] = static_cast<std::uint8_t>(datafile::kCaseMarker);
        for (std::size_t k = 0; k < values.size(); ++k)
            if (datafile::putvar(original, map.targets[k], values[k]) != 0) return fail("putvar", c);
        // The rewrite refuses the case past 32767 as blankcase would.
        if (w.put(original.casebuf()) != 0) return fail(w.cases() >= datafile::kMaxCases ? "blankcase" : "putcase", c);
        ++out.appended;
    }
    if (w.commit(original) != 0) {
        out.failed_call = "putcase";
        out.failed_at = last;
        out.appended = 0;
    }
    return out;
}

} // namespace datamgmt::addon
