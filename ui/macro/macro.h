#pragma once
// Keyboard macros: Alt-D starts and ends a recording, Alt-1 .. Alt-9 and
// Alt-0 replay macro 1 .. 9 and 0. The kit passes every key it reads through
// here, so macros work in every panel. Macro files "MACRO%c.DEF" in the
// default directory hold one raw keyboard word per line ("%d\n").
//
// The macro state is program-wide and lasts the whole run.
#include <string>

namespace ui {

class Kit;

enum class MacroState { idle = 0, asking = 1, recording = 2, replaying = 3 };

// Offered every translated key code before the kit acts on it; returns 1
// when the key was consumed (Alt-D, Alt-digit), else 0.
int macro_key(Kit& kit, int code);
// Asked before the kit reads the keyboard: while replaying gives the next
// recorded raw key and returns 1; at the end of the file (or at a line that
// is not a number) the replay ends and it returns 0.
int macro_next_key(int& raw_key);
// Called with every raw key the kit read; while recording appends it.
void macro_record_key(int raw_key);
// True while recording, asking or replaying.
bool macro_active();
MacroState macro_state();

// The directory of the macro files: the default directory
// (ui::default_directory()) unless one was set here (tests). An empty text
// goes back to the default directory. Ends with '/'.
void set_macro_directory(std::string directory);
std::string macro_directory();

// Ends any recording or replay and returns to idle (start of a run, tests).
void macro_reset();

} // namespace ui
