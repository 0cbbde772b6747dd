#pragma once
// The missing value: the number that stands in memory for a blank numeric
// field. Program-wide; the configuration sets it at start-up.

namespace datafile {

inline constexpr float kDefaultMissingValue = -999999.0f;

float missing_value();
void set_missing_value(float value);

} // namespace datafile
