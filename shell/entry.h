#pragma once
// The entry of a subprogram, as the main loop calls it. Every subprogram is
// one of these function shapes; its result is ignored by the main loop.
//
//   handle:  int entry(ui::Kit& kit, datafile::DataFile* active)
//            the active data file, or null for the subprograms that run
//            without one;
//   address: int entry(ui::Kit& kit, datafile::DataFilePtr& active)
//            the main loop's own handle: the subprogram may close the active
//            file (closedfn) and open or create another one into it, which
//            then stays active;
//   address with a mode (ASCII 0 and ASEDIT 1 share one entry):
//            int entry(ui::Kit& kit, datafile::DataFilePtr& active, int mode).
//
// An entry must start from its initial state each time it is called (no
// static data carried over from an earlier run) and release what it
// allocated before it returns.
#include "datafile/data_file.h"

namespace ui {
class Kit;
}

namespace shell {

using HandleEntry = int (*)(ui::Kit& kit, datafile::DataFile* active);
using AddressEntry = int (*)(ui::Kit& kit, datafile::DataFilePtr& active);
using ModeEntry = int (*)(ui::Kit& kit, datafile::DataFilePtr& active, int mode);

enum class Argument { handle, address };

// A catalogue's entry function; default-constructed: not built yet.
struct Entry {
    HandleEntry handle = nullptr;
    AddressEntry address = nullptr;
    ModeEntry with_mode = nullptr;
    int mode = 0;
    // Kept apart from the pointers: comparing a function's address with null
    // is not a constant expression for g++ under -fsanitize=null, and the
    // catalogue checks its entries at compile time.
    bool is_built = false;
    Argument kind = Argument::handle;

    constexpr Entry() = default;
    constexpr Entry(HandleEntry f) : handle(f), is_built(true) {}
    constexpr Entry(AddressEntry f) : address(f), is_built(true), kind(Argument::address) {}
    constexpr Entry(ModeEntry f, int m) : with_mode(f), mode(m), is_built(true), kind(Argument::address) {}

    constexpr bool built() const { return is_built; }
    // The argument this entry takes (handle for one not built yet).
    constexpr Argument argument() const { return kind; }
};

// The catalogue's mark for a subprogram that is not built yet: choosing it
// shows a notice that it is not available yet.
inline constexpr Entry not_built{};

} // namespace shell
