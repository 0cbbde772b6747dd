// VERDA.CFG reading and writing, and the colour set-up.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "ui/config/colours.h"
#include "ui/config/config_file.h"

namespace {

namespace fs = std::filesystem;

class ConfigFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/verda-cfg-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        path_ = dir_ + "/VERDA.CFG";
    }
    void TearDown() override { fs::remove_all(dir_); }

    void write(const std::string& bytes) const {
        std::ofstream(path_, std::ios::binary) << bytes;
    }
    std::string read() const {
        std::ifstream in(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static std::string join(const std::vector<std::string>& lines, const char* end = "\r\n") {
        std::string s;
        for (const auto& l : lines) s += l + end;
        return s;
    }
    std::string dir_, path_;
};

// Items 1-15 of a file as CONFIG writes it, with settings unlike the defaults.
const std::vector<std::string> settings_lines = {
    "IBM PC AT", "/data/trials/", "1", "12", "1", "7", "3", "Laser 4", "2",
    "1", "27", "1", "18", "1", "14", "1", "20", "2", "27", "12", "C",
    "-32767      ", "-5          "};

TEST_F(ConfigFileTest, MissingFileGivesDefaults) {
    config::Config cfg;
    cfg.beeps = 9;
    cfg.default_path = "/old/";
    config::ReadResult r = config::read_settings(cfg, path_);
    EXPECT_EQ(r.status, config::ReadStatus::cannot_open);
    EXPECT_EQ(r.os_error, ENOENT);
    EXPECT_EQ(cfg.default_path, "");
    EXPECT_EQ(cfg.beeps, 1);
    EXPECT_EQ(cfg.codes, config::PrinterCodes{});
    EXPECT_EQ(cfg.codes.compress_on, "\x0f");
    EXPECT_EQ(cfg.codes.form_feed, "\x0c");
    EXPECT_EQ(cfg.missing_value, -999999.0f);
}

TEST_F(ConfigFileTest, OnlyARegularFileIsRead) {
    // A directory gives its reason; a FIFO is refused at once instead of
    // waiting for a writer; both fall back to the defaults.
    fs::create_directory(path_);
    config::Config cfg;
    config::ReadResult r = config::read_settings(cfg, path_);
    EXPECT_EQ(r.status, config::ReadStatus::cannot_open);
    EXPECT_EQ(r.os_error, EISDIR);
    fs::remove(path_);
    ASSERT_EQ(::mkfifo(path_.c_str(), 0600), 0);
    r = config::read_settings(cfg, path_);
    EXPECT_EQ(r.status, config::ReadStatus::cannot_open);
    EXPECT_EQ(r.os_error, config::not_regular);
    config::ConfigFile file;
    EXPECT_EQ(config::read_config_file(file, path_).os_error, config::not_regular);
    EXPECT_EQ(cfg.beeps, 1);
}

TEST_F(ConfigFileTest, ReadsSettingsAndTheTwoByteFormFeed) {
    for (const char* end : {"\r\n", "\n"}) {
        write(join(settings_lines, end));
        config::Config cfg;
        ASSERT_EQ(config::read_settings(cfg, path_).status, config::ReadStatus::ok) << end;
        EXPECT_EQ(cfg.default_path, "/data/trials/");
        EXPECT_EQ(cfg.original_default_path, "/data/trials/");
        EXPECT_EQ(cfg.beeps, 3);
        EXPECT_EQ(cfg.printer_name, "Laser 4");
        EXPECT_EQ(cfg.printer_number, 2);
        EXPECT_EQ(cfg.codes.compress_on, "\x1b");
        EXPECT_EQ(cfg.codes.double_off, "\x14");
        EXPECT_EQ(cfg.codes.form_feed, "\x1b\x0c");
        EXPECT_EQ(cfg.reserved_text, "C");
        EXPECT_EQ(cfg.missing_value, -5.0f);
    }
}

// Only the line end goes: a last line without one keeps its last character.
TEST_F(ConfigFileTest, LastLineWithoutLineEndIsKept) {
    std::vector<std::string> lines = settings_lines;
    lines.back() = "-57";
    std::string text = join(lines);
    write(text.substr(0, text.size() - 2));                  // "-57", no line end
    config::Config cfg;
    ASSERT_EQ(config::read_settings(cfg, path_).status, config::ReadStatus::ok);
    EXPECT_EQ(cfg.missing_value, -57.0f);
}

TEST_F(ConfigFileTest, ShortOrDamagedFileFallsBackToAllDefaults) {
    struct Case {
        std::size_t lines;            // of settings_lines kept
        std::string last;             // then this line, if any
        config::ReadStatus status;
    } cases[] = {
        {22, "", config::ReadStatus::short_file},      // ends after item 14
        {0, "", config::ReadStatus::short_file},       // empty file
        {19, "", config::ReadStatus::short_file},      // ends inside the form feed code
        {22, "1e60", config::ReadStatus::damaged},     // beyond a float
        {22, "nan", config::ReadStatus::damaged},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines(settings_lines.begin(), settings_lines.begin() + c.lines);
        if (!c.last.empty()) lines.push_back(c.last);
        write(join(lines));
        config::Config cfg;
        cfg.palette[0] = 0x1F;
        EXPECT_EQ(config::read_settings(cfg, path_).status, c.status) << c.lines << c.last;
        EXPECT_EQ(cfg.default_path, "");
        EXPECT_EQ(cfg.beeps, 1);
        EXPECT_EQ(cfg.printer_name, "Epson");
        EXPECT_EQ(cfg.codes, config::PrinterCodes{});
        EXPECT_EQ(cfg.missing_value, -999999.0f);
        EXPECT_EQ(cfg.palette[0], 0x1F);                    // not the reader's business
    }
}

// Whatever the lines hold, reading stays inside its bounds.
TEST_F(ConfigFileTest, GarbageIsReadSafely) {
    std::vector<std::string> lines = settings_lines;
    lines[1] = std::string(5000, 'x');                       // default path
    lines[6] = "999999999999";                               // beeps
    lines[8] = "-99999999999999999999";                      // printer number
    write(join(lines) + std::string("\x1a") + "junk after the DOS end mark\r\n");
    config::Config cfg;
    ASSERT_EQ(config::read_settings(cfg, path_).status, config::ReadStatus::ok);
    EXPECT_EQ(cfg.default_path.size(), 255u);
    EXPECT_EQ(cfg.beeps, 50);
    EXPECT_EQ(cfg.printer_number, INT_MIN);
}

// A code of more than 40 bytes is no code: the file is unreadable, not read
// with the bytes taken for the items after it.
TEST_F(ConfigFileTest, ACodeCountAboveFortyMakesTheFileUnreadable) {
    std::vector<std::string> lines = settings_lines;
    lines[9] = "41";
    write(join(lines));
    config::Config cfg;
    EXPECT_NE(config::read_settings(cfg, path_).status, config::ReadStatus::ok);
    EXPECT_EQ(cfg.codes, config::PrinterCodes{});
}

TEST_F(ConfigFileTest, WriterRoundsTheNumbersHalfAwayFromZero) {
    struct Case {
        double missing;
        const char* line;
        float read_back;
    } cases[] = {
        {-999999.0, "-999999     ", -999999.0f},
        {-99.5, "-100        ", -100.0f},
        {-98.5, "-99         ", -99.0f},          // the C library alone gives -98
        {0.5, "1           ", 1.0f},
        {123456789012.0, "123456789012", 123456789012.0f},
    };
    for (const Case& c : cases) {
        config::ConfigFile f;
        f.missing_value = c.missing;
        ASSERT_EQ(config::write_config_file(f, path_).status, config::WriteStatus::ok);
        std::string text = read();
        EXPECT_NE(text.find("\r\n-32767      \r\n" + std::string(c.line) + "\r\n"), std::string::npos) << c.line;
        config::Config cfg;
        ASSERT_EQ(config::read_settings(cfg, path_).status, config::ReadStatus::ok);
        EXPECT_EQ(cfg.missing_value, c.read_back);
    }
}

// The whole default file, byte for byte, item by item.
TEST_F(ConfigFileTest, DefaultFileLayout) {
    config::ConfigFile f;
    f.default_path = "/home/u/data/";
    f.printers.push_back({"Epson", config::PrinterCodes{}});
    f.printers.push_back({"Nothing", {"", "", "", "", ""}});
    ASSERT_EQ(config::write_config_file(f, path_).status, config::WriteStatus::ok);
    std::vector<std::string> expected = {
        "IBM PC AT", "/home/u/data/", "1", "12", "1", "7", "1", "Epson", "1",
        "1", "15", "1", "18", "1", "14", "1", "20", "1", "12", "C",
        "-32767      ", "-999999     ", "1", "0", "65", "2", "6", "1",
        "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "2",
        "Epson", "1", "15", "1", "18", "1", "14", "1", "20", "1", "12",
        "Nothing", "1", "0", "1", "0", "1", "0", "1", "0", "1", "0"};
    EXPECT_EQ(read(), join(expected));
    EXPECT_EQ(fs::status(path_).permissions() & fs::perms::owner_read, fs::perms::owner_read);
}

// Items the program does not interpret survive a read and a rewrite unchanged.
TEST_F(ConfigFileTest, UnknownItemsPreservedOnRewrite) {
    std::vector<std::string> lines = {
        "Tandy 1000 SX", "/srv/exp/", "1", "13", "1", "9", "2", "Okidata", "1",
        "2", "27", "15", "1", "18", "1", "14", "1", "20", "1", "12", "XY",
        "123         ", "-999999     ", "3", "27", "69", "10", "80", "3", "9", "4",
        "7", "2", "5",                                   // item 22 = 2: two lines more than usual
        "a", "b", "c", "d", "e", "f", "g", "h", "i", "j",
        "2", "Epson", "1", "15", "1", "18", "1", "14", "1", "20", "1", "12",
        "Okidata", "2", "27", "15", "1", "18", "1", "14", "1", "20", "1", "12"};
    const std::string original = join(lines);
    write(original);
    config::ConfigFile f;
    ASSERT_EQ(config::read_config_file(f, path_).status, config::ReadStatus::ok);
    EXPECT_EQ(f.computer_type, "Tandy 1000 SX");
    EXPECT_EQ(f.reserved_code_1, "\x0d");
    EXPECT_EQ(f.config_value, 123);
    EXPECT_EQ(f.laser_code, "\x1b\x45\x0a");
    EXPECT_EQ(f.numbers, (std::array<int, 4>{80, 3, 9, 4}));
    ASSERT_EQ(f.printers.size(), 2u);
    EXPECT_EQ(f.printers[1].codes.compress_on, "\x1b\x0f");
    ASSERT_EQ(config::write_config_file(f, path_).status, config::WriteStatus::ok);
    EXPECT_EQ(read(), original);

    // A CR inside a line is part of the item and is written back as it
    // stands (found by the fuzz target): item 22 "\r2" reads as 0, so eight
    // lines follow it; rewritten as "2" it made the reader take ten and lose
    // the printer list.
    std::vector<std::string> cr_lines = lines;
    cr_lines[32] = "\r2";
    cr_lines.erase(cr_lines.begin() + 42, cr_lines.begin() + 44);  // "i", "j"
    write(join(cr_lines));
    config::ConfigFile g;
    ASSERT_EQ(config::read_config_file(g, path_).status, config::ReadStatus::ok);
    EXPECT_EQ(g.printers.size(), 2u);
    ASSERT_EQ(config::write_config_file(g, path_).status, config::WriteStatus::ok);
    EXPECT_EQ(read(), join(cr_lines));
    write(original);

    // A change to the settings touches only their items.
    config::Config cfg;
    ASSERT_EQ(config::read_settings(cfg, path_).status, config::ReadStatus::ok);
    cfg.beeps = 4;
    config::apply_settings(f, cfg);
    ASSERT_EQ(config::write_config_file(f, path_).status, config::WriteStatus::ok);
    lines[6] = "4";
    EXPECT_EQ(read(), join(lines));
}

TEST_F(ConfigFileTest, FailedSaveKeepsTheOldFile) {
    write("old\r\n");
    config::ConfigFile f;
    config::WriteResult r = config::write_config_file(f, dir_ + "/no-such-dir/VERDA.CFG");
    EXPECT_EQ(r.status, config::WriteStatus::cannot_create);
    EXPECT_EQ(r.os_error, ENOENT);
    EXPECT_STREQ(config::write_error_text(r.status), "ERROR : Could not create VERDA.CFG");
    EXPECT_EQ(read(), "old\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);  // no temporary left
}

TEST_F(ConfigFileTest, ConfigReaderStopsOnAMissingTextItem) {
    std::vector<std::string> lines(settings_lines.begin(), settings_lines.begin() + 7);  // up to item 6
    write(join(lines));
    config::ConfigFile f;
    EXPECT_EQ(config::read_config_file(f, path_).status, config::ReadStatus::short_file);
    write(join(settings_lines) + "1\r\n0\r\n");            // ends after item 16: numbers keep defaults
    EXPECT_EQ(config::read_config_file(f, path_).status, config::ReadStatus::ok);
    EXPECT_EQ(f.numbers, (std::array<int, 4>{65, 2, 6, 1}));
    EXPECT_TRUE(f.printers.empty());
}

using config::Palette;

TEST(Colours, PaletteChoice) {
    const Palette mono{0x07, 0x70, 0x07, 0x70, 0x07, 0x70};
    const Palette colour{0x02, 0x20, 0x04, 0x30, 0x03, 0x0A};
    struct Case {
        bool mono_switch, colour_display;
        const char* verdacolors;
        const char* no_color;
        Palette expected;
    } cases[] = {
        {false, true, nullptr, nullptr, colour},
        {false, true, "1F", nullptr, {0x1F, 0x70, 0x07, 0x70, 0x07, 0x70}},
        {true, true, "1F", nullptr, mono},                 // the monochrome switch ignores VERDACOLORS
        {false, false, "1F", nullptr, mono},               // so does a display without colours
        {false, true, "1F", "1", mono},                    // and NO_COLOR
        {false, true, "1F", "", {0x1F, 0x70, 0x07, 0x70, 0x07, 0x70}},   // empty NO_COLOR: not set
        {false, true, "1F2E3D4C5B6A79", nullptr, {0x1F, 0x2E, 0x3D, 0x4C, 0x5B, 0x6A}},
        {false, true, "1F2", nullptr, {0x1F, 0x70, 0x07, 0x70, 0x07, 0x70}},
        {false, true, "1F2E3", nullptr, {0x1F, 0x2E, 0x07, 0x70, 0x07, 0x70}},
        {false, true, "1", nullptr, mono},                 // shorter than 2: nothing changes
        {false, true, "1FZZ3D", nullptr, {0x1F, 0x70, 0x3D, 0x70, 0x07, 0x70}},  // a bad pair keeps its entry
    };
    for (const Case& c : cases)
        EXPECT_EQ(config::choose_palette(c.mono_switch, c.colour_display, c.verdacolors, c.no_color), c.expected)
            << (c.verdacolors ? c.verdacolors : "(unset)");
}

} // namespace
