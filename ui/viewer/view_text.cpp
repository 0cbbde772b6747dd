#include <cerrno>
#include <cstdio>
#include <new>
#include <string>

#include "datafile/errors.h"
#include "ui/dialogs/dialogs.h"
#include "ui/format/fmt.h"
#include "ui/viewer/replace_file.h"
#include "ui/viewer/text_editor.h"
#include "ui/viewer/text_store.h"
#include "ui/viewer/viewer.h"

namespace ui {

namespace {

constexpr const char* box_title = "PR_VIEW/PR_EDIT";
constexpr int first_text_row = 4;
constexpr int frame_colour = 4;
constexpr int caption_colour = 3;
constexpr int text_colour = 0;
constexpr int cursor_colour = 1;

void put_text(Kit& kit, int column, int row, std::string_view text)
{
    move_cursor(kit, column, row);
    for (char c : text) put_char(kit, static_cast<unsigned char>(c));
}

void draw_frame(Kit& kit, bool editing)
{
    const BorderChars& b = default_border();
    Field scr_view = make_scr_view();
    set_colour(kit, frame_colour);
    move_cursor(kit, 0, 0);
    put_char(kit, b.top_left);
    put_chars(kit, b.horizontal, 78);
    put_char(kit, b.top_right);
    set_colour(kit, caption_colour);
    put_text(kit, 2, 0, editing ? " Edit ASCII File " : " View ASCII File ");
    for (int row = 1; row <= 2; ++row) {
        set_colour(kit, text_colour);
        move_cursor(kit, 0, row);
        put_chars(kit, ' ', 80);
        put_text(kit, 0, row, scr_view.row_text(row).substr(0, 79));
        set_colour(kit, frame_colour);
        move_cursor(kit, 0, row);
        put_char(kit, b.vertical);
        move_cursor(kit, 79, row);
        put_char(kit, b.vertical);
    }
    move_cursor(kit, 0, 3);
    put_char(kit, b.tee_left);
    put_chars(kit, b.horizontal, 78);
    put_char(kit, b.tee_right);
    move_cursor(kit, 0, 24);
    put_chars(kit, b.horizontal, 80);
}

void draw_page(Kit& kit, const TextStore& store, const TextEditor& ed)
{
    const int top = ed.top();
    const int offset = ed.offset();
    for (int r = 0; r < TextEditor::page_rows; ++r) {
        const int index = top + r;
        const std::string* text =
            index < static_cast<int>(store.lines.size()) ? &store.lines[index].text : nullptr;
        set_colour(kit, text_colour);
        move_cursor(kit, 0, first_text_row + r);
        for (int c = 0; c < TextEditor::page_columns; ++c) {
            const std::size_t at = static_cast<std::size_t>(offset + c);
            unsigned char ch = text != nullptr && at < text->size() ? static_cast<unsigned char>((*text)[at]) : ' ';
            const bool cursor = r == ed.row() && c == ed.screen_column();
            if (cursor) set_colour(kit, cursor_colour);
            put_char(kit, ch);
            if (cursor) set_colour(kit, text_colour);
        }
    }
    hide_cursor(kit);
}

void show_instructions(Kit& kit)
{
    Field instr = make_pr_instr();
    show_field(kit, instr, show_mode::window);
    hide_cursor(kit);
    wait_key(kit, 240);
    close_field(kit, instr);
}

// Reports a failed load; true when the text is usable.
bool loaded(Kit& kit, TextStore::Load result, int lines_stored)
{
    switch (result) {
    case TextStore::Load::ok: return true;
    case TextStore::Load::too_many_lines:
        message_error(kit, box_title, fmt("Exceeded number of storage lines %d.", TextStore::max_lines));
        return false;
    case TextStore::Load::out_of_memory:
        message_error(kit, box_title, fmt("Ran out of memory at line number %d.", lines_stored));
        return false;
    case TextStore::Load::read_error:
        datafile::set_error_from_errno();
        errbox(kit, box_title, "Couldn't read the text.", 0, 0);
        return false;
    }
    return false;
}

// Writes the edited text back; true when the file and the handle carry it.
bool save(Kit& kit, OutFile& handle, const TextStore& store)
{
    std::FILE* fresh = nullptr;
    try {
        fresh = replace_file_contents(handle.spec, store.file_text());
    } catch (const std::bad_alloc&) {
        datafile::set_error_number(datafile::kErrOutOfMemory);
    }
    if (fresh == nullptr) {
        errbox(kit, box_title, "ERROR : Couldn't save the edited text", 0, 0);
        return false;
    }
    if (handle.stream != nullptr) std::fclose(handle.stream);
    handle.stream = fresh;
    handle.write_error = 0;
    return true;
}

int run(Kit& kit, OutFile& handle, bool editing)
{
    TextStore store;
    try {
        store.lines.reserve(TextStore::max_lines + 1);
    } catch (const std::bad_alloc&) {
        message_error(kit, box_title, "Insufficient memory to execute option");
        return 1;
    }
    draw_frame(kit, editing);
    int stored = 0;
    if (handle.stream == nullptr) {
        datafile::set_error_number(EBADF);
        errbox(kit, box_title, "Couldn't read the text.", 0, 0);
        return 1;
    }
    if (!loaded(kit, store.load(handle.stream, stored), stored)) return 1;

    TextEditor ed(store, editing);
    for (;;) {
        draw_page(kit, store, ed);
        TextEditor::Result result;
        try {
            result = ed.apply(read_key(kit));
        } catch (const std::bad_alloc&) {
            result = TextEditor::Result::beep;  // the text stays as it was
        }
        switch (result) {
        case TextEditor::Result::none: break;
        case TextEditor::Result::beep: beep(kit); break;
        case TextEditor::Result::help: show_instructions(kit); break;
        case TextEditor::Result::quit: return 0;
        case TextEditor::Result::save:
            if (save(kit, handle, store)) return 0;
            break;
        }
    }
}

} // namespace

int view_text(Kit& kit, OutFile& handle, int mode)
{
    const int colour = kit.current_colour();
    const bool cursor_visible = kit.screen().cursor_visible();
    struct Restore {
        Kit& kit;
        int colour;
        bool cursor_visible;
        ~Restore()
        {
            set_colour(kit, colour);
            if (cursor_visible) show_cursor(kit);
        }
    } restore{kit, colour, cursor_visible};
    return run(kit, handle, mode == view_mode::edit);
}

int view_file(Kit& kit, const std::string& spec, int mode)
{
    OutFile handle;
    handle.spec = spec;
    handle.stream = std::fopen(spec.c_str(), mode == view_mode::edit ? "r+" : "r");
    if (handle.stream == nullptr) {
        datafile::set_error_from_errno();
        return 2;
    }
    Field frame = make_scr_view();
    show_field(kit, frame, show_mode::window);
    int result = view_text(kit, handle, mode);
    close_field(kit, frame);
    return result;
}

} // namespace ui
