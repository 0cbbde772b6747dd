#pragma once
// The program's entry into the screen layer. The shell's main builds the
// options from the command line and hands its body over:
//
//     ui::KitStartOptions opts{.keys_path = keys, .screen_path = screen,
//                              .monochrome = mono};
//     return ui::run_with_kit(opts, [&](ui::Kit& kit) { ...; return 0; });
//
// run_with_kit starts the curses backend, or the headless one when keys_path
// is set, runs body and turns every way out into an exit status with the
// screen layer stopped first:
//   body's return value     that value
//   ui::FatalExit           message and a line end on stdout, 1
//   term::ScriptExhausted   3 (the backend already wrote the screen and stderr)
//   term::Interrupted       the screen stopped, then the signal raised again
//   term::StartError        the message on stderr, 1
//   any other exception     a one-line message on stderr, 1
#include <functional>
#include <string>

#include "ui/kit/kit.h"

namespace ui {

struct KitStartOptions {
    std::string keys_path{};    // --keys=FILE: headless run
    std::string screen_path{};  // --screen=FILE
    bool monochrome = false;
};

int run_with_kit(const KitStartOptions& options, const std::function<int(Kit&)>& body);

} // namespace ui
