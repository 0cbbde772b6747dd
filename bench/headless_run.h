#pragma once
// What the benchmarks share: running build/verda headless on a key script
// and timing it, best of a number of runs.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace bench {

inline double seconds_since(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Runs verda in dir on the data file BENCH with the key script, repeats
// times, REPORT.TXT removed before each run; the best time. A run that ends
// with another status than 0 ends the benchmark.
inline double run_headless(const std::string& verda, const std::string& dir, const std::string& keys, int repeats)
{
    const std::string script = dir + "/bench.keys";
    std::ofstream(script) << keys;
    double best = 1e30;
    for (int r = 0; r < repeats; ++r) {
        std::filesystem::remove(dir + "/REPORT.TXT");
        const auto t0 = std::chrono::steady_clock::now();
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

} // namespace bench
