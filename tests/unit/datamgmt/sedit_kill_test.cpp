// A kill at any moment of an insert leaves the file as it was or as it will
// be, never a mix. A child process inserts 2000 blank cases into a file of
// 30000 and is killed with SIGKILL after a delay that steps through the time
// an insert takes, until one insert ends before its kill; after each kill
// the pair opens and is, byte for byte, the old pair or the new one.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "datafile/data_file.h"
#include "datafile/rewrite.h"
#include "datamgmt/sedit/case_ops.h"
#include "tests/fixtures/fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

constexpr int kCases = 30000, kFirst = 10000, kInserted = 2000;

struct Pair {
    Bytes txt, dat;
    bool operator==(const Pair&) const = default;
};

// One text variable of 5 holding the case number: records "*    1" on.
Pair old_pair(const Bytes& empty_txt)
{
    Pair p{empty_txt, {}};
    p.txt[2] = kCases & 0xFF;
    p.txt[3] = kCases >> 8;
    char rec[8];
    for (int i = 1; i <= kCases; ++i) {
        std::snprintf(rec, sizeof rec, "*%5d", i);
        p.dat.insert(p.dat.end(), rec, rec + 6);
    }
    return p;
}

Pair new_pair(const Pair& old)
{
    Pair p = old;
    const int count = kCases + kInserted;
    p.txt[2] = count & 0xFF;
    p.txt[3] = count >> 8;
    const Bytes blanks = [] {
        Bytes b;
        for (int i = 0; i < kInserted; ++i) b.insert(b.end(), {'*', ' ', ' ', ' ', ' ', ' '});
        return b;
    }();
    p.dat.insert(p.dat.begin() + (kFirst - 1) * 6, blanks.begin(), blanks.end());
    return p;
}

// Runs the insert in a child; kills it delay after it starts (never when
// delay is negative). True when the child ended by itself.
bool insert_in_child(const std::string& base, Clock::duration delay, Clock::duration* took = nullptr)
{
    int go[2];
    if (::pipe(go) != 0) return false;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(go[0]);
        datafile::DataFilePtr df;
        if (datafile::initdfn(df, base) != 0) ::_exit(2);
        const char c = 1;
        if (::write(go[1], &c, 1) != 1) ::_exit(2);
        const auto r = datamgmt::sedit::insert_cases(df, kFirst, kFirst + kInserted - 1);
        ::_exit(r.status == 0 && df && df->ncases() == kCases + kInserted ? 0 : 3);
    }
    ::close(go[1]);
    char c = 0;
    const bool started = ::read(go[0], &c, 1) == 1;
    ::close(go[0]);
    const auto t0 = Clock::now();
    if (started && delay >= Clock::duration::zero()) {
        while (Clock::now() - t0 < delay) {
        }
        ::kill(pid, SIGKILL);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (took) *took = Clock::now() - t0;
    EXPECT_TRUE(started);
    if (WIFEXITED(status)) {
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    return WIFEXITED(status);
}

} // namespace

TEST(KilledInsert, LeavesTheOldOrTheNewFileWhereverItStops)
{
    fixtures::TempDir dir;
    const std::string base = dir / "BIG";
    fixtures::build_data_file(base, "title Big\nsize 5\nvar T 5 Plot\n");
    const Pair old = old_pair(fixtures::read_bytes(base + ".TXT"));
    const Pair want_new = new_pair(old);
    auto put = [&](const Pair& p) {
        fixtures::write_bytes(base + ".TXT", p.txt);
        fixtures::write_bytes(base + ".DAT", p.dat);
    };
    auto opened = [&]() {
        datafile::DataFilePtr df;
        EXPECT_EQ(datafile::initdfn(df, base), 0);  // also finishes what the kill left
        EXPECT_NE(::access(datafile::rewrite_cases_path(base).c_str(), F_OK), 0);
        EXPECT_NE(::access(datafile::rewrite_descriptor_path(base).c_str(), F_OK), 0);
        EXPECT_NE(::access(datafile::rewrite_committed_path(base).c_str(), F_OK), 0);
        df.reset();
        return Pair{fixtures::read_bytes(base + ".TXT"), fixtures::read_bytes(base + ".DAT")};
    };

    // Once without a kill: how long an insert takes, and what it leaves.
    put(old);
    Clock::duration took{};
    ASSERT_TRUE(insert_in_child(base, Clock::duration(-1), &took));
    ASSERT_TRUE(opened() == want_new);

    int as_old = 0, as_new = 0, kills = 0;
    const auto step = std::max<Clock::duration>(took / 40, std::chrono::microseconds(20));
    for (int i = 0; i < 200; ++i) {
        put(old);
        const bool ended = insert_in_child(base, step * i);
        const Pair p = opened();
        if (p == old)
            ++as_old;
        else if (p == want_new)
            ++as_new;
        else
            ADD_FAILURE() << "a mix after a kill at " << i << " steps";
        if (ended) break;
        ++kills;
    }
    EXPECT_GT(kills, 0);
    EXPECT_GT(as_new, 0);  // the last run ended by itself
    std::printf("%d kills: %d left the old file, %d the new one\n", kills, as_old, as_new - 1);
}
