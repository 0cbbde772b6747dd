#include "shell/start_up.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "datafile/data_file.h"
#include "datafile/errors.h"
#include "datafile/find_file.h"
#include "datafile/missing_value.h"
#include "datafile/regular_file.h"
#include "ui/config/colours.h"
#include "ui/config/config.h"
#include "ui/config/config_file.h"
#include "shell/main_loop.h"
#include "shell/title_panel.h"
#include "stats/fatal_exit.h"
#include "ui/kit/fatal_exit.h"
#include "ui/dialogs/dialogs.h"
#include "ui/files/file_names.h"
#include "ui/kit/kit.h"
#include "ui/macro/macro.h"

namespace shell {

namespace {

void set_up_colours(ui::Kit& kit, bool monochrome)
{
    config::Palette palette = config::set_up_colours(monochrome, ui::is_colour_display(kit));
    kit.set_palette(palette);
    ui::clear_screen(kit);
}

void read_configuration(ui::Kit& kit)
{
    config::Config& cfg = config::current();
    // A VERDA.CFG copied from a DOS disk may carry any case in its name.
    std::string path = datafile::find_file(config::file_name);
    config::ReadResult r = config::read_settings(cfg, path.empty() ? config::file_name : path);
    if (r.status != config::ReadStatus::ok) {
        if (r.status == config::ReadStatus::cannot_open && r.os_error > 0)
            datafile::set_error_number(r.os_error);
        else if (r.status == config::ReadStatus::cannot_open && r.os_error == config::not_regular)
            datafile::fail_with_text(datafile::open_error_text(datafile::kNotRegular));
        else if (r.status == config::ReadStatus::damaged)
            datafile::fail_with_text("A setting in it is out of range");
        ui::errbox(kit, "Initialization : Will use default values", "Error Reading VERDA.CFG", 0, 0);
    }
    if (ui::set_default_path() != 0)
        ui::errbox(kit, "Initialization : Will use the current directory",
                   "ERROR: Invalid default path in VERDA.CFG", 0, 0);
    kit.set_beep_count(cfg.beeps);
    datafile::set_missing_value(cfg.missing_value);
    // Macro files follow the default path as the user changes it, so no
    // directory is pinned here.
    ui::set_macro_directory({});
}

void open_file_argument(ui::Kit& kit, const std::string& argument, Session& session)
{
    std::optional<std::string> path = ui::prefspec(argument, false, false);
    if (!path) {
        ui::message_error(kit, "ERROR: Invalid pathname", argument);
        return;
    }
    if (datafile::initdfn(session.active, *path) != 0) {
        // The name and the reason (missing, damaged, no permission); a
        // directory named as the file is no pair at all.
        const std::string as_typed = argument.starts_with('/') ? argument : ui::default_directory() + argument;
        struct stat st {};
        if (::stat(as_typed.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) datafile::set_error_number(EISDIR);
        ui::errbox(kit, "VERDA", "ERROR: File access error: " + *path, 0, 0);
        return;
    }
    session.selection = 0;
}

} // namespace

int run_verda(ui::Kit& kit, const CommandLine& command_line, std::span<const Subprogram> subprograms)
{
    try {
        Session session;
        set_up_colours(kit, command_line.monochrome);
        read_configuration(kit);
        if (!command_line.file.empty()) open_file_argument(kit, command_line.file, session);
        show_title_panel(kit);
        return run_main_loop(kit, session, subprograms);
    } catch (const stats::FatalExit& e) {
        throw ui::FatalExit(e.what());
    }
}

} // namespace shell
