// The list of open files: the names of all open data files, newest first. It
// only serves to refuse opening one data file twice inside the program.
#include <algorithm>
#include <vector>

#include "datafile/detail.h"
#include "datafile/find_file.h"

namespace datafile::detail {

namespace {
std::vector<std::string>& open_names()
{
    static std::vector<std::string> names;
    return names;
}

auto find_name(std::string_view name)
{
    auto& names = open_names();
    return std::find_if(names.begin(), names.end(),
                        [&](const std::string& s) { return equal_nocase(s, name); });
}
} // namespace

bool is_open_name(std::string_view name) { return find_name(name) != open_names().end(); }

void register_name(const std::string& name) { open_names().insert(open_names().begin(), name); }

void unregister_name(std::string_view name)
{
    if (auto it = find_name(name); it != open_names().end())
        open_names().erase(it);
}

void rename_registered(std::string_view old_name, const std::string& new_name)
{
    if (auto it = find_name(old_name); it != open_names().end())
        *it = new_name;
}

} // namespace datafile::detail
