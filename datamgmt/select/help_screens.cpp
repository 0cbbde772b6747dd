#include "datamgmt/select/help_screens.h"

namespace datamgmt::select {

const std::vector<std::vector<std::string>>& help_screens()
{
    static const std::vector<std::vector<std::string>> screens{
        {
            "",
            "  A selection file tells the other subprograms which cases of the     ",
            "  data file to use.  It holds one statement a line.  Every case starts",
            "  out active; each statement that applies to a case activates or      ",
            "  deactivates it, so the last statement that applies decides.         ",
            "",
            "  A statement begins with ACTIVATE (or A) or DEACTIVATE (or D),       ",
            "  followed by a qualifier that says which cases it applies to.  A line",
            "  beginning with # (or !, *, /, ;) is a comment.                      ",
            "",
            "  Commands of the editor:                                             ",
            "    Add      type new statements after the current line (ESC ends)    ",
            "    Change   retype the current line (ESC keeps it as it was)         ",
            "    Delete   remove the current line                                  ",
            "    Explain  say in words what the current line does                  ",
            "    Help     these screens                                            ",
            "    Rename   save the file under another name                         ",
            "    Quit     leave the editor (you are asked about saving changes)    ",
            "  The arrow keys, PgUp, PgDn, Home and End move the current line.     ",
            "",
        },
        {
            "",
            "  Qualifiers:                                                         ",
            "",
            "    ALL           every case                                          ",
            "    x             case number x                                       ",
            "    x TO y        cases x through y                                   ",
            "    xN+y          cases whose number divided by x leaves y: y, y+x,   ",
            "                  y+2x, ... (xN alone: x, 2x, 3x, ...)                ",
            "    Vn (rel) Vm   cases where variable n relates so to variable m     ",
            "    Vn (rel) y    cases where numeric variable n relates so to the    ",
            "                  number y, or to MISSING (the missing value)         ",
            "    Vn (rel) \"s\"  cases where text variable n relates so to the text  ",
            "                  s; a shorter text compares as its beginning         ",
            "",
            "  (rel) is one of  =  >  >=  <  <=  <>                                ",
            "",
            "  Case numbers and variable numbers go from 1 to 32767.               ",
            "",
        },
        {
            "",
            "  Examples:                                                           ",
            "",
            "    ACTIVATE ALL           use every case (the starting point)        ",
            "    DEACTIVATE ALL         then use only what later lines activate    ",
            "    ACTIVATE 4N+1          cases 1, 5, 9, 13, ...                     ",
            "    DEACTIVATE 12          leave case 12 out                          ",
            "    ACTIVATE 20 TO 40      cases 20 through 40                        ",
            "    DEACTIVATE V3 = MISSING   cases where variable 3 is missing       ",
            "    ACTIVATE V2 >= 4.5     cases where variable 2 is 4.5 or more      ",
            "    ACTIVATE V5 < V6       cases where variable 5 is below variable 6 ",
            "    ACTIVATE V1 = \"San\"    cases whose text in variable 1 begins      ",
            "                           with San (Sanilac, San, ...)               ",
            "    # Plots of the second year                                        ",
            "",
        },
    };
    return screens;
}

} // namespace datamgmt::select
