#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <optional>
#include <string>

#include "datafile/data_file.h"
#include "datafile/errors.h"
#include "datafile/find_file.h"
#include "services/fileopts/detail.h"
#include "services/fileopts/fileopts.h"
#include "datamgmt/files/file_pair.h"
#include "datamgmt/files/files.h"
#include "datamgmt/files/panels.h"
#include "ui/dialogs/dialogs.h"
#include "ui/files/copy_file.h"
#include "ui/files/file_names.h"
#include "ui/format/fmt.h"
#include "ui/kit/key_codes.h"
#include "ui/text/text.h"

namespace datamgmt::files {

namespace {

using services::fileopts::detail::field_value;

enum Item { open = 1, close, make, path, list, erase, name, backup, restore, quit };

constexpr const char* no_file_text = "ERROR: You do not have an active data file.";
constexpr const char* delete_title = "FILES: Delete Current File";
constexpr const char* rename_title = "FILES: Rename File";
constexpr const char* restore_title = "FILES: Restore file from backup";

struct FilesScreen {
    ui::Field menu = make_file_mnu();
    ui::Field help = make_file_mnh();
    ui::Field status = make_file_csb();
    ui::Field current_file = make_file_cf();
    ui::Field current_path = make_file_cp();
    ui::Field name_box = make_file_nmb();
    ui::Field name = make_file_nm();
};

void show_status(ui::Kit& kit, FilesScreen& s, const datafile::DataFilePtr& active)
{
    ui::show_field(kit, s.status, ui::show_mode::draw);
    // A long path shows its end, the file's own name.
    s.current_file.set_text(ui::fmt("%-50s", active ? ui::path_tail(active->name(), 50).c_str() : "NONE"));
    s.current_path.set_text(ui::fmt("%-50.50s", ui::path_tail(ui::default_directory(), 50).c_str()));
    ui::show_field(kit, s.current_file, ui::show_mode::redraw);
    ui::show_field(kit, s.current_path, ui::show_mode::redraw);
}

// The notice boxes whose texts carry their own blanks.
void notice(ui::Kit& kit, const char* title, const char* text)
{
    const std::string t = std::string("~4~~A~ ") + title + " ~3~~";
    ui::notice_box(kit, t.c_str(), {"", text, ""}, 0, 0, ui::msgbox_style());
}

// Asks for a name in FILE_NM, which keeps its text between prompts. F1 lists
// the data files; a list left without a choice cancels. The answer without
// blanks around it, or nullopt when cancelled or empty.
std::optional<std::string> name_prompt(ui::Kit& kit, FilesScreen& s, const char* operation, const char* prompt)
{
    s.name_box.set_title(ui::fmt("~4~~A~ FILES: %s ~3~~", operation));
    s.name_box.set_row_text(0, ui::fmt(" Enter the %s:", prompt));
    ui::show_field(kit, s.name_box, ui::show_mode::window);
    ui::show_field(kit, s.name, ui::show_mode::redraw);
    bool taken = false;
    // The cursor starts after the text (the directory that Rename puts there),
    // and Home and End, which leave the field, come back at its start or end.
    s.name.cursor_row = 0;
    s.name.cursor_column = static_cast<int>(ui::trim_right(s.name.text()).size());
    for (;;) {
        const int code = ui::edit_field(kit, s.name, ui::edit_input_colour | ui::edit_keep_column);
        if (code == ui::key::esc)
            break;
        if (code == ui::key::home || code == ui::key::end) {
            s.name.cursor_column = code == ui::key::home ? 0 : static_cast<int>(ui::trim_right(s.name.text()).size());
            continue;
        }
        if (code == ui::key::f1) {
            taken = services::fileopts::file_list(kit, s.name) == 0;
            break;
        }
        if (code == 0 || code == ui::key::enter || code == ui::key::enter_unchanged) {
            taken = true;
            break;
        }
    }
    ui::close_field(kit, s.name_box);
    const std::string answer = field_value(s.name);
    if (!taken || answer.empty())
        return std::nullopt;
    return answer;
}

bool require_file(ui::Kit& kit, const datafile::DataFilePtr& active)
{
    if (active)
        return true;
    ui::message_error(kit, "FILES", no_file_text);
    return false;
}

void open_file(ui::Kit& kit, FilesScreen& s, datafile::DataFilePtr& active)
{
    const std::optional<std::string> typed =
        name_prompt(kit, s, "Activate File", "name of the data file to activate (F1 for list)");
    if (!typed)
        return;
    const std::optional<std::string> qualified = ui::prefspec(*typed, false, false);
    if (!qualified) {
        ui::message_error(kit, "FILES: Activate File", "ERROR: Invalid file name.");
        return;
    }
    // The active file stays until the new one opened: a mistyped name loses
    // nothing. Only the active file itself is closed first, to open afresh.
    datafile::DataFilePtr opened;
    int rc = datafile::initdfn(opened, *qualified);
    if (rc == datafile::kErrAlreadyOpen && active &&
        datafile::equal_nocase(active->name(), datafile::normalize_base_name(*qualified))) {
        datafile::closedfn(active);
        rc = datafile::initdfn(opened, *qualified);
    }
    if (rc != 0) {
        ui::errbox(kit, "FILES: Activate File", "ERROR: Couldn't load that data file.", 0, 0);
        return;
    }
    datafile::closedfn(active);
    active = std::move(opened);
}

void erase_file(ui::Kit& kit, datafile::DataFilePtr& active)
{
    if (!require_file(kit, active))
        return;
    const int answer =
        ui::ask_yes_no(kit, delete_title, ui::fmt("Are you sure that you want to delete %s?", active->name().c_str()));
    if (answer != 1) {
        notice(kit, delete_title, " Delete Cancelled.  Press <ENTER> to continue. ");
        return;
    }
    const std::string txt = active->txt_path(), dat = active->dat_path();
    datafile::closedfn(active);
    // NAME.DAT goes only after NAME.TXT went (or was gone already): a
    // descriptor that could not be deleted keeps its cases.
    for (const std::string* p : {&txt, &dat}) {
        if (::unlink(p->c_str()) != 0 && errno != ENOENT) {
            datafile::set_error_from_errno();
            ui::errbox(kit, delete_title, "ERROR: Could not delete file", 0, 0);
            return;
        }
    }
}

// Both files copied to the other file system, the old pair removed and the
// new one opened in its place.
void move_across(ui::Kit& kit, datafile::DataFilePtr& active, const std::string& target)
{
    const PairPaths from{active->txt_path(), active->dat_path()};
    if (copy_pair_new(from, {target + ".TXT", target + ".DAT"}) != 0) {
        ui::errbox(kit, rename_title, "ERROR: Rename failed", 0, 0);
        return;
    }
    datafile::closedfn(active);
    ::unlink(from.txt.c_str());
    ::unlink(from.dat.c_str());
    if (datafile::initdfn(active, target) != 0)
        ui::errbox(kit, rename_title, "ERROR: Rename failed", 0, 0);
}

void rename_file(ui::Kit& kit, FilesScreen& s, datafile::DataFilePtr& active)
{
    if (!require_file(kit, active))
        return;
    const std::string& old_name = active->name();
    const auto slash = old_name.rfind('/');
    if (slash == std::string::npos) {
        ui::message_error(kit, rename_title, "ERROR: Rename failed");
        return;
    }
    s.name.set_text(old_name.substr(0, slash + 1));
    const std::optional<std::string> typed = name_prompt(kit, s, "Rename File", "new name for the file");
    if (!typed)
        return;
    const std::optional<std::string> target = ui::prefspec(*typed, false, false);
    if (!target) {
        ui::message_error(kit, rename_title, "ERROR: Rename failed");
        return;
    }
    const int rc = datafile::renamedfn(*active, *target);
    if (rc == EXDEV) {
        datafile::set_error_number(0);
        move_across(kit, active, *target);
    } else if (rc != 0) {
        // Never onto an existing file: the reason says "File exists".
        ui::errbox(kit, rename_title, "ERROR: Rename failed", 0, 0);
    }
}

void backup_file(ui::Kit& kit, const datafile::DataFilePtr& active)
{
    if (!require_file(kit, active)) {
        ui::errbox(kit, "Backup Unsuccessful", "ERROR: Backup could not be made", 0, 0);
        return;
    }
    PairSwap swap;
    const ui::CopyFailure copied = swap.copy({active->txt_path(), active->dat_path()}, backup_paths(active->name()));
    if (copied != ui::CopyFailure::none) {
        ui::errbox(kit, "FILE COPY", ui::copy_failure_text(copied), 0, 0);
        ui::errbox(kit, "Backup Unsuccessful", "ERROR: Backup could not be made", 0, 0);
        return;
    }
    if (swap.install() != 0) {
        ui::errbox(kit, "Backup Unsuccessful", "ERROR: Backup could not be made", 0, 0);
        return;
    }
    swap.commit();
    ui::msgbox(kit, "Backup Successful",
               "The backups are in the same directory but with extensions .&TX and .&DA.", 0, 0);
}

void restore_file(ui::Kit& kit, datafile::DataFilePtr& active)
{
    if (!require_file(kit, active))
        return;
    const PairPaths backups = backup_paths(active->name());
    const int fd = ::open(backups.txt.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        datafile::set_error_from_errno();
        if (fd >= 0)
            ::close(fd);
        ui::errbox(kit, restore_title, "ERROR: Could not open backup file.", 0, 0);
        return;
    }
    ::close(fd);
    std::tm when {};
    ::localtime_r(&st.st_mtime, &when);
    const std::string question = ui::fmt("Use backup created on %d/%d/%02d at %d:%02d?", when.tm_mon + 1,
                                         when.tm_mday, when.tm_year % 100, when.tm_hour, when.tm_min);
    if (ui::ask_yes_no(kit, restore_title, question) != 1)
        return;

    auto unsuccessful = [&] { ui::msgbox(kit, "Restore Unsuccessful", "ERROR: Could not restore backups", 0, 0); };
    const std::string base = active->name();
    PairSwap swap;
    const ui::CopyFailure copied = swap.copy(backups, {active->txt_path(), active->dat_path()});
    if (copied != ui::CopyFailure::none) {
        ui::errbox(kit, "FILE COPY", ui::copy_failure_text(copied), 0, 0);
        unsuccessful();
        return;
    }
    // The open file's counts and variables describe the pair being
    // replaced: close it, and open the restored pair afresh.
    datafile::closedfn(active);
    int rc = swap.install();
    if (rc == 0) {
        rc = datafile::initdfn(active, base);
        if (rc != 0) {
            // A backup that does not open is not put in place.
            const int code = datafile::error_number();
            const std::string text = datafile::last_error_text();
            swap.rollback();
            datafile::initdfn(active, base);
            datafile::set_last_error_text(text);
            datafile::set_error_number(code);
        }
    } else {
        datafile::initdfn(active, base);
        datafile::set_error_number(rc);
    }
    if (rc != 0) {
        ui::errbox(kit, restore_title, "ERROR: Could not restore backups", 0, 0);
        unsuccessful();
        return;
    }
    swap.commit();
    ui::msgbox(kit, "Restore Backups", "Mission Accomplished.  Your backups have been restored.", 0, 0);
}

void list_files(ui::Kit& kit, FilesScreen& s)
{
    const std::string kept = s.name.text();
    s.name.set_text(ui::default_directory());
    services::fileopts::file_list(kit, s.name);
    s.name.set_text(kept);
}

} // namespace

int files_entry(ui::Kit& kit, datafile::DataFilePtr& active)
{
    FilesScreen s;
    s.name.set_text("");
    int current = open;
    bool first_choice = true;
    for (;;) {
        ui::clear_screen(kit);
        show_status(kit, s, active);
        const int item = ui::pick_item(kit, s.menu, &s.help, current, 0);
        if (item <= 0 || item == quit) {
            ui::clear_screen(kit);
            return 0;
        }
        current = item;
        switch (item) {
        case open:
            open_file(kit, s, active);
            if (first_choice)
                current = quit;
            break;
        case close: datafile::closedfn(active); break;
        case make: {
            datafile::closedfn(active);
            ui::clear_screen(kit);
            int flags = services::fileopts::status_starts_active | services::fileopts::title_enabled |
                        services::fileopts::size_enabled;
            services::fileopts::create_dialog(kit, active, flags, 0, nullptr);
            break;
        }
        case path: services::fileopts::change_path_dialog(kit); break;
        case list: list_files(kit, s); break;
        case erase: erase_file(kit, active); break;
        case name: rename_file(kit, s, active); break;
        case backup: backup_file(kit, active); break;
        case restore: restore_file(kit, active); break;
        default: break;
        }
        first_choice = false;
    }
}

} // namespace datamgmt::files
