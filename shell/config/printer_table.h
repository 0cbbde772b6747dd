#pragma once
// CONFIG's printers: entry 0 the current printer as the file names it, 1..n
// the printer list, with the current number and the one read from the file
// (which Reset returns to) kept naming the same printers when one is deleted.
#include <vector>

#include "ui/config/config.h"

namespace shell::config_program {

struct PrinterTable {
    config::Printer from_file;         // entry 0
    int file_number = 0;               // item 7 as read, 0 when it names no printer
    std::vector<config::Printer> list; // entries 1..n

    int count() const { return static_cast<int>(list.size()); }
    const config::Printer& entry(int number) const
    {
        return number >= 1 && number <= count() ? list[static_cast<std::size_t>(number - 1)] : from_file;
    }
    // Removes printer i (1..n, not current); current and file_number move
    // down with the printers after it; a deleted file printer becomes 0.
    void remove(int i, int& current);
};

} // namespace shell::config_program
