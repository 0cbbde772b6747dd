#pragma once
#include "shell/command_line.h"

namespace ui {
class Kit;
}

namespace shell {

// The whole run on a started kit: colours, configuration, the data file of
// the command line, the title panel, then the main loop. Returns the exit
// status (0 after the quit confirmation).
int run_verda(ui::Kit& kit, const CommandLine& command_line);

} // namespace shell
