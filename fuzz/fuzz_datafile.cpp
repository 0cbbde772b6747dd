// libFuzzer target for the descriptor and case reader. The input is split
// into NAME.TXT and NAME.DAT (the first byte gives the descriptor's share);
// both are written to a scratch directory, opened with initdfn and read
// through every case and variable, with a case selection active; then a
// variable, a description and a case are written.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "datafile/data_file.h"
#include "datafile/descriptor.h"
#include "datafile/selection.h"

namespace {

const std::string& scratch()
{
    static const std::string dir = [] {
        std::string pattern = "/tmp/verda-fuzz.XXXXXX";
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
    if (size < 1)
        return 0;
    // The descriptor takes a share of the input in steps of 8 bytes, so that
    // short inputs can still reach the definition records.
    const std::size_t txt_len = std::min<std::size_t>(size - 1, 142 + std::size_t{data[0]} * 8);
    const std::uint8_t* txt = data + 1;
    const std::uint8_t* dat = txt + txt_len;
    const std::size_t dat_len = size - 1 - txt_len;

    datafile::Descriptor d;
    if (datafile::parse_header({txt, txt_len}, d) == 0)
        datafile::parse_definitions({txt, txt_len}, d);

    const std::string base = scratch() + "/F";
    put(base + ".TXT", txt, txt_len);
    put(base + ".DAT", dat, dat_len);

    datafile::set_selection({
        {3, 1, 0, 0.0, datafile::kOperandVariable | datafile::kOpLess, {}},
        {10, 2, 0, 0.0, datafile::kOpGreater, "M"},
        {7, 3, 1, 0.0, 0, {}},
    });
    datafile::DataFilePtr df;
    if (datafile::initdfn(df, base) == 0) {
        const int cases = std::min(df->ncases(), 64);
        for (int n = 0; n <= cases + 1; ++n) {
            if (datafile::getcase(*df, n) != 0)
                continue;
            for (int k = 0; k <= df->nvars() + 1; ++k) {
                datafile::VarValue v;
                datafile::getvar(*df, k, v);
                datafile::getrawvar(*df, k, v);
                datafile::putvar(*df, k, v);
            }
        }
        datafile::VarInfo info;
        info.type = 'T';
        info.width = 2;
        datafile::putdef(*df, info);
        // The writers that rewrite header, title and definition records.
        if (datafile::gettxt(*df, 1, info) == 0)
            datafile::puttxt(*df, 1, info);
        if (datafile::blankcase(*df) == 0)
            datafile::putcase(*df, df->curcase());
    }
    datafile::closedfn(df);
    std::string title;
    int record_size = 0, ncases = 0, nvars = 0;
    datafile::fileinfo(base, title, record_size, ncases, nvars);
    datafile::clear_selection();
    return 0;
}
