#include "analyses/freq/freq.h"

#include <algorithm>
#include <limits>
#include <new>
#include <optional>
#include <vector>

#include "analyses/freq/freq_dialog.h"
#include "analyses/freq/freq_report.h"
#include "datafile/missing_value.h"
#include "datafile/selection.h"
#include "services/panels.h"
#include "services/report_file_sink.h"
#include "ui/dialogs/dialogs.h"
#include "ui/format/fmt.h"
#include "ui/output/report.h"

namespace analyses::freq {

namespace {

namespace role = ui::field_role;

constexpr const char* kTitle = "FREQ";

// The small counter box of the reading pass, or of the table being written.
class CounterBox {
public:
    CounterBox(ui::Kit& kit, const char* name, int column, int width, const char* label, int counter_column)
        : kit_(kit),
          box_(ui::make_field({.name = name, .column = column, .row = 11, .width = width, .height = 3, .level = 2,
                               .flags = role::panel, .colour = 0, .title = "~4~~A~ FREQ ~3~~",
                               .text = (std::string("\n") + label + "\n").c_str()})),
          // Five positions: case numbers run to 32767.
          counter_(ui::make_field({.name = "FREQ_CN", .column = counter_column, .row = 12, .width = 5, .level = 2,
                                   .flags = role::text, .colour = 0})),
          window_(kit, box_)
    {
    }
    void show(int n)
    {
        counter_.set_text(ui::fmt("%3d", n));
        ui::show_field(kit_, counter_, ui::show_mode::redraw);
    }

private:
    ui::Kit& kit_;
    ui::Field box_, counter_;
    services::OpenWindow window_;
};

// A value read, or nothing with the reason told (ESC on the box: stop).
enum class Read { value, skipped, stop };

struct OneWayData {
    std::vector<std::vector<float>> values;  // automatic grouping: the values read
    std::vector<OneWayTable> tables;
    std::vector<bool> whole;
};

int read_one_way(ui::Kit& kit, datafile::DataFile& df, FreqSettings& s, OneWayData& d)
{
    const std::size_t v = s.variables.size();
    d.values.assign(v, {});
    d.whole.assign(v, true);
    d.tables.assign(v, {});
    for (std::size_t i = 0; i < v; ++i) {
        d.tables[i].variable = s.variables[i].number;
        d.tables[i].decimals = s.variables[i].decimals;
        if (!s.automatic) {
            d.tables[i].grouping = s.variables[i].grouping;
            d.tables[i].counts.assign(static_cast<std::size_t>(s.variables[i].grouping.groups), 0);
        }
    }
    CounterBox box(kit, "FREQ_CNB", 29, 23, "   Case Number:", 45);
    for (int c = s.first; c <= s.last; ++c) {
        box.show(c);
        if (datafile::getcase(df, c) != 0) {
            if (ui::errbox(kit, kTitle, ui::fmt("ERROR: Failed to read case number %d.", c), 0, 0)) return 1;
            continue;
        }
        if (datafile::case_selected() == 0) continue;
        for (std::size_t i = 0; i < v; ++i) {
            const int number = s.variables[i].number;
            datafile::VarValue value;
            if (datafile::getvar(df, number, value) != 0) {
                if (ui::errbox(kit, kTitle, ui::fmt("ERROR: Failed to read variable %d in case number %d.", number, c),
                               0, 0))
                    return 1;
                continue;
            }
            if (value.number == datafile::missing_value()) {
                if (ui::message_error(kit, kTitle,
                                      ui::fmt("ERROR: Missing value in variable %d, case %d: case ignored.", number, c)))
                    return 1;
                continue;
            }
            const float x = value.number;
            if (!is_whole(x)) d.whole[i] = false;
            OneWayTable& t = d.tables[i];
            if (s.automatic) {
                d.values[i].push_back(x);
                ++t.n;
                continue;
            }
            if (x < t.grouping.low || x > t.grouping.high) {
                if (ui::message_error(kit, kTitle,
                                      ui::fmt("WARNING:  Case %d variable %d is out of range, value ignored", c, number)))
                    return 1;
                continue;
            }
            ++t.n;
            ++t.counts[static_cast<std::size_t>(group_index(x, t.grouping))];
        }
    }
    for (std::size_t i = 0; i < v; ++i) {
        OneWayTable& t = d.tables[i];
        if (t.n < 2) {
            ui::message_error(kit, kTitle, "ERROR: Too few data items");
            return 1;
        }
        if (!s.automatic) continue;
        const auto [lo, hi] = std::minmax_element(d.values[i].begin(), d.values[i].end());
        t.grouping = automatic_grouping(*lo, *hi, d.whole[i], 8);
        t.counts.assign(static_cast<std::size_t>(t.grouping.groups), 0);
        for (float x : d.values[i]) ++t.counts[static_cast<std::size_t>(group_index(x, t.grouping))];
        d.values[i] = {};
    }
    return 0;
}

// Two-way: one slot per case of the range and variable, empty for a value
// that is missing, unread or out of the user's range.
struct TwoWayData {
    std::vector<std::vector<std::optional<float>>> slots;
};

int read_two_way(ui::Kit& kit, datafile::DataFile& df, FreqSettings& s, TwoWayData& d)
{
    const std::size_t v = s.variables.size();
    const std::size_t cases = static_cast<std::size_t>(s.last - s.first + 1);
    d.slots.assign(v, std::vector<std::optional<float>>(cases));
    std::vector<bool> whole(v, true);
    std::vector<int> n(v, 0);
    CounterBox box(kit, "FREQ_CNB", 29, 23, "   Case Number:", 45);
    for (int c = s.first; c <= s.last; ++c) {
        box.show(c);
        if (datafile::getcase(df, c) != 0) {
            if (ui::errbox(kit, kTitle, ui::fmt("ERROR: Failed to read case number %d.", c), 0, 0)) return 1;
            continue;
        }
        if (datafile::case_selected() == 0) continue;
        for (std::size_t i = 0; i < v; ++i) {
            const FreqVariable& var = s.variables[i];
            datafile::VarValue value;
            int box_status = 0;
            if (datafile::getvar(df, var.number, value) != 0) {
                box_status = ui::errbox(
                    kit, kTitle, ui::fmt("ERROR: Failure reading variable %d in case number %d.", var.number, c), 0, 0);
            } else if (value.number == datafile::missing_value()) {
                box_status = ui::message_error(
                    kit, kTitle, ui::fmt("ERROR: Variable %d, case %d is missing (case ignored).", var.number, c));
            } else if (!s.automatic && (value.number < var.grouping.low || value.number > var.grouping.high)) {
                box_status = ui::message_error(
                    kit, kTitle, ui::fmt("ERROR: Variable %d, case %d is out of range (case ignored).", var.number, c));
            } else {
                if (!is_whole(value.number)) whole[i] = false;
                d.slots[i][static_cast<std::size_t>(c - s.first)] = value.number;
                ++n[i];
                continue;
            }
            if (box_status) return 1;
        }
    }
    if (!s.automatic) return 0;
    for (std::size_t i = 0; i < v; ++i) {
        FreqVariable& var = s.variables[i];
        if (n[i] < 2) {
            ui::message_error(kit, kTitle, ui::fmt("ERROR: Too few real data items in variable %d", var.number));
            return 1;
        }
        float lo = std::numeric_limits<float>::max(), hi = -lo;
        for (const auto& x : d.slots[i])
            if (x) lo = std::min(lo, *x), hi = std::max(hi, *x);
        const bool row = static_cast<int>(i) < s.rows;
        var.grouping = automatic_grouping(lo, hi, whole[i], row ? 40 : 8);
        while (var.decimals > 0 && ui::fmt("%.*f", var.decimals, var.grouping.high).size() >= 6) --var.decimals;
    }
    return 0;
}

TwoWayTable cross(const FreqSettings& s, const TwoWayData& d, std::size_t r, std::size_t c)
{
    TwoWayTable t{.row = {s.variables[r].number, s.variables[r].decimals, s.variables[r].grouping},
                  .column = {s.variables[c].number, s.variables[c].decimals, s.variables[c].grouping},
                  .cells = {}};
    t.cells.assign(static_cast<std::size_t>(t.column.grouping.groups),
                   std::vector<int>(static_cast<std::size_t>(t.row.grouping.groups), 0));
    for (std::size_t k = 0; k < d.slots[r].size(); ++k) {
        const auto& x = d.slots[r][k];
        const auto& y = d.slots[c][k];
        if (!x || !y) continue;
        ++t.cells[static_cast<std::size_t>(group_index(*y, t.column.grouping))]
                 [static_cast<std::size_t>(group_index(*x, t.row.grouping))];
    }
    return t;
}

int run(ui::Kit& kit, datafile::DataFile& df)
{
    FreqSettings s;
    if (ask_freq_settings(kit, df, s) != 0) return 1;
    ui::Report report;
    if (!report.open(kit)) return 1;
    services::ReportFileSink sink(report);
    const services::PrinterCodes codes = services::configured_printer_codes();
    write_freq_header(sink, codes,
                      {.data_file_name = df.name(), .title = df.title(), .first = s.first, .last = s.last,
                       .with_selection = datafile::selection_active()});
    if (!s.two_way) {
        OneWayData d;
        if (read_one_way(kit, df, s, d) != 0) return report.discard(kit), 1;
        const int answer = ui::ask_yes_no(kit, kTitle,
                                          s.variables.size() == 1 ? "Would you like to have a histogram displayed?"
                                                                  : "Would you like to have histograms computed?");
        if (answer < 0) return report.discard(kit), 1;
        CounterBox box(kit, "FREQ_PRN", 28, 25, "  Generating Output:", 48);
        for (std::size_t i = 0; i < d.tables.size(); ++i) {
            box.show(static_cast<int>(i + 1));
            if (i > 0) write_table_separator(sink);
            write_one_way(sink, d.tables[i], answer == 1);
        }
    } else {
        TwoWayData d;
        if (read_two_way(kit, df, s, d) != 0) return report.discard(kit), 1;
        CounterBox box(kit, "FREQ_PRN", 28, 25, "  Generating Output:", 48);
        int k = 0;
        for (std::size_t r = 0; r < static_cast<std::size_t>(s.rows); ++r)
            for (std::size_t c = static_cast<std::size_t>(s.rows); c < s.variables.size(); ++c) {
                box.show(++k);
                if (k > 1) write_table_separator(sink);
                write_two_way(sink, codes, cross(s, d, r, c));
            }
    }
    ui::clear_screen(kit);
    report.finish(kit);
    return 0;
}

} // namespace

int freq_entry(ui::Kit& kit, datafile::DataFile* active)
{
    if (active == nullptr) return 1;
    ui::Field title = services::make_title_panel({.name = "FREQ_TIT",
                                                  .column = 19,
                                                  .row = 9,
                                                  .width = 42,
                                                  .height = 7,
                                                  .spaced_name = "FREQ",
                                                  .purpose = {"    One- and Two-Way Frequency Tables"}});
    services::show_title_panel(kit, title);
    ui::clear_screen(kit);
    return run(kit, *active);
}

} // namespace analyses::freq
