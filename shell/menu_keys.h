#pragma once
// What a key does on the main menu: moves the highlight, chooses, quits or
// beeps. Kept apart from the screen so that the whole key table reads in one
// place.
namespace shell {

struct MenuState {
    int selection = 0;  // 0..49
    int pending = -1;   // first digit of a number being typed, -1 none
};

enum class MenuOutcome { stay, choose, quit };

struct MenuStep {
    MenuState state;
    MenuOutcome outcome = MenuOutcome::stay;
    bool beep = false;
};

// key: a key code (ui/kit/key_codes.h); for a mouse button, the pointer's
// column and row on the screen.
MenuStep menu_key(MenuState state, int key, int mouse_column, int mouse_row);

// Grid place of item i: column 4 + 15 * (i / 10), row 13 + i % 10.
inline constexpr int grid_column(int index) { return 4 + 15 * (index / 10); }
inline constexpr int grid_row(int index) { return 13 + index % 10; }

} // namespace shell
