#include "analyses/nonortho/nonortho_reading.h"

#include "datafile/numeric_fields.h"
#include "services/case_pass.h"
#include "services/group_level.h"
#include "services/missing_notices.h"
#include "ui/dialogs/dialogs.h"
#include "ui/format/fmt.h"

namespace analyses::nonortho {

namespace {

const std::vector<std::string> kMissingLines{
    "",
    " You have at least one missing value in your data file. ",
    " If you want to return to the beginning of NONORTHO you may press <ESC>.",
    " If you don't press <ESC> the program will continue to read data and ",
    " will do the analysis without considering the missing data. ",
    " If you want to continue the program without being informed of any ",
    " further missing data press <C>. ",
    " If you wish to continue with the program press <ENTER>. ",
    "",
};

const std::vector<std::string> kOutOfRangeLines{
    "",
    " You have at least one value out of range in your data file. ",
    " If you want to return to the beginning of NONORTHO you may press <ESC>.",
    " If you don't press <ESC> the program will continue to read data and ",
    " will do the analysis without considering the out of range data. ",
    " If you want to continue the program without being informed of any ",
    " further out of range data press <C>. ",
    " If you wish to continue with the program press <ENTER>. ",
    "",
};

} // namespace

int read_nonortho_data(ui::Kit& kit, datafile::DataFile& df, const NonorthoRequest& request, ui::Progress& progress,
                       Cells& cells)
{
    const int groups[] = {request.first_group.variable, request.second_group.variable};
    const datafile::NumericFields group_fields(df, groups);
    const datafile::NumericFields fields(df, request.responses);
    const std::size_t b = request.columns();
    services::MissingNotices missing(kMissingLines);
    services::MissingNotices out_of_range(kOutOfRangeLines);
    const Grouping* const grouping[] = {&request.first_group, &request.second_group};
    const char* const range_text[] = {"ERROR : First group variable out of range in case %d",
                                      "ERROR : Second group variable out of range in case %d"};
    const services::CasePass pass = services::read_cases(
        df, request.first, request.last, progress, services::ProgressEvery::tenth_and_last, [&](int c) {
            std::size_t at[2];
            for (std::size_t k = 0; k < 2; ++k) {
                const std::optional<float> x = group_fields.value(k);
                if (!x) return missing.tell(kit, c);
                const std::optional<int> level = services::level_index(*x, grouping[k]->lo, grouping[k]->hi);
                if (!level) return out_of_range.tell(kit, c, range_text[k]);
                at[k] = static_cast<std::size_t>(*level);
            }
            const std::size_t cell = at[0] * b + at[1];
            for (std::size_t g = 0; g < fields.size(); ++g) {
                const std::optional<float> y = fields.value(g);
                if (y)
                    cells[g][cell].add(*y);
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

} // namespace analyses::nonortho
