#include "services/fileopts/dir_search.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "datafile/errors.h"
#include "datafile/find_file.h"

namespace services::fileopts {

namespace {

// One part (name or extension). Backtracking over the last '*' is enough for
// patterns of this size.
bool match_part(std::string_view p, std::string_view s)
{
    std::size_t i = 0, j = 0, star = std::string_view::npos, resume = 0;
    while (j < s.size()) {
        if (i < p.size() && p[i] == '*') {
            star = i++;
            resume = j;
        } else if (i < p.size() && (p[i] == '?' || datafile::upper_ascii(p[i]) == datafile::upper_ascii(s[j]))) {
            ++i;
            ++j;
        } else if (star != std::string_view::npos) {
            i = star + 1;
            j = ++resume;
        } else {
            return false;
        }
    }
    // What is left of the pattern may only stand for nothing.
    while (i < p.size() && (p[i] == '*' || p[i] == '?')) ++i;
    return i == p.size();
}

void split_extension(std::string_view s, std::string_view& name, std::string_view& ext)
{
    const auto dot = s.rfind('.');
    if (dot == std::string_view::npos) {
        name = s;
        ext = {};
    } else {
        name = s.substr(0, dot);
        ext = s.substr(dot + 1);
    }
}

} // namespace

bool dos_match(std::string_view pattern, std::string_view name)
{
    std::string_view pn, pe, sn, se;
    split_extension(pattern, pn, pe);
    split_extension(name, sn, se);
    return match_part(pn, sn) && match_part(pe, se);
}

int dir_first(DirSearch& search, std::string_view pattern)
{
    search = DirSearch{};
    search.pattern = std::string(pattern);
    search.active = true;
    search.finished = false;
    const auto slash = search.pattern.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : search.pattern.substr(0, slash + 1);
    const std::string own = slash == std::string::npos ? search.pattern : search.pattern.substr(slash + 1);

    std::unique_ptr<DIR, int (*)(DIR*)> d(::opendir(dir.c_str()), ::closedir);
    if (!d) {
        search.finished = true;
        return datafile::set_error_from_errno();
    }
    while (const dirent* e = ::readdir(d.get())) {
        const std::string_view entry = e->d_name;
        if (entry.empty() || entry.front() == '.' || !dos_match(own, entry))
            continue;
        struct stat st {};
        if (::stat((dir + std::string(entry)).c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        search.names.emplace_back(entry);
    }
    std::sort(search.names.begin(), search.names.end());
    if (search.names.empty()) {
        search.finished = true;
        datafile::set_error_number(ENOENT);
        return ENOENT;
    }
    return 0;
}

int dir_next(DirSearch& search, std::string& name)
{
    name.clear();
    if (!search.active || search.finished || search.next >= search.names.size())
        return -1;
    name = search.names[search.next++];
    if (search.next >= search.names.size())
        search.finished = true;
    return 0;
}

void dir_end(DirSearch& search)
{
    search.active = false;
    search.finished = true;
    search.names.clear();
    search.next = 0;
}

} // namespace services::fileopts
