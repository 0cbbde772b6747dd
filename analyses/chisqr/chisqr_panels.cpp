#include "analyses/chisqr/chisqr_panels.h"

#include <string_view>

#include "ui/dialogs/dialogs.h"
#include "ui/format/fmt.h"
#include "ui/select/pick_variable.h"
#include "ui/text/field_numbers.h"
#include "ui/text/text.h"

namespace analyses::chisqr {

namespace {

namespace flag = ui::field_flag;

constexpr std::uint16_t kWhole =
    flag::input | flag::show_edit | flag::stay_at_end | flag::replace_first | flag::ranged;
constexpr std::uint16_t kList = flag::input | flag::show_edit | flag::stay_at_end;
constexpr const char* kListPrompt = "Enter a list, i.e. 1,3-5 specifies items 1,3,4,5.  * specifies all items.";

// The panel's box: 78 x 15 at column 1, row 5.
constexpr int kColumn = 1, kRow = 5;

// A label ending one column before its field (screen coordinates).
void label(std::string& row_text, int field_column, std::string_view text)
{
    const int at = field_column - 1 - static_cast<int>(text.size()) - kColumn;
    if (row_text.size() < static_cast<std::size_t>(at)) row_text.resize(static_cast<std::size_t>(at), ' ');
    row_text.replace(static_cast<std::size_t>(at), text.size(), text);
}

std::string list_text(const ui::Field& f)
{
    const std::string t = ui::trim_right(f.text());
    return t.find_first_not_of(' ') == std::string::npos ? std::string("*") : t;
}

} // namespace

ChisqrMenu::ChisqrMenu()
{
    box_ = ui::make_field({.name = "CH_MENUB", .column = 1, .row = 1, .width = 78, .height = 2, .level = 1,
                           .flags = flag::border, .colour = 0, .title = "~4~~A~ CHISQR ~3~~"});
    constexpr const char* kItems = "Parameters Chisqr Quit";
    items_ = ui::make_field({.name = "CH_MENUF", .column = 2, .row = 1,
                             .width = static_cast<int>(std::string_view(kItems).size()), .colour = 0,
                             .text = kItems});
    description_ = ui::make_field({.name = "CH_MENUM", .column = 2, .row = 2, .width = 76, .colour = 4,
                                   .buffer_rows = 3,
                                   .text = "Enter input parameters\n"
                                           "Compute Chi-Square Analysis on given inputs and parameters\n"
                                           "Exit to Main Program Menu"});
    menu_ = {.box = &box_, .description = &description_, .items = &items_};
}

ParameterPanel::ParameterPanel(const datafile::DataFile* df)
{
    frame_ = ui::make_field({.name = "BACKGRND", .column = kColumn, .row = kRow, .width = 78, .height = 15,
                             .level = 1, .flags = flag::border, .colour = 0,
                             .title = "~4~~A~ INPUT (Press F1 for help, F10 when done, ESC to abort) ~3~~"});
    std::string rows[15];
    label(rows[6 - kRow], 8 + 40, "File to compute Chi-Square Analysis on:");
    label(rows[9 - kRow], 32, "Source of Values:");
    label(rows[9 - kRow], 64, "Number of Rows:");
    label(rows[11 - kRow], 32, "First Case (if disk):");
    label(rows[11 - kRow], 64, "Number of Columns:");
    label(rows[13 - kRow], 32, "Variable No for Values:");
    label(rows[16 - kRow], 30, "Rows of Table to use:");
    label(rows[18 - kRow], 30, "Cols of Table to use:");
    for (int r = 0; r < 15; ++r)
        if (!rows[r].empty()) frame_.set_row_text(r, rows[r]);

    file_ = ui::make_field({.name = "O_FILE", .column = 8, .row = 7, .width = 66, .level = 1, .colour = 4});
    file_.set_text(df != nullptr ? df->name() : std::string());
    disk_ = ui::make_field({.name = "I_DISK", .column = 32, .row = 9, .width = 8, .level = 1,
                            .flags = flag::input | flag::show_edit, .colour = 1,
                            .input_type = ui::input_type::choice,
                            .prompt = "Press [SPACEBAR] to select input from VERDA data file or the keyboard.",
                            .choices = "/A/Disk/Keyboard/", .text = "Disk"});
    nrows_ = ui::make_field({.name = "I_NROWS", .column = 64, .row = 9, .width = 4, .level = 1, .flags = kWhole,
                             .colour = 1, .prompt = "Number of Rows defined in the table.", .range = "//1/"});
    fcase_ = ui::make_field({.name = "I_FCASE", .column = 32, .row = 11, .width = 4, .level = 1, .flags = kWhole,
                             .colour = 1,
                             .prompt = "First case to use in the data file (not used for keyboard input)",
                             .extension = true});
    ncols_ = ui::make_field({.name = "I_NCOLS", .column = 64, .row = 11, .width = 4, .level = 1, .flags = kWhole,
                             .colour = 1, .prompt = "Number of Columns defined in the table.", .range = "//1/"});
    varno_ = ui::make_field({.name = "I_VARNO", .column = 32, .row = 13, .width = 4, .level = 1, .flags = kWhole,
                             .colour = 1,
                             .prompt = "Number of variable under which observations are stored (not used for "
                                       "keyboard input)",
                             .extension = true});
    userow_ = ui::make_field({.name = "I_USEROW", .column = 30, .row = 16, .width = 38, .level = 1, .flags = kList,
                              .colour = 1, .prompt = kListPrompt});
    usecol_ = ui::make_field({.name = "I_USECOL", .column = 30, .row = 18, .width = 38, .level = 1, .flags = kList,
                              .colour = 1, .prompt = kListPrompt});
    ui::set_field_range(fcase_, 0, df != nullptr ? df->ncases() : 1);
    ui::set_field_range(varno_, 0, df != nullptr ? df->nvars() : 1);

    auto pick = [df](ui::Kit& k, ui::Field& f) {
        const int n = ui::pick_variable(k, df, " Select a variable (press ESC to quit)", 0, 0);
        if (n > 0) {
            f.set_text(ui::fmt("%-3d", n));
            ui::show_field(k, f, ui::show_mode::redraw);
        }
        return 0;
    };
    form_.frame = &frame_;
    form_.entries = {{&file_},   {&disk_},  {&nrows_},  {&fcase_},
                     {&ncols_},  {&varno_, {}, pick},   {&userow_}, {&usecol_}};
}

bool ParameterPanel::from_disk() const { return ui::trim_right(disk_.text()) == "Disk"; }
int ParameterPanel::rows() const { return ui::read_whole(nrows_.text()); }
int ParameterPanel::columns() const { return ui::read_whole(ncols_.text()); }
int ParameterPanel::first_case() const { return ui::read_whole(fcase_.text()); }
int ParameterPanel::variable() const { return ui::read_whole(varno_.text()); }
std::string ParameterPanel::row_list() const { return list_text(userow_); }
std::string ParameterPanel::column_list() const { return list_text(usecol_); }

} // namespace analyses::chisqr
