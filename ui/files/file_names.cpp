#include "ui/files/file_names.h"

#include <cctype>
#include <cstring>
#include <filesystem>
#include <vector>

#include "datafile/find_file.h"
#include "ui/config/config.h"

namespace ui {

namespace {

bool is_name_char(char c, bool wildcards) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    if (c != '\0' && std::strchr("$&#%'()-_@^{}~`!", c)) return true;
    return wildcards && (c == '*' || c == '?');
}

bool all_name_chars(std::string_view text, bool wildcards) {
    for (char c : text)
        if (!is_name_char(c, wildcards)) return false;
    return true;
}

std::string_view trim_blanks(std::string_view s) {
    std::size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    std::size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

// A directory as typed, ending in "/" (or empty). Its parts are ".", ".." or
// name characters with dots (Linux directories often carry dots: ".config",
// "trial.2024"), never empty ("//") and never other runs of dots.
bool valid_directory(std::string_view dir) {
    if (dir.empty()) return true;
    if (dir.front() == '/') dir.remove_prefix(1);
    while (!dir.empty()) {
        std::size_t slash = dir.find('/');
        std::string_view part = dir.substr(0, slash);
        if (part.empty()) return false;
        if (part != "." && part != "..") {
            if (part.find_first_not_of('.') == std::string_view::npos) return false;
            for (char c : part)
                if (c != '.' && !is_name_char(c, false)) return false;
        }
        dir.remove_prefix(slash == std::string_view::npos ? dir.size() : slash + 1);
    }
    return true;
}

// Resolves "." and ".." by name: an absolute directory ending in "/".
std::string resolve(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
    }
    std::string out = "/";
    for (std::string_view p : parts) {
        out += p;
        out += '/';
    }
    return out;
}

std::string current_directory() {
    std::error_code ec;
    std::string cwd = std::filesystem::current_path(ec).string();
    if (ec || cwd.empty() || cwd.front() != '/') return "/";
    return resolve(cwd);
}

std::optional<std::string> qualify_directory_from(std::string_view text, const std::string& base) {
    std::string dir = normalise_path(trim_blanks(text));
    if (dir.empty()) return base;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    if (!valid_directory(dir)) return std::nullopt;
    return resolve(dir.front() == '/' ? dir : base + dir);
}

} // namespace

bool valid_name_chars(std::string_view text) { return all_name_chars(text, false); }
bool valid_wild_chars(std::string_view text) { return all_name_chars(text, true); }

std::string normalise_path(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}

bool split_filespec(std::string_view spec, FileSpec& out, bool wildcards) {
    std::size_t start = spec.find_first_not_of(' ');
    spec = start == std::string_view::npos ? std::string_view{} : spec.substr(start);
    std::size_t slash = spec.rfind('/');
    std::string_view dir = slash == std::string_view::npos ? std::string_view{} : spec.substr(0, slash + 1);
    std::string_view own = spec.substr(dir.size());
    if (!valid_directory(dir)) return false;
    std::size_t dot = own.rfind('.');
    std::string_view name = own.substr(0, dot);
    std::string_view extension = dot == std::string_view::npos ? std::string_view{} : own.substr(dot);
    if (name.empty() || !all_name_chars(name, wildcards)) return false;
    if (!extension.empty() &&
        (extension.size() < 2 || extension.size() > 4 || !all_name_chars(extension.substr(1), wildcards)))
        return false;
    out.directory = dir;
    out.name = name;
    out.extension = extension;
    return true;
}

std::optional<std::string> prefspec(std::string_view spec, bool wildcards, bool keep_extension) {
    FileSpec parts;
    if (!split_filespec(normalise_path(trim_blanks(spec)), parts, wildcards)) return std::nullopt;
    std::string base = default_directory();
    std::string out = resolve(!parts.directory.empty() && parts.directory.front() == '/' ? parts.directory
                                                                                        : base + parts.directory);
    std::string own = parts.name + (keep_extension ? parts.extension : std::string());
    for (char& c : own) c = datafile::upper_ascii(c);
    return out + own;
}

std::optional<std::string> qualify_directory(std::string_view path) {
    return qualify_directory_from(path, default_directory());
}

std::string default_directory() {
    std::string configured = config::current().default_path;
    if (!configured.empty() && configured.back() != '/') configured += '/';
    if (!configured.empty() && configured.front() == '/' && valid_directory(configured))
        return resolve(configured);
    return current_directory();
}

int set_default_path() {
    std::string& configured = config::current().default_path;
    std::optional<std::string> dir = qualify_directory_from(configured, current_directory());
    configured = dir ? *dir : current_directory();
    return dir ? 0 : 1;
}

int set_default_path(std::string_view path) {
    std::optional<std::string> dir = qualify_directory(path);
    if (!dir) return 1;
    config::current().default_path = *dir;
    return 0;
}

std::string base_name(std::string_view spec) {
    std::string s = normalise_path(spec);
    std::size_t slash = s.rfind('/');
    if (slash != std::string::npos) s.erase(0, slash + 1);
    std::size_t dot = s.rfind('.');
    if (dot != std::string::npos) s.erase(dot);
    return s;
}

std::string side_file_name(std::string_view path, std::string_view extension) {
    std::string s(path);
    const std::size_t slash = s.rfind('/');
    const std::size_t own = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = s.rfind('.');
    if (dot != std::string::npos && dot >= own) s.erase(dot);
    s.append(extension);
    for (std::size_t i = own; i < s.size(); ++i) s[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[i])));
    return s;
}

std::string existing_or_new(const std::string& path) {
    std::string found = datafile::find_file(path);
    return found.empty() ? path : found;
}

} // namespace ui
