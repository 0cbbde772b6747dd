#include <cerrno>
#include <cstdio>
#include <memory>

#include "ui/config/config_file.h"
#include "ui/config/line_reader.h"

namespace config {

namespace {

bool read_codes(detail::LineReader& in, PrinterCodes& c) {
    for (std::string* code : {&c.compress_on, &c.compress_off, &c.double_on, &c.double_off, &c.form_feed})
        if (!in.bytes(*code)) return false;
    return true;
}

// Numbers missing at the end of the file keep their defaults.
void read_optional(detail::LineReader& in, int& value) { (void)in.integer(value); }

ReadStatus read_items(ConfigFile& out, detail::LineReader& in) {
    if (!in.line(out.computer_type) || !in.line(out.default_path) || !in.bytes(out.reserved_code_1) ||
        !in.bytes(out.reserved_code_2))
        return ReadStatus::short_file;
    read_optional(in, out.beeps);
    out.beeps = out.beeps < 0 ? 0 : (out.beeps > 50 ? 50 : out.beeps);
    if (!in.line(out.printer_name)) return ReadStatus::short_file;
    read_optional(in, out.printer_number);
    if (!read_codes(in, out.codes) || !in.line(out.reserved_text)) return ReadStatus::short_file;
    (void)in.number(out.config_value);
    (void)in.number(out.missing_value);
    if (!in.bytes(out.laser_code)) return ReadStatus::short_file;
    for (int& n : out.numbers) read_optional(in, n);

    // Items 21 on: three values, then (the second + 8) lines, all kept as they stand.
    out.reserved_lines.clear();
    std::string text;
    long long skip = 8;
    for (int i = 0; i < 3 && in.line(text); ++i) {
        if (i == 1 && detail::parse_integer(text) > 0) skip += detail::parse_integer(text);
        out.reserved_lines.push_back(text);
    }
    for (long long i = 0; i < skip && in.line(text); ++i) out.reserved_lines.push_back(text);

    int count = 0;
    read_optional(in, count);
    if (count > max_printers) count = max_printers;
    out.printers.clear();
    for (int i = 0; i < count; ++i) {
        Printer p;
        if (!in.line(p.name) || !read_codes(in, p.codes)) return ReadStatus::short_file;
        out.printers.push_back(std::move(p));
    }
    return ReadStatus::ok;
}

} // namespace

ReadResult read_config_file(ConfigFile& out, const std::string& path) {
    int err = 0;
    std::unique_ptr<std::FILE, detail::FileCloser> file = detail::open_for_reading(path, err);
    if (!file) return {ReadStatus::cannot_open, err};
    detail::LineReader in(file.get());
    ReadStatus status = read_items(out, in);
    if (status == ReadStatus::ok && std::ferror(file.get())) return {ReadStatus::cannot_open, EIO};
    return {status};
}

void apply_settings(ConfigFile& file, const Config& cfg) {
    file.default_path = cfg.default_path;
    file.beeps = cfg.beeps;
    file.printer_name = cfg.printer_name;
    file.printer_number = cfg.printer_number;
    file.codes = cfg.codes;
    file.reserved_text = cfg.reserved_text;
    file.missing_value = cfg.missing_value;
}

} // namespace config
