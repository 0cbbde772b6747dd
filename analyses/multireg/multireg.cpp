#include "analyses/multireg/multireg.h"

#include <new>
#include <optional>
#include <vector>

#include "analyses/multireg/multireg_compute.h"
#include "analyses/multireg/multireg_dialog.h"
#include "analyses/multireg/multireg_reading.h"
#include "analyses/multireg/multireg_report.h"
#include "services/panels.h"
#include "services/report_file_sink.h"
#include "ui/dialogs/dialogs.h"
#include "ui/output/report.h"
#include "ui/progress/progress.h"

namespace analyses::multireg {

namespace {

constexpr const char* kErrorTitle = "Press <ENTER> to continue";
constexpr const char* kNoticeTitle = "~2~0~A~ Press <ENTER> to continue ~2~0~";

const std::vector<std::string> kSingularLines{
    "",
    " ERROR : Matrix is singular. Either your data are bad , ",
    " i.e., one (or more) variable is a linear function of ",
    " another variable OR you have selected an inappropriate ",
    " list of independent and DEPENDENT variables for your model. ",
    "",
};

const std::vector<std::string> kHighCorrelationLines{
    "",
    " WARNING : Extremely high correlation among parameters. ",
    " Results may be nonsense. Removal of a parameter from ",
    " your model may help alleviate this problem. ",
    "",
};

ModelVariables model_variables(ui::Kit& kit, const datafile::DataFile& df, const std::vector<int>& numbers)
{
    ModelVariables vars;
    vars.numbers = numbers;
    for (int n : numbers) {
        datafile::VarInfo info;
        if (datafile::gettxt(df, n, info) == 0) {
            vars.descriptions.push_back(info.description);
        } else {
            ui::errbox(kit, kErrorTitle, "ERROR : gettxt() failed", 0, 0);
            vars.descriptions.emplace_back();
        }
    }
    return vars;
}

// A notice after which the run goes on with ENTER; false on <ESC>.
bool warn(ui::Kit& kit, const std::vector<std::string>& lines)
{
    ui::beep(kit);
    return ui::notice_box(kit, kNoticeTitle, lines, 0, 0, ui::msgbox_style()) != -1;
}

int run(ui::Kit& kit, datafile::DataFile& df)
{
    ui::Field title = services::make_title_panel(
        {.name = "HED_MUBD",
         .column = 3,
         .width = 75,
         .spaced_name = "M U L T I R E G",
         .purpose = {"    Compute a multiple regression on a dependent variable and a number of",
                     "    independent variables."}});
    title.set_title("~4~~A~ MULTIREG ~3~~");
    services::show_title_panel(kit, title);
    ui::Field esc_box =
        services::make_hint_box("ESC_MUBD", " Press <ESC> to return to the main program menu     ", 20);
    esc_box.set_title("~4~~A~ MULTIREG ~3~~");
    services::OpenWindow esc_window(kit, esc_box);

    MultiregRequest request;
    if (ask_model(kit, df, request) != 0) return 1;
    const int p = static_cast<int>(request.variables.size());
    std::optional<stats::kernels::CrossProductMatrix> sums;
    try {
        sums.emplace(p);
    } catch (const std::bad_alloc&) {
        ui::message_error(kit, kErrorTitle, "ERROR : Insufficient memory");
        return 1;
    }

    ui::Progress progress(kit, {.title = "MULTIREG"});
    progress.start();
    ui::Report report;
    if (!report.open(kit)) return 1;
    services::ReportFileSink out(report);
    const MultiregHeader header{.codes = services::configured_printer_codes(), .data_file_name = df.name(),
                                .title = df.title(), .first = request.first, .last = request.last, .p = p};
    write_multireg_header(out, header);
    // From here every way out hands the report over to be deleted unseen.
    auto give_up = [&] {
        report.discard(kit);
        return 1;
    };
    if (read_multireg_data(kit, df, request, progress, *sums) != 0) return give_up();
    if (sums->count() < p + 2) {
        ui::message_error(kit, kErrorTitle, "ERROR : Too few cases for number of variables selected");
        return give_up();
    }
    progress.close();

    PrintOptions options;
    if (ask_print_options(kit, options) != 0) return give_up();
    ResidualStorage storage;
    if (ask_residual_storage(kit, df, storage) != 0) return give_up();

    const MultiregResult r = compute_multireg(*sums);
    const ModelVariables vars = model_variables(kit, df, request.variables);
    write_descriptives(out, vars, *sums);
    write_matrices(out, vars, r, options);
    if (!r.regression) {
        write_multireg_end(out, header, false);
        if (!warn(kit, kSingularLines)) return give_up();
        report.finish(kit);
        return 0;
    }
    if (write_coefficient_matrices(out, vars, r, options) && r.high_correlation &&
        !warn(kit, kHighCorrelationLines))
        return give_up();
    write_regression(out, vars, r);
    if ((options.residual_table || storage.store) &&
        residual_pass(kit, df, request, r, options.residual_table, storage, out) != 0)
        return give_up();
    write_multireg_end(out, header, true);
    esc_window.close();
    report.finish(kit);
    return 0;
}

} // namespace

int multireg_entry(ui::Kit& kit, datafile::DataFile* active)
{
    if (active == nullptr) return 1;
    return run(kit, *active);
}

} // namespace analyses::multireg
