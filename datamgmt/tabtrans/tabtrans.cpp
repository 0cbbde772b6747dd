#include "datamgmt/tabtrans/tabtrans.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "datafile/missing_value.h"
#include "datafile/rewrite.h"
#include "datafile/selection.h"
#include "datamgmt/tabtrans/cross_reference.h"
#include "datamgmt/files/work_backup.h"
#include "services/panels.h"
#include "services/variable_fields.h"
#include "ui/define_vars/getdef.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/format/fmt.h"
#include "ui/kit/key_codes.h"
#include "ui/select/get_case_range.h"
#include "ui/select/sel_list.h"
#include "ui/select/variable_entry.h"
#include "ui/text/field_numbers.h"

namespace datamgmt::tabtrans {

namespace {

constexpr const char* kTitle = "TABTRANS";
constexpr int kMaxSources = 10;
constexpr int kMaxDestinations = 8;

struct Variable {
    int number = 0;
    datafile::VarInfo info;
};

struct Request {
    int first = 0, last = 0;
    std::vector<Variable> sources, destinations;
};

// How a step ended.
enum class Step { next, again, abort };

void refuse(ui::Kit& kit, const std::string& text) { ui::message_error(kit, kTitle, text); }

ui::Field box(const char* name, int column, int row, int width, int height, const char* title,
              const std::vector<std::string>& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    ui::Field f = services::make_panel_box(name, column, row, width, height, 3, text);
    if (title) f.set_title(std::string("~4~~A~ ") + title + " ~3~~");
    return f;
}

// The variable list beside its instructions: at most capacity variables,
// and with define_entry a last entry that stands for new variables (its
// number one past the last variable). nullopt after Esc.
std::optional<std::vector<int>> choose(ui::Kit& kit, const datafile::DataFile& df, ui::Field& help, int capacity,
                                       bool define_entry)
{
    std::unique_ptr<ui::SelList> list = ui::sel_create(ui::msgbox_style(), ui::make_ms_msg(), 16, 0);
    if (!list) return std::nullopt;
    for (int v = 1; v <= df.nvars(); ++v)
        ui::sel_add(*list, ui::fmt("%-2.2d %-9.9s %-33.33s ", v, ui::variable_type_label(*df.var(v)),
                                   df.var(v)->description.c_str()));
    if (define_entry) ui::sel_add(*list, ui::fmt("%-2.2d --------- Define New Variables", df.nvars() + 1));
    ui::show_field(kit, help, ui::show_mode::window);
    ui::sel_show(kit, *list, ui::fmt("Choose up to %d variables (Press ESC to quit)", capacity), 1, 30);
    const ui::SelItem* chosen = ui::sel_run(kit, *list, 1, capacity, nullptr);
    std::vector<int> numbers;
    if (chosen != nullptr)
        for (const ui::SelItem& item : list->items)
            if (item.selected) numbers.push_back(ui::read_whole(item.text));
    ui::sel_close(kit, *list);
    ui::close_field(kit, help);
    if (chosen == nullptr) return std::nullopt;
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// The descriptors of the chosen variables; false after a box.
bool look_up(ui::Kit& kit, const datafile::DataFile& df, const std::vector<int>& numbers, std::vector<Variable>& out)
{
    out.clear();
    for (int n : numbers) {
        Variable v{n, {}};
        if (datafile::gettxt(df, n, v.info) != 0) {
            refuse(kit, ui::fmt("ERROR: Failure reading variable number %d.", n));
            return false;
        }
        out.push_back(v);
    }
    return true;
}

Step ask_sources(ui::Kit& kit, const datafile::DataFile& df, Request& r)
{
    ui::Field help = box("SOURCE_H", 1, 1, 27, 20, "Select Source:",
                         {"", " Highlighted items are the", "  source variables.", "",
                          " For each combination of", "  their values you will be", "  asked for the new values",
                          "  of the destination", "  variables.", "", " <UP ARROW> and <DOWN", "  ARROW> move the cursor",
                          "", " <SPACEBAR> selects or", "  deselects an item", "", " Press <RETURN> to", "  continue"});
    for (;;) {
        const std::optional<std::vector<int>> chosen = choose(kit, df, help, std::min(kMaxSources, df.nvars()), false);
        if (!chosen) return Step::abort;
        if (look_up(kit, df, *chosen, r.sources)) return Step::next;
    }
}

// New variables become destinations; again when one was not defined.
Step define_new(ui::Kit& kit, datafile::DataFile& df, int room, std::vector<Variable>& out)
{
    ui::Field panel = box("TT_NEWVB", 19, 8, 39, 4, nullptr,
                          {"", "  How many new variables would you     ", "  like to create?"});
    ui::Field count = services::make_number_field("TT_NEWV", 39, 10, 4);
    ui::Form form;
    form.frame = &panel;
    form.entries = {{&count, {}, {}}};
    ui::set_field_range(count, 1, room);
    ui::form_open(kit, form, kTitle, panel.row, panel.column);
    const int rc = ui::form_run(kit, form);
    ui::form_close(kit, form);
    if (rc != 0) return Step::again;
    const int n = services::field_number(count);
    for (int i = 0; i < n; ++i) {
        const int number = df.nvars() + 1;
        if (ui::defvar(kit, df) == 1) return Step::abort;
        Variable v{number, {}};
        if (df.nvars() < number || datafile::gettxt(df, number, v.info) != 0) {
            refuse(kit, ui::fmt("ERROR: Variable number %d not defined.", number));
            return Step::again;
        }
        out.push_back(v);
    }
    return Step::next;
}

Step ask_destinations(ui::Kit& kit, datafile::DataFile& df, Request& r)
{
    ui::Field help = box("DEST_H", 1, 1, 27, 23, "Select Destination:",
                         {"", " Highlighted items are the", "  destination variables.", "",
                          " Existing variables chosen", "  here get new values", "  depending on the source",
                          "  values; their current", "  values are destroyed.", "", " The last item defines",
                          "  new variables.", "", " <UP ARROW> and <DOWN", "  ARROW> move the cursor", "",
                          " <SPACEBAR> selects or", "  deselects an item", "", " Press <RETURN> to", "  continue"});
    for (;;) {
        const bool define_entry = df.free() > 0;
        const int listed = df.nvars() + (define_entry ? 1 : 0);
        const std::optional<std::vector<int>> chosen =
            choose(kit, df, help, std::min(kMaxDestinations, listed), define_entry);
        if (!chosen) return Step::abort;
        std::vector<int> existing = *chosen;
        const bool define = define_entry && !existing.empty() && existing.back() == df.nvars() + 1;
        if (define) existing.pop_back();
        if (!look_up(kit, df, existing, r.destinations)) continue;
        if (!define) return Step::next;
        // Destinations and new variables together fit the table's eight.
        const Step s = define_new(kit, df, kMaxDestinations - static_cast<int>(r.destinations.size()), r.destinations);
        if (s != Step::again) return s;
    }
}

// The confirmation screen: next for yes, again for any other answer.
Step confirm(ui::Kit& kit, const datafile::DataFile& df, const Request& r)
{
    ui::Field panel = box("TT_ISOK", 1, 3, 78, 20, "TABTRANS Parameters", {});
    panel.set_row_text(1, ui::fmt("  Using File:  %s", df.name().c_str()));
    panel.set_row_text(2, ui::fmt("  Using Cases: %d - %d          ", r.first, r.last));
    auto heading = [](const char* word, std::size_t n) { return ui::fmt("%s%s", word, n >= 2 ? "s" : ""); };
    std::string head(78, ' ');
    services::write_into(head, 2, heading("Source Variable", r.sources.size()));
    services::write_into(head, 40, heading("Destination Variable", r.destinations.size()));
    panel.set_row_text(4, head);
    const std::size_t rows = std::max(r.sources.size(), r.destinations.size());
    for (std::size_t i = 0; i < rows; ++i) {
        std::string line(78, ' ');
        if (i < r.sources.size())
            services::write_into(line, 2, ui::fmt("%2d. %-30.30s", r.sources[i].number,
                                                  r.sources[i].info.description.c_str()));
        if (i < r.destinations.size())
            services::write_into(line, 40, ui::fmt("%2d. %-30.30s", r.destinations[i].number,
                                                   r.destinations[i].info.description.c_str()));
        panel.set_row_text(5 + static_cast<int>(i), line);
    }
    std::string question(78, ' ');
    services::write_into(question, 27, "Is this correct?");
    panel.set_row_text(18, question);
    ui::show_field(kit, panel, ui::show_mode::window);
    ui::Field answer = ui::make_field({.name = "YN_ISOK", .column = 45, .row = 21, .width = 3, .height = 1,
                                       .level = 5, .flags = ui::field_role::answer, .colour = 1,
                                       .input_type = ui::input_type::yes_no, .text = "Y/N"});
    ui::show_field(kit, answer, ui::show_mode::redraw);
    const int key = ui::edit_field(kit, answer, ui::edit_input_colour);
    ui::close_field(kit, panel);
    if (key == ui::key::esc) return Step::abort;
    return answer.text().starts_with("Y") ? Step::next : Step::again;
}

Step ask(ui::Kit& kit, datafile::DataFile& df, Request& r)
{
    for (;;) {
        if (ui::get_case_range(kit, &df, r.first, r.last) != 0) return Step::abort;
        if (ask_sources(kit, df, r) != Step::next) return Step::abort;
        if (ask_destinations(kit, df, r) != Step::next) return Step::abort;
        const Step s = confirm(kit, df, r);
        if (s != Step::again) return s;
    }
}

std::string source_line(const Variable& v, const datafile::VarValue& value)
{
    const char* d = v.info.description.c_str();
    if (value.is_text()) return ui::fmt(" %-30.30s:  %-30.30s", d, value.text.c_str());
    if (value.number == datafile::missing_value()) return ui::fmt(" %-30.30s:  Missing Value", d);
    return ui::fmt(" %-30.30s:  %*.*f", d, v.info.left + v.info.right + 1, static_cast<int>(v.info.right),
                   static_cast<double>(value.number));
}

// Shows a new combination and asks its destination values; false after Esc.
bool ask_values(ui::Kit& kit, const Request& r, Combination& entry)
{
    const bool one_source = r.sources.size() == 1, one_destination = r.destinations.size() == 1;
    std::vector<std::string> lines{""};
    for (std::size_t i = 0; i < r.sources.size(); ++i) lines.push_back(source_line(r.sources[i], entry.sources[i]));
    ui::Field sources = box("SOURVARS", 1, 1, 78, 11,
                            one_source ? "TABTRANS: This is the source variable value"
                                       : "TABTRANS: These are the source variable values",
                            lines);
    lines = {""};
    for (const Variable& v : r.destinations) lines.push_back(ui::fmt(" %-30.30s:", v.info.description.c_str()));
    ui::Field destinations = box("DESTVARS", 1, 14, 78, 10,
                                 one_destination ? "TABTRANS: Enter destination variable value"
                                                 : "TABTRANS: Enter destination variable values",
                                 lines);
    const bool all_numeric = std::none_of(r.destinations.begin(), r.destinations.end(),
                                          [](const Variable& v) { return v.info.is_text(); });
    // Wide enough to say "Missing Value" for a blank number.
    const int column = all_numeric ? 50 : 39, width = all_numeric ? 13 : 37;
    std::vector<ui::Field> inputs;
    for (std::size_t i = 0; i < r.destinations.size(); ++i) {
        const std::string name = ui::fmt("VARIN%d", static_cast<int>(i) + 1);
        inputs.push_back(ui::make_field({.name = name.c_str(), .column = column, .row = 15 + static_cast<int>(i),
                                         .width = width, .level = 4, .flags = ui::field_role::text_input,
                                         .colour = 1}));
    }
    ui::show_field(kit, sources, ui::show_mode::window);
    ui::show_field(kit, destinations, ui::show_mode::window);
    for (ui::Field& f : inputs) ui::show_field(kit, f, ui::show_mode::redraw);
    bool given = true;
    entry.destinations.clear();
    for (std::size_t i = 0; i < inputs.size() && given; ++i) {
        ui::Field& f = inputs[i];
        const datafile::VarInfo& info = r.destinations[i].info;
        for (;;) {
            const int key = ui::edit_field(kit, f, ui::edit_input_colour);
            if (key == ui::key::esc) {
                given = false;
                break;
            }
            std::string typed = f.text();
            while (!typed.empty() && typed.back() == ' ') typed.pop_back();
            if (info.is_text()) {
                entry.destinations.push_back(datafile::VarValue::of_text(typed));
                break;
            }
            if (typed.find_first_not_of(' ') == std::string::npos) {
                entry.destinations.push_back(datafile::VarValue::of_number(datafile::missing_value()));
                f.set_text("Missing Value");
                ui::show_field(kit, f, ui::show_mode::redraw);
                break;
            }
            // Text that is no number is refused where it was typed.
            const std::optional<double> x = ui::parse_real(typed);
            if (!x || !std::isfinite(*x) || std::fabs(*x) > 1e38) {
                ui::beep(kit);
                continue;
            }
            entry.destinations.push_back(datafile::VarValue::of_number(static_cast<float>(*x)));
            f.set_text(ui::fmt("%10.3f", *x));
            ui::show_field(kit, f, ui::show_mode::redraw);
            break;
        }
    }
    ui::close_field(kit, destinations);
    ui::close_field(kit, sources);
    return given;
}

// The pass over the cases; false after Esc or a failure (its box shown).
// Every case goes through a rewrite of the pair put in place after the
// last, so that a kill leaves the file as it was or wholly translated; a
// pass given up leaves it as it was.
bool translate(ui::Kit& kit, datafile::DataFile& df, const Request& r)
{
    CrossReference table;
    std::vector<datafile::VarValue> values(r.sources.size());
    datafile::PairRewrite w;
    if (w.begin(df) != 0) {
        ui::errbox(kit, kTitle, "ERROR : putcase() failed", 0, 0);
        return false;
    }
    for (int c = 1; c <= df.ncases(); ++c) {
        if (datafile::getcase(df, c) != 0) {
            ui::errbox(kit, kTitle, ui::fmt("ERROR: Failure reading case %d", c), 0, 0);
            return false;
        }
        if (c >= r.first && c <= r.last && datafile::case_selected() != 0) {
            for (std::size_t i = 0; i < values.size(); ++i)
                if (datafile::getvar(df, r.sources[i].number, values[i]) != 0) {
                    ui::errbox(kit, kTitle,
                               ui::fmt("ERROR: Failure reading variable %d in case %d.", r.sources[i].number, c),
                               0, 0);
                    return false;
                }
            const Combination* found = table.find(values);
            if (found == nullptr) {
                Combination* entry = nullptr;
                try {
                    entry = &table.add(values);
                } catch (const std::bad_alloc&) {
                    refuse(kit, "ERROR: Out of memory allocating cross-reference structure");
                    return false;
                }
                if (!ask_values(kit, r, *entry)) return false;
                found = entry;
            }
            for (std::size_t i = 0; i < r.destinations.size(); ++i)
                if (datafile::putvar(df, r.destinations[i].number, found->destinations[i]) != 0) {
                    ui::errbox(kit, kTitle, "ERROR : putvar() failed", 0, 0);
                    return false;
                }
        }
        if (w.put(df.casebuf()) != 0) {
            ui::errbox(kit, kTitle, "ERROR : putcase() failed", 0, 0);
            return false;
        }
    }
    if (w.commit(df) != 0) {
        ui::errbox(kit, kTitle, "ERROR : putcase() failed", 0, 0);
        return false;
    }
    return true;
}

void closing_panel(ui::Kit& kit, ui::Field panel)
{
    ui::show_field(kit, panel, ui::show_mode::window);
    ui::wait_key(kit, 2);
    ui::close_field(kit, panel);
    ui::clear_screen(kit);
}

} // namespace

int tabtrans_run(ui::Kit& kit, datafile::DataFile& df, const RestoreFn& restore)
{
    ui::Field title = services::make_title_panel(
        {.name = "TITLE_T", .column = 22, .row = 6, .width = 36, .height = 6, .spaced_name = "T A B T R A N S", .purpose = {}});
    ui::show_field(kit, title, ui::show_mode::window);
    ui::Field reading = box("TAB_BKUP", 30, 18, 20, 3, nullptr, {"", " Reading data file. "});
    ui::show_field(kit, reading, ui::show_mode::window);
    const ui::CopyFailure made = files::make_work_backup(df);
    if (made != ui::CopyFailure::none) {
        ui::errbox(kit, "FILE COPY", ui::copy_failure_text(made), 0, 0);
        ui::close_field(kit, reading);
        ui::close_field(kit, title);
        return 1;
    }
    ui::close_field(kit, reading);
    ui::wait_key(kit, 4);
    ui::close_field(kit, title);
    ui::clear_screen(kit);

    const std::string base = df.name();
    Request r;
    if (ask(kit, df, r) == Step::next && translate(kit, df, r)) {
        closing_panel(kit, box("TT_DONE", 15, 8, 50, 5, "TABTRANS: Program Finished",
                               {"", "", "             Translation Complete."}));
        files::remove_work_backup(base);
        return 0;
    }
    ui::Field aborted = box("TT_ABORT", 21, 8, 38, 4, "TABTRANS: Program Aborted",
                            {"", "    Because you hit the ESC key, the  ", "  TABTRANS program is being aborted.  "});
    ui::show_field(kit, aborted, ui::show_mode::window);
    // The backups go only once both files are back; otherwise they are the
    // good copy and stay where the user is told they are.
    if (restore(df) == 0) {
        files::remove_work_backup(base);
    } else {
        const files::PairPaths kept = files::work_backup_paths(base);
        ui::errbox(kit, kTitle,
                   ui::fmt("ERROR: The data file could not be restored; the backups %s and %s are kept",
                           kept.txt.c_str(), kept.dat.c_str()),
                   0, 0);
    }
    ui::wait_key(kit, 2);
    ui::close_field(kit, aborted);
    ui::clear_screen(kit);
    return 1;
}

int tabtrans_entry(ui::Kit& kit, datafile::DataFile* active)
{
    if (active == nullptr) return 1;
    return tabtrans_run(kit, *active, files::restore_work_backup);
}

} // namespace datamgmt::tabtrans
