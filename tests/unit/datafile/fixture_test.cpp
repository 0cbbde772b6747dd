// The fixture builder's table format: what later tests rely on.
#include <gtest/gtest.h>

#include <stdexcept>

#include "datafile/data_file.h"
#include "datafile/missing_value.h"
#include "tests/fixtures/fixture.h"

namespace {

TEST(Fixture, QuotesDotsAndDefaults)
{
    fixtures::TempDir dir;
    fixtures::build_data_file(dir / "q", "# a comment\n\ntitle  Two words \nvar T 9:4 Label\n"
                                         "var N 6 Count\ndata\n"
                                         "\"say \"\"hi\"\"\" 1\n"
                                         "\".\" .\n"
                                         ". 2.5e1\n");
    datafile::DataFilePtr df;
    ASSERT_EQ(datafile::initdfn(df, dir / "q"), 0);
    EXPECT_EQ(df->title(), "Two words");
    EXPECT_EQ(df->reclen(), 14);  // no size line: the bytes the variables use
    EXPECT_EQ(df->var(1)->left, 4);
    EXPECT_EQ(df->var(2)->left, 6);
    EXPECT_EQ(df->var(2)->right, 0);
    const struct {
        const char* text;
        float number;
    } expected[] = {{"say \"hi\"", 1.0f}, {".", datafile::missing_value()}, {"", 25.0f}};
    for (int n = 1; n <= 3; ++n) {
        ASSERT_EQ(datafile::getcase(*df, n), 0);
        datafile::VarValue t, x;
        datafile::getvar(*df, 1, t);
        datafile::getvar(*df, 2, x);
        EXPECT_EQ(t.text, expected[n - 1].text);
        EXPECT_EQ(x.number, expected[n - 1].number);
    }
}

TEST(Fixture, BadTablesNameTheLine)
{
    const struct {
        const char* table;
        const char* message;
    } cases[] = {
        {"var N 5.1 X\ndata\n1 2\n", "line 3: 2 fields for 1 variables"},
        {"var N 5.1 X\ndata\nabc\n", "line 3: not a number: abc"},
        {"var T 4 X\ndata\n\"open\n", "line 3: no closing quote"},
        {"var X 4 X\n", "line 1: var N|T"},
        {"colour red\n", "line 1: unknown statement: colour"},
        {"var N 1 X\nset nothing 3\n", "line 2: unknown field: nothing"},
        {"size 600\nvar N 1 X\n", "initdfn failed"},
    };
    for (const auto& c : cases) {
        fixtures::TempDir dir;
        try {
            fixtures::build_data_file(dir / "bad", c.table);
            ADD_FAILURE() << "no error for: " << c.table;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

} // namespace
