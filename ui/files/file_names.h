#pragma once
// File names as the user types them, made into full Linux paths: "/" is the
// separator and a typed "\" is read as "/"; there are no drives, so a name
// with a drive prefix ("A:REPORT") is not valid; a relative directory, like
// a bare name, is taken from the default directory; only the file's own name
// is put in upper case, never its directories. Names keep the DOS character
// set (letters, digits and $ & # % ' ( ) - _ @ ^ { } ~ ` !), which leaves
// blanks and shell metacharacters out; the wildcards * and ? only where a
// caller searches for names.
#include <optional>
#include <string>
#include <string_view>

namespace ui {

// Letters, digits and the sixteen other name characters only (true for "").
bool valid_name_chars(std::string_view text);
// The same, and also * and ?.
bool valid_wild_chars(std::string_view text);

// "\" becomes "/". (The case is left alone: see prefspec.)
std::string normalise_path(std::string_view text);

struct FileSpec {
    std::string directory;   // as typed, up to and including the last "/"; may be empty
    std::string name;        // the name without extension, never empty
    std::string extension;   // "" or "." and 1 to 3 characters
};

// Takes a normalised name apart: leading blanks are skipped; the directory is
// everything up to the last "/" and each of its parts must be ".", ".." or
// name characters and dots; the own name is a name with an optional
// extension of 1 to 3 characters. False for any other form (an empty name, a
// ":", a blank, a wildcard outside the own name or without wildcards).
bool split_filespec(std::string_view spec, FileSpec& out, bool wildcards);

// The full path of a typed name: blanks around it removed, normalised and
// checked as above, the directory made absolute from the default directory
// (". " and ".." resolved by name, without touching the disk), the own name
// in upper case, the extension kept only when keep_extension. nullopt when the
// name is not valid. The file need not exist.
std::optional<std::string> prefspec(std::string_view spec, bool wildcards, bool keep_extension);

// The same for a directory (the change-path dialog, CONFIG): no own name,
// nothing upper-cased, the result ends in "/". nullopt when not valid. An
// empty text gives the default directory.
std::optional<std::string> qualify_directory(std::string_view path);

// The default directory: absolute, ending in "/"; the current directory until
// set_default_path has derived it from the configuration.
std::string default_directory();

// Derives the default directory from the configured default path
// (config::current().default_path; empty: the current directory) and stores it
// back there in full. 0, or 1 when the configured path is not a valid
// directory name (the current directory is then used).
int set_default_path();
// Makes path (qualified as by qualify_directory) the default directory. 0, or
// 1 when it is not valid (nothing changes). Does not check that it exists.
int set_default_path(std::string_view path);

// The own name of a path without directory and extension ("/A/TRIAL.DAT"
// gives "TRIAL"); wildcards are allowed.
std::string base_name(std::string_view spec);

// The name of a side file beside a file: path with its own name's extension
// replaced by extension (".OUT"; added when it has none) and only that own
// name in upper case. "/a.b/Trial.dat" gives "/a.b/TRIAL.OUT".
std::string side_file_name(std::string_view path, std::string_view extension);

// An existing file for a qualified name: the entry of its directory whose
// name matches whatever its case (datafile::find_file), else path itself
// (for creating it).
std::string existing_or_new(const std::string& path);

} // namespace ui
