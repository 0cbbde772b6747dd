#pragma once
// The pieces of SELECT's run shared by its files.
#include <optional>
#include <string>
#include <vector>

#include "datafile/data_file.h"
#include "datafile/selection.h"
#include "ui/kit/kit.h"

namespace datamgmt::select {

enum class FileMode { activate, edit };

// The file prompt: the path of the selection file chosen (for Edit created
// when missing), or nullopt after <ESC> or a failure that ends the prompt.
std::optional<std::string> ask_selection_file(ui::Kit& kit, FileMode mode);

// Reads and compiles the file and makes it the active selection; any active
// selection is cancelled first. False (after the error box) when the file
// does not compile: no selection is active then.
bool activate_file(ui::Kit& kit, const std::string& path);

// Compiles canonical lines (as the editor holds them) into criteria.
std::vector<datafile::Criterion> compile_lines(const std::vector<std::string>& lines);

// What the editor leaves: the lines to activate under a path, or nothing.
struct EditOutcome {
    bool activate = false;
    std::string path;
    std::vector<std::string> lines;
};

// The editor on lines of the file path.
EditOutcome run_editor(ui::Kit& kit, std::string path, std::vector<std::string> lines);

// Test: the selected cases of a range, reported through the output options.
void run_test(ui::Kit& kit, datafile::DataFile* active);

// The own name of a path without its extension.
std::string shown_name(const std::string& path);

} // namespace datamgmt::select
