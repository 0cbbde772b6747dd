// copy_file: whole files whatever their size, each failure with its text, and
// no damage to an existing destination.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "datafile/errors.h"
#include "ui/files/copy_file.h"

namespace {

namespace fs = std::filesystem;

class CopyFile : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/verda-copy-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = std::string(tmpl) + "/";
        datafile::set_error_number(0);
    }
    void TearDown() override {
        fs::permissions(dir_, fs::perms::owner_all);
        fs::remove_all(dir_);
    }
    void put(const std::string& name, const std::string& bytes) const {
        std::ofstream(dir_ + name, std::ios::binary) << bytes;
    }
    std::string get(const std::string& name) const {
        std::ifstream in(dir_ + name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::size_t entries() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
    }
    std::string dir_;
};

TEST_F(CopyFile, CopiesWholeFiles) {
    std::string big;
    for (int i = 0; i < 200000; ++i) big.push_back(static_cast<char>(i * 7 + i / 251));   // several blocks, not a multiple
    const std::string sizes[] = {std::string(), std::string("\0\x1a\r\n", 4), big};
    for (const std::string& content : sizes) {
        put("TRIAL.DAT", content);
        ASSERT_EQ(ui::copy_file(dir_ + "TRIAL.DAT", dir_ + "TRIAL.&DA"), ui::CopyFailure::none);
        EXPECT_EQ(get("TRIAL.&DA"), content) << content.size();
        EXPECT_EQ(entries(), 2u);                                  // no temporary left behind
    }
}

TEST_F(CopyFile, FindsNamesWhateverTheirCase) {
    put("trial.dat", "new");
    put("Trial.&da", "old");
    ASSERT_EQ(ui::copy_file(dir_ + "TRIAL.DAT", dir_ + "TRIAL.&DA"), ui::CopyFailure::none);
    EXPECT_EQ(get("Trial.&da"), "new");                            // the existing copy replaced, not a second one
    EXPECT_EQ(entries(), 2u);
}

TEST_F(CopyFile, SameFileIsNotDestroyed) {
    put("TRIAL.DAT", "data");
    EXPECT_EQ(ui::copy_file(dir_ + "TRIAL.DAT", dir_ + "TRIAL.DAT"), ui::CopyFailure::none);
    EXPECT_EQ(get("TRIAL.DAT"), "data");
}

TEST_F(CopyFile, EachFailure) {
    put("SRC", "abc");
    put("DST", "the only good copy");

    EXPECT_EQ(ui::copy_file(dir_ + "MISSING", dir_ + "X"), ui::CopyFailure::opening_source);
    EXPECT_EQ(datafile::error_number(), ENOENT);
    EXPECT_EQ(ui::copy_file(dir_ + "SRC", dir_ + "NO/SUCH/DIR"), ui::CopyFailure::creating_destination);

    // A read error: the process's own memory has nothing mapped at offset 0.
    if (access("/proc/self/mem", R_OK) == 0) {
        EXPECT_EQ(ui::copy_file("/proc/self/mem", dir_ + "DST"), ui::CopyFailure::reading);
        EXPECT_EQ(datafile::error_number(), EIO);
    }
    EXPECT_EQ(ui::copy_file(dir_, dir_ + "DST"), ui::CopyFailure::opening_source);   // a directory

    // A write error: a file size limit lets the first block through and no more.
    put("BIG", std::string(300000, 'x'));
    struct rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    auto old_handler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 100000;
    setrlimit(RLIMIT_FSIZE, &small);
    ui::CopyFailure f = ui::copy_file(dir_ + "BIG", dir_ + "DST");
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, old_handler);
    EXPECT_EQ(f, ui::CopyFailure::writing);
    EXPECT_EQ(datafile::error_number(), EFBIG);

    if (geteuid() != 0) {                                       // root may write anywhere
        fs::permissions(dir_ + "DST", fs::perms::owner_read);
        EXPECT_EQ(ui::copy_file(dir_ + "SRC", dir_ + "DST"), ui::CopyFailure::creating_destination);
        fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(ui::copy_file(dir_ + "SRC", dir_ + "NEW"), ui::CopyFailure::creating_destination);
    }
    EXPECT_EQ(get("DST"), "the only good copy");
    EXPECT_EQ(entries(), 3u);                                   // SRC, DST, BIG: no temporary left

    EXPECT_STREQ(ui::copy_failure_text(ui::CopyFailure::opening_source), "ERROR: Failure opening source");
    EXPECT_STREQ(ui::copy_failure_text(ui::CopyFailure::creating_destination), "ERROR: Failure creating destination");
    EXPECT_STREQ(ui::copy_failure_text(ui::CopyFailure::reading), "ERROR: Failure reading file.");
    EXPECT_STREQ(ui::copy_failure_text(ui::CopyFailure::writing), "ERROR: Failure writing file.");
}

} // namespace
