#pragma once
// TRANSPOS's change log ZZZTRANS: the changes meant for the destination
// file as text records, replayed into it on Save.
//
//   fill: "1", variable, first case, last case, one value line per case
//   case: "2", case, count n, then n pairs of lines: variable, value
//
// A number is written "%-12.4f" (a missing value as the missing-value
// number), a text as getvar gives it. Records are appended whole, so a
// failure while an item is read leaves the log as it was; the replay runs
// to the end of the file (an end record "0" of an older log stops it too)
// and never writes to the log, so a failed Save can be repeated: every
// record addresses absolute cases.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "datafile/data_file.h"

namespace datamgmt::transpos {

inline constexpr const char* kLogName = "ZZZTRANS";

std::string value_line(const datafile::VarValue& v);
std::string case_record(int case_number, const std::vector<std::pair<int, datafile::VarValue>>& pairs);
std::string fill_record(int variable, int first, int last, const std::vector<datafile::VarValue>& values);

struct ReplayOutcome {
    enum class Kind { done, unreadable_log, unreadable_case, store_failed };
    Kind kind = Kind::done;
    int case_number = 0;                // the case that could not be read or stored
    const char* failed_call = nullptr;  // "blankcase", "putvar", "putcase"
    bool ok() const { return kind == Kind::done; }
};

// Replays the log text into dest: a case past the end is appended blank
// (with every case before it); each value stored by its variable's type (a
// text padded or cut to the width, an empty number missing). The cases are
// changed in memory and the pair rewritten once (datafile::PairRewrite,
// dest reopened in place): a failure or a kill leaves it as it was.
ReplayOutcome replay(const std::string& log, datafile::DataFile& dest);

class ChangeLog {
public:
    explicit ChangeLog(std::string path = kLogName) : path_(std::move(path)) {}
    ~ChangeLog() { discard(); }
    ChangeLog(const ChangeLog&) = delete;
    ChangeLog& operator=(const ChangeLog&) = delete;

    // Creates the log empty; false when it cannot be (the error number set).
    bool create();
    bool is_open() const { return file_ != nullptr; }
    // Appends a whole record; false when it could not be written.
    bool append(const std::string& record);
    // The whole log; false when it cannot be read.
    bool read(std::string& text);
    // Closes and deletes the log.
    void discard();

private:
    std::string path_;
    std::FILE* file_ = nullptr;
};

} // namespace datamgmt::transpos
