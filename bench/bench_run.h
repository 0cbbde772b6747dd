#pragma once
// What the benchmarks that run the program share: timing verda headless on a
// key script (best of a few runs) and reading a file once in-process.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "datafile/data_file.h"
#include "datafile/errors.h"
#include "datafile/missing_value.h"

namespace bench {

using Clock = std::chrono::steady_clock;

[[noreturn]] inline void die(const char* what)
{
    std::fprintf(stderr, "%s failed: %s\n", what, datafile::error_message(datafile::error_number()).c_str());
    std::exit(1);
}

inline double seconds_since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

// Runs verda headless in dir on the data file BENCH with the key script; the
// best time of repeats runs. A run that does not end with status 0 ends the
// benchmark.
inline double run_program(const std::string& verda, const std::string& dir, const std::string& keys, int repeats)
{
    const std::string script = dir + "/bench.keys";
    std::ofstream(script) << keys;
    double best = 1e30;
    for (int r = 0; r < repeats; ++r) {
        std::filesystem::remove(dir + "/REPORT.TXT");
        const auto t0 = Clock::now();
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (::chdir(dir.c_str()) != 0) _exit(126);
            const std::string keys_arg = "--keys=" + script;
            ::execl(verda.c_str(), verda.c_str(), keys_arg.c_str(), "BENCH", static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        const double t = seconds_since(t0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "verda ended with status %d for: %s\n", WEXITSTATUS(status), keys.c_str());
            std::exit(1);
        }
        best = std::min(best, t);
    }
    return best;
}

// The program to time (argv[1], else ../verda beside the benchmark) and a
// fresh working folder verda-bench-<name>-<pid> under argv[2], $TMPDIR or /tmp.
struct Workspace {
    std::string verda, dir;
};
inline Workspace workspace(int argc, char** argv, const char* name)
{
    const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe");
    Workspace w;
    w.verda = argc > 1 ? argv[1] : (self.parent_path().parent_path() / "verda").string();
    const char* tmp = std::getenv("TMPDIR");
    const std::string root = argc > 2 ? argv[2] : (tmp && *tmp ? tmp : "/tmp");
    w.dir = root + "/verda-bench-" + name + "-" + std::to_string(::getpid());
    std::filesystem::create_directories(w.dir);
    return w;
}

// A file of cases x vars numeric variables "Variable n" (4.1) holding
// pseudo-random values 0.00-99.99 of a fixed sequence; a value for which
// missing(v, n) holds is stored as missing.
inline void build_numbers(const std::string& base, int cases, int vars,
                          bool (*missing)(int v, int n) = nullptr)
{
    datafile::DataFilePtr df;
    if (datafile::initdfn(df, base, vars * 4, "Benchmark") != 0) die("initdfn");
    for (int v = 1; v <= vars; ++v) {
        datafile::VarInfo info;
        info.description = "Variable " + std::to_string(v);
        info.left = 4;
        info.right = 1;
        if (datafile::putdef(*df, info) != 0) die("putdef");
    }
    unsigned seed = 12345;
    for (int n = 1; n <= cases; ++n) {
        if (datafile::blankcase(*df) != 0) die("blankcase");
        for (int v = 1; v <= vars; ++v) {
            seed = seed * 1103515245u + 12345u;
            const float value = static_cast<float>((seed >> 8) % 10000) / 100.0f;
            const bool gap = missing && missing(v, n);
            datafile::putvar(*df, v, datafile::VarValue::of_number(gap ? datafile::missing_value() : value));
        }
        if (datafile::putcase(*df, df->curcase()) != 0) die("putcase");
    }
}

// Every case and variable 1..nvars read with getcase and getvar; best of repeats.
inline double read_once(const std::string& base, int nvars, int repeats)
{
    datafile::DataFilePtr df;
    if (datafile::initdfn(df, base) != 0) die("initdfn");
    double best = 1e30, sink = 0;
    for (int r = 0; r < repeats; ++r) {
        const auto t0 = Clock::now();
        for (int c = 1; c <= df->ncases(); ++c) {
            if (datafile::getcase(*df, c) != 0) die("getcase");
            for (int v = 1; v <= nvars; ++v) {
                datafile::VarValue x;
                datafile::getvar(*df, v, x);
                sink += x.number;
            }
        }
        best = std::min(best, seconds_since(t0));
    }
    if (sink == 0) std::printf("(checksum 0)\n");
    return best;
}

} // namespace bench
