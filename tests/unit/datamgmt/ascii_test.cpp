// ASCII's name rules and the decoding of imported lines.
#include <gtest/gtest.h>

#include <string>

#include "datamgmt/ascii/convert.h"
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

TEST(AsciiImportLine, Utf8DecodedElseCp437)
{
    int missing = 0;
    // "é" in UTF-8 is CP437 0x82; "€" has no CP437 byte.
    EXPECT_EQ(datamgmt::ascii::import_line_text("caf\xc3\xa9,\xe2\x82\xac", missing), "caf\x82,?");
    EXPECT_EQ(missing, 1);
    // Not valid UTF-8: taken byte for byte.
    EXPECT_EQ(datamgmt::ascii::import_line_text("caf\x82,\xe2", missing), "caf\x82,\xe2");
    EXPECT_EQ(missing, 1);
    EXPECT_EQ(datamgmt::ascii::import_line_text("1,2", missing), "1,2");
}

} // namespace
