#pragma once
// The output pipeline: a subprogram writes its report line by line into the
// report file (ZZZPRINT in the default directory) and hands it to the output
// options, where the user views, edits, prints or saves it. Reports are CP437
// text; printed and saved copies leave the program as UTF-8 (printer codes
// unchanged). ui/output/report.h wraps all of this for the analyses.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "ui/kit/kit.h"
#include "ui/output/out_file.h"

namespace ui {

// output_options actions; add delete_after to delete the report file when
// the options end (unless it was saved under a new name).
namespace output_action {
inline constexpr int menu = 0;
inline constexpr int view = 1;
inline constexpr int edit = 2;
inline constexpr int print = 3;
inline constexpr int save = 4;
inline constexpr int nothing = 5;
inline constexpr int delete_after = 0x80;
inline constexpr int finished = delete_after | menu;      // 0x80: a finished report
inline constexpr int discard = delete_after | nothing;    // 0x85: a run that ended early
} // namespace output_action

// The report file's default name.
inline constexpr const char* report_file_name = "ZZZPRINT";

// Opens the report file name (null: "ZZZPRINT"), qualified by prefspec (no
// wildcards, extension kept), so a bare name lands in the default directory.
// mode 0 "w+" (new, read and write), 1 "a+" (append, read and write), 2 "r".
// 0 with the handle; 1 when the name is not valid; 2 when the mode is not
// 0-2; otherwise the system's error number of the failed open (also left in
// the program-wide error number).
int open_output(std::unique_ptr<OutFile>& out, const char* name, int mode);

// Writes text unchanged (the caller supplies the line ends). 0, or the error
// number of the write that failed; after a failure nothing more is written
// and output_options tells the user.
int write_output(OutFile& out, std::string_view text);
// The same with a printf format (ui::fmt: rounding half away from zero, C locale).
int write_outputf(OutFile& out, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The output options on the report: action 0 runs the menu (View, Edit,
// Print, Save, Quit); 1 view, 2 edit, 3 print, 4 save, 5 nothing, each once
// without the menu; + 0x80 deletes the file at the end unless it was saved.
// The handle is released. Returns 0; 3 when handle is null; 4 when writing
// the report had failed (an error box says so; nothing is offered).
int output_options(Kit& kit, std::unique_ptr<OutFile>& handle, int action);

// 1 when the printer is ready (possibly after the user fixed it and pressed
// Enter in the "Printer Status" box), 0 when the user gave up with Esc.
int printer_ready(Kit& kit);
class PrinterSink;
// The same, leaving the sink open for printing when it returns 1.
int printer_ready(Kit& kit, PrinterSink& sink);
// After a print that went to the fallback file VERDA.PRN (no printer was
// found), a notice naming the file; nothing for a real printer.
void printed_notice(Kit& kit, const PrinterSink& sink);

// The label alignment test block: five lines, the label repeated across
// times (at most 5) with two blanks between copies.
std::array<std::string, 5> label_test_lines(int across);
// Prints each line and a line end, then one more line end. 0, or 1 after an
// error box.
int print_label_test(Kit& kit, const std::array<std::string, 5>& lines);

} // namespace ui
