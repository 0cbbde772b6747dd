#pragma once
// One sort: the key values of a case range read from the input file, the
// rows ordered, and the cases copied in that order into the output file.
#include <functional>
#include <vector>

#include "datafile/data_file.h"
#include "datamgmt/sort/sort_keys.h"

namespace datamgmt::sort {

struct SortRequest {
    int first = 0, last = 0;
    std::vector<int> transfer;  // input variables, in list order
    std::vector<SortKey> keys;
    // Called after each sorted case is written, with the count so far.
    std::function<void(int)> progress;
};

// What went wrong, as the error box says it (title and text); ok when
// title is null. refused: nothing was read into the table or the range
// held no selected case (nothing written).
struct SortOutcome {
    const char* title = nullptr;
    const char* text = nullptr;
    bool refused = false;
    int written = 0;  // cases appended to the output
    bool ok() const { return title == nullptr; }
};

// The output's new variables are defined after its existing ones (whose
// cases get blank fields for them), and the sorted cases follow its
// existing cases. The output pair is rewritten and put in place only when
// complete: on failure it is as it was, with the reason in the error
// number. out is reopened on the new pair (null when that fails).
SortOutcome run_sort(datafile::DataFile& in, datafile::DataFilePtr& out, const SortRequest& request);

} // namespace datamgmt::sort
