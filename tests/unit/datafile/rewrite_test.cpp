// PairRewrite: what it writes, what it keeps, and what opening a pair does
// with the files of a rewrite stopped at each point (made here by hand from
// two pairs, the old and the new).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "datafile/data_file.h"
#include "datafile/rewrite.h"
#include "tests/fixtures/fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

const char* const kOld = "title Old\nsize 10\nvar N 5.1 Yield\nvar T 4 Name\ndata\n1 a\n2 b\n3 c\n";
const char* const kNew = "title Old\nsize 10\nvar N 5.1 Yield\nvar T 4 Name\ndata\n3 c\n2 b\n1 a\n9 z\n";

bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

struct Files {
    Bytes txt, dat;
    bool operator==(const Files&) const = default;
};

Files files_of(const std::string& base)
{
    return {fixtures::read_bytes(base + ".TXT"), fixtures::read_bytes(base + ".DAT")};
}

} // namespace

TEST(PairRewrite, RewritesTheCasesKeepingTheDescriptorButItsCount)
{
    fixtures::TempDir dir;
    fixtures::build_data_file(dir / "N", kNew);
    fixtures::build_data_file(dir / "T", kOld);
    ::chmod((dir / "T.DAT").c_str(), 0640);
    datafile::DataFilePtr df;
    ASSERT_EQ(datafile::initdfn(df, dir / "T"), 0);
    datafile::PairRewrite w;
    ASSERT_EQ(w.begin(*df), 0);
    for (int c = 3; c >= 1; --c) {
        ASSERT_EQ(datafile::getcase(*df, c), 0);
        ASSERT_EQ(w.put(df->casebuf()), 0);
    }
    // Until the commit the old pair is what opens and what df reads.
    EXPECT_EQ(df->ncases(), 3);
    Bytes rec(df->casebuf().begin(), df->casebuf().end());
    datafile::VarValue v = datafile::VarValue::of_number(9);
    ASSERT_EQ(datafile::putvar(*df, 1, v), 0);
    ASSERT_EQ(datafile::putvar(*df, 2, datafile::VarValue::of_text("z")), 0);
    ASSERT_EQ(w.put(df->casebuf()), 0);
    EXPECT_EQ(w.put(Bytes(5, '*')), 22);  // not a record of this file
    ASSERT_EQ(w.commit(df), 0);
    ASSERT_TRUE(df);
    EXPECT_EQ(df->ncases(), 4);
    df.reset();
    EXPECT_TRUE(files_of(dir / "T") == files_of(dir / "N"));
    struct stat st {};
    ASSERT_EQ(::stat((dir / "T.DAT").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    for (auto path : {datafile::rewrite_cases_path, datafile::rewrite_descriptor_path,
                      datafile::rewrite_committed_path})
        EXPECT_FALSE(exists(path(dir / "T")));
}

TEST(PairRewrite, ANewLayoutIsWrittenAfresh)
{
    fixtures::TempDir dir;
    fixtures::build_data_file(dir / "T", kOld);
    fixtures::build_data_file(dir / "N", "title New\nsize 6\nvar N 5.1 Yield\ndata\n1\n2\n3\n");
    datafile::DataFilePtr df;
    ASSERT_EQ(datafile::initdfn(df, dir / "T"), 0);
    datafile::PairLayout layout = datafile::layout_of(*df);
    EXPECT_EQ(layout.record_size, 10);
    ASSERT_EQ(layout.vars.size(), 2u);
    layout.record_size = 6;
    layout.title = "New";
    layout.vars.pop_back();
    datafile::PairRewrite w;
    ASSERT_EQ(w.begin(*df, layout), 0);
    EXPECT_EQ(w.reclen(), 7);
    for (int c = 1; c <= 3; ++c) {
        ASSERT_EQ(datafile::getcase(*df, c), 0);
        Bytes rec(df->casebuf().begin(), df->casebuf().begin() + 7);
        rec[5] = rec[6] = ' ';  // the text variable's bytes become free space
        ASSERT_EQ(w.put(rec), 0);
    }
    ASSERT_EQ(w.commit(df), 0);
    EXPECT_EQ(df->nvars(), 1);
    EXPECT_EQ(df->title(), "New");
    df.reset();
    EXPECT_EQ(files_of(dir / "T").txt, files_of(dir / "N").txt);
    EXPECT_EQ(files_of(dir / "T").dat, files_of(dir / "N").dat);

    // A layout the format cannot hold is refused before anything is written.
    ASSERT_EQ(datafile::initdfn(df, dir / "T"), 0);
    layout.record_size = 3;
    EXPECT_EQ(w.begin(*df, layout), -1);
    EXPECT_FALSE(exists(datafile::rewrite_cases_path(dir / "T")));
}

TEST(PairRewrite, NotCommittedLeavesThePairAsItWas)
{
    fixtures::TempDir dir;
    fixtures::build_data_file(dir / "T", kOld);
    const Files before = files_of(dir / "T");
    datafile::DataFilePtr df;
    ASSERT_EQ(datafile::initdfn(df, dir / "T"), 0);
    {
        datafile::PairRewrite w;
        ASSERT_EQ(w.begin(*df), 0);
        ASSERT_EQ(w.put_blank(), 0);
        EXPECT_TRUE(exists(datafile::rewrite_cases_path(dir / "T")));
    }
    EXPECT_FALSE(exists(datafile::rewrite_cases_path(dir / "T")));
    EXPECT_EQ(df->ncases(), 3);
    df.reset();
    EXPECT_TRUE(files_of(dir / "T") == before);
}

// Each point a kill can stop a rewrite at, as the files it leaves: opening
// the pair gives the old one until the committed descriptor exists, the new
// one from then on, and no file of the rewrite stays behind.
TEST(PairRewrite, OpeningFinishesOrClearsAnInterruptedRewrite)
{
    fixtures::TempDir dir;
    fixtures::build_data_file(dir / "N", kNew);
    fixtures::build_data_file(dir / "O", kOld);
    const Files old_files = files_of(dir / "O"), new_files = files_of(dir / "N");
    const std::string base = dir / "T";
    const std::string da = datafile::rewrite_cases_path(base), tx = datafile::rewrite_descriptor_path(base),
                      tc = datafile::rewrite_committed_path(base);
    Bytes part(new_files.dat.begin(), new_files.dat.begin() + 15);
    struct Stop {
        const char* when;
        bool new_dat_in_place;  // NAME.$DA already renamed
        std::vector<std::pair<std::string, Bytes>> left;
        bool gives_new;
    };
    const Stop stops[] = {
        {"while the cases are written", false, {{da, part}}, false},
        {"while the descriptor is written", false, {{da, new_files.dat}, {tx, Bytes(new_files.txt.begin(), new_files.txt.begin() + 80)}}, false},
        {"before the commit rename", false, {{da, new_files.dat}, {tx, new_files.txt}}, false},
        {"after the commit rename", false, {{da, new_files.dat}, {tc, new_files.txt}}, true},
        {"between the two renames", true, {{tc, new_files.txt}}, true},
    };
    for (const Stop& s : stops) {
        fixtures::write_bytes(base + ".TXT", old_files.txt);
        fixtures::write_bytes(base + ".DAT", s.new_dat_in_place ? new_files.dat : old_files.dat);
        for (const auto& [path, bytes] : s.left) fixtures::write_bytes(path, bytes);
        datafile::DataFilePtr df;
        ASSERT_EQ(datafile::initdfn(df, base), 0) << s.when;
        EXPECT_EQ(df->ncases(), s.gives_new ? 4 : 3) << s.when;
        df.reset();
        EXPECT_TRUE(files_of(base) == (s.gives_new ? new_files : old_files)) << s.when;
        for (const std::string& p : {da, tx, tc}) EXPECT_FALSE(exists(p)) << s.when << ": " << p;
    }
}
