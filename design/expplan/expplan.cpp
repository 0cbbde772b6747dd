#include "design/expplan/expplan.h"

#include <cctype>
#include <cstddef>
#include <new>
#include <string>
#include <vector>

#include "design/expplan/expplan_layout.h"
#include "design/expplan/expplan_panels.h"
#include "services/panels.h"
#include "services/store_values.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/format/fmt.h"
#include "ui/kit/key_codes.h"
#include "ui/text/field_numbers.h"
#include "ui/text/text.h"

namespace design::expplan {

namespace {

constexpr const char* kInputError = "Input Parameters ERROR";

struct Plan {
    int reps = 1;
    int factors = 1;
    int splits = 0;
    bool randomize_first = false;
    int seed = 1;
    bool new_file = false;
    std::vector<std::string> names;
    std::vector<int> lowest, levels;
    std::vector<bool> text_factor;
    std::vector<int> sizes;
    int treatments = 1;
};

// The seed as typed: one whole number 0..32767, blanks aside; -1 otherwise.
int seed_of(const std::string& text)
{
    const std::string t = ui::trim_right(text.substr(std::min(text.find_first_not_of(' '), text.size())));
    if (t.empty() || t.size() > 5) return -1;
    for (char c : t)
        if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
    const int v = std::stoi(t);
    return v <= 32767 ? v : -1;
}

struct DesignPanel {
    ui::Field frame = make_ep_input();
    ui::Field reps = make_ep_reps(), facs = make_ep_facs(), split = make_ep_split();
    ui::Field rnd1 = make_ep_rnd1(), srand = make_ep_srand();
    ui::Form form{&frame, "0", {{&reps}, {&facs}, {&split}, {&rnd1}, {&srand}}};
};

// The design panel until its checks pass; false for Esc.
bool ask_design(ui::Kit& kit, const datafile::DataFile& df, DesignPanel& p, Plan& plan)
{
    ui::form_open(kit, p.form, "EXPPLAN Input Panel (<F10> when done)", 0, 0);
    bool accepted = false;
    while (!accepted && ui::form_run(kit, p.form) == 0) {
        plan.reps = ui::read_whole(p.reps.text());
        plan.factors = ui::read_whole(p.facs.text());
        plan.splits = ui::read_whole(p.split.text());
        plan.randomize_first = !p.rnd1.text().empty() && p.rnd1.text()[0] == 'Y';
        plan.seed = seed_of(p.srand.text());
        if (plan.splits + 1 > plan.factors)
            ui::message_error(kit, kInputError, "Number of splits must be less than the number of factors");
        else if (df.nvars() > 0 && plan.factors + 2 > df.nvars())
            ui::message_error(kit, kInputError, "Experiment and file have different number of factors");
        else if (plan.seed < 0)
            ui::message_error(kit, kInputError, "Seed value must be between 0 and 32767 inclusive");
        else
            accepted = true;
    }
    ui::form_close(kit, p.form);
    return accepted;
}

// Factor i's panel until its number of levels keeps T within 9999; false
// for Esc.
bool ask_factor(ui::Kit& kit, const datafile::DataFile& df, int i, Plan& plan, int t_before,
                std::vector<std::string>& typed_names)
{
    ui::Field frame = make_ep_fact();
    ui::Field name = make_ep_name(plan.new_file);
    ui::Field low = make_ep_lolvl(), count = make_ep_ilvls();
    const int var = i + 3;
    bool text_factor = false;
    if (plan.new_file) {
        name.set_text(typed_names[static_cast<std::size_t>(i)]);
    } else {
        datafile::VarInfo info;
        if (datafile::gettxt(df, var, info) != 0) {
            ui::errbox(kit, "File read ERROR", "Gettxt while setup in EXPPLAN", 0, 0);
        } else {
            name.set_text(info.description);
            text_factor = info.is_text();
        }
    }
    ui::Form form{&frame, "0", {{&name}, {&low}, {&count}}};
    const std::string title = ui::fmt("Factor %1d, Var # %-3d", i + 1, var);
    ui::form_open(kit, form, title.c_str(), 0, 0);
    bool accepted = false;
    while (!accepted && ui::form_run(kit, form) == 0) {
        const int n = ui::read_whole(count.text());
        if (static_cast<long>(t_before) * n > kMaxTreatments)
            ui::message_error(kit, kInputError,
                              ui::fmt("Number of treatments must not be greater than %d (%d x %d)", kMaxTreatments,
                                      t_before, n));
        else
            accepted = true;
    }
    ui::form_close(kit, form);
    if (!accepted) return false;
    if (plan.new_file) typed_names[static_cast<std::size_t>(i)] = ui::trim_right(name.text());
    plan.names.push_back(ui::trim_right(name.text()));
    plan.lowest.push_back(ui::read_whole(low.text()));
    plan.levels.push_back(ui::read_whole(count.text()));
    plan.text_factor.push_back(text_factor);
    if (text_factor) ui::msgbox(kit, "File read ERROR", "This factor in NOT numeric", 0, 0);
    return true;
}

// The split panel until the sizes multiply to T; false for Esc.
bool ask_sizes(ui::Kit& kit, Plan& plan)
{
    const int n = plan.splits + 1;
    ui::Field frame = make_ep_splt(n);
    std::vector<ui::Field> sizes;
    sizes.reserve(static_cast<std::size_t>(n));
    ui::Form form{&frame, "0", {}};
    for (int k = 1; k <= n; ++k) {
        sizes.push_back(make_ep_plsz(k));
        ui::set_field_range(sizes.back(), 1, plan.treatments);
    }
    for (ui::Field& f : sizes) form.entries.push_back({&f});
    ui::form_open(kit, form, "EXPPLAN Split Plot", 0, 0);
    bool accepted = false;
    while (!accepted && ui::form_run(kit, form) == 0) {
        plan.sizes.clear();
        long product = 1;
        for (const ui::Field& f : sizes) {
            plan.sizes.push_back(ui::read_whole(f.text()));
            product *= plan.sizes.back();
            if (product > kMaxTreatments) product = kMaxTreatments + 1;
        }
        if (product != plan.treatments)
            ui::message_error(kit, kInputError,
                              ui::fmt("Product of levels must equal the number of treatments (%ld <> %d)", product,
                                      plan.treatments));
        else
            accepted = true;
    }
    ui::form_close(kit, form);
    return accepted;
}

// Every input, checked; false when the user left.
bool ask_plan(ui::Kit& kit, const datafile::DataFile& df, Plan& plan)
{
    DesignPanel design;
    std::vector<std::string> typed_names(kMaxFactors);
    for (;;) {
        if (!ask_design(kit, df, design, plan)) return false;
        plan.new_file = df.nvars() == 0;
        plan.names.clear();
        plan.lowest.clear();
        plan.levels.clear();
        plan.text_factor.clear();
        plan.treatments = 1;
        for (int i = 0; i < plan.factors; ++i) {
            if (!ask_factor(kit, df, i, plan, plan.treatments, typed_names)) return false;
            plan.treatments *= plan.levels.back();
        }
        plan.sizes = implied_plot_sizes(plan.levels, plan.splits);
        if (plan.sizes.empty() && !ask_sizes(kit, plan)) return false;
        const long cases = static_cast<long>(plan.reps) * plan.treatments;
        if (df.ncases() + cases > datafile::kMaxCases) {
            ui::message_error(kit, kInputError,
                              ui::fmt("The design has %ld plots; the file has room for %d more cases", cases,
                                      datafile::kMaxCases - df.ncases()));
            continue;
        }
        return true;
    }
}

// The variables of a new file, all at once. False after the error box.
bool define_design_variables(ui::Kit& kit, datafile::DataFile& df, const Plan& plan)
{
    auto numeric = [](const std::string& description) {
        datafile::VarInfo v;
        v.type = 'N';
        v.description = description;
        v.width = datafile::kNumericWidth;
        v.left = 6;
        v.right = 0;
        return v;
    };
    std::vector<datafile::VarInfo> defs{numeric("REPLICATION"), numeric("PLOT NO.")};
    for (const std::string& n : plan.names) defs.push_back(numeric(n));
    const services::StoreOutcome out = services::define_variables(df, defs);
    if (out.ok()) return true;
    if (out.failed_call != nullptr && out.failed_at <= 2)
        ui::errbox(kit, "File write ERROR", "Putdef while defining text", 0, 0);
    else
        ui::errbox(kit, "File Write ERROR", "Lack of room in file to define all the experiments", 0, 0);
    return false;
}

void generate(ui::Kit& kit, datafile::DataFile& df, const Plan& plan)
{
    ui::Field frame = make_ep_repp();
    ui::Field repno = make_ep_repno(), loplt = make_ep_loplt();
    ui::set_field_range(loplt, 0, kMaxTreatments - plan.treatments);
    ui::Form form{&frame, "0", {{&repno}, {&loplt}}};
    ui::form_open(kit, form, "EXPPLAN", 0, 0);
    Lcg rng(static_cast<std::uint32_t>(plan.seed));
    for (int r = 1; r <= plan.reps; ++r) {
        std::vector<int> order;
        try {
            order = treatment_order(plan.sizes, r > 1 || plan.randomize_first, rng);
        } catch (const std::bad_alloc&) {
            ui::message_error(kit, "Insufficient Memory", "Select fewer treats.");
            break;
        }
        repno.set_text(ui::fmt("%-4d", r));
        ui::show_field(kit, repno, ui::show_mode::redraw);
        if (ui::form_run(kit, form) != 0) break;
        const int lowest_plot = ui::read_whole(loplt.text());
        const int first = df.ncases() + 1;
        const services::StoreOutcome out =
            services::store_values(df, first, first + plan.treatments - 1, [&](services::CaseValues& c) {
                const int k = c.case_number() - first;
                c.set(1, r);
                c.set(2, lowest_plot + k);
                const std::vector<int> lv =
                    treatment_levels(order[static_cast<std::size_t>(k)], plan.levels, plan.lowest);
                for (std::size_t f = 0; f < lv.size(); ++f) {
                    const int var = static_cast<int>(f) + 3;
                    // A text factor of an existing file gets its level as text.
                    if (plan.text_factor[f])
                        c.set(var, std::to_string(lv[f]));
                    else
                        c.set(var, lv[f]);
                }
                return services::CaseAction::write;
            });
        if (!out.ok()) {
            if (out.failed_call != nullptr && std::string(out.failed_call) == "blankcase")
                ui::errbox(kit, "File write ERROR", "", 0, 0);
            else
                ui::errbox(kit, "File write ERROR", "Putcase while put rep", 0, 0);
            break;
        }
    }
    ui::form_close(kit, form);
}

} // namespace

int expplan_run(ui::Kit& kit, datafile::DataFile& df)
{
    ui::Field title = make_hed_epbd();
    ui::show_field(kit, title, ui::show_mode::window);
    const int key = ui::wait_key(kit, 180);
    ui::close_field(kit, title);
    if (key != 0 && ui::key::from_raw(key) == ui::key::esc) return 0;
    Plan plan;
    if (!ask_plan(kit, df, plan)) return 0;
    if (plan.new_file && !define_design_variables(kit, df, plan)) return 0;
    generate(kit, df, plan);
    return 0;
}

} // namespace design::expplan
