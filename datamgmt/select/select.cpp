#include "datamgmt/select/select.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fcntl.h>
#include <memory>

#include "datafile/errors.h"
#include "datafile/find_file.h"
#include "datamgmt/select/panels.h"
#include "datamgmt/select/sel_file.h"
#include "datamgmt/select/select_parts.h"
#include "datamgmt/select/statement.h"
#include "services/fileopts/dir_search.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/files/file_names.h"
#include "ui/format/fmt.h"
#include "ui/select/sel_list.h"

namespace datamgmt::select {

namespace {

enum Item { kActivate = 1, kDeactivate, kEdit, kTest, kQuit };

constexpr const char* kReadErrorTitle = "Error while reading file";

bool is_regular(const std::string& path)
{
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The selection files of a directory, with the directory in front.
void add_files(const std::string& directory, std::vector<std::string>& names)
{
    services::fileopts::DirSearch search;
    if (services::fileopts::dir_first(search, directory + "*.SEL") == 0)
        for (std::string name; services::fileopts::dir_next(search, name) == 0;) {
            const std::string path = directory + name;
            if (std::find(names.begin(), names.end(), path) == names.end()) names.push_back(path);
        }
    services::fileopts::dir_end(search);
    datafile::set_error_number(0);
}

std::string current_directory()
{
    std::unique_ptr<char, decltype(&std::free)> cwd(::getcwd(nullptr, 0), &std::free);
    if (!cwd) return {};
    std::string dir = cwd.get();
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

// F1 on the name: the .SEL files of the current directory and of the
// default path; the one chosen goes into the field without its extension.
int list_files(ui::Kit& kit, ui::Field& field)
{
    std::vector<std::string> names;
    const std::string cwd = current_directory();
    if (!cwd.empty()) add_files(cwd, names);
    add_files(ui::default_directory(), names);
    if (names.empty()) {
        ui::msgbox(kit, " SELECTION FILES ", "     No files found     ", 0, 0);
        return 1;
    }
    std::unique_ptr<ui::SelList> list = ui::sel_create(ui::msgbox_style(), ui::make_ms_msg(), 16, 0);
    if (!list) return 1;
    for (const std::string& n : names)
        if (ui::sel_add(*list, n) != 0) return 1;
    ui::sel_show(kit, *list, " SELECTION FILES ", 0, 0);
    const ui::SelItem* chosen = ui::sel_run(kit, *list, 0, 0, nullptr);
    std::string picked;
    if (chosen) {
        picked = chosen->text.substr(1);
        if (picked.size() > 4) picked.resize(picked.size() - 4);  // the ".SEL" is added again
    }
    ui::sel_close(kit, *list);
    if (!chosen) return 1;
    field.set_text(picked);
    ui::show_field(kit, field, ui::show_mode::redraw);
    return 0;
}

// The typed name: leading blanks dropped, cut at the first blank, ".SEL" added.
std::string typed_spec(const std::string& text)
{
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) return ".SEL";
    std::string name = text.substr(start, text.find(' ', start) - start);
    return ui::normalise_path(name) + ".SEL";
}

std::string own_name(const std::string& spec)
{
    const std::size_t slash = spec.rfind('/');
    return slash == std::string::npos ? spec : spec.substr(slash + 1);
}

// The file as typed, in the current directory, in the default path.
std::string find_selection_file(const std::string& spec, const std::string& cwd)
{
    if (own_name(spec) == ".SEL") return {};  // no name typed
    const std::string candidates[] = {spec.front() == '/' ? spec : cwd + spec, cwd + own_name(spec),
                                      ui::default_directory() + own_name(spec)};
    for (const std::string& c : candidates) {
        const std::string found = datafile::find_file(c);
        if (is_regular(found)) return found;
    }
    return {};
}

bool create_empty(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

std::string create_selection_file(const std::string& spec, const std::string& cwd)
{
    const std::optional<std::string> in_default = ui::prefspec(spec, false, true);
    if (!in_default || own_name(spec) == ".SEL") return {};
    if (create_empty(*in_default)) return *in_default;
    const std::string typed = datafile::upper_own_name(spec.front() == '/' ? spec : cwd + spec);
    return create_empty(typed) ? typed : std::string();
}

void show_menu_status(ui::Kit& kit, ui::Field& status)
{
    status.set_text(datafile::selection_active() ? "Selection: ON " : "Selection: OFF");
    ui::show_field(kit, status, ui::show_mode::redraw);
}

void edit(ui::Kit& kit)
{
    if (!datafile::selection_active()) {
        const std::optional<std::string> path = ask_selection_file(kit, FileMode::edit);
        if (!path || !activate_file(kit, *path)) return;
    }
    std::vector<std::string> lines;
    for (const datafile::Criterion& c : datafile::selection_criteria()) lines.push_back(canonical_text(c));
    const std::string path = datafile::selection_file_name();
    // No selection is active while its file is edited.
    datafile::clear_selection();
    EditOutcome out = run_editor(kit, path, std::move(lines));
    if (out.activate) datafile::set_selection(compile_lines(out.lines), out.path);
}

} // namespace

std::string shown_name(const std::string& path)
{
    std::string name = own_name(path);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return name;
}

std::optional<std::string> ask_selection_file(ui::Kit& kit, FileMode mode)
{
    const bool editing = mode == FileMode::edit;
    ui::Field frame = make_sel_file(editing ? "Edit" : "Activate");
    ui::Field name = make_sel_name();
    name.set_text("");
    ui::Form form{&frame, "0", {{&name, nullptr, [](ui::Kit& k, ui::Field& f) { return list_files(k, f); }}}};
    ui::form_open(kit, form, nullptr, frame.row, frame.column);
    std::optional<std::string> result;
    while (ui::form_run(kit, form) == 0) {
        const std::string cwd = current_directory();
        if (cwd.empty()) {
            ui::errbox(kit, "Press <ENTER> to continue", "ERROR: Failure reading current directory", 0, 0);
            break;
        }
        const std::string spec = typed_spec(name.text());
        std::string path = find_selection_file(spec, cwd);
        if (path.empty() && editing) {
            path = create_selection_file(spec, cwd);
            if (path.empty()) {
                ui::errbox(kit, "Press <ENTER> to continue", "ERROR: Failed to create file", 0, 0);
                continue;
            }
            ui::msgbox(kit, "Press <ENTER> to continue", "WARNING: This is a new selection file.", 0, 0);
        }
        if (path.empty()) {
            ui::message_error(kit, "Press <ENTER> to continue", "ERROR: File not found.  Please enter another name.");
            continue;
        }
        result = path;
        break;
    }
    ui::form_close(kit, form);
    return result;
}

bool activate_file(ui::Kit& kit, const std::string& path)
{
    datafile::clear_selection();
    Compiled compiled = compile_file(path);
    if (compiled.status == -1) {
        ui::message_error(kit, kReadErrorTitle,
                          ui::fmt("ERROR: Line %d: %s", compiled.error_line, compiled.message.c_str()));
        return false;
    }
    if (compiled.status == datafile::kErrOutOfMemory) {
        ui::message_error(kit, kReadErrorTitle, "ERROR: Out of memory reading in selection file");
        return false;
    }
    if (compiled.status != 0) {
        datafile::set_error_number(compiled.status);
        ui::errbox(kit, kReadErrorTitle, "ERROR: Failure reading file", 0, 0);
        return false;
    }
    datafile::set_selection(std::move(compiled.criteria), path);
    return true;
}

std::vector<datafile::Criterion> compile_lines(const std::vector<std::string>& lines)
{
    std::vector<datafile::Criterion> criteria;
    for (const std::string& line : lines)
        if (Parsed p = parse_statement(line); p.criterion) criteria.push_back(std::move(*p.criterion));
    return criteria;
}

int select_entry(ui::Kit& kit, datafile::DataFile* active)
{
    int current = kActivate;
    for (;;) {
        ui::Field box = make_sel_mbox();
        ui::Field items = make_sel_menu();
        ui::Field help = make_sel_help();
        ui::Field status = make_sel_stat();
        ui::show_field(kit, box, ui::show_mode::window);
        show_menu_status(kit, status);
        const int item = ui::pick_item(kit, items, &help, current, 0);
        ui::close_field(kit, box);
        if (item <= 0 || item == kQuit) return 0;
        current = item;
        switch (item) {
        case kActivate:
            if (const std::optional<std::string> path = ask_selection_file(kit, FileMode::activate))
                activate_file(kit, *path);
            break;
        case kDeactivate: datafile::clear_selection(); break;
        case kEdit: edit(kit); break;
        case kTest: run_test(kit, active); break;
        default: break;
        }
    }
}

} // namespace datamgmt::select
