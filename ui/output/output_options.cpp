#include <cstdio>

#include "datafile/errors.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/output/output.h"
#include "ui/output/output_panels.h"
#include "ui/output/output_steps.h"
#include "ui/viewer/viewer.h"

namespace ui {

namespace {

// Runs one action; true when it was a successful save.
bool run_action(Kit& kit, OutFile& handle, int action)
{
    switch (action) {
    case output_action::view: view_output(kit, handle, false); return false;
    case output_action::edit: view_output(kit, handle, true); return false;
    case output_action::print: print_output(kit, handle); return false;
    case output_action::save: return save_output(kit, handle);
    default: return false;
    }
}

// A write that failed (a full disk) leaves a cut report: the user is told
// and the report is not offered, so nothing incomplete is printed or saved.
bool report_written(Kit& kit, OutFile& handle)
{
    if (handle.write_error == 0 && handle.stream != nullptr) {
        if (std::fflush(handle.stream) != 0 || std::ferror(handle.stream))
            handle.write_error = errno != 0 ? errno : EIO;
    }
    if (handle.write_error == 0 && handle.stream != nullptr) return true;
    datafile::set_error_number(handle.write_error != 0 ? handle.write_error : EBADF);
    errbox(kit, "Press <ENTER> to continue", "ERROR : Couldn't write the report file", 0, 0);
    return false;
}

} // namespace

void view_output(Kit& kit, OutFile& handle, bool edit)
{
    Field frame = make_scr_view();
    show_field(kit, frame, show_mode::window);
    view_text(kit, handle, edit ? view_mode::edit : view_mode::view);
    close_field(kit, frame);
}

int output_options(Kit& kit, std::unique_ptr<OutFile>& handle, int action)
{
    if (!handle) return 3;
    const bool delete_after = (action & output_action::delete_after) != 0;
    const int what = action & ~output_action::delete_after;
    int result = 0;
    bool saved = false;

    if (what != output_action::nothing && !report_written(kit, *handle)) {
        result = 4;
    } else if (what == output_action::menu) {
        Field box = make_pr_back();
        Field items = make_p_menu();
        Menu menu{&box, nullptr, &items};
        for (;;) {
            int choice = pick_menu(kit, menu, 1, 0);
            if (choice <= 0 || choice == 5) break;
            if (run_action(kit, *handle, choice)) {
                saved = true;
                break;
            }
        }
    } else {
        saved = run_action(kit, *handle, what);
    }

    std::string spec = handle->spec;
    handle.reset();  // closes the stream
    if (!saved && delete_after) std::remove(spec.c_str());
    return result;
}

} // namespace ui
