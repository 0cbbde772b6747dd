#include "analyses/tables/tables.h"

#include <memory>
#include <new>

#include "analyses/tables/tables_compute.h"
#include "analyses/tables/tables_dialog.h"
#include "analyses/tables/tables_report.h"
#include "datafile/missing_value.h"
#include "datafile/numeric_fields.h"
#include "services/case_pass.h"
#include "services/panels.h"
#include "services/report_file_sink.h"
#include "services/store_values.h"
#include "ui/dialogs/dialogs.h"
#include "ui/format/fmt.h"
#include "ui/output/report.h"
#include "ui/progress/progress.h"

namespace analyses::tables {

namespace {

constexpr const char* kTitle = "TABLES";
// Cells of all data variables together (each of 32 bytes): 128 MiB at most.
constexpr std::size_t kMaxCells = std::size_t{4} << 20;
constexpr const char* kFewerGroups = "ERROR: Out of memory.  Try using fewer grouping variables.";
constexpr const char* kFewerData = "ERROR: Out of memory.  Try using fewer data variables at a time.";

// Every case of the range, a failed getcase told ("Esc" ends the pass, any
// other key goes on with the next case); false when the run ends.
bool each_case(ui::Kit& kit, datafile::DataFile& df, const TablesRequest& request, int& selected,
               const std::function<void(int)>& visit)
{
    ui::Progress progress(kit, {.column = 29, .row = 9, .title = "TABLES", .label = "  Case Number:", .width = 22,
                                .counter_offset = 15});
    progress.start();
    selected = 0;
    for (int from = request.first; from <= request.last;) {
        const services::CasePass pass = services::read_cases(df, from, request.last, progress,
                                                             services::ProgressEvery::every_case, [&](int c) {
                                                                 visit(c);
                                                                 return true;
                                                             });
        selected += pass.selected;
        if (pass.status == 0) break;
        if (ui::errbox(kit, kTitle, ui::fmt("ERROR: Failure getting case number %d from file.", pass.failed_case), 0,
                       0) == 1)
            return false;
        from = pass.failed_case + 1;
    }
    return true;
}

std::vector<int> numbers(const std::vector<TableVariable>& vars)
{
    std::vector<int> n;
    for (const TableVariable& v : vars) n.push_back(v.number);
    return n;
}

// Rows of table t appended as cases: the row's grouping values (the missing
// value outside the table) and each data variable's mean.
services::StoreOutcome store_rows(datafile::DataFile& df, const TablesRequest& request, const CellTable& cells,
                                  const TableRows& rows)
{
    const int first = df.ncases() + 1;
    return services::store_values(df, first, first + static_cast<int>(rows.size()) - 1, [&](services::CaseValues& c) {
        const std::size_t r = static_cast<std::size_t>(c.case_number() - first);
        for (std::size_t k = 0; k < request.groups.size(); ++k) {
            const std::optional<std::size_t> at = rows.position(r, k);
            c.set(request.groups[k].number, at ? cells.levels(k)[*at] : datafile::missing_value());
        }
        for (std::size_t j = 0; j < request.data.size(); ++j) {
            const stats::kernels::CellSums& s = rows.at(r, j);
            c.set(request.data[j].number, s.count() > 0 ? s.mean() : static_cast<double>(datafile::missing_value()));
        }
        return services::CaseAction::write;
    });
}

int run(ui::Kit& kit, datafile::DataFile& df)
{
    ui::Field title = services::make_title_panel({.name = "TBLTITLE",
                                                  .column = 19,
                                                  .row = 9,
                                                  .width = 48,
                                                  .height = 10,
                                                  .spaced_name = "T A B L E S",
                                                  .purpose = {"  Means, standard deviations, standard errors",
                                                              "  and coefficients of variation of data",
                                                              "  variables by grouping variables."}});
    services::show_title_panel(kit, title);
    ui::Report report;
    if (!report.open(kit)) return 1;

    TablesRequest request;
    if (ask_tables_request(kit, df, request) != 0) return 1;
    const float missing = datafile::missing_value();
    const std::vector<int> group_numbers = numbers(request.groups);
    const std::vector<int> data_numbers = numbers(request.data);
    const datafile::NumericFields group_fields(df, group_numbers);
    const datafile::NumericFields data_fields(df, data_numbers);
    const std::size_t g = request.groups.size();

    // First pass: the levels.
    std::unique_ptr<LevelCollector> collector;
    try {
        collector = std::make_unique<LevelCollector>(g, missing);
    } catch (const std::bad_alloc&) {
        ui::message_error(kit, kTitle, kFewerGroups);
        return 1;
    }
    int selected = 0;
    bool ok = true;
    try {
        ok = each_case(kit, df, request, selected, [&](int) {
            for (std::size_t k = 0; k < g; ++k) collector->add(k, group_fields.value(k).value_or(missing));
        });
    } catch (const std::bad_alloc&) {
        ui::message_error(kit, kTitle, kFewerGroups);
        return 1;
    }
    if (!ok) return 1;
    if (selected == 0) {
        ui::message_error(kit, kTitle, "ERROR: No case of the range is selected.");
        return 1;
    }
    std::vector<std::vector<float>> levels = collector->levels();
    collector.reset();

    // Second pass: the cells.
    const std::optional<std::size_t> c = cell_count(levels, kMaxCells);
    if (!c || *c * request.data.size() > kMaxCells) {
        ui::message_error(kit, kTitle, !c || request.data.size() == 1 ? kFewerGroups : kFewerData);
        return 1;
    }
    std::optional<CellTable> cells;
    try {
        cells.emplace(std::move(levels), request.data.size(), missing);
    } catch (const std::bad_alloc&) {
        ui::message_error(kit, kTitle, request.data.size() == 1 ? kFewerGroups : kFewerData);
        return 1;
    }
    std::vector<float> values(g);
    ok = each_case(kit, df, request, selected, [&](int) {
        for (std::size_t k = 0; k < g; ++k) values[k] = group_fields.value(k).value_or(missing);
        // A value that is in no list (the file changed between the passes) places the case nowhere.
        const std::optional<std::size_t> cell = cells->cell_of(values);
        if (!cell) return;
        for (std::size_t j = 0; j < request.data.size(); ++j)
            if (const std::optional<float> x = data_fields.value(j)) cells->add(*cell, j, *x);
    });
    if (!ok) return 1;

    // Storing: one case per row of every table, the product of (n_k + 1).
    bool store = request.store;
    if (store) {
        std::size_t rows = 1;
        for (std::size_t k = 0; k < g && rows <= static_cast<std::size_t>(datafile::kMaxCases); ++k)
            rows *= cells->levels(k).size() + 1;
        if (rows > static_cast<std::size_t>(datafile::kMaxCases - df.ncases())) {
            ui::message_error(kit, kTitle, "ERROR: The means would take the data file past 32767 cases; they are not stored.");
            store = false;
        }
    }

    const TablesHeader header{.codes = services::configured_printer_codes(),
                              .data_file_name = df.name(),
                              .title = df.title(),
                              .first = request.first,
                              .last = request.last,
                              .groups = request.groups,
                              .data = request.data,
                              .wanted = request.wanted};
    const Layout layout = layout_of(header);
    ui::Progress wait(kit, {.column = 27, .row = 9, .title = "TABLES", .label = "  Generating Output:", .width = 26,
                            .counter_offset = 21});
    wait.start();
    wait.show(0);
    services::ReportFileSink out(report);
    write_tables_header(out, header);
    if (layout.compressed()) out.write(header.codes.compressed_on);
    if (layout.too_wide())
        ui::message_error(kit, kTitle, "WARNING: Your output may be too wide to print, even in compressed mode");
    for (std::size_t t = 0; t < (std::size_t{1} << g); ++t) {
        wait.show(static_cast<int>(t));
        std::optional<TableRows> rows;
        try {
            rows.emplace(*cells, t);
        } catch (const std::bad_alloc&) {
            ui::message_error(kit, kTitle, kFewerGroups);
            return 1;
        }
        write_table(out, header, layout, *cells, *rows);
        if (store) {
            const services::StoreOutcome s = store_rows(df, request, *cells, *rows);
            if (!s.ok()) {
                ui::errbox(kit, kTitle, ui::fmt("ERROR: %s() failed on case %d; no more means are stored.",
                                                s.failed_call ? s.failed_call : "store", s.failed_at),
                           0, 0);
                store = false;
            }
        }
    }
    if (layout.compressed()) out.write(header.codes.compressed_off);
    wait.close();
    report.finish(kit);
    return 0;
}

} // namespace

int tables_entry(ui::Kit& kit, datafile::DataFile* active)
{
    if (active == nullptr) return 1;
    return run(kit, *active);
}

} // namespace analyses::tables
