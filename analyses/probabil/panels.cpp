#include "analyses/probabil/panels.h"

#include <string>
#include <string_view>

#include "ui/dialogs/dialogs.h"
#include "ui/format/fmt.h"
#include "ui/kit/kit.h"
#include "ui/text/field_numbers.h"

namespace analyses::probabil {

namespace {

namespace flag = ui::field_flag;

// The panel's frame: 78 x 12 inside its border, centred on the screen.
constexpr int kFrameColumn = 1;
constexpr int kFrameRow = 6;
constexpr int kFrameWidth = 78;
constexpr int kFrameHeight = 12;
constexpr int kTitleRow = 1;       // rows inside the frame
constexpr int kFirstInputRow = 3;  // inputs every second row, the result after them
constexpr int kEscRow = 11;

constexpr int kRealWidth = 10;    // shown; the text may run to 25 characters
constexpr int kRealLength = 25;
constexpr int kWholeWidth = 4;    // up to 1000
constexpr int kResultWidth = 20;  // "%10.7lf" of a large critical value is longer than 10

constexpr const char* kEscLine = " Press <ESC> to return to the PROBABIL program menu ";

constexpr std::uint16_t kInputFlags = flag::input | flag::show_edit | flag::stay_at_end | flag::replace_first;

std::string centred(std::string_view text, int width)
{
    int pad = (width - static_cast<int>(text.size())) / 2;
    return std::string(static_cast<std::size_t>(pad > 0 ? pad : 0), ' ') + std::string(text);
}

int line_row(int index) { return kFirstInputRow + 2 * index; }

// The field column just after a prompt and one blank.
int after(const char* prompt) { return kFrameColumn + static_cast<int>(std::string_view(prompt).size()) + 1; }

} // namespace

CalculatorPanel::CalculatorPanel(const PanelSpec& spec) : spec_(spec)
{
    frame_ = ui::make_field({.name = "PR_PANEL", .column = kFrameColumn, .row = kFrameRow,
                             .width = kFrameWidth, .height = kFrameHeight, .level = 1,
                             .flags = flag::border, .colour = 0, .title = "~4~~A~ PROBABIL ~3~~"});
    title_ = ui::make_field({.name = "PR_TITLE", .column = kFrameColumn, .row = kFrameRow + kTitleRow,
                             .width = kFrameWidth, .colour = 3});
    title_.set_text(centred(spec.title, kFrameWidth));

    static constexpr const char* kInputNames[kMaxInputs] = {"PR_IN1", "PR_IN2", "PR_IN3"};
    for (int i = 0; i < spec.input_count; ++i) {
        const InputSpec& in = spec.inputs[static_cast<std::size_t>(i)];
        frame_.set_row_text(line_row(i), in.prompt);
        ui::Field& f = inputs_[static_cast<std::size_t>(i)];
        f = ui::make_field({.name = kInputNames[i], .column = after(in.prompt),
                            .row = kFrameRow + line_row(i), .width = in.whole() ? kWholeWidth : kRealWidth,
                            .flags = kInputFlags, .colour = 1,
                            .buffer_columns = (in.whole() ? kWholeWidth : kRealLength) + 1,
                            .extension = true});
        if (in.whole()) ui::set_field_range(f, in.low, in.high);
    }
    const int result_row = line_row(spec.input_count);
    frame_.set_row_text(result_row, spec.result_label);
    result_ = ui::make_field({.name = "PR_RESUL", .column = after(spec.result_label),
                              .row = kFrameRow + result_row, .width = kResultWidth, .colour = 4});
    frame_.set_row_text(kEscRow, centred(kEscLine, kFrameWidth));

    form_.frame = &frame_;
    form_.entries.push_back({.field = &title_});
    // A whole-number input is checked by its range as it is typed; a real one
    // must hold a number before anything is computed from it.
    for (int i = 0; i < spec.input_count; ++i)
        form_.entries.push_back({.field = &inputs_[static_cast<std::size_t>(i)],
                                 .check = spec.inputs[static_cast<std::size_t>(i)].whole() ? ui::FieldFunction{}
                                                                                           : ui::check_number});
    form_.entries.push_back({.field = &result_});
}

PanelValues CalculatorPanel::values() const
{
    PanelValues v{};
    for (int i = 0; i < spec_.input_count; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const std::string text = inputs_[k].text();
        v[k] = spec_.inputs[k].whole() ? ui::read_whole(text) : ui::read_real(text);
    }
    return v;
}

void CalculatorPanel::show_result(ui::Kit& kit, double value)
{
    // A critical value for a tiny probability (1 df at 1e-30 is 6.4e29) has
    // more digits than the field holds; cut, they would read as another
    // number, so such a value is shown with an exponent.
    std::string text = ui::fmt("%10.7lf", value);
    if (static_cast<int>(text.size()) > kResultWidth) text = ui::fmt("%.7e", value);
    result_.set_text(text);
    ui::show_field(kit, result_, ui::show_mode::redraw);
}

CalculatorMenu::CalculatorMenu()
{
    static constexpr const char* kItems = "Chi-Square  Fisher's  Normal  1Inverse  Student's  2Inverse  Quit";
    static constexpr const char* kDescriptions =
        "Chi-Square Probability\n"
        "Fisher's F Probability\n"
        "Normal Probability\n"
        "Inverse of Normal Distribution\n"
        "Student's T Probability\n"
        "Inverse of Student's T Distribution\n"
        "Exit To Main Menu";
    constexpr int kBoxColumn = 1, kBoxRow = 1, kBoxWidth = 78;
    const int items_column = kBoxColumn + (kBoxWidth - static_cast<int>(std::string_view(kItems).size())) / 2;
    box_ = ui::make_field({.name = "PR_MENU", .column = kBoxColumn, .row = kBoxRow, .width = kBoxWidth,
                           .height = 3, .level = 1, .flags = flag::border, .colour = 0,
                           .title = "~4~~A~ PROBABIL ~3~~"});
    items_ = ui::make_field({.name = "PR_ITEMS", .column = items_column, .row = kBoxRow,
                             .width = static_cast<int>(std::string_view(kItems).size()), .colour = 0,
                             .text = kItems});
    description_ = ui::make_field({.name = "PR_DESC", .column = items_column, .row = kBoxRow + 2,
                                   .width = static_cast<int>(std::string_view(kItems).size()),
                                   .colour = 4, .buffer_rows = kExitItem, .text = kDescriptions});
    menu_ = {.box = &box_, .description = &description_, .items = &items_};
}

} // namespace analyses::probabil
