#include "datamgmt/sedit/editor.h"

#include <algorithm>
#include <string>
#include <vector>

#include "datafile/errors.h"
#include "services/fileopts/fileopts.h"
#include "datamgmt/sedit/panels.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"

namespace datamgmt::sedit {

namespace {

constexpr int kFile = 1, kOptions = 2, kEdit = 3, kQuit = 4;

void requires_box(ui::Kit& kit, const char* title, const char* text, const char* hint = nullptr)
{
    const std::string t = std::string("~4~~A~ ") + title + " ~3~~";
    std::vector<std::string> lines{"", text};
    if (hint != nullptr)
        lines.emplace_back(hint);
    lines.emplace_back("");
    ui::notice_box(kit, t.c_str(), lines, 0, 0, ui::msgbox_style());
}

// What the user can do about a file the grid cannot edit yet.
const char* edit_hint(const datafile::DataFile* file, int selected)
{
    if (file == nullptr)
        return " Open or create one with File, For Writing ";
    if (file->nvars() == 0)
        return " Add variables with Options, Define ";
    if (file->ncases() == 0)
        return " Add cases with Options, Insert_Cases ";
    if (selected == 0)
        return " Choose variables with Options, Variables ";
    return nullptr;
}

} // namespace

Editor::~Editor()
{
    // An exception or a fatal exit may end the run inside the grid: what
    // was typed is still written back.
    if (file_)
        window_.flush(*file_);
}

int Editor::open(const std::string& name)
{
    window_.clear();
    if (const int rc = datafile::initdfn(file_, name); rc != 0)
        return rc;
    selected_.assign(static_cast<std::size_t>(file_->nvars()), true);
    reset_view();
    if (file_->ncases() > 0)
        if (const int rc = window_.load(*file_, 1); rc != 0) {
            datafile::closedfn(file_);
            return rc;
        }
    redraw_ = true;
    return 0;
}

int Editor::close()
{
    if (!file_)
        return 0;
    const int rc = window_.flush(*file_);
    window_.clear();
    datafile::closedfn(file_);
    columns_.clear();
    rows_ = 0;
    return rc;
}

void Editor::reset_view()
{
    top_ = 1;
    first_var_ = first_selected();
    row_ = col_ = 0;
    direction_ = Direction::down;
}

int Editor::first_selected() const { return next_selected(0); }

int Editor::last_selected() const
{
    for (int v = static_cast<int>(selected_.size()); v >= 1; --v)
        if (selected_[static_cast<std::size_t>(v - 1)])
            return v;
    return 0;
}

int Editor::next_selected(int var) const
{
    for (int v = std::max(var + 1, 1); v <= static_cast<int>(selected_.size()); ++v)
        if (selected_[static_cast<std::size_t>(v - 1)])
            return v;
    return 0;
}

int Editor::prev_selected(int var) const
{
    for (int v = std::min(var - 1, static_cast<int>(selected_.size())); v >= 1; --v)
        if (selected_[static_cast<std::size_t>(v - 1)])
            return v;
    return 0;
}

int Editor::selected_count() const { return static_cast<int>(std::count(selected_.begin(), selected_.end(), true)); }

void Editor::after_change()
{
    if (!file_)
        return;
    if (window_.reload(*file_) != 0) {
        fail_and_close("LOAD_BUFFER", "GETCASE");
        return;
    }
    // The file may have become shorter: the view stays inside it.
    top_ = std::clamp(top_, 1, std::max(file_->ncases(), 1));
    layout();
    redraw_ = true;
}

void Editor::main_menu(int first_item)
{
    int current = first_item;
    for (;;) {
        if (file_ && redraw_ && selected_count() > 0) {
            draw_frame(false);
            if (file_->ncases() > 0)
                draw_grid();
        } else if (!file_) {
            ui::clear_screen(kit_);
        }
        ui::Field box = make_se_mbox();
        ui::Field items = make_se_menu();
        ui::Field help = make_se_help();
        ui::Menu menu{&box, &help, &items};
        const int item = ui::pick_menu(kit_, menu, current, 0);
        if (item <= 0 || item == kQuit)
            return;
        current = item;
        switch (item) {
        case kFile: file_options(); break;
        case kOptions:
            if (!file_)
                requires_box(kit_, "Options Menu", " OPTIONS : Requires an VERDA data file ");
            else
                options_menu();
            break;
        case kEdit:
            if (!file_ || file_->ncases() == 0 || selected_count() == 0)
                requires_box(kit_, "Edit", " EDIT : Requires an VERDA data file with defined variables and cases ",
                             edit_hint(file_.get(), file_ ? selected_count() : 0));
            else
                edit();
            redraw_ = true;
            break;
        default: break;
        }
    }
}

void Editor::file_options()
{
    ui::clear_screen(kit_);
    datafile::DataFilePtr fresh;
    int flags = services::fileopts::title_enabled | services::fileopts::size_enabled;
    const int chosen = services::fileopts::file_options_menu(kit_, fresh, nullptr, services::fileopts::item_writing | services::fileopts::item_path,
                                                   flags, 0, nullptr, services::fileopts::editor_create_variant());
    redraw_ = true;
    if (chosen != services::fileopts::chose_writing || !fresh)
        return;
    const std::string name = fresh->name();
    fresh.reset();
    if (close() != 0)
        ui::errbox(kit_, "SEDIT", "ERROR : putcase() failed", 0, 0);
    if (open(name) != 0)
        ui::errbox(kit_, "File access error", name, 0, 0);
}

} // namespace datamgmt::sedit
