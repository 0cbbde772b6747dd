#pragma once
// Messages, error boxes, help and yes/no prompts: the dialogs every
// subprogram talks through. Coordinates are (row, column); 0 centres on that
// axis. A nullable title is a const char* (nullptr: the default).
#include <string>
#include <string_view>
#include <vector>

#include "ui/kit/fatal_exit.h"
#include "ui/kit/field.h"
#include "ui/kit/kit.h"

namespace ui {

// Shows lines (at most 23; a line wider than the box is wrapped) in a message box with the frame title string
// title (nullptr: "~4~~A~ Press <ENTER> to continue ~3~~"), fill character
// and colour from style (msgbox_style() for the program's messages).
// Returns 0 for Enter or SPACEBAR, -1 for Esc, or the character typed when a
// printable character other than space is pressed; other keys are ignored.
int notice_box(Kit& kit, const char* title, const std::vector<std::string>& lines, int row,
               int col, const Field& style);

// The room for a message box's title text inside its frame and blanks.
inline constexpr std::size_t title_room = 76;

// Frame title "~4~~A~ %s ~3~~"; lines empty, " text ", empty. 1 after Esc, else 0.
int msgbox(Kit& kit, std::string_view title, std::string_view text, int row, int col);

// Beeps, then as msgbox in the error colour with the reason from the error
// number (datafile/errors.h): " text : <system message> " for a positive
// number, " text : <last error text> " for -1 (the last error text then
// becomes "Unknown Error"), " text " for 0. The error number is 0 afterwards.
int errbox(Kit& kit, std::string_view title, std::string_view text, int row, int col);

// An error of the program's own finding (bad input, a refusal), not of a
// failed store or system call: clears the error number so that no earlier
// failure's reason is appended, then errbox. 1 after Esc, else 0.
int message_error(Kit& kit, std::string_view title, std::string_view text, int row = 0, int col = 0);

// The row for a box of height rows that leaves the field and the dialog
// around it in view: the top of the screen for a field in the lower half,
// else the bottom (0, centred, should that still cover the field).
int row_clear_of(const Field& field, int height);

// When the field has a prompt line, shows it in a help box titled
// "~4~~A~ HELP (press SPACEBAR to continue) ~3~~".
void show_help(Kit& kit, const Field& field);

// A one-line question; 1 yes, 0 no, -1 Esc. A question longer than 71
// characters is cut to 71 so that the frame fits; a path in it keeps its end.
int ask_yes_no(Kit& kit, const char* title, std::string_view question);

// Beeps the configured number of times (Kit::beep_count).
void beep(Kit& kit);

// Leaves a notice on screen: waits until a key is pressed or seconds have
// passed (monotonic clock), empties the keyboard buffer and returns the raw
// keyboard word of the last key, or 0 when none was pressed. While a macro is
// recorded or replayed it returns read_key instead. Headless runs never wait
// and take no key.
int wait_key(Kit& kit, int seconds);

// An error after which the program cannot go on: throws FatalExit(text);
// the program's entry stops the screen, writes text and a line end to
// standard output and ends with status 1.
[[noreturn]] void quit_with_message(Kit& kit, std::string_view text);

// The message style of the common panel library, and the panel fields of
// the yes/no question (fresh copies; callers may change them).
const Field& msgbox_style();  // MSGBOX
Field make_ms_yesno();         // MS_YESNO
Field make_ms_ynans();         // MS_YNANS
Field make_ms_msg();           // MS_MSG: one-row line, buffer 81 columns

// Gives an input field the limits low..high (whole numbers, field_flag::ranged);
// returns 1 when the field has no extension, else 0. clear_field_range
// gives the field back the range string it had before; 1 when there is
// nothing to restore. The earlier string is kept in the field's extension.
int set_field_range(Field& field, int low, int high);
int clear_field_range(Field& field);

} // namespace ui
