#include "analyses/anova1/anova1_reading.h"

#include "datafile/numeric_fields.h"
#include "services/case_pass.h"
#include "services/group_level.h"
#include "services/key_choice_notice.h"
#include "ui/dialogs/dialogs.h"
#include "ui/format/fmt.h"

namespace analyses::anova1 {

namespace {

constexpr const char* kTitle = "ANOVA-1";
constexpr const char* kNoticeTitle = "~4~0~A~ ANOVA-1 ~3~0~";

const std::vector<std::string> kOutOfRangeLines{
    "",
    " You have at least one value out of range in your data file. ",
    " If you want to return to the beginning of ANOVA-1 you may press <ESC>.",
    " If you don't press <ESC> the program will continue to read data and ",
    " will do the analysis without considering the out of range data. ",
    " If you wish to continue with the program press <ENTER>. ",
    "",
};

const std::vector<std::string> kMissingLines{
    "",
    " You have at least one missing value in your data file. ",
    " If you want to return to the exit ANOVA-1 you may",
    " press <ESC>.  Otherwise, press <ENTER> to continue the",
    " program without considering the missing data.",
    "",
};

} // namespace

int treatment_of(double group_value, int lo, int hi)
{
    return services::level_index(group_value, lo, hi).value_or(-1);
}

int read_anova1_data(ui::Kit& kit, datafile::DataFile& df, const Anova1Request& request, ui::Progress& progress,
                     Cells& cells)
{
    const int group[] = {request.group};
    const datafile::NumericFields group_field(df, group);
    const datafile::NumericFields fields(df, request.dependents);
    const services::CasePass pass = services::read_cases(
        df, request.first, request.last, progress, services::ProgressEvery::every_case, [&](int c) {
            const std::optional<float> x = group_field.value(0);
            if (!x) {
                ui::msgbox(kit, kTitle, ui::fmt("Missing value in data case number %d: Ignored.", c), 0, 0);
                return true;
            }
            const int j = treatment_of(*x, request.lo, request.hi);
            if (j < 0) {
                services::KeyChoiceNotice notice{.error_title = kTitle,
                                               .error_text = ui::fmt("ERROR: Group variable out of range in case %d", c),
                                               .notice_title = kNoticeTitle,
                                               .lines = kOutOfRangeLines};
                return services::key_choice_notice(kit, notice) != services::KeyChoice::stop;
            }
            for (std::size_t i = 0; i < fields.size(); ++i) {
                const std::optional<float> y = fields.value(i);
                if (y) {
                    cells[i][static_cast<std::size_t>(j)].add(*y);
                    continue;
                }
                services::KeyChoiceNotice notice{.error_title = kTitle,
                                               .error_text = ui::fmt("ERROR: Missing values in data case %d", c),
                                               .notice_title = kNoticeTitle,
                                               .lines = kMissingLines};
                if (services::key_choice_notice(kit, notice) == services::KeyChoice::stop) return false;
            }
            return true;
        });
    if (pass.status != 0) {
        ui::errbox(kit, kTitle, "ERROR: Failure reading a case", 0, 0);
        return 1;
    }
    return pass.stopped ? 1 : 0;
}

} // namespace analyses::anova1
