#include "ui/macro/macro.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "datafile/errors.h"
#include "datafile/regular_file.h"
#include "ui/dialogs/dialogs.h"
#include "ui/files/file_names.h"
#include "ui/kit/kit.h"
#include "ui/macro/macro_file.h"
#include "ui/text/field_numbers.h"

namespace ui {

namespace {

// The program-wide macro state: what is going on, the open macro file, the
// macro directory and the number field, which keeps the last number typed.
struct Macros {
    MacroState state = MacroState::idle;
    std::FILE* file = nullptr;
    int number = 0;
    std::string directory;
    bool panels_made = false;
    Field borf;
    Field num;
};

Macros& macros()
{
    static Macros m;
    return m;
}

void make_panels(Macros& m)
{
    if (m.panels_made) return;
    m.borf = make_field({.name = "MCRO_BORF", .column = 5, .row = 10, .width = 71, .height = 3,
                         .level = 1, .flags = field_role::panel, .colour = 0,
                         .title = "/4/0/A/ Macro Define /3/0/",
                         .text = "\n  Enter the number of the macro which you wish to define (0-9):"});
    m.num = make_field({.name = "MCRO_NUM", .column = 70, .row = 11, .width = 4, .height = 1, .level = 2,
                        .flags = field_flag::input | field_flag::show_edit | field_flag::stay_at_end |
                                 field_flag::replace_first | field_flag::ranged,
                        .colour = 1, .extension = true});
    m.panels_made = true;
}

// A macro file is a regular file: a FIFO or a device in its place would
// hang the recording or the replay. Null with the error number set (the
// reason) when it is something else or cannot be opened.
std::FILE* open_macro_file(const std::string& name, bool for_writing)
{
    int err = 0;
    const int fd = datafile::open_regular(name, for_writing ? O_WRONLY | O_CREAT | O_TRUNC : O_RDONLY, err);
    std::FILE* f = fd >= 0 ? ::fdopen(fd, for_writing ? "w" : "r") : nullptr;
    if (fd >= 0 && f == nullptr) {
        err = errno;
        ::close(fd);
    }
    if (f == nullptr) {
        if (err > 0)
            datafile::set_error_number(err);
        else
            datafile::fail_with_text(datafile::open_error_text(err));
    }
    return f;
}

void close_file(Macros& m)
{
    if (m.file != nullptr) std::fclose(m.file);
    m.file = nullptr;
}

// An existing macro file is found whatever the case of its name (files
// from DOS disks); a new one gets the upper-case name.
std::string file_name(int digit)
{
    char name[16];
    std::snprintf(name, sizeof name, "MACRO%c.DEF", '0' + digit);
    return existing_or_new(macro_directory() + name);
}

// Saves and restores what a macro dialog changes of the direct output.
struct CursorKeeper {
    Kit& kit;
    int column, row, colour;
    bool visible;
    explicit CursorKeeper(Kit& k)
        : kit(k), column(k.screen().cursor_column()), row(k.screen().cursor_row()),
          colour(k.current_colour()), visible(k.screen().cursor_visible())
    {
    }
    ~CursorKeeper()
    {
        kit.screen().set_cursor(column, row);
        kit.screen().set_cursor_visible(visible);
        kit.set_current_colour(colour);
    }
};

void start_definition(Kit& kit, Macros& m)
{
    make_panels(m);
    m.state = MacroState::asking;
    show_field(kit, m.borf, show_mode::window);
    show_field(kit, m.num, show_mode::draw);
    set_field_range(m.num, 0, 9);
    int code = edit_field(kit, m.num, edit_input_colour);
    clear_field_range(m.num);
    close_field(kit, m.num);
    close_field(kit, m.borf);
    if (code == key::esc) {
        m.state = MacroState::idle;
        msgbox(kit, "<Press any key to continue>", "Macro definition cancelled.", 0, 0);
        return;
    }
    int n = read_whole(m.num.text()) % 10;
    if (n < 0) n = -n;
    m.number = n;
    std::string name = file_name(n);
    m.file = open_macro_file(name, true);
    if (m.file == nullptr) {
        m.state = MacroState::idle;
        errbox(kit, "<Press any key to continue>", "Could not open that definition file.", 0, 0);
        return;
    }
    m.state = MacroState::recording;
}

void end_definition(Kit& kit, Macros& m)
{
    bool failed = m.file != nullptr && (std::fflush(m.file) != 0 || std::ferror(m.file));
    if (failed) datafile::set_error_from_errno();
    close_file(m);
    m.state = MacroState::idle;
    if (failed) {
        errbox(kit, "<Press any key to continue>", "Could not write that definition file.", 0, 0);
        return;
    }
    char text[80];
    std::snprintf(text, sizeof text, "Terminating definition.  To invoke it, press ALT-%d.", m.number);
    msgbox(kit, "<Press any key to continue>", text, 0, 0);
}

void start_replay(Kit& kit, Macros& m, int digit)
{
    std::string name = file_name(digit);
    m.file = open_macro_file(name, false);
    if (m.file == nullptr) {
        errbox(kit, "<Press any key to continue>", "I could not find that definition file.", 0, 0);
        return;
    }
    m.state = MacroState::replaying;
}

} // namespace

int macro_key(Kit& kit, int code)
{
    bool alt_d = code == key::alt_d;
    bool alt_digit = code >= key::alt_1 && code <= key::alt_0;
    if (!alt_d && !alt_digit) return 0;
    Macros& m = macros();
    CursorKeeper keep(kit);
    if (alt_d) {
        if (m.state == MacroState::idle)
            start_definition(kit, m);
        else if (m.state == MacroState::recording)
            end_definition(kit, m);
        // Asking or replaying: swallowed.
    } else if (m.state == MacroState::idle) {
        start_replay(kit, m, (code - 226) % 10);
    }
    return 1;
}

int macro_next_key(int& raw_key)
{
    Macros& m = macros();
    if (m.state != MacroState::replaying || m.file == nullptr) return 0;
    const bool ok = read_macro_key(m.file, raw_key);
    if (!ok) {
        close_file(m);
        m.state = MacroState::idle;
        return 0;
    }
    return 1;
}

void macro_record_key(int raw_key)
{
    Macros& m = macros();
    if (m.state != MacroState::recording || m.file == nullptr) return;
    std::fprintf(m.file, "%d\n", raw_key);
}

bool macro_active() { return macros().state != MacroState::idle; }

MacroState macro_state() { return macros().state; }

void set_macro_directory(std::string directory)
{
    if (!directory.empty() && directory.back() != '/') directory += '/';
    macros().directory = std::move(directory);
}

std::string macro_directory()
{
    const std::string& d = macros().directory;
    return d.empty() ? default_directory() : d;
}

void macro_reset()
{
    Macros& m = macros();
    close_file(m);
    m.state = MacroState::idle;
}

} // namespace ui
