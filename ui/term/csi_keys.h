#pragma once
// Cursor and function keys that reach the program as raw escape sequences
// because the terminal description does not list them (TERM naming another
// terminal than the one in use, as xterm inside tmux often is).
#include <string_view>

namespace ui::term {

// The raw keyboard word for the control sequence ESC [ body, where body is
// the parameter bytes and the final byte ("4~", "1;5D", "H"). 0 for a
// sequence that is no key of the program: the caller drops it rather than
// reading it as Esc followed by its characters.
int csi_key(std::string_view body);

} // namespace ui::term
