#include "datafile/cp437.h"

#include <gtest/gtest.h>

using namespace datafile;

TEST(Cp437, EveryByteRoundTripsThroughUnicode)
{
    for (int b = 1; b < 256; ++b) EXPECT_EQ(unicode_to_cp437(cp437_to_unicode(static_cast<unsigned char>(b))), b) << b;
}

TEST(Cp437, KnownGlyphs)
{
    struct Case {
        unsigned char byte;
        char32_t ch;
    };
    // Values from the published code page 437 chart.
    const Case cases[] = {{0xC9, U'\u2554'}, {0xCD, U'\u2550'}, {0xB3, U'\u2502'}, {0xDA, U'\u250C'},
                          {0x10, U'\u25BA'}, {0xE1, U'\u00DF'}, {0x81, U'\u00FC'}, {0xFE, U'\u25A0'},
                          {0x7F, U'\u2302'}, {0x00, U' '},      {'A', U'A'}};
    for (const auto& c : cases) EXPECT_EQ(cp437_to_unicode(c.byte), c.ch) << int(c.byte);
    EXPECT_EQ(unicode_to_cp437(U'\u20AC'), -1);  // the euro sign is not in CP437
}

TEST(Cp437, ReportsKeepControlBytesScreenShowsGlyphs)
{
    std::string text = "a\x0c\xC9\n";
    EXPECT_EQ(cp437_to_utf8(text), "a\x0c\u2554\n");
    EXPECT_EQ(cp437_to_utf8(text, ControlBytes::glyphs), "a\u2640\u2554\u25D9");
}

TEST(Cp437, Utf8ToCp437TakesInvalidBytesAsTheyStand)
{
    EXPECT_EQ(utf8_to_cp437("Gr\u00FC\u00DFe"), "Gr\x81\xE1" "e");
    EXPECT_EQ(utf8_to_cp437("Gr\x81n"), "Gr\x81n");       // already CP437
    EXPECT_EQ(utf8_to_cp437("\u20AC5"), "?5");
    EXPECT_EQ(utf8_to_cp437("\xE2\x94"), "\xE2\x94");      // a cut sequence
    EXPECT_EQ(utf8_to_cp437("\xC0\xAF"), "\xC0\xAF");      // overlong '/'
}
