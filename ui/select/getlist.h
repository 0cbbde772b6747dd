#pragma once
// getlist: item numbers from a typed list such as "1,3-5" or "*".
#include "datafile/data_file.h"
#include "ui/kit/kit.h"
#include "ui/select/list_request.h"

namespace ui {

// Fills request.items from a list of numbers and ranges separated by
// commas ("*" is low..high). With text null it asks on the list prompt,
// titled with request.title, until at least one item is valid or the user
// presses Esc; with a text it reads that text once. Invalid pieces and items
// beyond the capacity are reported in "Getlist ERROR" boxes and skipped.
// With request.variables each item is looked up with gettxt: variables of
// width 0, and text variables wider than request.text_width_limit, are left
// out. Returns 0 when at least one item was chosen, 1 when none (or Esc),
// kListNoFile when request.variables is set and file is null, 12 when the
// item array cannot be allocated, or gettxt's status when a lookup fails.
int getlist(Kit& kit, const datafile::DataFile* file, ListRequest& request, const char* text = nullptr);

} // namespace ui
