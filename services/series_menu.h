#pragma once
// The frame of a "series" subprogram: one data-file kind shared by a few
// tools under a hot-key menu (EXPseries: EXPPLAN, EXPBOOK, EXPLABEL, EXPMAP;
// BRseries: BRLIST, BRBOOK, BRLABEL). The frame owns what they all do alike:
//
//   - on entry, an active file that is not of the series' kind is refused
//     with a notice titled with the series' name, and the frame returns;
//     a file without variables is accepted, since the series' first tool
//     makes the kind out of an empty file;
//   - an optional title panel;
//   - the menu, item 1 always "File Options" (the file options dialogs on
//     the caller's active-file handle: a file then open that has variables
//     but is not of the kind gets the "WRONG FILE" notice and is closed, so
//     no file is active), the tools next in menu order, the last item Quit;
//   - per tool, the notice "Requires ..." titled with the tool's name when
//     no file is active or the tool's own need is not met, and a notice that
//     a tool without a run function is not available.
//
// A series describes itself and calls run_series from its entry:
//
//     services::SeriesFrame frame{
//         .name = "EXPseries",
//         .is_kind = [](const datafile::DataFile& df) { return is_expplan_file(df); },
//         .not_kind_text = "This is not an EXPPLAN file",
//         .wrong_file_text = "This is not an EXPPLAN file (created by EXPPLAN)",
//         .hot_keys = "Files Plan Book Label Map Quit",
//         .file_options_text = "File Options",
//         .quit_text = "Quit EXPseries (Exit to Main Program Menu)",
//         .tools = {{.name = "EXPPLAN", .text = "EXPPLAN -- ...", .requires_text = "Requires EXPPLAN Data File",
//                    .run = expplan_run}, ...}};
//     return services::run_series(kit, active, frame);
#include <functional>
#include <string>
#include <vector>

#include "datafile/data_file.h"
#include "ui/kit/field.h"
#include "ui/kit/kit.h"

namespace services {

struct SeriesTool {
    const char* name = "";           // "EXPPLAN": the title of its notices
    const char* text = "";           // its line in the menu's description row
    const char* requires_text = "";  // "Requires EXPPLAN Data File"
    // The tool's own need of the active file beyond being active (absent:
    // any active file will do).
    std::function<bool(const datafile::DataFile&)> can_run{};
    // Runs the tool on the active file (absent: the tool is not available).
    std::function<int(ui::Kit&, datafile::DataFile&)> run{};
};

struct SeriesFrame {
    const char* name = "";  // "EXPseries"
    // True when a file with variables is of the series' kind.
    std::function<bool(const datafile::DataFile&)> is_kind{};
    const char* not_kind_text = "";    // the entry's refusal
    const char* wrong_file_text = "";  // the File Options refusal, titled "WRONG FILE"
    const char* hot_keys = "";         // the menu's items, one word each
    const char* file_options_text = "File Options";
    const char* quit_text = "";
    std::vector<SeriesTool> tools{};
    // Shown at the start for title_seconds or until a key (absent: none).
    std::function<ui::Field()> title_panel{};
    int title_seconds = 7;
};

// The notice "<tool> is not available", as the frame shows it.
std::string not_available_text(const char* tool_name);

// The whole series: entry check, title panel, menu loop. Returns 0 when the
// user quits the menu (Quit or Esc) or the entry refused the file.
int run_series(ui::Kit& kit, datafile::DataFilePtr& active, const SeriesFrame& frame);

} // namespace services
