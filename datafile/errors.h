#pragma once
// The program-wide error number and last error text. Operations that fail set
// them; errbox shows and consumes them. Kept apart from the C library's errno,
// which curses and the C library leave set in passing.
#include <string>

namespace datafile {

// 0 none, > 0 an operating-system error number, -1 "see the last error text",
// or one of the store's own codes (22, 12, 201).
int error_number();
void set_error_number(int code);

// Copies the C library's errno into the error number; for use right after a
// system call failed. Returns the code it stored.
int set_error_from_errno();

const std::string& last_error_text();
void set_last_error_text(std::string text);

// Sets the error number to -1 with the given text; returns -1.
int fail_with_text(std::string text);

} // namespace datafile
