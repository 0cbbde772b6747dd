// CALC with a few functions over a 32767-case, 128-variable file (the
// working backup of the 16 MiB pair made and deleted in the run) and SORT
// of the largest range one key allows (16383 cases: 4 bytes a case within
// the key table's 65535), all 128 variables copied into a new file; both
// headless from the main menu (start-up and the dialogs included: a run
// that only starts and quits is timed too), beside reading every case and
// variable once in-process with getcase/getvar.
//   bench_calc_sort [VERDA] [DIR]   (VERDA: default ../verda beside this
//   program; the files are built in DIR, default $TMPDIR or /tmp)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/bench_run.h"
#include "datafile/data_file.h"

namespace {

using bench::die;
constexpr int kCases = datafile::kMaxCases;
constexpr int kVars = 128;
constexpr int kSorted = 16383;
constexpr int kRepeats = 3;

void build(const std::string& base)
{
    bench::build_numbers(base, kCases, kVars);
}

} // namespace

int main(int argc, char** argv)
{
    const bench::Workspace w = bench::workspace(argc, argv, "calc");
    build(w.dir + "/BENCH");
    std::printf("file: %d cases x %d numeric variables (%d-byte records)\n", kCases, kVars, kVars * 4 + 1);

    const double read = bench::read_once(w.dir + "/BENCH", kVars, kRepeats);
    // {Enter} closes the notice about the missing VERDA.CFG.
    const double idle = bench::run_program(w.verda, w.dir, "{Enter}{Esc}Y{Enter}", kRepeats);
    const double calc = bench::run_program(
        w.verda, w.dir,
        "{Enter}9{Enter}Y{Enter}{Enter}SQRT(ABS(V2))+LN(V3+1)*EXP(V4/100)+MAX(V5,V6,V7)-LAG(8,1){F10}{Enter}"
        "{Esc}Y{Enter}",
        kRepeats);
    double sort = 1e30;
    for (int r = 0; r < kRepeats; ++r) {
        std::filesystem::remove(w.dir + "/OUT.TXT");
        std::filesystem::remove(w.dir + "/OUT.DAT");
        sort = std::min(sort, bench::run_program(w.verda, w.dir,
                                                 "{Enter}43{Enter}{Enter}OUT{Enter}{Enter}{Enter}{Enter}"
                                                 "{Enter}N{Enter}1{Enter}" + std::to_string(kSorted) +
                                                     "{Enter}{Enter}A{Enter}{Enter}2{Enter}{F10}{Enter}{Enter}"
                                                     "{Enter}{Esc}Y{Enter}",
                                                 1));
    }
    datafile::DataFilePtr out;
    if (datafile::initdfn(out, w.dir + "/OUT") != 0 || out->ncases() != kSorted || out->nvars() != kVars) {
        std::fprintf(stderr, "the sorted file is not there\n");
        return 1;
    }
    if (std::filesystem::exists(w.dir + "/BENCH.@DA")) {
        std::fprintf(stderr, "CALC left its backup\n");
        return 1;
    }
    std::printf("read once (getcase + getvar of %d variables):  %7.3f s\n", kVars, read);
    std::printf("verda start and quit:                           %7.3f s\n", idle);
    std::printf("CALC of 8 references and 6 functions, backup included: %7.3f s (%.1f times the read)\n", calc,
                calc / read);
    std::printf("SORT of %d cases on one key into a new file:  %7.3f s (%.1f times the read)\n", kSorted, sort,
                sort / read);
    std::printf("(best of %d runs each)\n", kRepeats);
    if (!std::getenv("VERDA_BENCH_KEEP")) std::filesystem::remove_all(w.dir);
    return 0;
}
