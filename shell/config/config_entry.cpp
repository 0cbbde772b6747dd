#include "shell/config/config_entry.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>

#include "shell/config/codes.h"
#include "shell/config/printer_table.h"
#include "ui/config/config.h"
#include "ui/config/config_file.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/files/file_names.h"
#include "ui/format/fmt.h"
#include "ui/output/output.h"
#include "ui/select/sel_list.h"
#include "ui/text/field_numbers.h"
#include "ui/text/text.h"

namespace shell::config_program {

namespace {

namespace role = ui::field_role;
namespace flag = ui::field_flag;

constexpr const char* kDefaults = "CONFIG : Will use default values";
constexpr const char* kEnter = "Press <ENTER> to continue";
// A code of 40 bytes takes up to 160 characters ("255 " each): the fields
// scroll over a buffer that long.
constexpr int kCodeColumns = 160;

const char* const kCodeLabels[5] = {"   Compress print on code      :", "   Compress print off code     :",
                                    "   Double width print on code  :", "   Double width print off code :",
                                    "   Form feed code              :"};

std::array<std::string*, 5> codes_of(config::PrinterCodes& c)
{
    return {&c.compress_on, &c.compress_off, &c.double_on, &c.double_off, &c.form_feed};
}

struct Session {
    config::ConfigFile file;
    PrinterTable printers;
    std::string original_path;
    int original_beeps = 1;
    bool settings_changed = false;
    bool list_changed = false;
};

ui::Field panel(const char* name, int column, int row, int width, int height, const char* title = nullptr)
{
    return ui::make_field({.name = name, .column = column, .row = row, .width = width, .height = height, .level = 1,
                           .flags = role::panel, .colour = 0, .title = title});
}

ui::Field text_field(const char* name, int column, int row, int width, int columns = 0)
{
    return ui::make_field({.name = name, .column = column, .row = row, .width = width, .level = 1,
                           .flags = role::text_input, .colour = 1, .buffer_columns = columns ? columns + 1 : 0,
                           .extension = true});
}

ui::Field number_field(const char* name, int column, int row, int low, int high)
{
    ui::Field f = ui::make_field({.name = name, .column = column, .row = row, .width = 4, .level = 1,
                                  .flags = role::number_input, .colour = 1, .extension = true});
    ui::set_field_range(f, low, high);
    return f;
}

void read_defaults(Session& s)
{
    config::Config& cfg = config::current();
    cfg.printer_number = 1;  // the one printer of the defaults
    s.file = config::ConfigFile{};
    s.file.default_path = cfg.default_path;
    s.file.beeps = cfg.beeps;
    s.file.printer_name = cfg.printer_name;
    s.file.codes = cfg.codes;
    s.file.printer_number = 1;
    s.file.reserved_lines = {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
    s.file.printers = {config::Printer{cfg.printer_name, cfg.codes}};
}

// 0 when CONFIG can go on.
int start(ui::Kit& kit, Session& s)
{
    const config::ReadResult r = config::read_config_file(s.file);
    if (r.status == config::ReadStatus::cannot_open) {
        ui::errbox(kit, kDefaults, "ERROR : Error reading VERDA.CFG", 0, 0);
        read_defaults(s);
    } else if (r.status != config::ReadStatus::ok) {
        ui::message_error(kit, kDefaults, "ERROR : Error reading VERDA.CFG");
        return 1;
    }
    s.printers.from_file = {s.file.printer_name, s.file.codes};
    s.printers.list = s.file.printers;
    // A number that names no printer of the list stands for entry 0.
    const int n = s.file.printer_number;
    s.printers.file_number = n >= 1 && n <= s.printers.count() ? n : 0;
    s.original_path = config::current().default_path;
    s.original_beeps = config::current().beeps;
    return 0;
}

void make_current(int number, const config::Printer& p)
{
    config::Config& cfg = config::current();
    cfg.printer_number = number;
    cfg.printer_name = p.name;
    cfg.codes = p.codes;
}

void show_view(ui::Kit& kit)
{
    const config::Config& cfg = config::current();
    ui::Field frame = panel("BIG_CFBD", 1, 1, 78, 13);
    frame.set_row_text(1, " Default data path :");
    frame.set_row_text(3, " Printer name      :");
    for (int i = 0; i < 5; ++i) frame.set_row_text(5 + i, kCodeLabels[i]);
    frame.set_row_text(11, "   Number of beeps :");
    ui::Form form;
    form.frame = &frame;
    std::vector<ui::Field> fields;
    fields.push_back(ui::make_field({.name = "MDEF_CDR", .column = 22, .row = 2, .width = 56, .level = 1,
                                     .flags = role::text, .colour = 4}));
    fields.back().set_text(ui::fmt("%-56.56s", cfg.default_path.c_str()));
    fields.push_back(ui::make_field({.name = "MPRT_CNM", .column = 22, .row = 4, .width = 56, .level = 1,
                                     .flags = role::text, .colour = 4}));
    fields.back().set_text(ui::fmt("%-56.56s", cfg.printer_name.c_str()));
    config::PrinterCodes codes = cfg.codes;
    const char* names[5] = {"MCMP_CON", "MCMP_COF", "MDBL_CON", "MDBL_COF", "MFRM_CFD"};
    const auto c = codes_of(codes);
    for (int i = 0; i < 5; ++i) {
        fields.push_back(ui::make_field({.name = names[i], .column = 34, .row = 6 + i, .width = 32, .level = 1,
                                         .flags = role::text, .colour = 4}));
        fields.back().set_text(code_text(*c[static_cast<std::size_t>(i)], true));
    }
    fields.push_back(ui::make_field({.name = "MBEP_CDR", .column = 22, .row = 12, .width = 4, .level = 1,
                                     .flags = role::text, .colour = 4}));
    fields.back().set_text(ui::fmt("%4d", cfg.beeps));
    for (ui::Field& f : fields) form.entries.push_back({&f});
    ui::form_open(kit, form, kEnter, 0, 0);
    ui::wait_key(kit, 500);
    ui::form_close(kit, form);
}

// The code fields refuse what is no code.
int check_code(ui::Kit& kit, ui::Field& f)
{
    if (parse_code(f.text())) return 0;
    ui::message_error(kit, "Entry Error", "Enter byte values from 0 to 255, at most 40 of them");
    return 1;
}

// The printer form, filled with p; false on Esc, else p holds what was typed.
bool edit_printer(ui::Kit& kit, config::Printer& p)
{
    ui::Field hint = panel("PRNT_CHP", 1, 12, 56, 3);
    hint.set_row_text(1, " Enter new codes as decimal numbers separated by blanks ");
    ui::Field frame = panel("PRNT_CBD", 1, 1, 78, 9);
    frame.set_row_text(1, " Printer name      :");
    for (int i = 0; i < 5; ++i) frame.set_row_text(3 + i, kCodeLabels[i]);
    ui::Field name = text_field("PRT_CFNM", 22, 2, 56);
    name.set_text(p.name);
    const char* names[5] = {"PCMP_CON", "PCMP_COF", "PDBL_CON", "PDBL_COF", "PFRM_CFD"};
    std::array<ui::Field, 5> code;
    const auto c = codes_of(p.codes);
    for (int i = 0; i < 5; ++i) {
        code[static_cast<std::size_t>(i)] = text_field(names[i], 34, 4 + i, 32, kCodeColumns);
        code[static_cast<std::size_t>(i)].set_text(code_text(*c[static_cast<std::size_t>(i)], false));
    }
    ui::Form hint_form;
    hint_form.frame = &hint;
    ui::Form form;
    form.frame = &frame;
    form.entries.push_back({&name});
    for (ui::Field& f : code) form.entries.push_back({&f, check_code});
    ui::form_open(kit, hint_form, "CONFIG", 16, 0);
    ui::form_open(kit, form, "Printer information", 4, 0);
    const int status = ui::form_run(kit, form);
    ui::form_close(kit, form);
    ui::form_close(kit, hint_form);
    if (status != 0) return false;
    // Blanks at either end are the field's, not the name's.
    p.name = ui::trim_right(name.text());
    p.name.erase(0, p.name.find_first_not_of(' ') == std::string::npos ? p.name.size() : p.name.find_first_not_of(' '));
    for (int i = 0; i < 5; ++i) *c[static_cast<std::size_t>(i)] = *parse_code(code[static_cast<std::size_t>(i)].text());
    return true;
}

void edit_current(ui::Kit& kit, Session& s)
{
    const config::Config& cfg = config::current();
    config::Printer p{cfg.printer_name, cfg.codes};
    if (!edit_printer(kit, p)) return;
    if (p.name == cfg.printer_name && p.codes == cfg.codes) return;
    const int number = cfg.printer_number;
    if (number >= 1 && number <= s.printers.count()) {
        s.printers.list[static_cast<std::size_t>(number - 1)] = p;
        s.list_changed = true;
    } else {
        s.printers.from_file = p;
    }
    make_current(number, p);
    s.settings_changed = true;
}

// A printer number from 1 to n; 0 on Esc.
int ask_printer_number(ui::Kit& kit, const Session& s, const char* box_name, int row, const char* field_name,
                       const char* prompt, const char* title, const std::function<bool(ui::Kit&, int)>& accept)
{
    const config::Config& cfg = config::current();
    ui::Field frame = panel(box_name, 1, row, 78, 5);
    frame.set_row_text(1, ui::fmt(" Current printer : %3d %-52.52s", cfg.printer_number, cfg.printer_name.c_str()));
    frame.set_row_text(3, prompt);
    ui::Field number = number_field(field_name, 35, row + 3, 1, std::max(1, s.printers.count()));
    auto list = [&s](ui::Kit& k, ui::Field& f) {
        if (s.printers.count() == 0) {
            ui::message_error(k, kDefaults, "ERROR : You have no printers stored in VERDA.CFG");
            return 0;
        }
        auto sel = ui::sel_create(ui::msgbox_style(), ui::make_ms_msg(), 15, 0);
        if (!sel) return 0;
        for (int i = 1; i <= s.printers.count(); ++i)
            ui::sel_add(*sel, ui::fmt("%-3.3d %-60.60s ", i, s.printers.entry(i).name.c_str()));
        ui::sel_show(k, *sel, " Select a printer", 0, 0);
        const ui::SelItem* chosen = ui::sel_run(k, *sel, 0, 0, nullptr);
        const int n = chosen != nullptr ? chosen->position : 0;
        ui::sel_close(k, *sel);
        if (n > 0) {
            f.set_text(ui::fmt("%4d", n));
            ui::show_field(k, f, ui::show_mode::redraw);
        }
        return 0;
    };
    ui::Form form;
    form.frame = &frame;
    form.entries = {{&number, {}, list}};
    ui::form_open(kit, form, title, row, 0);
    int chosen = 0;
    while (ui::form_run(kit, form) == 0) {
        const int n = ui::read_whole(number.text());
        if (accept(kit, n)) {
            chosen = n;
            break;
        }
    }
    ui::form_close(kit, form);
    return chosen;
}

void select_printer(ui::Kit& kit, Session& s)
{
    const int n = ask_printer_number(kit, s, "PRT_CFBD", 1, "PRT_CFNB", " Enter printer number to select :",
                                     "Press <F1> for a list of printers", [](ui::Kit&, int) { return true; });
    if (n == 0 || n == config::current().printer_number) return;
    make_current(n, s.printers.entry(n));
    // Only ever set: earlier changes still want the save question.
    if (n != s.printers.file_number) s.settings_changed = true;
}

void add_printer(ui::Kit& kit, Session& s)
{
    if (s.printers.count() >= config::max_printers) {
        ui::msgbox(kit, kEnter, "The maximum of 99 printers has already been defined", 0, 0);
        return;
    }
    config::Printer p{"", config::PrinterCodes{"", "", "", "", ""}};
    if (!edit_printer(kit, p)) return;
    s.printers.list.push_back(p);
    s.list_changed = true;
}

void delete_printer(ui::Kit& kit, Session& s)
{
    const int n = ask_printer_number(kit, s, "PRD_CFBD", 8, "PRD_CFNB", " Enter printer number to delete :",
                                     "Press <F1> for a list of printers, <ESC> to abandon", [](ui::Kit& k, int i) {
                                         if (i != config::current().printer_number) return true;
                                         ui::message_error(k, kEnter,
                                                           "ERROR : You may not delete the current printer. Select "
                                                           "another printer first");
                                         return false;
                                     });
    if (n == 0 || n > s.printers.count()) return;
    int current = config::current().printer_number;
    s.printers.remove(n, current);
    config::current().printer_number = current;
    s.list_changed = true;
}

void reset(Session& s)
{
    config::Config& cfg = config::current();
    make_current(s.printers.file_number, s.printers.from_file);
    ui::set_default_path(s.original_path);
    cfg.beeps = s.original_beeps;
    s.settings_changed = false;
}

void change_path(ui::Kit& kit, Session& s)
{
    ui::Field frame = panel("DEF_CFBD", 1, 17, 78, 3);
    frame.set_row_text(1, " Default data path :");
    ui::Field path = text_field("DEF_CFDR", 22, 18, 56);
    path.set_text(ui::fmt("%-56.56s", config::current().default_path.c_str()));
    ui::Form form;
    form.frame = &frame;
    form.entries = {{&path}};
    ui::form_open(kit, form, "CONFIG", 0, 0);
    const int status = ui::form_run(kit, form);
    ui::form_close(kit, form);
    if (status != 0) return;
    // The change-path test: an existing directory, its whole name kept.
    const std::optional<std::string> dir = ui::qualify_directory(ui::trim_right(path.text()));
    if (!dir) {
        ui::message_error(kit, kEnter, "ERROR : Invalid path");
        return;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(*dir, ec)) {
        ui::message_error(kit, *dir, "ERROR : Path not found.");
        return;
    }
    ui::set_default_path(*dir);
    ui::msgbox(kit, "CHANGE PATH (Press <ENTER> to continue)",
               ui::fmt("New default path is %.60s", config::current().default_path.c_str()), 0, 0);
    s.settings_changed = true;
}

void change_beeps(ui::Kit& kit, Session& s)
{
    ui::Field frame = panel("BEP_CFBD", 1, 16, 40, 3);
    frame.set_row_text(1, " Enter number of beeps (0 - 50) :");
    ui::Field beeps = number_field("BEP_CFDR", 35, 17, 0, 50);
    beeps.set_prompt("Number of beeps to make when a beep is sounded");
    beeps.set_text(ui::fmt("%4d", config::current().beeps));
    ui::Form form;
    form.frame = &frame;
    form.entries = {{&beeps}};
    ui::form_open(kit, form, "CONFIG", 0, 0);
    if (ui::form_run(kit, form) == 0) {
        const int n = ui::read_whole(beeps.text());
        if (n != config::current().beeps) {
            config::current().beeps = n;
            s.settings_changed = true;
        }
    }
    ui::form_close(kit, form);
    ui::beep(kit);
}

void laser_code(ui::Kit& kit, Session& s)
{
    ui::msgbox(kit, "Laser printer code", "Your printer must be ON before you run this option", 0, 0);
    ui::Field hint = panel("PRNT_CHP", 1, 12, 56, 3);
    hint.set_row_text(1, " Enter new codes as decimal numbers separated by blanks ");
    ui::Field frame = panel("LAS_BRD", 1, 15, 78, 5);
    frame.set_row_text(1, " Printer initialization code (linefeed = linefeed + carriage return) :");
    frame.set_row_text(3, " Initialization code :");
    ui::Field code = text_field("LAS_COD", 24, 18, 54, kCodeColumns);
    code.set_text(code_text(s.file.laser_code, true));
    ui::Form hint_form;
    hint_form.frame = &hint;
    ui::Form form;
    form.frame = &frame;
    form.entries = {{&code, check_code}};
    ui::form_open(kit, hint_form, "Laser printer code", 16, 0);
    ui::form_open(kit, form, "For laser printer only", 6, 0);
    const int status = ui::form_run(kit, form);
    ui::form_close(kit, form);
    ui::form_close(kit, hint_form);
    if (status != 0) return;
    const std::string typed = *parse_code(code.text());
    if (typed != s.file.laser_code) {
        s.file.laser_code = typed;
        s.settings_changed = true;
    }
    std::unique_ptr<ui::OutFile> out;
    if (ui::open_output(out, nullptr, 0) != 0) {
        ui::errbox(kit, kEnter, "ERROR : Could not open the report file", 0, 0);
        return;
    }
    ui::write_output(*out, typed);
    ui::output_options(kit, out, ui::output_action::print);
}

// 0, or 1 when the question was left with Esc.
int quit(ui::Kit& kit, Session& s)
{
    ui::clear_screen(kit);
    if (!s.settings_changed && !s.list_changed) return 0;
    const int answer = ui::ask_yes_no(kit, "CONFIG", "Current configuration altered, do you want to save it :");
    if (answer < 0) return 1;
    if (answer == 0) return 0;
    config::apply_settings(s.file, config::current());
    s.file.printers = s.printers.list;
    const config::WriteResult w = config::write_config_file(s.file);
    if (w.status != config::WriteStatus::ok) {
        ui::errbox(kit, "CONFIG", config::write_error_text(w.status), 0, 0);
        return 0;
    }
    config::current().original_default_path = config::current().default_path;
    s.settings_changed = s.list_changed = false;
    return 0;
}

} // namespace

int config_entry(ui::Kit& kit, datafile::DataFile*)
{
    Session s;
    if (start(kit, s) != 0) return 1;
    ui::Field box = panel("MENUCFBK", 20, 2, 40, 21, "~4~~A~ Config Options Menu ~3~~");
    ui::Field items = ui::make_field({.name = "MENUCFFD", .column = 21, .row = 3, .width = 38, .height = 19,
                                      .level = 1, .flags = role::text, .colour = 0,
                                      .text = "1_Edit_current_printer_configuration__\n\n"
                                              "2_Select_another_printer_configuration\n\n"
                                              "3_Add_new_printer_configuration_______\n\n"
                                              "4_Delete_any_printer_configuration____\n\n"
                                              "5_Reset_configuration_to_default______\n\n"
                                              "6_Change_default_data_path____________\n\n"
                                              "7_Change_beep_duration________________\n\n"
                                              "8_View_current_configuration__________\n\n"
                                              "9_Set_laser_printer_linefeed_code_____\n\n"
                                              "Q_Quit________________________________"});
    ui::Menu menu{.box = &box, .description = nullptr, .items = &items};
    int current = 1;
    for (;;) {
        show_view(kit);
        const int item = ui::pick_menu(kit, menu, current, 0);
        if (item <= 0 || item == 10) break;
        current = item;
        switch (item) {
        case 1: edit_current(kit, s); break;
        case 2: select_printer(kit, s); break;
        case 3: add_printer(kit, s); break;
        case 4: delete_printer(kit, s); break;
        case 5: reset(s); break;
        case 6: change_path(kit, s); break;
        case 7: change_beeps(kit, s); break;
        case 9: laser_code(kit, s); break;
        default: break;
        }
    }
    return quit(kit, s);
}

} // namespace shell::config_program
