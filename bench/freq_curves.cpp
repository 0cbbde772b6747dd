// FREQ and CURVES run headless from the main menu to the saved report
// (start-up and the dialogs included: a run that only starts and quits is
// timed too), beside reading the file once in-process. The file has 32767
// cases x 10 numeric variables of pseudo-random values 0.00-99.99.
//   bench_freq_curves [VERDA] [DIR]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/bench_run.h"
#include "datafile/data_file.h"

namespace {

constexpr int kCases = datafile::kMaxCases;
constexpr int kVars = 10;
constexpr int kRepeats = 3;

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

} // namespace

int main(int argc, char** argv)
{
    const bench::Workspace w = bench::workspace(argc, argv, "freq");
    bench::build_numbers(w.dir + "/BENCH", kCases, kVars);
    std::printf("file: %d cases x %d numeric variables\n", kCases, kVars);

    const double read = bench::read_once(w.dir + "/BENCH", kVars, kRepeats);
    // {Enter} closes the notice about the missing VERDA.CFG.
    const double idle = bench::run_program(w.verda, w.dir, "{Enter}{Esc}Y{Enter}", kRepeats);
    std::string all_vars;
    for (int v = 1; v <= kVars; ++v) all_vars += v > 1 ? "{Down}{Space}" : "{Space}";
    // One-way tables of all ten with automatic groups and histograms.
    const double oneway =
        run_to_report(w, "{Enter}21{Enter}Y{Enter}{Enter}{Enter}" + all_vars + "{Enter}Y{Enter}SREPORT.TXT{Enter}{Esc}Y{Enter}");
    // Variable 1 against variables 2 and 3, automatic groups: two tables.
    const double twoway = run_to_report(
        w, "{Enter}21{Enter}Y{Enter}T{Enter}{Enter}{Space}{Enter}{Down}{Space}{Down}{Space}{Enter}SREPORT.TXT{Enter}{Esc}Y{Enter}");
    const double curves = run_to_report(w, "{Enter}15{Enter}4{Enter}"
                                           "1{Enter}*{Enter}0{Enter}{Enter}2{Enter}o{Enter}0{Enter}{Enter}"
                                           "3{Enter}+{Enter}0{Enter}{Enter}4{Enter}x{Enter}0{Enter}{Enter}"
                                           "Y{Enter}{Enter}SREPORT.TXT{Enter}{Esc}Y{Enter}");
    std::printf("read once (getcase + getvar of %d variables):  %7.3f s\n", kVars, read);
    std::printf("verda start and quit:                          %7.3f s\n", idle);
    std::printf("FREQ, %d one-way tables, automatic groups, histograms: %7.3f s\n", kVars, oneway);
    std::printf("FREQ, two two-way tables, automatic groups:    %7.3f s\n", twoway);
    std::printf("CURVES of 4 variables over %d cases:         %7.3f s\n", kCases, curves);
    std::printf("(best of %d runs each; the reports are saved)\n", kRepeats);
    if (!std::getenv("VERDA_BENCH_KEEP")) std::filesystem::remove_all(w.dir);
    return 0;
}
