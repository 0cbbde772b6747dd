#include "datamgmt/calc/fnc_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <string_view>

#include "datafile/regular_file.h"
#include "ui/files/file_names.h"

namespace datamgmt::calc {

std::optional<std::string> fnc_name(const std::string& typed)
{
    const std::size_t start = typed.find_first_not_of(' ');
    if (start == std::string::npos)
        return std::nullopt;
    return typed.substr(start, typed.find(' ', start) - start) + ".FNC";
}

std::vector<std::string> fnc_places(const std::string& name, bool saving)
{
    const std::optional<std::string> in_default = ui::prefspec(name, false, true);
    if (!in_default)
        return {};
    std::vector<std::string> places{ui::existing_or_new(*in_default)};
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos)
        return places;
    char cwd[4096];
    if (::getcwd(cwd, sizeof cwd) == nullptr)
        return places;
    std::string here(cwd);
    if (here.back() != '/')
        here += '/';
    const std::string local = ui::existing_or_new(here + ui::base_name(*in_default) + ".FNC");
    if (local == places[0])
        return places;
    places.insert(saving ? places.end() : places.begin(), local);
    return places;
}

int save_fnc(const std::string& path, const FormulaRows& rows)
{
    int err = 0;
    const int fd = datafile::open_regular(path, O_WRONLY | O_CREAT | O_TRUNC, err);
    if (fd < 0)
        return err > 0 ? err : EINVAL;
    std::string text;
    for (const std::string& r : rows) {
        const std::size_t n = r.find_last_not_of(' ');
        text += (n == std::string::npos ? std::string() : r.substr(0, n + 1)) + "\n";
    }
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t w = ::write(fd, text.data() + done, text.size() - done);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0) {
            const int e = w < 0 ? errno : EIO;
            ::close(fd);
            return e;
        }
        done += static_cast<std::size_t>(w);
    }
    return ::close(fd) == 0 ? 0 : errno;
}

int open_fnc(const std::string& path, int& fd)
{
    int err = 0;
    fd = datafile::open_regular(path, O_RDONLY, err);
    return fd >= 0 ? 0 : (err > 0 ? err : EINVAL);
}

int load_fnc(int fd, FormulaRows& rows)
{
    FormulaRows got{};
    int line = 0;
    bool skipping = false;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return -1;
        }
        if (n == 0)
            break;
        for (ssize_t i = 0; i < n && line < kRows; ++i) {
            const char c = buf[i];
            if (c == '\n') {
                ++line;
                skipping = false;
                continue;
            }
            std::string& row = got[static_cast<std::size_t>(line)];
            if (skipping || static_cast<int>(row.size()) >= kRowWidth) {
                skipping = true;
                continue;
            }
            const char low = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            row += (c != '\0' && std::string_view(kAllowed).find(low) != std::string_view::npos) ? c : ' ';
        }
        if (line >= kRows)
            break;
    }
    ::close(fd);
    rows = got;
    return 0;
}

} // namespace datamgmt::calc
