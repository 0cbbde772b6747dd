#include "ui/select/entry_list.h"

#include <algorithm>

#include "ui/dialogs/dialogs.h"
#include "ui/format/fmt.h"
#include "ui/text/field_numbers.h"
#include "ui/text/text.h"

namespace ui {

namespace {

bool blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

class EntryListRun {
public:
    EntryListRun(Kit& kit, EntryListPanel& panel, EntryValues& values)
        : kit_(kit), panel_(panel), values_(values), n_(values.size()),
          rows_(std::min(n_, static_cast<int>(panel.fields->size())))
    {
        for (Field& f : *panel_.fields) f.set_text("");
    }

    int run();

private:
    Field& number(int k) { return (*panel_.numbers)[static_cast<std::size_t>(k)]; }
    Field& field(int k) { return (*panel_.fields)[static_cast<std::size_t>(k)]; }
    std::size_t item(int k) const { return static_cast<std::size_t>(top_ + k); }
    bool all_entered() const
    {
        return std::all_of(values_.entered.begin(), values_.entered.end(), [](bool e) { return e; });
    }
    void scroll();
    void draw();
    void store(int k, double v)
    {
        values_.values[item(k)] = v;
        values_.entered[item(k)] = true;
    }

    Kit& kit_;
    EntryListPanel& panel_;
    EntryValues& values_;
    int n_;
    int rows_;
    int top_ = 0;  // item on the first visible row
    int cur_ = 0;  // the cursor's row
};

// With more items than rows, the cursor on the first row with items above
// or on the tenth with items below moves the rows by one and stays next to
// the edge.
void EntryListRun::scroll()
{
    if (n_ <= kEntryListRows) return;
    if (cur_ == 0 && top_ > 0) {
        --top_;
        cur_ = 1;
    } else if (cur_ == kEntryListRows - 1 && top_ + kEntryListRows < n_) {
        ++top_;
        cur_ = kEntryListRows - 2;
    }
}

void EntryListRun::draw()
{
    for (int k = 0; k < rows_; ++k) {
        number(k).set_text(fmt("%4d", top_ + k + 1));
        field(k).set_text(values_.entered[item(k)] ? fmt_value(panel_.display_format, values_.values[item(k)])
                                                   : std::string());
        show_field(kit_, number(k), show_mode::redraw);
        show_field(kit_, field(k), show_mode::redraw);
    }
}

int EntryListRun::run()
{
    for (;;) {
        scroll();
        draw();
        Field& f = field(cur_);
        const int code = edit_field(kit_, f, edit_input_colour);
        const std::string typed = trim_right(f.text());
        const bool is_blank = blank(typed);
        const bool is_number = is_blank || is_real_text(typed);
        switch (code) {
        case 0:
        case key::enter:
        case key::enter_unchanged: {
            if (!is_number) {
                beep(kit_);
                break;
            }
            const bool keep = code == key::enter_unchanged && values_.entered[item(cur_)];
            const double v = keep ? values_.values[item(cur_)] : is_blank ? 0.0 : read_real(typed);
            if (panel_.enter_check && !panel_.enter_check(kit_, v)) break;
            store(cur_, v);
            if (cur_ == rows_ - 1) {
                if (all_entered()) return 0;
            } else {
                ++cur_;
            }
            break;
        }
        case key::up:
        case key::shift_tab:
        case key::down:
        case key::tab: {
            const bool up = code == key::up || code == key::shift_tab;
            if (up ? cur_ == 0 : cur_ == rows_ - 1) break;
            if (!is_number) {
                beep(kit_);
                break;
            }
            if (!is_blank) store(cur_, read_real(typed));
            cur_ += up ? -1 : 1;
            break;
        }
        case key::esc:
            return 1;
        default:
            break;
        }
    }
}

} // namespace

int run_entry_list(Kit& kit, EntryListPanel& panel, EntryValues& values)
{
    if (values.size() == 0 || panel.fields == nullptr || panel.fields->empty()) return 0;
    EntryListRun list(kit, panel, values);
    return list.run();
}

} // namespace ui
