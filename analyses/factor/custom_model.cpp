#include <cstdlib>
#include <string>

#include "analyses/factor/design_menu.h"
#include "analyses/factor/factor_panels.h"
#include "services/numeric_variables.h"
#include "ui/dialogs/dialogs.h"
#include "ui/format/fmt.h"
#include "ui/kit/key_codes.h"
#include "ui/text/field_numbers.h"

namespace analyses::factor {

namespace {

constexpr const char* kTitle = "FACTOR";
constexpr int kLastPlace = kMaxSources - 1;
constexpr int kVisibleRows = 10;
constexpr int kFirstListRow = 5;  // screen row of the first visible place

const char* kAscending = "ERROR: You must enter K values in ascending (absolute value) order.";

EntryResult refused(std::string message)
{
    EntryResult r;
    r.kind = EntryResult::Kind::refused;
    r.message = std::move(message);
    return r;
}

std::string range_message(int all)
{
    // 0xF3 is the less-or-equal sign of the display code page.
    return ui::fmt("ERROR: K values must be within the range %d \xF3 K \xF3 %d.", -all, all);
}

// Place 89 is kept for the source of all factors, so that a full list still
// ends with the final error term.
bool fits(int place, int k, int all) { return place < kLastPlace || (place == kLastPlace && k == all); }

std::string trimmed(const std::string& s)
{
    const std::size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

ExperimentModel named_places(const CustomEntry& e)
{
    ExperimentModel m;
    m.design = kCustomDesign;
    const auto lines = design_description(kCustomDesign);
    m.description = {lines[0], lines[1]};
    m.nf = e.nf;
    for (int i = 0; i < e.nf; ++i) m.factor_names[static_cast<std::size_t>(i)] = ui::fmt("Factor %c", 'A' + i);
    for (int v : e.places) m.sources.push_back({.k = static_cast<unsigned>(std::abs(v)), .error = v < 0, .name = {}, .df_text = {}});
    return m;
}

} // namespace

EntryResult enter_k_text(CustomEntry& e, const std::string& typed)
{
    const std::string text = trimmed(typed);
    if (text.empty()) return {};
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '-' || c == ',' || c == ' '))
            return refused("ERROR: Please enter only numbers and commas!");
    const int all = e.all();
    const int cur = e.current;
    const int size = static_cast<int>(e.places.size());
    const int before = cur > 0 ? std::abs(e.places[static_cast<std::size_t>(cur - 1)]) : 0;
    const std::size_t comma = text.find(',');
    EntryResult ok;
    ok.kind = EntryResult::Kind::accepted;
    ok.changed_from = static_cast<std::size_t>(cur);
    if (comma != std::string::npos) {
        const int first = ui::read_whole(text.substr(0, comma));
        const int last = ui::read_whole(text.substr(comma + 1));
        if (first < 1) return refused("ERROR: You are only allowed to enter positive ranges.");
        if (last <= first) return refused("ERROR: The last value must be greater than the first!");
        if (last > all) return refused(range_message(all));
        int n = 0;
        while (first + n <= last && fits(cur + n, first + n, all)) ++n;
        if (n == 0) return refused("ERROR: The last place is kept for the final error term.");
        const int after = cur + n;
        if (before >= first || (after < size && std::abs(e.places[static_cast<std::size_t>(after)]) <= first + n - 1))
            return refused(kAscending);
        if (after > size) e.places.resize(static_cast<std::size_t>(after));
        for (int j = 0; j < n; ++j) e.places[static_cast<std::size_t>(cur + j)] = first + j;
        e.current = std::min(after, kLastPlace);
        return ok;
    }
    const int v = ui::read_whole(text);
    if (v == 0) {
        // A full list ends on its last place.
        if (cur == size || (size == kMaxSources && cur == kLastPlace)) {
            EntryResult end;
            end.kind = EntryResult::Kind::end;
            return end;
        }
        return refused("ERROR: You must use <\x19> to go to the bottom before entering 0.");
    }
    const int a = std::abs(v);
    if (a > all) return refused(range_message(all));
    const bool bounded_above = cur + 1 < size;
    if (a <= before || (bounded_above && a >= std::abs(e.places[static_cast<std::size_t>(cur + 1)])))
        return refused(kAscending);
    if (!fits(cur, a, all)) return refused("ERROR: The last place is kept for the final error term.");
    if (cur == size)
        e.places.push_back(v);
    else
        e.places[static_cast<std::size_t>(cur)] = v;
    e.current = std::min(cur + 1, kLastPlace);
    return ok;
}

ExperimentModel custom_model(const CustomEntry& e)
{
    ExperimentModel m = named_places(e);
    const unsigned all = m.all_factors();
    // The source of all factors is the residual whichever sign it was typed with.
    if (m.sources.empty() || m.sources.back().k != all)
        m.sources.push_back({.k = all, .error = true, .name = {}, .df_text = {}});
    else
        m.sources.back().error = true;
    name_sources(m, 0);
    return m;
}

namespace {

int ask_factor_count(ui::Kit& kit, int& nf)
{
    ui::Field frame = make_numfacsb();
    ui::Field field = make_numfacs();
    ui::show_field(kit, frame, ui::show_mode::window);
    int status = 1;
    for (;;) {
        ui::show_field(kit, field, ui::show_mode::redraw);
        if (ui::edit_field(kit, field, ui::edit_input_colour) == ui::key::esc) break;
        const int n = ui::read_whole(field.text());
        if (n < kMinFactors || n > kMaxFactors) {
            ui::message_error(kit, kTitle,
                                    ui::fmt("ERROR: You must use from %d to %d factors.", kMinFactors, kMaxFactors));
            continue;
        }
        nf = n;
        status = 0;
        break;
    }
    ui::close_field(kit, frame);
    return status;
}

void draw_list(ui::Kit& kit, ui::Field& table, const CustomEntry& e, int top)
{
    ExperimentModel m = named_places(e);
    name_sources(m, 0);
    for (int r = 0; r < kVisibleRows; ++r) {
        const std::size_t p = static_cast<std::size_t>(top + r);
        std::string line;
        if (p < m.sources.size()) {
            const Source& s = m.sources[p];
            line = ui::fmt("  %4d       %-20.20s    %-25.25s", s.signed_k(), s.name.c_str(), s.df_text.c_str());
        }
        table.set_row_text(kFirstListRow - table.row + r, line);
    }
    ui::show_field(kit, table, ui::show_mode::redraw);
}

} // namespace

int enter_custom_model(ui::Kit& kit, ExperimentModel& model)
{
    CustomEntry e;
    if (ask_factor_count(kit, e.nf) != 0) return 1;
    ui::Field table = make_aovtab(kVisibleRows, true);
    ui::show_field(kit, table, ui::show_mode::window);
    int top = 0;
    int status = 1;
    for (;;) {
        if (e.current < top) top = e.current;
        if (e.current >= top + kVisibleRows) top = e.current - kVisibleRows + 1;
        draw_list(kit, table, e, top);
        ui::Field field = make_kvalue(kFirstListRow + e.current - top);
        const std::size_t cur = static_cast<std::size_t>(e.current);
        field.set_text(cur < e.places.size() ? ui::fmt("%4d", e.places[cur]) : std::string());
        ui::show_field(kit, field, ui::show_mode::redraw);
        // Until something is typed the arrows and <BACKSPACE> move between
        // places; once typing starts they edit the text.
        int key = ui::read_key(kit);
        if (const unsigned char c = ui::key::char_of(key); c != 0 && key != ui::key::space) {
            field.set_text(std::string(1, static_cast<char>(c)));
            field.cursor_column = 1;
            key = ui::edit_field(kit, field, ui::edit_input_colour | ui::edit_keep_column);
        }
        if (key == ui::key::esc) break;
        if (key == ui::key::up || key == ui::key::left || key == ui::key::backspace) {
            if (e.current > 0) --e.current;
            continue;
        }
        if (key == ui::key::down || key == ui::key::right) {
            const int lowest = std::min(static_cast<int>(e.places.size()), kLastPlace);
            if (e.current < lowest) ++e.current;
            continue;
        }
        if (key != ui::key::enter && key != ui::key::enter_unchanged) continue;
        const EntryResult r = enter_k_text(e, field.text());
        if (r.kind == EntryResult::Kind::refused) ui::message_error(kit, kTitle, r.message);
        if (r.kind == EntryResult::Kind::end) {
            model = custom_model(e);
            status = 0;
            break;
        }
    }
    ui::close_field(kit, table);
    return status;
}

} // namespace analyses::factor
