#include "analyses/hotellin/hotellin.h"

#include <algorithm>
#include <cstddef>
#include <new>

#include "analyses/hotellin/hotellin_compute.h"
#include "analyses/hotellin/hotellin_report.h"
#include "datafile/missing_value.h"
#include "datafile/selection.h"
#include "services/panels.h"
#include "services/report_file_sink.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/format/fmt.h"
#include "ui/output/report.h"
#include "ui/select/choose_variables.h"
#include "ui/select/get_case_range.h"
#include "ui/text/field_numbers.h"

namespace analyses::hotellin {

namespace {

namespace flag = ui::field_flag;

constexpr const char* kTitle = "HOTELLIN";
constexpr std::uint16_t kNumber = flag::input | flag::show_edit | flag::stay_at_end | flag::replace_first;
// The blocks of the analysis were sized in 16 bits; larger runs are refused
// with the memory messages rather than allocated short.
constexpr std::size_t kBlockLimit = 65535;

struct Request {
    bool from_disk = true;
    std::vector<int> vars[2];
    int first[2] = {0, 0}, last[2] = {0, 0};
};

int input_error(ui::Kit& kit, const std::string& text) { return ui::msgbox(kit, "Input Error", text, 0, 0); }

bool fits(std::size_t bytes, const char* what, ui::Kit& kit)
{
    if (bytes <= kBlockLimit) return true;
    ui::message_error(kit, kTitle, std::string("ERROR : Insufficient memory for ") + what);
    return false;
}

// The refusals of the two groups' choices, in the order they are checked;
// null when the groups can be read.
const char* group_refusal(const datafile::DataFile& df, const Request& r)
{
    const int n1 = r.last[0] - r.first[0] + 1, n2 = r.last[1] - r.first[1] + 1;
    if (n1 <= 0 || n2 <= 0) return "You must have at least one case in each group";
    if (n1 + n2 <= 2) return "The sum of the individuals in both groups must be at least three";
    if (r.vars[0].size() != r.vars[1].size()) return "The two groups must have the same number of variables";
    if (r.vars[0].empty()) return "You must select at least one variable per group";
    for (int v : r.vars[0])
        if (std::find(r.vars[1].begin(), r.vars[1].end(), v) != r.vars[1].end())
            return "You must select different variables for each group";
    for (const auto& list : r.vars)
        for (int v : list) {
            datafile::VarInfo info;
            if (datafile::gettxt(df, v, info) != 0 || info.is_text()) return "You must select numeric variables only";
        }
    return nullptr;
}

// 0 with both groups chosen, 1 on Esc.
int ask_groups(ui::Kit& kit, const datafile::DataFile& df, Request& r)
{
    ui::Field frame = ui::make_field({.name = "HT_DPRMT", .column = 2, .row = 14, .width = 36, .height = 3,
                                      .level = 1, .flags = flag::border, .colour = 0,
                                      .title = "~4~~A~ HOTELLIN ~3~~",
                                      .text = "\n  Enter necessary data for Group\n"});
    ui::Field group = ui::make_field({.name = "HT_GROUP", .column = 35, .row = 15, .width = 1, .level = 1,
                                      .colour = 4});
    ui::Form form;
    form.frame = &frame;
    form.entries = {{&group}};
    ui::form_open(kit, form, nullptr, 20, frame.column);
    int status = 0;
    for (;;) {
        for (int g = 0; g < 2 && status == 0; ++g) {
            group.set_text(ui::fmt("%1d", g + 1));
            ui::show_field(kit, group, ui::show_mode::redraw);
            ui::ListRequest list;
            list.capacity = df.nvars();
            if (ui::choose_variables(kit, &df, list) != 0) {
                status = 1;
                break;
            }
            r.vars[g] = list.items;
            ui::free_list(list);
            r.first[g] = r.last[g] = 0;
            if (ui::get_case_range(kit, &df, r.first[g], r.last[g]) != 0) status = 1;
        }
        if (status != 0) break;
        const char* refusal = group_refusal(df, r);
        if (refusal == nullptr) break;
        input_error(kit, refusal);
    }
    ui::form_close(kit, form);
    return status;
}

// One pass over the union of the two ranges; a case with a missing value
// among a group's variables is left out of that group only.
int read_groups(ui::Kit& kit, datafile::DataFile& df, const Request& r, Groups& groups)
{
    const int p = static_cast<int>(r.vars[0].size());
    groups.p = p;
    const std::size_t n = static_cast<std::size_t>(r.last[0] - r.first[0] + 1) + (r.last[1] - r.first[1] + 1);
    if (!fits(n * p * 4, "x", kit) || !fits(2 * static_cast<std::size_t>(p) * n * 4, "warr", kit)) return 1;
    std::vector<double>* rows[2] = {&groups.group1, &groups.group2};
    std::vector<double> values(static_cast<std::size_t>(p));
    const int from = std::min(r.first[0], r.first[1]), to = std::max(r.last[0], r.last[1]);
    for (int c = from; c <= to; ++c) {
        if (datafile::getcase(df, c) != 0) {
            ui::errbox(kit, "File read ERROR", "Getcase while getting values.", 1, 0);
            return 1;
        }
        if (datafile::case_selected() == 0) continue;
        for (int g = 0; g < 2; ++g) {
            if (c < r.first[g] || c > r.last[g]) continue;
            bool complete = true;
            for (int i = 0; i < p && complete; ++i) {
                datafile::VarValue v;
                complete = datafile::getvar(df, r.vars[g][static_cast<std::size_t>(i)], v) == 0 && !v.is_text() &&
                           v.number != datafile::missing_value();
                values[static_cast<std::size_t>(i)] = v.number;
            }
            if (complete) rows[g]->insert(rows[g]->end(), values.begin(), values.end());
        }
    }
    if (groups.n1() == 0 || groups.n2() == 0) {
        input_error(kit, "One or more of the variables you indicated had no valid data values.");
        return 1;
    }
    // Counted after the missing values are dropped: fewer would leave F
    // without denominator degrees of freedom.
    if (groups.n1() + groups.n2() < p + 2) {
        input_error(kit, ui::fmt("The sum of the individuals in both groups must be at least %d", p + 2));
        return 1;
    }
    return 0;
}

ui::Field number_field(const char* name, int row, const char* prompt)
{
    return ui::make_field({.name = name, .column = 37, .row = row, .width = 4, .level = 1,
                           .flags = kNumber | flag::ranged, .colour = 1, .prompt = prompt, .range = "//1//",
                           .text = "1"});
}

int read_keyboard(ui::Kit& kit, Groups& groups)
{
    ui::Field frame = ui::make_field({.name = "HT_INPUT", .column = 1, .row = 5, .width = 42, .height = 7,
                                      .level = 1, .flags = flag::border, .colour = 0,
                                      .title = "~4~~A~ HOTELLIN Input Panel ~3~~",
                                      .text = "\n  Number of Variables per Group   :\n"
                                              "\n  Number of Individuals in Group 1:\n"
                                              "\n  Number of Individuals in Group 2:\n"});
    ui::Field nvars = number_field("HT_NVARS", 6, "Number of Variables in a Group when reading from the keyboard");
    ui::Field n1f = number_field("HT_GRUP1", 8, "Number of Individuals in Group 1 when reading from keyboard");
    ui::Field n2f = number_field("HT_GRUP2", 10, "Number of Individuals in Group 2 when reading from keyboard");
    ui::Form counts;
    counts.frame = &frame;
    counts.entries = {{&nvars}, {&n1f}, {&n2f}};
    ui::form_open(kit, counts, nullptr, 6, 0);
    int p = 0, n[2] = {0, 0};
    for (;;) {
        if (ui::form_run(kit, counts) != 0) {
            ui::form_close(kit, counts);
            return 1;
        }
        p = ui::read_whole(nvars.text());
        n[0] = ui::read_whole(n1f.text());
        n[1] = ui::read_whole(n2f.text());
        if (n[0] + n[1] < 3) {
            input_error(kit, "The sum of the individuals in both groups must be at least three");
        } else if (n[0] + n[1] < p + 2) {
            input_error(kit, ui::fmt("The sum of the individuals in both groups must be at least %d", p + 2));
        } else {
            break;
        }
    }
    ui::form_close(kit, counts);
    if (!fits(static_cast<std::size_t>(n[0] + n[1]) * p * 4, "x", kit)) return 1;
    groups.p = p;

    ui::Field box = ui::make_field({.name = "HT_KEYBD", .column = 1, .row = 19, .width = 57, .height = 3,
                                    .level = 1, .flags = flag::border, .colour = 0,
                                    .title = "~4~~A~ Input Values ~3~~",
                                    .text = "\n Group:   Individual:      Variable:      :\n"});
    ui::Field og = ui::make_field({.name = "HT_OGRUP", .column = 9, .row = 20, .width = 1, .level = 1, .colour = 4});
    ui::Field oi = ui::make_field({.name = "HT_OINDV", .column = 23, .row = 20, .width = 4, .level = 1, .colour = 4});
    ui::Field ov = ui::make_field({.name = "HT_OVAR", .column = 38, .row = 20, .width = 4, .level = 1, .colour = 4});
    ui::Field value = ui::make_field({.name = "HT_KVAL", .column = 45, .row = 20, .width = 11, .level = 1,
                                      .flags = kNumber | flag::two_decimals, .colour = 1, .text = "0.00"});
    ui::Form values;
    values.frame = &box;
    values.entries = {{&og}, {&oi}, {&ov}, {&value}};
    ui::form_open(kit, values, nullptr, 0, 0);
    std::vector<double>* rows[2] = {&groups.group1, &groups.group2};
    for (int g = 0; g < 2; ++g) {
        og.set_text(ui::fmt("%d", g + 1));
        for (int i = 1; i <= n[g]; ++i)
            for (int j = 1; j <= p; ++j) {
                oi.set_text(ui::fmt("%-4d", i));
                ov.set_text(ui::fmt("%-3d", j));
                for (ui::Field* f : {&og, &oi, &ov}) ui::show_field(kit, *f, ui::show_mode::redraw);
                if (ui::form_run(kit, values) != 0) {
                    ui::form_close(kit, values);
                    return 1;
                }
                rows[g]->push_back(static_cast<float>(ui::read_real(value.text())));
            }
    }
    ui::form_close(kit, values);
    return 0;
}

} // namespace

int hotellin_entry(ui::Kit& kit, datafile::DataFile* active)
{
    if (active == nullptr) return 1;
    datafile::DataFile& df = *active;
    ui::Field title = services::make_title_panel({.name = "HT_TITLE",
                                                  .column = 14,
                                                  .row = 5,
                                                  .width = 53,
                                                  .height = 12,
                                                  .spaced_name = " H O T E L L I N ",
                                                  .purpose = {"", "         Purpose:", "",
                                                              "         Tests the equality of means of multi-",
                                                              "         variate normal distributions."}});
    title.set_row_text(2, "         Hotellings' T-Squared for Two Groups");
    services::show_title_panel(kit, title);

    const int answer =
        ui::ask_yes_no(kit, kTitle, "Do you want to read your values from your VERDA Data File (Y/N)? ");
    if (answer < 0) return 1;
    Request request;
    request.from_disk = answer == 1;
    Groups groups;
    if (request.from_disk) {
        if (ask_groups(kit, df, request) != 0) return 1;
        if (read_groups(kit, df, request, groups) != 0) return 1;
    } else if (read_keyboard(kit, groups) != 0) {
        return 1;
    }
    const std::size_t p = static_cast<std::size_t>(groups.p);
    if (!fits(p * p * 4, "arrays", kit) || !fits(p * p * 8, "ir,ic,ad", kit)) return 1;
    const HotellinResult result = compute_hotellin(groups);
    if (result.singular) {
        ui::msgbox(kit, "Data Error", "The covariance matrix has a determinant 0.0.  The test cannot proceed.", 0, 0);
        return 1;
    }
    ui::Report report;
    if (!report.open(kit)) return 1;
    services::ReportFileSink sink(report);
    write_hotellin_report(sink, {.from_disk = request.from_disk,
                                 .data_file_name = df.name(),
                                 .title = df.title(),
                                 .codes = services::configured_printer_codes(),
                                 .result = &result});
    report.finish(kit);
    return 0;
}

} // namespace analyses::hotellin
