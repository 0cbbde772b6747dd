#pragma once
// The terminal backend (ncursesw, wide-character API). The only file of the
// program that includes curses is curses_backend.cpp.
//
// The 80 x 25 screen is drawn centred on a larger terminal. Keys become raw
// keyboard words (raw_keys.h): Alt-letters and Alt-digits arrive as ESC +
// character, xterm mouse clicks as clicks on the logical screen. The terminal
// is restored by stop(), by the destructor, at exit and on SIGINT, SIGTERM,
// SIGHUP and SIGQUIT (the signal is then re-raised with its default action),
// and on a crash (SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL: the signal then
// goes on to the handler it had before).
#include <memory>

#include "ui/term/backend.h"

namespace ui::term {

// Starts curses on the controlling terminal. monochrome: draw without colours
// (the monochrome switch); NO_COLOR in the environment does the same.
// Throws StartError when there is no usable terminal or it is smaller than
// 80 x 25 (the terminal is restored before the throw).
std::unique_ptr<Backend> make_curses_backend(bool monochrome);

} // namespace ui::term
