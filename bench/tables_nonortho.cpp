// TABLES with a grouping variable of 4000 values (and one of 300 beside it:
// 1.2 million cells) and NONORTHO on a 300 x 300 layout, each on 32767
// cases and run headless from the main menu to the saved report
// (build/verda --keys: start-up and the dialogs included, so a run that only
// starts and quits is timed too), beside reading the same cases and
// variables once in-process.
//   bench_tables_nonortho [VERDA] [DIR]
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "bench/bench_run.h"

namespace {

constexpr int kCases = datafile::kMaxCases;
constexpr int kVars = 5;  // row, column, response, a grouping of 4000 values, a second response
constexpr int kRepeats = 3;

void build(const std::string& base)
{
    datafile::DataFilePtr df;
    if (datafile::initdfn(df, base, kVars * 4, "Benchmark") != 0) bench::die("initdfn");
    const char* names[kVars] = {"Row", "Column", "Yield", "Plot group", "Height"};
    for (int v = 1; v <= kVars; ++v) {
        datafile::VarInfo info;
        info.description = names[v - 1];
        info.left = 4;
        info.right = 1;
        if (datafile::putdef(*df, info) != 0) bench::die("putdef");
    }
    unsigned seed = 12345;
    for (int n = 1; n <= kCases; ++n) {
        if (datafile::blankcase(*df) != 0) bench::die("blankcase");
        const int k = n - 1;
        const int i = k % 300, j = (k / 300 + 7 * k) % 300;
        seed = seed * 1103515245u + 12345u;
        const float noise = static_cast<float>((seed >> 8) % 1000) / 100.0f;
        datafile::putvar(*df, 1, datafile::VarValue::of_number(static_cast<float>(1 + i)));
        datafile::putvar(*df, 2, datafile::VarValue::of_number(static_cast<float>(1 + j)));
        datafile::putvar(*df, 3, datafile::VarValue::of_number(50.0f + 0.1f * i + 0.05f * j + noise));
        // 4000 values met in scrambled order: a search of the first pass meets new ones throughout.
        datafile::putvar(*df, 4, datafile::VarValue::of_number(static_cast<float>((k * 37) % 4000 + 1) / 2));
        datafile::putvar(*df, 5, datafile::VarValue::of_number(100.0f + noise));
        if (datafile::putcase(*df, df->curcase()) != 0) bench::die("putcase");
    }
}

} // namespace

int main(int argc, char** argv)
{
    const bench::Workspace w = bench::workspace(argc, argv, "tables-nonortho");
    build(w.dir + "/BENCH");
    std::printf("file: %d cases x %d numeric variables\n", kCases, kVars);
    const double read = bench::read_once(w.dir + "/BENCH", kVars, kRepeats);
    // {Enter} closes the notice about the missing VERDA.CFG.
    const double idle = bench::run_program(w.verda, w.dir, "{Enter}{Esc}Y{Enter}", kRepeats);
    const double tables_one = bench::run_program(w.verda, w.dir,
                                                 "{Enter}46{Enter}Y{Enter}{Down}{Down}{Down}{Space}{Enter}"
                                                 "{Down}{Down}{Space}{Enter}{Enter}{Enter}{Enter}{Enter}N{Enter}"
                                                 "SREPORT.TXT{Enter}{Esc}Y{Enter}",
                                                 kRepeats);
    const double tables_two = bench::run_program(w.verda, w.dir,
                                                 "{Enter}46{Enter}Y{Enter}{Space}{Down}{Down}{Down}{Space}{Enter}"
                                                 "{Down}{Down}{Space}{Enter}{Enter}{Enter}{Enter}{Enter}N{Enter}"
                                                 "SREPORT.TXT{Enter}{Esc}Y{Enter}",
                                                 kRepeats);
    const double nonortho = bench::run_program(w.verda, w.dir,
                                               "{Enter}32{Enter}1{Enter}1{Enter}300{Enter}2{Enter}1{Enter}300{Enter}"
                                               "3{Enter}Y{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}N{Enter}"
                                               "SREPORT.TXT{Enter}{Esc}Y{Enter}",
                                               kRepeats);
    std::printf("read once (getcase + getvar of %d variables):  %7.3f s\n", kVars, read);
    std::printf("verda start and quit:                          %7.3f s\n", idle);
    std::printf("TABLES, one grouping of 4000 values, to the saved report: %7.3f s\n", tables_one);
    std::printf("TABLES, 300 x 4000 values (1.2 million cells), to the saved report: %7.3f s\n", tables_two);
    std::printf("NONORTHO, 300 x 300 with every table and the analysis, to the saved report: %7.3f s\n", nonortho);
    std::printf("(best of %d runs each)\n", kRepeats);
    if (!std::getenv("VERDA_BENCH_KEEP")) std::filesystem::remove_all(w.dir);
    return 0;
}
