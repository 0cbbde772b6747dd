#include "analyses/contrast/contrast.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "analyses/contrast/contrast_compute.h"
#include "analyses/contrast/contrast_panels.h"
#include "analyses/contrast/contrast_report.h"
#include "datafile/selection.h"
#include "services/case_pass.h"
#include "services/panels.h"
#include "services/printer_codes.h"
#include "services/report_file_sink.h"
#include "services/variable_fields.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/format/fmt.h"
#include "ui/output/report.h"
#include "ui/progress/progress.h"
#include "ui/select/entry_list.h"
#include "ui/select/get_case_range.h"
#include "ui/text/field_numbers.h"

namespace analyses::contrast {

namespace {

constexpr const char* kTitle = "CONTRAST";
constexpr const char* kErrorTitle = "Press <ENTER> to continue";
constexpr int kMinTreatments = 4, kMaxTreatments = 100;
constexpr int kMaxCount = 100;  // degrees of freedom and observations per mean
constexpr double kMinLevel = 0, kMaxLevel = 1000;

int error(ui::Kit& kit, const std::string& text) { return ui::message_error(kit, kErrorTitle, text); }

int visible_rows(int n) { return std::min(n, ui::kEntryListRows); }

// A list on its panel, shown for as long as this lives.
class OpenList {
public:
    OpenList(ui::Kit& kit, ListPanel panel, const char* format)
        : kit_(kit), panel_(std::move(panel)), window_(kit, panel_.frame)
    {
        list_.numbers = &panel_.numbers;
        list_.fields = &panel_.values;
        list_.display_format = format;
    }
    int run(ui::EntryValues& values) { return ui::run_entry_list(kit_, list_, values); }
    ui::EntryListPanel& list() { return list_; }
    void close() { window_.close(); }

private:
    ui::Kit& kit_;
    ListPanel panel_;
    services::OpenWindow window_;
    ui::EntryListPanel list_;
};

int ask_treatments(ui::Kit& kit)
{
    TreatmentForm f = make_trt_ctbd();
    f.count.set_text("");
    ui::set_field_range(f.count, kMinTreatments, kMaxTreatments);
    ui::Form form{.frame = &f.frame, .entries = {{&f.count}}};
    ui::form_open(kit, form, kTitle, 0, 0);
    const int status = ui::form_run(kit, form);
    ui::form_close(kit, form);
    return status == 0 ? ui::read_whole(f.count.text()) : 0;
}

// 0 with the levels, all different; 1 after <ESC>.
int ask_levels(ui::Kit& kit, int n, std::vector<double>& levels)
{
    OpenList list(kit, make_lev_ctbd(visible_rows(n)), "%6.2lf");
    list.list().enter_check = [](ui::Kit& k, double v) {
        if (v >= kMinLevel && v <= kMaxLevel) return true;
        error(k, "Treatment levels must be between 0 and 1000");
        return false;
    };
    ui::EntryValues values(n);
    for (;;) {
        if (list.run(values) != 0) return 1;
        bool distinct = true;
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                if (values.values[static_cast<std::size_t>(i)] == values.values[static_cast<std::size_t>(j)]) {
                    distinct = false;
                    error(kit, ui::fmt("ERROR : Number %6.2lf used in more than one place",
                                       values.values[static_cast<std::size_t>(i)]));
                }
        if (distinct) break;
    }
    levels = values.values;
    return 0;
}

int ask_error_term(ui::Kit& kit, ContrastSetup& setup)
{
    ErrorForm f = make_err_ctbd();
    f.ems.set_text("");
    f.df.set_text("");
    f.obs.set_text("");
    ui::Form form{.frame = &f.frame, .entries = {{&f.ems, ui::check_real_number}, {&f.df}, {&f.obs}}};
    ui::form_open(kit, form, kTitle, f.frame.row, 0);
    ui::Field help = make_err_cthp();
    services::OpenWindow help_window(kit, help);
    ui::set_field_range(f.df, 1, kMaxCount);
    ui::set_field_range(f.obs, 1, kMaxCount);
    int status = 1;
    while (ui::form_run(kit, form) == 0) {
        setup.ems = ui::read_real(f.ems.text());
        setup.df = ui::read_whole(f.df.text());
        setup.r = ui::read_whole(f.obs.text());
        if (setup.ems >= 0) {
            status = 0;
            break;
        }
        error(kit, "ERROR : Error mean square must be a nonnegative number");
    }
    help_window.close();
    ui::form_close(kit, form);
    return status;
}

// Selected cases from first to last (every case when no selection is on).
// -1 when a case cannot be read.
int selected_cases(datafile::DataFile& df, int first, int last)
{
    if (!datafile::selection_active()) return last - first + 1;
    int count = 0;
    for (int c = first; c <= last; ++c) {
        if (datafile::getcase(df, c) != 0) return -1;
        count += datafile::case_selected() != 0 ? 1 : 0;
    }
    return count;
}

int ask_variable(ui::Kit& kit, const datafile::DataFile& df)
{
    for (;;) {
        VariableForm f = make_var_ctbd();
        f.number.set_text("");
        ui::set_field_range(f.number, 1, df.nvars());
        ui::Form form{.frame = &f.frame, .entries = {{&f.number, {}, services::pick_variable_help(df)}}};
        ui::form_open(kit, form, nullptr, 0, 0);
        const int status = ui::form_run(kit, form);
        ui::form_close(kit, form);
        if (status != 0) return 0;
        const int v = ui::read_whole(f.number.text());
        if (services::check_numeric_variable(kit, df, v) == services::VariableCheck::numeric) return v;
    }
}

const std::vector<std::string> kMissingLines{
    "",
    " Your data must have an equal number of observations ",
    " in each treatment level. ",
    " All values must be present. ",
    " Missing data are NOT handled by this subprogram. ",
    "",
};

// The means from n selected cases of the file. 0, or 1 when the run ends.
int read_file_means(ui::Kit& kit, datafile::DataFile& df, int n, std::vector<double>& means,
                    ContrastSource& source)
{
    if (df.nvars() == 0 || df.ncases() == 0) {
        error(kit, "ERROR : Return to main menu to select a file");
        return 1;
    }
    int first = 0, last = 0;
    for (;;) {
        ui::Field help = make_cas_cthp();
        services::OpenWindow help_window(kit, help);
        first = last = 0;
        if (ui::get_case_range(kit, &df, first, last) != 0) return 1;
        help_window.close();
        // Deselected cases would leave means at 0: the range must hold n
        // selected cases, one per treatment.
        const int selected = selected_cases(df, first, last);
        if (selected < 0) {
            ui::errbox(kit, kErrorTitle, "ERROR : getcase() failed", 0, 0);
            return 1;
        }
        if (selected == n) break;
        error(kit, "ERROR : Number of cases to read does NOT match number of means entered");
    }
    const int v = ask_variable(kit, df);
    if (v == 0) return 1;

    ui::Progress progress(kit);
    progress.start();
    int missing_case = 0;
    const services::CasePass pass = services::read_cases(
        df, first, last, progress, services::ProgressEvery::tenth_and_last, [&](int c) {
            const std::optional<float> y = services::numeric_value(df, v);
            if (!y) {
                missing_case = c;
                return false;
            }
            means.push_back(*y);
            return true;
        });
    progress.close();
    if (pass.status != 0) {
        ui::errbox(kit, kErrorTitle, "ERROR : getcase() failed", 0, 0);
        return 1;
    }
    if (missing_case != 0) {
        ui::Field style = ui::msgbox_style();
        if (ui::notice_box(kit, nullptr, kMissingLines, 0, 0, style) != -1)
            error(kit, ui::fmt("ERROR : Missing values in data case %d", missing_case));
        return 1;
    }
    source.from_file = true;
    source.data_file_name = df.name();
    source.title = df.title();
    source.first = first;
    source.last = last;
    return 0;
}

int type_means(ui::Kit& kit, int n, std::vector<double>& means)
{
    OpenList list(kit, make_men_ctbd(visible_rows(n)), "%7.4lf");
    ui::EntryValues values(n);
    if (list.run(values) != 0) return 1;
    means = values.values;
    return 0;
}

// The user's coefficients until they sum to zero. 0 with them, 1 after <ESC>
// (the panel then closed).
int ask_coefficients(ui::Kit& kit, int n, std::vector<double>& coefficients)
{
    OpenList list(kit, make_cof_ctbd(visible_rows(n)), "%9.4lf");
    ui::EntryValues values(n);
    for (;;) {
        if (list.run(values) != 0) return 1;
        if (user_sum_accepted(values.values)) break;
        error(kit, "ERROR : Coefficients do not add to zero");
    }
    coefficients = values.values;
    return 0;
}

// The block and, when its coefficients do not sum to zero, the error box.
void report_block(ui::Kit& kit, services::ReportSink& out, const ContrastBlock& b)
{
    if (b.has_coefficients && !b.sums_to_zero) error(kit, "ERROR : Coefficients do not add to zero");
    write_block(out, b);
}

int run(ui::Kit& kit, datafile::DataFile* df)
{
    ui::Field title = make_hed_ctbd();
    services::show_title_panel(kit, title);
    ui::Field esc_box = make_esc_ctbd();
    services::OpenWindow esc_window(kit, esc_box);

    const int n = ask_treatments(kit);
    if (n == 0) return 1;
    ContrastSetup setup;
    if (ask_levels(kit, n, setup.levels) != 0) return 1;
    if (ask_error_term(kit, setup) != 0) return 1;
    ui::msgbox(kit, kErrorTitle, ui::fmt("Your number of means has been set to %d, ( the number of treatments )", n),
               0, 0);

    const int from_file = ui::ask_yes_no(kit, kTitle, "Do you want to read your means from your VERDA data file :");
    if (from_file < 0) return 1;
    ContrastSource source;
    if (from_file == 1) {
        if (df == nullptr) {
            error(kit, "ERROR : Return to main menu to select a file");
            return 1;
        }
        if (read_file_means(kit, *df, n, setup.means, source) != 0) return 1;
    } else if (type_means(kit, n, setup.means) != 0) {
        return 1;
    }

    const services::PrinterCodes codes = services::configured_printer_codes();
    ui::Report report;
    if (!report.open(kit)) return 1;
    services::ReportFileSink out(report);
    write_contrast_header(out, codes, source, setup);

    const int own = ui::ask_yes_no(kit, kTitle, "Do you want to supply your own orthogonal coefficients :");
    if (own < 0) {
        report.discard(kit);
        return 1;
    }
    esc_window.close();
    if (own == 1) {
        std::vector<double> coefficients;
        // Esc hands over what the report holds so far.
        if (ask_coefficients(kit, n, coefficients) != 0) {
            report.finish(kit);
            return 0;
        }
        report_block(kit, out, test_block("USER", std::move(coefficients), setup));
    } else {
        for (const ContrastBlock& b : polynomial_blocks(setup)) report_block(kit, out, b);
    }
    write_contrast_end(out, codes);
    report.finish(kit);
    return 0;
}

} // namespace

int contrast_entry(ui::Kit& kit, datafile::DataFile* active) { return run(kit, active); }

} // namespace analyses::contrast
