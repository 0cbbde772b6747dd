#include "analyses/range/range.h"

#include <new>
#include <vector>

#include "analyses/range/range_compute.h"
#include "analyses/range/range_dialog.h"
#include "analyses/range/range_panels.h"
#include "analyses/range/range_report.h"
#include "datafile/missing_value.h"
#include "services/printer_codes.h"
#include "services/panels.h"
#include "services/report_file_sink.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/format/fmt.h"
#include "ui/output/report.h"

namespace analyses::range {

namespace {

constexpr const char* kReadError = "File read ERROR";

class StatusBox {
public:
    explicit StatusBox(ui::Kit& kit) : kit_(kit), box_(make_ra_stat()), pass_(make_ra_pass()), window_(kit, box_)
    {
        set("Initializing   ");
    }
    void set(const char* text)
    {
        pass_.set_text(text);
        ui::show_field(kit_, pass_, ui::show_mode::redraw);
    }

private:
    ui::Kit& kit_;
    ui::Field box_, pass_;
    services::OpenWindow window_;
};

// The means from the file: from the first case on, skipping missing values,
// until n are found or the cases run out. The selection does not apply: the
// means are the cases as stored. 0, or 1 after a read error (shown).
int read_disk_means(ui::Kit& kit, datafile::DataFile& df, const RangeRequest& q, std::vector<double>& means,
                    RangeSource& source)
{
    source.disk = true;
    source.data_file_name = df.name();
    source.title = df.title();
    source.first = q.first;
    source.last = q.first - 1;
    source.variable = q.variable;
    datafile::VarInfo info;
    if (datafile::gettxt(df, q.variable, info) == 0)
        source.description = info.description;
    else
        ui::errbox(kit, kReadError, "Gettxt while getting mean type.", 0, 0);
    for (int c = q.first; c <= df.ncases() && static_cast<int>(means.size()) < q.n; ++c) {
        if (datafile::getcase(df, c) != 0) {
            ui::errbox(kit, kReadError, "Getcase while getting means.", 0, 0);
            return 1;
        }
        datafile::VarValue v;
        if (datafile::getvar(df, q.variable, v) != 0 || v.is_text()) {
            ui::errbox(kit, kReadError, "Getvar while getting means.", 0, 0);
            return 1;
        }
        if (v.number == datafile::missing_value()) continue;
        means.push_back(v.number);
        source.last = c;
    }
    return 0;
}

// One run of the chosen test. 0 when the report went to the output options.
int run_test(ui::Kit& kit, datafile::DataFile* df, const RangeRequest& q)
{
    StatusBox status(kit);
    std::vector<double> means;
    try {
        means.reserve(static_cast<std::size_t>(q.n));
    } catch (const std::bad_alloc&) {
        ui::message_error(kit, "Insufficient Memory", "Select fewer means to be sorted.");
        return 1;
    }
    RangeSource source;
    if (q.disk) {
        if (read_disk_means(kit, *df, q, means, source) != 0) return 1;
    } else {
        type_means(kit, q.n, means);
    }
    if (static_cast<int>(means.size()) < q.n) {
        ui::message_error(kit, kReadError, "Erroneous data.  Cannot continue.");
        return 1;
    }
    status.set("Sorting means  ");
    status.set("Performing test");
    const RangeResult result = compute_range(means, q.params);
    if (result.too_many_columns) {
        const std::string title = ui::fmt("Rank exceeds max of %d", kMaxLetterColumns);
        ui::message_error(kit, title, "Select fewer means to be sorted.");
        return 1;
    }
    ui::Report report;
    if (!report.open(kit)) return 1;
    services::ReportFileSink out(report);
    write_range_report(out, services::configured_printer_codes(), source, q.params, means, result);
    return report.finish(kit) == 0 ? 0 : 1;
}

} // namespace

int range_entry(ui::Kit& kit, datafile::DataFile* active)
{
    if (active != nullptr && active->ncases() < 3) {
        ui::msgbox(kit, "File Size Error", " Range requires an VERDA data file with at least 3 cases. ", 0, 0);
        return 1;
    }
    ui::Field title = make_ra_title();
    services::show_title_panel(kit, title);

    ParameterPanel panel = make_ra_bkgnd(active != nullptr ? active->name() : std::string(), active != nullptr);
    ui::set_field_range(panel.fcase, 0, active != nullptr ? active->ncases() : 1);
    ui::set_field_range(panel.varno, 0, active != nullptr ? active->nvars() : 1);
    ui::Form shown;
    shown.frame = &panel.frame;
    shown.entries = {{&panel.ofile}, {&panel.itest}, {&panel.idisk}, {&panel.means}, {&panel.fcase},
                     {&panel.alpha}, {&panel.varno}, {&panel.iems},  {&panel.iobs},  {&panel.idf}};
    ui::form_open(kit, shown, nullptr, panel.frame.row, panel.frame.column);

    MenuBar bar = make_ra_menub();
    ui::Menu menu{.box = &bar.box, .description = &bar.description, .items = &bar.items};
    int item = kParametersItem;
    int result = 1;
    for (;;) {
        const int chosen = ui::pick_menu(kit, menu, item, 0);
        if (chosen == kQuitItem) result = 1;
        if (chosen <= 0 || chosen == kQuitItem) break;
        if (chosen == kParametersItem) {
            result = ask_parameters(kit, panel, active);
            item = kRangeItem;
            continue;
        }
        const RangeRequest request = read_request(panel);
        switch (check_request(request, active)) {
        case Validity::incomplete:
            ui::msgbox(kit, "RANGE", " Input parameters are not complete or correct ", 0, 0);
            item = kRangeItem;
            continue;
        case Validity::alpha_unsupported:
            refuse_alpha(kit, request.params.test);
            item = kRangeItem;
            continue;
        case Validity::valid:
            break;
        }
        result = run_test(kit, active, request);
        item = kQuitItem;
    }
    ui::form_close(kit, shown);
    ui::clear_screen(kit);
    return result;
}

} // namespace analyses::range
