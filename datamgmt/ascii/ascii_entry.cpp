#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "datafile/data_file.h"
#include "datafile/errors.h"
#include "datafile/find_file.h"
#include "datafile/regular_file.h"
#include "datafile/rename_noreplace.h"
#include "datamgmt/ascii/ascii.h"
#include "datamgmt/ascii/convert.h"
#include "datamgmt/ascii/names.h"
#include "datamgmt/ascii/panels.h"
#include "services/fileopts/detail.h"
#include "services/fileopts/dir_search.h"
#include "services/fileopts/fileopts.h"
#include "services/panels.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/files/copy_file.h"
#include "ui/files/file_names.h"
#include "ui/format/fmt.h"
#include "ui/output/output.h"
#include "ui/select/sel_list.h"
#include "ui/text/text.h"

namespace datamgmt::ascii {

namespace {

enum Item { to_text = 1, to_data, view, edit, print, directory, copy, erase, rename, quit };

enum class Picker { text, data, none };

// What an action needs of the file it names.
enum class Access { none, exists, read, read_write };

struct Session {
    ui::Kit& kit;
    datafile::DataFilePtr& active;
    const char* title;  // of every error box: "ASCII" or "ASEDIT"
};

int refuse(Session& s, const std::string& text)
{
    ui::message_error(s.kit, s.title, text);
    return 1;
}

// True for a regular file or none; otherwise false with the reason in the
// program-wide error number.
bool regular_or_missing(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode))
        return true;
    datafile::fail_with_text(datafile::open_error_text(S_ISDIR(st.st_mode) ? EISDIR : datafile::kNotRegular));
    return false;
}

// The text file picker: the files matching the field's pattern (a directory
// lists all), reserved extensions left out, each with its directory.
int pick_text_file(ui::Kit& kit, ui::Field& field)
{
    std::string text = ui::normalise_path(services::fileopts::detail::field_value(field));
    if (text.size() > 65)
        text.resize(65);
    const std::optional<std::string> pattern = text_pattern(text);
    if (!pattern) {
        ui::message_error(kit, text, "ERROR : Invalid path");
        return 1;
    }
    const std::size_t slash = pattern->rfind('/');
    const std::string dir = pattern->substr(0, slash + 1);
    services::fileopts::DirSearch search;
    std::vector<std::string> entries;
    if (services::fileopts::dir_first(search, *pattern) == 0)
        for (std::string name; entries.size() < 128 && services::fileopts::dir_next(search, name) == 0;)
            if (!reserved_extension(name))
                entries.push_back(dir + name);
    services::fileopts::dir_end(search);
    datafile::set_error_number(0);
    if (entries.empty()) {
        ui::message_error(kit, "ASCII", "ERROR : No files found");
        return 1;
    }
    std::unique_ptr<ui::SelList> list = ui::sel_create(ui::msgbox_style(), ui::make_ms_msg(), 10, 0);
    if (!list)
        return 1;
    for (const std::string& e : entries)
        if (ui::sel_add(*list, e) != 0)
            return 1;
    ui::sel_show(kit, *list, ui::fit_path_text(ui::fmt("Files: %s", pattern->c_str()), ui::title_room), 0, 0);
    const ui::SelItem* chosen = ui::sel_run(kit, *list, 0, 0, nullptr);
    std::string picked = chosen != nullptr ? chosen->text.substr(1) : std::string();
    ui::sel_close(kit, *list);
    ui::sel_free(list);
    if (picked.empty())
        return 1;
    services::fileopts::detail::show_text(kit, field, picked);
    return 0;
}

// The name form: the action's title and object in SYSTEM, the name typed in
// SYS_FILE. The name without blanks around it; nullopt after Esc.
std::optional<std::string> ask_name(Session& s, const char* action, const char* object, Picker picker,
                                    const std::string& preset = {}, const char* line_format = "%-40.40s")
{
    ui::Field box = make_system("ASCII"), name = make_sys_file();
    box.set_row_text(0, " " + ui::fmt(line_format, action));
    box.set_row_text(1, " Enter the name of the");
    box.set_row_text(2, " " + ui::fmt("%-40.40s", object));
    name.set_text(preset);
    ui::FieldFunction help;
    if (picker == Picker::text)
        help = pick_text_file;
    else if (picker == Picker::data)
        help = [](ui::Kit& k, ui::Field& f) { return services::fileopts::file_list(k, f); };
    else
        help = [](ui::Kit&, ui::Field&) { return 0; };
    ui::Form form{&box, "0", {{&name, {}, help}}};
    ui::form_open(s.kit, form, nullptr, box.row, box.column);
    const int rc = ui::form_run(s.kit, form);
    ui::form_close(s.kit, form);
    if (rc != 0)
        return std::nullopt;
    return services::fileopts::detail::field_value(name);
}

// A text file named in the form, checked and qualified: the path of the
// existing file (whatever the case of its name) or of the file to create.
std::optional<std::string> ask_text_file(Session& s, const char* action, const char* object, Access access,
                                         Picker picker = Picker::text, const char* line_format = "%-40.40s",
                                         std::string* typed_out = nullptr)
{
    const std::optional<std::string> typed = ask_name(s, action, object, picker, {}, line_format);
    if (!typed)
        return std::nullopt;
    if (reserved_extension(*typed)) {
        refuse(s, "ERROR : File can not be used by ASCII");
        return std::nullopt;
    }
    const std::optional<std::string> spec = ui::prefspec(*typed, false, true);
    if (!spec) {
        refuse(s, "ERROR : Invalid file name");
        return std::nullopt;
    }
    const std::string path = ui::existing_or_new(*spec);
    if (typed_out)
        *typed_out = *typed;
    if (access == Access::none)
        return path;
    if (::access(path.c_str(), F_OK) != 0) {
        refuse(s, ui::fmt("File %s does not exist", path.c_str()));
        return std::nullopt;
    }
    // A FIFO or a device would hang the reading or read as garbage.
    if (access != Access::exists && !regular_or_missing(path)) {
        ui::errbox(s.kit, s.title, "ERROR : Cannot open file", 0, 0);
        return std::nullopt;
    }
    if ((access == Access::read && ::access(path.c_str(), R_OK) != 0) ||
        (access == Access::read_write && ::access(path.c_str(), R_OK | W_OK) != 0)) {
        datafile::set_error_from_errno();
        ui::errbox(s.kit, s.title,
                   access == Access::read ? "ERROR : Read permission denied" : "ERROR : Read-write permission denied",
                   0, 0);
        return std::nullopt;
    }
    return path;
}

// The data file of a conversion; it becomes the active file. False when
// none could be had (the active file then stays, unless it was replaced).
bool ask_data_file(Session& s, const char* action, const char* object)
{
    const std::optional<std::string> typed =
        ask_name(s, action, object, Picker::data, s.active ? s.active->name() : std::string());
    if (!typed)
        return false;
    const std::optional<std::string> spec = ui::prefspec(*typed, false, false);
    if (spec && s.active && datafile::equal_nocase(s.active->name(), datafile::normalize_base_name(*spec)))
        return true;
    datafile::DataFilePtr opened;
    if (!spec || datafile::initdfn(opened, *spec) != 0) {
        refuse(s, "ERROR : You must use an existing VERDA data file");
        return false;
    }
    datafile::closedfn(s.active);
    s.active = std::move(opened);
    return true;
}

// The export goes to a temporary file beside the target, which takes its
// place only when complete: a failed or cancelled export leaves no partial
// file and an old file as it was.
class TextOutput {
public:
    ~TextOutput() { discard(); }
    bool open(const std::string& target)
    {
        target_ = target;
        temp_ = target.substr(0, target.rfind('/') + 1) + ".ASCII-XXXXXX";
        const int fd = ::mkstemp(temp_.data());
        if (fd < 0) {
            temp_.clear();
            return false;
        }
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
        stream_ = ::fdopen(fd, "w");
        if (stream_ == nullptr) {
            ::close(fd);
            return false;
        }
        return true;
    }
    std::FILE* stream() { return stream_; }
    // 0, or the error number of the failed flush, close or rename.
    int commit(bool replace)
    {
        std::FILE* f = stream_;
        stream_ = nullptr;
        const bool flushed = std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0;
        int err = flushed ? 0 : errno;
        if (std::fclose(f) != 0 && err == 0)
            err = errno;
        if (err == 0) {
            const int rc = replace ? std::rename(temp_.c_str(), target_.c_str())
                                   : datafile::rename_noreplace(temp_, target_);
            if (rc != 0)
                err = errno;
        }
        if (err == 0)
            temp_.clear();
        return err;
    }
    void discard()
    {
        if (stream_ != nullptr)
            std::fclose(stream_);
        stream_ = nullptr;
        if (!temp_.empty())
            ::unlink(temp_.c_str());
        temp_.clear();
    }

private:
    std::string target_, temp_;
    std::FILE* stream_ = nullptr;
};

void convert_to_text(Session& s)
{
    if (!ask_data_file(s, "CONVERT A VERDA FILE INTO AN ASCII FILE", "VERDA file to convert to the ASCII file"))
        return;
    if (s.active->nvars() < 1 || s.active->ncases() < 1) {
        refuse(s, "ERROR : The number of variables or cases is less than one");
        return;
    }
    const std::optional<std::string> path =
        ask_text_file(s, "CONVERT A VERDA FILE INTO AN ASCII FILE", "ASCII file to be written", Access::none);
    if (!path)
        return;
    const bool exists = ::access(path->c_str(), F_OK) == 0;
    const std::string dir = path->substr(0, path->rfind('/') + 1);
    if ((exists && ::access(path->c_str(), W_OK) != 0) || ::access(dir.c_str(), W_OK) != 0) {
        datafile::set_error_from_errno();
        ui::errbox(s.kit, s.title, "ERROR : Write permission denied", 0, 0);
        return;
    }
    if (!regular_or_missing(*path)) {
        ui::errbox(s.kit, s.title, "ERROR : Cannot open file", 0, 0);
        return;
    }
    if (exists && ui::ask_yes_no(s.kit, "ASCII", ui::fmt("File %s exists. Over-write it :", path->c_str())) != 1)
        return;
    TextOutput out;
    if (!out.open(*path)) {
        datafile::set_error_from_errno();
        ui::errbox(s.kit, s.title, "ERROR : Cannot open file", 0, 0);
        return;
    }
    const int rc = export_ascii(s.kit, *s.active, out.stream());
    if (rc == 12)
        refuse(s, "ERROR : Cannot execute ASCII conversion program");
    if (rc != 0)
        return;
    if (const int err = out.commit(exists); err != 0) {
        datafile::set_error_number(err);
        ui::errbox(s.kit, "VERDA to ASCII", "ERROR : Could not write data to file", 0, 0);
    }
}

void convert_to_data(Session& s)
{
    const char* action = "CONVERT AN ASCII FILE INTO A VERDA FILE";
    const std::optional<std::string> path = ask_text_file(s, action, "ASCII file to be read", Access::read);
    if (!path)
        return;
    int err = 0;
    const int fd = datafile::open_regular(*path, O_RDONLY, err);
    std::FILE* in = fd >= 0 ? ::fdopen(fd, "rb") : nullptr;
    if (in == nullptr) {
        if (fd >= 0)
            ::close(fd);
        datafile::fail_with_text(datafile::open_error_text(err != 0 ? err : errno));
        ui::errbox(s.kit, s.title, "ERROR : Cannot open file", 0, 0);
        return;
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> closer(in, std::fclose);
    if (!ask_data_file(s, action, "VERDA file to be written"))
        return;
    if (import_ascii(s.kit, *s.active, in) != 0)
        refuse(s, "ERROR : Cannot execute ASCII conversion program");
}

void show_text_file(Session& s, int action)
{
    static constexpr const char* titles[] = {"VIEW AN ASCII FILE", "EDIT AN ASCII FILE", "PRINT AN ASCII FILE"};
    static constexpr const char* objects[] = {"file you wish to view", "file you wish to edit",
                                              "file you wish to print"};
    const int i = action - ui::output_action::view;
    const std::optional<std::string> path = ask_text_file(s, titles[i], objects[i], Access::read_write);
    if (!path)
        return;
    std::unique_ptr<ui::OutFile> out;
    if (ui::open_output(out, path->c_str(), 2) != 0) {
        ui::errbox(s.kit, s.title, "ERROR : Cannot open file", 0, 0);
        return;
    }
    ui::output_options(s.kit, out, action);
}

void list_directory(Session& s)
{
    ui::Field box = make_dir_asbd(), name = make_dir_aslt();
    name.set_text("");
    ui::Form form{&box, "0", {{&name, {}, pick_text_file}}};
    ui::form_open(s.kit, form, s.title, box.row, box.column);
    ui::form_run(s.kit, form);
    ui::form_close(s.kit, form);
}

void copy_text_file(Session& s)
{
    const char* action = "COPY AN ASCII FILE";
    const std::optional<std::string> from = ask_text_file(s, action, "old ASCII file", Access::read_write);
    if (!from)
        return;
    const std::optional<std::string> to = ask_text_file(s, action, "new ASCII file", Access::none, Picker::none);
    if (!to)
        return;
    const bool exists = ::access(to->c_str(), F_OK) == 0;
    if (!regular_or_missing(*to)) {
        ui::errbox(s.kit, s.title, ui::fmt("ERROR : Could not open %s", to->c_str()), 0, 0);
        return;
    }
    if (exists && ::access(to->c_str(), R_OK | W_OK) != 0) {
        datafile::set_error_from_errno();
        ui::errbox(s.kit, s.title, "ERROR : Read-write permission denied", 0, 0);
        return;
    }
    if (exists && ui::ask_yes_no(s.kit, "ASCII", ui::fmt("File %s exists. Over-write it :", to->c_str())) != 1)
        return;
    // A second name of the same file (a hard link, another spelling) is the
    // file itself.
    if (datafile::equal_nocase(*from, *to) || same_file(*from, *to)) {
        refuse(s, "ERROR : Can not copy a file to itself");
        return;
    }
    switch (ui::copy_file(*from, *to)) {
    case ui::CopyFailure::none: return;
    case ui::CopyFailure::opening_source: ui::errbox(s.kit, s.title, "ERROR : Could not open file", 0, 0); return;
    case ui::CopyFailure::creating_destination:
        ui::errbox(s.kit, s.title,
                   ui::fmt(exists ? "ERROR : Could not open %s" : "ERROR : Could not create %s", to->c_str()), 0, 0);
        return;
    case ui::CopyFailure::reading: ui::errbox(s.kit, s.title, "ERROR : Could not read data from file", 0, 0); return;
    case ui::CopyFailure::writing: ui::errbox(s.kit, s.title, "ERROR : Could not write data to file", 0, 0); return;
    }
}

void delete_text_file(Session& s)
{
    std::string typed;
    const std::optional<std::string> path =
        ask_text_file(s, "DELETE AN ASCII FILE", "file you wish to delete", Access::exists, Picker::text,
                      "%-40.40s", &typed);
    if (!path)
        return;
    if (ui::ask_yes_no(s.kit, "ASCII", delete_question(typed)) != 1)
        return;
    if (::unlink(path->c_str()) != 0) {
        datafile::set_error_from_errno();
        ui::errbox(s.kit, s.title, "ERROR : Could not delete file", 0, 0);
    }
}

void rename_text_file(Session& s)
{
    const char* action = "RENAME AN ASCII FILE IN CURRENT DIRECTORY";
    const std::optional<std::string> from =
        ask_text_file(s, action, "old ASCII file", Access::exists, Picker::text, "%-41.41s");
    if (!from)
        return;
    const std::optional<std::string> to =
        ask_text_file(s, action, "new ASCII file", Access::none, Picker::none, "%-41.41s");
    if (!to)
        return;
    if (datafile::equal_nocase(*from, *to) || same_file(*from, *to)) {
        refuse(s, "ERROR : Can not rename a file to itself");
        return;
    }
    if (::access(to->c_str(), F_OK) == 0) {
        refuse(s, ui::fmt("File %s exists", to->c_str()));
        return;
    }
    if (datafile::rename_noreplace(*from, *to) != 0) {
        datafile::set_error_from_errno();
        ui::errbox(s.kit, s.title, "ERROR : Could not rename file", 0, 0);
    }
}

void show_title(ui::Kit& kit, int mode)
{
    ui::clear_screen(kit);
    ui::Field title = mode == kModeEdit ? make_hed_edbd() : make_hed_asbd();
    ui::Field info = make_as_info();
    services::OpenWindow t(kit, title);
    services::OpenWindow i(kit, info);
    ui::wait_key(kit, 7);
}

} // namespace

int ascii_entry(ui::Kit& kit, datafile::DataFilePtr& active, int mode)
{
    Session s{kit, active, mode == kModeEdit ? "ASEDIT" : "ASCII"};
    show_title(kit, mode);
    if (mode == kModeEdit) {
        ui::clear_screen(kit);
        show_text_file(s, ui::output_action::edit);
        ui::clear_screen(kit);
        return 0;
    }
    int current = to_text;
    for (;;) {
        ui::clear_screen(kit);
        ui::Field box = make_a_bord(), items = make_a_fld();
        ui::Menu menu{.box = &box, .description = nullptr, .items = &items};
        const int item = ui::pick_menu(kit, menu, current, 0);
        if (item <= 0 || item == quit)
            break;
        current = item;
        ui::clear_screen(kit);
        switch (item) {
        case to_text: convert_to_text(s); break;
        case to_data: convert_to_data(s); break;
        case view: show_text_file(s, ui::output_action::view); break;
        case edit: show_text_file(s, ui::output_action::edit); break;
        case print: show_text_file(s, ui::output_action::print); break;
        case directory: list_directory(s); break;
        case copy: copy_text_file(s); break;
        case erase: delete_text_file(s); break;
        case rename: rename_text_file(s); break;
        default: break;
        }
    }
    ui::clear_screen(kit);
    return 0;
}

} // namespace datamgmt::ascii
