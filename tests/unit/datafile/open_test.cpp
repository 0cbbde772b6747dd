// initdfn, closedfn, the open-file list, names, and the checks of a damaged
// descriptor file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "datafile/data_file.h"
#include "datafile/errors.h"
#include "tests/fixtures/fixture.h"

namespace {

using datafile::DataFilePtr;

const char* kTwoVars = "title Two\nsize 20\nvar N 5.1 X\nvar T 6 Name\ndata\n1 a\n2 b\n";

TEST(Open, SecondOpenUnderAnotherSpellingIs201)
{
    fixtures::TempDir dir;
    fixtures::build_data_file(dir / "trial", kTwoVars);
    DataFilePtr first;
    ASSERT_EQ(datafile::initdfn(first, dir / "trial"), 0);
    // The directory is written with '\' in one spelling: a typed '\' is '/'.
    std::string backslashed = dir / "Trial";
    backslashed[backslashed.rfind('/')] = '\\';
    for (const std::string& other : {dir / "TRIAL", dir / "tRiAl", backslashed}) {
        DataFilePtr second;
        EXPECT_EQ(datafile::initdfn(second, other), 201) << other;
        EXPECT_EQ(datafile::error_number(), 201);
        EXPECT_EQ(second, nullptr);
        EXPECT_EQ(datafile::filestatus(other), 2);
        EXPECT_EQ(datafile::error_number(), 0);
    }
    datafile::closedfn(first);
    EXPECT_EQ(first, nullptr);
    DataFilePtr again;
    EXPECT_EQ(datafile::initdfn(again, dir / "tRiAl"), 0);
    EXPECT_EQ(again->name(), dir / "TRIAL");
}

// The checks of a write-protected pair; 0 when all hold, else the number of
// the first that failed.
int read_only_checks(const std::string& base)
{
    DataFilePtr df;
    if (datafile::initdfn(df, base) != 0) return 1;
    if (!df->read_only()) return 2;
    datafile::VarValue v;
    if (datafile::getcase(*df, 2) != 0 || datafile::getvar(*df, 1, v) != 0 || v.number != 2.0) return 3;
    if (datafile::putcase(*df, 2) != -1 || datafile::last_error_text() != "The data file is write-protected")
        return 4;
    datafile::VarInfo info;
    info.type = 'T';
    info.width = 2;
    if (datafile::blankcase(*df) != -1 || datafile::putdef(*df, info) != -1) return 5;
    if (datafile::gettxt(*df, 1, info) != 0 || datafile::puttxt(*df, 1, info) != -1) return 6;
    if (df->ncases() != 2 || df->nvars() != 2) return 7;
    return 0;
}

TEST(Open, AWriteProtectedPairOpensForReadingAndRefusesWrites)
{
    fixtures::TempDir dir;
    fixtures::build_data_file(dir / "ro", kTwoVars);
    for (const char* ext : {".TXT", ".DAT"}) ASSERT_EQ(::chmod((dir / ("RO" + std::string(ext))).c_str(), 0444), 0);
    ::chmod(dir.path().c_str(), 0777);
    if (::geteuid() != 0) {
        EXPECT_EQ(read_only_checks(dir / "ro"), 0);
        return;
    }
    // Root writes to any file: the checks run as an ordinary user.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(100);
        ::_exit(read_only_checks(dir / "ro"));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(Open, AFifoOrDirectoryInAPairsPlaceIsRefusedAtOnce)
{
    // A FIFO would hang the first read of the descriptor: refused unread.
    fixtures::TempDir dir;
    fixtures::build_data_file(dir / "pipe", kTwoVars);
    std::filesystem::remove(dir / "PIPE.DAT");
    ASSERT_EQ(::mkfifo((dir / "PIPE.DAT").c_str(), 0600), 0);
    DataFilePtr df;
    EXPECT_EQ(datafile::initdfn(df, dir / "pipe"), -1);
    EXPECT_EQ(datafile::last_error_text(), "Not a regular file: " + (dir / "PIPE.DAT"));
    EXPECT_EQ(df, nullptr);
    std::filesystem::remove(dir / "PIPE.TXT");
    std::filesystem::create_directory(dir / "PIPE.TXT");
    std::string title;
    int size = 0, cases = 0, vars = 0;
    EXPECT_EQ(datafile::fileinfo(dir / "pipe", title, size, cases, vars), EISDIR);
}

TEST(Open, MissingFileWithoutCreateIsEnoentAndNotRegistered)
{
    fixtures::TempDir dir;
    DataFilePtr df;
    EXPECT_EQ(datafile::initdfn(df, dir / "none"), ENOENT);
    EXPECT_EQ(datafile::error_number(), ENOENT);
    EXPECT_EQ(df, nullptr);
    EXPECT_EQ(datafile::filestatus(dir / "none"), 0);
    // Nothing registered: creating it now works.
    EXPECT_EQ(datafile::initdfn(df, dir / "none", 10, "t"), 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "NONE.DAT"));
}

TEST(Open, FilesAreFoundWhateverTheCaseAndDirectoriesKeepTheirs)
{
    fixtures::TempDir dir;
    std::filesystem::create_directory(dir / "Sub");
    fixtures::build_data_file(dir / "Sub/x", kTwoVars);
    std::filesystem::rename(dir / "Sub/X.TXT", dir / "Sub/x.txt");
    std::filesystem::rename(dir / "Sub/X.DAT", dir / "Sub/X.dat");
    DataFilePtr df;
    ASSERT_EQ(datafile::initdfn(df, dir / "Sub/X"), 0);
    EXPECT_EQ(df->txt_path(), dir / "Sub/x.txt");
    EXPECT_EQ(df->dat_path(), dir / "Sub/X.dat");
    EXPECT_EQ(df->ncases(), 2);
    datafile::closedfn(df);
    EXPECT_EQ(datafile::initdfn(df, dir / "sub/x"), ENOENT);  // the directory is not searched
}

TEST(Open, ExistingFilesAreNeverRewritten)
{
    fixtures::TempDir dir;
    fixtures::build_data_file(dir / "keep", kTwoVars);
    const auto txt = fixtures::read_bytes(dir / "KEEP.TXT");
    const auto dat = fixtures::read_bytes(dir / "KEEP.DAT");
    DataFilePtr df;
    ASSERT_EQ(datafile::initdfn(df, dir / "keep", 300, "Another title"), 0);
    EXPECT_EQ(df->reclen(), 21);
    EXPECT_EQ(df->title(), "Two");
    datafile::closedfn(df);
    EXPECT_EQ(fixtures::read_bytes(dir / "KEEP.TXT"), txt);
    EXPECT_EQ(fixtures::read_bytes(dir / "KEEP.DAT"), dat);
}

TEST(Open, CreateSizeOutsideTheFormatIsRefusedAndLeavesNothing)
{
    fixtures::TempDir dir;
    DataFilePtr df;
    EXPECT_EQ(datafile::initdfn(df, dir / "big", 513, "t"), -1);
    EXPECT_FALSE(std::filesystem::exists(dir / "BIG.DAT"));
    EXPECT_EQ(datafile::initdfn(df, dir / "", 10, "t"), -1);
}

struct Damaged {
    const char* directive;
    const char* text;  // part of the last error text
};

TEST(Open, DamagedDescriptorFilesAreRefusedAndLeftAsTheyWere)
{
    const Damaged cases[] = {
        {"set size 0", "record size 0 is outside 1 to 512"},
        {"set size 513", "record size 513 is outside 1 to 512"},
        {"set size -5", "record size -5"},
        {"set cases -1", "negative number of cases"},
        {"set vars -2", "negative number of variables"},
        {"set vars 3", "fewer than its 3 variable definitions"},
        {"set vars 32767", "fewer than its 32767"},
        {"set width 1 0", "variable 1 has the invalid width 0"},
        {"set width 1 5", "invalid width 5"},
        {"set width 2 -66", "variable 2 has the invalid width -66"},
        {"set width 2 -17", "need more than the record size of 20"},
        {"set size 9", "need more than the record size of 9"},
        {"cut txt 141", "shorter than its header"},
        {"cut txt 0", "shorter than its header"},
        {"cut txt 200", "fewer than its 2 variable definitions"},
    };
    for (const auto& c : cases) {
        fixtures::TempDir dir;
        fixtures::build_data_file(dir / "bad", std::string(kTwoVars) + c.directive + "\n");
        const auto txt = fixtures::read_bytes(dir / "BAD.TXT");
        DataFilePtr df;
        EXPECT_EQ(datafile::initdfn(df, dir / "bad"), -1) << c.directive;
        EXPECT_EQ(datafile::error_number(), -1);
        EXPECT_NE(datafile::last_error_text().find(c.text), std::string::npos)
            << c.directive << ": " << datafile::last_error_text();
        EXPECT_EQ(datafile::last_error_text().rfind("Damaged data file: ", 0), 0u);
        EXPECT_EQ(df, nullptr);
        EXPECT_EQ(fixtures::read_bytes(dir / "BAD.TXT"), txt);
        // Not registered after the failure, and the probes agree.
        EXPECT_EQ(datafile::filestatus(dir / "bad"), 0);
        EXPECT_EQ(datafile::removedfn(dir / "bad"), 1);
        EXPECT_TRUE(std::filesystem::exists(dir / "BAD.TXT"));
    }
}

TEST(Open, ReloadPicksUpChangesBehindTheFile)
{
    fixtures::TempDir dir;
    fixtures::build_data_file(dir / "r", kTwoVars);
    DataFilePtr df;
    ASSERT_EQ(datafile::initdfn(df, dir / "r"), 0);
    fixtures::TempDir other;
    fixtures::build_data_file(other / "r", "var N 1 A\nvar N 1 B\nvar N 1 C\ndata\n1 2 3\n");
    std::filesystem::copy_file(other / "R.TXT", dir / "R.TXT",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(other / "R.DAT", dir / "R.DAT",
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_EQ(datafile::reloaddfn(df), 0);
    EXPECT_EQ(df->nvars(), 3);
    EXPECT_EQ(df->ncases(), 1);
}

} // namespace
