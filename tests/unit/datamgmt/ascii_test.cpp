// ASCII's name rules.
#include <gtest/gtest.h>

#include <string>

#include "datamgmt/ascii/names.h"

namespace {

using datamgmt::ascii::reserved_extension;

TEST(AsciiNames, ReservedExtensionsInAnyCase)
{
    for (const char* name : {"A.DAT", "a.txt", "/x/B.Exe", "F.fnc", "S.SEL", "T.&da", "T.&TX", "dir.csv/A.TXT",
                             "X.CSV.SEL"})
        EXPECT_TRUE(reserved_extension(name)) << name;
    for (const char* name : {"A.CSV", "A", "A.DATA", "A.SEL.CSV", "dir.dat/A.CSV", ".DATX"})
        EXPECT_FALSE(reserved_extension(name)) << name;
}

TEST(AsciiNames, DeleteQuestionShowsThe32FirstCharactersRightAligned)
{
    const std::string name(40, 'N');
    EXPECT_EQ(datamgmt::ascii::delete_question(name),
              "Do you really want to delete " + std::string(8, ' ') + std::string(32, 'N') + " :");
    EXPECT_EQ(datamgmt::ascii::delete_question("A.CSV"), "Do you really want to delete A.CSV :");
}

} // namespace
