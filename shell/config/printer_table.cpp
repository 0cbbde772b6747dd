#include "shell/config/printer_table.h"

namespace shell::config_program {

void PrinterTable::remove(int i, int& current)
{
    list.erase(list.begin() + (i - 1));
    if (i < current) --current;
    if (i < file_number)
        --file_number;
    else if (i == file_number)
        file_number = 0;
}

} // namespace shell::config_program
