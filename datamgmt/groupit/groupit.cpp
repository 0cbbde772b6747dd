#include "datamgmt/groupit/groupit.h"

#include <new>
#include <optional>
#include <vector>

#include "datafile/missing_value.h"
#include "datafile/rewrite.h"
#include "datafile/selection.h"
#include "datamgmt/groupit/groupit_groups.h"
#include "datamgmt/groupit/groupit_report.h"
#include "services/case_pass.h"
#include "services/panels.h"
#include "services/report_file_sink.h"
#include "services/variable_fields.h"
#include "ui/define_vars/getdef.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/format/fmt.h"
#include "ui/output/report.h"
#include "ui/progress/progress.h"
#include "ui/select/get_case_range.h"
#include "ui/text/field_numbers.h"

namespace datamgmt::groupit {

namespace {

constexpr const char* kTitle = "GROUPIT";
constexpr const char* kErrorTitle = "Press <ENTER> to continue";

struct Request {
    int quantitative = 0, group = 0;
    std::vector<double> limits;  // groups 1 .. G - 1
    int first = 0, last = 0;
};

void refuse(ui::Kit& kit, const std::string& text) { ui::message_error(kit, kErrorTitle, text); }

// The lines of a notice, an empty one first and last; false after Esc.
bool notice(ui::Kit& kit, const char* a, const char* b)
{
    return ui::notice_box(kit, nullptr, {"", a, b, ""}, 0, 0, ui::msgbox_style()) != -1;
}

// One variable-number field in its box, empty at first; false after Esc.
bool ask_number(ui::Kit& kit, const datafile::DataFile& df, ui::Field& box, ui::Field& number, int row)
{
    number.set_text("");
    return services::ask_variable_number(kit, df, box, number, row) == 0;
}

enum class Type { numeric, text, unreadable };

Type type_of(ui::Kit& kit, const datafile::DataFile& df, int n)
{
    datafile::VarInfo info;
    if (datafile::gettxt(df, n, info) != 0) {
        ui::errbox(kit, kErrorTitle, "ERROR : gettxt() failed", 0, 0);
        return Type::unreadable;
    }
    if (info.is_text()) {
        refuse(kit, ui::fmt("ERROR : Number %d is a TEXT variable", n));
        return Type::text;
    }
    return Type::numeric;
}

// Asks again until a numeric variable is given; false after Esc or a
// variable that cannot be read.
bool ask_quantitative(ui::Kit& kit, const datafile::DataFile& df, Request& r)
{
    ui::Field box = services::make_panel_box(
        "QAN_GRBD", 1, 1, 63, 3, 3,
        "\n" + services::with_range(" Enter the number of the QUANTITATIVE variable (1 -   ) :", df.nvars()));
    ui::Field number = services::make_number_field("QAN_GRVR", 59, 2, 4);
    for (;;) {
        if (!ask_number(kit, df, box, number, 0)) return false;
        const int n = services::field_number(number);
        const Type t = type_of(kit, df, n);
        if (t == Type::unreadable) return false;
        if (t == Type::numeric) {
            r.quantitative = n;
            return true;
        }
    }
}

enum class Answer { given, again, quantitative_again, left };

// The define question, then the group variable.
Answer ask_group(ui::Kit& kit, datafile::DataFile& df, Request& r)
{
    if (!notice(kit, " You may define a new variable to contain the groups ", " or you may use an existing variable. "))
        return Answer::left;
    if (ui::getdef(kit, df) == 1) return Answer::left;
    ui::Field help = services::make_panel_box("GV_GRHP", 1, 6, 77, 5, 2,
                                              "\n Enter the number of the variable you want transformed into a GROUP variable"
                                              "\n You may overwrite an existing variable"
                                              "\n You may not use your QUANTITATIVE variable number");
    ui::Form help_form;
    help_form.frame = &help;
    ui::form_open(kit, help_form, kTitle, 2, 0);
    ui::Field box = services::make_panel_box(
        "GRP_GRBD", 1, 13, 56, 3, 3,
        "\n" + services::with_range(" Enter the number of the GROUP variable (1 -   ) :", df.nvars()));
    ui::Field number = services::make_number_field("GRP_GRVR", 52, 14, 4);
    const bool given = ask_number(kit, df, box, number, 12);
    ui::form_close(kit, help_form);
    if (!given) return Answer::left;
    const int n = services::field_number(number);
    const Type t = type_of(kit, df, n);
    if (t == Type::unreadable) return Answer::left;
    if (t == Type::text) return Answer::again;
    if (n == r.quantitative) {
        refuse(kit, "ERROR : QUANTITATIVE and GROUP variables can not be the same variable");
        return Answer::quantitative_again;
    }
    r.group = n;
    return Answer::given;
}

// The number of groups; nullopt after Esc.
std::optional<int> ask_group_count(ui::Kit& kit)
{
    ui::Field help = services::make_panel_box("NG_GRHP", 1, 1, 47, 4, 2,
                                              "\n Enter the number of groups that you will form"
                                              "\n The last group's high limit is set at 999999");
    std::string prompt = " Enter the number of groups (1 -    ) :";
    services::write_into(prompt, prompt.find("(1 - ") + 5, ui::fmt("%3d)", kMaxGroups));
    ui::Field box = services::make_panel_box("NUM_GRBD", 1, 7, 45, 3, 3, "\n" + prompt);
    ui::Field number = services::make_number_field("NUM_GRLM", 41, 8, 4);
    ui::Form help_form;
    help_form.frame = &help;
    ui::Form form;
    form.frame = &box;
    form.entries = {{&number, {}, {}}};
    ui::form_open(kit, help_form, kTitle, 2, 0);
    ui::set_field_range(number, 1, kMaxGroups - 1);
    ui::form_open(kit, form, kTitle, 12, 0);
    const int rc = ui::form_run(kit, form);
    ui::form_close(kit, form);
    ui::form_close(kit, help_form);
    if (rc != 0) return std::nullopt;
    return services::field_number(number);
}

// The high limits of groups 1 .. groups - 1; false after Esc.
bool ask_limits(ui::Kit& kit, int groups, std::vector<double>& limits)
{
    ui::Field help = services::make_panel_box("LM_GRHP", 1, 12, 57, 4, 2,
                                              "\n Enter the high limits for each group in ascending order"
                                              "\n The last group's high limit is set at 999999");
    ui::Field box = services::make_panel_box("LIM_GRBD", 1, 18, 60, 4, 3,
                                             "\n Enter the high limit for group (   ) in the GROUP variable"
                                             "\n              Low :               High :");
    ui::Field group = services::make_display_field("LIM_GRBK", 34, 19, 3, 4);
    ui::Field low = services::make_display_field("LIM_GRLW", 21, 20, 6, 4);
    ui::Field high = ui::make_field({.name = "LIM_GRVL", .column = 42, .row = 20, .width = 6, .level = 4,
                                     .flags = ui::field_role::text_input | ui::field_flag::replace_first,
                                     .colour = 1, .extension = true});
    ui::Form help_form;
    help_form.frame = &help;
    ui::Form form;
    form.frame = &box;
    form.entries = {{&group, {}, {}}, {&low, {}, {}}, {&high, ui::check_number, {}}};
    ui::form_open(kit, help_form, kTitle, 2, 0);
    ui::form_open(kit, form, kTitle, 12, 0);
    bool given = true;
    double previous = 0.0;
    for (int i = 1; i < groups && given;) {
        high.set_text("");
        group.set_text(ui::fmt("%3d", i));
        low.set_text(ui::fmt("%6.2lf", previous));
        for (ui::Field* f : {&group, &low, &high}) ui::show_field(kit, *f, ui::show_mode::redraw);
        if (ui::form_run(kit, form) != 0) {
            given = false;
            break;
        }
        const double limit = ui::read_real(high.text());
        if (!limit_accepted(previous, limit)) {
            refuse(kit, "ERROR : Group limits must be in ascending order");
            continue;
        }
        limits.push_back(limit);
        previous = limit;
        ++i;
    }
    ui::form_close(kit, form);
    ui::form_close(kit, help_form);
    return given;
}

bool ask(ui::Kit& kit, datafile::DataFile& df, Request& r)
{
    if (!notice(kit, " GROUPIT also counts and prints the number of observations ",
                " in each group.  You can have a maximum of 100 groups. "))
        return false;
    for (bool quantitative = true;;) {
        if (quantitative && !ask_quantitative(kit, df, r)) return false;
        const Answer a = ask_group(kit, df, r);
        if (a == Answer::left) return false;
        if (a == Answer::given) break;
        quantitative = a == Answer::quantitative_again;
    }
    const std::optional<int> groups = ask_group_count(kit);
    if (!groups) return false;
    try {
        r.limits.reserve(static_cast<std::size_t>(*groups));
    } catch (const std::bad_alloc&) {
        refuse(kit, "ERROR : Insufficient memory");
        return false;
    }
    if (!ask_limits(kit, *groups, r.limits)) return false;
    r.first = r.last = 0;
    return ui::get_case_range(kit, &df, r.first, r.last) == 0;
}

// Writes every selected case's group number through a rewrite of the whole
// pair, so that a kill leaves the file as it was or grouped, and a failure
// (its box shown, false returned) leaves it as it was.
bool write_groups(ui::Kit& kit, datafile::DataFile& df, const Request& r, GroupTable& table)
{
    ui::Progress progress(kit);
    progress.start();
    const float missing = datafile::missing_value();
    const char* failed = nullptr;
    datafile::PairRewrite w;
    if (w.begin(df) != 0) failed = "putcase";
    for (int n = 1; n <= df.ncases() && failed == nullptr; ++n) {
        if (datafile::getcase(df, n) != 0) {
            failed = "getcase";
            break;
        }
        if (n >= r.first && n <= r.last) {
            progress.update(n);
            if (n == r.last && n % 10 != 0) progress.show(n);
            if (datafile::case_selected() != 0) {
                const std::optional<float> value = services::numeric_value(df, r.quantitative);
                datafile::VarValue g =
                    datafile::VarValue::of_number(value ? static_cast<float>(table.add(*value)) : missing);
                if (datafile::putvar(df, r.group, g) != 0) {
                    failed = "putvar";
                    break;
                }
            }
        }
        if (w.put(df.casebuf()) != 0) failed = "putcase";
    }
    if (failed == nullptr && w.commit(df) != 0) failed = "putcase";
    progress.close();
    if (failed == nullptr) return true;
    ui::errbox(kit, kErrorTitle, ui::fmt("ERROR : %s() failed", failed), 0, 0);
    return false;
}

int run(ui::Kit& kit, datafile::DataFile& df)
{
    ui::Field title = services::make_title_panel({.name = "HED_GRBD",
                                                  .height = 10,
                                                  .spaced_name = " G R O U P I T ",
                                                  .purpose = {"   Purpose:",
                                                              "      Create group variables from existing variables."}});
    services::show_title_panel(kit, title);
    ui::Field esc = ui::make_field({.name = "ESC_GRBD", .column = 1, .row = 1, .width = 48, .height = 3, .level = 1,
                                    .flags = ui::field_role::panel, .colour = 0,
                                    .text = "\n Press <ESC> to return to the main program menu \n"});
    ui::Form frame;
    frame.frame = &esc;
    ui::form_open(kit, frame, kTitle, 20, 0);
    Request r;
    if (!ask(kit, df, r)) {
        ui::form_close(kit, frame);
        return 1;
    }
    GroupTable table(r.limits);
    const bool written = write_groups(kit, df, r, table);
    ui::form_close(kit, frame);
    if (!written) return 1;

    ui::Report report;
    if (!report.open(kit)) return 1;
    services::ReportFileSink sink(report);
    write_groupit_report(sink,
                         {.codes = services::configured_printer_codes(),
                          .data_file_name = df.name(),
                          .title = df.title(),
                          .first = r.first,
                          .last = r.last,
                          .quantitative = r.quantitative,
                          .group = r.group},
                         table);
    report.finish(kit);
    return 0;
}

} // namespace

int groupit_entry(ui::Kit& kit, datafile::DataFile* active)
{
    if (active == nullptr) return 1;
    return run(kit, *active);
}

} // namespace datamgmt::groupit
