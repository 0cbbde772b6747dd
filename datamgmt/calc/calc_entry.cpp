#include <unistd.h>

#include <algorithm>
#include <any>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "datafile/errors.h"
#include "datafile/missing_value.h"
#include "datafile/rewrite.h"
#include "datafile/selection.h"
#include "datamgmt/calc/calc.h"
#include "datamgmt/calc/fnc_file.h"
#include "datamgmt/calc/formula.h"
#include "datamgmt/calc/panels.h"
#include "datamgmt/files/work_backup.h"
#include "services/fileopts/dir_search.h"
#include "services/panels.h"
#include "ui/define_vars/getdef.h"
#include "ui/dialogs/dialogs.h"
#include "ui/files/file_names.h"
#include "ui/format/fmt.h"
#include "ui/select/get_case_range.h"
#include "ui/select/sel_list.h"
#include "ui/text/text.h"

namespace datamgmt::calc {

namespace {

constexpr const char* kTitle = "CALC";
constexpr const char* kFatalTitle = "CALC: Fatal Error, Restoring File's Original Contents";
constexpr const char* kLeft = "These backups are left in your data directory with extensions @TX and @DA.";

enum class Outcome { cancelled, done, restored, kept };

// The formula and the generator live as long as the kit, for the program run.
CalcSession& session(ui::Kit& kit)
{
    std::any& slot = kit.run_state()["CALC"];
    if (!slot.has_value())
        slot = std::make_shared<CalcSession>();
    return *std::any_cast<std::shared_ptr<CalcSession>&>(slot);
}

// The values of the open file for the evaluator; other cases (LAG, LEAD)
// are read and the current case read again afterwards. The file is
// rewritten only at the end of the pass, so the destination's values of
// cases already done come from `done`, as the file will hold them.
class FileValues : public CaseContext {
public:
    FileValues(datafile::DataFile& df, int c, int destination, const std::vector<std::optional<float>>& done)
        : df_(df), case_(c), destination_(destination), done_(done)
    {
    }
    int current_case() const override { return case_; }
    int ncases() const override { return df_.ncases(); }
    int nvars() const override { return df_.nvars(); }
    int value(int c, int n, float& out) override
    {
        const datafile::VarInfo* info = df_.var(n);
        if (!info)
            return 1;
        if (info->is_text())
            return 2;
        if (n == destination_ && c != case_ && c >= 1 && c < static_cast<int>(done_.size()) &&
            done_[static_cast<std::size_t>(c)]) {
            out = *done_[static_cast<std::size_t>(c)];
            return 0;
        }
        if (c != case_ && datafile::getcase(df_, c) != 0)
            return 1;
        datafile::VarValue v;
        const int rc = datafile::getvar(df_, n, v);
        if (c != case_ && datafile::getcase(df_, case_) != 0)
            return 1;
        if (rc != 0)
            return 1;
        out = v.number;
        return 0;
    }

private:
    datafile::DataFile& df_;
    int case_;
    int destination_;
    const std::vector<std::optional<float>>& done_;
};

void show_until_key(ui::Kit& kit, ui::Field f)
{
    ui::show_field(kit, f, ui::show_mode::window);
    ui::read_key(kit);
    ui::close_field(kit, f);
}

int choose_destination(ui::Kit& kit, datafile::DataFile& df)
{
    for (;;) {
        auto list = ui::sel_create(ui::msgbox_style(), ui::make_ms_msg(), 14, 0);
        if (!list) {
            datafile::set_error_number(datafile::kErrOutOfMemory);
            ui::errbox(kit, kTitle, "ERROR : Insufficient memory", 0, 0);
            return 0;
        }
        for (int v = 1; v <= df.nvars(); ++v) {
            const datafile::VarInfo* info = df.var(v);
            ui::sel_add(*list, ui::fmt("%-2.2d %-9.9s %-33.33s ", v, info->is_text() ? "(TEXT)   " : "(NUMERIC)",
                                       info->description.c_str()));
        }
        const bool room = df.free() > 3;
        if (room)
            ui::sel_add(*list, ui::fmt("%-2.2d --------- Define New Variable", df.nvars() + 1));
        ui::Field help = make_calc_glh();
        ui::show_field(kit, help, ui::show_mode::window);
        ui::sel_show(kit, *list, "Choose one variable (Press ESC to quit)", 2, 0);
        const ui::SelItem* item = ui::sel_run(kit, *list, 0, 0, nullptr);
        const std::string chosen = item ? item->text : std::string();
        ui::sel_close(kit, *list);
        ui::sel_free(list);
        ui::close_field(kit, help);
        if (!item)
            return 0;
        int n = std::atoi(chosen.c_str());
        if (chosen.find("--------- Define New Variable") != std::string::npos) {
            const int before = df.nvars();
            ui::defvar(kit, df);
            if (df.nvars() == before)
                continue;
            n = df.nvars();
        }
        datafile::VarInfo info;
        if (datafile::gettxt(df, n, info) != 0) {
            ui::errbox(kit, kTitle, "Error reading that variable", 0, 0);
            continue;
        }
        if (info.is_text()) {
            ui::message_error(kit, kTitle, "That is a text variable!");
            continue;
        }
        return n;
    }
}

void read_rows(const ui::Field& et, FormulaRows& rows)
{
    for (int r = 0; r < kRows; ++r) rows[static_cast<std::size_t>(r)] = et.row_text(r);
}

void write_rows(ui::Field& et, const FormulaRows& rows)
{
    for (int r = 0; r < kRows; ++r) et.set_row_text(r, rows[static_cast<std::size_t>(r)]);
}

// The formula files of the current directory and the default path; Enter
// puts the chosen one into the name field.
void list_formula_files(ui::Kit& kit, ui::Field& name)
{
    auto list = ui::sel_create(ui::msgbox_style(), ui::make_ms_msg(), 14, 0);
    if (!list)
        return;
    char cwd[4096];
    std::string here = ::getcwd(cwd, sizeof cwd) ? std::string(cwd) : std::string();
    if (!here.empty() && here.back() != '/')
        here += '/';
    std::vector<std::string> dirs{here};
    if (ui::default_directory() != here)
        dirs.push_back(ui::default_directory());
    int found = 0;
    for (const std::string& dir : dirs) {
        services::fileopts::DirSearch s;
        if (services::fileopts::dir_first(s, dir + "*.FNC") != 0)
            continue;
        for (std::string own; services::fileopts::dir_next(s, own) == 0;) {
            const std::size_t dot = own.rfind('.');
            ui::sel_add(*list, ui::fmt("%-58.58s", (dir + own.substr(0, dot)).c_str()));
            ++found;
        }
        services::fileopts::dir_end(s);
    }
    if (found == 0)
        ui::sel_add(*list, "     No files found     ");
    ui::sel_show(kit, *list, " FUNCTION FILES ", 0, 0);
    const ui::SelItem* item = ui::sel_run(kit, *list, 0, 0, nullptr);
    if (item && found > 0) {
        name.set_text(ui::trim_right(item->text.substr(1)));
        ui::show_field(kit, name, ui::show_mode::redraw);
    }
    ui::sel_close(kit, *list);
    ui::sel_free(list);
}

std::optional<std::string> ask_file_name(ui::Kit& kit, bool saving)
{
    ui::Field box = make_calc_fnb(saving);
    ui::Field name = make_calc_fn();
    services::OpenWindow open(kit, box);
    ui::show_field(kit, name, ui::show_mode::draw);
    for (;;) {
        const int code = ui::edit_field(kit, name, ui::edit_input_colour);
        if (code == ui::key::esc)
            return std::nullopt;
        if (code == ui::key::f1) {
            list_formula_files(kit, name);
            continue;
        }
        if (std::optional<std::string> n = fnc_name(name.text()))
            return n;
    }
}

void save_formula(ui::Kit& kit, const FormulaRows& rows)
{
    const std::optional<std::string> name = ask_file_name(kit, true);
    if (!name)
        return;
    int rc = EINVAL;
    for (const std::string& path : fnc_places(*name, true))
        if ((rc = save_fnc(path, rows)) == 0)
            return;
    datafile::set_error_number(rc);
    ui::errbox(kit, kTitle, "ERROR: Failure while writing file", 0, 0);
}

void load_formula(ui::Kit& kit, FormulaRows& rows)
{
    const std::optional<std::string> name = ask_file_name(kit, false);
    if (!name)
        return;
    int rc = ENOENT;
    for (const std::string& path : fnc_places(*name, false)) {
        int fd = -1;
        if ((rc = open_fnc(path, fd)) != 0)
            continue;
        if (load_fnc(fd, rows) == 0)
            return;
        rc = datafile::kErrSeeText;
        datafile::set_last_error_text("The file could not be read to its end");
        break;
    }
    datafile::set_error_number(rc);
    ui::errbox(kit, kTitle, "ERROR: Failure while reading file", 0, 0);
}

// The working formula once it passes the checks; nullopt after Esc.
std::optional<std::string> enter_formula(ui::Kit& kit, const datafile::DataFile& df, int destination,
                                         CalcSession& s)
{
    ui::Field box = make_calc_etb(destination);
    ui::Field functions = make_calc_eth();
    ui::Field editor = make_calc_et();
    write_rows(editor, s.rows);
    services::OpenWindow box_open(kit, box);
    services::OpenWindow functions_open(kit, functions);
    ui::show_field(kit, editor, ui::show_mode::draw);
    for (;;) {
        const int code = ui::edit_field(kit, editor, ui::edit_input_colour | ui::edit_keep_column);
        read_rows(editor, s.rows);
        switch (code) {
        case ui::key::esc: return std::nullopt;
        case ui::key::f1: show_until_key(kit, make_calc_hp1(destination)); continue;
        case ui::key::f2: show_until_key(kit, make_calc_hp2()); continue;
        case ui::key::f3: save_formula(kit, s.rows); continue;
        case ui::key::f4:
            load_formula(kit, s.rows);
            write_rows(editor, s.rows);
            ui::show_field(kit, editor, ui::show_mode::redraw);
            continue;
        case ui::key::home:
        case ui::key::end:
            // To the start or the end of the row's text.
            editor.cursor_column = code == ui::key::home
                ? 0
                : std::min(static_cast<int>(ui::trim_right(editor.row_text(editor.cursor_row)).size()), kRowWidth - 1);
            continue;
        case ui::key::up:
        case ui::key::down:
        case ui::key::left:
        case ui::key::right:
            continue;  // a move past the editor's edge
        default: break;
        }
        const Prepared p = prepare_formula(s.rows, df.nvars());
        if (!p.error.empty()) {
            ui::message_error(kit, kTitle, p.error);
            continue;
        }
        // The check reads the formula as it will be evaluated, after the
        // unary minus and the precedence are written in.
        std::string working = rewrite_formula(p.formula);
        const Evaluation check = evaluate(working, nullptr, nullptr);
        if (check.status == status_syntax) {
            ui::message_error(kit, kTitle, check.message);
            continue;
        }
        return working;
    }
}

// Puts the backup back, asking again while it fails; false when the user
// gave up with Esc.
bool restore_backup(ui::Kit& kit, datafile::DataFile& df, const RestoreFn& restore)
{
    while (restore(df) != 0)
        if (ui::errbox(kit, "CALC: Press <ENTER> to try again", "Failure restoring backups", 0, 0) == 1)
            return false;
    return true;
}

// Every case goes through a rewrite of the pair put in place after the
// last, so that a kill leaves the file as it was or wholly updated.
Outcome apply(ui::Kit& kit, datafile::DataFile& df, int first, int last, int destination,
              const std::string& formula, CalcSession& s, const RestoreFn& restore)
{
    ui::Field status = make_calc_cnb();
    ui::Field counter = make_calc_cn();
    services::OpenWindow status_open(kit, status);
    datafile::PairRewrite w;
    auto put_back = [&] {
        w.abandon();
        status_open.close();
        return restore_backup(kit, df, restore) ? Outcome::restored : Outcome::kept;
    };
    auto fatal = [&](const std::string& text, bool system_reason) {
        w.abandon();
        status_open.close();
        if (system_reason)
            ui::errbox(kit, kFatalTitle, text, 0, 0);
        else
            ui::message_error(kit, kFatalTitle, text);
        return restore_backup(kit, df, restore) ? Outcome::restored : Outcome::kept;
    };
    if (w.begin(df) != 0)
        return fatal("ERROR : putcase() failed", true);
    std::vector<std::optional<float>> done(static_cast<std::size_t>(df.ncases()) + 1);
    for (int c = 1; c <= df.ncases(); ++c) {
        const bool in_range = c >= first && c <= last;
        if (in_range) {
            counter.set_text(ui::fmt("%5d", c));
            ui::show_field(kit, counter, ui::show_mode::draw);
        }
        if (datafile::getcase(df, c) != 0)
            return fatal("ERROR : getcase() failed", true);
        if (in_range && datafile::case_selected()) {
            FileValues values(df, c, destination, done);
            const Evaluation e = evaluate(formula, &values, &s.random);
            bool missing = e.missing;
            if (e.status == status_fatal || e.status == status_syntax)
                return fatal(e.message, false);
            if (e.status == status_case || e.status == status_bounds) {
                const std::string text = e.status == status_bounds ? bounds_message(e.message, c) : e.message;
                ui::Field box = make_calc_nfe(text);
                ui::show_field(kit, box, ui::show_mode::window);
                const int key = ui::read_key(kit);
                ui::close_field(kit, box);
                if (key == ui::key::esc)
                    return put_back();
                missing = true;
            }
            const datafile::VarValue v =
                datafile::VarValue::of_number(missing ? datafile::missing_value() : e.value);
            datafile::VarValue stored;
            if (datafile::putvar(df, destination, v) != 0 || datafile::getvar(df, destination, stored) != 0)
                return fatal("ERROR : putvar() failed", true);
            done[static_cast<std::size_t>(c)] = stored.number;
        }
        if (w.put(df.casebuf()) != 0)
            return fatal("ERROR : putcase() failed", true);
    }
    if (w.commit(df) != 0)
        return fatal("ERROR : putcase() failed", true);
    return Outcome::done;
}

} // namespace

int calc_run(ui::Kit& kit, datafile::DataFile& df, const RestoreFn& restore)
{
    CalcSession& s = session(kit);
    {
        ui::Field title = make_calc_tit();
        ui::Field making = make_calc_mkb();
        services::OpenWindow title_open(kit, title);
        services::OpenWindow making_open(kit, making);
        if (files::make_work_backup(df) != ui::CopyFailure::none) {
            making_open.close();
            ui::errbox(kit, kTitle, "ERROR: Failure while making backup.", 0, 0);
            return 1;
        }
        making_open.close();
        ui::wait_key(kit, 4);
    }
    ui::clear_screen(kit);

    Outcome outcome = Outcome::cancelled;
    int first = 0, last = 0;
    if (ui::get_case_range(kit, &df, first, last) == 0) {
        ui::clear_screen(kit);
        if (const int destination = choose_destination(kit, df); destination > 0) {
            ui::clear_screen(kit);
            if (const std::optional<std::string> formula = enter_formula(kit, df, destination, s)) {
                ui::clear_screen(kit);
                outcome = apply(kit, df, first, last, destination, *formula, s, restore);
            }
        }
    }
    const std::string base = df.name();
    switch (outcome) {
    case Outcome::done:
        ui::msgbox(kit, kTitle, "Mission Accomplished.  Your file has been updated.", 0, 0);
        files::remove_work_backup(base);
        break;
    case Outcome::restored: files::remove_work_backup(base); break;
    case Outcome::kept: ui::msgbox(kit, kTitle, kLeft, 0, 0); break;
    case Outcome::cancelled:
        if (ui::ask_yes_no(kit, kTitle, "Would you like the backups (made when CALC started) deleted?") == 1)
            files::remove_work_backup(base);
        else
            ui::msgbox(kit, kTitle, kLeft, 0, 0);
        break;
    }
    ui::clear_screen(kit);
    return 0;
}

int calc_entry(ui::Kit& kit, datafile::DataFile* active)
{
    if (!active)
        return 1;
    return calc_run(kit, *active, files::restore_work_backup);
}

} // namespace datamgmt::calc
