#include "datafile/missing_value.h"

namespace datafile {

namespace {
float g_missing_value = kDefaultMissingValue;
} // namespace

float missing_value() { return g_missing_value; }
void set_missing_value(float value) { g_missing_value = value; }

} // namespace datafile
