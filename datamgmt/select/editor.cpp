// The selection file editor: 17 numbered lines with the current one
// highlighted, and a command line under them. Lines are held as their
// canonical texts, so everything in the buffer is a valid statement.
#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "datafile/errors.h"
#include "datafile/find_file.h"
#include "datamgmt/select/help_screens.h"
#include "datamgmt/select/panels.h"
#include "datamgmt/select/sel_file.h"
#include "datamgmt/select/select_parts.h"
#include "datamgmt/select/statement.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/files/file_names.h"
#include "ui/format/fmt.h"
#include "ui/kit/key_codes.h"
#include "ui/text/text.h"

namespace datamgmt::select {

namespace {

constexpr int kShownLines = 17;
constexpr int kMaxStatements = 100;  // Add stops here; a longer file is still held whole
constexpr int kFirstRow = 1;         // frame row of the first line
constexpr int kTextColumn = 5;       // frame column of a line's text, after "%3d. "

enum Command { kAdd = 1, kChange, kDelete, kExplain, kHelp, kRename, kQuit };

struct CommandItem {
    int column;
    std::string text;
};

std::vector<CommandItem> command_items(const ui::Field& f)
{
    std::vector<CommandItem> items;
    const std::string t = f.text();
    for (std::size_t i = 0; i < t.size();) {
        while (i < t.size() && t[i] == ' ') ++i;
        const std::size_t start = i;
        while (i < t.size() && t[i] != ' ') ++i;
        if (i > start) items.push_back({static_cast<int>(start), t.substr(start, i - start)});
    }
    return items;
}

class Editor {
public:
    Editor(ui::Kit& kit, std::string path, std::vector<std::string> lines)
        : kit_(kit), path_(std::move(path)), lines_(std::move(lines))
    {
    }

    EditOutcome run();

private:
    int count() const { return static_cast<int>(lines_.size()); }
    void draw();
    void draw_commands(int current);
    int choose_command(int& current);
    void move_to(int line);
    // Reads a statement into the line field at frame row row; true with its
    // canonical text, false after <ESC>.
    bool type_statement(int row, std::string& text);
    void add();
    void change();
    void remove();
    void explain_line();
    void help();
    void rename();
    // Saves; false (after the error box) when the file could not be written.
    bool save();

    ui::Kit& kit_;
    std::string path_;
    std::vector<std::string> lines_;
    ui::Field frame_ = make_sel_edit();
    ui::Field commands_ = make_sel_cmds();
    int current_ = 0;
    int top_ = 0;
    bool changed_ = false;
    bool renamed_ = false;  // path_ is a new name: a save may not replace a file there
};

void Editor::move_to(int line)
{
    current_ = std::clamp(line, 0, std::max(count() - 1, 0));
    if (current_ < top_) top_ = current_;
    if (current_ >= top_ + kShownLines) top_ = current_ - kShownLines + 1;
}

void Editor::draw()
{
    frame_.set_title(ui::fmt("~4~~A~ Current Selection File: %s ~3~~", shown_name(path_).c_str()));
    for (int r = 0; r < kShownLines; ++r) {
        const int i = top_ + r;
        frame_.set_row_text(kFirstRow + r, i < count() ? ui::fmt("%3d. %s", i + 1, lines_[static_cast<std::size_t>(i)].c_str())
                                                      : std::string());
    }
    frame_.set_row_text(kFirstRow + kShownLines + 2,
                        "  Arrows, PgUp, PgDn, Home and End move the current line; ESC quits.");
    ui::show_field(kit_, frame_, ui::show_mode::redraw);
    if (count() > 0) {
        // The current line in the input colour.
        const int row = frame_.row + kFirstRow + (current_ - top_);
        const std::string text = frame_.row_text(kFirstRow + current_ - top_);
        ui::set_colour(kit_, 1);
        ui::move_cursor(kit_, frame_.column, row);
        for (unsigned char ch : text) ui::put_char(kit_, ch);
        ui::put_chars(kit_, ' ', frame_.width - static_cast<int>(text.size()));
        ui::set_colour(kit_, 0);
    }
}

void Editor::draw_commands(int current)
{
    ui::show_field(kit_, commands_, ui::show_mode::redraw);
    const std::vector<CommandItem> items = command_items(commands_);
    const CommandItem& it = items[static_cast<std::size_t>(current - 1)];
    ui::set_colour(kit_, 1);
    ui::move_cursor(kit_, commands_.column + it.column, commands_.row);
    for (unsigned char ch : it.text) ui::put_char(kit_, ch);
    ui::set_colour(kit_, 0);
}

int Editor::choose_command(int& current)
{
    const std::vector<CommandItem> items = command_items(commands_);
    const int n = static_cast<int>(items.size());
    ui::hide_cursor(kit_);
    for (;;) {
        draw();
        draw_commands(current);
        const int code = ui::read_key(kit_);
        const unsigned char ch = ui::key::char_of(code);
        if (code == ui::key::enter) return current;
        if (code == ui::key::esc) return kQuit;
        if (code == ui::key::left || code == ui::key::backspace) current = (current + n - 2) % n + 1;
        else if (code == ui::key::right || code == ui::key::space) current = current % n + 1;
        else if (code == ui::key::up) move_to(current_ - 1);
        else if (code == ui::key::down) move_to(current_ + 1);
        else if (code == ui::key::page_up) move_to(current_ - kShownLines);
        else if (code == ui::key::page_down) move_to(current_ + kShownLines);
        else if (code == ui::key::home || code == ui::key::ctrl_home) move_to(0);
        else if (code == ui::key::end || code == ui::key::ctrl_end) move_to(count() - 1);
        else if (ch > ' ') {
            for (int i = 0; i < n; ++i)
                if (std::toupper(static_cast<unsigned char>(items[static_cast<std::size_t>(i)].text[0])) ==
                    std::toupper(ch)) {
                    current = i + 1;
                    return current;
                }
            ui::beep(kit_);
        }
    }
}

bool Editor::type_statement(int row, std::string& text)
{
    ui::Field field = make_sel_line();
    field.column = frame_.column + kTextColumn;
    field.row = frame_.row + row;
    for (;;) {
        field.set_text(text);
        ui::show_cursor(kit_);
        const int code = ui::edit_field(kit_, field, ui::edit_input_colour);
        ui::hide_cursor(kit_);
        if (code == ui::key::esc) return false;
        if (code != ui::key::enter && code != ui::key::enter_unchanged) continue;
        std::string typed = field.text();
        while (!typed.empty() && typed.back() == ' ') typed.pop_back();
        const Parsed p = parse_statement(typed);
        if (p.criterion) {
            text = canonical_text(*p.criterion);
            return true;
        }
        ui::message_error(kit_, "SELECT: Statement Error", p.message);
        text = typed;
    }
}

void Editor::add()
{
    for (;;) {
        if (count() >= kMaxStatements) {
            ui::message_error(kit_, "Press <ENTER> to continue",
                              "You have reached the limit on the number of statements in a file");
            return;
        }
        const int at = count() == 0 ? 0 : current_ + 1;
        try {
            lines_.insert(lines_.begin() + at, std::string());
        } catch (const std::bad_alloc&) {
            ui::message_error(kit_, "Press <ENTER> to continue", "ERROR: Out of memory for defining new lines");
            return;
        }
        move_to(at);
        draw();
        std::string text;
        if (!type_statement(kFirstRow + current_ - top_, text)) {
            lines_.erase(lines_.begin() + at);
            move_to(at - 1);
            return;
        }
        lines_[static_cast<std::size_t>(at)] = std::move(text);
        changed_ = true;
    }
}

void Editor::change()
{
    if (count() == 0) {
        ui::beep(kit_);
        return;
    }
    std::string text = lines_[static_cast<std::size_t>(current_)];
    if (!type_statement(kFirstRow + current_ - top_, text)) return;
    if (text != lines_[static_cast<std::size_t>(current_)]) changed_ = true;
    lines_[static_cast<std::size_t>(current_)] = std::move(text);
}

void Editor::remove()
{
    if (count() == 0) {
        ui::beep(kit_);
        return;
    }
    lines_.erase(lines_.begin() + current_);
    changed_ = true;
    move_to(current_);
}

void Editor::explain_line()
{
    if (count() == 0) {
        ui::beep(kit_);
        return;
    }
    const Parsed p = parse_statement(lines_[static_cast<std::size_t>(current_)]);
    std::vector<std::string> shown{""};
    for (const std::string& line : wrap_text(p.criterion ? explain(*p.criterion) : p.message))
        shown.push_back(" " + line + " ");
    shown.emplace_back("");
    ui::notice_box(kit_, "~4~~A~ SELECT: Explain ~3~~", shown, 0, 0, ui::msgbox_style());
}

void Editor::help()
{
    const auto& screens = help_screens();
    for (std::size_t i = 0;; i = (i + 1) % screens.size())
        if (ui::notice_box(kit_, "~4~~A~ SELECT HELP (ENTER for more, ESC to return) ~3~~", screens[i], 0, 0,
                           ui::msgbox_style()) < 0)
            return;
}

void Editor::rename()
{
    ui::Field frame = make_sel_rnam();
    ui::Field old_name = make_sel_oldn();
    ui::Field new_name = make_sel_newn();
    old_name.set_text(ui::fit_path_text(path_, static_cast<std::size_t>(old_name.width)));
    new_name.set_text("");
    ui::Form form{&frame, "0", {{&new_name, nullptr, nullptr}}};
    ui::form_open(kit_, form, nullptr, frame.row, frame.column);
    ui::show_field(kit_, old_name, ui::show_mode::redraw);
    while (ui::form_run(kit_, form) == 0) {
        std::string typed = ui::normalise_path(new_name.text());
        typed.erase(0, typed.find_first_not_of(' '));
        typed.erase(typed.find_last_not_of(' ') + 1);
        const std::size_t slash = typed.rfind('/');
        const std::string directory = slash == std::string::npos ? std::string() : typed.substr(0, slash + 1);
        const std::string name = typed.substr(directory.size(), 8);
        std::optional<std::string> path;
        if (!name.empty() && std::isalnum(static_cast<unsigned char>(name[0])))
            path = ui::prefspec(directory + name + ".SEL", false, true);
        if (!path) {
            ui::message_error(kit_, "Press <ENTER> to continue", "ERROR: That's not a filename!");
            continue;
        }
        // A rename never replaces a file.
        if (!datafile::find_file(*path).empty()) {
            ui::message_error(kit_, "Press <ENTER> to continue", "ERROR: A file of that name already exists.");
            continue;
        }
        path_ = *path;
        renamed_ = true;
        changed_ = true;
        break;
    }
    ui::form_close(kit_, form);
}

bool Editor::save()
{
    if (int rc = save_file(path_, lines_, !renamed_); rc != 0) {
        datafile::set_error_number(rc);
        ui::errbox(kit_, "Press <ENTER> to continue", "ERROR: Failure while writing file, the file is as it was", 0, 0);
        return false;
    }
    renamed_ = false;
    ui::msgbox(kit_, "Press <ENTER> to continue", " The selection file has been successfully updated. ", 0, 0);
    return true;
}

EditOutcome Editor::run()
{
    ui::show_field(kit_, frame_, ui::show_mode::window);
    int current = kAdd;
    EditOutcome out;
    for (;;) {
        switch (choose_command(current)) {
        case kAdd: add(); break;
        case kChange: change(); break;
        case kDelete: remove(); break;
        case kExplain: explain_line(); break;
        case kHelp: help(); break;
        case kRename: rename(); break;
        default: {
            if (!changed_) {
                ui::close_field(kit_, frame_);
                return out;
            }
            const int answer = ui::ask_yes_no(kit_, "SELECT",
                                              "You have changed your file.  Would you like to save those changes?");
            if (answer == 1 && !save()) break;  // the edits stay in the editor
            ui::close_field(kit_, frame_);
            if (answer >= 0) {
                out.activate = true;
                out.path = path_;
                out.lines = std::move(lines_);
            }
            return out;
        }
        }
    }
}

} // namespace

EditOutcome run_editor(ui::Kit& kit, std::string path, std::vector<std::string> lines)
{
    return Editor(kit, std::move(path), std::move(lines)).run();
}

} // namespace datamgmt::select
