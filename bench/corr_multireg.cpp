// CORR on all 380 ordered pairs of 20 variables and MULTIREG of one variable
// on 40 others (every print option, the residual table of all cases), on a
// 32767-case file of 41 numeric variables, each run headless from the main
// menu to the saved report, beside reading the cases and variables once
// in-process with getcase/getvar and a run that only starts and quits.
//   bench_corr_multireg [VERDA] [DIR]   (VERDA: default ../verda beside this
//   program; the file is built in DIR, default $TMPDIR or /tmp)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/bench_run.h"

namespace {

constexpr int kCases = datafile::kMaxCases;
constexpr int kVars = 41;
constexpr int kPairVars = 20;
constexpr int kRepeats = 3;

using bench::die;

void build(const std::string& base)
{
    datafile::DataFilePtr df;
    if (datafile::initdfn(df, base, kVars * 4, "Benchmark") != 0) die("initdfn");
    for (int v = 1; v <= kVars; ++v) {
        datafile::VarInfo info;
        info.description = "Variable " + std::to_string(v);
        if (datafile::putdef(*df, info) != 0) die("putdef");
    }
    unsigned seed = 12345;
    for (int n = 1; n <= kCases; ++n) {
        if (datafile::blankcase(*df) != 0) die("blankcase");
        double sum = 0;
        for (int v = 1; v <= kVars; ++v) {
            seed = seed * 1103515245u + 12345u;
            float y = 100.0f + static_cast<float>((seed >> 8) % 10000) / 100.0f;
            // The last variable depends on the others, so the regression has
            // something to find.
            if (v == kVars) y = static_cast<float>(sum / 20 + (y - 100) / 10);
            sum += y;
            datafile::putvar(*df, v, datafile::VarValue::of_number(y));
        }
        if (datafile::putcase(*df, df->curcase()) != 0) die("putcase");
    }
}

// A run that must leave its saved report.
double run_to_report(const std::string& verda, const std::string& dir, const std::string& keys)
{
    const double t = bench::run_program(verda, dir, keys, kRepeats);
    if (!std::filesystem::exists(dir + "/REPORT.TXT")) {
        std::fprintf(stderr, "no report saved for: %.200s\n", keys.c_str());
        std::exit(1);
    }
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    const auto [verda, dir] = bench::workspace(argc, argv, "corr");
    build(dir + "/BENCH");
    std::printf("file: %d cases x %d numeric variables\n", kCases, kVars);

    const double read = bench::read_once(dir + "/BENCH", kVars, kRepeats);
    // {Enter} closes the notice about the missing VERDA.CFG.
    const double idle = bench::run_program(verda, dir, "{Enter}{Esc}Y{Enter}", kRepeats);
    std::string corr = "{Enter}13{Enter}" + std::to_string(kPairVars * (kPairVars - 1)) + "{Enter}";
    for (int x = 1; x <= kPairVars; ++x)
        for (int y = 1; y <= kPairVars; ++y)
            if (x != y) corr += std::to_string(x) + "{Enter}" + std::to_string(y) + "{Enter}";
    corr += "Y{Enter}SREPORT.TXT{Enter}{Esc}Y{Enter}";
    const double corr_time = run_to_report(verda, dir, corr);
    std::string multireg = "{Enter}30{Enter}" + std::to_string(kVars) + "{Enter}";
    for (int v = 1; v < kVars; ++v) multireg += "{Space}{Down}";
    multireg += "{Enter}Y{Enter}";
    for (int i = 0; i < 8; ++i) multireg += "{Enter}";
    multireg += "N{Enter}SREPORT.TXT{Enter}{Esc}Y{Enter}";
    const double multireg_time = run_to_report(verda, dir, multireg);
    std::printf("read once (getcase + getvar of %d variables):            %7.3f s\n", kVars, read);
    std::printf("verda start and quit:                                    %7.3f s\n", idle);
    std::printf("CORR, all %d pairs of %d variables, to the saved report: %7.3f s\n", kPairVars * (kPairVars - 1),
                kPairVars, corr_time);
    std::printf("MULTIREG, 40 independent variables, all options, to the saved report: %7.3f s\n", multireg_time);
    std::printf("(best of %d runs each)\n", kRepeats);
    std::filesystem::remove_all(dir);
    return 0;
}
