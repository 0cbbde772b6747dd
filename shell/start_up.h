#pragma once
#include <span>

#include "shell/catalogue.h"
#include "shell/command_line.h"

namespace ui {
class Kit;
}

namespace shell {

// The whole run on a started kit: colours, configuration, the data file of
// the command line, the title panel, then the main loop. Returns the exit
// status (0 after the quit confirmation). A fatal exit of the probability
// functions (stats::FatalExit) leaves as ui::FatalExit with the same text, so
// the program ends the same way after either (message, line end, status 1).
int run_verda(ui::Kit& kit, const CommandLine& command_line,
              std::span<const Subprogram> subprograms = catalogue());

} // namespace shell
