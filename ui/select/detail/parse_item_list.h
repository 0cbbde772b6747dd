#pragma once
// The reading of a typed list, apart from the prompt: getlist's steps 3-5.
#include <functional>
#include <string>
#include <string_view>

#include "datafile/data_file.h"
#include "ui/select/list_request.h"

namespace ui::detail {

// Receives the text of each "Getlist ERROR" message, in order.
using ListMessage = std::function<void(const std::string&)>;

// Appends the items of text to request.items (which must have room reserved
// for request.capacity items). Returns 0, or gettxt's status when a lookup
// of a variable fails (parsing stops there).
int parse_item_list(std::string_view text, const datafile::DataFile* file, ListRequest& request,
                    const ListMessage& message);

// A decimal integer as the list reads it: leading blanks skipped, an optional
// sign, digits up to the first non-digit (none: 0). Saturates instead of
// wrapping, so a huge number stays out of range.
long long read_list_number(std::string_view text);

} // namespace ui::detail
