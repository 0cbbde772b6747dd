#include "analyses/range/range_panels.h"

#include <string_view>

#include "services/panels.h"

namespace analyses::range {

namespace {

namespace flag = ui::field_flag;

constexpr std::uint16_t kWhole = ui::field_role::number_input;
constexpr std::uint16_t kReal = ui::field_role::text_input | flag::replace_first;
constexpr std::uint16_t kChoice = ui::field_role::text_input;
constexpr std::uint16_t kFrame = ui::field_role::panel;

constexpr int kFrameColumn = 1, kFrameRow = 5;
constexpr int kLeftLabel = 3, kLeftField = 27, kRightLabel = 44, kRightField = 67;

// Puts a label into the frame's text at an absolute screen position.
void label(ui::Field& frame, int column, int row, std::string_view text)
{
    const int r = row - kFrameRow;
    std::string line = frame.row_text(r);
    const std::size_t at = static_cast<std::size_t>(column - kFrameColumn);
    if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
    line.replace(at, text.size(), text);
    frame.set_row_text(r, line);
}

std::string choice_list(std::initializer_list<const char*> items)
{
    std::string s = "/A/";
    for (const char* i : items) s += std::string(i) + "/";
    return s;
}

ui::Field input(const char* name, int column, int row, int width, std::uint16_t flags, const char* prompt,
                const char* text = "")
{
    return ui::make_field({.name = name, .column = column, .row = row, .width = width, .level = 2,
                           .flags = flags, .colour = 1, .prompt = prompt, .text = text, .extension = true});
}

} // namespace

ui::Field make_ra_title()
{
    return services::make_title_panel({.name = "RA_TITLE",
                                       .column = 14,
                                       .row = 5,
                                       .width = 53,
                                       .height = 12,
                                       .spaced_name = "R A N G E",
                                       .purpose = {"               Multiple Comparison Tests", "",
                                                   "        Calculates the separation of the means",
                                                   "        and ranks the means in ascending order."}});
}

MenuBar make_ra_menub()
{
    static constexpr const char* kItems = "Parameters  Range  Quit";
    static constexpr const char* kDescriptions = "Enter input parameters\n"
                                                 "Perform Range tests on given input and parameters\n"
                                                 "Exit to Main Program Menu";
    MenuBar m;
    m.box = ui::make_field({.name = "RA_MENUB", .column = 1, .row = 1, .width = 78, .height = 2, .level = 1,
                            .flags = flag::border, .colour = 0, .title = "~4~~A~ RANGE ~3~~"});
    m.items = ui::make_field({.name = "RA_ITEMS", .column = 2, .row = 1,
                              .width = static_cast<int>(std::string_view(kItems).size()), .colour = 0,
                              .text = kItems});
    m.description = ui::make_field({.name = "RA_DESC", .column = 2, .row = 2, .width = 76, .colour = 4,
                                    .buffer_rows = kQuitItem, .text = kDescriptions});
    return m;
}

ParameterPanel make_ra_bkgnd(const std::string& file_name, bool has_file)
{
    ParameterPanel p;
    p.frame = ui::make_field({.name = "RA_BKGND", .column = kFrameColumn, .row = kFrameRow, .width = 78,
                              .height = 15, .level = 1, .flags = kFrame, .colour = 0,
                              .title = "~4~~A~ INPUT (Press F1 for help, F10 when done, ESC to abort) ~3~~"});
    label(p.frame, kFrameColumn, 6, "     File to perform Range Tests on:");
    p.ofile = ui::make_field({.name = "RA_OFILE", .column = 8, .row = 7, .width = 66, .level = 2, .colour = 4});
    // A long path shows its end, the file's own name.
    const std::size_t room = static_cast<std::size_t>(p.ofile.width);
    p.ofile.set_text(!has_file                     ? std::string("(none: keyboard input only)")
                     : file_name.size() <= room ? file_name
                                                : file_name.substr(file_name.size() - room));

    label(p.frame, kLeftLabel, 9, "Mean Separation Test:");
    label(p.frame, kLeftLabel, 11, "Source of Means:");
    label(p.frame, kRightLabel, 11, "Number of means   :");
    label(p.frame, kLeftLabel, 13, "First Case (if disk):");
    label(p.frame, kRightLabel, 13, "Alpha Level to use:");
    label(p.frame, kLeftLabel, 15, "Variable No for Means:");
    label(p.frame, kRightLabel, 15, "Error Mean Square:");
    label(p.frame, kLeftLabel, 17, "Observations per Mean:");
    label(p.frame, kRightLabel, 17, "Degrees of Freedom:");

    p.itest = input("RA_ITEST", kLeftField, 9, 28, kChoice,
                    "Press [SPACEBAR] to find separation test. Press [RETURN] to enter.", kTestItems[0]);
    p.itest.input_type = ui::input_type::choice;
    p.itest.set_choices(choice_list({kTestItems[0], kTestItems[1], kTestItems[2], kTestItems[3]}));
    p.idisk = input("RA_IDISK", kLeftField, 11, 8, kChoice,
                    "Press [SPACEBAR] to select input from VERDA data file or the keyboard.",
                    has_file ? "Disk" : "Keyboard");
    p.idisk.input_type = ui::input_type::choice;
    p.idisk.set_choices(has_file ? "/A/Disk/Keyboard/" : "/B/Disk/Keyboard/");
    p.means = input("RA_MEANS", kRightField, 11, 4, kWhole, "Number of means to be separated (> 2)");
    p.fcase = input("RA_FCASE", kLeftField, 13, 5, kWhole,
                    "First case to use in the data file (not used for keyboard input)");
    p.alpha = input("RA_ALPHA", kRightField, 13, 4, kChoice,
                    "Press [SPACEBAR] to find alpha level.  Press [RETURN] to enter.", kAlphaItems[0]);
    p.alpha.input_type = ui::input_type::choice;
    p.alpha.set_choices(choice_list({kAlphaItems[0], kAlphaItems[1], kAlphaItems[2]}));
    p.varno = input("RA_VARNO", kLeftField, 15, 4, kWhole,
                    "Number of variable under which means are stored (not used for keyboard input)");
    p.iems = input("RA_IEMS", kRightField, 15, 8, kReal, "Error Mean Square associated with means");
    p.iobs = input("RA_IOBS", kLeftField, 17, 4, kWhole, "Number of Observations used to calculate a mean value");
    p.idf = input("RA_IDF", kRightField, 17, 4, kWhole, "Degrees of Freedom associated with error mean square");
    return p;
}

ui::Field make_b_keybrd()
{
    return ui::make_field({.name = "B_KEYBRD", .column = 4, .row = 21, .width = 33, .height = 3, .level = 2,
                           .flags = kFrame, .colour = 0, .title = "~4~~A~ Keyboard Input of Means ~3~~"});
}

ui::Field make_o_meann()
{
    return ui::make_field({.name = "O_MEANN", .column = 11, .row = 22, .width = 4, .level = 3, .colour = 0});
}

ui::Field make_i_kmean()
{
    return ui::make_field({.name = "I_KMEAN", .column = 18, .row = 22, .width = 10, .level = 3,
                           .flags = kReal, .colour = 1, .extension = true});
}

ui::Field make_ra_stat()
{
    return ui::make_field({.name = "RA_STAT", .column = 50, .row = 21, .width = 21, .height = 3, .level = 2,
                           .flags = kFrame, .colour = 0, .title = "~4~~A~ STATUS ~3~~"});
}

ui::Field make_ra_pass()
{
    return ui::make_field({.name = "RA_PASS", .column = 53, .row = 22, .width = 15, .level = 3, .colour = 4});
}

} // namespace analyses::range
