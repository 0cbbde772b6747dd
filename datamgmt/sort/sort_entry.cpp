#include <array>
#include <string>
#include <vector>

#include "datafile/errors.h"
#include "datamgmt/sort/panels.h"
#include "datamgmt/sort/sort.h"
#include "datamgmt/sort/sort_run.h"
#include "services/fileopts/fileopts.h"
#include "services/panels.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/format/fmt.h"
#include "ui/select/choose_variables.h"
#include "ui/select/get_case_range.h"
#include "ui/select/pick_variable.h"
#include "ui/text/field_numbers.h"
#include "ui/text/text.h"

namespace datamgmt::sort {

namespace {

enum Item { input_file = 1, output_file, cases, variables, key, sort_item, quit };

constexpr const char* kRequires = "Requires Input & Output Data Files with selected cases, variables and keys";

// What the user chose for the next sort; cleared after each completed sort
// and whenever the input file changes.
struct Settings {
    datafile::DataFilePtr output;
    bool output_active = false;
    int first = 0, last = 0;
    std::vector<int> transfer;
    std::vector<SortKey> keys;
};

struct KeyFields {
    ui::Field box = make_key_box();
    std::vector<ui::Field> key, dir;
    KeyFields()
    {
        for (int i = 0; i < kMaxKeys; ++i) {
            key.push_back(make_key_field(i));
            dir.push_back(make_dir_field(i));
        }
    }
};

class SortScreen {
public:
    SortScreen(ui::Kit& kit, datafile::DataFilePtr& active) : kit_(kit), active_(active) {}
    int run();

private:
    void clear_settings();
    void show_summary();
    void new_input();
    void choose_output();
    void choose_cases();
    void choose_transfer();
    void enter_keys();
    void sort();
    void put(ui::Field f, const std::string& text);
    void set_key_ranges();

    ui::Kit& kit_;
    datafile::DataFilePtr& active_;
    Settings s_;
    KeyFields keys_;
};

void SortScreen::put(ui::Field f, const std::string& text)
{
    f.set_text(text);
    ui::show_field(kit_, f, ui::show_mode::draw);
}

void SortScreen::clear_settings()
{
    datafile::closedfn(s_.output);
    s_ = Settings{};
    keys_ = KeyFields{};
    set_key_ranges();
}

void SortScreen::set_key_ranges()
{
    const int nvars = active_ ? active_->nvars() : 0;
    for (int i = 0; i < kMaxKeys; ++i)
        if (ui::set_field_range(keys_.key[static_cast<std::size_t>(i)], 0, nvars) != 0) {
            ui::message_error(kit_, "Set_num_boundary error", ui::fmt(" In key %d ", i + 1));
            return;
        }
}

// A long name shows its end, the file's own name.
std::string name_text(const std::string& name)
{
    return name.size() > 65 ? name.substr(name.size() - 65) : name;
}

void SortScreen::show_summary()
{
    ui::clear_screen(kit_);
    ui::Field bg = make_so_bkgnd();
    ui::show_field(kit_, bg, ui::show_mode::draw);
    if (active_)
        put(make_o_ifile(), name_text(active_->name()));
    if (s_.output) {
        put(make_o_ofile(), name_text(s_.output->name()));
        put(make_o_ostat(), s_.output_active ? "ACTIVE  " : "INACTIVE");
    }
    if (s_.first >= 1) {
        put(make_o_fcase(), ui::fmt("%5d", s_.first));
        put(make_o_lcase(), ui::fmt("%-5d", s_.last));
    }
    if (!s_.transfer.empty())
        put(make_o_vars(), compress_list(s_.transfer));
    for (std::size_t i = 0; i < s_.keys.size(); ++i) {
        put(make_o_key(static_cast<int>(i)), ui::fmt("%-3d", s_.keys[i].variable));
        put(make_o_dir(static_cast<int>(i)), s_.keys[i].ascending ? "+" : "-");
    }
}

void SortScreen::new_input()
{
    const datafile::DataFile* before = active_.get();
    int flags = 0;
    services::fileopts::file_options_menu(kit_, active_, nullptr,
                                          services::fileopts::item_reading | services::fileopts::item_path, flags,
                                          0, nullptr);
    if (active_.get() != before)
        clear_settings();
}

void SortScreen::choose_output()
{
    int flags = services::fileopts::title_enabled | services::fileopts::size_enabled |
                services::fileopts::status_active;
    const std::string title = active_->title();
    if (services::fileopts::create_dialog(kit_, s_.output, flags, active_->reclen() - 1, title.c_str()) == 0)
        s_.output_active = (flags & services::fileopts::status_active) != 0;
}

void SortScreen::choose_cases()
{
    int first = s_.first, last = s_.last;
    if (ui::get_case_range(kit_, active_.get(), first, last) == 0 || first >= 1) {
        s_.first = first;
        s_.last = last;
    }
}

void SortScreen::choose_transfer()
{
    ui::ListRequest request;
    request.capacity = active_->nvars();
    if (ui::choose_variables(kit_, active_.get(), request) == 0)
        s_.transfer = request.items;
    ui::free_list(request);
}

void SortScreen::enter_keys()
{
    const datafile::DataFile* df = active_.get();
    auto pick = [df](ui::Kit& k, ui::Field& f) {
        const int n =
            ui::pick_variable(k, df, "Sorting Key: Select a variable for this key (press ESC to quit)", 0, 0);
        if (n > 0) {
            f.set_text(ui::fmt("%-3d", n));
            ui::show_field(k, f, ui::show_mode::redraw);
        }
        return 0;
    };
    auto direction_help = [](ui::Kit& k, ui::Field&) {
        ui::notice_box(k, "~4~~A~ Sorting order ~3~~", {"", " '+' = ascending order, '-' = descending order ", ""},
                       0, 0, ui::msgbox_style());
        return 0;
    };
    ui::Form form{&keys_.box, "0", {}};
    for (int i = 0; i < kMaxKeys; ++i) {
        form.entries.push_back({&keys_.key[static_cast<std::size_t>(i)], nullptr, pick});
        form.entries.push_back({&keys_.dir[static_cast<std::size_t>(i)], nullptr, direction_help});
    }
    const std::vector<ui::Field> saved_keys = keys_.key, saved_dirs = keys_.dir;
    ui::form_open(kit_, form, nullptr, keys_.box.row, keys_.box.column);
    for (;;) {
        // Esc gives back the entries from before the Key item, which were
        // taken then and are taken again.
        const bool esc = ui::form_run(kit_, form) != 0;
        if (esc)
            for (int i = 0; i < kMaxKeys; ++i) {
                keys_.key[static_cast<std::size_t>(i)].buffer = saved_keys[static_cast<std::size_t>(i)].buffer;
                keys_.dir[static_cast<std::size_t>(i)].buffer = saved_dirs[static_cast<std::size_t>(i)].buffer;
                keys_.dir[static_cast<std::size_t>(i)].extension = saved_dirs[static_cast<std::size_t>(i)].extension;
            }
        std::vector<SortKey> keys;
        for (int i = 0; i < kMaxKeys; ++i) {
            const int v = ui::read_whole(keys_.key[static_cast<std::size_t>(i)].text());
            if (v > 0)
                keys.push_back({v, ui::trim_right(keys_.dir[static_cast<std::size_t>(i)].text()) != "-"});
        }
        if (!esc && static_cast<int>(keys.size()) > active_->nvars()) {
            ui::msgbox(kit_, "Keys :", " Can't have more keys than variables ", 0, 0);
            continue;
        }
        s_.keys = std::move(keys);
        break;
    }
    ui::form_close(kit_, form);
}

void SortScreen::sort()
{
    const bool complete = active_ && s_.output && s_.first >= 1 && s_.last >= s_.first &&
                          s_.last <= active_->ncases() && !s_.transfer.empty() && !s_.keys.empty();
    if (!complete) {
        ui::msgbox(kit_, "SORT", kRequires, 0, 0);
        return;
    }
    SortRequest request{s_.first, s_.last, s_.transfer, s_.keys, {}};
    const SortOutcome out = run_sort(*active_, s_.output, request);
    ui::beep(kit_);
    if (!out.ok()) {
        if (out.refused && std::string(out.title) == "SORT")
            ui::msgbox(kit_, out.title, out.text, 0, 0);
        else if (out.refused)
            ui::message_error(kit_, out.title, out.text, 1, 0);
        else
            ui::errbox(kit_, out.title, out.text, 1, 0);
        return;
    }
    ui::msgbox(kit_, "Press <Spacebar> to continue", "VERDA Data file successfully sorted.", 6, 0);
    if (s_.output_active) {
        datafile::closedfn(active_);
        active_ = std::move(s_.output);
    }
    clear_settings();
}

int SortScreen::run()
{
    ui::Field title = make_title();
    services::show_title_panel(kit_, title, 7);
    clear_settings();
    int current = active_ ? output_file : input_file;
    for (;;) {
        show_summary();
        ui::Field box = make_so_menub();
        ui::Field items = make_so_menum();
        ui::Field help = make_so_menuf();
        ui::Menu menu{&box, &help, &items};
        const int item = ui::pick_menu(kit_, menu, current, 0);
        if (item <= 0 || item == quit)
            break;
        static constexpr std::array<const char*, 4> kNeeds{" Output File: Requires an active Input Data File ",
                                                          " Cases: Requires an active Input Data File ",
                                                          " Vars: Requires an active Input Data File ",
                                                          " Keys: Requires an active Input Data File "};
        static constexpr std::array<const char*, 4> kNeedsTitle{"Output File", "Cases", "Vars", "Keys"};
        if (item >= output_file && item <= key && !active_) {
            ui::msgbox(kit_, kNeedsTitle[static_cast<std::size_t>(item - output_file)],
                       kNeeds[static_cast<std::size_t>(item - output_file)], 0, 0);
            current = item;
            continue;
        }
        switch (item) {
        case input_file: new_input(); break;
        case output_file: choose_output(); break;
        case cases: choose_cases(); break;
        case variables: choose_transfer(); break;
        case key: enter_keys(); break;
        case sort_item: sort(); break;
        default: break;
        }
        current = item % quit + 1;
    }
    datafile::closedfn(s_.output);
    ui::clear_screen(kit_);
    return 1;
}

} // namespace

int sort_entry(ui::Kit& kit, datafile::DataFilePtr& active)
{
    SortScreen screen(kit, active);
    return screen.run();
}

} // namespace datamgmt::sort
