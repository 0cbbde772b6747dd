// PRLIST of 20 numeric variables over 32767 cases with a five-statement
// selection active (activated in SELECT first), run headless from the main
// menu to the saved listing (build/verda --keys, so start-up and the dialogs
// are included: a run that only starts and quits is timed too), beside
// reading the same cases and variables once in-process with getcase/getvar.
//   bench_prlist_select [VERDA] [DIR]   (VERDA: default ../verda beside
//   this program; the files are built in DIR, default $TMPDIR or /tmp)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_run.h"
#include "datafile/data_file.h"
#include "datafile/missing_value.h"

namespace {

using bench::die;
constexpr int kCases = datafile::kMaxCases;
constexpr int kVars = 20;
constexpr int kRepeats = 3;

void build(const std::string& base)
{
    bench::build_numbers(base, kCases, kVars, [](int v, int n) { return v == 2 && n % 97 == 0; });
}

} // namespace

int main(int argc, char** argv)
{
    const bench::Workspace w = bench::workspace(argc, argv, "prlist");
    build(w.dir + "/BENCH");
    std::ofstream(w.dir + "/FIVE.SEL") << "D ALL\nA 1 TO 30000\nD 7N+3\nA V1 > 50\nD V2 = MISSING\n";
    std::printf("file: %d cases x %d numeric variables; selection of 5 statements\n", kCases, kVars);

    const double read = bench::read_once(w.dir + "/BENCH", kVars, kRepeats);
    // {Enter} closes the notice about the missing VERDA.CFG; wide paper lets
    // the 20 columns (144 characters) fit, after the 80-column warning.
    const double idle = bench::run_program(w.verda, w.dir, "{Enter}{Esc}Y{Enter}", kRepeats);
    const double prlist = bench::run_program(w.verda, w.dir,
                                             "{Enter}42{Enter}AFIVE{Enter}Q"
                                             "36{Enter}Y{Enter}1-20{Enter}N{Enter}Y{Enter}N{Enter}N{Enter}{Enter}"
                                             "SREPORT.TXT{Enter}{Esc}Y{Enter}",
                                             kRepeats);
    if (!std::filesystem::exists(w.dir + "/REPORT.TXT")) {
        std::fprintf(stderr, "no report was saved\n");
        return 1;
    }
    std::printf("read once (getcase + getvar of %d variables):  %7.3f s\n", kVars, read);
    std::printf("verda start and quit:                          %7.3f s\n", idle);
    std::printf("SELECT's activation, then PRLIST of %d variables to the saved listing: %7.3f s (%.1f times the "
                "read)\n",
                kVars, prlist, prlist / read);
    std::printf("(best of %d runs each)\n", kRepeats);
    if (!std::getenv("VERDA_BENCH_KEEP")) std::filesystem::remove_all(w.dir);
    return 0;
}
