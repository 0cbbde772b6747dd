#include "services/store_values.h"

#include <string>

#include "datafile/errors.h"

namespace services {

namespace {

StoreOutcome refused(std::string reason)
{
    StoreOutcome out;
    out.status = datafile::fail_with_text(std::move(reason));
    return out;
}

StoreOutcome& failed(StoreOutcome& out, int status, const char* call, int at)
{
    out.status = status;
    out.failed_call = call;
    out.failed_at = at;
    return out;
}

} // namespace

void CaseValues::set(int variable, const datafile::VarValue& value)
{
    if (status_ == 0)
        status_ = datafile::putvar(df_, variable, value);
}

void CaseValues::set(int variable, double number)
{
    set(variable, datafile::VarValue::of_number(static_cast<float>(number)));
}

void CaseValues::set(int variable, std::string_view text)
{
    set(variable, datafile::VarValue::of_text(std::string(text)));
}

StoreOutcome store_values(datafile::DataFile& df, int first, int last, const FillCase& fill)
{
    if (last < first)
        return {};
    const int ncases = df.ncases();
    if (first < 1 || first > ncases + 1)
        return refused("Cases can only be stored from case 1 to " + std::to_string(ncases + 1));
    if (last > datafile::kMaxCases)
        return refused("The file would pass 32767 cases");
    StoreOutcome out;
    for (int c = first; c <= last; ++c) {
        if (c > df.ncases()) {
            if (int rc = datafile::blankcase(df); rc != 0) return failed(out, rc, "blankcase", c);
            ++out.appended;
        } else if (int rc = datafile::getcase(df, c); rc != 0) {
            return failed(out, rc, "getcase", c);
        }
        CaseValues values(df, c);
        const CaseAction action = fill(values);
        if (values.status_ != 0) return failed(out, values.status_, "putvar", c);
        if (action == CaseAction::stop) break;
        if (action == CaseAction::skip) continue;
        if (int rc = datafile::putcase(df, c); rc != 0) return failed(out, rc, "putcase", c);
        ++out.written;
    }
    return out;
}

StoreOutcome define_variables(datafile::DataFile& df, std::vector<datafile::VarInfo>& defs)
{
    int needed = 0;
    for (const datafile::VarInfo& d : defs) {
        if (!d.is_text()) {
            needed += datafile::kNumericWidth;
        } else if (d.width < 1 || d.width > datafile::kMaxTextWidth) {
            return refused("A text variable must be 1 to 65 characters wide");
        } else {
            needed += d.width;
        }
    }
    if (needed > df.free())
        return refused("No more room in data file for the new variables");
    StoreOutcome out;
    for (std::size_t i = 0; i < defs.size(); ++i) {
        if (int rc = datafile::putdef(df, defs[i]); rc != 0)
            return failed(out, rc, "putdef", static_cast<int>(i) + 1);
        ++out.written;
    }
    return out;
}

} // namespace services
