#include "analyses/mean/mean_reading.h"

#include "datafile/numeric_fields.h"
#include "services/case_pass.h"
#include "services/group_level.h"
#include "services/missing_notices.h"
#include "ui/dialogs/dialogs.h"
#include "ui/format/fmt.h"

namespace analyses::mean {

namespace {

const std::vector<std::string> kMissingLines{
    "",
    " You have at least one missing value in your data file. ",
    " If you want to return to the beginning of MEAN you may press <ESC>.",
    " If you don't press <ESC> the program will continue to read data and ",
    " will do the analysis without considering the missing data. ",
    " WARNING: If a level in your data file has no elements, a blank mean ",
    " for that field will be entered in your mean table.",
    " If you want to continue the program without being informed of any ",
    " further missing data press <C>. ",
    " If you wish to continue with the program press <ENTER>. ",
    "",
};

const std::vector<std::string> kOutOfRangeLines{
    "",
    " You have at least one value out of range in your data file. ",
    " If you want to return to the beginning of MEAN you may press <ESC>.",
    " If you don't press <ESC> the program will continue to read data and ",
    " will do the analysis without considering the out of range data. ",
    " If you want to continue the program without being informed of any ",
    " further out of range data press <C>. ",
    " If you wish to continue with the program press <ENTER>. ",
    "",
};

} // namespace

int read_mean_data(ui::Kit& kit, datafile::DataFile& df, const MeanRequest& request, ui::Progress& progress,
                   MeanTables& tables)
{
    const int group[] = {request.group};
    const datafile::NumericFields group_field(df, group);
    const datafile::NumericFields fields(df, request.dependents);
    services::MissingNotices missing(kMissingLines);
    services::MissingNotices out_of_range(kOutOfRangeLines, "ERROR : Group variable out of range in case %d");
    const services::CasePass pass = services::read_cases(
        df, request.first, request.last, progress, services::ProgressEvery::tenth_and_last, [&](int c) {
            const std::optional<float> x = group_field.value(0);
            if (!x) return missing.tell(kit, c);
            const std::optional<int> e = services::level_index(*x, request.lo, request.hi);
            if (!e) return out_of_range.tell(kit, c);
            const std::size_t row = static_cast<std::size_t>(*e);
            ++tables.cases[row];
            for (std::size_t k = 0; k < fields.size(); ++k) {
                const std::optional<float> y = fields.value(k);
                if (y)
                    tables.cells[row][k].add(*y);
                else if (!missing.tell(kit, c))
                    return false;
            }
            return true;
        });
    if (pass.status != 0) {
        ui::errbox(kit, "Press <ENTER> to continue", ui::fmt("ERROR : Unable to read %d case", pass.failed_case), 0,
                   0);
        return 1;
    }
    return pass.stopped ? 1 : 0;
}

} // namespace analyses::mean
