// ASCII over a 32767-case, 128-variable file, headless from the main menu:
// the export of every variable in its proposed format, and the import of
// that text into an empty file of the same variables, beside reading every
// case and variable once in-process and a run that only starts and quits.
// The imported file must equal the original byte for byte.
//   bench_ascii [VERDA] [DIR]   (VERDA: default ../verda beside this
//   program; the files are built in DIR, default $TMPDIR or /tmp)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/bench_run.h"
#include "datafile/data_file.h"

namespace {

constexpr int kVars = 128;
constexpr int kRepeats = 3;

std::string contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

int main(int argc, char** argv)
{
    const bench::Workspace w = bench::workspace(argc, argv, "ascii");
    const std::string base = w.dir + "/BENCH";
    bench::build_numbers(base, datafile::kMaxCases, kVars);
    std::printf("file: %d cases x %d numeric variables (%d-byte records)\n", datafile::kMaxCases, kVars,
                kVars * 4 + 1);
    const double read = bench::read_once(base, kVars, kRepeats);
    // {Enter} closes the notice about the missing VERDA.CFG.
    const double idle = bench::run_program(w.verda, w.dir, "{Enter}{Esc}Y{Enter}", kRepeats);
    // Menu item 1 on the active file, every variable, all cases, Esc at the
    // first format: the proposed one (7.2) for all. Later runs write over.
    std::string export_keys = "{Enter}6{Enter}1{Enter}out.csv{Enter}";
    std::string again = export_keys + "Y{Enter}";
    const std::string rest = "A{Enter}Y{Enter}{Esc}Q{Esc}Y{Enter}";
    double exported = bench::run_program(w.verda, w.dir, export_keys + rest, 1);
    exported = std::min(exported, bench::run_program(w.verda, w.dir, again + rest, kRepeats - 1));
    const auto text_bytes = std::filesystem::file_size(w.dir + "/OUT.CSV");
    // Into DEST (no cases): variables 1-128, not a data logger's file.
    double imported = 1e30;
    for (int r = 0; r < kRepeats; ++r) {
        std::filesystem::remove(w.dir + "/DEST.TXT");
        std::filesystem::remove(w.dir + "/DEST.DAT");
        bench::build_numbers(w.dir + "/DEST", 0, kVars);
        imported = std::min(imported, bench::run_program(w.verda, w.dir,
                                                         "{Enter}6{Enter}2out.csv{Enter}{C-l}DEST{Enter}1-128{Enter}"
                                                         "{Enter}{Enter}N{Enter}{Enter}Q{Esc}Y{Enter}",
                                                         1));
    }
    if (contents(w.dir + "/DEST.DAT") != contents(base + ".DAT")) {
        std::fprintf(stderr, "the imported cases differ from the exported ones\n");
        return 1;
    }
    std::printf("read once (getcase + getvar of %d variables):   %7.3f s\n", kVars, read);
    std::printf("verda start and quit:                            %7.3f s\n", idle);
    std::printf("ASCII export of every case and variable:         %7.3f s (%ju bytes of text)\n", exported,
                static_cast<std::uintmax_t>(text_bytes));
    std::printf("ASCII import of that text into an empty file:    %7.3f s (equal to the original)\n", imported);
    std::printf("(best of %d runs each)\n", kRepeats);
    if (!std::getenv("VERDA_BENCH_KEEP")) std::filesystem::remove_all(w.dir);
    return 0;
}
