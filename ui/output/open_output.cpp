#include <cerrno>
#include <cstdarg>
#include <cstdio>

#include "datafile/errors.h"
#include "ui/files/file_names.h"
#include "ui/format/fmt.h"
#include "ui/output/output.h"

namespace ui {

int open_output(std::unique_ptr<OutFile>& out, const char* name, int mode)
{
    std::optional<std::string> spec = prefspec(name != nullptr ? name : report_file_name, false, true);
    if (!spec) return 1;
    static constexpr const char* modes[] = {"w+", "a+", "r"};
    if (mode < 0 || mode > 2) return 2;
    std::string path = existing_or_new(*spec);
    std::FILE* stream = std::fopen(path.c_str(), modes[mode]);
    if (stream == nullptr) return datafile::set_error_from_errno();
    out = std::make_unique<OutFile>();
    out->stream = stream;
    out->spec = path;
    return 0;
}

int write_output(OutFile& out, std::string_view text)
{
    if (out.write_error != 0) return out.write_error;
    if (out.stream == nullptr) return out.write_error = EBADF;
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), out.stream) != text.size()) {
        out.write_error = errno != 0 ? errno : EIO;
        datafile::set_error_number(out.write_error);
    }
    return out.write_error;
}

int write_outputf(OutFile& out, const char* format, ...)
{
    std::va_list args;
    va_start(args, format);
    std::string text = vfmt(format, args);
    va_end(args);
    return write_output(out, text);
}

} // namespace ui
