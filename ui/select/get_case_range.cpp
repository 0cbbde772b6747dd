#include "ui/select/get_case_range.h"

#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/format/fmt.h"
#include "ui/select/detail/form_entry.h"
#include "ui/select/detail/parse_item_list.h"
#include "ui/select/select_panels.h"

namespace ui {

namespace {

int field_number(const Field& field)
{
    long long v = detail::read_list_number(field.text());
    return v < 0 ? -1 : v > datafile::kMaxCases ? datafile::kMaxCases + 1 : static_cast<int>(v);
}

} // namespace

int check_case_order(Kit& kit, const Field& first_field, const Field& last_field)
{
    if (field_number(last_field) >= field_number(first_field)) return 0;
    beep(kit);
    notice_box(kit, "~2~~A~ INVALID case range ~2~~", {"", "First case must be less than Last case.", ""}, 0, 0,
               msgbox_style());
    return 1;
}

int get_case_range(Kit& kit, const datafile::DataFile* file, int& first, int& last)
{
    if (file == nullptr) return 1;
    const int ncases = file->ncases();

    Field b1 = make_b1getset();
    Field cases = make_gs_cases();
    Field all = make_allcases();
    Field b2 = make_b2getset();
    Field first_field = make_firstset();
    Field last_field = make_lastset();
    cases.set_text(fmt(case_number_format, ncases));
    all.set_text("Y/N ");
    bool given = first >= 1 && first <= last && last <= ncases;
    first_field.set_text(fmt(case_number_format, given ? first : 1));
    last_field.set_text(fmt(case_number_format, given ? last : ncases));

    Form form1;
    form1.frame = &b1;
    form1.entries = {detail::form_entry(&cases), detail::form_entry(&all)};
    Form form2;
    form2.frame = &b2;
    form2.entries = {detail::form_entry(&first_field),
                     detail::form_entry(&last_field, [&first_field](Kit& k, Field& f) {
                         return check_case_order(k, first_field, f);
                     })};

    form_open(kit, form1, nullptr, 10, 21);
    while (form_run(kit, form1) == 0) {
        if (!all.text().empty() && (all.text()[0] == 'Y' || all.text()[0] == 'y')) {
            first = 1;
            last = ncases;
            break;
        }
        set_field_range(first_field, 1, ncases);
        set_field_range(last_field, 1, ncases);
        std::string title = fmt("Case Range 1 - %d", ncases);
        form_open(kit, form2, title.c_str(), 12, 24);
        int rc = form_run(kit, form2);
        if (rc == 0) {
            first = field_number(first_field);
            last = field_number(last_field);
        }
        form_close(kit, form2);
        clear_field_range(first_field);
        clear_field_range(last_field);
        if (rc == 0) break;
    }
    form_close(kit, form1);
    return first > 0 && last > 0 ? 0 : 1;
}

} // namespace ui
