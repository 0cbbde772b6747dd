#pragma once
// EXPLABEL: labels for seed envelopes and field tags from an EXPPLAN file,
// one per plot, up to five across, after an optional alignment pattern
// printed until the label stock sits right. The labels go through the
// output pipeline.
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace design::explabel {

// Always 0 (also after Esc).
int explabel_run(ui::Kit& kit, datafile::DataFile& df);

} // namespace design::explabel
