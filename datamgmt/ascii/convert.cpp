#include "datamgmt/ascii/convert.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "datafile/ascii_layout.h"
#include "datafile/errors.h"
#include "datafile/missing_value.h"
#include "datafile/selection.h"
#include "datamgmt/ascii/panels.h"
#include "services/panels.h"
#include "services/variable_fields.h"
#include "ui/define_vars/getdef.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/format/fmt.h"
#include "ui/progress/progress.h"
#include "ui/kit/key_codes.h"
#include "ui/select/choose_variables.h"
#include "ui/select/get_case_range.h"
#include "ui/select/getlist.h"
#include "datafile/cp437.h"

namespace datamgmt::ascii {

namespace {

constexpr const char* kExportTitle = "VERDA to ASCII";
constexpr const char* kImportTitle = "ASCII to VERDA";

struct Format {
    int left = 0, right = 0, spaces = 0;
};

void format_help(ui::Kit& kit)
{
    ui::notice_box(kit, "~4~~A~ HELP (press SPACEBAR to continue) ~3~~",
                   {" The left value controls the minimum number of characters to be printed ",
                    " to the left of the decimal point for numeric variables or the total ",
                    " number of characters for a text variable ",
                    " The right value is the number of characters allowed to be printed to ",
                    " the right of the decimal point ( the number of significant digits ). ",
                    " Note that this value can cause the number to be rounded when the ",
                    " left value is greater than 0. ",
                    " The separating spaces are the number of blank spaces following the ",
                    " number or text before the delimiting comma . "},
                   0, 0, ui::msgbox_style());
}

// The formats of the chosen variables; nullopt when a description could not
// be read.
std::optional<std::vector<Format>> ask_formats(ui::Kit& kit, const datafile::DataFile& df,
                                               const std::vector<int>& vars)
{
    std::vector<Format> formats(vars.size());
    ui::Field escop = make_escop();
    escop.row = 18;
    services::OpenWindow escop_window(kit, escop);
    ui::Field frame = make_pre_bord(), list = make_pre_list();
    ui::Field head = make_phead(), tail = make_ptail(), space = make_pspace();
    ui::set_field_range(head, 0, 65);
    ui::set_field_range(tail, 0, 15);
    ui::set_field_range(space, 0, 5);
    auto help = [](ui::Kit& k, ui::Field&) {
        format_help(k);
        return 0;
    };
    ui::Form form{&frame, "0", {{&head, {}, help}, {&tail, {}, help}, {&space, {}, help}}};
    ui::form_open(kit, form, "Press <F1> for help", 0, frame.column);
    list.row += frame.row - 1;
    bool all_same = false;
    Format shown;
    std::optional<std::vector<Format>> result = formats;
    for (std::size_t i = 0; i < vars.size(); ++i) {
        if (all_same) {
            (*result)[i] = shown;
            continue;
        }
        datafile::VarInfo info;
        if (datafile::gettxt(df, vars[i], info) != 0) {
            ui::errbox(kit, kExportTitle, "ERROR : gettxt() failed", 0, 0);
            result.reset();
            break;
        }
        list.set_text(ui::fmt("%3d    %.30s", vars[i], info.description.c_str()));
        ui::show_field(kit, list, ui::show_mode::draw);
        head.set_text(ui::fmt("%2d", info.left));
        tail.set_text(ui::fmt("%2d", info.right + 1));
        space.set_text(" 0");
        for (ui::Field* f : {&head, &tail, &space}) ui::show_field(kit, *f, ui::show_mode::redraw);
        all_same = ui::form_run(kit, form) != 0;
        shown = {services::field_number(head), services::field_number(tail), services::field_number(space)};
        (*result)[i] = shown;
    }
    ui::form_close(kit, form);
    ui::clear_field_range(head);
    ui::clear_field_range(tail);
    ui::clear_field_range(space);
    return result;
}

std::string format_value(const datafile::VarValue& v, const Format& f)
{
    std::string s;
    if (v.is_text())
        s = ui::fmt("%*.*s", f.left, f.left, v.text.c_str());
    else
        s = ui::fmt("%*.*f", f.left + f.right + 1, f.right, static_cast<double>(v.number));
    return s + std::string(static_cast<std::size_t>(f.spaces), ' ');
}

bool write_lines(std::FILE* out, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines) {
        const std::string utf8 = datafile::cp437_to_utf8(line) + '\n';
        if (std::fwrite(utf8.data(), 1, utf8.size(), out) != utf8.size())
            return false;
    }
    return true;
}

} // namespace

int export_ascii(ui::Kit& kit, datafile::DataFile& df, std::FILE* out)
{
    ui::ListRequest request;
    {
        ui::Field hint = make_m_esc();
        hint.row = 20;
        services::OpenWindow window(kit, hint);
        request.capacity = df.nvars();
        if (ui::choose_variables(kit, &df, request) != 0)
            return 1;
    }
    int first = 0, last = 0;
    if (ui::get_case_range(kit, &df, first, last) != 0)
        return 1;
    const std::optional<std::vector<Format>> formats = ask_formats(kit, df, request.items);
    if (!formats)
        return 1;

    ui::Progress progress(kit);
    progress.start();
    datafile::LayoutWriter writer;
    std::optional<std::pair<int, int>> comma_at;
    for (int n = first; n <= last; ++n) {
        if (datafile::getcase(df, n) != 0) {
            ui::errbox(kit, kExportTitle, ui::fmt("ERROR : Unable to read %d case", n), 0, 0);
            return 1;
        }
        progress.update(n);
        if (!datafile::case_selected())
            continue;
        for (std::size_t i = 0; i < request.items.size(); ++i) {
            datafile::VarValue v;
            if (datafile::getvar(df, request.items[i], v) != 0) {
                ui::errbox(kit, "Press <ENTER> to continue", "ERROR : getvar() failed", 0, 0);
                return 1;
            }
            if (v.is_text() && !comma_at && v.text.find(',') != std::string::npos)
                comma_at = {n, request.items[i]};
            if (!write_lines(out, writer.add(format_value(v, (*formats)[i]), i + 1 == request.items.size()))) {
                datafile::set_error_from_errno();
                ui::errbox(kit, kExportTitle, "ERROR : Could not write data to file", 0, 0);
                return 1;
            }
        }
    }
    if (comma_at)
        ui::msgbox(kit, kExportTitle,
                   ui::fmt("WARNING : Case %d, variable %d holds a comma: it reads back as two values",
                           comma_at->first, comma_at->second),
                   0, 0);
    return 0;
}

namespace {

// Asks for new variables and defines them. False after Esc or a failure.
bool new_variables(ui::Kit& kit, datafile::DataFile& df)
{
    if (df.free() <= 0)
        return true;
    ui::Field box = make_get_asbd(), number = make_get_asnm();
    number.set_text("");
    ui::set_field_range(number, 0, df.free());
    ui::Form form{&box, "0", {{&number, {}, {}}}};
    ui::form_open(kit, form, kImportTitle, box.row, box.column);
    const int rc = ui::form_run(kit, form);
    ui::form_close(kit, form);
    ui::clear_field_range(number);
    if (rc != 0)
        return false;
    const int count = services::field_number(number);
    for (int i = 0; i < count; ++i) {
        const int before = df.nvars();
        if (ui::defvar(kit, df) != 0)
            return false;
        if (df.nvars() == before)
            break;  // the define form was left: no more new variables
    }
    return true;
}

bool ask_targets(ui::Kit& kit, datafile::DataFile& df, ui::ListRequest& request)
{
    ui::Field hint = make_a_esc();
    hint.row = 20;
    services::OpenWindow window(kit, hint);
    request.capacity = df.nvars();
    request.text_width_limit = 65;
    request.variables = true;
    request.low = 1;
    request.high = df.nvars();
    request.title = kImportTitle;
    return ui::getlist(kit, &df, request) == 0 && request.count() > 0;
}

// The first case to fill, 0 after Esc.
int ask_first_case(ui::Kit& kit, const datafile::DataFile& df)
{
    const int n = df.ncases();
    std::vector<std::string> lines;
    if (n == 0)
        lines = {"", " You can enter data beginning with case number " + ui::fmt("%3d", 1) + " ", ""};
    else
        lines = {"", " You can enter data from case number 1 to " + ui::fmt("%3d", n) + " (existing cases) ",
                 " or to new cases beginning with case number " + ui::fmt("%3d", n + 1) + " ", ""};
    if (ui::notice_box(kit, nullptr, lines, 0, 0, ui::msgbox_style()) == -1)
        return 0;
    if (n == 0)
        return 1;
    const int append = ui::ask_yes_no(kit, "ASCII", "Do you want to add cases to the end of the file :");
    if (append == -1)
        return 0;
    if (append == 1)
        return n + 1;
    ui::Field box = make_cas_asbd(), number = make_cas_asnm();
    number.set_text("");
    ui::set_field_range(number, 1, n + 1);
    ui::Form form{&box, "0", {{&number, {}, {}}}};
    ui::form_open(kit, form, "Press <F1> for help", box.row, box.column);
    const int rc = ui::form_run(kit, form);
    ui::form_close(kit, form);
    ui::clear_field_range(number);
    return rc != 0 ? 0 : services::field_number(number);
}

// 1 yes, 0 no, -1 Esc.
int ask_logger(ui::Kit& kit)
{
    if (ui::notice_box(kit, nullptr,
                       {"", " An ASCII file may come from a data logging device such as a DATAMYTE ",
                        " or POLYCORDER. ",
                        " The first few lines of these files usually contain label information ",
                        " which should be skipped. ",
                        " If your file is from a data logger, respond yes to the following question. ",
                        " Then as the file is read, each line will be displayed and you will have ",
                        " the option to include or ignore it. ",
                        " Once you decide to include a line, the remaining lines will be included ",
                        " without prompting. ", ""},
                       0, 0, ui::msgbox_style()) == -1)
        return -1;
    return ui::ask_yes_no(kit, "ASCII", "Is the ASCII file from a data logger :");
}

// Fills the cases value by value.
class Filler {
public:
    Filler(ui::Kit& kit, datafile::DataFile& df, std::vector<int> targets, int first)
        : kit_(kit), df_(df), targets_(std::move(targets)), next_case_(first)
    {
    }
    // False when the import has to stop (an error box was shown).
    bool add(const std::string& value)
    {
        const int n = targets_[slot_];
        const datafile::VarInfo* info = df_.var(n);
        datafile::VarValue v;
        if (info->is_text()) {
            v = datafile::VarValue::of_text(value.substr(0, static_cast<std::size_t>(info->width)));
        } else if (value.empty()) {
            v = datafile::VarValue::of_number(datafile::missing_value());
        } else {
            // A number the file cannot hold is refused before a case is
            // appended for it, so that no blank case is left behind.
            const std::optional<double> x = datafile::leading_number(value);
            if (!x || std::fabs(*x) > static_cast<double>(FLT_MAX)) {
                datafile::fail_with_text("Number too large to store in a data file");
                return put_failed(slot_ == 0 ? next_case_ : case_, n);
            }
            v = datafile::VarValue::of_number(static_cast<float>(*x));
        }
        if (slot_ == 0 && !begin_case())
            return false;
        if (datafile::putvar(df_, n, v) != 0)
            return put_failed(case_, n);
        if (++slot_ == targets_.size())
            return end_case();
        return true;
    }
    // Writes a case that was begun. False after an error box.
    bool finish() { return slot_ == 0 || end_case(); }
    int written() const { return written_; }

private:
    bool put_failed(int case_number, int n)
    {
        ui::errbox(kit_, kImportTitle, ui::fmt("ERROR : putvar() failed (case %d, variable %d)", case_number, n), 0, 0);
        return false;
    }
    bool begin_case()
    {
        case_ = next_case_;
        if (case_ > df_.ncases()) {
            if (datafile::blankcase(df_) != 0) {
                ui::errbox(kit_, kImportTitle, "ERROR : blankcase() failed", 0, 0);
                return false;
            }
            case_ = df_.curcase();
        } else if (datafile::getcase(df_, case_) != 0) {
            ui::errbox(kit_, kImportTitle, ui::fmt("ERROR : Unable to read %d case", case_), 0, 0);
            return false;
        }
        return true;
    }
    bool end_case()
    {
        slot_ = 0;
        if (datafile::putcase(df_, case_) != 0) {
            ui::errbox(kit_, kImportTitle, "ERROR : putcase() failed", 0, 0);
            return false;
        }
        ++written_;
        next_case_ = case_ + 1;
        return true;
    }

    ui::Kit& kit_;
    datafile::DataFile& df_;
    std::vector<int> targets_;
    std::size_t slot_ = 0;
    int next_case_ = 1, case_ = 0, written_ = 0;
};

} // namespace

int import_ascii(ui::Kit& kit, datafile::DataFile& df, std::FILE* in)
{
    if (!new_variables(kit, df))
        return 1;
    ui::ListRequest request;
    if (!ask_targets(kit, df, request))
        return 1;
    const int first = ask_first_case(kit, df);
    if (first == 0)
        return 1;
    const int logger = ask_logger(kit);
    if (logger == -1)
        return 1;
    bool asking = logger == 1;

    Filler filler(kit, df, request.items, first);
    int missing = 0;
    bool stopped = false, cancelled = false;
    {
        ui::Progress progress(kit);
        progress.start();
        std::string raw;
        bool had_end = false;
        int line_number = 0;
        for (;;) {
            const int r = datafile::read_whole_line(in, raw, had_end);
            if (r == 0)
                break;
            if (r < 0) {
                if (r == -1)
                    datafile::set_error_from_errno();
                else
                    datafile::fail_with_text(ui::fmt("line %d is longer than 1048576 characters", line_number + 1));
                ui::errbox(kit, "ASCII", "ERROR : Could not read data from file", 0, 0);
                break;
            }
            ++line_number;
            const std::string line = datafile::import_line_text(raw, missing);
            const datafile::LineValues got = datafile::read_line_values(line, had_end);
            if (got.end_mark)
                break;
            if (got.values.empty())
                continue;
            if (asking) {
                const std::string shown = line.substr(0, line.find_first_of("\r\n"));
                const int w = static_cast<int>(std::min<std::size_t>(shown.size(), 45));
                const int answer = ui::ask_yes_no(kit, "ASCII", ui::fmt("INCLUDE THIS LINE : %*.*s :", w, 45, shown.c_str()));
                if (answer == -1) {
                    cancelled = true;
                    break;
                }
                if (answer == 0)
                    continue;
                asking = false;
            }
            for (const std::string& v : got.values)
                if (!filler.add(v)) {
                    stopped = true;
                    break;
                }
            if (stopped)
                break;
            progress.update(filler.written());
        }
    }
    if (!stopped && !cancelled && !filler.finish())
        stopped = true;
    if (cancelled)
        return 1;
    if (missing > 0)
        ui::msgbox(kit, kImportTitle,
                   ui::fmt("%d characters that code page 437 lacks were read as \"?\"", missing), 0, 0);
    ui::msgbox(kit, kImportTitle, ui::fmt("%d cases have been transferred", filler.written()), 0, 0);
    return stopped ? 1 : 0;
}

} // namespace datamgmt::ascii
