#include <algorithm>
#include <optional>
#include <vector>

#include "breeding/brseries/brlist_file.h"
#include "breeding/brseries/brseries.h"
#include "datafile/find_file.h"
#include "datafile/missing_value.h"
#include "services/store_values.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/files/file_names.h"
#include "ui/format/fmt.h"
#include "ui/text/field_numbers.h"
#include "ui/text/text.h"

namespace breeding::brseries {

namespace {

namespace role = ui::field_role;

ui::Field panel(const char* name, int row, int height, const char* title)
{
    return ui::make_field({.name = name, .column = 2, .row = row, .width = 76, .height = height, .level = 1,
                           .flags = role::panel, .colour = 0, .title = title});
}

ui::Field input(const char* name, int column, int row, int width, const char* prompt, bool number)
{
    return ui::make_field({.name = name, .column = column, .row = row, .width = width, .level = 1,
                           .flags = number ? role::number_input : role::text_input, .colour = 1, .prompt = prompt,
                           .extension = true});
}

std::string trimmed(const ui::Field& f)
{
    std::string t = ui::trim_right(f.text());
    const std::size_t start = t.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : t.substr(start);
}

// Defines the nine variables of an empty file; false after a message.
bool define_list(ui::Kit& kit, datafile::DataFile& df)
{
    // Checked first: a record too short would leave a file half defined
    // that never passes the BRLIST test.
    if (df.reclen() < kMinRecord) {
        ui::message_error(kit, "File write ERROR", "Putdef while defining var");
        return false;
    }
    std::vector<datafile::VarInfo> defs = brlist_definitions();
    if (!services::define_variables(df, defs).ok()) {
        ui::errbox(kit, "File write ERROR", "Putdef while defining var", 0, 0);
        return false;
    }
    return true;
}

// Appends one case; false after the message (the list ends).
bool append(ui::Kit& kit, datafile::DataFile& df, const Entry& e)
{
    const int c = df.ncases() + 1;
    const services::StoreOutcome out = services::store_values(df, c, c, [&](services::CaseValues& v) {
        const double missing = datafile::missing_value();
        v.set(var::source_file, e.source_file);
        v.set(var::source_plot, e.has_source_plot ? e.source_plot : missing);
        v.set(var::plots, static_cast<double>(e.plots));
        v.set(var::lowest, missing);
        v.set(var::highest, missing);
        v.set(var::cross, e.cross);
        v.set(var::generation, e.has_generation ? e.generation : missing);
        v.set(var::parents, e.parents);
        v.set(var::code, e.code);
        return services::CaseAction::write;
    });
    if (out.ok()) return true;
    const bool blank = out.failed_call != nullptr && std::string(out.failed_call) == "blankcase";
    ui::errbox(kit, "File write ERROR", blank ? "Blankcase while adding to list" : "Putcase while add to list", 0, 0);
    return false;
}

void new_list(ui::Kit& kit, datafile::DataFile& df)
{
    ui::Field frame = panel("BR_ENTRY", 5, 13, "~4~~A~ BRLIST: New entry ~3~~");
    frame.set_row_text(1, " Entry number :");
    frame.set_row_text(3, " Plots to plant :");
    frame.set_row_text(5, " Cross number   :");
    frame.set_row_text(7, " Generation     :");
    frame.set_row_text(9, " Parents        :");
    frame.set_row_text(11, " Code           :");
    ui::Field number = ui::make_field({.name = "BR_ENTNO", .column = 19, .row = 6, .width = 5, .level = 1,
                                       .flags = role::text, .colour = 4});
    ui::Field plots = input("BR_PLOTS", 21, 8, 5, "Number of plots to be planted.", true);
    ui::Field cross = input("BR_CROSS", 21, 10, 7,
                            "Cross Number. Usually a letter, a 2-digit year, and a 4-digit number.", false);
    ui::Field gen = input("BR_GENER", 21, 12, 4, "Generation Number.  For a new file this will typically be 1.",
                          true);
    ui::Field parents = input("BR_PAREN", 21, 14, 36,
                              "Parents.  Recommended to use method by Purdy, see AppendixH.", false);
    ui::Field code = input("BR_CODE", 21, 16, 6, "Code.  May be given to indicate major characters in the parents.",
                           false);
    ui::set_field_range(plots, 0, 32766);
    ui::set_field_range(gen, 0, 32766);
    ui::Form form;
    form.frame = &frame;
    form.entries = {{&number}, {&plots}, {&cross}, {&gen}, {&parents}, {&code}};
    ui::form_open(kit, form, nullptr, frame.row, frame.column);
    for (;;) {
        number.set_text(ui::fmt("%5d", df.ncases() + 1));
        plots.set_text("0");
        gen.set_text("1");
        for (ui::Field* f : {&cross, &parents, &code}) f->set_text("");
        for (ui::Field* f : {&number, &plots, &cross, &gen, &parents, &code}) ui::show_field(kit, *f, ui::show_mode::redraw);
        if (ui::form_run(kit, form) != 0) break;
        Entry e;
        e.plots = ui::read_whole(plots.text());
        e.cross = trimmed(cross);
        e.generation = ui::read_whole(gen.text());
        e.has_generation = true;
        e.parents = trimmed(parents);
        e.code = trimmed(code);
        if (!append(kit, df, e)) break;
    }
    ui::form_close(kit, form);
}

struct Selection {
    int plot = 0;
    int count = 0;
};

// Asks the selections of every plot that is no check; false on Esc.
bool ask_selections(ui::Kit& kit, const std::string& name, int lowest, int highest, int cycle,
                    std::vector<Selection>& out)
{
    ui::Field frame = panel("BR_SELEC", 10, 3, "~4~~A~ BRLIST: Selections ~3~~");
    ui::Field count = input("BR_NSEL", 60, 11, 5, "Give Number of Selections made for this plot (0 if no lines were selected)",
                            true);
    ui::set_field_range(count, 0, 32766);
    ui::Form form;
    form.frame = &frame;
    form.entries = {{&count}};
    ui::form_open(kit, form, nullptr, frame.row, frame.column);
    bool done = true;
    for (int p = lowest; p <= highest; ++p) {
        if (cycle >= 1 && (p - lowest) % cycle == 0) continue;
        frame.set_row_text(1, ui::fmt("  Number of Selections from %8.8s Plot %5d", name.c_str(), p));
        ui::show_field(kit, frame, ui::show_mode::redraw);
        count.set_text("0");
        ui::show_field(kit, count, ui::show_mode::redraw);
        if (ui::form_run(kit, form) != 0) {
            done = false;
            break;
        }
        const int n = ui::read_whole(count.text());
        if (n != 0) out.push_back({p, n});
    }
    ui::form_close(kit, form);
    return done;
}

void advance(ui::Kit& kit, datafile::DataFile& df, const std::string& typed, int lowest, int highest, int cycle,
             const datafile::DataFilePtr& last_year)
{
    std::string seed = ui::base_name(typed).substr(0, 6);
    for (char& ch : seed) ch = datafile::upper_ascii(ch);
    std::vector<Selection> selections;
    if (!ask_selections(kit, seed, lowest, highest, cycle, selections)) return;
    // Last year's entries, read once.
    std::vector<Entry> entries;
    for (int c = 1; c <= last_year->ncases(); ++c) {
        if (datafile::getcase(*last_year, c) != 0) {
            ui::errbox(kit, "File read ERROR", "Getcase while reading in BRLIST cases", 0, 0);
            continue;
        }
        entries.push_back(read_entry(*last_year));
    }
    const auto holds = [](const Entry& e, int p) { return e.has_range && e.lowest <= p && p <= e.highest; };
    const Entry* found = nullptr;
    for (const Selection& s : selections) {
        if (found == nullptr || !holds(*found, s.plot)) {
            found = nullptr;
            for (const Entry& e : entries)
                if (holds(e, s.plot)) {
                    found = &e;
                    break;
                }
        }
        if (found == nullptr) continue;
        Entry next = *found;
        next.source_file = seed;
        next.source_plot = s.plot;
        next.has_source_plot = true;
        next.plots = s.count;
        if (next.has_generation) next.generation += 1;  // a missing generation stays missing
        if (!append(kit, df, next)) continue;
    }
}

} // namespace

int brlist_run(ui::Kit& kit, datafile::DataFile& df)
{
    if (df.nvars() == 0 && !define_list(kit, df)) return 1;
    if (!is_brlist_file(df)) {
        ui::msgbox(kit, "BRseries", "This is not a BRLIST file", 0, 0);
        return 1;
    }
    ui::Field frame = panel("BR_PREVY", 5, 9, "~4~~A~ BRLIST ~3~~");
    frame.set_row_text(1, " Prev yr file:");
    frame.set_row_text(3, " Lowest Plot Number  :");
    frame.set_row_text(5, " Highest Plot Number :");
    frame.set_row_text(7, " Check Variety Cycle :");
    ui::Field name = input("BR_PFILE", 17, 6, 56, "File Name of Previous Year's List (leave blank if this is a new list)",
                           false);
    ui::Field low = input("BR_PLOW", 25, 8, 5, "Lowest plot number of last year's list", true);
    ui::Field high = input("BR_PHIGH", 25, 10, 5, "Highest plot number of last year's list", true);
    ui::Field cycle = input("BR_PCYCL", 25, 12, 5, "Check variety every X number of plots in last year's exp. (0 for none)",
                            true);
    for (ui::Field* f : {&low, &high, &cycle}) ui::set_field_range(*f, 0, 32766);
    ui::Form form;
    form.frame = &frame;
    form.entries = {{&name}, {&low}, {&high}, {&cycle}};
    ui::form_open(kit, form, nullptr, frame.row, frame.column);
    for (;;) {
        if (ui::form_run(kit, form) != 0) break;
        const std::string typed = trimmed(name);
        if (typed.empty()) {
            ui::form_close(kit, form);
            new_list(kit, df);
            return 0;
        }
        const int lowest = ui::read_whole(low.text()), highest = ui::read_whole(high.text());
        if (highest < lowest) continue;
        const std::optional<std::string> path = ui::prefspec(typed, false, false);
        if (!path) {
            ui::msgbox(kit, "File error", ui::fmt(" %s : Invalid File Name ", typed.c_str()), 0, 0);
            continue;
        }
        datafile::DataFilePtr last_year;
        if (datafile::initdfn(last_year, *path) != 0) {
            ui::errbox(kit, "File Access Error", typed, 0, 0);
            continue;
        }
        if (!is_brlist_file(*last_year)) {
            ui::msgbox(kit, "BRLIST", "This is not an BRLIST file", 0, 0);
            continue;
        }
        ui::form_close(kit, form);
        advance(kit, df, typed, lowest, highest, ui::read_whole(cycle.text()), last_year);
        return 0;
    }
    ui::form_close(kit, form);
    return 1;
}

} // namespace breeding::brseries
