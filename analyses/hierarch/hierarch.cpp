#include "analyses/hierarch/hierarch.h"

#include <new>
#include <vector>

#include "analyses/hierarch/hierarch_compute.h"
#include "analyses/hierarch/hierarch_dialog.h"
#include "analyses/hierarch/hierarch_panels.h"
#include "analyses/hierarch/hierarch_reading.h"
#include "analyses/hierarch/hierarch_report.h"
#include "services/panels.h"
#include "services/printer_codes.h"
#include "services/report_file_sink.h"
#include "ui/dialogs/dialogs.h"
#include "ui/output/report.h"
#include "ui/progress/progress.h"
#include "ui/select/get_case_range.h"
#include "ui/text/text.h"

namespace analyses::hierarch {

namespace {

constexpr const char* kTitle = "HIERARCH";
// Cells times responses (32 bytes each): 2M cells are some 64 MB, far more
// than 32767 cases can fill; a larger design is refused.
constexpr std::size_t kMaxCellSums = std::size_t{1} << 21;

int run(ui::Kit& kit, datafile::DataFile& df)
{
    ui::Field title = make_ha_title();
    services::show_title_panel(kit, title);

    HierarchRequest q;
    if (ask_groupings_and_responses(kit, df, q) != 0) return 1;

    std::vector<std::vector<stats::kernels::CellSums>> cells;
    const std::optional<std::size_t> c = cell_count(q.groupings, kMaxCellSums / q.responses.size());
    try {
        if (!c) throw std::bad_alloc();
        cells.assign(q.responses.size(), std::vector<stats::kernels::CellSums>(*c));
    } catch (const std::bad_alloc&) {
        ui::message_error(kit, kTitle, "ERROR: insufficient memory for variables");
        return 1;
    }
    ui::msgbox(kit, kTitle, "(NOTE: MEANS MAY BE STORED ON END OF YOUR DATA FILE!)", 0, 0);
    if (ui::get_case_range(kit, &df, q.first, q.last) != 0) return 1;

    {
        ui::Progress progress(kit, {.title = kTitle});
        progress.start();
        read_hierarchy(kit, df, q, progress, cells);
    }

    ui::Report report;
    if (!report.open(kit)) return 1;
    services::ReportFileSink out(report);
    const services::PrinterCodes codes = services::configured_printer_codes();
    ResponseSection section;
    for (const Grouping& g : q.groupings) {
        datafile::VarInfo info;
        datafile::gettxt(df, g.var, info);
        section.grouping_descriptions.push_back(ui::trim_right(info.description));
    }
    for (std::size_t k = 0; k < q.responses.size(); ++k) {
        section.response = q.responses[k];
        write_response(out, codes, q.groupings, section, analyse_hierarchy(q.groupings, cells[k]));
    }
    write_hierarch_end(out, codes);
    report.finish(kit);
    return 0;
}

} // namespace

int hierarch_entry(ui::Kit& kit, datafile::DataFile* active)
{
    if (active == nullptr) {
        ui::msgbox(kit, "File Error", " Hierarch requires an VERDA data file with active cases. ", 0, 0);
        return 1;
    }
    return run(kit, *active);
}

} // namespace analyses::hierarch
