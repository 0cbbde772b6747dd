#pragma once
// The main loop: shows the menu, checks what the chosen subprogram needs,
// calls it, and ends after the quit confirmation.
#include <array>
#include <span>

#include "datafile/data_file.h"
#include "shell/catalogue.h"

namespace ui {
class Kit;
}

namespace shell {

// What the main loop keeps for the whole run.
struct Session {
    datafile::DataFilePtr active;  // the active data file, null when none
    int selection = kFilesIndex;   // the item highlighted when the menu shows
};

// The refusal for subprogram s with this active file, or nullptr when it may
// run (always for the subprograms that run without a file).
const char* refusal(const Subprogram& s, const datafile::DataFile* active);

// Runs entry index of the catalogue: the checks, then the entry (or the
// notice for one not built yet). The result of the entry is ignored.
void dispatch(ui::Kit& kit, std::span<const Subprogram> subprograms, int index,
              datafile::DataFilePtr& active);

// Loops until the user confirms quitting; closes the active file and
// returns 0 (the exit status). subprograms: the catalogue, or a test's own.
int run_main_loop(ui::Kit& kit, Session& session,
                  std::span<const Subprogram> subprograms = catalogue());

} // namespace shell
