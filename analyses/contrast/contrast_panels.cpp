#include "analyses/contrast/contrast_panels.h"

#include <string_view>

#include "services/panels.h"
#include "services/variable_fields.h"
#include "ui/format/fmt.h"

namespace analyses::contrast {

namespace {

constexpr int kRealLength = 25;  // typed text may be longer than the field shows

std::string rows_text(std::initializer_list<std::string_view> rows)
{
    std::string t;
    bool first = true;
    for (std::string_view r : rows) {
        if (!first) t += "\n";
        t += r;
        first = false;
    }
    return t;
}

ui::Field real_field(const std::string& name, int column, int row, int width, int level)
{
    return ui::make_field({.name = name.c_str(), .column = column, .row = row, .width = width, .height = 1,
                           .level = level, .flags = ui::field_role::text_input | ui::field_flag::replace_first,
                           .colour = 1, .buffer_columns = kRealLength + 1});
}

// The frame: row 1 the prompt, row 2 the column heads, rows 4 on the items,
// the row under them the footnote.
ListPanel list_panel(const char* name, int column, int row, int width, int visible_rows, const char* prompt,
                     const char* heads, const char* number_name, const char* value_name, int number_offset,
                     int value_offset, int value_width, const char* footnote)
{
    ListPanel p;
    std::string text = std::string("\n") + prompt + "\n" + heads + "\n";
    for (int r = 0; r <= visible_rows; ++r) text += "\n";
    text += footnote;
    p.frame = services::make_panel_box(name, column, row, width, visible_rows + 5, 3, text);
    for (int r = 0; r < visible_rows; ++r) {
        p.numbers.push_back(services::make_display_field(ui::fmt("%s%d", number_name, r).c_str(),
                                                         column + number_offset, row + 4 + r, 4, 4));
        p.values.push_back(real_field(ui::fmt("%s%d", value_name, r), column + value_offset, row + 4 + r,
                                      value_width, 4));
    }
    return p;
}

} // namespace

ui::Field make_hed_ctbd()
{
    return services::make_title_panel(
        {.name = "HED_CTBD",
         .column = 3,
         .row = 6,
         .width = 74,
         .height = 12,
         .spaced_name = "C O N T R A S T",
         .purpose = {"     Perform a comparison of any number of treatment combinations and",
                     "     compute the linear, quadratic, and cubic coefficients for use in",
                     "     orthogonal polynomial equations."}});
}

ui::Field make_esc_ctbd()
{
    return services::make_hint_box("ESC_CTBD", " Press <ESC> to return to the main program menu ", 20);
}

TreatmentForm make_trt_ctbd()
{
    TreatmentForm f;
    const std::string_view prompt = " Enter the number of treatment levels used in design (4 - 100) :";
    f.frame = services::make_panel_box("TRT_CTBD", 5, 11, 70, 3, 3, rows_text({"", prompt}));
    f.count = services::make_number_field("TRT_CTCT", 5 + static_cast<int>(prompt.size()) + 1, 12, 4);
    return f;
}

ListPanel make_lev_ctbd(int visible_rows)
{
    return list_panel("LEV_CTBD", 23, 5, 34, visible_rows, " Enter the treatment levels :",
                      " Treatment Number          Level", "CT_TRT", "CT_LEV", 7, 26, 6, "");
}

ListPanel make_men_ctbd(int visible_rows)
{
    return list_panel("MEN_CTBD", 25, 5, 30, visible_rows, " Enter the treatment means :",
                      " Treatment Number       Mean", "CT_TRE", "CT_MEN", 7, 21, 7, "");
}

ListPanel make_cof_ctbd(int visible_rows)
{
    return list_panel("COF_CTBD", 17, 4, 47, visible_rows, " Enter the orthogonal coefficients :",
                      " Coefficient Number    Orthogonal Coefficient", "CT_NUM", "CT_COEF", 8, 29, 9,
                      "(The orthogonal coefficients must sum to zero)");
}

ErrorForm make_err_ctbd()
{
    ErrorForm f;
    const std::string_view p1 = " Enter the error mean square associated with your means :";
    const std::string_view p2 = " Enter the degrees of freedom associated with your error mean square :";
    const std::string_view p3 = " Enter the number of observations used to calculate a mean value :";
    constexpr int kColumn = 2, kRow = 10;
    f.frame = services::make_panel_box("ERR_CTBD", kColumn, kRow, 76, 7, 3, rows_text({"", p1, "", p2, "", p3}));
    auto after = [](std::string_view p) { return kColumn + static_cast<int>(p.size()) + 1; };
    f.ems = real_field("ERR_CTMS", after(p1), kRow + 1, 7, 4);
    f.df = services::make_number_field("DEG_CTCT", after(p2), kRow + 3, 4);
    f.obs = services::make_number_field("OBS_CTCT", after(p3), kRow + 5, 4);
    return f;
}

ui::Field make_err_cthp()
{
    return services::make_panel_box("ERR_CTHP", 11, 2, 57, 5, 4,
                                    rows_text({"", " If there is more than one error term in your AOV table, ",
                                               " consult your statistician to determine the appropriate  ",
                                               " error term to use. "}));
}

ui::Field make_cas_cthp()
{
    return services::make_panel_box("CAS_CTHP", 8, 20, 64, 4, 3,
                                    rows_text({"", " Enter the location, in terms of first through last case range, ",
                                               " where treatment means are stored in your data file. "}));
}

VariableForm make_var_ctbd()
{
    VariableForm f;
    const std::string_view prompt = " Enter the variable number under which treatment means are stored :";
    f.frame = services::make_panel_box("VAR_CTBD", 3, 11, 73, 3, 3, rows_text({"", prompt}));
    f.frame.set_title("~4~~A~ Press <F1> for a list of variables ~3~~");
    f.number = services::make_number_field("VAR_CTNM", 3 + static_cast<int>(prompt.size()) + 1, 12, 4);
    return f;
}

} // namespace analyses::contrast
