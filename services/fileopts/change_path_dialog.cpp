#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "datafile/errors.h"
#include "services/fileopts/detail.h"
#include "services/fileopts/dir_search.h"
#include "services/fileopts/fileopts.h"
#include "services/fileopts/panels.h"
#include "ui/config/config.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/files/file_names.h"
#include "ui/format/fmt.h"
#include "ui/text/text.h"

namespace services::fileopts {

namespace {

// The default path VERDA.CFG gave, made absolute from the directory the
// program started in (empty: that directory).
std::string original_path()
{
    std::string original = config::current().original_default_path;
    if (original.empty() || original.front() != '/') {
        std::string cwd(4096, '\0');
        if (::getcwd(cwd.data(), cwd.size()) == nullptr)
            return original;
        cwd.resize(cwd.find('\0'));
        if (cwd.back() != '/')
            cwd += '/';
        original = cwd + original;
    }
    std::optional<std::string> dir = ui::qualify_directory(original);
    return dir ? *dir : original;
}

int restore_help(ui::Kit& kit, ui::Field& path)
{
    ui::Field box = make_restore();
    ui::Field answer = make_dp_yn();
    answer.set_text("Y/N ");
    ui::Form form{&box, "0", {{&answer, nullptr, nullptr}}};
    ui::form_open(kit, form, nullptr, box.row, box.column);
    const int rc = ui::form_run(kit, form);
    ui::form_close(kit, form);
    if (rc == 0 && answer.text().starts_with("Y"))
        detail::show_text(kit, path, original_path());
    return 0;
}

bool is_directory(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool has_files(const std::string& dir)
{
    DirSearch search;
    const bool found = dir_first(search, dir + "*.*") == 0;
    dir_end(search);
    return found;
}

} // namespace

int change_path_dialog(ui::Kit& kit, PathCheck check)
{
    ui::Field frame = make_b_defpth();
    ui::Field path = make_dp_path();
    path.set_text(ui::default_directory());
    ui::Form form{&frame, "0", {{&path, nullptr, restore_help}}};
    ui::form_open(kit, form, "CHANGE PATH (Press F1 for help - ESC to quit)", frame.row, frame.column);
    const int rc = ui::form_run(kit, form);
    ui::form_close(kit, form);
    if (rc != 0)
        return 1;

    const std::string typed = detail::field_value(path);
    std::optional<std::string> dir = ui::qualify_directory(typed);
    datafile::set_error_number(0);
    if (!dir) {
        if (check == PathCheck::has_files)
            ui::msgbox(kit, typed, "           Invalid Path.           ", 0, 0);
        else
            ui::message_error(kit, typed, "Invalid Path");
        return 1;
    }
    // The directory itself, without the final '/' (the root keeps it).
    std::string target = *dir;
    if (target.size() > 1 && target.back() == '/')
        target.pop_back();
    const bool accepted = check == PathCheck::has_files ? has_files(*dir) : is_directory(target);
    datafile::set_error_number(0);
    if (!accepted) {
        if (check == PathCheck::has_files)
            ui::msgbox(kit, target, "          Path not found.          ", 0, 0);
        else
            ui::message_error(kit, target, "Directory not found");
        return 1;
    }
    ui::set_default_path(*dir);
    ui::msgbox(kit, "CHANGE PATH (Press RETURN or ESC)",
               ui::trim_right(ui::fmt("New default path is %-60s", ui::default_directory().c_str())), 0, 0);
    return 0;
}

} // namespace services::fileopts
