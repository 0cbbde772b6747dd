#include "services/case_pass.h"

#include "datafile/missing_value.h"
#include "datafile/numeric_fields.h"
#include "datafile/selection.h"

namespace services {

CasePass read_cases(datafile::DataFile& df, int first, int last, ui::Progress& progress, ProgressEvery every,
                    const std::function<bool(int case_number)>& visit)
{
    CasePass pass;
    for (int c = first; c <= last; ++c) {
        if (int rc = datafile::getcase(df, c); rc != 0) {
            pass.status = rc;
            pass.failed_case = c;
            return pass;
        }
        if (every == ProgressEvery::every_case || c % 10 == 0 || c == last) progress.show(c);
        if (datafile::case_selected() == 0) continue;
        ++pass.selected;
        if (!visit(c)) {
            pass.stopped = true;
            return pass;
        }
    }
    return pass;
}

std::optional<float> numeric_value(const datafile::DataFile& df, int n)
{
    const datafile::VarInfo* info = df.var(n);
    if (!info || info->is_text()) return std::nullopt;
    return datafile::numeric_field(df.casebuf().data() + df.var_offset(n), datafile::missing_value());
}

} // namespace services
