// libFuzzer target for the macro file reader: the input is a macro file;
// it is replayed key by key until the reader stops, and every key it hands
// out is a raw keyboard word.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "ui/macro/macro_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    std::FILE* f = ::fmemopen(const_cast<std::uint8_t*>(data), size, "r");
    if (f == nullptr)
        return 0;
    int key = -1;
    std::size_t keys = 0;
    while (ui::read_macro_key(f, key)) {
        if (key < 0 || key > 0xFFFF || ++keys > size)
            std::abort();
    }
    std::fclose(f);
    return 0;
}
