#include "datafile/errors.h"

#include <cerrno>
#include <cstring>

namespace datafile {

namespace {
int g_error_number = 0;
std::string g_last_error_text = "Unknown Error";
} // namespace

int error_number() { return g_error_number; }
void set_error_number(int code) { g_error_number = code; }

int set_error_from_errno()
{
    g_error_number = errno != 0 ? errno : -1;
    return g_error_number;
}

const std::string& last_error_text() { return g_last_error_text; }
void set_last_error_text(std::string text) { g_last_error_text = std::move(text); }

int fail_with_text(std::string text)
{
    g_last_error_text = std::move(text);
    g_error_number = -1;
    return -1;
}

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
