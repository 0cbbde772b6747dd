#pragma once
// Changes to whole cases and to the file title that the editor makes, without
// a screen. The title has no operation in the store: it is written into the
// closed pair, which is then opened again (the handle null when it cannot be).
#include <string_view>

#include "datafile/data_file.h"

namespace datamgmt::sedit {

// Which step of a case copy failed, for the message.
enum class CopyStep { none, getcase, putcase, blankcase };

struct CaseOpResult {
    int status = 0;  // 0, or the failing operation's status
    CopyStep step = CopyStep::none;
};

// Both rewrite the pair through datafile::PairRewrite, so a kill at any
// moment leaves the file as it was or as it will be. The handle then holds
// the reopened file; after a failure it still holds the old one, unchanged
// (null only when the reopening failed).

// Makes room for blank cases first..last (first at most ncases + 1): the
// cases from first on move down by n = last - first + 1. -1 with a last
// error text when the file would hold more than 32767 cases.
CaseOpResult insert_cases(datafile::DataFilePtr& df, int first, int last);

// Removes cases first..last: the cases after last move up.
CaseOpResult remove_cases(datafile::DataFilePtr& df, int first, int last);

// Rewrites the title record of NAME.TXT (cut to 65 characters).
int set_file_title(datafile::DataFilePtr& df, std::string_view title);

} // namespace datamgmt::sedit
