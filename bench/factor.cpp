// FACTOR on a split plot (4 blocks x 10 whole-plot treatments x 100 subplot
// treatments: 4000 cells) with a covariate and five responses, run headless
// from the main menu to the saved report (build/verda --keys, so start-up
// and the dialogs are included: a run that only starts and quits is timed
// too), beside reading the same cases and variables once in-process with
// getcase/getvar. The file has 32767 cases: the 4000 plots, then rows that
// repeat their levels with every other value missing (FACTOR reads them
// and leaves the cells as the plots filled them).
//   bench_factor [VERDA] [DIR]   (VERDA: default ../verda beside this
//   program; the file is built in DIR, default $TMPDIR or /tmp)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/bench_run.h"
#include "datafile/data_file.h"
#include "datafile/missing_value.h"

namespace {

using bench::die;
constexpr int kCases = datafile::kMaxCases;
constexpr int kVars = 9;  // block, whole plot, subplot, covariate, five responses
constexpr int kBlocks = 4, kWhole = 10, kSub = 100;
constexpr int kCells = kBlocks * kWhole * kSub;
constexpr int kRepeats = 3;

void build(const std::string& base)
{
    datafile::DataFilePtr df;
    if (datafile::initdfn(df, base, kVars * 4, "Benchmark") != 0) die("initdfn");
    const char* names[kVars] = {"Replication", "Whole plot", "Subplot", "Stand count", "Y1", "Y2", "Y3", "Y4", "Y5"};
    for (int v = 1; v <= kVars; ++v) {
        datafile::VarInfo info;
        info.description = names[v - 1];
        if (datafile::putdef(*df, info) != 0) die("putdef");
    }
    unsigned seed = 12345;
    for (int n = 1; n <= kCases; ++n) {
        if (datafile::blankcase(*df) != 0) die("blankcase");
        const int k = (n - 1) % kCells;
        const int r = k / (kWhole * kSub), a = k / kSub % kWhole, b = k % kSub;
        datafile::putvar(*df, 1, datafile::VarValue::of_number(static_cast<float>(1 + r)));
        datafile::putvar(*df, 2, datafile::VarValue::of_number(static_cast<float>(1 + a)));
        datafile::putvar(*df, 3, datafile::VarValue::of_number(static_cast<float>(1 + b)));
        const bool plot = n <= kCells;
        for (int v = 4; v <= kVars; ++v) {
            seed = seed * 1103515245u + 12345u;
            const float noise = static_cast<float>((seed >> 8) % 1000) / 100.0f;
            const float value = 40.0f + 0.5f * static_cast<float>(r + a) + 0.02f * static_cast<float>(b) + noise;
            datafile::putvar(*df, v, datafile::VarValue::of_number(plot ? value : datafile::missing_value()));
        }
        if (datafile::putcase(*df, df->curcase()) != 0) die("putcase");
    }
}

} // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe");
    const std::string verda = argc > 1 ? argv[1] : (self.parent_path().parent_path() / "verda").string();
    const char* tmp = std::getenv("TMPDIR");
    const std::string root = argc > 2 ? argv[2] : (tmp && *tmp ? tmp : "/tmp");
    const std::string dir = root + "/verda-bench-factor-" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    build(dir + "/BENCH");
    std::printf("file: %d cases x %d numeric variables, %d cells\n", kCases, kVars, kCells);

    const double read = bench::read_once(dir + "/BENCH", kVars, kRepeats);
    // {Enter} closes the notice about the missing VERDA.CFG.
    const double idle = bench::run_program(verda, dir, "{Enter}{Esc}Y{Enter}", kRepeats);
    const double factor = bench::run_program(verda, dir,
                                      "{Enter}19{Enter}Y{Enter}9{Enter}Y{Enter}"
                                      "{Enter}1{Enter}4{Enter}2{Enter}1{Enter}10{Enter}3{Enter}1{Enter}100{Enter}"
                                      "Y{Enter}4{Enter}Y{Enter}"
                                      "{Down}{Down}{Down}{Down}{Space}{Down}{Space}{Down}{Space}{Down}{Space}{Down}{Space}"
                                      "{Enter}N{Enter}SREPORT.TXT{Enter}{Esc}Y{Enter}",
                                             kRepeats);
    if (!std::filesystem::exists(dir + "/REPORT.TXT")) {
        std::fprintf(stderr, "no report was saved\n");
        return 1;
    }
    std::printf("read once (getcase + getvar of %d variables):  %7.3f s\n", kVars, read);
    std::printf("verda start and quit:                          %7.3f s\n", idle);
    std::printf("FACTOR, split plot with a covariate, 5 responses, to the saved report: %7.3f s\n", factor);
    std::printf("(best of %d runs each)\n", kRepeats);
    if (!std::getenv("VERDA_BENCH_KEEP")) std::filesystem::remove_all(dir);
    return 0;
}
