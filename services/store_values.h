#pragma once
// Writing results into the data file: values into new or existing variables
// of a range of cases, and new variables. The room is checked before the
// first call, so a refused store changes nothing; every store call is
// checked, the pass ends at the first failure, and the counts say what was
// really written. The error number keeps the failed call's reason, so the
// caller reports it with errbox (not message_error).
//
// Appending one case per treatment (means[k][j]: variable vars[k], treatment j):
//
//     const int first = df.ncases() + 1;
//     services::StoreOutcome out = services::store_values(
//         df, first, first + t - 1, [&](services::CaseValues& c) {
//             const int j = c.case_number() - first;
//             c.set(group, lo + j);
//             for (std::size_t k = 0; k < vars.size(); ++k) c.set(vars[k], means[k][j]);
//             return services::CaseAction::write;
//         });
//     if (!out.ok()) ui::errbox(kit, title, ui::fmt("ERROR : %s() failed", out.failed_call), 0, 0);
//
// The same call fills a variable over existing cases (first..last inside the
// file: each case is read first, so the values may be computed from it; skip
// leaves a case as it was, for instance one the case selection excludes), or
// runs across the end of the file (cases of several response variables
// written into the same appended cases). New variables for the results are
// defined first with define_variables.
#include <functional>
#include <string_view>
#include <vector>

#include "datafile/data_file.h"

namespace services {

// What a store did. On failure the error number and last error text hold the
// failed call's reason.
struct StoreOutcome {
    int status = 0;                     // 0, or the first failure's status (-1 for a refusal)
    const char* failed_call = nullptr;  // "getcase", "blankcase", "putvar", "putcase", "putdef"; null for a refusal
    int failed_at = 0;                  // the case (or, for putdef, the definition's index + 1) it failed on
    int written = 0;                    // cases written with putcase, or variables defined
    int appended = 0;                   // cases the file grew by (a case that failed may stay blank)
    bool ok() const { return status == 0; }
};

enum class CaseAction {
    write,  // putcase the case
    skip,   // leave it as it was (an appended case stays blank)
    stop,   // end the pass here, nothing more written (not a failure)
};

class CaseValues;
using FillCase = std::function<CaseAction(CaseValues&)>;

// One case while its values are set: the case as read (existing) or blank
// (appended) is in the file's case buffer.
class CaseValues {
public:
    int case_number() const { return case_; }
    // The file with this case in its buffer, to read the case's own values.
    const datafile::DataFile& file() const { return df_; }
    // A number (missing_value() is stored as blanks; stored in single
    // precision) or a text. A failure is kept and ends the pass once the
    // callback returns; later sets on the case are ignored.
    void set(int variable, double number);
    void set(int variable, std::string_view text);
    void set(int variable, const datafile::VarValue& value);

private:
    friend StoreOutcome store_values(datafile::DataFile&, int, int, const FillCase&);
    CaseValues(datafile::DataFile& df, int case_number) : df_(df), case_(case_number) {}
    datafile::DataFile& df_;
    int case_;
    int status_ = 0;
};

// Cases first..last: an existing case is read with getcase, a case past the
// end appended with blankcase; fill sets its values; write stores it with
// putcase. last < first stores nothing. Refused with -1 before any call when
// first is outside 1..ncases + 1 or the appended cases would take the file
// past 32767 cases.
StoreOutcome store_values(datafile::DataFile& df, int first, int last, const FillCase& fill);

// Appends the variables in order with putdef; the numbers they get are
// written back into defs. Refused with -1 before any call when they do not
// all fit in the record's free bytes (a numeric variable takes 4) or a text
// width is outside 1..65; written counts the variables defined.
StoreOutcome define_variables(datafile::DataFile& df, std::vector<datafile::VarInfo>& defs);

} // namespace services
