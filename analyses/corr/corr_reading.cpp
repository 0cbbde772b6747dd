#include "analyses/corr/corr_reading.h"

#include <optional>

#include "datafile/numeric_fields.h"
#include "services/case_pass.h"
#include "services/missing_notices.h"
#include "ui/dialogs/dialogs.h"
#include "ui/format/fmt.h"

namespace analyses::corr {

namespace {

const std::vector<std::string> kMissingLines{
    "",
    " You have at least one missing value in your data file. ",
    " If you want to return to the beginning of CORR you may press <ESC>. ",
    " If you don't press <ESC> the program will continue to read data and ",
    " will do the analysis without considering the missing data. ",
    " If you want to continue the program without being informed of any ",
    " further missing data press <C>. ",
    " If you wish to continue with the program press <ENTER>. ",
    "",
};

} // namespace

int read_corr_data(ui::Kit& kit, datafile::DataFile& df, const CorrRequest& request, ui::Progress& progress,
                   std::vector<stats::kernels::PairSums>& sums)
{
    // The variables the pairs use, each decoded once per case.
    std::vector<int> used;
    std::vector<int> slot(static_cast<std::size_t>(df.nvars()) + 1, -1);
    for (const VariablePair& p : request.pairs)
        for (int v : {p.x, p.y})
            if (slot[static_cast<std::size_t>(v)] < 0) {
                slot[static_cast<std::size_t>(v)] = static_cast<int>(used.size());
                used.push_back(v);
            }
    const datafile::NumericFields fields(df, used);
    std::vector<std::optional<float>> value(used.size());
    services::MissingNotices notices(kMissingLines);
    const services::CasePass pass = services::read_cases(
        df, request.first, request.last, progress, services::ProgressEvery::tenth_and_last, [&](int c) {
            for (std::size_t j = 0; j < used.size(); ++j) value[j] = fields.value(j);
            for (std::size_t q = 0; q < request.pairs.size(); ++q) {
                const std::optional<float>& x = value[static_cast<std::size_t>(slot[static_cast<std::size_t>(request.pairs[q].x)])];
                const std::optional<float>& y = value[static_cast<std::size_t>(slot[static_cast<std::size_t>(request.pairs[q].y)])];
                if (x && y) {
                    sums[q].add(*x, *y);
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

} // namespace analyses::corr
