#include "ui/viewer/viewer.h"

namespace ui {

Field make_scr_view()
{
    FieldSpec s;
    s.name = "SCR_VIEW";
    s.column = 0;
    s.row = 0;
    s.width = 80;
    s.height = 25;
    s.level = 5;
    s.flags = field_role::panel;
    s.title = "~4~0~A~ View Output ~3~0~";
    s.text =
        "\n"
        "  Press Arrow keys, PgUp, PgDn, Home, End to move.  Press <F1> for instructs.\n"
        "  Press <F10> to end View/Edit.  Press <ESC> to exit with no changes.";
    return make_field(s);
}

Field make_pr_instr()
{
    FieldSpec s;
    s.name = "PR_INSTR";
    s.column = 1;
    s.row = 1;
    s.width = 78;
    s.height = 23;
    s.level = 6;
    s.flags = field_role::panel;
    s.title = "~4~~A~ Instructions ~3~~";
    s.text =
        "  Text limits   : 4095 lines x 255 characters, or maximum available memory.\n"
        "     Arrow keys : cursor movement\n"
        "     Pgup, Pgdn : move up or down in file a screen at a time\n"
        "     Home       : move to top line of current screen\n"
        "     End        : move to bottom line of current screen\n"
        "     Tab        : move to next screen tab setting (every 8 characters)\n"
        "     Ctrl-Home  : move to beginning of first line of file\n"
        "     Ctrl-Pgdn  : move to end of last line of file\n"
        "     Ctrl-Left  : move to beginning of current line of file\n"
        "     Ctrl-Right : move to end of current line of file\n"
        "     Ctrl-End   : delete from cursor position to end of line\n"
        "     Ctrl-L     : same as Ctrl-End\n"
        "     Backspace  : delete character to left of cursor position\n"
        "     Delete     : delete character at current cursor position\n"
        "     Insert     : insert a space at current cursor position\n"
        "     Enter      : insert a blank line below current line and move to it\n"
        "     F1         : display this help screen\n"
        "     F3         : globally convert all commas in file to spaces\n"
        "     F4         : insert a column of commas at current cursor position\n"
        "     F5         : delete current line, and move following lines up\n"
        "     F10        : exit and save changes to temporary file (if in edit mode)\n"
        "     Esc        : exit without saving changes";
    return make_field(s);
}

} // namespace ui
