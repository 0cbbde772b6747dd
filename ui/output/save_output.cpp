#include <fcntl.h>
#include <sys/stat.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <cstdio>
#include <optional>
#include <string>

#include "datafile/errors.h"
#include "datafile/find_file.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/files/file_names.h"
#include "ui/output/output_panels.h"
#include "ui/output/output_steps.h"
#include "datafile/cp437.h"
#include "ui/text/text.h"
#include "ui/viewer/replace_file.h"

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

// Reads the whole report; nullopt with the error number set when it cannot.
std::optional<std::string> read_report(const std::string& spec)
{
    std::FILE* in = std::fopen(spec.c_str(), "rb");
    if (in == nullptr) {
        datafile::set_error_from_errno();
        return std::nullopt;
    }
    std::string text;
    char block[8192];
    std::size_t n;
    while ((n = std::fread(block, 1, sizeof block, in)) > 0) text.append(block, n);
    bool failed = std::ferror(in) != 0;
    std::fclose(in);
    if (failed) {
        datafile::set_error_number(EIO);
        return std::nullopt;
    }
    return text;
}

// Gives the report the name dest. A saved report is text for other programs,
// so it is written in UTF-8 (printer codes unchanged); a report of plain
// ASCII is the same in both and is simply renamed when dest is on the same
// file system. A file the user did not agree to replace is never replaced.
bool move_report(Kit& kit, OutFile& handle, const std::string& dest, bool replace)
{
    if (handle.stream != nullptr) std::fflush(handle.stream);
    std::optional<std::string> text = read_report(handle.spec);
    if (!text) {
        errbox(kit, "SAVE", "Couldn't read the report.", 0, 0);
        return false;
    }
    bool ok = false;
    {
        bool ascii = std::all_of(text->begin(), text->end(), [](char c) { return (c & 0x80) == 0; });
        if (ascii) {
            int rc = replace ? std::rename(handle.spec.c_str(), dest.c_str())
                             : ::renameat2(AT_FDCWD, handle.spec.c_str(), AT_FDCWD, dest.c_str(),
                                           RENAME_NOREPLACE);
            ok = rc == 0;
            // Only another file system (or one without RENAME_NOREPLACE)
            // calls for a copy; any other reason is the rename's own.
            if (!ok && errno != EXDEV && errno != EINVAL) {
                datafile::set_error_from_errno();
                errbox(kit, "SAVE", "Couldn't rename file.", 0, 0);
                return false;
            }
        }
        if (!ok) {
            try {
                int fd = write_beside(dest, datafile::cp437_to_utf8(*text, datafile::ControlBytes::keep), replace);
                ok = fd >= 0;
                if (ok) ::close(fd);
            } catch (const std::bad_alloc&) {
                datafile::set_error_number(datafile::kErrOutOfMemory);
            }
            if (ok) std::remove(handle.spec.c_str());
        }
    }
    // What failed is the writing of the new file (a full disk, say).
    if (!ok) errbox(kit, "SAVE", "Couldn't write the report to the new file.", 0, 0);
    return ok;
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
            message_error(kit, *typed, "Couldn't prefspec file.");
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
