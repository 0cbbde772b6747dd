#include "datafile/find_file.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

namespace datafile {

bool equal_nocase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upper_ascii(a[i]) != upper_ascii(b[i]))
            return false;
    return true;
}

std::string upper_own_name(std::string path)
{
    const auto slash = path.rfind('/');
    for (auto i = slash == std::string::npos ? 0 : slash + 1; i < path.size(); ++i)
        path[i] = upper_ascii(path[i]);
    return path;
}

std::string find_file(const std::string& path)
{
    const auto slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string own = slash == std::string::npos ? path : path.substr(slash + 1);
    if (own.empty())
        return {};
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0)
        return path;

    std::unique_ptr<DIR, int (*)(DIR*)> d(::opendir(dir.empty() ? "." : dir.c_str()), ::closedir);
    if (!d)
        return {};
    const std::string upper_own = upper_own_name(own);
    std::string best;
    bool best_upper = false;
    while (const dirent* e = ::readdir(d.get())) {
        const std::string_view entry = e->d_name;
        if (!equal_nocase(entry, own))
            continue;
        const bool is_upper = entry == upper_own;
        if (best.empty() || (is_upper && !best_upper) ||
            (is_upper == best_upper && entry < std::string_view(best))) {
            best = entry;
            best_upper = is_upper;
        }
    }
    return best.empty() ? std::string{} : dir + best;
}

} // namespace datafile
