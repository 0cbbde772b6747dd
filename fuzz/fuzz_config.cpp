// libFuzzer target for VERDA.CFG: the input is the file. Both readers (the
// start-up settings and CONFIG's whole file) read it; what CONFIG read is
// written back and read again, and must read the same.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "ui/config/config.h"
#include "ui/config/config_file.h"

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
    if (config::read_config_file(reread, again).status != config::ReadStatus::ok)
        std::abort();  // what was written must read back
    if (reread.printers.size() != file.printers.size() || reread.beeps != file.beeps ||
        reread.default_path != file.default_path || reread.codes.form_feed != file.codes.form_feed)
        std::abort();
    return 0;
}
