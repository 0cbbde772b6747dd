#include "analyses/freq/freq_dialog.h"

#include <algorithm>
#include <array>

#include "services/panels.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/format/fmt.h"
#include "ui/select/choose_variables.h"
#include "ui/select/get_case_range.h"
#include "ui/select/pick_variable.h"
#include "ui/text/field_numbers.h"
#include "ui/text/text.h"

namespace analyses::freq {

namespace {

namespace role = ui::field_role;
namespace flag = ui::field_flag;

constexpr const char* kTitle = "FREQ";
constexpr int kMaxGroups = 200;

int refuse(ui::Kit& kit, const std::string& text) { return ui::message_error(kit, kTitle, text); }

ui::Field box(const char* name, int column, int row, int width, int height, const char* title, const char* text)
{
    return ui::make_field({.name = name, .column = column, .row = row, .width = width, .height = height, .level = 1,
                           .flags = role::panel, .colour = 0, .title = title, .text = text});
}

// 0 when the description form was accepted.
int ask_description(ui::Kit& kit, FreqSettings& s)
{
    ui::Field frame = box("FREQ_PRB", 8, 6, 64, 5, "~4~~A~ FREQ: Table Description Parameters ~3~~",
                          "\n   Would you like a one-way table or a two-way table?\n"
                          "\n   Would you like to have automatic grouping?\n");
    // The text starts as neither item; SPACEBAR goes to ONE first.
    ui::Field which = ui::make_field({.name = "FREQ_OTW", .column = 65, .row = 7, .width = 3, .level = 1,
                                      .flags = role::text_input | flag::upper_case, .colour = 1,
                                      .input_type = ui::input_type::choice, .choices = "/B/ONE/TWO/",
                                      .text = "O/T"});
    // A choice of Yes and No rather than a yes/no answer, which would not
    // take "Y/N" standing: the form untouched means automatic grouping.
    ui::Field automatic = ui::make_field({.name = "FREQ_AUT", .column = 65, .row = 9, .width = 3, .level = 1,
                                          .flags = role::text_input | flag::upper_case, .colour = 1,
                                          .input_type = ui::input_type::choice, .choices = "/B/YES/NO/",
                                          .text = "Y/N"});
    ui::Form form;
    form.frame = &frame;
    form.entries = {{&which}, {&automatic}};
    ui::form_open(kit, form, kTitle, 0, 0);
    const int status = ui::form_run(kit, form);
    ui::form_close(kit, form);
    if (status != 0) {
        ui::clear_screen(kit);
        return 1;
    }
    s.two_way = which.text().empty() || which.text()[0] != 'O';
    s.automatic = !automatic.text().empty() && automatic.text()[0] == 'Y';
    return 0;
}

// The variables of one choice (rows, columns or the one-way ones), numeric
// and readable; 1 on Esc.
int choose_group(ui::Kit& kit, const datafile::DataFile& df, ui::Field& hint, int capacity,
                 std::vector<FreqVariable>& out)
{
    services::OpenWindow window(kit, hint);
    for (;;) {
        ui::ListRequest list;
        list.capacity = capacity;
        if (ui::choose_variables(kit, &df, list) != 0) return 1;
        const std::vector<int> chosen = list.items;
        ui::free_list(list);
        if (chosen.empty()) {
            refuse(kit, "ERROR: You need select at least 1 variable!");
            continue;
        }
        std::vector<FreqVariable> vars;
        bool again = false;
        for (int n : chosen) {
            datafile::VarInfo info;
            if (datafile::gettxt(df, n, info) != 0) {
                ui::errbox(kit, kTitle, ui::fmt("ERROR: Couldn't find information for variable number %d.", n), 0, 0);
                again = true;
                break;
            }
            if (info.is_text()) {
                refuse(kit, ui::fmt("ERROR: Variable number %d is a text variable.", n));
                again = true;
                break;
            }
            vars.push_back({.number = n, .decimals = info.right, .grouping = {}});
        }
        if (again) continue;
        out.insert(out.end(), vars.begin(), vars.end());
        return 0;
    }
}

int ask_automatic(ui::Kit& kit, const datafile::DataFile& df, FreqSettings& s)
{
    if (!s.two_way) {
        ui::Field hint = box("FRQ_SELV", 12, 21, 56, 3, "~4~~A~ FREQ: Automatic Grouping ~3~~",
                             "\n    Choose the variables you wish to have tabulated.    \n");
        return choose_group(kit, df, hint, 20, s.variables);
    }
    ui::Field rows = box("FRQ_SRWP", 6, 19, 68, 5, "~4~~A~ FREQ: Row Variable Selection ~3~~",
                         "\n  Select the variables you want to use for row variables.  Each of  \n"
                         "  these variables will be paired with each of the column variables  \n"
                         "                    which you will select next.                     \n");
    if (choose_group(kit, df, rows, 8, s.variables) != 0) return 1;
    s.rows = static_cast<int>(s.variables.size());
    ui::Field cols = box("FRQ_SCLP", 6, 19, 68, 5, "~4~~A~ FREQ: Column Variable Selection ~3~~",
                         "\n  Select the variables you want to use for column variables.  Each  \n"
                         "  of these variables will be paired with each of the row variables  \n"
                         "                   which you have just selected.                    \n");
    return choose_group(kit, df, cols, 8, s.variables);
}

ui::Field count_field(const char* name, int column, int row, int width, int high)
{
    ui::Field f = ui::make_field({.name = name, .column = column, .row = row, .width = width, .level = 1,
                                  .flags = role::number_input, .colour = 1, .extension = true});
    ui::set_field_range(f, 0, high);
    return f;
}

int check_count(ui::Kit& kit, ui::Field& f)
{
    const int n = ui::read_whole(f.text());
    if (n == 0) {
        ui::message_error(kit, "FREQ: Not enough variables", "You need to analyze SOME variables!");
        return 1;
    }
    f.set_text(ui::fmt("%4d", n));
    ui::show_field(kit, f, ui::show_mode::redraw);
    return 0;
}

// How many variables (one-way) or rows and columns (two-way); 1 on Esc.
int ask_counts(ui::Kit& kit, const datafile::DataFile& df, FreqSettings& s, int& total)
{
    ui::Form form;
    ui::Field frame, a, b;
    if (!s.two_way) {
        frame = box("FRQ_NVR1", 13, 9, 55, 3, "~4~~A~ FREQ ~3~~",
                    "\n  How many variables would you like to analyze?        \n");
        a = count_field("FRQ_NVAR", 61, 10, 5, std::min(df.nvars(), 20));
        form.entries = {{&a, check_count}};
    } else {
        frame = box("FRQ_NMRC", 8, 6, 60, 10, "~4~~A~ FREQ ~3~~",
                    "\n      You will now be asked to enter some row variables     \n"
                    "    and some column variables.  Each row variable will      \n"
                    "    be paired with each column variable to produce your     \n"
                    "    two way frequency tables.                               \n"
                    "\n   How many row variables would you like to use?            \n"
                    "\n   How many column variables would you like to use?         \n");
        a = count_field("FRQ_NROW", 60, 12, 6, std::min(df.nvars(), 8));
        b = count_field("FRQ_NCOL", 60, 14, 6, std::min(df.nvars(), 8));
        form.entries = {{&a, check_count}, {&b, check_count}};
    }
    form.frame = &frame;
    ui::form_open(kit, form, nullptr, frame.row, frame.column);
    const int status = ui::form_run(kit, form);
    ui::form_close(kit, form);
    if (status != 0) return 1;
    if (!s.two_way) {
        total = ui::read_whole(a.text());
    } else {
        s.rows = ui::read_whole(a.text());
        total = s.rows + ui::read_whole(b.text());
    }
    return 0;
}

const char* const kOrdinals[20] = {"First",      "Second",     "Third",      "Fourth",      "Fifth",
                                   "Sixth",      "Seventh",    "Eighth",     "Ninth",       "Tenth",
                                   "Eleventh",   "Twelfth",    "Thirteenth", "Fourteenth",  "Fifteenth",
                                   "Sixteenth",  "Seventeenth", "Eighteenth", "Ninteenth",   "Twentieth"};

// One variable's form, until its groups are few enough; 1 on Esc.
int ask_variable(ui::Kit& kit, const datafile::DataFile& df, const FreqSettings& s, int k, FreqVariable& v)
{
    const std::string title =
        !s.two_way ? ui::fmt("FREQ: %s Variable", kOrdinals[k])
        : k < s.rows ? ui::fmt("FREQ: %s Row Variable", kOrdinals[k])
                     : ui::fmt("FREQ: %s Column Variable", kOrdinals[k - s.rows]);
    for (;;) {
        ui::Field frame = box("FREQ_VRS", 11, 7, 58, 9, nullptr,
                              "\n  What is the variable number?\n"
                              "\n  What is the lowest value?\n"
                              "\n  What is the highest value?\n"
                              "\n  What is the distance between groups (divisor)?\n");
        std::array<ui::Field, 4> f;
        const char* names[4] = {"FREQ_VNO", "FREQ_LOW", "FREQ_HI", "FREQ_WID"};
        for (int i = 0; i < 4; ++i)
            f[static_cast<std::size_t>(i)] =
                ui::make_field({.name = names[i], .column = 60, .row = 8 + 2 * i, .width = 8, .level = 1,
                                .flags = static_cast<std::uint16_t>(role::text_input | flag::replace_first),
                                .colour = 1});
        const auto rewrite = [](ui::Kit& k2, ui::Field& field, const std::string& text) {
            field.set_text(text);
            ui::show_field(k2, field, ui::show_mode::redraw);
            return 0;
        };
        const auto real = [](const ui::Field& field) { return ui::read_real(field.text()); };
        auto check_variable = [&](ui::Kit& k2, ui::Field& field) {
            const int n = ui::read_whole(field.text());
            for (int j = 0; j < k; ++j)
                if (s.variables[static_cast<std::size_t>(j)].number == n) return refuse(k2, "ERROR: You already used that variable."), 1;
            rewrite(k2, field, ui::fmt("%4d", n));
            datafile::VarInfo info;
            if (datafile::gettxt(df, n, info) != 0) {
                ui::errbox(k2, kTitle, "ERROR: Couldn't find information for that variable.", 0, 0);
                return 1;
            }
            if (info.is_text()) return refuse(k2, "ERROR: That is a text variable."), 1;
            v.number = n;
            v.decimals = info.right;
            return 0;
        };
        auto pick = [&df, &rewrite](ui::Kit& k2, ui::Field& field) {
            const int n = ui::pick_variable(k2, &df, "Choose the variable number:", 0, 0);
            if (n > 0) rewrite(k2, field, ui::fmt("%4d", n));
            return 0;
        };
        auto check_low = [&](ui::Kit& k2, ui::Field& field) {
            if (ui::check_real_number(k2, field) != 0) return 1;
            return rewrite(k2, field, ui::fmt("%7.2f", real(field)));
        };
        auto check_high = [&](ui::Kit& k2, ui::Field& field) {
            if (ui::check_real_number(k2, field) != 0) return 1;
            if (real(f[1]) >= real(field))
                return refuse(k2, "Your high value must be bigger than your low value!"), 1;
            return rewrite(k2, field, ui::fmt("%7.2f", real(field)));
        };
        auto check_divisor = [&](ui::Kit& k2, ui::Field& field) {
            if (ui::check_real_number(k2, field) != 0) return 1;
            // The divisor is used as rewritten: 0.001 would become 0.00.
            const double rounded = ui::read_real(ui::fmt("%7.2f", real(field)));
            if (!(rounded > 0)) return refuse(k2, "Your divisor must be greater than zero!"), 1;
            if (!(real(f[2]) - real(f[1]) >= rounded))
                return refuse(k2, "Your divisor must be less than the hi value minus the low value!"), 1;
            return rewrite(k2, field, ui::fmt("%7.2f", rounded));
        };
        ui::Form form;
        form.frame = &frame;
        form.entries = {{&f[0], check_variable, pick}, {&f[1], check_low}, {&f[2], check_high}, {&f[3], check_divisor}};
        ui::form_open(kit, form, title.c_str(), 0, 0);
        const int status = ui::form_run(kit, form);
        ui::form_close(kit, form);
        if (status != 0) return 1;
        const ManualGroups m = manual_grouping(real(f[1]), real(f[2]), real(f[3]));
        if (m.groups <= kMaxGroups) {
            v.grouping = m.grouping;
            return 0;
        }
        if (ui::message_error(kit, kTitle,
                              ui::fmt("ERROR:  Too many groups (the maximum allowable is %d).  Try again.", kMaxGroups)))
            return 1;
    }
}

} // namespace

int ask_freq_settings(ui::Kit& kit, const datafile::DataFile& df, FreqSettings& s)
{
    if (ui::get_case_range(kit, &df, s.first, s.last) != 0) return 1;
    if (ask_description(kit, s) != 0) return 1;
    if (s.automatic) return ask_automatic(kit, df, s);
    int total = 0;
    if (ask_counts(kit, df, s, total) != 0) return 1;
    s.variables.assign(static_cast<std::size_t>(total), FreqVariable{});
    for (int k = 0; k < total; ++k)
        if (ask_variable(kit, df, s, k, s.variables[static_cast<std::size_t>(k)]) != 0) return 1;
    return 0;
}

} // namespace analyses::freq
