#include "analyses/stat/stat_reading.h"

#include "datafile/numeric_fields.h"
#include "services/case_pass.h"
#include "services/missing_notices.h"
#include "ui/dialogs/dialogs.h"
#include "ui/format/fmt.h"

namespace analyses::stat {

namespace {

const std::vector<std::string> kMissingLines{
    " You have at least one missing value in your data file. ",
    " If you want to return to the beginning of STAT you may press <ESC>.",
    " If you don't press <ESC> the program will continue to read data and ",
    " will do the analysis without considering the missing data. ",
    " If you want to continue the program without being informed of any ",
    " further missing data press <C>. ",
    " If you wish to continue with the program press <ENTER>. ",
};

} // namespace

int read_stat_data(ui::Kit& kit, datafile::DataFile& df, const StatRequest& request, ui::Progress& progress,
                   std::vector<stats::kernels::Moments>& moments)
{
    services::MissingNotices notices(kMissingLines);
    const datafile::NumericFields fields(df, request.variables);
    const services::CasePass pass = services::read_cases(
        df, request.first, request.last, progress, services::ProgressEvery::tenth_and_last, [&](int c) {
            for (std::size_t i = 0; i < fields.size(); ++i) {
                const std::optional<float> x = fields.value(i);
                if (x) {
                    moments[i].add(*x);
                    continue;
                }
                if (!notices.tell(kit, c)) return false;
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

} // namespace analyses::stat
