#pragma once
// The copy of ADDON: cases of a source file appended to the original file
// through a variable map. Each source case is read whole before its new
// case is made, so a case that cannot be read appends nothing, and a file
// appended to itself gets exact copies. The original is rewritten with the
// new cases (datafile::PairRewrite) and put in place once: a kill leaves it
// as it was or with the whole range.
#include <functional>
#include <vector>

#include "datafile/data_file.h"

namespace datamgmt::addon {

struct VariableMap {
    std::vector<int> sources;  // variables of the source file
    std::vector<int> targets;  // for each, the original file's variable receiving it
};

// The map of a file appended to itself: every variable onto itself.
VariableMap identity_map(int nvars);

struct CopyOutcome {
    const char* failed_call = nullptr;  // "getcase", "getvar", "blankcase", "putvar", "putcase"; null: all copied
    int failed_at = 0;                  // the source case
    int appended = 0;                   // cases added to the original
    bool ok() const { return failed_call == nullptr; }
};

// Source cases first..last (fixed before the first is copied) appended to
// original, every case whatever the selection; shown(c) is called for the
// cases the progress panel shows (multiples of 10 and the last). The error
// number keeps the failed call's reason.
CopyOutcome append_cases(datafile::DataFile& original, datafile::DataFile& source, const VariableMap& map,
                         int first, int last, const std::function<void(int)>& shown = {});

} // namespace datamgmt::addon
