#include "datamgmt/ascii/names.h"

#include <sys/stat.h>

#include <array>

#include "datafile/find_file.h"
#include "ui/files/file_names.h"
#include "ui/format/fmt.h"

namespace datamgmt::ascii {

bool reserved_extension(std::string_view name)
{
    static constexpr std::array<std::string_view, 7> reserved{".DAT", ".TXT", ".EXE", ".FNC", ".SEL", ".&DA", ".&TX"};
    const std::size_t slash = name.find_last_of("/\\");
    const std::string_view own = slash == std::string_view::npos ? name : name.substr(slash + 1);
    const std::size_t dot = own.rfind('.');
    if (dot == std::string_view::npos)
        return false;
    const std::string_view ext = own.substr(dot);
    for (std::string_view r : reserved)
        if (datafile::equal_nocase(ext, r))
            return true;
    return false;
}

std::optional<std::string> text_pattern(std::string_view text)
{
    if (text.empty())
        return ui::default_directory() + "*.*";
    const std::string path = ui::normalise_path(text);
    if (path.back() != '/') {
        // A directory named without its "/".
        if (const std::optional<std::string> dir = ui::qualify_directory(path)) {
            struct stat st {};
            if (::stat(dir->c_str(), &st) == 0 && S_ISDIR(st.st_mode))
                return *dir + "*.*";
        }
        return ui::prefspec(path, true, true);
    }
    const std::optional<std::string> dir = ui::qualify_directory(path);
    if (!dir)
        return std::nullopt;
    return *dir + "*.*";
}

std::string delete_question(std::string_view name)
{
    const std::string n(name);
    return ui::fmt("Do you really want to delete %*.32s :", static_cast<int>(n.size()), n.c_str());
}

bool same_file(const std::string& a, const std::string& b)
{
    struct stat sa {}, sb {};
    if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

} // namespace datamgmt::ascii
