#pragma once
// Internal to datafile/: the list of open files, the case-selected flag's
// setter and an error-free value reader shared by getvar and the selection.
#include <string>
#include <string_view>

#include "datafile/var_value.h"

namespace datafile {
class DataFile;
}

namespace datafile::detail {

bool is_open_name(std::string_view name);  // ignoring case
void register_name(const std::string& name);
void unregister_name(std::string_view name);
void rename_registered(std::string_view old_name, const std::string& new_name);

void note_case_selected(int flag);

// The refusal of a write to a pair opened read-only: -1 with a last error
// text that says so.
int refuse_read_only();

// getvar without touching the error number; false when there is no such variable.
bool read_value(const DataFile& df, int n, VarValue& out, bool raw);

} // namespace datafile::detail
