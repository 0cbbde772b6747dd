#include "analyses/factor/factor_panels.h"

#include <algorithm>

#include "analyses/factor/experiment_model.h"
#include "services/panels.h"
#include "ui/format/fmt.h"

namespace analyses::factor {

namespace {

constexpr std::uint16_t kBox = ui::field_role::panel;
constexpr std::uint16_t kInput = ui::field_role::text_input | ui::field_flag::replace_first;
constexpr std::uint16_t kWhole = ui::field_role::number_input;

ui::Field box(const char* name, int column, int row, int width, int height, int level, const std::string& title,
              const std::string& text)
{
    return ui::make_field({.name = name, .column = column, .row = row, .width = width, .height = height,
                           .level = level, .flags = kBox, .colour = 0, .title = title.c_str(),
                           .text = text.c_str()});
}

ui::Field input(const char* name, int column, int row, int width, int level, std::uint16_t flags = kInput)
{
    return ui::make_field({.name = name, .column = column, .row = row, .width = width, .height = 1, .level = level,
                           .flags = flags, .colour = 1, .extension = true});
}

} // namespace

ui::Field make_menu2()
{
    ui::Field f = box("MENU2", 1, 1, 78, 23, 1, "/4/0/A/ FACTOR: Design Menu /3/0/", "");
    for (int d = 1; d <= kCustomDesign; ++d) {
        const bool left = d <= 18;
        const int row = left ? d + 4 : d - 14;
        const int column = left ? 7 : 42;
        std::string line = f.row_text(row - f.row);
        line.resize(static_cast<std::size_t>(f.width), ' ');
        const std::string item = ui::fmt("%2d. %s", d, design_menu_name(d));
        line.replace(static_cast<std::size_t>(column - f.column), item.size(), item);
        f.set_row_text(row - f.row, line);
    }
    return f;
}

ui::Field make_highbarf(int design)
{
    const bool left = design <= 18;
    const int width = left ? 26 : 29;
    ui::Field f = ui::make_field({.name = "HIGHBARF", .column = left ? 7 : 42, .row = left ? design + 4 : design - 14,
                                  .width = 33, .height = 1, .level = 3, .colour = 1});
    f.set_text(ui::fmt("%2d. %-*s", design, width, design_menu_name(design)));
    return f;
}

ui::Field make_deshelp()
{
    return box("DESHELP", 5, 2, 70, 2, 2, "/4/0/A/ Description of Highlighted Design: /3/0/", "");
}

ui::Field make_numfacsb()
{
    return box("NUMFACSB", 14, 10, 50, 4, 4, "/4/0/A/ FACTOR: Number of Factors /3/0/",
               "\n  Please enter the number of Factors (including   "
               "\n    Replications) in the Analysis:                ");
}

ui::Field make_numfacs() { return input("NUMFACS", 49, 12, 12, 5); }

ui::Field make_aovtab(int rows, bool custom)
{
    const std::string title = custom ? "/4/0/A/ FACTOR: Enter Your K Values (Enter 0 to End) /3/0/"
                                     : "/4/0/A/ FACTOR: ANOVA Table for this model /3/0/";
    // Rows 2-4 of the screen hold the heading, rows 5 on the list.
    const int height = custom ? 22 : std::max(rows, 3) + 3;
    ui::Field f = box("AOVTAB", 1, 2, 78, height, 4, title, "");
    f.set_row_text(1, "  K Value    Source                  Degrees of Freedom");
    f.set_row_text(2, std::string(62, '-'));
    auto right = [&f](int r, const char* text, int column) {
        std::string line = f.row_text(r);
        line.resize(static_cast<std::size_t>(f.width), ' ');
        line.replace(static_cast<std::size_t>(column - f.column), std::string(text).size(), text);
        f.set_row_text(r, line);
    };
    if (custom) {
        right(16, "Enter two numbers separated by a comma to", 19);
        right(17, "specify an entire range.", 28);
    } else {
        right(0, "Is this what", 67);
        right(1, "you had in", 68);
        right(2, "mind?", 70);
    }
    return f;
}

ui::Field make_isok2()
{
    return ui::make_field({.name = "ISOK2", .column = 71, .row = 5, .width = 3, .height = 1, .level = 5,
                           .flags = ui::field_role::answer, .colour = 1, .input_type = ui::input_type::yes_no, .text = "Y/N"});
}

// Typing goes on after the first character, which the entry has already read.
ui::Field make_kvalue(int row) { return input("KVALUE", 10, row, 6, 5, 0x4260); }

ui::Field make_factitle()
{
    return services::make_title_panel(
        {.name = "FACTITLE", .column = 19, .row = 7, .width = 42, .height = 10, .spaced_name = "F A C T O R", .purpose = {}});
}

ui::Field make_var_bord(int factor, const std::string& factor_name)
{
    static constexpr const char* kOrdinal[] = {"First", "Second", "Third", "Fourth", "Fifth", "Sixth", "Seventh"};
    const std::string title =
        ui::fmt("/4/0/A/ FACTOR: %s Variable (%s) /3/0/", kOrdinal[std::clamp(factor, 0, 6)], factor_name.c_str());
    return box("VAR_BORD", 10, 9, 59, 5, 3, title,
               "\n  Enter the desired Variable Number:"
               "\n  Enter the lowest level for this Variable:"
               "\n  Enter the highest level for this Variable:");
}

ui::Field make_varno() { return input("VARNO", 55, 10, 11, 4, kWhole); }
ui::Field make_lowlevel() { return input("LOWLEVEL", 55, 11, 11, 4, kWhole); }
ui::Field make_hilevel() { return input("HILEVEL", 55, 12, 11, 4, kWhole); }

ui::Field make_varinfo(int rows)
{
    std::string text = ui::fmt("\n  Number of Factors: %d\n\n", rows);
    text += "                                                    Lowest  Highest\n";
    text += "      Variable Description     Anova Use            Level    Level\n";
    text += "  " + std::string(66, '-');
    ui::Field f = box("VARINFO", 4, 1, 71, 16, 3, "/4/0/A/ FACTOR: Selected Variables /3/0/", text);
    return f;
}

ui::Field make_isok1()
{
    return ui::make_field({.name = "ISOK1", .column = 45, .row = 21, .width = 3, .height = 1, .level = 5,
                           .flags = ui::field_role::answer, .colour = 1, .input_type = ui::input_type::yes_no, .text = "Y/N"});
}

ui::Field make_fac_covb()
{
    return box("FAC_COVB", 6, 9, 68, 3, 3, "/4/0/A/ FACTOR: Covariate Variable Number /3/0/",
               "\n   Which variable do you wish to use as your covariate?");
}

ui::Field make_fac_cov() { return input("FAC_COV", 62, 10, 10, 4, kWhole); }

ui::Field make_fac_chv(bool covariance)
{
    if (covariance)
        return box("FAC_CHV2", 14, 20, 51, 4, 3, "/4/0/A/ FACTOR: Choose Variables /3/0/",
                   "\n    Select the Response variables that you would   "
                   "\n                  like to analyze.                 ");
    return box("FAC_CHV1", 14, 20, 51, 3, 3, "/4/0/A/ FACTOR: Choose Variables /3/0/",
               "\n   Select the variables that you wish to analyze.  ");
}

ui::Field make_fac_cnb() { return box("FAC_CNB", 29, 11, 22, 3, 3, "/4/0/A/ FACTOR /3/0/", "\n   Case Number:"); }

ui::Field make_fac_cn()
{
    return ui::make_field({.name = "FAC_CN", .column = 45, .row = 12, .width = 5, .height = 1, .level = 4,
                           .colour = 0});
}

ui::Field make_waitmsg()
{
    return box("WAITMSG", 24, 10, 31, 5, 3, "/4/0/A/ FACTOR: /3/0/",
               "\n  Please wait patiently while  "
               "\n  I compute your means and     "
               "\n  construct your ANOVA table.  ");
}

ui::Field make_miss_b()
{
    std::string text = "\n   A missing value has been found:\n\n\n";
    text += "   Factor          Variable Name    Variable Number     Value   \n";
    for (int i = 0; i < kMaxFactors; ++i) text += "\n";  // the rows of the factors
    text += "\n      You must now enter an estimated value:";
    return box("MISS_B", 7, 4, 64, 15, 3, "/4/0/A/ FACTOR: Missing Value Replacement /3/0/", text);
}

ui::Field make_miss_var()
{
    return ui::make_field({.name = "MISS_VAR", .column = 10, .row = 6, .width = 58, .height = 1, .level = 4,
                           .colour = 0});
}

ui::Field make_estimate() { return input("ESTIMATE", 52, 17, 14, 4); }

} // namespace analyses::factor
