#include <optional>
#include <string>

#include "datafile/data_file.h"
#include "datafile/errors.h"
#include "services/fileopts/detail.h"
#include "services/fileopts/fileopts.h"
#include "services/fileopts/panels.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/files/file_names.h"
#include "ui/format/fmt.h"
#include "ui/text/field_numbers.h"
#include "ui/text/text.h"

namespace services::fileopts {

namespace {

constexpr const char* active_text = "ACTIVE  ";

enum class Existing { open, write_over, another };

Existing ask_existing(ui::Kit& kit)
{
    ui::Field box = make_b_exists();
    ui::Field items = make_ex_menu();
    ui::Menu menu{&box, nullptr, &items};
    switch (ui::pick_menu(kit, menu, 1, 0)) {
    case 1:
    case 2: return Existing::open;
    case 3: return Existing::write_over;
    default: return Existing::another;
    }
}

void enable(ui::Field& field, bool on)
{
    if (on)
        field.flags |= ui::field_flag::input;
    else
        field.flags &= static_cast<std::uint16_t>(~ui::field_flag::input);
}

int read_size(const ui::Field& field)
{
    return ui::read_whole(detail::field_value(field));
}

} // namespace

CreateVariant editor_create_variant()
{
    CreateVariant v;
    v.form_title = "Enter VERDA file name (Press F1 for help - ESC to abort)";
    v.exists_menu = false;
    v.size_start = 512;
    v.size_low = 0;
    v.path_check = PathCheck::has_files;
    return v;
}

int create_dialog(ui::Kit& kit, datafile::DataFilePtr& active, int& flags, int min_size,
                  const char* default_title, const CreateVariant& variant)
{
    const bool status_enabled = (flags & status_active) != 0;
    flags &= ~status_active;

    ui::Field frame = make_b_output();
    ui::Field def = make_out_def();
    ui::Field name = make_out_name();
    ui::Field title = make_out_titl();
    ui::Field size = make_out_size();
    ui::Field status = make_out_stat();

    name.set_text("");
    title.set_text(default_title != nullptr ? default_title : "");
    if (min_size > 0) {
        size.set_text(ui::fmt("%-3d", min_size));
        ui::set_field_range(size, min_size, datafile::kMaxRecordSize);
    } else {
        size.set_text(ui::fmt("%-3d", variant.size_start));
        ui::set_field_range(size, variant.size_low, datafile::kMaxRecordSize);
    }
    def.set_text(detail::shown_default_path());
    if (flags & status_starts_active) {
        status.set_text(active_text);
        status.set_choices(ui::with_current_choice(*status.choices(), 1));
    }
    enable(title, (flags & title_enabled) != 0);
    enable(size, (flags & size_enabled) != 0);
    enable(status, status_enabled);

    ui::Form form{&frame, "0",
                  {{&def, nullptr, nullptr},
                   {&name, nullptr, [](ui::Kit& k, ui::Field& f) { return file_list(k, f); }},
                   {&title, nullptr, nullptr},
                   {&size, nullptr, nullptr},
                   {&status, nullptr, nullptr}}};
    ui::form_open(kit, form, variant.form_title, frame.row, frame.column);

    for (;;) {
        if (ui::form_run(kit, form) != 0) {
            ui::form_close(kit, form);
            return 1;
        }
        const std::optional<std::string> qualified = detail::qualify_typed(kit, name);
        if (!qualified)
            continue;
        const std::string file_title = ui::trim_right(title.text(), datafile::kDescriptionLength);
        const int record_size = read_size(size);

        datafile::DataFilePtr df;
        int rc = 0;
        const int state = datafile::filestatus(*qualified);
        if (state == 2) {
            ui::errbox(kit, "File already open", *qualified, 0, 0);
            continue;
        }
        if (state == 1 && variant.exists_menu) {
            const Existing choice = ask_existing(kit);
            if (choice == Existing::another)
                continue;
            if (choice == Existing::open) {
                rc = datafile::initdfn(df, *qualified);
            } else {
                datafile::removedfn(*qualified);
                rc = datafile::initdfn(df, *qualified, record_size, file_title);
            }
        } else if (state == 1) {
            rc = datafile::initdfn(df, *qualified);
        } else {
            rc = datafile::initdfn(df, *qualified, record_size, file_title);
        }
        if (rc != 0) {
            ui::errbox(kit, "File creation failed", *qualified, 0, 0);
            continue;
        }
        active = std::move(df);
        if (status_enabled && status.text().starts_with("ACTIVE"))
            flags |= status_active;
        ui::form_close(kit, form);
        return 0;
    }
}

} // namespace services::fileopts
