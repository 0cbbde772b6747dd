#pragma once
// TABLES' setup: the case range, the grouping and data variables, the
// statistics wanted (answers kept for the next run) and whether the row
// means are stored.
#include "analyses/tables/tables_report.h"
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace analyses::tables {

inline constexpr int kMaxGroups = 10, kMaxData = 5;

struct TablesRequest {
    int first = 0, last = 0;
    std::vector<TableVariable> groups, data;
    Wanted wanted;
    bool store = false;
};

// 0 with the request filled; 1 when the run ends (<ESC>, or nothing wanted:
// the message has been shown).
int ask_tables_request(ui::Kit& kit, const datafile::DataFile& df, TablesRequest& request);

} // namespace analyses::tables
