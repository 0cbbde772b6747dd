#pragma once
// Grouping values as levels: a value read from the file is truncated toward
// zero and checked against lo..hi in floating point before it becomes an
// integer, so no value (huge, infinite, not a number) can overflow.
#include <optional>

namespace services {

// value truncated toward zero, minus lo; nullopt outside lo..hi.
std::optional<int> level_index(double value, int lo, int hi);

// value rounded to the nearest whole number (floor(value + 0.5)), minus lo;
// nullopt outside lo..hi. For grouping variables whose levels are read to
// the nearest integer.
std::optional<int> rounded_level_index(double value, int lo, int hi);

// value truncated toward zero for a message ("has value %d"), held to the
// range of int (0 for a value that is not a number).
int truncated_for_message(double value);

} // namespace services
