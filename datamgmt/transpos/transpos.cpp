#include "datamgmt/transpos/transpos.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "datamgmt/transpos/change_log.h"
#include "services/fileopts/fileopts.h"
#include "services/panels.h"
#include "services/target_check.h"
#include "services/variable_fields.h"
#include "ui/define_vars/getdef.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/format/fmt.h"
#include "ui/select/choose_variables.h"
#include "ui/select/get_case_range.h"
#include "ui/select/getlist.h"

namespace datamgmt::transpos {

namespace {

constexpr const char* kTitle = "TRANSPOS";
constexpr const char* kErrorTitle = "Press <ENTER> to continue";
constexpr const char* kHelpTitle = "Press <F1> for a list of variables";

void refuse(ui::Kit& kit, const std::string& text, const char* title = kErrorTitle)
{
    ui::message_error(kit, title, text);
}
void tell(ui::Kit& kit, const std::string& text) { ui::msgbox(kit, kErrorTitle, text, 0, 0); }

// A box of lines (the first under the top border) shown as a form at row.
class Hint {
public:
    Hint(ui::Kit& kit, const char* name, int width, const std::vector<std::string>& lines, int row,
         const char* title = nullptr)
        : kit_(kit)
    {
        std::string text;
        for (const std::string& l : lines) text += "\n" + l;
        box_ = services::make_panel_box(name, 1, 1, width, static_cast<int>(lines.size()) + 2, 2, text);
        form_.frame = &box_;
        ui::form_open(kit_, form_, title, row, 0);
    }
    ~Hint() { ui::form_close(kit_, form_); }
    Hint(const Hint&) = delete;
    Hint& operator=(const Hint&) = delete;

private:
    ui::Kit& kit_;
    ui::Field box_;
    ui::Form form_;
};

// One input of a numbers form: its prompt line in the box and its limits.
struct Input {
    int line = 0;    // the box's text line (0 under the top border)
    int column = 0;  // the field's column in the box
    int low = 1, high = 1;
    const datafile::DataFile* variables_of = nullptr;  // F1 lists this file's variables
    int width = 4;  // case numbers take 5, as in the case-range prompt
};

// A box of text lines with whole-number fields, run until accepted; the
// numbers, or nullopt after Esc. check refuses a set (it shows its box) and
// asks again.
std::optional<std::vector<int>> ask_numbers(ui::Kit& kit, const char* name, int width,
                                            const std::vector<std::string>& lines, std::vector<Input> inputs,
                                            const std::function<bool(const std::vector<int>&)>& check = {})
{
    std::string text;
    for (const std::string& l : lines) text += "\n" + l;
    ui::Field box = services::make_panel_box(name, 1, 1, width, static_cast<int>(lines.size()) + 2, 3, text);
    std::vector<ui::Field> fields;
    fields.reserve(inputs.size());
    for (std::size_t i = 0; i < inputs.size(); ++i)
        fields.push_back(ui::make_field({.name = name, .column = 1 + inputs[i].column, .row = 2 + inputs[i].line,
                                         .width = inputs[i].width, .height = 1, .level = 4,
                                         .flags = ui::field_role::number_input, .colour = 1,
                                         .range = "~~1~10000~", .extension = true}));
    ui::Form form;
    form.frame = &box;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        ui::FieldFunction help;
        if (inputs[i].variables_of) help = services::pick_variable_help(*inputs[i].variables_of);
        form.entries.push_back({&fields[i], {}, help});
        ui::set_field_range(fields[i], inputs[i].low, std::max(inputs[i].low, inputs[i].high));
    }
    const bool lists = std::any_of(inputs.begin(), inputs.end(), [](const Input& i) { return i.variables_of; });
    ui::form_open(kit, form, lists ? kHelpTitle : kTitle, 0, 0);
    std::optional<std::vector<int>> result;
    while (ui::form_run(kit, form) == 0) {
        std::vector<int> numbers;
        for (const ui::Field& f : fields) numbers.push_back(services::field_number(f));
        if (check && !check(numbers)) continue;
        result = numbers;
        break;
    }
    ui::form_close(kit, form);
    return result;
}

std::string type_name(bool text) { return text ? "TEXT" : "NUMERIC"; }

int count_of(const datafile::DataFile& df, bool text)
{
    int n = 0;
    for (int v = 1; v <= df.nvars(); ++v) n += df.var(v)->is_text() == text;
    return n;
}

class Transpos {
public:
    Transpos(ui::Kit& kit, datafile::DataFile& active) : kit_(kit), active_(active) {}
    ~Transpos() { datafile::closedfn(dest_); }
    int run();

private:
    void attach();
    void transfer();
    void variable_to_case();
    void case_to_variable();
    void fill();
    bool save();
    void delete_changes();
    int quit();

    // The record logged, next case grown to cover last; false after a box.
    bool log(const std::string& record, int last_case);
    bool in_limit(int last_case)
    {
        if (last_case <= datafile::kMaxCases) return true;
        refuse(kit_, ui::fmt("ERROR : A data file holds at most %d cases", datafile::kMaxCases), kTitle);
        return false;
    }
    bool read_value(int variable, int c, datafile::VarValue& value);
    void detach()
    {
        log_.discard();
        datafile::closedfn(dest_);
        attached_ = false;
    }

    ui::Kit& kit_;
    datafile::DataFile& active_;
    datafile::DataFilePtr dest_;
    ChangeLog log_;
    bool attached_ = false, saved_ = true;
    int next_case_ = 0;
};

bool Transpos::log(const std::string& record, int last_case)
{
    if (!log_.append(record)) {
        ui::errbox(kit_, kTitle, "ERROR : Could not write to ZZZTRANS", 0, 0);
        return false;
    }
    next_case_ = std::max(next_case_, last_case);
    saved_ = false;
    return true;
}

bool Transpos::read_value(int variable, int c, datafile::VarValue& value)
{
    if (datafile::getcase(active_, c) != 0) {
        ui::errbox(kit_, kErrorTitle, ui::fmt("ERROR : Unable to read %d case", c), 0, 0);
        return false;
    }
    if (datafile::getvar(active_, variable, value) != 0) {
        ui::errbox(kit_, kErrorTitle, "ERROR : getvar() failed", 0, 0);
        return false;
    }
    return true;
}

void Transpos::attach()
{
    if (attached_) {
        refuse(kit_, "ERROR : A destination file is already open");
        return;
    }
    {
        Hint hint(kit_, "FIL_TRBD", 51, {" Enter the name of the destination file to be used"}, 20);
        int flags = services::fileopts::title_enabled | services::fileopts::size_enabled;
        services::fileopts::file_options_menu(kit_, dest_, "Enter the name of the destination file",
                                              services::fileopts::item_writing, flags, 0, nullptr);
    }
    if (!dest_) {
        refuse(kit_, "TRANSPOS: Requires an VERDA data file");
        return;
    }
    while (dest_->nvars() == 0) {
        const auto n = ask_numbers(kit_, "GET_TRBD", 66,
                                   {" You must create the variables in your destination file that you",
                                    "    wish to use in TRANSPOS",
                                    " Enter the number of new variables that you wish to create :"},
                                   {{.line = 2, .column = 61, .low = 0, .high = dest_->free()}});
        if (!n) {
            datafile::closedfn(dest_);
            return;
        }
        for (int i = 0; i < (*n)[0]; ++i)
            if (ui::defvar(kit_, *dest_) == 1) {
                datafile::closedfn(dest_);
                return;
            }
    }
    if (!log_.create()) {
        ui::errbox(kit_, kTitle, "ERROR : Cannot open intermediate file", 0, 0);
        datafile::closedfn(dest_);
        return;
    }
    attached_ = true;
    saved_ = true;
    next_case_ = dest_->ncases();
}

void Transpos::transfer()
{
    int first = 0, last = 0;
    {
        Hint hint(kit_, "GET_TRSH", 74,
                  {" Enter the range of cases in the active VERDA data file to be transferred"}, 20);
        if (ui::get_case_range(kit_, &active_, first, last) != 0) return;
    }
    int start = 1;
    if (next_case_ > 0) {
        const auto n = ask_numbers(
            kit_, "DES_TRBD", 77,
            {" You may transfer data to the destination file beginning with any case from",
             ui::fmt("    case number 1 to case number %5d", next_case_ + 1),
             " Enter the case number you wish to begin with in the destination file :"},
            {{.line = 2, .column = 72, .low = 1, .high = next_case_ + 1, .width = 5}});
        if (!n) return;
        start = (*n)[0];
    } else {
        tell(kit_, "Your destination file has no cases so TRANSPOS will start with case number 1");
    }
    if (!in_limit(start + last - first)) return;
    ui::ListRequest list;
    for (;;) {
        Hint hint(kit_, "GET_TRVH", 74,
                  {" Enter the variables you wish to transfer from the active VERDA data file"}, 20);
        list.capacity = active_.nvars();
        if (ui::choose_variables(kit_, &active_, list) != 0) return;
        int texts = 0;
        for (int v : list.items) texts += active_.var(v)->is_text();
        const int numbers = list.count() - texts;
        if (numbers > count_of(*dest_, false))
            refuse(kit_, "ERROR : Too many NUMERIC variables", kTitle);
        else if (texts > count_of(*dest_, true))
            refuse(kit_, "ERROR : Too many TEXT variables", kTitle);
        else
            break;
    }
    std::vector<int> targets;
    for (int v : list.items) {
        const datafile::VarInfo& s = *active_.var(v);
        const auto t = ask_numbers(
            kit_, "VAR_TRBD", 78,
            {services::with_range(" Enter the variable number (1 -   ) in the destination file that will contain",
                                  dest_->nvars()),
             ui::fmt("    variable %3d of the active VERDA data file", v),
             " Please keep in mind that the variable types must match",
             ui::fmt(" Title of variable in active file : %-41.41s", s.description.c_str()),
             " Variable in destination file :"},
            {{.line = 4, .column = 33, .low = 1, .high = dest_->nvars(), .variables_of = dest_.get()}},
            [&](const std::vector<int>& n) {
                const services::TargetFit fit = services::fit_target(s, *dest_->var(n[0]), targets);
                if (fit.used) refuse(kit_, ui::fmt("ERROR : Variable number %d already used once", n[0]));
                else if (fit.other_type) refuse(kit_, "ERROR : Variable types do not match");
                return !fit.used && !fit.other_type;
            });
        if (!t) return;
        targets.push_back((*t)[0]);
    }
    std::string records;
    for (int j = first; j <= last; ++j) {
        if (datafile::getcase(active_, j) != 0) {
            ui::errbox(kit_, kErrorTitle, ui::fmt("ERROR : Unable to read %d case", j), 0, 0);
            return;
        }
        std::vector<std::pair<int, datafile::VarValue>> pairs;
        for (std::size_t k = 0; k < list.items.size(); ++k) {
            datafile::VarValue value;
            if (datafile::getvar(active_, list.items[k], value) != 0) {
                ui::errbox(kit_, kErrorTitle, "ERROR : getvar() failed", 0, 0);
                continue;
            }
            pairs.emplace_back(targets[k], value);
        }
        records += case_record(start + j - first, pairs);
    }
    log(records, start + last - first);
}

void Transpos::variable_to_case()
{
    const int nvars = active_.nvars(), ncases = active_.ncases();
    const auto a = ask_numbers(
        kit_, "CSS_TRBD", 75,
        {" You may transpose cases of any variable in the active VERDA data file to",
         "    make them variables in the destination file",
         " The variable you transpose must be in the range from variable number 1 to",
         ui::fmt("    variable number %3d", nvars),
         " Enter the variable number you wish to transpose in the active file :",
         " You may transpose a range of cases which is less than or equal to the",
         "    number of variables in the destination file which are the same type as",
         "    the variable number you wish to transpose in the active VERDA data file",
         " Enter the first case number and the last case number",
         "           First case :                          Last case :"},
        {{.line = 4, .column = 71, .low = 1, .high = nvars, .variables_of = &active_},
         {.line = 9, .column = 24, .low = 1, .high = ncases, .width = 5},
         {.line = 9, .column = 61, .low = 1, .high = ncases, .width = 5}},
        [&](const std::vector<int>& n) {
            const bool text = active_.var(n[0])->is_text();
            const int room = count_of(*dest_, text);
            if (room == 0)
                refuse(kit_, ui::fmt("ERROR : There are no %s variables in the destination file", type_name(text).c_str()),
                       kTitle);
            else if (n[2] < n[1])
                refuse(kit_, "ERROR : The first case must be less than or equal to the last case", kTitle);
            else if (n[2] - n[1] + 1 > room)
                refuse(kit_, "ERROR : Too many cases", kTitle);
            else
                return true;
            return false;
        });
    if (!a) return;
    const int v = (*a)[0], first = (*a)[1], last = (*a)[2], n = last - first + 1;
    const bool text = active_.var(v)->is_text();
    const auto d = ask_numbers(
        kit_, "DEC_TRBD", 77,
        {" You must specify a case in the destination file to be the destination case",
         ui::fmt("    for variable number %3d of the active VERDA data file", v),
         " The destination case may be any case from case number 1 to case number",
         ui::fmt("    %5d", next_case_ + 1),
         " Enter the case number you wish to begin with in the destination file :"},
        {{.line = 4, .column = 72, .low = 1, .high = next_case_ + 1, .width = 5}});
    if (!d) return;
    const int dc = (*d)[0];
    if (!in_limit(dc)) return;
    ui::ListRequest list;
    for (;;) {
        Hint hint(kit_, "GET_TRL2", 69,
                  {ui::fmt(" Enter the %3d variables you wish to be the destination variables in", n),
                   "    the destination file",
                   ui::fmt(" Please keep in mind that the variables must all be of type %s", type_name(text).c_str())},
                  19, "TRANPOS");
        list = {};
        list.capacity = dest_->nvars();
        list.variables = true;
        list.low = 1;
        list.high = dest_->nvars();
        list.title = "Give the variable numbers";
        if (ui::getlist(kit_, dest_.get(), list) != 0) return;
        const bool all_of_type = std::all_of(list.items.begin(), list.items.end(),
                                             [&](int t) { return dest_->var(t)->is_text() == text; });
        if (list.count() != n)
            refuse(kit_, ui::fmt("ERROR : You must specify %d destination variables", n));
        else if (!all_of_type)
            refuse(kit_, ui::fmt("ERROR : All variables must be of type %s", type_name(text).c_str()));
        else
            break;
    }
    std::vector<std::pair<int, datafile::VarValue>> pairs;
    for (int q = first; q <= last; ++q) {
        datafile::VarValue value;
        if (!read_value(v, q, value)) return;
        pairs.emplace_back(list.items[static_cast<std::size_t>(q - first)], value);
    }
    log(case_record(dc, pairs), dc);
}

void Transpos::case_to_variable()
{
    const auto c = ask_numbers(kit_, "SRC_TRBD", 53,
                               {" You may transpose any case in the active VERDA data",
                                ui::fmt("    file from case number 1 to case number %5d", active_.ncases()),
                                " Enter the case number you wish to transpose :"},
                               {{.line = 2, .column = 48, .low = 1, .high = active_.ncases(), .width = 5}});
    if (!c) return;
    ui::ListRequest list;
    bool text = false;
    for (;;) {
        Hint hint(kit_, "GET_TRV2", 72,
                  {ui::fmt(" Enter the variables you wish to transpose from case number %5d of the", (*c)[0]),
                   "    active VERDA data file",
                   " Keep in mind, however, that the variables must all be of the same type"},
                  19);
        list.capacity = active_.nvars();
        if (ui::choose_variables(kit_, &active_, list) != 0) return;
        text = active_.var(list.items[0])->is_text();
        const bool same = std::all_of(list.items.begin(), list.items.end(),
                                      [&](int v) { return active_.var(v)->is_text() == text; });
        if (!same)
            refuse(kit_, "ERROR : All of the variables must be of the same type");
        else if (count_of(*dest_, text) == 0)
            refuse(kit_, ui::fmt("ERROR : There are no %s variables in the destination file", type_name(text).c_str()));
        else
            break;
    }
    const int n = list.count();
    const auto t = ask_numbers(
        kit_, "DEV_TRBD", 77,
        {" You must specify a variable in the destination file to be the destination", "    variable",
         " The destination variable may be any variable in the range from variable",
         ui::fmt("    number 1 to variable number %3d and must be of type %s", dest_->nvars(), type_name(text).c_str()),
         " Enter the destination variable number :",
         " You must specify a case in the destination file to be the first destination", "    case",
         " The destination case may be any case in the range from case number 1 to",
         ui::fmt("    case number %5d", next_case_ + 1), " Enter the first destination case number :"},
        {{.line = 4, .column = 42, .low = 1, .high = dest_->nvars(), .variables_of = dest_.get()},
         {.line = 9, .column = 45, .low = 1, .high = next_case_ + 1, .width = 5}},
        [&](const std::vector<int>& v) {
            if (dest_->var(v[0])->is_text() == text) return true;
            refuse(kit_, ui::fmt("ERROR : The variable must be of type %s", type_name(text).c_str()));
            return false;
        });
    if (!t) return;
    const int f = (*t)[1];
    if (!in_limit(f + n - 1)) return;
    std::vector<datafile::VarValue> values;
    for (int v : list.items) {
        datafile::VarValue value;
        if (!read_value(v, (*c)[0], value)) return;
        values.push_back(value);
    }
    log(fill_record((*t)[0], f, f + n - 1, values), f + n - 1);
}

void Transpos::fill()
{
    const bool has_numeric = count_of(active_, false) > 0, has_text = count_of(active_, true) > 0;
    const auto t = ask_numbers(
        kit_, "DES_TRVB", 75,
        {" You may fill any variable in the destination file from variable number 1",
         ui::fmt("    to variable number %3d", dest_->nvars()),
         " Enter the variable number you wish to fill in the destination file :",
         " You may fill any number of cases of your variable beginning with any case",
         ui::fmt("    from case number 1 to case number %5d", next_case_ + 1),
         " Enter the first case number and the last case number",
         "           First case :                          Last case :"},
        {{.line = 2, .column = 71, .low = 1, .high = dest_->nvars(), .variables_of = dest_.get()},
         {.line = 6, .column = 24, .low = 1, .high = next_case_ + 1, .width = 5},
         {.line = 6, .column = 61, .low = 1, .high = 9999, .width = 5}},
        [&](const std::vector<int>& n) {
            const bool text = dest_->var(n[0])->is_text();
            if (text && !has_text)
                refuse(kit_, "ERROR : The variable type must be NUMERIC");
            else if (!text && !has_numeric)
                refuse(kit_, "ERROR : The variable type must be TEXT");
            else if (n[2] < n[1])
                refuse(kit_, "ERROR : The first case must be less than or equal to the last case");
            else
                return true;
            return false;
        });
    if (!t) return;
    const int target = (*t)[0], first = (*t)[1], last = (*t)[2];
    if (!in_limit(last)) return;
    const bool text = dest_->var(target)->is_text();
    const auto s = ask_numbers(
        kit_, "FIL_TRB1", 76,
        {ui::fmt(" You may fill variable %3d of the destination file with a value from the", target),
         "    active VERDA data file",
         ui::fmt(" You may use any variable from variable number 1 to variable number %3d", active_.nvars()),
         ui::fmt("    and any case from case number 1 to case number %5d", active_.ncases()),
         " Keep in mind, however, that the type of the destination variable and the", "    fill value must match",
         " Enter the variable number from which you wish to get the fill value :",
         " Enter the case number from which you wish to get the fill value :"},
        {{.line = 6, .column = 71, .low = 1, .high = active_.nvars(), .variables_of = &active_},
         {.line = 7, .column = 71, .low = 1, .high = active_.ncases(), .width = 5}},
        [&](const std::vector<int>& n) {
            if (active_.var(n[0])->is_text() == text) return true;
            refuse(kit_, "ERROR : Variable types do not match");
            return false;
        });
    if (!s) return;
    datafile::VarValue value;
    if (!read_value((*s)[0], (*s)[1], value)) return;
    log(fill_record(target, first, last, std::vector<datafile::VarValue>(static_cast<std::size_t>(last - first + 1), value)),
        last);
}

bool Transpos::save()
{
    if (saved_) {
        tell(kit_, "No changes have been made since the last save");
        return true;
    }
    std::string text;
    if (!log_.read(text)) {
        ui::errbox(kit_, "TRANPOS", "ERROR : Could not read intermediate file", 0, 0);
        return false;
    }
    const ReplayOutcome out = replay(text, *dest_);
    switch (out.kind) {
    case ReplayOutcome::Kind::done: break;
    case ReplayOutcome::Kind::unreadable_log:
        ui::message_error(kit_, "TRANPOS", "ERROR : Could not read intermediate file");
        return false;
    case ReplayOutcome::Kind::unreadable_case:
        ui::errbox(kit_, kErrorTitle, ui::fmt("ERROR : Unable to read %d case", out.case_number), 0, 0);
        return false;
    case ReplayOutcome::Kind::store_failed:
        ui::errbox(kit_, kErrorTitle, ui::fmt("ERROR : %s() failed", out.failed_call), 0, 0);
        return false;
    }
    tell(kit_, "The changes have been stored in the destination file");
    saved_ = true;
    next_case_ = dest_->ncases();
    if (!log_.create()) {
        ui::errbox(kit_, kTitle, "ERROR : Cannot open intermediate file", 0, 0);
        detach();
    }
    return true;
}

void Transpos::delete_changes()
{
    if (saved_) {
        tell(kit_, "No changes have been made since the last save");
        return;
    }
    tell(kit_, "All changes that you made since your last SAVE are to be DELETED");
    if (ui::ask_yes_no(kit_, kTitle, "Do you wish to delete all changes since your last SAVE :") != 1) {
        tell(kit_, "No changes were deleted");
        return;
    }
    if (!log_.create()) {
        ui::errbox(kit_, kTitle, "ERROR : Cannot open intermediate file", 0, 0);
        detach();
        return;
    }
    next_case_ = dest_->ncases();
    saved_ = true;
    tell(kit_, "All changes since the last SAVE have been DELETED");
}

int Transpos::quit()
{
    ui::clear_screen(kit_);
    int result = 0;
    if (attached_ && !saved_) {
        const int seen = ui::notice_box(kit_, nullptr,
                                        {"", " If you return to the subprogram menu without saving the changes you ",
                                         " have made since the last SAVE those changes will be LOST!!! ", ""},
                                        0, 0, ui::msgbox_style());
        const int answer =
            seen == -1 ? -1 : ui::ask_yes_no(kit_, kTitle, "Do you wish to save changes made since the last save :");
        if (answer == 1) save();
        if (answer < 0) result = 1;
    }
    detach();
    return result;
}

int Transpos::run()
{
    ui::Field title = services::make_title_panel(
        {.name = "HED_TRBD",
         .column = 3,
         .width = 75,
         .spaced_name = "T R A N S P O S",
         .purpose = {"   Purpose:", "      Make changes in data files through transfer and conversion of values."}});
    services::show_title_panel(kit_, title);
    if (active_.ncases() == 0) {
        refuse(kit_, "ERROR : Transpos requires an active VERDA data file with defined cases");
        return 0;
    }
    ui::Field box = ui::make_field({.name = "MENUTRBK", .column = 10, .row = 4, .width = 61, .height = 17,
                                    .level = 1, .flags = ui::field_role::panel, .colour = 0,
                                    .title = "~4~~A~ TRANSPOS ~3~~"});
    ui::Field items = ui::make_field(
        {.name = "MENUTRFD", .column = 11, .row = 5, .width = 59, .height = 15, .level = 2,
         .flags = ui::field_role::text, .colour = 0, .buffer_rows = 15,
         .text = "1_Attach_a_destination_file_for_saving_changes_____________\n\n"
                 "2_Transfer_variables_and_cases_intact______________________\n\n"
                 "3_Convert_a_variable_to_a_case_____________________________\n\n"
                 "4_Convert_a_case_to_a_variable_____________________________\n\n"
                 "5_Fill_cases_of_a_variable_with_a_value_from_current_file__\n\n"
                 "6_Save_the_changes_to_the_destination_file_________________\n\n"
                 "7_Delete_all_changes_made_since_the_last_save______________\n\n"
                 "Q_Quit_____________________________________________________"});
    int current = 1;
    for (;;) {
        ui::clear_screen(kit_);
        ui::Menu menu{&box, nullptr, &items};
        const int item = ui::pick_menu(kit_, menu, current, 0);
        if (item <= 0 || item == 8) return quit();
        current = item;
        ui::clear_screen(kit_);
        if (item >= 2 && !attached_) {
            refuse(kit_, "ERROR : Destination file required");
            continue;
        }
        switch (item) {
        case 1: attach(); break;
        case 2: transfer(); break;
        case 3: variable_to_case(); break;
        case 4: case_to_variable(); break;
        case 5: fill(); break;
        case 6: save(); break;
        case 7: delete_changes(); break;
        default: break;
        }
    }
}

} // namespace

int transpos_entry(ui::Kit& kit, datafile::DataFile* active)
{
    if (active == nullptr) return 1;
    Transpos t(kit, *active);
    return t.run();
}

} // namespace datamgmt::transpos
