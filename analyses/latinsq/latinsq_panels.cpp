#include "analyses/latinsq/latinsq_panels.h"

#include <string>

#include "services/panels.h"
#include "ui/format/fmt.h"

namespace analyses::latinsq {

namespace {

constexpr const char* kFrameTitle = "~4~~A~ LATINSQ ~3~~";

ui::Field frame(const char* name, int column, int row, int width, int height, const std::string& text,
                const char* title = kFrameTitle)
{
    return ui::make_field({.name = name, .column = column, .row = row, .width = width, .height = height, .level = 3,
                           .flags = ui::field_role::panel, .colour = 0, .title = title, .text = text.c_str()});
}

ui::Field number_field(const char* name, int column, int row, int width)
{
    return ui::make_field({.name = name, .column = column, .row = row, .width = width, .height = 1, .level = 4,
                           .flags = ui::field_role::number_input, .colour = 1, .range = "~~1~9999~", .extension = true});
}

} // namespace

ui::Field make_hed_labd()
{
    return services::make_title_panel(
        {.name = "HED_LABD",
         .column = 3,
         .row = 7,
         .width = 74,
         .height = 10,
         .spaced_name = "L A T I N   S Q U A R E",
         .purpose = {"    Compute means and totals for rows, columns, and treatments.           "}});
}

ui::Field make_esc_labd()
{
    return frame("ESC_LABD", 16, 19, 48, 3, "\n Press <ESC> to return to the main program menu ");
}

ui::Field make_var_labd(int nvars)
{
    const std::string n = ui::fmt("%3d)", nvars);
    const std::string text = "\n Enter the DEPENDENT (Yield) variable number (1 -" + n + " :      " +
                             "\n\n Enter the variable numbers for the following (1 -" + n + "       " +
                             "\n Row :           Column :          Treatment :               \n";
    return frame("VAR_LABD", 1, 11, 61, 6, text, "~4~~A~ Press <F1> for a list of variables ~3~~");
}

ui::Field make_var_field(const char* name, int column, int row) { return number_field(name, column, row, 4); }

ui::Field make_var_lahp()
{
    return frame("VAR_LAHP", 9, 1, 62, 7,
                 "\n The Dependent variable is the variable being analyzed.       "
                 "\n Only one Dependent variable may be analyzed at a time.       "
                 "\n The Row, Column, and Treatment variables must be entered in  "
                 "\n the correct order.                                           "
                 "\n You must enter three numbers and they must all be different. ");
}

ui::Field make_trt_lahp(int ncases)
{
    const std::string text = "\n Of course, you understand that in a Latin Square design the number of "
                             "\n rows equals the number of columns which also equals the number of     "
                             "\n treatments.  This number is the square root of the number of cases,   "
                             "\n as there is one cell of the square for every case.  In the file you   "
                             "\n selected there are " +
                             ui::fmt("%4d", ncases) + " cases.                                        ";
    return frame("TRT_LAHP", 4, 2, 71, 7, text);
}

ui::Field make_trt_labd(int most)
{
    return frame("TRT_LABD", 1, 1, 48, 3, "\n Enter the number of treatments (4 -" + ui::fmt("%3d)", most) + " :      ");
}

ui::Field make_trt_lact() { return number_field("TRT_LACT", 44, 2, 4); }

ui::Field make_cas_labd(int last_first)
{
    return frame("CAS_LABD", 1, 6, 53, 3,
                 "\n Enter the number of the first case (1 -" + ui::fmt("%4d)", last_first) + " :      ");
}

// Five wide: first cases from 10000 on.
ui::Field make_cas_lasr() { return number_field("CAS_LASR", 49, 7, 5); }

} // namespace analyses::latinsq
