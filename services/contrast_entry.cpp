#include "services/contrast_entry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/format/fmt.h"
#include "ui/kit/key_codes.h"
#include "ui/text/field_numbers.h"
#include "ui/text/text.h"

namespace services {

namespace {

ui::Field make_frame(const ContrastPanel& p, int visible_rows)
{
    std::string text = "\n  Enter the values for the following:"
                       "\n   (Press <ESC> to abandon, <F10> to finish)"
                       "\n        Treatment Number     Coefficient"
                       "\n";
    for (int r = 0; r < visible_rows; ++r) text += "\n";
    text += "\n\n (The treatment coefficients must sum to zero.)";
    return ui::make_field({.name = p.frame_name, .column = p.column, .row = p.row, .width = p.width,
                           .height = visible_rows + 8, .level = 5, .flags = ui::field_role::panel, .colour = 0,
                           .title = p.frame_title, .text = text.c_str()});
}

ui::Field make_treat(const ContrastPanel& p, int row)
{
    const std::string name = ui::fmt("%s%d", p.treat_prefix, row);
    return ui::make_field({.name = name.c_str(), .column = p.treat_column, .row = p.first_row + row, .width = 4,
                           .height = 1, .level = 6, .flags = ui::field_role::text, .colour = 0});
}

ui::Field make_coeff(const ContrastPanel& p, int row)
{
    const std::string name = ui::fmt("%s%d", p.coeff_prefix, row);
    return ui::make_field({.name = name.c_str(), .column = p.coeff_column, .row = p.first_row + row, .width = 9,
                           .height = 1, .level = 6, .flags = ui::field_role::text_input | ui::field_flag::replace_first, .colour = 1});
}

class CoefficientPanel {
public:
    CoefficientPanel(ui::Kit& kit, const ContrastPanel& panel, int lo, ContrastEntry& entry)
        : kit_(kit), lo_(lo), entry_(entry), t_(static_cast<int>(entry.coefficients.size())),
          rows_(std::min(t_, kContrastRows)), frame_(make_frame(panel, rows_))
    {
        for (int r = 0; r < rows_; ++r) {
            treat_.push_back(make_treat(panel, r));
            coeff_.push_back(make_coeff(panel, r));
        }
        ui::show_field(kit_, frame_, ui::show_mode::window);
    }
    ~CoefficientPanel() { ui::close_field(kit_, frame_); }
    CoefficientPanel(const CoefficientPanel&) = delete;
    CoefficientPanel& operator=(const CoefficientPanel&) = delete;

    // 0 finished (F10, or Enter on the last row with every treatment entered), 1 Esc.
    int run();

private:
    void draw();
    void store(int j, const std::string& typed)
    {
        entry_.coefficients[static_cast<std::size_t>(j)] = typed.empty() ? 0.0 : *ui::parse_real(typed);
        entry_.entered[static_cast<std::size_t>(j)] = true;
    }
    void down();
    void up();
    bool all_entered() const
    {
        return std::all_of(entry_.entered.begin(), entry_.entered.end(), [](bool e) { return e; });
    }

    ui::Kit& kit_;
    int lo_;
    ContrastEntry& entry_;
    int t_;
    int rows_;
    ui::Field frame_;
    std::vector<ui::Field> treat_, coeff_;
    int top_ = 0;  // treatment shown on the first row
    int cur_ = 0;  // row of the cursor
};

void CoefficientPanel::draw()
{
    for (int r = 0; r < rows_; ++r) {
        const int j = top_ + r;
        treat_[static_cast<std::size_t>(r)].set_text(ui::fmt("%3d ", lo_ + j));
        ui::Field& c = coeff_[static_cast<std::size_t>(r)];
        c.set_text(entry_.entered[static_cast<std::size_t>(j)]
                       ? ui::fmt("%8.2f", entry_.coefficients[static_cast<std::size_t>(j)])
                       : std::string());
        ui::show_field(kit_, treat_[static_cast<std::size_t>(r)], ui::show_mode::redraw);
        ui::show_field(kit_, c, ui::show_mode::redraw);
    }
}

// Arriving on the last row (or the first) with treatments beyond it scrolls
// the list by one and leaves the cursor on the row before (after) it.
void CoefficientPanel::down()
{
    if (cur_ + 1 >= rows_) return;
    ++cur_;
    if (cur_ == kContrastRows - 1 && top_ + cur_ < t_ - 1) {
        ++top_;
        --cur_;
    }
}

void CoefficientPanel::up()
{
    if (cur_ == 0) return;
    --cur_;
    if (cur_ == 0 && top_ > 0) {
        --top_;
        ++cur_;
    }
}

int CoefficientPanel::run()
{
    for (;;) {
        draw();
        ui::Field& field = coeff_[static_cast<std::size_t>(cur_)];
        const int code = ui::edit_field(kit_, field, ui::edit_input_colour);
        const int j = top_ + cur_;
        const std::string typed = ui::trim_right(field.text());
        const bool blank = typed.find_first_not_of(' ') == std::string::npos;
        // A coefficient that is no number is refused where it was typed.
        const std::optional<double> value = ui::parse_real(typed);
        if (!blank && code != ui::key::esc && (!value || !std::isfinite(*value))) {
            if (value)
                ui::message_error(kit_, "Entry Error", "ERROR : The number is too large.");
            else
                ui::check_number(kit_, field);
            continue;
        }
        switch (code) {
        case 0:
        case ui::key::enter:
        case ui::key::enter_unchanged:
            // An unchanged field keeps its value (the display shows it to two decimals only).
            if (code != ui::key::enter_unchanged || !entry_.entered[static_cast<std::size_t>(j)])
                store(j, blank ? std::string() : typed);
            if (cur_ == rows_ - 1) {
                if (all_entered()) return 0;
            } else {
                down();
            }
            break;
        case ui::key::down:
        case ui::key::tab:
            if (!blank) store(j, typed);
            down();
            break;
        case ui::key::up:
        case ui::key::shift_tab:
            if (!blank) store(j, typed);
            up();
            break;
        case ui::key::f10:
            if (!blank) store(j, typed);
            return 0;
        case ui::key::esc:
            return 1;
        default:
            break;
        }
    }
}

} // namespace

ContrastEntry new_contrast(int t)
{
    ContrastEntry e;
    e.coefficients.assign(static_cast<std::size_t>(t), 0.0);
    e.entered.assign(static_cast<std::size_t>(t), false);
    return e;
}

int ask_contrast(ui::Kit& kit, const ContrastPanel& panel, int lo, ContrastEntry& entry)
{
    CoefficientPanel coefficients(kit, panel, lo, entry);
    for (;;) {
        if (coefficients.run() != 0) return 1;
        double sum = 0;
        for (double c : entry.coefficients) sum += c;
        if (std::fabs(sum) < panel.sum_tolerance) return 0;
        std::vector<std::string> lines{
            " The sum of your coefficients must be zero.  Your current",
            ui::fmt(" sum is %.2f.  You may now press <ENTER> if you would", sum),
            " like to go back and modify your coefficients, or <ESC> if",
            " you would like to abandon the Orthogonal Contrasts.",
        };
        if (panel.notice_blank_lines) {
            lines.insert(lines.begin(), "");
            lines.push_back("");
        }
        if (ui::notice_box(kit, panel.notice_title, lines, 0, 0, ui::msgbox_style()) == -1) return 1;
    }
}

void write_contrast_coefficients(ReportSink& out, int lo, std::span<const double> coefficients)
{
    const int t = static_cast<int>(coefficients.size());
    const int m = t > 15 ? 3 : std::max(1, t / 5);
    const int rows = t / m;
    const int rest = t - m * rows;
    auto cell = [&](int index) {
        out.print("%4d %10.2f      ", lo + index, coefficients[static_cast<std::size_t>(index)]);
    };
    out.write("\n\n     Orthogonal Contrast:\n     -------------------\n     ");
    for (int col = 0; col < m; ++col) out.write("Treat.    Coeff.     ");
    out.write("\n     ");
    for (int i = 0; i < rows; ++i) {
        for (int col = 0; col < m; ++col) cell(std::min(col, rest) + col * rows + i);
        out.write("\n     ");
    }
    for (int col = 0; col < rest; ++col) cell((col + 1) * (rows + 1) - 1);
}

} // namespace services
