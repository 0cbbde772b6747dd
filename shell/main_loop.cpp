#include "shell/main_loop.h"

#include <string>

#include "datafile/errors.h"
#include "datafile/selection.h"
#include "shell/main_menu.h"
#include "ui/dialogs/dialogs.h"
#include "ui/files/file_names.h"
#include "ui/kit/kit.h"

namespace shell {

namespace {

MenuStatus menu_status(const Session& session)
{
    MenuStatus st;
    st.selection = datafile::selection_active() ? "ON " : "OFF";
    st.data_file = session.active ? session.active->name() : std::string("NONE");
    st.default_path = ui::default_directory();
    return st;
}

void not_available(ui::Kit& kit, const Subprogram& s)
{
    std::string text = std::string(s.name) + " is not available yet.";
    ui::msgbox(kit, "Press <ENTER> to continue", text, 0, 0);
}

} // namespace

const char* refusal(const Subprogram& s, const datafile::DataFile* active)
{
    if (!s.needs_file) return nullptr;
    if (active == nullptr) return "ERROR: You do not have an active data file yet.";
    if (active->ncases() == 0) return "ERROR: Your file does not have any cases.";
    if (active->nvars() == 0) return "ERROR: Your file does not have any variables.";
    return nullptr;
}

void dispatch(ui::Kit& kit, std::span<const Subprogram> subprograms, int index,
              datafile::DataFilePtr& active)
{
    const Subprogram& s = subprograms[static_cast<std::size_t>(index)];
    if (const char* why = refusal(s, active.get())) {
        ui::message_error(kit, "Press <ENTER> to continue", why);
        return;
    }
    ui::clear_screen(kit);
    const Entry& e = s.entry;
    if (e.handle)
        e.handle(kit, active.get());
    else if (e.address)
        e.address(kit, active);
    else if (e.with_mode)
        e.with_mode(kit, active, e.mode);
    else
        not_available(kit, s);
}

int run_main_loop(ui::Kit& kit, Session& session, std::span<const Subprogram> subprograms)
{
    for (;;) {
        // Everything is drawn afresh: a subprogram may have changed the
        // active file or the default path.
        ui::clear_screen(kit);
        int choice = main_menu(kit, menu_status(session), session.selection);
        if (choice < 0) {
            if (ui::ask_yes_no(kit, "VERDA-C", "Are you sure you want to quit :") == 1) {
                datafile::closedfn(session.active);
                return 0;
            }
            session.selection = kFilesIndex;
            continue;
        }
        session.selection = choice;
        dispatch(kit, subprograms, choice, session.active);
    }
}

} // namespace shell
