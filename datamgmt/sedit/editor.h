#pragma once
// Internal to SEDIT: the editor's state and its operations. One Editor lives
// for one run of the subprogram.
#include <string>
#include <vector>

#include "datafile/data_file.h"
#include "datamgmt/sedit/case_ops.h"
#include "datamgmt/sedit/case_window.h"
#include "ui/kit/field.h"
#include "ui/kit/kit.h"

namespace datamgmt::sedit {

inline constexpr int kGridTop = 5;        // screen row of the first grid row
inline constexpr int kGridRows = 20;
inline constexpr int kGridLeft = 6;       // screen column after the case numbers
inline constexpr int kMaxColumns = 18;

enum class Direction { left, right, up, down };

struct Column {
    int var = 0;   // variable number
    datafile::VarInfo info;
    int x = 0;     // screen column
    int width = 0;
};

class Editor {
public:
    explicit Editor(ui::Kit& kit) : kit_(kit) {}
    // Writes back what is still changed (no screen), whatever ended the run.
    ~Editor();
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    // The file in editor mode: opened, all variables selected, the window
    // loaded at case 1. 0 or the store's status (no file is open then).
    int open(const std::string& name);
    // Flushes, releases the window and closes the file. 0, or putcase's
    // status when the flush failed (the file is closed all the same).
    int close();
    bool is_open() const { return static_cast<bool>(file_); }
    const std::string& name() const { return file_->name(); }

    // The main menu until Quit or Esc.
    void main_menu(int first_item);

private:
    // ---- menus (sedit_menu.cpp)
    void file_options();
    void options_menu();
    void insert_cases();
    void remove_cases();
    // After an insert or a remove: true when it was done; otherwise says why
    // (the file as it was, still open, or none when it could not reopen).
    bool case_op_done(const CaseOpResult& r, const std::string& name);
    void define_variables();
    void new_text();
    void choose_variables();
    bool goto_cell();  // true when the cursor moved

    // ---- grid (grid.cpp)
    int column_width(int var) const;
    void layout();
    void draw_frame(bool editing);
    bool draw_grid();  // false after a read failure (the editor mode is closed)
    bool draw_row(int r);
    std::string cell_text(int case_number, const Column& c, bool& ok);
    void scroll_grid(int lines);  // moves rows kGridTop.. by lines (+ up, - down)

    // ---- editing (editing.cpp)
    void edit();
    // The text a cell is edited with: what it shows, or the exact value
    // when the shown text reads as another number.
    std::string edit_text(int case_number, const Column& c, const std::string& shown);
    bool store_cell(int case_number, const Column& c, const std::string& shown, const std::string& typed);
    void move(Direction d, bool enter);
    bool append_case();
    int page_ending_at(int last) const;  // the first variable of the page that ends with last
    void page_left();
    void page_right();
    void last_cell();
    void show_cell_help(int case_number, const Column& c);

    // ---- selection
    int first_selected() const;
    int last_selected() const;
    int next_selected(int var) const;  // 0 when none
    int prev_selected(int var) const;
    int selected_count() const;
    void reset_view();

    void fail_and_close(const char* title, const char* text);
    void after_change();  // reload the window, keep the view inside the file

    ui::Kit& kit_;
    datafile::DataFilePtr file_;
    CaseWindow window_;
    std::vector<bool> selected_;  // by variable number - 1
    int top_ = 1;
    int first_var_ = 1;
    std::vector<Column> columns_;
    int rows_ = 0;
    int row_ = 0, col_ = 0;  // the cursor in the grid
    Direction direction_ = Direction::down;
    bool redraw_ = true;
};

} // namespace datamgmt::sedit
