#include "ui/define_vars/getdef.h"

#include <string>
#include <vector>

#include "datafile/errors.h"
#include "ui/define_vars/define_form.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/format/fmt.h"
#include "ui/kit/kit.h"
#include "ui/text/field_numbers.h"
#include "ui/text/text.h"

namespace ui {

namespace {

int help_box(ui::Kit& kit, const std::vector<std::string>& lines)
{
    ui::notice_box(kit, "~4~~A~ HELP (press SPACEBAR to continue) ~3~~", lines, 0, 0,
                   ui::msgbox_style());
    return 0;
}

int left_help(ui::Kit& kit, ui::Field&)
{
    return help_box(kit, {" For NUMERIC variables, this is the number of digits to be displayed ",
                          " to the left of the decimal point. ",
                          " For TEXT variables, this is the number of characters to be displayed. "});
}

int right_help(ui::Kit& kit, ui::Field&)
{
    return help_box(kit, {" For NUMERIC variables, this is the number of digits to be displayed ",
                          " to the right of the decimal point. ",
                          " For TEXT variables, this will be set to 0 by default. "});
}

// A number field as a decimal integer (leading digits; blank gives 0).
std::int16_t number_of(const ui::Field& f)
{
    return static_cast<std::int16_t>(ui::read_whole(f.text()));
}

} // namespace

int defvar(ui::Kit& kit, datafile::DataFile& df, const DefineOptions& options)
{
    DefineForm f = make_define_form();
    const DefineOptions plain;
    if (options.size != plain.size) f.size.set_text(std::to_string(options.size));
    if (options.size_low != plain.size_low || options.size_high != plain.size_high)
        ui::set_field_range(f.size, options.size_low, options.size_high);
    ui::Form form{&f.frame,
                  "0",
                  {{&f.desc, nullptr, nullptr},
                   {&f.type, nullptr, nullptr},
                   {&f.size, nullptr, nullptr},
                   {&f.left, nullptr, left_help},
                   {&f.right, nullptr, right_help}}};
    const std::string title =
        ui::fmt("DEFINE variable %d [%d bytes free]", df.nvars() + 1, df.free()) + std::string(options.title_tail);
    ui::form_open(kit, form, title.c_str(), 1, 1);
    int abandoned = ui::form_run(kit, form);
    ui::form_close(kit, form);
    if (abandoned != 0) return 0;

    datafile::VarInfo info;
    info.description = ui::trim_right(f.desc.text());
    info.type = ui::trim_right(f.type.text()) == "NUMERIC" ? 'N' : 'T';
    info.width = number_of(f.size);
    info.left = number_of(f.left);
    info.right = info.is_text() ? 0 : number_of(f.right);
    if (datafile::putdef(df, info) != 0) {
        ui::errbox(kit, "Define Failed", "Reason", 0, 0);
        return 1;
    }
    return 0;
}

int getdef(ui::Kit& kit, datafile::DataFile& df)
{
    if (df.nvars() > 0 &&
        ui::ask_yes_no(kit, "GETDEF", "Do you want to establish new variables") == 0)
        return 0;
    return defvar(kit, df);
}

} // namespace ui
