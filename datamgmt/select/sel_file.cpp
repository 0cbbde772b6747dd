#include "datamgmt/select/sel_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <new>

#include "datafile/errors.h"
#include "datamgmt/select/statement.h"
#include "ui/viewer/replace_file.h"

namespace datamgmt::select {

namespace {

struct Fd {
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0) ::close(fd);
    }
};

} // namespace

Compiled compile_file(const std::string& path)
{
    Compiled out;
    Fd f;
    f.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (f.fd < 0 || ::fstat(f.fd, &st) != 0) {
        out.status = errno;
        return out;
    }
    if (!S_ISREG(st.st_mode)) {
        out.status = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return out;
    }
    try {
        std::string line;
        bool line_open = false;
        int number = 0;
        auto finish_line = [&]() -> bool {
            ++number;
            while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
            Parsed p = parse_statement(line);
            line.clear();
            line_open = false;
            if (!p.criterion) {
                out.status = -1;
                out.error_line = number;
                out.message = std::move(p.message);
                return false;
            }
            out.criteria.push_back(std::move(*p.criterion));
            return true;
        };
        char buf[8192];
        for (;;) {
            const ssize_t n = ::read(f.fd, buf, sizeof buf);
            if (n < 0) {
                if (errno == EINTR) continue;
                out.status = errno;
                out.criteria.clear();
                return out;
            }
            if (n == 0) break;
            for (ssize_t i = 0; i < n; ++i) {
                if (buf[i] == '\n') {
                    if (!finish_line()) {
                        out.criteria.clear();
                        return out;
                    }
                    continue;
                }
                line_open = true;
                // Only the first 72 characters count (a CR among them is
                // stripped at the line's end).
                if (line.size() < static_cast<std::size_t>(kLineLength)) line += buf[i];
            }
        }
        if (line_open && !finish_line()) out.criteria.clear();
    } catch (const std::bad_alloc&) {
        out = Compiled{};
        out.status = datafile::kErrOutOfMemory;
    }
    return out;
}

std::string file_bytes(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines) {
        std::string text = line.substr(0, kLineLength);
        for (char& c : text)
            if (!std::isprint(static_cast<unsigned char>(c))) c = ' ';
        if (text.size() < static_cast<std::size_t>(kStoredLength)) text.resize(kStoredLength, ' ');
        bytes += text;
        bytes += '\n';
    }
    return bytes;
}

int save_file(const std::string& path, const std::vector<std::string>& lines, bool replace)
{
    const std::string bytes = file_bytes(lines);
    const int fd = ui::write_beside(path, bytes, replace);
    if (fd < 0) return datafile::error_number() != 0 ? datafile::error_number() : EIO;
    ::close(fd);
    return 0;
}

} // namespace datamgmt::select
