#include "analyses/factor/factor_dialog.h"

#include <algorithm>
#include <cctype>

#include "analyses/factor/factor_panels.h"
#include "services/numeric_variables.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/format/fmt.h"
#include "ui/kit/key_codes.h"
#include "ui/select/choose_variables.h"
#include "ui/select/get_case_range.h"
#include "ui/select/pick_variable.h"
#include "ui/text/field_numbers.h"

namespace analyses::factor {

namespace {

constexpr const char* kTitle = "FACTOR";
constexpr int kLevelMin = -32768;
constexpr int kLevelMax = 32767;

int whole(const ui::Field& f) { return ui::read_whole(f.text()); }

// Blanks aside, an optional sign and digits: a level typed as "abc" or "2.5"
// is refused rather than read as 0 or 2.
bool is_whole_text(const std::string& text)
{
    std::size_t b = text.find_first_not_of(' ');
    if (b == std::string::npos) return false;
    const std::size_t e = text.find_last_not_of(' ') + 1;
    if (text[b] == '-' || text[b] == '+') ++b;
    if (b >= e) return false;
    for (std::size_t i = b; i < e; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

void show_whole(ui::Kit& kit, ui::Field& f, int v)
{
    f.set_text(ui::fmt("%6d", v));
    ui::show_field(kit, f, ui::show_mode::redraw);
}

bool same_start(const std::string& a, const std::string& b)
{
    if (a.size() < 3 || b.size() < 3) return false;
    for (std::size_t i = 0; i < 3; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

ui::FieldFunction picker(const datafile::DataFile& df)
{
    return [&df](ui::Kit& k, ui::Field& f) {
        const int n = ui::pick_variable(k, &df, " select a variable (press ESC to quit)", 2, 0);
        if (n > 0) {
            f.set_text(ui::fmt("%d", n));
            ui::show_field(k, f, ui::show_mode::redraw);
        }
        return 0;
    };
}

// Factor i of the model: its variable and levels.
int ask_factor(ui::Kit& kit, const datafile::DataFile& df, FactorRequest& request, std::size_t i,
               std::vector<FactorVariable>& done, const FactorVariable* earlier)
{
    const std::string& name = request.model.factor_names[i];
    ui::Field frame = make_var_bord(static_cast<int>(i), name);
    ui::Field varno = make_varno();
    ui::Field low = make_lowlevel();
    ui::Field high = make_hilevel();
    if (earlier != nullptr) {
        varno.set_text(ui::fmt("%6d", earlier->number));
        low.set_text(ui::fmt("%6d", earlier->lo));
        high.set_text(ui::fmt("%6d", earlier->hi));
    } else if (request.model.design != kCustomDesign) {
        if (const int v = suggested_variable(df, name); v > 0) varno.set_text(ui::fmt("%6d", v));
    }
    FactorVariable f;
    auto check_variable = [&](ui::Kit& k, ui::Field& field) {
        const int v = whole(field);
        datafile::VarInfo info;
        if (!is_whole_text(field.text()) || v < 1 || v > df.nvars()) {
            ui::message_error(k, kTitle, "ERROR: Out of Range!");
            return 1;
        }
        for (const FactorVariable& d : done)
            if (d.number == v) {
                ui::message_error(k, kTitle, "ERROR: You already used that variable!");
                return 1;
            }
        if (datafile::gettxt(df, v, info) != 0) {
            ui::errbox(k, kTitle, "ERROR: Failure while reading that variable", 0, 0);
            return 1;
        }
        if (info.is_text()) {
            ui::message_error(k, kTitle, "ERROR: That is a text variable!");
            return 1;
        }
        f.number = v;
        f.description = info.description;
        show_whole(k, field, v);
        return 0;
    };
    auto check_level = [&](ui::Kit& k, ui::Field& field) {
        const int v = whole(field);
        if (!is_whole_text(field.text())) {
            ui::message_error(k, kTitle, "ERROR: Please enter a whole number!");
            return 1;
        }
        if (v < kLevelMin || v > kLevelMax) {
            ui::message_error(k, kTitle, "ERROR: Out of Range!");
            return 1;
        }
        show_whole(k, field, v);
        return 0;
    };
    auto check_high = [&](ui::Kit& k, ui::Field& field) {
        if (check_level(k, field) != 0) return 1;
        if (whole(field) <= whole(low)) {
            ui::message_error(k, kTitle, "ERROR: That's smaller than the lowest level number!");
            return 1;
        }
        return 0;
    };
    ui::Form form;
    form.frame = &frame;
    form.entries = {{&varno, check_variable, picker(df)}, {&low, check_level, {}}, {&high, check_high, {}}};
    ui::form_open(kit, form, nullptr, frame.row, frame.column);
    const int status = ui::form_run(kit, form);
    ui::form_close(kit, form);
    if (status != 0) return 1;
    f.lo = whole(low);
    f.hi = whole(high);
    done.push_back(f);
    return 0;
}

// The factor list shown for confirmation: 1 on <ESC>, else 0 with yes set.
int confirm_factors(ui::Kit& kit, const FactorRequest& request, bool& yes)
{
    const std::size_t nf = request.factors.size();
    ui::Field panel = make_varinfo(static_cast<int>(nf));
    for (std::size_t i = 0; i < nf; ++i) {
        const FactorVariable& f = request.factors[i];
        panel.set_row_text(6 + static_cast<int>(i),
                           ui::fmt("%5d %-24.24s %-19.19s %5d %7d", static_cast<int>(i + 1), f.description.c_str(),
                                   request.model.factor_names[i].c_str(), f.lo, f.hi));
    }
    ui::show_field(kit, panel, ui::show_mode::window);
    ui::Field question = ui::make_field({.name = "ISOK1TXT", .column = 28, .row = 21, .width = 16, .height = 1,
                                         .level = 4, .colour = 0, .text = "Is this correct?"});
    ui::show_field(kit, question, ui::show_mode::window);
    ui::Field answer = make_isok1();
    ui::show_field(kit, answer, ui::show_mode::redraw);
    const int key = ui::edit_field(kit, answer, ui::edit_input_colour);
    ui::close_field(kit, question);
    ui::close_field(kit, panel);
    if (key == ui::key::esc) return 1;
    yes = answer.text().starts_with("Y");
    return 0;
}

int ask_factors(ui::Kit& kit, const datafile::DataFile& df, FactorRequest& request)
{
    const std::size_t nf = static_cast<std::size_t>(request.model.nf);
    for (;;) {
        std::vector<FactorVariable> done;
        for (std::size_t i = 0; i < nf; ++i) {
            const FactorVariable* earlier = i < request.factors.size() ? &request.factors[i] : nullptr;
            if (ask_factor(kit, df, request, i, done, earlier) != 0) return 1;
        }
        request.factors = done;
        bool yes = false;
        if (confirm_factors(kit, request, yes) != 0) return 1;
        if (!yes) continue;
        if (const long long n = cell_count(request.factors); n > kMaxCells) {
            ui::message_error(kit, kTitle,
                                    ui::fmt("ERROR: %lld factor combinations; at most %ld can be analyzed.", n,
                                            kMaxCells));
            continue;
        }
        return 0;
    }
}

bool is_factor(const FactorRequest& request, int v)
{
    return std::any_of(request.factors.begin(), request.factors.end(),
                       [v](const FactorVariable& f) { return f.number == v; });
}

int ask_covariate(ui::Kit& kit, const datafile::DataFile& df, FactorRequest& request)
{
    ui::Field frame = make_fac_covb();
    ui::Field field = make_fac_cov();
    ui::set_field_range(field, 1, df.nvars());
    ui::Form form;
    form.frame = &frame;
    form.entries = {{&field, {}, picker(df)}};
    ui::form_open(kit, form, nullptr, frame.row, frame.column);
    int status = 1;
    while (ui::form_run(kit, form) == 0) {
        const int v = whole(field);
        datafile::VarInfo info;
        if (datafile::gettxt(df, v, info) != 0) {
            ui::errbox(kit, kTitle, "ERROR: Failure while reading that variable", 0, 0);
        } else if (info.is_text()) {
            ui::message_error(kit, kTitle, "ERROR: That is a text variable!");
        } else if (is_factor(request, v)) {
            ui::message_error(kit, kTitle, "ERROR: That is one of the factors!");
        } else {
            request.covariate = v;
            request.covariate_description = info.description;
            status = 0;
            break;
        }
    }
    ui::form_close(kit, form);
    return status;
}

int ask_responses(ui::Kit& kit, const datafile::DataFile& df, FactorRequest& request)
{
    const int capacity = std::min(df.nvars() - request.model.nf - (request.covariance ? 1 : 0), kMaxResponses);
    if (capacity < 1) {
        ui::message_error(kit, kTitle, "ERROR: There aren't any other variables in your file to analyze!");
        return 1;
    }
    ui::Field hint = make_fac_chv(request.covariance);
    for (;;) {
        ui::show_field(kit, hint, ui::show_mode::window);
        ui::ListRequest list;
        list.capacity = capacity;
        const int status = ui::choose_variables(kit, &df, list);
        ui::close_field(kit, hint);
        if (status != 0) return 1;
        bool ok = true;
        std::vector<std::string> descriptions;
        for (int v : list.items) {
            datafile::VarInfo info;
            if (datafile::gettxt(df, v, info) != 0) {
                ui::errbox(kit, kTitle, ui::fmt("ERROR: Failure reading variable number %d.", v), 0, 0);
                ok = false;
            } else if (info.is_text()) {
                ui::message_error(kit, kTitle, ui::fmt("ERROR: Variable number %d is a TEXT variable!", v));
                ok = false;
            } else {
                if (is_factor(request, v)) {
                    ui::message_error(kit, kTitle, ui::fmt("ERROR: Variable number %d was chosen as a factor!", v));
                    ok = false;
                }
                if (request.covariance && v == request.covariate) {
                    ui::message_error(kit, kTitle, ui::fmt("ERROR: Variable number %d is your covariate!", v));
                    ok = false;
                }
            }
            if (!ok) break;
            descriptions.push_back(info.description);
        }
        if (!ok) continue;
        request.responses = list.items;
        request.response_descriptions = descriptions;
        return 0;
    }
}

} // namespace

long long cell_count(const std::vector<FactorVariable>& factors)
{
    long long n = 1;
    for (const FactorVariable& f : factors) {
        n *= f.levels();
        // Seven factors of at most 65,536 levels each would overflow; anything
        // this large is refused anyway.
        if (n > (1LL << 40)) return n;
    }
    return n;
}

int suggested_variable(const datafile::DataFile& df, const std::string& factor_name)
{
    if (factor_name.empty() || factor_name[0] == 'F') return 0;
    int found = 0;
    for (int v = 1; v <= df.nvars(); ++v) {
        datafile::VarInfo info;
        if (datafile::gettxt(df, v, info) == 0 && same_start(info.description, factor_name)) found = v;
    }
    return found;
}

int ask_factor_variables(ui::Kit& kit, const datafile::DataFile& df, FactorRequest& request)
{
    if (ask_factors(kit, df, request) != 0) return 1;
    if (request.covariance && ask_covariate(kit, df, request) != 0) return 1;
    request.first = request.last = 0;
    if (ui::get_case_range(kit, &df, request.first, request.last) != 0) return 1;
    if (ask_responses(kit, df, request) != 0) return 1;
    const int store = ui::ask_yes_no(kit, kTitle, "Do you want all means stored at the end of your file?");
    if (store < 0) return 1;
    request.store = store == 1;
    return 0;
}

} // namespace analyses::factor
