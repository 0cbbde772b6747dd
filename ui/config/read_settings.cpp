#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <memory>

#include "ui/config/config_file.h"
#include "ui/config/line_reader.h"

namespace config {

namespace {

ReadResult read_items(Config& cfg, detail::LineReader& in) {
    std::string skipped;
    int number = 0;
    double value = 0;
    if (!in.line(skipped)) return {ReadStatus::short_file};                  // 1 computer type
    if (!in.line(cfg.default_path)) return {ReadStatus::short_file};         // 2
    for (int i = 0; i < 4; ++i)                                              // 3, 4: two lines each
        if (!in.line(skipped)) return {ReadStatus::short_file};
    if (!in.integer(number)) return {ReadStatus::short_file};                // 5
    cfg.beeps = number < 0 ? 0 : (number > 50 ? 50 : number);
    if (!in.line(cfg.printer_name)) return {ReadStatus::short_file};         // 6
    if (!in.integer(cfg.printer_number)) return {ReadStatus::short_file};    // 7
    PrinterCodes& c = cfg.codes;                                             // 8-12
    for (std::string* code : {&c.compress_on, &c.compress_off, &c.double_on, &c.double_off, &c.form_feed})
        if (!in.bytes(*code)) return {ReadStatus::short_file};
    if (!in.line(cfg.reserved_text)) return {ReadStatus::short_file};        // 13
    if (!in.line(skipped)) return {ReadStatus::short_file};                  // 14
    if (!in.number(value)) return {ReadStatus::short_file};                  // 15
    if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) return {ReadStatus::damaged};
    cfg.missing_value = static_cast<float>(value);
    return {};
}

} // namespace

ReadResult read_settings(Config& cfg, const std::string& path) {
    // Opened for reading only: a write-protected file is still a configuration.
    int err = 0;
    std::unique_ptr<std::FILE, detail::FileCloser> file = detail::open_for_reading(path, err);
    ReadResult result;
    if (!file) {
        result = {ReadStatus::cannot_open, err};
    } else {
        detail::LineReader in(file.get());
        result = read_items(cfg, in);
        if (result.status == ReadStatus::ok && std::ferror(file.get()))
            result = {ReadStatus::cannot_open, EIO};
    }
    if (result.status != ReadStatus::ok) {
        Palette palette = cfg.palette;
        cfg = Config{};
        cfg.palette = palette;
    }
    cfg.original_default_path = cfg.default_path;
    return result;
}

} // namespace config
