#pragma once
// The active case selection and the case-selected flag: program-wide state.
// SELECT compiles a selection file into criteria and installs them here;
// getcase evaluates them for every case it reads.
#include <cstdint>
#include <string>
#include <vector>

namespace datafile {

class DataFile;

// Operators, in flags bits 0-3 (the first variable is on the left).
inline constexpr int kOpEqual = 1, kOpGreater = 2, kOpGreaterEqual = 3, kOpLess = 4,
                     kOpLessEqual = 5, kOpNotEqual = 6;
// Operand kind of kinds 3/9, in flags bits 5-6.
inline constexpr int kOperandVariable = 0x20, kOperandConstant = 0x40;

// One compiled statement. Kinds 0-5 include, 6-11 exclude the same test
// (kind - 6), 12 a comment (never evaluated):
//   0 all; 1 case % first == second; 2 case == first;
//   3 variable first against number (a constant, or with kOperandVariable the
//     number of a second variable); 4 text variable first against text;
//   5 first <= case <= second.
struct Criterion {
    std::int16_t kind = 0;
    std::int16_t first = 0;
    std::int16_t second = 0;
    double number = 0.0;
    std::int16_t flags = 0;
    std::string text;  // kind 4/10: the constant (at most 49 characters); 12: the comment
};

// Installs criteria as the active selection and switches it on; file is the
// selection file they came from.
void set_selection(std::vector<Criterion> criteria, std::string file = {});
// Switches the selection off and drops its criteria.
void clear_selection();
bool selection_active();
const std::vector<Criterion>& selection_criteria();
// The file of the active selection ("" when none is active).
const std::string& selection_file_name();

// The case-selected flag: 1 when the case last read by getcase is to be used.
int case_selected();

// Evaluates criteria for case number n, whose record is in df's case buffer
// (df may be null: variable tests then never match). The last matching
// criterion decides; none matching leaves 1. A divisor of 0 never matches.
int evaluate_selection(const std::vector<Criterion>& criteria, const DataFile* df, int n);

} // namespace datafile
