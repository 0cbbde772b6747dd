#include "analyses/factor/design_menu.h"

#include <string>

#include "analyses/factor/factor_panels.h"
#include "ui/dialogs/dialogs.h"
#include "ui/format/fmt.h"
#include "ui/kit/key_codes.h"

namespace analyses::factor {

namespace {

constexpr int kLast = kCustomDesign;
constexpr int kColumnSplit = 18;  // designs 1-18 on the left, 19-35 on the right

// The highlight stays where the user left it for as long as the program runs.
int g_highlighted = 1;

DesignMenuStep moved(int design, bool beep = false)
{
    DesignMenuStep s;
    s.state.design = design;
    s.beep = beep;
    return s;
}

std::string centred(const char* text, int width)
{
    std::string t(text);
    if (static_cast<int>(t.size()) > width) t.resize(static_cast<std::size_t>(width));
    return std::string(static_cast<std::size_t>((width - static_cast<int>(t.size())) / 2), ' ') + t;
}

void show_description(ui::Kit& kit, ui::Field& help, int design)
{
    const auto lines = design_description(design);
    help.set_row_text(0, centred(lines[0], help.width));
    help.set_row_text(1, centred(lines[1], help.width));
    ui::show_field(kit, help, ui::show_mode::redraw);
}

} // namespace

DesignMenuStep design_menu_key(DesignMenuState state, int key)
{
    const int d = state.design;
    const bool left = d <= kColumnSplit;
    switch (key) {
    case ui::key::enter: {
        DesignMenuStep s = moved(d);
        s.outcome = DesignMenuOutcome::accept;
        return s;
    }
    case ui::key::esc: {
        DesignMenuStep s = moved(d);
        s.outcome = DesignMenuOutcome::leave;
        return s;
    }
    case ui::key::left:
    case ui::key::backspace: return moved(left ? d : d - kColumnSplit);
    case ui::key::right: return moved(d < kColumnSplit ? d + kColumnSplit : d == kColumnSplit ? kColumnSplit + 1 : d);
    case ui::key::up: return moved(d == 1 ? kLast : d - 1);
    case ui::key::down:
    case ui::key::space: return moved(d == kLast ? 1 : d + 1);
    case ui::key::home: return moved(1);
    case ui::key::end: return moved(kLast);
    case ui::key::page_up: return moved(left ? 1 : kColumnSplit + 1);
    case ui::key::page_down: return moved(left ? kColumnSplit : kLast);
    default: break;
    }
    const unsigned char c = ui::key::char_of(key);
    if (c >= '0' && c <= '9') {
        const int number = state.typed * 10 + (c - '0');
        if (number > kLast) return moved(kLast, true);
        // There is no design 0: the highlight stays.
        DesignMenuStep s = moved(number == 0 ? d : number);
        s.state.typed = number;
        return s;
    }
    return moved(d, true);
}

int choose_design(ui::Kit& kit, ExperimentModel& model)
{
    ui::Field menu = make_menu2();
    ui::Field help = make_deshelp();
    ui::show_field(kit, menu, ui::show_mode::window);
    ui::show_field(kit, help, ui::show_mode::window);
    DesignMenuState state;
    state.design = g_highlighted;
    int result = 1;
    for (;;) {
        show_description(kit, help, state.design);
        ui::Field bar = make_highbarf(state.design);
        ui::show_field(kit, bar, ui::show_mode::window);
        const int key = ui::read_key(kit);
        ui::close_field(kit, bar);
        const DesignMenuStep step = design_menu_key(state, key);
        state = step.state;
        g_highlighted = state.design;
        if (step.beep) ui::beep(kit);
        if (step.outcome == DesignMenuOutcome::leave) break;
        if (step.outcome != DesignMenuOutcome::accept) continue;
        if (state.design == kCustomDesign) {
            ExperimentModel custom;
            if (enter_custom_model(kit, custom) == 0) {
                model = std::move(custom);
                result = 0;
                break;
            }
        } else {
            ExperimentModel chosen = catalogue_model(state.design);
            if (confirm_model(kit, chosen) == 0) {
                model = std::move(chosen);
                result = 0;
                break;
            }
        }
    }
    ui::close_field(kit, help);
    ui::close_field(kit, menu);
    return result;
}

int confirm_model(ui::Kit& kit, const ExperimentModel& model)
{
    const int n = static_cast<int>(model.sources.size());
    const bool listed = n < 20;
    ui::Field table = make_aovtab(listed ? n : 4, false);
    if (listed) {
        for (int i = 0; i < n; ++i) {
            const Source& s = model.sources[static_cast<std::size_t>(i)];
            table.set_row_text(3 + i, ui::fmt("%5d       %-24.24s %-25.25s", s.signed_k(), s.name.c_str(),
                                              s.df_text.c_str()));
        }
    } else {
        const ui::BorderChars& b = ui::default_border();
        const std::string rule(53, static_cast<char>(b.horizontal));
        const char v = static_cast<char>(b.vertical);
        const std::string pad(4, ' ');
        table.set_row_text(3, pad + static_cast<char>(b.top_left) + rule + static_cast<char>(b.top_right));
        table.set_row_text(4, pad + v + " Not enough room for the huge anova table on screen. " + v);
        table.set_row_text(5, pad + v + "  Please consult your manual to see the structure.   " + v);
        table.set_row_text(6, pad + static_cast<char>(b.bottom_left) + rule + static_cast<char>(b.bottom_right));
    }
    ui::show_field(kit, table, ui::show_mode::window);
    ui::Field answer = make_isok2();
    ui::show_field(kit, answer, ui::show_mode::redraw);
    const int key = ui::edit_field(kit, answer, ui::edit_input_colour);
    ui::close_field(kit, table);
    if (key == ui::key::esc) return 1;
    return answer.text().starts_with("Y") || answer.text().starts_with("y") ? 0 : 1;
}

} // namespace analyses::factor
