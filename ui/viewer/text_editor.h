#pragma once
// The cursor and the editing keys of the text viewer, without the screen:
// a page of 20 lines by 80 columns over a TextStore. In view mode every key
// that changes the text does nothing.
#include "ui/viewer/text_store.h"

namespace ui {

class TextEditor {
public:
    static constexpr int page_rows = 20;
    static constexpr int page_columns = 80;
    static constexpr int last_column = 254;  // the cursor never goes further

    enum class Result { none, beep, help, save, quit };

    // store holds at least one line.
    TextEditor(TextStore& store, bool editing) : store_(store), editing_(editing) {}

    // Acts on one key code; save and quit end the run (save only in edit mode:
    // F10 in view mode gives quit).
    Result apply(int code);

    int line() const { return line_; }
    int row() const { return row_; }
    int column() const { return column_; }
    int screen_column() const { return screen_column_; }
    int top() const { return line_ - row_; }
    int offset() const { return column_ - screen_column_; }
    bool editing() const { return editing_; }
    bool changed() const { return changed_; }

private:
    int line_count() const { return static_cast<int>(store_.lines.size()); }
    std::string& text() { return store_.lines[line_].text; }
    Result left();
    Result right();
    Result up();
    Result down();
    Result tab();
    void end_of_line();
    void go_to_column(int column);
    Result page_up();
    Result page_down();
    Result type_char(unsigned char c);
    Result insert_blank();
    void delete_char();
    Result insert_line();
    Result comma_column();
    Result delete_line();

    TextStore& store_;
    bool editing_;
    bool changed_ = false;
    int line_ = 0;
    int row_ = 0;
    int column_ = 0;
    int screen_column_ = 0;
};

} // namespace ui
