#include <optional>
#include <string>
#include <vector>

#include "datafile/data_file.h"
#include "datafile/errors.h"
#include "datafile/find_file.h"
#include "services/fileopts/detail.h"
#include "services/fileopts/dir_search.h"
#include "services/fileopts/fileopts.h"
#include "ui/dialogs/dialogs.h"
#include "ui/files/file_names.h"
#include "ui/format/fmt.h"
#include "ui/select/sel_list.h"
#include "ui/text/text.h"

namespace services::fileopts {

namespace {

// The search pattern for what the field holds, without the ".TXT".
std::optional<std::string> pattern_of(const std::string& text)
{
    if (text.empty())
        return ui::default_directory() + "*";
    if (text.back() == '/') {
        std::optional<std::string> dir = ui::qualify_directory(text);
        if (!dir)
            return std::nullopt;
        return *dir + "*";
    }
    return ui::prefspec(text, true, false);
}

void show_info(ui::Kit& kit, const std::string& entry)
{
    std::string title;
    int record_size = 0, ncases = 0, nvars = 0;
    const int rc = datafile::fileinfo(entry, title, record_size, ncases, nvars);
    const std::string box_title =
        "~4~~A~ " + ui::fit_path_text(ui::fmt("File information for: %s", entry.c_str()), ui::title_room) + " ~3~~";
    if (rc == datafile::kErrAlreadyOpen) {
        datafile::set_error_number(0);
        ui::notice_box(kit, box_title.c_str(), {"", " File currently in use.  Can't read info. ", ""}, 0, 0,
                       ui::msgbox_style());
    } else if (rc != 0) {
        ui::errbox(kit, "Display Info", entry, 0, 0);
    } else {
        ui::notice_box(kit, box_title.c_str(),
                       {"", " " + title + " ",
                        ui::fmt(" %d cases %d variables   record size %d ", ncases, nvars, record_size), ""},
                       0, 0, ui::msgbox_style());
    }
}

} // namespace

int file_list(ui::Kit& kit, ui::Field& field)
{
    const std::string text = ui::normalise_path(detail::field_value(field));
    const std::optional<std::string> pattern = pattern_of(text);
    if (!pattern) {
        ui::msgbox(kit, text, "           Invalid Path.           ", 0, 0);
        return 1;
    }
    const std::string spec = *pattern + ".TXT";
    const auto slash = pattern->rfind('/');
    const std::string directory = pattern->substr(0, slash + 1);

    DirSearch search;
    std::vector<std::string> entries;
    if (dir_first(search, spec) == 0) {
        // A .TXT alone (a saved report, a note) is no data file: only pairs
        // with both files are listed.
        for (std::string name; static_cast<int>(entries.size()) < kMaxListedFiles && dir_next(search, name) == 0;)
            if (const std::string base = ui::base_name(name); !datafile::find_file(directory + base + ".DAT").empty())
                entries.push_back(base);
    }
    dir_end(search);
    datafile::set_error_number(0);
    if (entries.empty()) {
        ui::msgbox(kit, spec, "          No files found.          ", 0, 0);
        return 1;
    }

    // The entries are the directory and the name, as long as the longest
    // fits the box; under a longer directory they are the own names and the
    // title shows the directory's end.
    std::string shown_directory = directory;
    for (const std::string& e : entries)
        if (directory.size() + e.size() + 2 > ui::title_room) shown_directory.clear();
    const std::string hidden_directory = shown_directory.empty() ? directory : std::string();
    std::unique_ptr<ui::SelList> list = ui::sel_create(ui::msgbox_style(), ui::make_ms_msg(), 16, 0);
    if (!list)
        return 1;
    for (const std::string& e : entries)
        if (ui::sel_add(*list, shown_directory + e) != 0)
            return 1;
    ui::sel_show(kit, *list, ui::fit_path_text(ui::fmt("Files: %s", spec.c_str()), ui::title_room), 0, 0);
    const ui::SelItem* chosen = ui::sel_run(kit, *list, 0, 0, [&hidden_directory](ui::Kit& k, const ui::SelItem& item) {
        show_info(k, hidden_directory + item.text.substr(1));
    });
    std::string picked;
    if (chosen != nullptr)
        picked = hidden_directory + chosen->text.substr(1);
    ui::sel_close(kit, *list);
    ui::sel_free(list);
    if (chosen == nullptr)
        return 1;
    detail::show_text(kit, field, picked);
    return 0;
}

} // namespace services::fileopts
