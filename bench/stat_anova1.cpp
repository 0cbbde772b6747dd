// STAT on 20 variables and ANOVA-1 on one variable of a 32767-case file, each
// run headless from the main menu to the saved report (build/verda --keys, so
// start-up and the dialogs are included: a run that only starts and quits is
// timed too), beside reading the same cases and variables once in-process
// with getcase/getvar and with one read() of NAME.DAT and the values decoded
// in place. The ratios are of figures taken in the same run: each analysis
// against that read() plus a run that only starts and quits (the goal is 3
// or less).
//   bench_stat_anova1 [VERDA] [DIR]   (VERDA: default ../verda beside this
//   program; the file is built in DIR, default $TMPDIR or /tmp)
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_run.h"
#include "datafile/data_file.h"
#include "datafile/errors.h"
#include "datafile/mbf.h"
#include "datafile/numeric_fields.h"

namespace {

using bench::Clock;
using bench::die;
using bench::seconds_since;
constexpr int kCases = datafile::kMaxCases;
constexpr int kVars = 21;  // the group variable (1-10) and 20 responses
constexpr int kRepeats = 10;

void build(const std::string& base)
{
    datafile::DataFilePtr df;
    if (datafile::initdfn(df, base, kVars * 4, "Benchmark") != 0) die("initdfn");
    for (int v = 1; v <= kVars; ++v) {
        datafile::VarInfo info;
        info.description = v == 1 ? "Group" : "Response " + std::to_string(v - 1);
        if (datafile::putdef(*df, info) != 0) die("putdef");
    }
    unsigned seed = 12345;
    for (int n = 1; n <= kCases; ++n) {
        if (datafile::blankcase(*df) != 0) die("blankcase");
        datafile::putvar(*df, 1, datafile::VarValue::of_number(static_cast<float>(1 + n % 10)));
        for (int v = 2; v <= kVars; ++v) {
            seed = seed * 1103515245u + 12345u;
            const float y = 100.0f + static_cast<float>((seed >> 8) % 10000) / 100.0f + static_cast<float>(n % 10);
            datafile::putvar(*df, v, datafile::VarValue::of_number(y));
        }
        if (datafile::putcase(*df, df->curcase()) != 0) die("putcase");
    }
}

double run_program(const std::string& verda, const std::string& dir, const std::string& keys)
{
    return bench::run_program(verda, dir, keys, kRepeats);
}

// The floor: NAME.DAT in one read() and the same values decoded in place.
double read_raw(const std::string& base)
{
    datafile::DataFilePtr df;
    if (datafile::initdfn(df, base) != 0) die("initdfn");
    const std::size_t reclen = static_cast<std::size_t>(df->reclen());
    std::vector<std::uint8_t> all(static_cast<std::size_t>(kCases) * reclen);
    const std::string path = df->dat_path();
    datafile::closedfn(df);
    double best = 1e30, sink = 0;
    for (int r = 0; r < kRepeats; ++r) {
        const auto t0 = Clock::now();
        const int fd = ::open(path.c_str(), O_RDONLY);
        std::size_t got = 0;
        while (got < all.size()) {
            const ssize_t n = ::read(fd, all.data() + got, all.size() - got);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        ::close(fd);
        for (std::size_t c = 0; c < static_cast<std::size_t>(kCases); ++c)
            for (std::size_t v = 0; v < kVars; ++v) {
                const std::uint8_t* p = &all[c * reclen + 1 + 4 * v];
                sink += datafile::field_word(p) == datafile::kBlankField ? 0.0f : datafile::mbf_to_ieee(p);
            }
        best = std::min(best, seconds_since(t0));
    }
    if (sink == 0) std::printf("(checksum 0)\n");
    return best;
}

double read_once(const std::string& base)
{
    datafile::DataFilePtr df;
    if (datafile::initdfn(df, base) != 0) die("initdfn");
    double best = 1e30, sink = 0;
    for (int r = 0; r < kRepeats; ++r) {
        const auto t0 = Clock::now();
        for (int c = 1; c <= kCases; ++c) {
            if (datafile::getcase(*df, c) != 0) die("getcase");
            for (int v = 1; v <= kVars; ++v) {
                datafile::VarValue x;
                datafile::getvar(*df, v, x);
                sink += x.number;
            }
        }
        best = std::min(best, seconds_since(t0));
    }
    if (sink == 0) std::printf("(checksum 0)\n");
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe");
    const std::string verda = argc > 1 ? argv[1] : (self.parent_path().parent_path() / "verda").string();
    const char* tmp = std::getenv("TMPDIR");
    const std::string root = argc > 2 ? argv[2] : (tmp && *tmp ? tmp : "/tmp");
    const std::string dir = root + "/verda-bench-stat-" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    build(dir + "/BENCH");
    std::printf("file: %d cases x %d numeric variables\n", kCases, kVars);

    const double raw = read_raw(dir + "/BENCH");
    const double read = read_once(dir + "/BENCH");
    // {Enter} closes the notice about the missing VERDA.CFG.
    const double idle = run_program(verda, dir, "{Enter}{Esc}Y{Enter}");
    const double stat = run_program(verda, dir, "{Enter}45{Enter}2-21{Enter}Y{Enter}Y{Enter}SREPORT.TXT{Enter}{Esc}Y{Enter}");
    const double anova = run_program(
        verda, dir, "{Enter}3{Enter}1{Enter}1{Enter}10{Enter}Y{Enter}2{Enter}N{Enter}N{Enter}SREPORT.TXT{Enter}{Esc}Y{Enter}");
    const double floor = raw + idle;
    std::printf("read once: one read() and the values decoded:  %7.4f s\n", raw);
    std::printf("read once: getcase + getvar of %d variables:   %7.4f s\n", kVars, read);
    std::printf("verda start and quit:                          %7.4f s\n", idle);
    std::printf("STAT, 20 variables with skewness, to the saved report:   %7.4f s\n", stat);
    std::printf("ANOVA-1, one variable over 10 treatments, to the saved report: %7.4f s\n", anova);
    std::printf("(best of %d runs each)\n", kRepeats);
    std::printf("STAT    / (read() once + start and quit): %5.2f   (goal: 3 or less)\n", stat / floor);
    std::printf("ANOVA-1 / (read() once + start and quit): %5.2f   (goal: 3 or less)\n", anova / floor);
    std::filesystem::remove_all(dir);
    return 0;
}
