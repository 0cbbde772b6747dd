// libFuzzer target for the headless key-script parser: any bytes either
// parse into key items or are refused with the line of the bad item; no
// item leaves the ranges the backend relies on.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ui/term/backend.h"
#include "ui/term/headless.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    try {
        for (const ui::term::ScriptItem& it : ui::term::parse_key_script(script)) {
            if (it.kind == ui::term::ScriptItem::Kind::key && (it.word < 0 || it.word > 0xFFFF))
                std::abort();
            if ((it.kind == ui::term::ScriptItem::Kind::left_click ||
                 it.kind == ui::term::ScriptItem::Kind::right_click) &&
                (it.column < 0 || it.column >= ui::term::screen_columns || it.row < 0 ||
                 it.row >= ui::term::screen_rows))
                std::abort();
        }
    } catch (const ui::term::StartError&) {
    }
    return 0;
}
