#include "datamgmt/sort/panels.h"

#include <string>

#include "services/panels.h"
#include "ui/format/fmt.h"

namespace datamgmt::sort {

using ui::make_field;

namespace {

constexpr std::uint16_t kFrame = ui::field_role::panel;
constexpr std::uint16_t kText = ui::field_role::text;

// The slot numbers "1." to "18." in three columns of six, two columns
// before each key field; offset is the panel's first column.
void put_slot_numbers(ui::Field& f, int first_row, int offset)
{
    for (int r = 0; r < 6; ++r) {
        std::string line(60, ' ');
        for (int c = 0; c < 3; ++c) {
            const std::string n = ui::fmt("%2d.", c * 6 + r + 1);
            line.replace(static_cast<std::size_t>(key_column(c * 6) - 4 - offset), 3, n);
        }
        f.set_row_text(first_row + r, line);
    }
}

} // namespace

ui::Field make_title()
{
    return services::make_title_panel(
        {.name = "SO_TITLE",
         .spaced_name = " S O R T ",
         .purpose = {"      Sort the cases of a VERDA data file, numeric or alphabetic data, in    ",
                     "      ascending or descending order on multiple keys, and write them into   ",
                     "      another data file.                                                    "}});
}

ui::Field make_so_menub()
{
    return make_field({.name = "SO_MENUB", .column = 1, .row = 1, .width = 78, .height = 2, .level = 2,
                       .flags = kFrame, .colour = 0, .title = "~4~~A~ Sort ~3~~"});
}

ui::Field make_so_menum()
{
    return make_field({.name = "SO_MENUM", .column = 2, .row = 1, .width = 60, .height = 1, .level = 3,
                       .flags = kText, .colour = 0,
                       .text = "Input_file Output_file Cases Variables Key Sort Quit"});
}

ui::Field make_so_menuf()
{
    return make_field({.name = "SO_MENUF", .column = 2, .row = 2, .width = 60, .height = 1, .level = 3,
                       .flags = kText, .colour = 4, .buffer_rows = 7,
                       .text = "File Options\n"
                               "Enter the name of the sorted output file\n"
                               "Enter case range to sort and transfer to output file\n"
                               "Enter variables to transfer to sorted output file\n"
                               "Enter variable numbers for keys to sort on\n"
                               "Sort data according to (multiple) keys\n"
                               "Quit Sort (Exit to Main Program Menu)"});
}

ui::Field make_so_bkgnd()
{
    ui::Field f = make_field({.name = "SO_BKGND", .column = 1, .row = 5, .width = 78, .height = 19, .level = 1,
                              .flags = kFrame, .colour = 0, .title = "~4~~A~ Input Summary ~3~~"});
    f.set_row_text(1, "        File to sort (input):");
    f.set_row_text(4, "        Sorted file (output):  ........ on exit");
    f.set_row_text(7, "        Case range to sort: ..... - .....");
    f.set_row_text(9, "        Variables to transfer: ...........................");
    f.set_row_text(11, "        Keys to sort on (1 = highest priority):");
    put_slot_numbers(f, 12, 1);
    return f;
}

namespace {
ui::Field value_field(const char* name, int column, int row, int width)
{
    return make_field({.name = name, .column = column, .row = row, .width = width, .height = 1, .level = 2,
                       .flags = kText, .colour = 4});
}
} // namespace

ui::Field make_o_ifile() { return value_field("O_IFILE", 11, 7, 65); }
ui::Field make_o_ofile() { return value_field("O_OFILE", 11, 10, 65); }
ui::Field make_o_ostat() { return value_field("O_OSTAT", 32, 9, 8); }
// Five positions: a file holds up to 32767 cases.
ui::Field make_o_fcase() { return value_field("O_FCASE", 29, 12, 5); }
ui::Field make_o_lcase() { return value_field("O_LCASE", 37, 12, 5); }
ui::Field make_o_vars() { return value_field("O_VARS", 32, 14, 27); }
ui::Field make_o_key(int i) { return value_field("O_KEYS", key_column(i), key_row(i), 3); }
ui::Field make_o_dir(int i) { return value_field("O_DIR", key_column(i) + 5, key_row(i), 1); }

ui::Field make_key_box()
{
    ui::Field f = make_field({.name = "KEY_BOX", .column = 8, .row = 13, .width = 59, .height = 11, .level = 4,
                              .flags = kFrame, .colour = 0, .title = "~4~~A~ KEYS (Press <F10> when finished) ~3~~"});
    f.set_row_text(1, " Keys to sort on (1 = highest priority):");
    f.set_row_text(3, "     Key Var Dir       Key Var Dir       Key Var Dir");
    put_slot_numbers(f, 4, 8);
    return f;
}

ui::Field make_key_field(int i)
{
    const std::string name = ui::fmt("KEY_%d", i + 1);
    return make_field({.name = name.c_str(), .column = key_column(i), .row = key_row(i), .width = 3, .height = 1,
                       .level = 5, .flags = ui::field_role::number_input, .colour = 1,
                       .prompt = "Variable number of this key (0: none); F1 lists the variables.",
                       .range = "~~0~~%-3d"});
}

ui::Field make_dir_field(int i)
{
    const std::string name = ui::fmt("DIR_%d", i + 1);
    return make_field({.name = name.c_str(), .column = key_column(i) + 5, .row = key_row(i), .width = 1,
                       .height = 1, .level = 5, .flags = ui::field_role::text_input, .colour = 1,
                       .input_type = ui::input_type::choice,
                       .prompt = " '+' = ascending order, '-' = descending order ", .choices = "`A`+`-`",
                       .text = "+"});
}

} // namespace datamgmt::sort
