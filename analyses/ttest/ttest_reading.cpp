#include "analyses/ttest/ttest_reading.h"

#include <new>
#include <vector>

#include "datafile/missing_value.h"
#include "datafile/selection.h"
#include "services/panels.h"
#include "ui/dialogs/dialogs.h"
#include "ui/format/fmt.h"

namespace analyses::ttest {

namespace {

namespace flag = ui::field_flag;

constexpr const char* kTitle = "T-TEST";

} // namespace

int read_samples(ui::Kit& kit, datafile::DataFile& df, const TtestRequest& request, TtestData& data)
{
    const SampleRequest& one = request.s[0];
    std::vector<float> kept;
    try {
        kept.resize(static_cast<std::size_t>(one.last - one.first + 1));
    } catch (const std::bad_alloc&) {
        ui::message_error(kit, kTitle, "ERROR: Out of memory");
        return 1;
    }
    ui::Field box = ui::make_field({.name = "TT_READC", .column = 31, .row = 10, .width = 19, .height = 3,
                                    .level = 2, .flags = flag::display | flag::border | flag::kit_0200 | flag::show_edit,
                                    .colour = 0, .title = "~4~~A~~3~~", .text = "\n Reading Case:\n"});
    ui::Field counter = ui::make_field({.name = "TT_CSNUM", .column = 45, .row = 11, .width = 4, .level = 2,
                                        .colour = 0});
    services::OpenWindow window(kit, box);
    for (int s = 0; s < 2; ++s) {
        const SampleRequest& x = request.s[s];
        stats::kernels::Moments& m = data.sample[s];
        for (int c = x.first; c <= x.last; ++c) {
            counter.set_text(ui::fmt("%4d", c));
            ui::show_field(kit, counter, ui::show_mode::redraw);
            if (datafile::getcase(df, c) != 0) {
                if (ui::errbox(kit, kTitle, ui::fmt("ERROR: Failure getting case number %d from file.", c), 0, 0))
                    return 1;
                continue;
            }
            if (datafile::case_selected() == 0) continue;
            datafile::VarValue v;
            if (datafile::getvar(df, x.variable, v) != 0) {
                if (ui::errbox(kit, kTitle, ui::fmt("ERROR: Failure reading variable %d in case %d.", x.variable, c),
                               0, 0))
                    return 1;
                continue;
            }
            if (v.number == datafile::missing_value()) {
                if (ui::message_error(kit, kTitle,
                                            ui::fmt("WARNING: Missing value in sample %d in case %d ignored.", s + 1, c)))
                    return 1;
                continue;
            }
            const float value = v.number;
            const std::size_t k = static_cast<std::size_t>(m.count());
            if (s == 0)
                kept[k] = value;
            else if (m.count() < data.sample[0].count())
                data.differences.add(static_cast<double>(value) - kept[k]);
            m.add(value);
        }
        if (m.count() < 2) {
            ui::message_error(kit, kTitle, ui::fmt("ERROR: Too few usable cases for sample %d.", s + 1));
            return 1;
        }
    }
    return 0;
}

} // namespace analyses::ttest
