#include "ui/config/line_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <locale.h>

#include "ui/config/config.h"
#include "ui/config/config_file.h"

namespace config::detail {

std::unique_ptr<std::FILE, FileCloser> open_for_reading(const std::string& path, int& err) {
    // Without blocking, so that a FIFO does not wait for a writer; a file
    // of any other kind is refused before it is read.
    err = 0;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        err = errno;
        return nullptr;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        err = S_ISDIR(st.st_mode) ? EISDIR : not_regular;
        ::close(fd);
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* f = ::fdopen(fd, "rb");
    if (f == nullptr) {
        err = errno;
        ::close(fd);
    }
    return std::unique_ptr<std::FILE, FileCloser>(f);
}

bool LineReader::line(std::string& out) {
    out.clear();
    if (ended_) return false;
    bool any = false;
    for (;;) {
        int c = std::getc(file_);
        if (c == EOF || c == 26) {
            ended_ = true;
            break;
        }
        any = true;
        if (c == '\n') break;
        if (out.size() < 256) out.push_back(static_cast<char>(c));   // one over, for a CR
    }
    if (!out.empty() && out.back() == '\r') out.pop_back();
    if (out.size() > 255) out.resize(255);
    return any;
}

int parse_integer(const std::string& text) {
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos) return 0;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    return static_cast<int>(value);
}

double parse_number(const std::string& text) {
    // strtod_l: the C locale's decimal point whatever the user's locale.
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return strtod_l(text.c_str(), nullptr, c_locale);
}

bool LineReader::integer(int& out) {
    std::string text;
    if (!line(text)) return false;
    out = parse_integer(text);
    return true;
}

bool LineReader::number(double& out) {
    std::string text;
    if (!line(text)) return false;
    out = parse_number(text);
    return true;
}

bool LineReader::bytes(std::string& out) {
    out.clear();
    int count = 0;
    if (!integer(count)) return false;
    // More bytes than a code holds is no code: reading on would take its
    // bytes for the items after it.
    if (count > static_cast<int>(max_code_bytes)) return false;
    if (count < 0) count = 0;
    bool ended = false;
    for (int i = 0; i < count; ++i) {
        int value = 0;
        if (!integer(value)) return false;
        auto byte = static_cast<unsigned char>(value & 0xFF);
        if (byte == 0) ended = true;
        if (!ended) out.push_back(static_cast<char>(byte));
    }
    return true;
}

} // namespace config::detail
