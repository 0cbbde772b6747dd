#include "datafile/errors.h"

#include <cerrno>
#include <cstring>

#include "datafile/detail.h"

namespace datafile {

namespace {
constexpr const char* kUnknownError = "Unknown Error";
int g_error_number = 0;
std::string g_last_error_text = kUnknownError;
} // namespace

int error_number() { return g_error_number; }

void set_error_number(int code)
{
    if (code != kErrSeeText)
        g_last_error_text = kUnknownError;
    g_error_number = code;
}

int set_error_from_errno()
{
    if (errno != 0) {
        set_error_number(errno);
        return g_error_number;
    }
    return fail_with_text(kUnknownError);
}

const std::string& last_error_text() { return g_last_error_text; }
void set_last_error_text(std::string text) { g_last_error_text = std::move(text); }

int fail_with_text(std::string text)
{
    g_last_error_text = std::move(text);
    g_error_number = -1;
    return -1;
}

namespace detail {

int refuse_read_only() { return fail_with_text("The data file is write-protected"); }

} // namespace detail

std::string error_message(int code)
{
    if (code == 0)
        return {};
    if (code == kErrSeeText)
        return g_last_error_text;
    if (code == kErrAlreadyOpen)
        return "Data file already open";
    if (code < 0)
        return "Unknown Error";
    return std::strerror(code);
}

} // namespace datafile
