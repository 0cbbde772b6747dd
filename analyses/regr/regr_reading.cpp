#include "analyses/regr/regr_reading.h"

#include <optional>

#include "services/case_pass.h"
#include "services/missing_notices.h"
#include "ui/dialogs/dialogs.h"
#include "ui/format/fmt.h"

namespace analyses::regr {

namespace {

const std::vector<std::string> kMissingLines{
    "",
    " You have at least one missing value in your data file. ",
    " If you want to return to the beginning of REGR you may press <ESC>.",
    " If you don't press <ESC> the program will continue to read data and ",
    " will do the analysis without considering the missing data. ",
    " If you want to continue the program without being informed of any ",
    " further missing data press <C>. ",
    " If you wish to continue with the program press <ENTER>. ",
    "",
};

} // namespace

void Grouping::start_case(int c, const std::vector<const float*>& values)
{
    bool change = false;
    for (std::size_t j = 0; j < values.size(); ++j) {
        if (values[j] == nullptr) continue;
        if (static_cast<double>(*values[j]) != last_[j]) {
            change = true;
            last_[j] = *values[j];
        }
    }
    if (change) {
        if (groups_.back().sums.count() > 0)
            groups_.emplace_back();
        else
            groups_.back() = CaseGroup{};  // nothing was counted: the slot is used again
        groups_.back().from = c;
    } else {
        groups_.back().to = c;
    }
}

std::vector<CaseGroup> Grouping::finish()
{
    if (groups_.size() > 1 && groups_.back().sums.count() == 0) groups_.pop_back();
    return std::move(groups_);
}

int read_regr_data(ui::Kit& kit, datafile::DataFile& df, const RegrRequest& request, ui::Progress& progress,
                   std::vector<CaseGroup>& groups)
{
    Grouping grouping(request.groups.size());
    std::vector<std::optional<float>> values(request.groups.size());
    std::vector<const float*> pointers(request.groups.size());
    services::MissingNotices notices(kMissingLines);
    auto missing = [&](int c) { return notices.tell(kit, c); };
    const services::CasePass pass = services::read_cases(
        df, request.first, request.last, progress, services::ProgressEvery::tenth_and_last, [&](int c) {
            for (std::size_t j = 0; j < request.groups.size(); ++j) {
                values[j] = services::numeric_value(df, request.groups[j]);
                pointers[j] = values[j] ? &*values[j] : nullptr;
                if (!values[j] && !missing(c)) return false;
            }
            grouping.start_case(c, pointers);
            const std::optional<float> x = services::numeric_value(df, request.x);
            const std::optional<float> y = services::numeric_value(df, request.y);
            if (!x || !y) return missing(c);
            grouping.add_pair(*x, *y);
            return true;
        });
    if (pass.status != 0) {
        ui::errbox(kit, "Press <ENTER> to continue", ui::fmt("ERROR : Unable to read %d case", pass.failed_case), 0,
                   0);
        return 1;
    }
    if (pass.stopped) return 1;
    groups = grouping.finish();
    return 0;
}

} // namespace analyses::regr
