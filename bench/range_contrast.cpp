// RANGE with Duncan's test on 75, 150 and 300 means and CONTRAST's
// polynomials on 25, 50 and 100 treatments (its largest coefficient table),
// the means read from a data file, each run headless from the main menu to
// the saved report (build/verda --keys, so start-up and the dialogs are
// included), beside a run that only starts and quits. Doubling the means
// may at most quadruple the time above start-up.
//   bench_range_contrast [VERDA] [DIR]   (VERDA: default ../verda beside this
//   program; the file is built in DIR, default $TMPDIR or /tmp)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/bench_run.h"
#include "datafile/data_file.h"

namespace {

constexpr int kCases = 300;
constexpr int kRepeats = 5;

using bench::die;

// Variable 1: means in clusters of 15 close values, the clusters far apart,
// so Duncan's letters take one column a cluster (20 for 300 means).
void build(const std::string& base)
{
    datafile::DataFilePtr df;
    if (datafile::initdfn(df, base, 4, "Benchmark means") != 0) die("initdfn");
    datafile::VarInfo info;
    info.description = "Mean";
    if (datafile::putdef(*df, info) != 0) die("putdef");
    unsigned seed = 12345;
    for (int n = 1; n <= kCases; ++n) {
        if (datafile::blankcase(*df) != 0) die("blankcase");
        seed = seed * 1103515245u + 12345u;
        const float noise = static_cast<float>((seed >> 8) % 100) / 1000.0f;
        const float mean = 10.0f * static_cast<float>((n - 1) / 15) + noise;
        datafile::putvar(*df, 1, datafile::VarValue::of_number(mean));
        if (datafile::putcase(*df, df->curcase()) != 0) die("putcase");
    }
}

// A run to the saved report, which must be there afterwards.
double run_program(const std::string& verda, const std::string& dir, const std::string& keys, bool report)
{
    const double t = bench::run_program(verda, dir, keys, kRepeats);
    if (report && !std::filesystem::exists(dir + "/REPORT.TXT")) {
        std::fprintf(stderr, "no report after: %s\n", keys.c_str());
        std::exit(1);
    }
    return t;
}

std::string range_keys(int n)
{
    // {Enter} closes the notice about the missing VERDA.CFG.
    return "{Enter}39{Enter}{Enter}D{Enter}{Enter}" + std::to_string(n) +
           "{Enter}1{Enter}{Enter}1{Enter}0.5{Enter}4{Enter}20{Enter}{Enter}SREPORT.TXT{Enter}{Enter}{Esc}Y{Enter}";
}

std::string contrast_keys(int n)
{
    std::string keys = "{Enter}12{Enter}" + std::to_string(n) + "{Enter}";
    for (int i = 1; i <= n; ++i) keys += std::to_string(i) + "{Enter}";
    keys += "0.5{Enter}20{Enter}4{Enter}{Enter}Y{Enter}N{Enter}1{Enter}" + std::to_string(n) +
            "{Enter}1{Enter}N{Enter}SREPORT.TXT{Enter}{Esc}Y{Enter}";
    return keys;
}

} // namespace

int main(int argc, char** argv)
{
    const auto [verda, dir] = bench::workspace(argc, argv, "range");
    build(dir + "/BENCH");

    const double idle = run_program(verda, dir, "{Enter}{Esc}Y{Enter}", false);
    std::printf("verda start and quit:                              %7.4f s\n", idle);
    for (int n : {75, 150, 300})
        std::printf("RANGE, Duncan's test on %3d means, to the report:  %7.4f s\n", n,
                    run_program(verda, dir, range_keys(n), true));
    for (int n : {25, 50, 100})
        std::printf("CONTRAST, polynomials of %3d treatments, to the report: %7.4f s\n", n,
                    run_program(verda, dir, contrast_keys(n), true));
    std::printf("(best of %d runs each)\n", kRepeats);
    if (!std::getenv("VERDA_BENCH_KEEP")) std::filesystem::remove_all(dir);
    return 0;
}
