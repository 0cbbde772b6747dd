#include "ui/select/detail/parse_item_list.h"

#include <cctype>
#include <climits>

#include "ui/format/fmt.h"

namespace ui::detail {

long long read_list_number(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        int digit = text[i] - '0';
        if (value > (LLONG_MAX - digit) / 10) {
            value = LLONG_MAX;
        } else {
            value = value * 10 + digit;
        }
    }
    return negative ? -value : value;
}

namespace {

// Adds the items of a range that passed the checks. Returns 0 or gettxt's status.
int add_range(long long a, long long b, const datafile::DataFile* file, ListRequest& request,
              const ListMessage& message)
{
    for (long long v = a; v <= b; ++v) {
        int item = static_cast<int>(v);
        if (request.variables) {
            datafile::VarInfo info;
            if (int rc = datafile::gettxt(*file, item, info); rc != 0) return rc;
            if (info.width == 0) continue;
            if (info.is_text() && info.width > request.text_width_limit) continue;
        }
        if (request.count() >= request.capacity) {
            message(fmt("Not enough space left for item : %d", item));
            continue;
        }
        request.items.push_back(item);
    }
    return 0;
}

} // namespace

int parse_item_list(std::string_view text, const datafile::DataFile* file, ListRequest& request,
                    const ListMessage& message)
{
    while (true) {
        std::size_t comma = text.find(',');
        std::string_view piece = text.substr(0, comma);
        if (!piece.empty()) {
            long long a, b;
            std::size_t dash = piece.size() > 1 ? piece.find('-', 1) : std::string_view::npos;
            if (piece.find('*') != std::string_view::npos) {
                a = request.low;
                b = request.high;
            } else if (dash != std::string_view::npos) {
                a = read_list_number(piece);
                b = read_list_number(piece.substr(dash + 1));
            } else {
                a = b = read_list_number(piece);
            }
            if (a <= b && a >= request.low && a <= request.high) {
                if (b > request.high) b = request.high;
                if (int rc = add_range(a, b, file, request, message); rc != 0) return rc;
            } else if (a == b) {
                message(fmt("Skipped invalid value : %lld.", a));
            } else {
                message(fmt("Skipped invalid range : %lld-%lld.", a, b));
            }
        }
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return 0;
}

} // namespace ui::detail
