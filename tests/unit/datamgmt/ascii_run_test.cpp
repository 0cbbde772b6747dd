// ASCII on real files, driven by key scripts: an export that cannot be
// written leaves no file behind and the old one as it was, the copy of a
// file onto another name of itself (a hard link) is refused, a rename never
// replaces a file, and the store's refusal at 32767 cases stops an import
// with the true count.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "datafile/data_file.h"
#include "datamgmt/ascii/ascii.h"
#include "tests/fixtures/active_file_test.h"
#include "tests/fixtures/fixture.h"
#include "ui/kit/headless_session.h"

namespace {

bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

std::string read_all(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_all(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> entries(const std::string& dir)
{
    std::vector<std::string> names;
    if (DIR* d = ::opendir(dir.c_str())) {
        while (dirent* e = ::readdir(d))
            if (e->d_name[0] != '.' || (e->d_name[1] != '\0' && e->d_name[1] != '.')) names.emplace_back(e->d_name);
        ::closedir(d);
    }
    return names;
}

class AsciiRun : public ActiveFileTest {
protected:
    int run(ui::HeadlessSession& s)
    {
        return s.run([&](ui::Kit& kit) { return datamgmt::ascii::ascii_entry(kit, active, datamgmt::ascii::kModeAscii); });
    }
    std::string cases(int n)
    {
        std::string table = "title T\nvar N 8.2 A\nvar N 8.2 B\ndata\n";
        for (int i = 1; i <= n; ++i) table += std::to_string(i) + ".25 " + std::to_string(-i) + "\n";
        return table;
    }
    // Exports everything with the proposed formats to OUT.CSV in a child
    // whose files may not grow past limit bytes; the child's exit status
    // is the number of error boxes seen.
    int export_limited(rlim_t limit)
    {
        const pid_t pid = ::fork();
        if (pid == 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit r{limit, limit};
            ::setrlimit(RLIMIT_FSIZE, &r);
            ui::HeadlessSession s("{Enter}{Enter}out.csv{Enter}Y{Enter}A{Enter}Y{Enter}{Esc}{Snap}{Enter}Q");
            run(s);
            const std::string all = snapshots(s);
            ::_exit(all.find("ERROR : Could not write data to file") != std::string::npos ? 1 : 0);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(AsciiRun, AnExportThatCannotBeWrittenLeavesTheOldFileAndNoOther)
{
    // 400 cases: a write fails halfway; 20 cases: only the last flush fails.
    for (int n : {400, 20}) {
        activate(cases(n), "T" + std::to_string(n));
        const std::string old_text = "the file that was there\n";
        write_all(dir / "OUT.CSV", old_text);
        const std::vector<std::string> before = entries(dir.path());
        EXPECT_EQ(export_limited(100), 1) << n;
        EXPECT_EQ(read_all(dir / "OUT.CSV"), old_text) << n;
        EXPECT_EQ(entries(dir.path()), before) << n;
    }
}

TEST_F(AsciiRun, CopyOntoAHardLinkOfItselfIsRefused)
{
    activate(cases(1));
    const std::string text = std::string(300, 'x') + "\n\x82\x1a\r\nlast";
    write_all(dir / "A.CSV", text);
    ASSERT_EQ(::link((dir / "A.CSV").c_str(), (dir / "B.CSV").c_str()), 0);
    // Copy A to B: B exists, overwrite it: refused as the same file.
    ui::HeadlessSession s("7a.csv{Enter}b.csv{Enter}Y{Enter}{Snap}{Enter}"
                          // and to a new name: every byte copied.
                          "7a.csv{Enter}c.csv{Enter}Q");
    EXPECT_EQ(run(s), 0);
    EXPECT_NE(snapshots(s).find("ERROR : Can not copy a file to itself"), std::string::npos);
    EXPECT_EQ(read_all(dir / "A.CSV"), text);
    EXPECT_EQ(read_all(dir / "C.CSV"), text);
}

TEST_F(AsciiRun, RenameNeverReplacesAFile)
{
    activate(cases(1));
    write_all(dir / "A.CSV", "a\n");
    write_all(dir / "B.CSV", "b\n");
    ui::HeadlessSession s("9a.csv{Enter}b.csv{Enter}{Snap}{Enter}9a.csv{Enter}c.csv{Enter}Q");
    EXPECT_EQ(run(s), 0);
    EXPECT_NE(snapshots(s).find("File " + (dir / "B.CSV") + " exists"), std::string::npos);
    EXPECT_EQ(read_all(dir / "B.CSV"), "b\n");
    EXPECT_FALSE(exists(dir / "A.CSV"));
    EXPECT_EQ(read_all(dir / "C.CSV"), "a\n");
}

TEST_F(AsciiRun, TheCaseLimitStopsAnImportWithTheTrueCount)
{
    std::string table = "title T\nvar N 4.0 A\ndata\n";
    for (int i = 1; i <= 32765; ++i) table += "1\n";
    activate(table);
    write_all(dir / "IN.CSV", "7\n8\n9\n10\n");
    // Import into variable 1, appended; not a data logger's file.
    ui::HeadlessSession s("2in.csv{Enter}{Enter}1{Enter}{Enter}Y{Enter}{Enter}N{Enter}{Snap}{Enter}{Snap}{Enter}{Snap}{Enter}Q");
    EXPECT_EQ(run(s), 0);
    const std::string all = snapshots(s);
    EXPECT_NE(all.find("ERROR : blankcase() failed"), std::string::npos);
    EXPECT_NE(all.find("2 cases have been transferred"), std::string::npos);
    ASSERT_TRUE(active);
    EXPECT_EQ(active->ncases(), 32767);
}

TEST_F(AsciiRun, AFifoIsRefusedWithoutWaiting)
{
    activate(cases(1));
    ASSERT_EQ(::mkfifo((dir / "PIPE.CSV").c_str(), 0600), 0);
    // View, import and copy from it: each refused at once.
    ui::HeadlessSession s("3pipe.csv{Enter}{Snap}{Enter}2pipe.csv{Enter}{Snap}{Enter}7pipe.csv{Enter}{Snap}{Enter}Q");
    EXPECT_EQ(run(s), 0);
    ASSERT_EQ(s.snapshots().size(), 3u);
    for (const std::string& snap : s.snapshots()) EXPECT_NE(snap.find("ERROR : Cannot open file"), std::string::npos);
}

TEST_F(AsciiRun, ANumberTheFileCannotHoldStopsTheImport)
{
    activate("title T\nvar N 4.0 A\ndata\n");
    write_all(dir / "IN.CSV", "1\n1e39\n3\n");
    ui::HeadlessSession s("2in.csv{Enter}{Enter}1{Enter}{Enter}{Enter}N{Enter}{Snap}{Enter}{Snap}{Enter}{Enter}Q");
    EXPECT_EQ(run(s), 0);
    const std::string all = snapshots(s);
    EXPECT_NE(all.find("Number too large to store"), std::string::npos);
    EXPECT_NE(all.find("1 cases have been transferred"), std::string::npos);
    ASSERT_TRUE(active);
    EXPECT_EQ(active->ncases(), 1);  // no blank case appended for the refused value
}

} // namespace
