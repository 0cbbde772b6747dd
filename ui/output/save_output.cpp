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
#include "ui/term/cp437.h"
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

bool write_all(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Puts bytes at dest through a temporary file beside it, renamed into place
// only when complete; dest is replaced only when replace is set.
bool write_beside(const std::string& dest, std::string_view bytes, bool replace)
{
    std::size_t slash = dest.rfind('/');
    std::string temp = dest.substr(0, slash + 1) + "." + dest.substr(slash + 1) + ".XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        datafile::set_error_from_errno();
        return false;
    }
    struct stat st {};
    mode_t mode;
    if (replace && ::stat(dest.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    bool ok = ::fchmod(fd, mode) == 0 && write_all(fd, bytes) && ::fsync(fd) == 0;
    if (ok) {
        int rc = replace ? std::rename(temp.c_str(), dest.c_str())
                         : ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, dest.c_str(), RENAME_NOREPLACE);
        if (rc != 0 && !replace && errno == EINVAL && !exists(dest))
            rc = std::rename(temp.c_str(), dest.c_str());  // no RENAME_NOREPLACE on this file system
        ok = rc == 0;
    }
    if (!ok) datafile::set_error_from_errno();
    ::close(fd);
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

// Gives the report the name dest. A saved report is text for other programs,
// so it is written in UTF-8 (printer codes unchanged); a report of plain
// ASCII is the same in both and is simply renamed when dest is on the same
// file system. A file the user did not agree to replace is never replaced.
bool move_report(Kit& kit, OutFile& handle, const std::string& dest, bool replace)
{
    if (handle.stream != nullptr) std::fflush(handle.stream);
    std::optional<std::string> text = read_report(handle.spec);
    bool ok = false;
    if (text) {
        bool ascii = std::all_of(text->begin(), text->end(), [](char c) { return (c & 0x80) == 0; });
        if (ascii) {
            int rc = replace ? std::rename(handle.spec.c_str(), dest.c_str())
                             : ::renameat2(AT_FDCWD, handle.spec.c_str(), AT_FDCWD, dest.c_str(),
                                           RENAME_NOREPLACE);
            ok = rc == 0;
        }
        if (!ok) {
            try {
                ok = write_beside(dest, term::cp437_to_utf8(*text, term::ControlBytes::keep), replace);
            } catch (const std::bad_alloc&) {
                datafile::set_error_number(datafile::kErrOutOfMemory);
            }
            if (ok) std::remove(handle.spec.c_str());
        }
    }
    if (!ok) errbox(kit, "SAVE", "Couldn't rename file.", 0, 0);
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
