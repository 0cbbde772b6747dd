// CONFIG's code fields and its printer list. The saved VERDA.CFG files are
// pinned end to end against files written by hand (tests/e2e/config).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "shell/config/codes.h"
#include "shell/config/printer_table.h"

namespace {

using namespace shell::config_program;

TEST(ConfigCodes, TypedCodesAsBytes)
{
    struct Case {
        const char* text;
        std::optional<std::string> code;
    } cases[] = {
        {"27 69", std::string("\x1b\x45")},
        {"27,69", std::string("\x1b\x45")},
        {" 27 , 69 ", std::string("\x1b\x45")},
        {"0", std::string()},               // a lone 0: the empty code
        {"", std::string()},
        {"27 0 69", std::string("\x1b")},    // the code ends at its first 0
        {"x 5", std::string()},             // a token without digits reads as 0
        {"255", std::string("\xff")},
        {"256", std::nullopt},              // would wrap to 0
        {"1000000000000000000000", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parse_code(c.text), c.code) << c.text;
    std::string forty;
    for (int i = 0; i < 40; ++i) forty += "255 ";
    EXPECT_EQ(parse_code(forty)->size(), 40u);
    EXPECT_EQ(parse_code(forty + "1"), std::nullopt);
    EXPECT_EQ(code_text("\x1b\x45", false), "27 69 ");
    EXPECT_EQ(code_text("", false), "");
    EXPECT_EQ(code_text("", true), "0 ");
}

TEST(ConfigPrinters, DeletingKeepsTheCurrentAndTheFilesPrinter)
{
    PrinterTable t;
    t.list = {{"A", {}}, {"B", {}}, {"C", {}}};
    t.file_number = 3;
    int current = 2;
    t.remove(1, current);
    EXPECT_EQ(t.count(), 2);
    EXPECT_EQ(current, 1);
    EXPECT_EQ(t.entry(current).name, "B");
    EXPECT_EQ(t.file_number, 2);
    EXPECT_EQ(t.entry(t.file_number).name, "C");
    // The file's own printer deleted: Reset falls back to entry 0.
    t.remove(2, current);
    EXPECT_EQ(t.file_number, 0);
    EXPECT_EQ(current, 1);
}

} // namespace
