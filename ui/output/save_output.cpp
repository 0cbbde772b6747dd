#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>

#include "datafile/errors.h"
#include "datafile/find_file.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/files/copyfile.h"
#include "ui/files/file_names.h"
#include "ui/output/output_panels.h"
#include "ui/output/output_steps.h"
#include "ui/text/text.h"

namespace ui {

namespace {

// The name last typed into PR_FLNAM: the save panel keeps it for the next
// save during the run, as its field record did.
std::string& last_save_name()
{
    static std::string name = "OUTPUT";
    return name;
}

// Directories compared as written, the own name without regard to case, or
// the same file reached another way.
bool same_file(const std::string& a, const std::string& b)
{
    std::size_t sa = a.rfind('/'), sb = b.rfind('/');
    if (sa == sb && a.compare(0, sa + 1, b, 0, sb + 1) == 0 &&
        datafile::equal_nocase(std::string_view(a).substr(sa + 1), std::string_view(b).substr(sb + 1)))
        return true;
    struct stat x {}, y {};
    return ::stat(a.c_str(), &x) == 0 && ::stat(b.c_str(), &y) == 0 && x.st_dev == y.st_dev &&
           x.st_ino == y.st_ino;
}

bool exists(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Step 1: the name the user wants, or nullopt after Esc.
std::optional<std::string> ask_name(Kit& kit)
{
    Field frame = make_pr_savsc();
    Field name = make_pr_flnam();
    name.set_text(last_save_name());
    Form form{&frame, "0", {{&name, nullptr, nullptr}}};
    form_open(kit, form, "SAVE OUTPUT", 0, 0);
    int rc = form_run(kit, form);
    form_close(kit, form);
    if (rc != 0) return std::nullopt;
    last_save_name() = trim_right(name.text());
    return last_save_name();
}

bool confirm_overwrite(Kit& kit)
{
    Field frame = make_pr_errfl();
    Field answer = make_pr_filok();
    Form form{&frame, "0", {{&answer, nullptr, nullptr}}};
    form_open(kit, form, "SAVE OUTPUT", 0, 0);
    int rc = form_run(kit, form);
    form_close(kit, form);
    return rc == 0 && answer.text().starts_with("Y");
}

void current_name_box(Kit& kit, const std::string& spec)
{
    notice_box(kit, "~2~~A~ ERROR during SAVE ~2~~",
               {"", " `" + spec + "' is the current name. ", " You must enter a different filename ", ""}, 0,
               0, make_pr_back());
}

// Gives the report the name dest. A rename never replaces a file the user
// did not agree to replace; across file systems the report is copied (to a
// temporary name, renamed into place when complete) and then deleted.
bool move_report(Kit& kit, OutFile& handle, const std::string& dest, bool replace)
{
    if (handle.stream != nullptr) std::fflush(handle.stream);
    int rc = replace ? std::rename(handle.spec.c_str(), dest.c_str())
                     : ::renameat2(AT_FDCWD, handle.spec.c_str(), AT_FDCWD, dest.c_str(), RENAME_NOREPLACE);
    if (rc != 0 && !replace && errno == EINVAL && !exists(dest))
        rc = std::rename(handle.spec.c_str(), dest.c_str());  // no RENAME_NOREPLACE on this file system
    if (rc == 0) return true;
    if (errno == EEXIST) {
        datafile::set_error_number(EEXIST);
        errbox(kit, "SAVE", "Couldn't rename file.", 0, 0);
        return false;
    }
    if (copyfile(kit, handle.spec, dest) != 0) {
        errbox(kit, "SAVE", "Couldn't rename file.", 0, 0);
        return false;
    }
    std::remove(handle.spec.c_str());
    return true;
}

} // namespace

bool save_output(Kit& kit, OutFile& handle)
{
    for (;;) {
        std::optional<std::string> typed = ask_name(kit);
        if (!typed) {
            msgbox(kit, "SAVE OUTPUT", "Output not saved.", 0, 0);
            return false;
        }
        std::optional<std::string> spec = prefspec(*typed, false, true);
        if (!spec) {
            datafile::set_error_number(0);
            errbox(kit, *typed, "Couldn't prefspec file.", 0, 0);
            continue;
        }
        const std::string dest = existing_or_new(*spec);
        if (same_file(dest, handle.spec)) {
            current_name_box(kit, *spec);
            continue;
        }
        const bool replace = exists(dest);
        if (replace && !confirm_overwrite(kit)) continue;
        if (!move_report(kit, handle, dest, replace)) continue;
        handle.spec = dest;
        return true;
    }
}

} // namespace ui
