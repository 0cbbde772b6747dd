#include "analyses/anova2/anova2_reading.h"

#include <optional>

#include "datafile/missing_value.h"
#include "datafile/selection.h"
#include "services/group_level.h"
#include "ui/dialogs/dialogs.h"
#include "ui/format/fmt.h"

namespace analyses::anova2 {

namespace {

constexpr const char* kTitle = "ANOVA-2";

enum class Group { ok, skip, fail };

// One group value of the case in the buffer: its level index in index.
Group group_level(ui::Kit& kit, const datafile::DataFile& df, int which, int var, int lo, int hi, int c, int& index)
{
    datafile::VarValue v;
    if (datafile::getvar(df, var, v) != 0 || v.is_text()) {
        ui::message_error(kit, kTitle, ui::fmt("Cannot get group variable %d for case %d: case ignored", which, c));
        return Group::skip;
    }
    const double x = v.number;
    if (x < lo || x > hi) {
        ui::message_error(kit, kTitle,
                          ui::fmt("Group variable %d has value %d in case %d: out of range", which,
                                  services::truncated_for_message(x), c));
        return Group::fail;
    }
    if (v.number == datafile::missing_value()) return Group::skip;
    index = services::level_index(x, lo, hi).value_or(0);
    return Group::ok;
}

} // namespace

int read_response(ui::Kit& kit, datafile::DataFile& df, const Anova2Request& request, int response,
                  ui::Progress& progress, stats::kernels::TwoWayTable& table)
{
    table.reset(static_cast<std::size_t>(request.a()), static_cast<std::size_t>(request.b()));
    for (int c = request.first; c <= request.last; ++c) {
        progress.show(c);
        if (datafile::getcase(df, c) != 0) {
            ui::errbox(kit, kTitle, ui::fmt("Cannot read case %d from data file", c), 0, 0);
            return 1;
        }
        if (datafile::case_selected() == 0) continue;
        int i = 0, j = 0;
        const Group g1 = group_level(kit, df, 1, request.g1, request.lo1, request.hi1, c, i);
        if (g1 == Group::fail) return 1;
        if (g1 == Group::skip) continue;
        const Group g2 = group_level(kit, df, 2, request.g2, request.lo2, request.hi2, c, j);
        if (g2 == Group::fail) return 1;
        if (g2 == Group::skip) continue;
        datafile::VarValue y;
        if (datafile::getvar(df, response, y) != 0 || y.is_text()) {
            ui::errbox(kit, kTitle, ui::fmt("Cannot get data for variable %d.", response), 0, 0);
            return 1;
        }
        if (y.number == datafile::missing_value()) continue;
        table.add(static_cast<std::size_t>(i), static_cast<std::size_t>(j), y.number);
    }
    table.average_duplicates([&](std::size_t i, std::size_t j, long count, double mean) {
        const std::vector<std::string> lines{
            "",
            "    Duplicate values were found in your data file",
            "    for the position where the first group variable  ",
            ui::fmt("    is %d and the second group variable is %d.", request.lo1 + static_cast<int>(i),
                    request.lo2 + static_cast<int>(j)),
            ui::fmt("    There were %d values at this position, so I am", static_cast<int>(count)),
            ui::fmt("    going to use the average which is %.3f.", mean),
            "",
        };
        ui::notice_box(kit, "~4~~A~ DUPLICATE WARNING ~3~~", lines, 0, 0, ui::msgbox_style());
    });
    // The analysis works on the cells as single-precision values, as read.
    for (std::size_t i = 0; i < table.rows(); ++i)
        for (std::size_t j = 0; j < table.cols(); ++j)
            if (table.present(i, j)) table.set(i, j, static_cast<float>(table.value(i, j)));
    ui::clear_screen(kit);
    return 0;
}

} // namespace analyses::anova2
