#pragma once
// VERDA.CFG: one item per line, in a fixed order (computer type, default
// path, two reserved codes, beeps, the current printer and its five codes,
// reserved text, a CONFIG value, the missing value, the laser printer code,
// CONFIG's numbers, then the printer list). Lines end in CR LF as on DOS; the
// readers take LF or CR LF, and a last line without a line end.
//
// Kinds of item: a text line; an integer line (leading-digits conversion, an
// unreadable line gives 0); a number line (written "%-12.0f"); a byte string
// (a count line, then one line per byte value; an empty code is the count 1
// and the value 0; a count above 40 reads as 0).
#include <array>
#include <string>
#include <vector>

#include "ui/config/config.h"

namespace config {

// Everything the file holds, for CONFIG to read, change and write back.
struct ConfigFile {
    std::string computer_type = "IBM PC AT";         // item 1
    std::string default_path;                         // 2
    std::string reserved_code_1 = "\x0c";             // 3
    std::string reserved_code_2 = "\x07";             // 4
    int beeps = 1;                                    // 5
    std::string printer_name = "Epson";               // 6
    int printer_number = 1;                           // 7
    PrinterCodes codes;                               // 8-12
    std::string reserved_text = "C";                  // 13
    double config_value = -32767;                     // 14
    double missing_value = -999999.0;                 // 15
    std::string laser_code;                           // 16
    std::array<int, 4> numbers{65, 2, 6, 1};          // 17-20
    // Items 21 on, up to the printer count, kept as the lines stand: the
    // first three are values, then (second value + 8) more lines.
    std::vector<std::string> reserved_lines = std::vector<std::string>(11, "0");
    std::vector<Printer> printers;                    // at most 99
};

inline constexpr int max_printers = 99;

// ReadResult::os_error for a VERDA.CFG that is a FIFO or a device: refused
// unread.
inline constexpr int not_regular = -1;

enum class ReadStatus {
    ok,
    cannot_open,   // missing or unreadable; os_error says why
    short_file,    // ended before an item that must be there
    damaged,       // a value no setting can hold (a missing value beyond a float)
};

struct ReadResult {
    ReadStatus status = ReadStatus::ok;
    int os_error = 0;     // errno of a failed open (EISDIR: a directory), not_regular, else 0
};

// The start-up reader: fills the settings of cfg (default path and its
// original copy, beeps, printer name and number, the five codes, reserved
// text, missing value) from items 1-15. Unless the result is ok, every
// setting has its default afterwards (the palette is left alone); the caller
// shows "Error Reading VERDA.CFG" in a box titled
// "Initialization : Will use default values". Beeps are held to 0-50.
ReadResult read_settings(Config& cfg, const std::string& path = file_name);

// CONFIG's reader: every item. A text line or byte string missing from the
// file gives short_file (out then holds what was read); a missing number
// keeps its default; so does a missing printer count (no printers). At most
// 99 printers are read.
ReadResult read_config_file(ConfigFile& out, const std::string& path = file_name);

// Copies the program settings (items 2, 5-13, 15) into file.
void apply_settings(ConfigFile& file, const Config& cfg);

enum class WriteStatus { ok, cannot_create, write_failed };

struct WriteResult {
    WriteStatus status = WriteStatus::ok;
    int os_error = 0;
};

// Writes every item in order to a temporary file beside path and renames it
// into place only when all of it was written, so a failed save leaves the old
// file as it was. Text lines lose any line-end characters (they would shift
// every later item); codes are cut to 40 bytes; the two numbers are rounded
// half away from zero and written "%-12.0f".
WriteResult write_config_file(const ConfigFile& file, const std::string& path = file_name);

// "ERROR : Could not create VERDA.CFG", "ERROR : Could not write to VERDA.CFG"
// (empty for ok), for CONFIG's box titled "CONFIG".
const char* write_error_text(WriteStatus status);

} // namespace config
