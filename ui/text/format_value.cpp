#include "datafile/missing_value.h"
#include "ui/text/text.h"

namespace ui {

// Apart from text.cpp, so that the other utilities link without the data file store.
std::string format_value(double value, const char* fmt, const char* fmt_missing) {
    return format_value(value, fmt, fmt_missing, static_cast<double>(datafile::missing_value()));
}

} // namespace ui
