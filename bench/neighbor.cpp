// NEIGHBOR on 32767 plots of 3000 varieties in one strip, marginal plots
// ignored, 20 iterations, headless from the main menu to the saved report
// (both rankings print 1500 rows), beside a run that only starts and quits
// and reading the three variables once in-process: the ranking and the
// variety lookup must not grow with the square of the varieties.
//   bench_neighbor [VERDA] [DIR]
#include "bench/bench_run.h"

namespace {

constexpr int kCases = datafile::kMaxCases;
constexpr int kVarieties = 3000;
constexpr int kRepeats = 3;

void build(const std::string& base)
{
    datafile::DataFilePtr df;
    if (datafile::initdfn(df, base, 12, "Neighbour benchmark") != 0) bench::die("initdfn");
    for (const char* name : {"Variety", "Yield", "Plot"}) {
        datafile::VarInfo info;
        info.description = name;
        info.left = 6;
        info.right = 1;
        if (datafile::putdef(*df, info) != 0) bench::die("putdef");
    }
    unsigned seed = 4321;
    for (int n = 1; n <= kCases; ++n) {
        if (datafile::blankcase(*df) != 0) bench::die("blankcase");
        seed = seed * 1103515245u + 12345u;
        const float noise = static_cast<float>((seed >> 8) % 1000) / 100.0f;
        const int variety = 1 + static_cast<int>((static_cast<unsigned>(n) * 7919u) % kVarieties);
        datafile::putvar(*df, 1, datafile::VarValue::of_number(static_cast<float>(variety)));
        datafile::putvar(*df, 2, datafile::VarValue::of_number(40.0f + 0.001f * static_cast<float>(n % 5000) + noise));
        datafile::putvar(*df, 3, datafile::VarValue::of_number(static_cast<float>(n)));
        if (datafile::putcase(*df, df->curcase()) != 0) bench::die("putcase");
    }
}

} // namespace

int main(int argc, char** argv)
{
    const bench::Workspace w = bench::workspace(argc, argv, "neighbor");
    build(w.dir + "/BENCH");
    std::printf("file: %d plots of %d varieties\n", kCases, kVarieties);
    const double read = bench::read_once(w.dir + "/BENCH", 3, kRepeats);
    // {Enter} closes the notice about the missing VERDA.CFG.
    const double idle = bench::run_program(w.verda, w.dir, "{Enter}{Esc}Y{Enter}", kRepeats);
    const double neighbor = bench::run_program(
        w.verda, w.dir,
        "{Enter}31{Enter}Y{Enter}1{Enter}2{Enter}3{Enter}{Enter}{F10}20{Enter}N{Enter}SREPORT.TXT{Enter}{Esc}Y{Enter}",
        kRepeats);
    std::printf("read once (getcase + getvar of 3 variables):  %7.3f s\n", read);
    std::printf("verda start and quit:                         %7.3f s\n", idle);
    std::printf("NEIGHBOR, 20 iterations, to the saved report: %7.3f s\n", neighbor);
    std::printf("(best of %d runs each)\n", kRepeats);
    if (!std::getenv("VERDA_BENCH_KEEP")) std::filesystem::remove_all(w.dir);
    return 0;
}
