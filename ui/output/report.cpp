#include "ui/output/report.h"

#include <cstdarg>
#include <cstdio>

#include "ui/dialogs/dialogs.h"
#include "ui/format/fmt.h"

namespace ui {

Report::~Report() { close_unused(); }

// Only a file this report created is deleted; one opened to append to or to
// read stays as it was.
void Report::close_unused()
{
    if (!handle_) return;
    std::string spec = handle_->spec;
    handle_.reset();
    if (created_) std::remove(spec.c_str());
    created_ = false;
}

int Report::open(const char* name, int mode)
{
    close_unused();
    int rc = open_output(handle_, name, mode);
    created_ = rc == 0 && mode == 0;
    return rc;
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
