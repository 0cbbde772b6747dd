// ANOVA-2 on a 181 x 181 table of 32767 cases with 400 empty cells (each
// estimated) and HIERARCH with six groupings (4 x 4 x 4 x 4 x 4 x 8 cells) on
// the same cases, each run headless from the main menu to the saved report
// (build/verda --keys, so start-up and the dialogs are included: a run that
// only starts and quits is timed too), beside reading the same cases and
// variables once in-process with getcase/getvar.
//   bench_anova2_hierarch [VERDA] [DIR]   (VERDA: default ../verda beside this
//   program; the file is built in DIR, default $TMPDIR or /tmp)
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_run.h"
#include "datafile/data_file.h"
#include "datafile/errors.h"
#include "datafile/missing_value.h"

namespace {

using bench::Clock;
using bench::die;
using bench::seconds_since;
constexpr int kCases = datafile::kMaxCases;
constexpr int kVars = 10;  // block, treatment, yield; six groupings and their response
constexpr int kLevels = 181;
constexpr int kRepeats = 3;

void build(const std::string& base)
{
    datafile::DataFilePtr df;
    if (datafile::initdfn(df, base, kVars * 4, "Benchmark") != 0) die("initdfn");
    const char* names[kVars] = {"Block", "Treatment", "Yield", "G1", "G2", "G3", "G4", "G5", "G6", "Response"};
    for (int v = 1; v <= kVars; ++v) {
        datafile::VarInfo info;
        info.description = names[v - 1];
        if (datafile::putdef(*df, info) != 0) die("putdef");
    }
    unsigned seed = 12345;
    const int groupings[6] = {4, 4, 4, 4, 4, 8};
    for (int n = 1; n <= kCases; ++n) {
        if (datafile::blankcase(*df) != 0) die("blankcase");
        const int k = (n - 1) % (kLevels * kLevels);
        const int i = k / kLevels, j = k % kLevels;
        datafile::putvar(*df, 1, datafile::VarValue::of_number(static_cast<float>(1 + i)));
        datafile::putvar(*df, 2, datafile::VarValue::of_number(static_cast<float>(1 + j)));
        seed = seed * 1103515245u + 12345u;
        const float noise = static_cast<float>((seed >> 8) % 1000) / 100.0f;
        // 400 empty cells (every 81st of the first 32400), and no second value in any cell.
        const bool empty = (k % 81 == 0 && k < 32400) || n > kLevels * kLevels;
        datafile::putvar(*df, 3, datafile::VarValue::of_number(
                                     empty ? datafile::missing_value() : 50.0f + 0.1f * i + 0.05f * j + noise));
        int rest = n;
        for (int g = 0; g < 6; ++g) {
            datafile::putvar(*df, 4 + g, datafile::VarValue::of_number(static_cast<float>(1 + rest % groupings[g])));
            rest /= groupings[g];
        }
        datafile::putvar(*df, 10, datafile::VarValue::of_number(20.0f + noise));
        if (datafile::putcase(*df, df->curcase()) != 0) die("putcase");
    }
}

double run_program(const std::string& verda, const std::string& dir, const std::string& keys)
{
    return bench::run_program(verda, dir, keys, kRepeats);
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
    const std::string dir = root + "/verda-bench-anova2-" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    build(dir + "/BENCH");
    std::printf("file: %d cases x %d numeric variables\n", kCases, kVars);

    const double read = read_once(dir + "/BENCH");
    // {Enter} closes the notice about the missing VERDA.CFG.
    const double idle = run_program(verda, dir, "{Enter}{Esc}Y{Enter}");
    const double anova2 = run_program(verda, dir,
                                      "{Enter}4{Enter}Y{Enter}1{Enter}1{Enter}181{Enter}2{Enter}1{Enter}181{Enter}"
                                      "{Down}{Down}{Space}{Enter}N{Enter}N{Enter}N{Enter}N{Enter}"
                                      "SREPORT.TXT{Enter}{Esc}Y{Enter}");
    const double hierarch = run_program(
        verda, dir,
        "{Enter}23{Enter}6{Enter}4{Enter}1{Enter}4{Enter}5{Enter}1{Enter}4{Enter}6{Enter}1{Enter}4{Enter}"
        "7{Enter}1{Enter}4{Enter}8{Enter}1{Enter}4{Enter}9{Enter}1{Enter}8{Enter}"
        "{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Space}{Enter}{Enter}Y{Enter}"
        "SREPORT.TXT{Enter}{Esc}Y{Enter}");
    std::printf("read once (getcase + getvar of %d variables):  %7.3f s\n", kVars, read);
    std::printf("verda start and quit:                          %7.3f s\n", idle);
    std::printf("ANOVA-2, 181 x 181 with 400 estimated cells, to the saved report: %7.3f s\n", anova2);
    std::printf("HIERARCH, six groupings (8192 cells), to the saved report: %7.3f s\n", hierarch);
    std::printf("(best of %d runs each)\n", kRepeats);
    if (!std::getenv("VERDA_BENCH_KEEP")) std::filesystem::remove_all(dir);
    return 0;
}
