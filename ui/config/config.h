#pragma once
// The program settings (default data path, beeps, the current printer and its
// codes, the missing value) and the screen palette: program-wide for the
// whole run, filled at start-up from VERDA.CFG and VERDACOLORS, changed by
// CONFIG and the change-path dialog.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace config {

// In the current directory, as on DOS.
inline constexpr const char* file_name = "VERDA.CFG";

// A printer code holds at most this many bytes, and never a zero byte.
inline constexpr std::size_t max_code_bytes = 40;

struct PrinterCodes {
    std::string compress_on = "\x0f";
    std::string compress_off = "\x12";
    std::string double_on = "\x0e";    // the start-of-enlarged-print string of report headers
    std::string double_off = "\x14";   // its end
    std::string form_feed = "\x0c";    // ends most reports
    bool operator==(const PrinterCodes&) const = default;
};

struct Printer {
    std::string name;
    PrinterCodes codes;
    bool operator==(const Printer&) const = default;
};

// PC text attributes (background << 4 | foreground) by colour index; entries
// 0-5 are set, 6-15 stay 0.
using Palette = std::array<std::uint8_t, 16>;

struct Config {
    // The default data path. Empty means the current directory; once the
    // file-name service has derived it (ui::set_default_path), an absolute
    // directory ending in "/".
    std::string default_path;
    // As read at start-up and after each save by CONFIG: what the change-path
    // dialog offers to restore.
    std::string original_default_path;
    int beeps = 1;                       // per signal, 0-50
    std::string printer_name = "Epson";
    int printer_number = 0;
    PrinterCodes codes;
    std::string reserved_text = "C";
    float missing_value = -999999.0f;
    Palette palette{0x07, 0x70, 0x07, 0x70, 0x07, 0x70};
};

// The program's configuration.
Config& current();

} // namespace config
