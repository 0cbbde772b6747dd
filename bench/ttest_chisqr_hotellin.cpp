// T-TEST, CHISQR and HOTELLIN run headless from the main menu to the saved
// report (start-up and the dialogs included: a run that only starts and
// quits is timed too), beside reading the file once in-process. The file has
// 32767 cases: variables 1-8 pseudo-random values 0.00-99.99, variable 9 a
// count 1-100 for the contingency table.
//   bench_ttest_chisqr_hotellin [VERDA] [DIR]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/bench_run.h"
#include "datafile/data_file.h"

namespace {

using bench::die;
constexpr int kCases = datafile::kMaxCases;
constexpr int kVars = 9;
constexpr int kSide = 181;  // 181 x 181 = 32761 cells, one case each
// HOTELLIN sizes its work block for both groups in 16 bits
// (2 x variables x cases x 4 bytes <= 65535): 4 variables on 1000 + 1000
// cases is about the largest run it takes.
constexpr int kHotVars = 4, kHotGroup = 1000;
constexpr int kRepeats = 3;

void build(const std::string& base)
{
    datafile::DataFilePtr df;
    if (datafile::initdfn(df, base, kVars * 4, "Benchmark") != 0) die("initdfn");
    for (int v = 1; v <= kVars; ++v) {
        datafile::VarInfo info;
        info.description = v < kVars ? "Variable " + std::to_string(v) : std::string("Count");
        info.left = v < kVars ? 4 : 3;
        info.right = v < kVars ? 1 : 0;
        if (datafile::putdef(*df, info) != 0) die("putdef");
    }
    unsigned seed = 12345;
    for (int n = 1; n <= kCases; ++n) {
        if (datafile::blankcase(*df) != 0) die("blankcase");
        for (int v = 1; v <= kVars; ++v) {
            seed = seed * 1103515245u + 12345u;
            const unsigned draw = seed >> 8;
            const float value = v < kVars ? static_cast<float>(draw % 10000) / 100.0f : static_cast<float>(1 + draw % 100);
            datafile::putvar(*df, v, datafile::VarValue::of_number(value));
        }
        if (datafile::putcase(*df, df->curcase()) != 0) die("putcase");
    }
}

// The best time of a run that must leave its report.
double run_to_report(const bench::Workspace& w, const std::string& keys)
{
    const double t = bench::run_program(w.verda, w.dir, keys, kRepeats);
    if (!std::filesystem::exists(w.dir + "/REPORT.TXT")) {
        std::fprintf(stderr, "no report was saved by: %s\n", keys.c_str());
        std::exit(1);
    }
    return t;
}

std::string number(int n) { return std::to_string(n) + "{Enter}"; }

} // namespace

int main(int argc, char** argv)
{
    const bench::Workspace w = bench::workspace(argc, argv, "ttest");
    build(w.dir + "/BENCH");
    std::printf("file: %d cases x %d numeric variables\n", kCases, kVars);

    const double read = bench::read_once(w.dir + "/BENCH", kVars, kRepeats);
    // {Enter} closes the notice about the missing VERDA.CFG.
    const double idle = bench::run_program(w.verda, w.dir, "{Enter}{Esc}Y{Enter}", kRepeats);
    const std::string all = "1{Enter}" + number(kCases);
    const double ttest = run_to_report(
        w, "{Enter}49{Enter}1{Enter}" + all + "2{Enter}" + all + "{Enter}N{Enter}SREPORT.TXT{Enter}{Esc}Y{Enter}");
    const std::string side = "1-" + std::to_string(kSide) + "{Enter}";
    const double chisqr = run_to_report(
        w,
        "{Enter}10{Enter}{Enter}{Enter}" + number(kSide) + "1{Enter}" + number(kSide) + number(kVars) + side + side +
            "{Enter}SREPORT.TXT{Enter}{Enter}{Esc}Y{Enter}");
    // Group 1 takes variables 1-4, group 2 variables 5-8 (the groups' variables must differ).
    std::string pick1, pick2;
    for (int v = 0; v < kHotVars; ++v) {
        pick1 += v ? "{Down}{Space}" : "{Space}";
        pick2 += "{Down}";
    }
    pick2 += pick1;
    const double hotellin = run_to_report(
        w,
        "{Enter}24{Enter}Y{Enter}" + pick1 + "{Enter}N{Enter}1{Enter}" + number(kHotGroup) + pick2 + "{Enter}N{Enter}" +
            number(kHotGroup + 1) + number(2 * kHotGroup) + "SREPORT.TXT{Enter}{Esc}Y{Enter}");
    std::printf("read once (getcase + getvar of %d variables):  %7.3f s\n", kVars, read);
    std::printf("verda start and quit:                          %7.3f s\n", idle);
    std::printf("T-TEST of two variables over %d cases:       %7.3f s\n", kCases, ttest);
    std::printf("CHISQR on a %d x %d table from the file:     %7.3f s\n", kSide, kSide, chisqr);
    std::printf("HOTELLIN, %d variables on two groups of %d cases: %7.3f s\n", kHotVars, kHotGroup, hotellin);
    std::printf("(best of %d runs each; the reports are saved)\n", kRepeats);
    if (!std::getenv("VERDA_BENCH_KEEP")) std::filesystem::remove_all(w.dir);
    return 0;
}
