#include "analyses/probit/probit.h"

#include <array>
#include <vector>

#include "analyses/probit/probit_compute.h"
#include "analyses/probit/probit_report.h"
#include "datafile/missing_value.h"
#include "services/case_pass.h"
#include "services/panels.h"
#include "services/report_file_sink.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/format/fmt.h"
#include "ui/output/report.h"
#include "ui/progress/progress.h"
#include "ui/select/pick_variable.h"
#include "ui/text/field_numbers.h"
#include "ui/text/text.h"

namespace analyses::probit {

namespace {

namespace role = ui::field_role;

constexpr const char* kErrorTitle = "Press <ENTER> to continue";

int refuse(ui::Kit& kit, const std::string& text) { return ui::message_error(kit, kErrorTitle, text); }

// Writes a number and its closing bracket into the gap of "(1 -   )" on a
// panel row: right after the dash, as many positions as the gap holds.
void fill_gap(ui::Field& box, int row, const std::string& number_and_bracket)
{
    std::string text = box.row_text(row);
    const std::size_t dash = text.find(" -");
    text.replace(dash + 2, number_and_bracket.size(), number_and_bracket);
    box.set_row_text(row, text);
}

struct Request {
    int k = 0;
    double control = 0;
    std::array<int, 3> vars{};  // levels, used, responding
    int first = 0, last = 0;
};

// The numbers form until the control proportion is one; 1 on Esc.
int ask_numbers(ui::Kit& kit, const datafile::DataFile& df, Request& r)
{
    ui::Field box = ui::make_field(
        {.name = "NUM_PTBD", .column = 1, .row = 1, .width = 76, .height = 5, .level = 1, .flags = role::panel,
         .colour = 0,
         .text = "\n Enter the number of concentrations used in your experiment (2 -   ) :      \n"
                 "\n Enter the proportion of controls responding (0 - .99999) :\n"});
    // A probit line needs two doses at least.
    fill_gap(box, 1, ui::fmt("%3d)", df.ncases()));
    ui::Field count = ui::make_field({.name = "NUM_PTCN", .column = 72, .row = 2, .width = 4, .level = 1,
                                      .flags = role::number_input, .colour = 1, .extension = true});
    ui::Field control = ui::make_field({.name = "PRO_PTCN", .column = 61, .row = 4, .width = 6, .level = 1,
                                        .flags = role::text_input, .colour = 1});
    ui::set_field_range(count, 2, df.ncases());
    ui::Form form;
    form.frame = &box;
    form.entries = {{&count}, {&control, ui::check_real_number}};
    ui::form_open(kit, form, "PROBIT", 0, 0);
    int status = 0;
    for (;;) {
        if (ui::form_run(kit, form) != 0) {
            status = 1;
            break;
        }
        r.k = ui::read_whole(count.text());
        const std::string typed = ui::trim_right(control.text());
        r.control = typed.find_first_not_of(' ') == std::string::npos ? 0.0 : ui::read_real(typed);
        if (r.control >= 0 && r.control < 1) break;
        refuse(kit, "Your proportion must be between 0 and .99999");
    }
    ui::form_close(kit, form);
    return status;
}

// The three variables until they are numeric and distinct; 1 on Esc.
int ask_variables(ui::Kit& kit, const datafile::DataFile& df, Request& r)
{
    ui::Field box = ui::make_field(
        {.name = "VAR_PTBD", .column = 1, .row = 8, .width = 59, .height = 4, .level = 1, .flags = role::panel,
         .colour = 0,
         .text = "\n Enter the variable numbers for the following (1 -   )     \n"
                 " Levels :             Used :             Responding :      \n"});
    fill_gap(box, 1, ui::fmt("%3d)", df.nvars()));
    ui::Field help = ui::make_field({.name = "VAR_PTHP", .column = 1, .row = 1, .width = 52, .height = 8,
                                     .level = 1, .flags = role::panel, .colour = 0,
                                     .text = "\n Enter the three numbers corresponding to the\n"
                                             " variables containing:\n"
                                             " 1) Concentration levels,\n"
                                             " 2) Numbers of test organisms used,\n"
                                             " 3) Numbers of test organisms responding.\n"
                                             " You must enter these numbers in the correct order.\n"});
    std::array<ui::Field, 3> fields{
        ui::make_field({.name = "VAR_PTLV", .column = 11, .row = 10, .width = 4, .level = 1,
                        .flags = role::number_input, .colour = 1, .extension = true}),
        ui::make_field({.name = "VAR_PTUS", .column = 30, .row = 10, .width = 4, .level = 1,
                        .flags = role::number_input, .colour = 1, .extension = true}),
        ui::make_field({.name = "VAR_PTRS", .column = 55, .row = 10, .width = 4, .level = 1,
                        .flags = role::number_input, .colour = 1, .extension = true})};
    auto pick = [&df](ui::Kit& k, ui::Field& f) {
        const int n = ui::pick_variable(k, &df, " Select a variable (press ESC to quit)", 2, 0);
        if (n > 0) {
            f.set_text(ui::fmt("%-3d", n));
            ui::show_field(k, f, ui::show_mode::redraw);
        }
        return 0;
    };
    ui::Form form;
    form.frame = &box;
    for (ui::Field& f : fields) {
        ui::set_field_range(f, 1, df.nvars());
        form.entries.push_back({&f, {}, pick});
    }
    ui::Form help_form;
    help_form.frame = &help;
    ui::form_open(kit, form, "Press <F1> for a list of variables", 13, 0);
    ui::form_open(kit, help_form, "PROBIT", 2, 0);
    int status = 0;
    for (;;) {
        if (ui::form_run(kit, form) != 0) {
            status = 1;
            break;
        }
        bool again = false;
        for (std::size_t i = 0; i < 3; ++i) {
            r.vars[i] = ui::read_whole(fields[i].text());
            datafile::VarInfo info;
            if (datafile::gettxt(df, r.vars[i], info) != 0) {
                ui::errbox(kit, kErrorTitle, "ERROR : gettxt() failed", 0, 0);
            } else if (info.is_text()) {
                refuse(kit, ui::fmt("ERROR : Number %d is a TEXT variable", r.vars[i]));
                again = true;
            }
        }
        for (auto [i, j] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 2}})
            if (!again && r.vars[static_cast<std::size_t>(i)] == r.vars[static_cast<std::size_t>(j)]) {
                refuse(kit, ui::fmt("ERROR : Number %d used in more than one place", r.vars[static_cast<std::size_t>(i)]));
                again = true;
            }
        if (!again) break;
    }
    ui::form_close(kit, help_form);
    ui::form_close(kit, form);
    return status;
}

int ask_first_case(ui::Kit& kit, const datafile::DataFile& df, Request& r)
{
    const int spare = df.ncases() - r.k;
    if (spare <= 0) {
        ui::msgbox(kit, kErrorTitle, ui::fmt("Must use all %3d cases because of number of concentrations entered", r.k),
                   0, 0);
        r.first = 1;
    } else {
        ui::Field box = ui::make_field({.name = "CAS_PTBD", .column = 1, .row = 14, .width = 53, .height = 3,
                                        .level = 1, .flags = role::panel, .colour = 0,
                                        .text = "\n Enter the number of the first case (1 -    ) :      \n"});
        fill_gap(box, 1, ui::fmt("%4d)", spare + 1));
        ui::Field first = ui::make_field({.name = "CAS_PTSR", .column = 49, .row = 15, .width = 4, .level = 1,
                                          .flags = role::number_input, .colour = 1, .extension = true});
        ui::set_field_range(first, 1, spare + 1);
        ui::Form form;
        form.frame = &box;
        form.entries = {{&first}};
        ui::form_open(kit, form, "PROBIT", 0, 0);
        const int status = ui::form_run(kit, form);
        ui::form_close(kit, form);
        if (status != 0) return 1;
        r.first = ui::read_whole(first.text());
    }
    r.last = r.first + r.k - 1;
    return 0;
}

// The doses of the range, one per selected case; 1 when the run ends.
int read_doses(ui::Kit& kit, datafile::DataFile& df, const Request& r, std::vector<Dose>& doses)
{
    static constexpr const char* kMissing[3] = {
        "ERROR : Missing values in data case %d in your concentration variable",
        "ERROR : Missing values in data case %d in your numbers used variable",
        "ERROR : Missing values in data case %d in your numbers responding variable"};
    ui::Progress progress(kit, {.column = 27, .row = 12});
    progress.start();
    bool refused = false;
    const services::CasePass pass = services::read_cases(
        df, r.first, r.last, progress, services::ProgressEvery::tenth_and_last, [&](int c) {
            std::array<double, 3> v{};
            std::array<bool, 3> missing{};
            for (std::size_t i = 0; i < 3; ++i) {
                datafile::VarValue value;
                missing[i] = datafile::getvar(df, r.vars[i], value) != 0 || value.number == datafile::missing_value();
                if (missing[i])
                    refuse(kit, ui::fmt(kMissing[i], c));
                else
                    v[i] = value.number;
            }
            Dose d{.concentration = v[0], .used = v[1], .responding = v[2]};
            // Without a number responding the dose drops out, as it does
            // without a number used.
            if (missing[2]) d.used = 0;
            if (!missing[1] && !missing[2] && (d.used < 0 || d.responding < 0 || d.responding > d.used)) {
                refuse(kit, ui::fmt("ERROR : Impossible counts in data case %d (responding > used, or negative)", c));
                refused = true;
                return false;
            }
            doses.push_back(d);
            return true;
        });
    if (pass.status != 0) {
        ui::errbox(kit, kErrorTitle, "ERROR : getcase() failed", 0, 0);
        return 1;
    }
    if (refused) return 1;
    if (static_cast<int>(doses.size()) < r.k) {
        refuse(kit, ui::fmt("ERROR : Cases %d to %d hold only %d selected cases for %d concentrations", r.first, r.last,
                            static_cast<int>(doses.size()), r.k));
        return 1;
    }
    return 0;
}

} // namespace

int probit_entry(ui::Kit& kit, datafile::DataFile* active)
{
    if (active == nullptr) return 1;
    datafile::DataFile& df = *active;
    if (df.nvars() < 3) {
        refuse(kit, "Your data file must contain at least 3 variables");
        return 1;
    }
    if (df.ncases() < 2) {
        refuse(kit, "Your data file must contain at least 2 cases");
        return 1;
    }
    ui::Field title = services::make_title_panel(
        {.name = "HED_PTBD",
         .column = 3,
         .width = 74,
         .spaced_name = " P R O B I T ",
         .purpose = {"   Purpose:",
                     "      Calculate the slope, intercept, variance of slope, Chi-square,",
                     "      probability, Log ED50, variance of Log ED50, and ED50."}});
    services::show_title_panel(kit, title);
    ui::Field esc = ui::make_field({.name = "ESC_PTBD", .column = 1, .row = 1, .width = 48, .height = 3, .level = 1,
                                    .flags = role::panel, .colour = 0,
                                    .text = "\n Press <ESC> to return to the main program menu \n"});
    ui::Form frame;
    frame.frame = &esc;
    ui::form_open(kit, frame, "PROBIT", 20, 0);
    Request r;
    std::vector<Dose> doses;
    const bool asked = ask_numbers(kit, df, r) == 0 && ask_variables(kit, df, r) == 0 &&
                       ask_first_case(kit, df, r) == 0 && read_doses(kit, df, r, doses) == 0;
    ui::form_close(kit, frame);
    if (!asked) return 1;

    ui::Report report;
    if (!report.open(kit)) return 1;
    const ProbitResult result = fit_probit(doses, r.control);
    switch (result.failure) {
    case ProbitResult::Failure::none:
        break;
    case ProbitResult::Failure::nonpositive_concentration:
        refuse(kit, ui::fmt("ERROR : Negative value in data case %d in your concentrations variable",
                            r.first + result.failed_dose));
        report.discard(kit);
        return 1;
    case ProbitResult::Failure::no_convergence:
        refuse(kit, "ERROR : No convergence after 10 iterations -- Giving up");
        report.discard(kit);
        return 1;
    case ProbitResult::Failure::no_line:
        refuse(kit, "ERROR : Probit line cannot be fitted");
        report.discard(kit);
        return 1;
    }
    services::ReportFileSink sink(report);
    write_probit_report(sink, {.data_file_name = df.name(),
                               .title = df.title(),
                               .codes = services::configured_printer_codes(),
                               .first = r.first,
                               .last = r.last,
                               .result = result});
    report.finish(kit);
    return 0;
}

} // namespace analyses::probit
