#include "shell/menu_keys.h"

#include <cctype>

#include "shell/catalogue.h"
#include "ui/kit/key_codes.h"

namespace shell {

namespace {

constexpr int n = kSubprogramCount;

MenuStep moved(int selection)
{
    MenuStep s;
    s.state.selection = selection;
    return s;
}

MenuStep beeped(MenuState state, bool keep_pending)
{
    MenuStep s;
    s.state = state;
    if (!keep_pending) s.state.pending = -1;
    s.beep = true;
    return s;
}

MenuStep digit(MenuState state, int d)
{
    if (state.pending < 0) {
        if (d == 0) return beeped(state, true);
        MenuStep s;
        s.state.selection = d - 1;
        s.state.pending = d;
        return s;
    }
    int number = 10 * state.pending + d;
    if (number <= n) return moved(number - 1);
    return moved(d == 0 ? 0 : d - 1);
}

MenuStep letter(MenuState state, unsigned char c)
{
    char wanted = static_cast<char>(std::toupper(c));
    int i = state.selection;
    for (int step = 0; step < n; ++step) {
        i = (i + 1) % n;
        if (catalogue()[static_cast<std::size_t>(i)].name[0] == wanted) return moved(i);
    }
    return beeped(state, false);
}

} // namespace

MenuStep menu_key(MenuState state, int key, int mouse_column, int mouse_row)
{
    const int sel = state.selection;
    switch (key) {
    case ui::key::enter: {
        MenuStep s = moved(sel);
        s.outcome = MenuOutcome::choose;
        return s;
    }
    case ui::key::esc: {
        MenuStep s = moved(sel);
        s.outcome = MenuOutcome::quit;
        return s;
    }
    case ui::key::left:
    case ui::key::backspace: return moved(sel - 10 < 0 ? sel - 10 + n : sel - 10);
    case ui::key::right:
    case ui::key::tab: return moved(sel + 10 >= n ? sel + 10 - n : sel + 10);
    case ui::key::up: return moved(sel == 0 ? n - 1 : sel - 1);
    case ui::key::down:
    case ui::key::space: return moved(sel == n - 1 ? 0 : sel + 1);
    case ui::key::home: return moved(0);
    case ui::key::end: return moved(n - 1);
    case ui::key::page_up: return moved(10 * (sel / 10));
    case ui::key::page_down: return moved(10 * (sel / 10) + 9);
    case ui::key::mouse_left:
    case ui::key::mouse_right: {
        // Division truncating toward zero: columns 0-3 belong to the first column.
        int column = (mouse_column - 4) / 15;
        int row = mouse_row - 13;
        if (column < 0 || column > 4 || row < 0 || row > 9) return beeped(state, true);
        MenuStep s = moved(10 * column + row);
        s.outcome = MenuOutcome::choose;
        return s;
    }
    default: break;
    }
    unsigned char c = ui::key::char_of(key);
    if (c == 'Q' || c == 'q') {
        MenuStep s = moved(sel);
        s.outcome = MenuOutcome::quit;
        return s;
    }
    if (c >= '0' && c <= '9') return digit(state, c - '0');
    if (std::isalpha(c)) return letter(state, c);
    return beeped(state, false);
}

} // namespace shell
