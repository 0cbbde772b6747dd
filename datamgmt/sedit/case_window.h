#pragma once
// The editor's window of cases: up to 30 consecutive case records held in
// memory, so that scrolling and editing do not touch the disk for every
// cell. A changed slot is written back with putcase only when the window is
// flushed. getvar and putvar work on the file's case buffer, so select()
// copies a slot there and mark_changed() copies the buffer back.
#include <cstdint>
#include <vector>

#include "datafile/data_file.h"

namespace datamgmt::sedit {

inline constexpr int kWindowCases = 30;
inline constexpr int kWindowLead = 5;  // cases kept above the one asked for

class CaseWindow {
public:
    bool empty() const { return first_ == 0; }
    int first() const { return first_; }
    int last() const { return last_; }
    int changed() const { return changed_count_; }

    // Empties the window without writing anything back.
    void clear();
    // Flushes, then reads the cases from a - 5 (at least 1) on, at most 30.
    // 22 when a is not a case of the file; getcase's status when a read
    // fails (the window is then empty).
    int load(datafile::DataFile& df, int a);
    // Makes case a current: loads the window around it when it is outside,
    // and copies its slot into the file's case buffer.
    int select(datafile::DataFile& df, int a);
    // Copies the file's case buffer into case a's slot (selected before) and
    // flags it changed.
    void mark_changed(const datafile::DataFile& df, int a);
    // Writes every changed slot with putcase. 0, or putcase's status (the
    // slots that were not written stay flagged).
    int flush(datafile::DataFile& df);
    // Empties the window and loads it again at the old first case (or the
    // file's last case when the file became shorter); an empty file leaves
    // it empty. Does not flush: call after the file changed behind it.
    int reload(datafile::DataFile& df);

private:
    std::vector<std::vector<std::uint8_t>> slots_;
    std::vector<bool> flags_;
    int first_ = 0, last_ = 0;  // 0: empty
    int changed_count_ = 0;
};

} // namespace datamgmt::sedit
