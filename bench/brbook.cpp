// BRBOOK run headless from the main menu (BRSERIES, then its hot key B) to
// the saved field book, on a breeding list of 32000 one-plot entries, beside
// reading the list once in-process; a run that only starts and quits is
// timed too. BRBOOK numbers the plots from 101 and writes each entry's range
// back into the list, so every run rewrites all 32000 cases. Then a BRLIST
// advance into an empty list: 3000 selections (every tenth plot) asked over
// the 30000 plots of a booked previous-year list, which is read once.
//   bench_brbook [VERDA] [DIR]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/bench_run.h"
#include "datafile/data_file.h"
#include "datafile/missing_value.h"

namespace {

using bench::die;
constexpr int kEntries = 32000;
constexpr int kLastYear = 30000, kEvery = 10;
constexpr int kRepeats = 3;

// The nine variables of a breeding list: source file and plot, plots to
// plant, the range BRBOOK gives, cross, generation, parents, code.
// booked: each entry already holds its plot (101 on), as BRBOOK leaves it.
void build(const std::string& base, int entries, bool booked)
{
    datafile::DataFilePtr df;
    if (datafile::initdfn(df, base, 100, "Nursery") != 0) die("initdfn");
    const char* types = "TNNNNTNTT";
    const int widths[9] = {6, 4, 4, 4, 4, 7, 4, 36, 6};
    const char* names[9] = {"Source file", "Source plot", "Plots", "Lowest plot", "Highest plot",
                            "Cross",       "Generation",  "Parents", "Code"};
    for (int v = 0; v < 9; ++v) {
        datafile::VarInfo info;
        info.type = types[v];
        info.description = names[v];
        info.width = static_cast<std::int16_t>(widths[v]);
        info.left = static_cast<std::int16_t>(widths[v]);
        if (datafile::putdef(*df, info) != 0) die("putdef");
    }
    const float missing = datafile::missing_value();
    for (int n = 1; n <= entries; ++n) {
        if (datafile::blankcase(*df) != 0) die("blankcase");
        const std::string cross = "A" + std::to_string(870000 + n).substr(0, 6);
        datafile::putvar(*df, 1, datafile::VarValue::of_text("LAST87"));
        datafile::putvar(*df, 2, datafile::VarValue::of_number(static_cast<float>(100 + n % 9000)));
        datafile::putvar(*df, 3, datafile::VarValue::of_number(1));
        const float plot = booked ? static_cast<float>(100 + n) : missing;
        datafile::putvar(*df, 4, datafile::VarValue::of_number(plot));
        datafile::putvar(*df, 5, datafile::VarValue::of_number(plot));
        datafile::putvar(*df, 6, datafile::VarValue::of_text(cross));
        datafile::putvar(*df, 7, datafile::VarValue::of_number(static_cast<float>(1 + n % 6)));
        datafile::putvar(*df, 8, datafile::VarValue::of_text(n % 2 ? "Bonus/Sanilac" : "Seafarer//Sanilac"));
        datafile::putvar(*df, 9, datafile::VarValue::of_text(n % 3 ? "WR" : "BR"));
        if (datafile::putcase(*df, df->curcase()) != 0) die("putcase");
    }
}

} // namespace

int main(int argc, char** argv)
{
    const bench::Workspace w = bench::workspace(argc, argv, "brbook");
    build(w.dir + "/BENCH", kEntries, false);
    std::printf("list: %d entries of one plot\n", kEntries);

    const double read = bench::read_once(w.dir + "/BENCH", 9, kRepeats);
    // {Enter} closes the notice about the missing VERDA.CFG.
    const double idle = bench::run_program(w.verda, w.dir, "{Enter}{Esc}Y{Enter}", kRepeats);
    // Plots from 101, 56 a page, no check variety, 80 columns, no blank lines.
    const double book = bench::run_program(
        w.verda, w.dir, "{Enter}8{Enter}B{Enter}56{Enter}{Enter}{Enter}{Enter}{Enter}SREPORT.TXT{Enter}Q{Esc}Y{Enter}",
        kRepeats);
    if (!std::filesystem::exists(w.dir + "/REPORT.TXT")) {
        std::fprintf(stderr, "no field book was saved\n");
        return 1;
    }

    // The advance: the previous year's list LAST87 beside an empty BENCH
    // (BRLIST defines the nine variables in it on the first run; the later
    // runs append to what the first left).
    const bench::Workspace a = bench::workspace(argc, argv, "brlist");
    build(a.dir + "/LAST87", kLastYear, true);
    {
        datafile::DataFilePtr df;
        if (datafile::initdfn(df, a.dir + "/BENCH", 100, "Nursery") != 0) die("initdfn");
    }
    std::string keys = "{Enter}8{Enter}1LAST87{Enter}101{Enter}" + std::to_string(100 + kLastYear) + "{Enter}0{Enter}";
    for (int p = 1; p <= kLastYear; ++p) keys += p % kEvery == 0 ? "2{Enter}" : "{Enter}";
    keys += "Q{Esc}Y{Enter}";
    const double advance = bench::run_program(a.verda, a.dir, keys, kRepeats);
    datafile::DataFilePtr list;
    if (datafile::initdfn(list, a.dir + "/BENCH") != 0) die("initdfn");
    if (list->ncases() != kRepeats * (kLastYear / kEvery)) {
        std::fprintf(stderr, "the advance left %d entries, not %d\n", list->ncases(), kRepeats * (kLastYear / kEvery));
        return 1;
    }
    list.reset();

    std::printf("read once (getcase + getvar of 9 variables):   %7.3f s\n", read);
    std::printf("verda start and quit:                          %7.3f s\n", idle);
    std::printf("BRBOOK of %d one-plot entries, to the saved book: %7.3f s\n", kEntries, book);
    std::printf("BRLIST advance, %d selections over %d plots of last year: %7.3f s\n", kLastYear / kEvery, kLastYear,
                advance);
    std::printf("(best of %d runs each)\n", kRepeats);
    if (!std::getenv("VERDA_BENCH_KEEP")) {
        std::filesystem::remove_all(w.dir);
        std::filesystem::remove_all(a.dir);
    }
    return 0;
}
