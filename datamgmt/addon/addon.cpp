#include "datamgmt/addon/addon.h"

#include <algorithm>
#include <new>
#include <span>

#include "datamgmt/addon/addon_copy.h"
#include "services/fileopts/fileopts.h"
#include "services/target_check.h"
#include "services/variable_fields.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/format/fmt.h"
#include "ui/progress/progress.h"
#include "ui/select/choose_variables.h"
#include "ui/select/get_case_range.h"

namespace datamgmt::addon {

namespace {

constexpr const char* kTitle = "ADDON";
constexpr const char* kErrorTitle = "Press <ENTER> to continue";

void refuse(ui::Kit& kit, const std::string& text) { ui::message_error(kit, kErrorTitle, text); }

// A one-row hint box shown as a form at row 20 for as long as it lives.
class Hint {
public:
    Hint(ui::Kit& kit, const char* name, int column, int row, int width, const char* text, const char* title)
        : kit_(kit),
          box_(services::make_panel_box(name, column, row, width, 3, 2, std::string("\n") + text))
    {
        form_.frame = &box_;
        ui::form_open(kit_, form_, title, 20, 0);
    }
    ~Hint() { ui::form_close(kit_, form_); }
    Hint(const Hint&) = delete;
    Hint& operator=(const Hint&) = delete;

private:
    ui::Kit& kit_;
    ui::Field box_;
    ui::Form form_;
};

enum class Step { next, left };

// Opens the file to add into source; left when none is opened or it has
// no variables or cases (the box shown).
Step choose_source(ui::Kit& kit, datafile::DataFilePtr& source)
{
    Hint hint(kit, "FIL_ADHP", 1, 14, 66, " Enter the file that you wish to be appended to the original file ", nullptr);
    int flags = 0;
    services::fileopts::file_options_menu(kit, source, "Enter the name of the file to be added",
                                          services::fileopts::item_reading, flags, 0, nullptr);
    const char* fault = !source                ? "ADDON: Requires an VERDA data file"
                        : source->nvars() == 0 ? "ADDON: Requires an VERDA data file with defined variables"
                        : source->ncases() == 0 ? "ADDON: Requires an VERDA data file with defined cases"
                                                : nullptr;
    if (fault == nullptr) return Step::next;
    refuse(kit, fault);
    return Step::left;
}

// The message for a target that does not fit, or empty.
std::string target_fault(const datafile::VarInfo& s, const datafile::VarInfo& t, std::span<const int> earlier)
{
    const services::TargetFit fit = services::fit_target(s, t, earlier);
    if (fit.narrower)
        return ui::fmt("ERROR : Variable %d is smaller than variable %d of appending file", t.number, s.number);
    if (fit.other_type)
        return ui::fmt("ERROR : Variable %d is not the same type as variable %d of appending file", t.number,
                       s.number);
    if (fit.used) return ui::fmt("ERROR : Number %d used in more than one place", t.number);
    return {};
}

// The source variables and, for each, its target in the original file.
Step build_map(ui::Kit& kit, datafile::DataFile& original, const datafile::DataFile& source, VariableMap& map)
{
    ui::ListRequest list;
    {
        Hint hint(kit, "VAR_ADHP", 1, 9, 65, " Enter the list of variables to be appended to the original file ",
                  kTitle);
        list.capacity = std::min(original.nvars(), source.nvars());
        if (ui::choose_variables(kit, &source, list) != 0) return Step::left;
    }
    ui::Field box = services::make_panel_box(
        "VAR_ADBD", 1, 1, 78, 6, 3,
        "\n" +
            services::with_range(" Enter the variable number (1 -   ) in the original file that you wish",
                                 original.nvars()) +
            "\n   variable     of the new file to be appended"
            "\n Title of variable in new file :"
            "\n Variable in original file :");
    ui::Field number = services::make_display_field("VAR_ADNK", 13, 3, 3, 4);
    ui::Field description = services::make_display_field("VAR_ADBK", 34, 4, 44, 4);
    ui::Field target = services::make_number_field("VAR_ADNB", 30, 5, 4);
    ui::Form form;
    form.frame = &box;
    form.entries = {{&number, {}, {}}, {&description, {}, {}}, {&target, {}, services::pick_variable_help(original)}};
    ui::set_field_range(target, 1, original.nvars());
    ui::form_open(kit, form, "Press <F1> for a list of variables", 0, 0);
    map = {};
    Step step = Step::next;
    for (std::size_t k = 0; k < list.items.size() && step == Step::next;) {
        const int s = list.items[k];
        datafile::VarInfo s_info;
        if (datafile::gettxt(source, s, s_info) != 0) {
            ui::errbox(kit, kErrorTitle, "ERROR : gettxt() failed in file to be appended", 0, 0);
            step = Step::left;
            break;
        }
        number.set_text(ui::fmt("%3d", s));
        description.set_text(ui::fmt("%-43.43s", s_info.description.c_str()));
        target.set_text("");
        for (ui::Field* f : {&number, &description, &target}) ui::show_field(kit, *f, ui::show_mode::redraw);
        if (ui::form_run(kit, form) != 0) {
            step = Step::left;
            break;
        }
        const int t = services::field_number(target);
        datafile::VarInfo t_info;
        if (datafile::gettxt(original, t, t_info) != 0) {
            ui::errbox(kit, kErrorTitle, "ERROR : gettxt() failed", 0, 0);
            continue;
        }
        const std::string fault = target_fault(s_info, t_info, map.targets);
        if (!fault.empty()) {
            refuse(kit, fault);
            continue;
        }
        map.sources.push_back(s);
        map.targets.push_back(t);
        ++k;
    }
    ui::clear_field_range(target);
    ui::form_close(kit, form);
    return step;
}

// One case range of the source appended; left after Esc or a failure (the
// cases appended before it stay).
Step copy_range(ui::Kit& kit, datafile::DataFile& original, datafile::DataFile& source, const VariableMap& map)
{
    ui::Progress progress(kit, {.column = 27, .row = 11});
    progress.start();
    int first = 0, last = 0;
    if (ui::get_case_range(kit, &source, first, last) != 0) return Step::left;
    const CopyOutcome out =
        append_cases(original, source, map, first, last, [&progress](int c) { progress.show(c); });
    if (out.ok()) return Step::next;
    ui::errbox(kit, kErrorTitle, ui::fmt("ERROR : %s() failed", out.failed_call), 0, 0);
    return Step::left;
}

int run(ui::Kit& kit, datafile::DataFile& original)
{
    ui::Field esc = ui::make_field({.name = "ESC_ADBD", .column = 1, .row = 1, .width = 48, .height = 3, .level = 1,
                                    .flags = ui::field_role::panel, .colour = 0,
                                    .text = "\n Press <ESC> to return to the main program menu \n"});
    ui::Form frame;
    frame.frame = &esc;
    ui::form_open(kit, frame, kTitle, 20, 0);
    struct Closer {
        ui::Kit& kit;
        ui::Form& frame;
        ~Closer() { ui::form_close(kit, frame); }
    } closer{kit, frame};

    const int itself = ui::ask_yes_no(kit, kTitle, "Do you want to append the current data file to itself :");
    if (itself < 0) return 1;
    datafile::DataFilePtr other;
    VariableMap map;
    bool from_itself = itself == 1;
    try {
        if (from_itself) map = identity_map(original.nvars());
    } catch (const std::bad_alloc&) {
        refuse(kit, "ERROR : Insufficient memory");
        return 1;
    }
    for (;;) {
        if (!from_itself) {
            if (choose_source(kit, other) != Step::next) return 1;
            if (build_map(kit, original, *other, map) != Step::next) return 1;
        }
        datafile::DataFile& source = from_itself ? original : *other;
        for (;;) {
            if (copy_range(kit, original, source, map) != Step::next) return 1;
            const int more = ui::ask_yes_no(kit, kTitle, "Do you want to transfer more cases from the same file :");
            if (more < 0) return 1;
            if (more == 0) break;
        }
        datafile::closedfn(other);
        from_itself = false;
        const int others = ui::ask_yes_no(kit, kTitle, "Do you want to add other files :");
        if (others < 0) return 1;
        if (others == 0) return 0;
    }
}

} // namespace

int addon_entry(ui::Kit& kit, datafile::DataFile* active)
{
    if (active == nullptr) return 1;
    return run(kit, *active);
}

} // namespace datamgmt::addon
