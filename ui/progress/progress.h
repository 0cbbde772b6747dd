#pragma once
// The small panel that long passes over the data show: "    READING ROW :"
// with the number of the case being read, rewritten at every tenth case.
//
//     ui::Progress progress(kit, {.title = "MEAN"});
//     progress.start();
//     for (int c = first; c <= last; ++c) {
//         progress.update(c);
//         ... getcase, getvar ...
//     }
//     progress.show(last);   // the last case, when the pass wants it shown
//     progress.close();      // or let it go out of scope
#include "ui/kit/field.h"
#include "ui/kit/kit.h"

namespace ui {

struct ProgressPanel {
    int column = 27;  // the box: width x 3 at this column and row
    int row = 11;
    const char* title = nullptr;  // title text ("MEAN"); null: a frame without title
    const char* label = "    READING ROW :";  // on the middle row
    int width = 26;
    int counter_offset = 18;  // the counter's column within the box
};

class Progress {
public:
    explicit Progress(Kit& kit, const ProgressPanel& panel = {});
    ~Progress();  // closes the panel when it is open
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // Opens the panel as a window (the counter blank).
    void start();
    // Shows case_number when it is divisible by 10; otherwise does nothing.
    void update(int case_number)
    {
        if (case_number % 10 == 0) show(case_number);
    }
    // Shows case_number now ("%d").
    void show(int case_number);
    // Restores the screen beneath the panel.
    void close();

    bool is_open() const { return open_; }
    const Field& counter() const { return counter_; }

private:
    Kit& kit_;
    Field box_;
    Field counter_;
    bool open_ = false;
};

} // namespace ui
