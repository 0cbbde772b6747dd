#include "ui/output/report.h"

#include <cstdarg>
#include <cstdio>

#include "ui/dialogs/dialogs.h"
#include "ui/format/fmt.h"

namespace ui {

Report::~Report()
{
    if (!handle_) return;
    std::string spec = handle_->spec;
    handle_.reset();
    std::remove(spec.c_str());
}

int Report::open(const char* name, int mode)
{
    if (handle_) {
        std::string spec = handle_->spec;
        handle_.reset();
        std::remove(spec.c_str());
    }
    return open_output(handle_, name, mode);
}

bool Report::open(Kit& kit)
{
    int rc = open();
    if (rc == 0) return true;
    errbox(kit, "Press <ENTER> to continue", "ERROR : Couldn't open output file", 0, 0);
    return false;
}

int Report::write(std::string_view text)
{
    if (!handle_) return EBADF;
    return write_output(*handle_, text);
}

int Report::print(const char* format, ...)
{
    if (!handle_) return EBADF;
    std::va_list args;
    va_start(args, format);
    std::string text = vfmt(format, args);
    va_end(args);
    return write_output(*handle_, text);
}

int Report::hand_over(Kit& kit, int action) { return output_options(kit, handle_, action); }

} // namespace ui
