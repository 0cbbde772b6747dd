#pragma once
// EXPBOOK: the field book of an EXPPLAN file, one line per plot with its
// plot number, replication and factor levels and empty cells for the
// observations, under the standard page header or one from a template file
// (*.TPL). The book goes through the output pipeline.
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace design::expbook {

// Always 0 (also after Esc).
int expbook_run(ui::Kit& kit, datafile::DataFile& df);

} // namespace design::expbook
