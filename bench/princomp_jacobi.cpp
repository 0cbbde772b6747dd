// PRINCOMP run headless from the main menu to the saved report (start-up and
// the dialogs included: a run that only starts and quits is timed too),
// beside reading the file once in-process; and the Jacobi eigen solver on a
// 127 x 127 correlation matrix, timed in-process per sweep.
// PRINCOMP keeps its blocks within 16 bits (cases x variables x 4 bytes at
// most 65535, at most 127 variables) and refuses larger runs, so it is timed
// on 20 variables over 800 cases of a 32767-case file.
//   bench_princomp_jacobi [VERDA] [DIR]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_run.h"
#include "datafile/data_file.h"
#include "stats/kernels/jacobi.h"

namespace {

constexpr int kCases = datafile::kMaxCases;
constexpr int kVars = 20, kUsed = 800;
constexpr int kOrder = 127;
constexpr int kRepeats = 3;

// A correlation matrix of kOrder variables from 1000 pseudo-random cases,
// each variable sharing a few common factors so that the roots spread out.
std::vector<double> correlation_matrix()
{
    constexpr int rows = 1000, factors = 5;
    unsigned seed = 4242;
    const auto draw = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<double>((seed >> 8) % 10000) / 10000.0 - 0.5;
    };
    std::vector<double> x(static_cast<std::size_t>(rows * kOrder));
    for (int r = 0; r < rows; ++r) {
        double f[factors];
        for (double& g : f) g = draw();
        for (int v = 0; v < kOrder; ++v) x[static_cast<std::size_t>(r * kOrder + v)] = f[v % factors] * (1 + v % 3) + draw();
    }
    std::vector<double> mean(kOrder, 0.0), a(static_cast<std::size_t>(kOrder * kOrder), 0.0);
    for (int r = 0; r < rows; ++r)
        for (int v = 0; v < kOrder; ++v) mean[static_cast<std::size_t>(v)] += x[static_cast<std::size_t>(r * kOrder + v)] / rows;
    for (int r = 0; r < rows; ++r)
        for (int i = 0; i < kOrder; ++i)
            for (int j = 0; j < kOrder; ++j)
                a[static_cast<std::size_t>(i * kOrder + j)] +=
                    (x[static_cast<std::size_t>(r * kOrder + i)] - mean[static_cast<std::size_t>(i)]) *
                    (x[static_cast<std::size_t>(r * kOrder + j)] - mean[static_cast<std::size_t>(j)]);
    std::vector<double> c(a.size());
    for (int i = 0; i < kOrder; ++i)
        for (int j = 0; j < kOrder; ++j)
            c[static_cast<std::size_t>(i * kOrder + j)] =
                a[static_cast<std::size_t>(i * kOrder + j)] /
                std::sqrt(a[static_cast<std::size_t>(i * kOrder + i)] * a[static_cast<std::size_t>(j * kOrder + j)]);
    return c;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<double> c = correlation_matrix();
    double best = 1e30;
    int sweeps = 0;
    double trace = 0;
    for (int r = 0; r < 5; ++r) {
        const auto t0 = bench::Clock::now();
        const stats::kernels::EigenSystem e = stats::kernels::jacobi_eigen(c, kOrder);
        best = std::min(best, bench::seconds_since(t0));
        sweeps = e.sweeps;
        trace = 0;
        for (double x : e.values) trace += x;
    }
    if (std::fabs(trace - kOrder) > 1e-6) {
        std::fprintf(stderr, "the roots sum to %.9f, not %d\n", trace, kOrder);
        return 1;
    }

    const bench::Workspace w = bench::workspace(argc, argv, "princomp");
    bench::build_numbers(w.dir + "/BENCH", kCases, kVars);
    const double read = bench::read_once(w.dir + "/BENCH", kVars, kRepeats);
    // {Enter} closes the notice about the missing VERDA.CFG.
    const double idle = bench::run_program(w.verda, w.dir, "{Enter}{Esc}Y{Enter}", kRepeats);
    // The correlation matrix from disk, cases 1-800, every variable.
    const double princomp = bench::run_program(
        w.verda, w.dir,
        "{Enter}35{Enter}{Space}{Space}{Enter}{Enter}N{Enter}1{Enter}" + std::to_string(kUsed) +
            "{Enter}A{Enter}SREPORT.TXT{Enter}{Esc}Y{Enter}",
        kRepeats);
    if (!std::filesystem::exists(w.dir + "/REPORT.TXT")) {
        std::fprintf(stderr, "no report was saved\n");
        return 1;
    }
    std::printf("file: %d cases x %d numeric variables\n", kCases, kVars);
    std::printf("read once (getcase + getvar of %d variables):  %7.3f s\n", kVars, read);
    std::printf("verda start and quit:                          %7.3f s\n", idle);
    std::printf("PRINCOMP, correlation matrix of %d variables over %d cases, scores included: %7.3f s\n", kVars,
                kUsed, princomp);
    std::printf("Jacobi on a %d x %d correlation matrix: %d sweeps in %.1f ms, %.0f us per sweep (best of 5)\n", kOrder,
                kOrder, sweeps, best * 1e3, best * 1e6 / sweeps);
    std::printf("(best of %d runs each; the report is saved)\n", kRepeats);
    if (!std::getenv("VERDA_BENCH_KEEP")) std::filesystem::remove_all(w.dir);
    return 0;
}
