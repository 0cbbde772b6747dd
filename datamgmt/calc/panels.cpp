#include "datamgmt/calc/panels.h"

#include <algorithm>
#include <initializer_list>

#include "datamgmt/calc/formula.h"
#include "ui/format/fmt.h"

namespace datamgmt::calc {

using ui::make_field;

namespace {

constexpr std::uint16_t kFrame = ui::field_role::panel;

ui::Field boxed(const char* name, int column, int row, int width, int height, const char* title, int level)
{
    const std::string t = title ? ui::fmt("~4~~A~ %s ~3~~", title) : std::string("~4~~A~~3~~");
    return make_field({.name = name, .column = column, .row = row, .width = width, .height = height,
                       .level = level, .flags = kFrame, .colour = 0, .title = t.c_str()});
}

void put_lines(ui::Field& f, int first, std::initializer_list<std::string> lines)
{
    for (const std::string& l : lines) f.set_row_text(first++, l);
}

} // namespace

ui::Field make_calc_tit()
{
    ui::Field f = boxed("CALC_TIT", 21, 6, 38, 8, nullptr, 1);
    put_lines(f, 2, {"                 CALC                 ", "", " Perform Mathematical Transformations ",
                     "         on an VERDA data file.       "});
    return f;
}

ui::Field make_calc_mkb()
{
    ui::Field f = boxed("CALC_MKB", 23, 19, 34, 3, nullptr, 2);
    f.set_row_text(1, " Making backups of your datafile. ");
    return f;
}

ui::Field make_calc_glh()
{
    ui::Field f = boxed("CALC_GLH", 13, 19, 54, 5, "CALC: Select Destination Variable", 1);
    put_lines(f, 1, {"      Select the variable into which the results      ",
                     "         of the calculation should be placed.         ",
                     "  The contents of this variable will be destroyed!!!  "});
    return f;
}

ui::Field make_calc_etb(int variable)
{
    ui::Field f = boxed("CALC_ETB", 1, 1, 78, 15, "CALC: Enter Transformation Formula", 1);
    put_lines(f, 1,
              {"      Enter the mathematical formula to be used to generate new values in     ",
               ui::fmt("    variable %2d from existing values in your data file.  Your formula may     ", variable),
               "    extend over multiple lines if necessary.                                  ",
               "      Press F1 for a general help message, F2 for a description of the        ",
               "    available functions, F3 to save the current function, F4 to load a        ",
               "    function from disk, and F10 to finish entering and start calculating.     "});
    return f;
}

ui::Field make_calc_et()
{
    return make_field({.name = "CALC_ET", .column = 4, .row = 9, .width = kRowWidth, .height = kRows,
                       .level = 2, .flags = ui::field_role::text_input, .colour = 1});
}

ui::Field make_calc_eth()
{
    ui::Field f = boxed("CALC_ETH", 1, 18, 78, 6, "CALC: Currently Supported Functions", 1);
    put_lines(f, 0,
              {"",
               "  Functions: ABS ACOS ACOT ACSC ASEC ASIN ATAN ATAN2 AVE BESS0 BESS1 COS COT",
               "             CSC EXP FRACT FACT INT LAG LEAD LN LOG MAX MIN RAND ROUND RNORM",
               "             SEC SIN SQRT TAN", "", "  Operators: ^ * / % + - > < ="});
    return f;
}

ui::Field make_calc_hp1(int variable)
{
    ui::Field f = boxed("CALC_HP1", 1, 1, 78, 15, "CALC: Help (Press any key to continue.)", 3);
    put_lines(f, 1,
              {"   You are now entering a formula to be used in your variable transformation. ",
               " When you are finished, this program will go through your data file and apply ",
               " this formula to each case, resulting (hopefully) in a number which will be   ",
               ui::fmt(" placed in the variable which you selected (variable %d).                     ", variable),
               "   Remember that anything in parentheses gets evaluated first, then the       ",
               " functions (if any) get evaluated, then the operators get evaluated in the    ",
               " following order: first exponentiation (^), then multiplication, division and ",
               " remainder (*, / and %), then addition and subtraction (+ and -), then the    ",
               " logical operators (<, =, >).                                                 ",
               "   If the data for a particular case causes a formula to be meaningless (such ",
               " as taking the square root of a negative number) the case will be ignored.    "});
    return f;
}

ui::Field make_calc_hp2()
{
    ui::Field f = boxed("CALC_HP2", 1, 1, 78, 23, "CALC: Function Reference Page", 3);
    const char* lines[] = {
        "ABS(Vx)                 Absolute Value",
        "ATAN2(Vy,Vx)            Inverse Tangent of Vy/Vx (result in correct quadrant)",
        "AVE(a,b,c,...,z)        Average of any number of values entered",
        "BESS0(n,Vx) BESS1(n,Vx) Bessel functions of the 1st and 2nd Kind, order n",
        "COS(Vx) ACOS(Vx)        Cosine (radians) and Arccosine of Vx",
        "COT(Vx) ACOT(Vx)        Cotangent (radians) and Arccotangent of Vx",
        "CSC(Vx) ACSC(Vx)        Cosecant (radians) and Arccosecant of Vx",
        "EXP(Vx)                 Exponential (e to the Vx)",
        "FRACT(Vx)               Fractional part of Vx (the .123 part of 94.123)",
        "FACT(Vx)                Factorial (Vx!)",
        "INT(Vx)                 Round down to next highest integer",
        "LAG(Vn,m) LEAD(Vn,m)    Lag or Lead variable n by m cases",
        "LN(Vx)                  Natural Logarithm (base e)",
        "LOG(Vx)                 Common Logarithm (base 10)",
        "MAX(a,b,c,...,z)        Maximum of any number of values entered",
        "MIN(a,b,c,...,z)        Minimum of any number of values entered",
        "RAND(x)                 Completely random real number from 0 to x",
        // mu, sigma and the superscript two in code page 437.
        "RNORM(x,y)              Random Normal Distribution with \xE6=x and \xE5\xFD=y",
        "ROUND(Vx)               Round off to the nearest integer",
        "SEC(Vx) ASEC(Vx)        Secant (radians) and Arcsecant of Vx",
        "SIN(Vx) ASIN(Vx)        Sine (radians) and Arcsine of Vx",
        "SQRT(Vx)                Square root of Vx",
        "TAN(Vx) ATAN(Vx)        Tangent (radians) and Arctangent of Vx"};
    int r = 0;
    for (const char* l : lines) {
        std::string s = l;
        s.resize(78, ' ');
        f.set_row_text(r++, s);
    }
    return f;
}

ui::Field make_calc_cnb()
{
    ui::Field f = boxed("CALC_CNB", 28, 10, 24, 3, "CALC: Status", 1);
    f.set_row_text(1, "   Case Number:");
    return f;
}

// Five positions: a file holds up to 32767 cases.
ui::Field make_calc_cn()
{
    return make_field({.name = "CALC_CN", .column = 44, .row = 11, .width = 5, .height = 1, .level = 2,
                       .flags = ui::field_role::text, .colour = 4});
}

ui::Field make_calc_nfe(const std::string& message)
{
    const int width = std::min(78, std::max(48, static_cast<int>(message.size()) + 2));
    ui::Field f = boxed("CALC_NFE", (80 - width) / 2, 9, width, 3, "CALC: Nonfatal Error, Case Ignored", 4);
    f.set_row_text(1, " " + message);
    return f;
}

ui::Field make_calc_fnb(bool saving)
{
    ui::Field f = boxed("CALC_FNB", 6, 8, 68, 5, "CALC: Enter Filename", 3);
    f.set_row_text(1, saving ? " Enter the filename that you wish to save to:"
                             : " Enter the filename of the function that you wish to load:");
    return f;
}

ui::Field make_calc_fn()
{
    return make_field({.name = "CALC_FN", .column = 8, .row = 11, .width = 64, .height = 1, .level = 4,
                       .flags = ui::field_role::text_input, .colour = 1});
}

} // namespace datamgmt::calc
