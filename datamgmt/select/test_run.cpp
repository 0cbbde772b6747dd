// Test: which cases of a range the active selection picks.
#include <new>
#include <string>
#include <vector>

#include "datafile/selection.h"
#include "datamgmt/select/panels.h"
#include "datamgmt/select/select_parts.h"
#include "datamgmt/select/statement.h"
#include "datamgmt/select/test_report.h"
#include "services/printer_codes.h"
#include "services/report_file_sink.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/output/report.h"
#include "ui/progress/progress.h"
#include "ui/select/get_case_range.h"
#include "ui/text/field_numbers.h"

namespace datamgmt::select {

namespace {

constexpr const char* kErrorTitle = "Press <ENTER> to continue";
constexpr int kCasesWithoutFile = 10000;

// The first and last case, 1..ncases; false after <ESC>.
bool ask_range(ui::Kit& kit, int ncases, int& first, int& last)
{
    ui::Field frame = make_sel_test(ncases);
    ui::Field first_field = make_sel_case(10);
    ui::Field last_field = make_sel_case(12);
    ui::set_field_range(first_field, 1, ncases);
    ui::set_field_range(last_field, 1, ncases);
    first_field.set_text("1");
    last_field.set_text(std::to_string(ncases));
    ui::Form form{&frame, "0",
                  {{&first_field, nullptr, nullptr},
                   {&last_field, [&first_field](ui::Kit& k, ui::Field& f) {
                        return ui::check_case_order(k, first_field, f);
                    }, nullptr}}};
    ui::form_open(kit, form, nullptr, frame.row, frame.column);
    const int rc = ui::form_run(kit, form);
    ui::form_close(kit, form);
    if (rc != 0) return false;
    first = ui::read_whole(first_field.text());
    last = ui::read_whole(last_field.text());
    return first >= 1 && last >= first && last <= ncases;
}

} // namespace

void run_test(ui::Kit& kit, datafile::DataFile* active)
{
    if (!datafile::selection_active()) {
        ui::message_error(kit, kErrorTitle, "ERROR: You must have selection on to run the test");
        return;
    }
    const std::vector<datafile::Criterion>& criteria = datafile::selection_criteria();
    const bool read_cases = compares_variables(criteria);
    if (read_cases && active == nullptr) {
        ui::message_error(kit, kErrorTitle, "ERROR: You do not have an active data file");
        return;
    }
    const int ncases = active ? active->ncases() : kCasesWithoutFile;
    if (ncases < 1) {
        ui::message_error(kit, kErrorTitle, "ERROR: The data file has no cases");
        return;
    }
    TestReport report;
    if (!ask_range(kit, ncases, report.first, report.last)) return;

    ui::Progress progress(kit, {.column = 25, .row = 11, .label = "  Testing case number:", .width = 30,
                                .counter_offset = 23});
    progress.start();
    try {
        for (int c = report.first; c <= report.last; ++c) {
            if (c % 10 == 0 || c == report.last) progress.show(c);
            int selected = 0;
            if (read_cases) {
                if (datafile::getcase(*active, c) != 0) {
                    ui::errbox(kit, kErrorTitle, "ERROR : getcase() failed", 0, 0);
                    return;
                }
                selected = datafile::case_selected();
            } else {
                selected = datafile::evaluate_selection(criteria, nullptr, c);
            }
            if (selected) report.selected.push_back(c);
        }
        for (const datafile::Criterion& c : criteria) report.statements.push_back(canonical_text(c));
    } catch (const std::bad_alloc&) {
        ui::message_error(kit, kErrorTitle, "ERROR: Out of memory to store activated cases");
        return;
    }
    progress.close();

    report.with_data_file = active != nullptr;
    if (active) {
        report.data_file_name = active->name();
        report.title = active->title();
    }
    report.selection_name = shown_name(datafile::selection_file_name());
    report.codes = services::configured_printer_codes();
    ui::Report out;
    if (!out.open(kit)) return;
    services::ReportFileSink sink(out);
    write_test_report(sink, report);
    out.finish(kit);
}

} // namespace datamgmt::select
