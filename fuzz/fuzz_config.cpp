// libFuzzer target for VERDA.CFG: the input is the file. Both readers (the
// start-up settings and CONFIG's whole file) read it; what CONFIG read is
// written back and read again, and must read the same.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ui/config/config.h"
#include "ui/config/config_file.h"
#include "ui/config/line_reader.h"

namespace {

const std::string& scratch()
{
    static const std::string dir = [] {
        std::string pattern = "/tmp/verda-fuzz-cfg.XXXXXX";
        if (!::mkdtemp(pattern.data()))
            std::abort();
        return pattern;
    }();
    return dir;
}

void put(const std::string& path, const std::uint8_t* p, std::size_t n)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        std::abort();
    if (n > 0 && ::write(fd, p, n) != static_cast<ssize_t>(n))
        std::abort();
    ::close(fd);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = scratch() + "/VERDA.CFG";
    put(path, data, size);

    config::Config cfg;
    config::read_settings(cfg, path);

    config::ConfigFile file;
    if (config::read_config_file(file, path).status != config::ReadStatus::ok)
        return 0;
    const std::string again = scratch() + "/AGAIN.CFG";
    if (config::write_config_file(file, again).status != config::WriteStatus::ok)
        return 0;
    config::ConfigFile reread;
    const config::ReadResult r = config::read_config_file(reread, again);
    if (r.status != config::ReadStatus::ok) {
        std::fprintf(stderr, "rewritten file does not read back: status %d\n", static_cast<int>(r.status));
        std::abort();  // what was written must read back
    }
    // A file that ends among the reserved lines is rewritten with the
    // printer count after them, which then reads as one more of them.
    const auto& kept = file.reserved_lines;
    const long long second = kept.size() > 1 ? config::detail::parse_integer(kept[1]) : 0;
    const bool whole = kept.size() >= 3 && static_cast<long long>(kept.size()) == 11 + (second > 0 ? second : 0);
    if (reread.printers.size() != file.printers.size() || reread.beeps != file.beeps ||
        reread.default_path != file.default_path || (whole && reread.reserved_lines != kept) || reread.codes.form_feed != file.codes.form_feed) {
        std::fprintf(stderr, "rewritten file reads otherwise: printers %zu/%zu beeps %d/%d path [%s]/[%s]\n",
                     file.printers.size(), reread.printers.size(), file.beeps, reread.beeps,
                     file.default_path.c_str(), reread.default_path.c_str());
        std::abort();
    }
    return 0;
}
