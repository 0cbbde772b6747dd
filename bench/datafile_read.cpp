// Reading a full-size data file: 32767 cases of 128 numeric variables (the
// largest file the format holds), every case and every variable, through
// getcase/getvar and through getcase and the decode path of a pass
// (datafile::NumericFields), beside the floor of reading the same bytes with
// one read() and decoding them in place. The ratios are of figures taken in
// the same run (best of kRepeats each).
//   bench_datafile_read [DIR]   (the file is built in DIR, default $TMPDIR or /tmp)
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "datafile/data_file.h"
#include "datafile/errors.h"
#include "datafile/mbf.h"
#include "datafile/numeric_fields.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kCases = datafile::kMaxCases;
constexpr int kVars = 128;
constexpr int kRepeats = 10;

[[noreturn]] void die(const char* what)
{
    std::fprintf(stderr, "%s failed: %s\n", what,
                 datafile::error_message(datafile::error_number()).c_str());
    std::exit(1);
}

void build(const std::string& base)
{
    datafile::DataFilePtr df;
    if (datafile::initdfn(df, base, kVars * 4, "Benchmark") != 0)
        die("initdfn");
    for (int v = 0; v < kVars; ++v) {
        datafile::VarInfo info;
        char label[16];
        std::snprintf(label, sizeof label, "V%d", v + 1);
        info.description = label;
        if (datafile::putdef(*df, info) != 0)
            die("putdef");
    }
    for (int n = 1; n <= kCases; ++n) {
        if (datafile::blankcase(*df) != 0)
            die("blankcase");
        for (int v = 1; v <= kVars; ++v)
            datafile::putvar(*df, v, datafile::VarValue::of_number(static_cast<float>(n + v) * 0.25f));
        if (datafile::putcase(*df, df->curcase()) != 0)
            die("putcase");
    }
}

double seconds_since(Clock::time_point t0)
{
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

} // namespace

int main(int argc, char** argv)
{
    const char* tmp = std::getenv("TMPDIR");
    const std::string dir = argc > 1 ? argv[1] : (tmp && *tmp ? tmp : "/tmp");
    const std::string base = dir + "/VERDABENCH" + std::to_string(::getpid());
    auto t0 = Clock::now();
    build(base);
    std::printf("built %d cases x %d variables in %.2f s\n", kCases, kVars, seconds_since(t0));

    datafile::DataFilePtr df;
    if (datafile::initdfn(df, base) != 0)
        die("initdfn");
    const std::size_t bytes = static_cast<std::size_t>(kCases) * df->reclen();
    std::vector<std::uint8_t> all(bytes);

    std::vector<int> vars(kVars);
    for (int k = 0; k < kVars; ++k)
        vars[static_cast<std::size_t>(k)] = k + 1;
    const datafile::NumericFields fields(*df, vars);

    double best_store = 1e30, best_pass = 1e30, best_floor = 1e30, best_decode = 1e30;
    double sum_store = 0, sum_pass = 0, sum_floor = 0;
    for (int r = 0; r < kRepeats; ++r) {
        t0 = Clock::now();
        double sum = 0;
        datafile::VarValue v;
        for (int n = 1; n <= kCases; ++n) {
            if (datafile::getcase(*df, n) != 0)
                die("getcase");
            for (int k = 1; k <= kVars; ++k) {
                datafile::getvar(*df, k, v);
                sum += v.number;
            }
        }
        best_store = std::min(best_store, seconds_since(t0));
        sum_store = sum;

        t0 = Clock::now();
        sum = 0;
        for (int n = 1; n <= kCases; ++n) {
            if (datafile::getcase(*df, n) != 0)
                die("getcase");
            for (std::size_t k = 0; k < fields.size(); ++k)
                sum += fields.value(k).value_or(0.0f);
        }
        best_pass = std::min(best_pass, seconds_since(t0));
        sum_pass = sum;

        // The floor: the same bytes in one read(), then decoded in place.
        const int fd = ::open(df->dat_path().c_str(), O_RDONLY);
        t0 = Clock::now();
        std::size_t got = 0;
        while (got < bytes) {
            const ssize_t n = ::read(fd, all.data() + got, bytes - got);
            if (n <= 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        best_floor = std::min(best_floor, seconds_since(t0));
        ::close(fd);
        t0 = Clock::now();
        sum = 0;
        for (int n = 0; n < kCases; ++n)
            for (int k = 0; k < kVars; ++k)
                sum += datafile::mbf_to_ieee(&all[static_cast<std::size_t>(n) * df->reclen() + 1 + 4 * k]);
        best_decode = std::min(best_decode, seconds_since(t0));
        sum_floor = sum;
    }
    const double per_case = 1e9 / kCases;
    const double floor = best_floor + best_decode;
    std::printf("store   getcase + %d getvar    : %8.0f ns/case  (%.4f s for the file)\n", kVars,
                best_store * per_case, best_store);
    std::printf("store   getcase + NumericFields: %8.0f ns/case  (%.4f s)\n", best_pass * per_case, best_pass);
    std::printf("floor   one read()             : %8.0f ns/case  (%.4f s)\n", best_floor * per_case,
                best_floor);
    std::printf("floor   read() + decode        : %8.0f ns/case  (%.4f s)\n", floor * per_case, floor);
    std::printf("ratio   getvar / floor         : %8.2f\n", best_store / floor);
    std::printf("ratio   NumericFields / floor  : %8.2f   (goal: 1.5 or less)\n", best_pass / floor);
    std::printf("check sums %.6g %.6g %.6g\n", sum_store, sum_pass, sum_floor);

    datafile::closedfn(df);
    std::filesystem::remove(base + ".DAT");
    std::filesystem::remove(base + ".TXT");
    return sum_store == sum_floor && sum_pass == sum_floor ? 0 : 1;
}
