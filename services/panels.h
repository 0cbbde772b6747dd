#pragma once
// Panels every analysis has: the title panel shown at the start and the
// one-line hint boxes ("Press <ESC> to return to the main program menu").
#include <initializer_list>
#include <string_view>

#include "ui/kit/field.h"
#include "ui/kit/kit.h"

namespace services {

struct TitlePanel {
    const char* name = "";        // panel name, e.g. "HED_STBD"
    int column = 2, row = 7, width = 76, height = 11;
    const char* spaced_name = ""; // "S T A T", centred on the second row
    std::initializer_list<const char*> purpose;  // from the fifth row on
};

ui::Field make_title_panel(const TitlePanel& panel);
// Shows the panel for some seconds (7 unless said) or until a key is
// pressed, then closes it.
void show_title_panel(ui::Kit& kit, ui::Field& panel, int seconds = 7);

// A bordered box of three rows, the text on the middle one, centred across the
// screen and centred on the given row (the box shows rows row - 1 to row + 1).
ui::Field make_hint_box(const char* name, std::string_view text, int row);

// A field shown as a window for as long as the guard lives (closed on every
// way out of a run, so no window outlives its field record).
class OpenWindow {
public:
    OpenWindow(ui::Kit& kit, ui::Field& field);
    ~OpenWindow() { close(); }
    OpenWindow(const OpenWindow&) = delete;
    OpenWindow& operator=(const OpenWindow&) = delete;
    void close();

private:
    ui::Kit& kit_;
    ui::Field& field_;
    bool open_ = true;
};

} // namespace services
