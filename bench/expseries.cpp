// EXPPLAN with one factor of 9999 levels in three randomized replications
// (29997 plots appended to an empty file), then EXPBOOK and EXPLABEL on the
// file it made, each run headless from the main menu to the saved report
// (build/verda --keys, so start-up and the dialogs are included), beside a
// run that only starts and quits.
//   bench_expseries [VERDA] [DIR]   (VERDA: default ../verda beside this
//   program; the file is built in DIR, default $TMPDIR or /tmp)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/bench_run.h"
#include "datafile/data_file.h"

namespace {

constexpr int kRepeats = 3;

void build_empty(const std::string& base)
{
    std::filesystem::remove(base + ".DAT");
    std::filesystem::remove(base + ".TXT");
    datafile::DataFilePtr df;
    if (datafile::initdfn(df, base, 100, "Benchmark plan") != 0) bench::die("initdfn");
}

double timed(const std::string& verda, const std::string& dir, const std::string& keys, int repeats, bool report)
{
    const double t = bench::run_program(verda, dir, keys, repeats);
    if (report && !std::filesystem::exists(dir + "/REPORT.TXT")) {
        std::fprintf(stderr, "no report after: %s\n", keys.c_str());
        std::exit(1);
    }
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    const auto [verda, dir] = bench::workspace(argc, argv, "expseries");
    const std::string base = dir + "/BENCH";
    build_empty(base);
    // {Enter} closes the notice about the missing VERDA.CFG.
    const double idle = timed(verda, dir, "{Enter}{Esc}Y{Enter}", kRepeats, false);
    std::printf("verda start and quit:                                  %7.4f s\n", idle);

    // Each plan starts from an empty file again, so the best of fresh runs.
    const std::string plan = "{Enter}18{Enter}P3{Enter}1{Enter}0{Enter}Y{Enter}{Enter}"
                             "Levels{Enter}1{Enter}9999{Enter}0{Enter}0{Enter}0{Enter}Q{Esc}Y{Enter}";
    double best = 1e30;
    for (int r = 0; r < kRepeats; ++r) {
        build_empty(base);
        best = std::min(best, timed(verda, dir, plan, 1, false));
    }
    {
        datafile::DataFilePtr df;
        if (datafile::initdfn(df, base) != 0 || df->ncases() != 29997) {
            std::fprintf(stderr, "EXPPLAN did not write 29997 plots\n");
            return 1;
        }
    }
    std::printf("EXPPLAN 3 x 9999 plots, randomized:                    %7.4f s\n", best);
    const double book = timed(verda, dir,
                              "{Enter}18{Enter}B{Enter}{Enter}{Enter}{Enter}N{Enter}Y{Enter}SREPORT.TXT{Enter}"
                              "Q{Esc}Y{Enter}",
                              kRepeats, true);
    std::printf("EXPBOOK of the 29997 plots, 80 columns:                %7.4f s\n", book);
    const double labels = timed(verda, dir, "{Enter}18{Enter}LY{Enter}5{Enter}N{Enter}SREPORT.TXT{Enter}Q{Esc}Y{Enter}",
                                kRepeats, true);
    std::printf("EXPLABEL of the 29997 plots, 5 across:                 %7.4f s\n", labels);
    std::filesystem::remove_all(dir);
    return 0;
}
