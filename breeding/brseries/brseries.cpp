#include "breeding/brseries/brseries.h"

#include "breeding/brseries/brlist_file.h"
#include "services/panels.h"
#include "services/series_menu.h"

namespace breeding::brseries {

int brseries_entry(ui::Kit& kit, datafile::DataFilePtr& active)
{
    services::SeriesFrame frame{
        .name = "BRseries",
        .is_kind = is_brlist_file,
        .not_kind_text = "This is not a BRLIST file",
        .wrong_file_text = "This is not a BRLIST file",
        .hot_keys = "Files 1List Book 2Label Quit",
        .file_options_text = "File Options",
        .quit_text = "Exit to Main Program Menu",
        .tools = {{.name = "BRLIST",
                   .text = "BRLIST -- Generate a breeding file",
                   .requires_text = "Requires BRLIST Data File",
                   .can_run = {},
                   .run = brlist_run},
                  {.name = "BRBOOK",
                   .text = "BRBOOK -- Generate and print field books from a BRLIST file",
                   .requires_text = "Requires BRLIST Data File",
                   .can_run = [](const datafile::DataFile& df) { return is_brlist_file(df) && df.ncases() > 0; },
                   .run = brbook_run},
                  {.name = "BRLABEL",
                   .text = "BRLABEL -- Print labels from a BRLIST breeding file",
                   .requires_text = "Requires BRLIST Data File and a Printer Online",
                   .can_run = {},
                   .run = {}}},
        .title_panel = [] {
            return services::make_title_panel({.name = "BR_TITLE",
                                               .spaced_name = "B R S E R I E S",
                                               .purpose = {"               File Management for Plant Breeding"}});
        },
        .title_seconds = 7};
    return services::run_series(kit, active, frame);
}

} // namespace breeding::brseries
