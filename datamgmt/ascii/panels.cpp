#include "datamgmt/ascii/panels.h"

#include <string>

#include "services/panels.h"
#include "ui/kit/field.h"

namespace datamgmt::ascii {

using ui::make_field;

namespace {

constexpr std::uint16_t kFrame = ui::field_role::panel;
constexpr std::uint16_t kText = ui::field_role::text;

ui::Field frame(const char* name, int column, int row, int width, int height, const char* title,
                const char* text, int level = 3)
{
    return make_field({.name = name, .column = column, .row = row, .width = width, .height = height,
                       .level = level, .flags = kFrame, .colour = 0, .title = title, .text = text});
}

ui::Field number(const char* name, int column, int row, int width, const char* prompt, int level = 4)
{
    return make_field({.name = name, .column = column, .row = row, .width = width, .height = 1, .level = level,
                       .flags = ui::field_role::number_input, .colour = 1, .prompt = prompt,
                       .range = "~~0~~%-4d"});
}

} // namespace

ui::Field make_hed_asbd()
{
    return services::make_title_panel(
        {.name = "HED_ASBD", .column = 3, .row = 7, .width = 74, .height = 10, .spaced_name = "A S C I I",
         .purpose = {"     Convert VERDA data files into comma-delimited ASCII text files and",
                     "     ASCII text files into VERDA data files; view, edit, print, list,",
                     "     copy, delete and rename ASCII files."}});
}

ui::Field make_hed_edbd()
{
    return services::make_title_panel(
        {.name = "HED_EDBD", .column = 9, .row = 7, .width = 62, .height = 9, .spaced_name = "A S E D I T",
         .purpose = {"     Screen editor for ASCII text files."}});
}

ui::Field make_as_info()
{
    return frame("AS_INFO", 3, 19, 74, 4, "~4~~A~ ASCII Information ~3~~",
                 "\n  If you are converting an ASCII file into VERDA data file, make sure the \n"
                 "  data is comma delimited and there is a comma at the last column read.",
                 2);
}

ui::Field make_a_bord() { return frame("A_BORD", 19, 2, 42, 21, "~4~~A~ ASCII ~3~~", nullptr, 1); }

ui::Field make_a_fld()
{
    return make_field({.name = "A_FLD", .column = 20, .row = 3, .width = 40, .height = 19, .level = 2,
                       .flags = kText, .colour = 0,
                       .text = "1_Convert_an_VERDA_file_to_an_ASCII_file\n\n"
                               "2_Convert_an_ASCII_file_to_an_VERDA_file\n\n"
                               "3_View_an_ASCII_file____________________\n\n"
                               "4_Edit_an_ASCII_file____________________\n\n"
                               "5_Print_an_ASCII_file___________________\n\n"
                               "6_Directory_of_ASCII_files______________\n\n"
                               "7_Copy_an_ASCII_file____________________\n\n"
                               "8_Delete_an_ASCII_file__________________\n\n"
                               "9_Rename_an_ASCII_file__________________\n\n"
                               "Q_Quit__________________________________"});
}

ui::Field make_system(const char* title)
{
    const std::string t = std::string("~4~~A~ ") + title + " ~3~~";
    return frame("SYSTEM", 1, 1, 66, 6, t.c_str(), nullptr, 3);
}

ui::Field make_sys_file()
{
    // Directories keep their case: the own name is upper-cased when the name
    // is qualified, not while it is typed.
    return make_field({.name = "SYS_FILE", .column = 6, .row = 5, .width = 52, .height = 1, .level = 4,
                       .flags = ui::field_role::text_input, .colour = 1, .buffer_columns = ui::path_field_columns,
                       .prompt = " The name of the file; F1 lists the files. "});
}

ui::Field make_dir_asbd()
{
    return frame("DIR_ASBD", 1, 16, 66, 7, "~4~~A~ ASCII ~3~~",
                 " DIRECTORY OF ASCII FILES\n\n"
                 " Enter the name of the directory (end with \\) and then press <F1> \n"
                 " Just press <F1> to use the current default path");
}

ui::Field make_dir_aslt()
{
    return make_field({.name = "DIR_ASLT", .column = 6, .row = 21, .width = 52, .height = 1, .level = 4,
                       .flags = ui::field_role::text_input, .colour = 1, .buffer_columns = ui::path_field_columns,
                       .prompt = " A directory, a name or a pattern; F1 lists the files. "});
}

ui::Field make_m_esc()
{
    return frame("M_ESC", 1, 1, 55, 3, "~4~~A~ VERDA to ASCII ~3~~",
                 "\n Enter the variables in the VERDA data file to be used ", 2);
}

ui::Field make_escop()
{
    return frame("ESCOP", 1, 10, 52, 5, "~4~~A~ VERDA to ASCII ~3~~",
                 "\n By pressing <ESC> you can set all the following \n"
                 " numerical values to the format which is currently \n"
                 " shown on the screen and end the entering procedure ",
                 2);
}

ui::Field make_pre_bord()
{
    // The labels end two columns before their fields (11, 32, 65).
    const std::string labels = "   Left :" + std::string(14, ' ') + "Right :" + std::string(14, ' ') + "Separating Spaces :";
    const std::string text = "\n Enter the display format for the following variable :\n\n\n\n" + labels;
    return frame("PRE_BORD", 1, 1, 72, 7, "~4~~A~ Press <F1> for help ~3~~", text.c_str());
}

ui::Field make_pre_list()
{
    return make_field({.name = "PRE_LIST", .column = 2, .row = 4, .width = 70, .height = 1, .level = 4,
                       .flags = kText, .colour = 4});
}

namespace {
constexpr const char* kFormatHelp = " The left and right digits and the spaces after the value; F1 for help. ";
}

ui::Field make_phead() { return number("PHEAD", 11, 6, 4, kFormatHelp); }
ui::Field make_ptail() { return number("PTAIL", 32, 6, 4, kFormatHelp); }
ui::Field make_pspace() { return number("PSPACE", 65, 6, 4, kFormatHelp); }

ui::Field make_a_esc()
{
    return frame("A_ESC", 1, 6, 59, 4, "~4~~A~ ASCII to VERDA ~3~~",
                 "\n Enter the variables in the VERDA data file to be used \n"
                 " You must enter them in the order that they will be filled ",
                 2);
}

ui::Field make_get_asbd()
{
    return frame("GET_ASBD", 1, 12, 61, 6, nullptr,
                 "\n You may create new variables in your data file if you wish \n"
                 "   or you may overwrite an existing variable \n"
                 " Enter 0 if you do not wish to create new variables \n"
                 " Enter the number of new variables you wish to create :");
}

ui::Field make_get_asnm()
{
    return number("GET_ASNM", 57, 16, 4, " The number of new variables (0: none). ");
}

ui::Field make_cas_asbd()
{
    return frame("CAS_ASBD", 1, 17, 52, 3, nullptr, "\n Enter the first case in the VERDA data file :");
}

ui::Field make_cas_asnm()
{
    return number("CAS_ASNM", 48, 18, 5, " The first case to fill; the cases from there on are overwritten. ");
}

} // namespace datamgmt::ascii
