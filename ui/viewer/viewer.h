#pragma once
// The full-screen text viewer and line editor. It loads a whole text file
// (at most 4095 lines of 255 characters; longer file lines show as pieces of
// 255 and are written back whole), shows 20 lines of 80 columns with free
// cursor movement and sideways scrolling, and in edit mode overtypes,
// inserts and deletes characters and lines, turns commas into blanks or
// inserts a column of commas. F10 ends (and in edit mode saves), Esc ends
// without saving, F1 shows the key list.
#include <string>

#include "ui/kit/field.h"
#include "ui/kit/kit.h"
#include "ui/output/out_file.h"

namespace ui {

namespace view_mode {
inline constexpr int view = 0;
inline constexpr int edit = 1;
} // namespace view_mode

// Runs the viewer on an output file whose frame SCR_VIEW is already open as
// a window. Returns 0 after a normal run (saved or not), 1 when the text
// could not be loaded (an error box was shown). After F10 in edit mode the
// file holds the edited text and handle.stream is a read/write stream on it
// (positioned at its end); when saving fails an error box is shown, the file
// and the stream stay as they were and editing goes on.
int view_text(Kit& kit, OutFile& handle, int mode);

// The viewer on any text file (ASEDIT): opens the file, opens SCR_VIEW as a
// window, runs view_text, closes both. Returns view_text's result, or 2 when
// the file cannot be opened (the program's error number tells why; no box is
// shown).
int view_file(Kit& kit, const std::string& spec, int mode);

// The panels: the full-screen frame SCR_VIEW and the help panel PR_INSTR.
Field make_scr_view();
Field make_pr_instr();

} // namespace ui
