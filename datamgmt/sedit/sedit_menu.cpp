// The options menu: inserting and removing cases, defining variables,
// changing descriptions, choosing the variables shown, going to a cell.
#include <algorithm>
#include <functional>
#include <string>

#include "datafile/errors.h"
#include "datamgmt/sedit/case_ops.h"
#include "datamgmt/sedit/editor.h"
#include "datamgmt/sedit/panels.h"
#include "ui/define_vars/getdef.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/format/fmt.h"
#include "ui/select/pick_variable.h"
#include "ui/select/sel_list.h"
#include "ui/select/variable_entry.h"
#include "ui/text/field_numbers.h"
#include "ui/text/text.h"

namespace datamgmt::sedit {

namespace {

enum { kInsert = 1, kRemove, kDefine, kNewtxt, kVariables, kGoto, kQuit };

// A box whose text carries its own blanks; errors beep and use the error
// colours.
void box(ui::Kit& kit, const char* title, const std::string& text, bool error)
{
    if (error)
        ui::beep(kit);
    const std::string t = std::string(error ? "~2~~A~ " : "~4~~A~ ") + title + (error ? " ~2~~" : " ~3~~");
    ui::notice_box(kit, t.c_str(), {"", text, ""}, 0, 0, ui::msgbox_style());
}

int number_of(const ui::Field& f) { return ui::read_whole(f.text()); }

// The form of a first and a last case, both preset to 1, run until check
// accepts the two numbers (it shows its own message otherwise) or Esc.
bool ask_case_range(ui::Kit& kit, ui::Field frame, ui::Field first, ui::Field last, const char* title, int& a,
                    int& b, const std::function<bool(int, int)>& check)
{
    first.set_text("1");
    last.set_text("1");
    ui::Form form{&frame, "0", {{&first, nullptr, nullptr}, {&last, nullptr, nullptr}}};
    ui::form_open(kit, form, title, frame.row, frame.column);
    bool accepted = false;
    while (!accepted && ui::form_run(kit, form) == 0) {
        a = number_of(first);
        b = number_of(last);
        accepted = check(a, b);
    }
    ui::form_close(kit, form);
    return accepted;
}

const char* copy_step_text(CopyStep step)
{
    switch (step) {
    case CopyStep::getcase: return "ERROR : getcase() failed";
    case CopyStep::putcase: return "ERROR : putcase() failed";
    case CopyStep::blankcase: return "ERROR : blankcase() failed";
    default: return "ERROR : putcase() failed";
    }
}

} // namespace

void Editor::options_menu()
{
    int current = 1;
    for (;;) {
        if (!file_)
            return;
        if (redraw_ && selected_count() > 0) {
            draw_frame(false);
            if (file_->ncases() > 0 && !draw_grid())
                return;
        }
        ui::Field mbox = make_se_mbox();
        ui::Field items = make_op_menu();
        ui::Field help = make_op_help();
        ui::Menu menu{&mbox, &help, &items};
        const int item = ui::pick_menu(kit_, menu, current, 0);
        if (item <= 0 || item == kQuit)
            return;
        current = item;
        switch (item) {
        case kInsert: insert_cases(); break;
        case kRemove:
            if (file_->ncases() > 0)
                remove_cases();
            else
                ui::beep(kit_);
            break;
        case kDefine: define_variables(); break;
        case kNewtxt: new_text(); break;
        case kVariables: choose_variables(); break;
        case kGoto: goto_cell(); break;
        default: break;
        }
        redraw_ = true;
    }
}

void Editor::insert_cases()
{
    int a = 0, b = 0;
    const bool accepted = ask_case_range(kit_, make_b_blank(), make_bc_case(6), make_bc_case(8),
                                         "INSERT CASES (Press ESC to quit)", a, b, [&](int first, int last) {
        const int ncases = file_->ncases();
        if (first < 1 || first > ncases + 1)
            box(kit_, "INSERT CASES", ui::fmt(" Insert Cases : First case must be between 1 and %d ", ncases + 1),
                true);
        else if (last < first)
            box(kit_, "INSERT CASES", " Insert Cases : Last case must be greater than the first ", true);
        else if (ncases + (last - first + 1) > datafile::kMaxCases)
            box(kit_, "INSERT CASES",
                ui::fmt(" Insert Cases : A data file holds at most %d cases; %d more fit ", datafile::kMaxCases,
                        datafile::kMaxCases - ncases),
                true);
        else
            return true;
        return false;
    });
    if (!accepted) {
        box(kit_, "INSERT CASES", ui::fmt(" 0 cases inserted in %s ", file_->name().c_str()), false);
        return;
    }
    if (window_.flush(*file_) != 0) {
        fail_and_close("SEDIT", "ERROR : putcase() failed");
        return;
    }
    window_.clear();
    const std::string name = file_->name();
    if (case_op_done(sedit::insert_cases(file_, a, b), name)) {
        top_ = a;
        after_change();
        box(kit_, "INSERT CASES", ui::fmt(" %d cases (%d-%d) inserted in %s ", b - a + 1, a, b, name.c_str()), false);
    }
}

bool Editor::case_op_done(const CaseOpResult& r, const std::string& name)
{
    if (!file_) {
        ui::errbox(kit_, "File access error", name, 0, 0);
        return false;
    }
    if (r.status == 0)
        return true;
    // The rewrite failed as a whole: the file is as it was and stays open.
    ui::errbox(kit_, "SEDIT", r.step == CopyStep::none ? "Reason" : copy_step_text(r.step), 0, 0);
    after_change();
    return false;
}

void Editor::remove_cases()
{
    int a = 0, b = 0;
    const bool accepted = ask_case_range(kit_, make_b_delcas(), make_b_case(13), make_b_case(15),
                                         "REMOVE CASES (Press ESC to quit)", a, b, [&](int first, int last) {
        const int ncases = file_->ncases();
        if (first < 1 || first > ncases)
            box(kit_, "REMOVE CASES", ui::fmt(" Remove Cases : First case must be between 1 and %d ", ncases), true);
        else if (last < 1 || last > ncases)
            box(kit_, "REMOVE CASES", ui::fmt(" Remove Cases : Last case must be between 1 and %d ", ncases), true);
        else if (last < first)
            box(kit_, "REMOVE CASES", " Remove Cases : Last case must be greater than the first ", true);
        else
            return true;
        return false;
    });
    if (!accepted) {
        box(kit_, "REMOVE CASES", ui::fmt(" 0 cases removed from %s ", file_->name().c_str()), false);
        return;
    }
    if (window_.flush(*file_) != 0) {
        fail_and_close("SEDIT", "ERROR : putcase() failed");
        return;
    }
    window_.clear();
    const std::string name = file_->name();
    if (case_op_done(sedit::remove_cases(file_, a, b), name)) {
        after_change();
        box(kit_, "REMOVE CASES", ui::fmt(" %d cases (%d-%d) removed from %s ", b - a + 1, a, b, name.c_str()), false);
    }
}

void Editor::define_variables()
{
    if (file_->free() <= 0) {
        box(kit_, "Define", " DEFINE : No room to add another variable ", false);
        return;
    }
    while (file_ && file_->free() > 0) {
        // putdef rewrites every case: the window's edits go to the file first.
        if (window_.flush(*file_) != 0) {
            fail_and_close("SEDIT", "ERROR : putcase() failed");
            return;
        }
        const int before = file_->nvars();
        const int failed = ui::defvar(kit_, *file_,
                                      {.title_tail = " (Press ESC to Abort)",
                                       .size = std::min(file_->free(), datafile::kNumericWidth),
                                       .size_low = 1,
                                       .size_high = std::min(file_->free(), datafile::kMaxTextWidth)});
        const bool ok = file_->nvars() > before;
        if (!ok && failed == 0)
            return;  // Esc
        if (ok) {
            selected_.resize(static_cast<std::size_t>(file_->nvars()), false);
            selected_.back() = true;
        }
        // Every case was rewritten with the new field: the window reads them again.
        window_.clear();
        after_change();
        if (!ok)
            return;
    }
}

void Editor::new_text()
{
    if (file_->nvars() == 0) {
        box(kit_, "Newtext", " NEWTXT : Requires defined variables ", false);
        return;
    }
    for (;;) {
        const int v =
            ui::pick_variable(kit_, file_.get(), "NEWTXT : Select a variable to modify (press ESC to quit)", 0, 0);
        if (v == 0)
            break;
        datafile::VarInfo info;
        if (datafile::gettxt(*file_, v, info) != 0) {
            ui::errbox(kit_, "NEWTXT Failed", "System error", 0, 0);
            break;
        }
        ui::Field frame = make_b_newtxt();
        ui::Field ftitle = make_nt_ftitl(), vtitle = make_nt_vtitl(), left = make_nt_left(), right = make_nt_right();
        ftitle.set_text(file_->title());
        vtitle.set_text(info.description);
        left.set_text(std::to_string(info.left));
        right.set_text(std::to_string(info.right));
        ui::Form form{&frame,
                      "0",
                      {{&ftitle, nullptr, nullptr},
                       {&vtitle, nullptr, nullptr},
                       {&left, nullptr, nullptr},
                       {&right, nullptr, nullptr}}};
        const std::string title = ui::fmt("Enter NEWTXT for variable %d (Press ESC to Abort)", v);
        ui::form_open(kit_, form, title.c_str(), frame.row, frame.column);
        const int abandoned = ui::form_run(kit_, form);
        ui::form_close(kit_, form);
        if (abandoned != 0)
            continue;
        info.description = ui::trim_right(vtitle.text(), datafile::kDescriptionLength);
        info.left = static_cast<std::int16_t>(number_of(left));
        info.right = info.is_text() ? 0 : static_cast<std::int16_t>(number_of(right));
        const std::string new_title = ui::trim_right(ftitle.text(), datafile::kDescriptionLength);
        bool ok = datafile::puttxt(*file_, v, info) == 0;
        if (ok && new_title != file_->title()) {
            if (window_.flush(*file_) != 0) {
                fail_and_close("SEDIT", "ERROR : putcase() failed");
                return;
            }
            const std::string name = file_->name();
            window_.clear();
            ok = set_file_title(file_, new_title) == 0;
            if (!file_) {
                ui::errbox(kit_, "File access error", name, 0, 0);
                return;
            }
            after_change();
        }
        if (!ok)
            ui::errbox(kit_, "NEWTXT Failed", "System error", 0, 0);
    }
    first_var_ = first_selected();
    col_ = 0;
    redraw_ = true;
}

void Editor::choose_variables()
{
    const int nvars = file_->nvars();
    if (nvars == 0) {
        box(kit_, "Choose Variables", " VARIABLES : Requires defined variables ", false);
        return;
    }
    std::unique_ptr<ui::SelList> list = ui::sel_create(ui::msgbox_style(), ui::make_ms_msg(), 16, 0);
    if (!list)
        return;
    for (int v = 1; v <= nvars; ++v) {
        const datafile::VarInfo* info = file_->var(v);
        if (ui::sel_add(*list, ui::fmt("%-3.3d %-9.9s %-60.60s ", v, ui::variable_type_label(*info),
                                       info->description.c_str())) != 0)
            return;
    }
    for (ui::SelItem& item : list->items)
        if (selected_[static_cast<std::size_t>(item.position - 1)]) {
            item.selected = true;
            ++list->selected_count;
        }
    ui::sel_show(kit_, *list, "Choose variables to edit (Press ESC to quit)", 0, 0);
    const ui::SelItem* chosen = ui::sel_run(kit_, *list, 1, nvars, nullptr);
    if (chosen != nullptr)
        for (const ui::SelItem& item : list->items)
            selected_[static_cast<std::size_t>(item.position - 1)] = item.selected;
    ui::sel_close(kit_, *list);
    if (chosen != nullptr) {
        first_var_ = first_selected();
        col_ = 0;
        redraw_ = true;
    }
}

bool Editor::goto_cell()
{
    if (selected_count() == 0 || file_->ncases() == 0) {
        box(kit_, "Go to (Case, Variable)", " GOTO : Requires defined cases and variables ", false);
        return false;
    }
    ui::Field frame = make_b_goto();
    ui::Field go_case = make_go_case(), go_var = make_go_var();
    go_case.set_text("1");
    go_var.set_text(std::to_string(first_selected()));
    ui::Form form{&frame, "0", {{&go_case, nullptr, nullptr}, {&go_var, nullptr, nullptr}}};
    ui::form_open(kit_, form, "GOTO (case, variable)", frame.row, frame.column);
    bool moved = false;
    while (ui::form_run(kit_, form) == 0) {
        const int c = number_of(go_case), v = number_of(go_var);
        if (v < 1 || v > file_->nvars()) {
            ui::message_error(kit_, "GOTO Variable Error",
                              ui::fmt("Variable (%d) is out of range, minimum is 1, maximum is %d.", v, file_->nvars()));
        } else if (!selected_[static_cast<std::size_t>(v - 1)]) {
            ui::message_error(kit_, "GOTO Variable Error", ui::fmt("Variable (%d) is not selected for editing.", v));
        } else if (c < 1 || c > file_->ncases()) {
            ui::message_error(kit_, "GOTO Case Error",
                              ui::fmt("Case (%d) is out of range, minimum is 1, maximum is %d.", c, file_->ncases()));
        } else {
            top_ = c;
            first_var_ = v;
            row_ = col_ = 0;
            moved = true;
            break;
        }
    }
    ui::form_close(kit_, form);
    redraw_ = true;
    return moved;
}

} // namespace datamgmt::sedit
