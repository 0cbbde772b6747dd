// GROUPIT, TABTRANS and TRANSPOS over a 32767-case file and ADDON of two
// 16000-case files, each headless from the main menu (a run that only
// starts and quits is timed too), beside reading every case and variable
// once in-process with getcase/getvar and writing every case once with
// putcase. Every pass is one sweep over the cases.
//   bench_datamgmt_rewrite [VERDA] [DIR]   (VERDA: default ../verda beside
//   this program; the files are built in DIR, default $TMPDIR or /tmp)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/bench_run.h"
#include "datafile/data_file.h"

namespace {

using bench::die;
constexpr int kVars = 8;
constexpr int kRepeats = 3;

// Variable 1 holds one of four levels (c % 4 + 1), the others the builder's
// pseudo-random values; 8 numeric variables, 32-byte records.
void build(const std::string& base, int cases)
{
    std::filesystem::remove(base + ".TXT");
    std::filesystem::remove(base + ".DAT");
    bench::build_numbers(base, cases, kVars);
    datafile::DataFilePtr df;
    if (datafile::initdfn(df, base) != 0) die("initdfn");
    for (int c = 1; c <= cases; ++c) {
        if (datafile::getcase(*df, c) != 0) die("getcase");
        datafile::putvar(*df, 1, datafile::VarValue::of_number(static_cast<float>(c % 4 + 1)));
        if (datafile::putcase(*df, c) != 0) die("putcase");
    }
}

// An empty destination with the same eight numeric variables.
void build_destination(const std::string& base)
{
    std::filesystem::remove(base + ".TXT");
    std::filesystem::remove(base + ".DAT");
    bench::build_numbers(base, 0, kVars);
}

double write_once(const std::string& base)
{
    datafile::DataFilePtr df;
    if (datafile::initdfn(df, base) != 0) die("initdfn");
    const auto t0 = bench::Clock::now();
    for (int c = 1; c <= df->ncases(); ++c)
        if (datafile::getcase(*df, c) != 0 || datafile::putcase(*df, c) != 0) die("putcase");
    return bench::seconds_since(t0);
}

std::string repeat(const std::string& keys, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i) s += keys;
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    const bench::Workspace w = bench::workspace(argc, argv, "datamgmt");
    const std::string base = w.dir + "/BENCH";
    build(base, datafile::kMaxCases);
    std::printf("file: %d cases x %d numeric variables (%d-byte records)\n", datafile::kMaxCases, kVars,
                kVars * 4 + 1);
    const double read = bench::read_once(base, kVars, kRepeats);
    double write = 1e30;
    for (int r = 0; r < kRepeats; ++r) write = std::min(write, write_once(base));
    // {Enter} closes the notice about the missing VERDA.CFG.
    const double idle = bench::run_program(w.verda, w.dir, "{Enter}{Esc}Y{Enter}", kRepeats);
    // Variable 2 into groups of limits 30 and 60 in variable 7; the report saved.
    const double groupit = bench::run_program(
        w.verda, w.dir,
        "{Enter}22{Enter}{Enter}2{Enter}{Enter}N{Enter}7{Enter}3{Enter}30{Enter}60{Enter}Y{Enter}"
        "SREPORT.TXT{Enter}{Esc}Y{Enter}",
        kRepeats);
    // Variable 1 (four levels) recoded into variable 8: four questions.
    const double tabtrans = bench::run_program(
        w.verda, w.dir,
        "{Enter}47{Enter}Y{Enter}{Space}{Enter}" + repeat("{Down}", 7) +
            "{Space}{Enter}Y{Enter}10{Enter}20{Enter}30{Enter}40{Enter}{Esc}Y{Enter}",
        kRepeats);
    // Each variable onto the same number (TRANSPOS and ADDON).
    std::string map;
    for (int v = 1; v <= kVars; ++v) map += std::to_string(v) + "{Enter}";
    // All cases of the eight variables into an empty destination, saved.
    double transpos = 1e30;
    for (int r = 0; r < kRepeats; ++r) {
        build_destination(w.dir + "/DEST");
        transpos = std::min(transpos,
                            bench::run_program(w.verda, w.dir,
                                               "{Enter}48{Enter}1{Enter}DEST{Enter}{Enter}{Enter}{Enter}"
                                               "2Y{Enter}{Enter}A{Enter}" +
                                                   map + "6{Enter}Q{Esc}Y{Enter}",
                                               1));
    }
    datafile::DataFilePtr dest;
    if (datafile::initdfn(dest, w.dir + "/DEST") != 0 || dest->ncases() != datafile::kMaxCases) {
        std::fprintf(stderr, "TRANSPOS did not fill the destination\n");
        return 1;
    }
    dest.reset();
    // ADDON: another file of 16000 cases appended to one of 16000.
    build(w.dir + "/OTHER", 16000);
    double addon = 1e30;
    for (int r = 0; r < kRepeats; ++r) {
        build(base, 16000);
        addon = std::min(addon, bench::run_program(w.verda, w.dir,
                                                   "{Enter}2{Enter}N{Enter}{Enter}OTHER{Enter}A{Enter}" + map +
                                                       "Y{Enter}N{Enter}N{Enter}{Esc}Y{Enter}",
                                                   1));
    }
    datafile::DataFilePtr grown;
    if (datafile::initdfn(grown, base) != 0 || grown->ncases() != 32000) {
        std::fprintf(stderr, "ADDON did not append the cases\n");
        return 1;
    }
    std::printf("read once (getcase + getvar of %d variables):   %7.3f s\n", kVars, read);
    std::printf("write once (getcase + putcase of every case):   %7.3f s\n", write);
    std::printf("verda start and quit:                           %7.3f s\n", idle);
    std::printf("GROUPIT into 3 groups, report saved:            %7.3f s\n", groupit);
    std::printf("TABTRANS of 4 combinations, backup included:    %7.3f s\n", tabtrans);
    std::printf("TRANSPOS of every case intact, logged and saved: %7.3f s\n", transpos);
    std::printf("ADDON of 16000 cases onto 16000:                %7.3f s\n", addon);
    std::printf("(best of %d runs each)\n", kRepeats);
    if (!std::getenv("VERDA_BENCH_KEEP")) std::filesystem::remove_all(w.dir);
    return 0;
}
