#pragma once
// Whole-pair operations of the FILES subprogram, without a screen: backups,
// restores and moves between file systems. Each one writes the new pair
// under temporary names first and puts both files in place only when both
// are complete, so a failure never leaves a mismatched pair nor destroys
// the previous good one.
#include <string>

#include "ui/files/copy_file.h"

namespace datamgmt::files {

struct PairPaths {
    std::string txt;
    std::string dat;
};

// NAME.&TX and NAME.&DA beside the data file of base name base, found
// whatever the case of their names (new ones upper-case).
PairPaths backup_paths(const std::string& base);

// A pair copied and waiting under temporary names, or put in place over an
// older pair that is kept until commit. Destroying it without commit or
// rollback removes the temporaries and keeps what is in place.
class PairSwap {
public:
    PairSwap() = default;
    ~PairSwap();
    PairSwap(const PairSwap&) = delete;
    PairSwap& operator=(const PairSwap&) = delete;

    // Copies from.txt and from.dat to temporaries beside to.txt and to.dat.
    // CopyFailure::none, or the first failure (the error number holds the
    // reason) with nothing left behind.
    ui::CopyFailure copy(const PairPaths& from, const PairPaths& to);
    // Renames both copies into place, keeping the files they replace. 0, or
    // the system's error number with the old pair back in place.
    int install();
    // Forgets the replaced pair (deletes it).
    void commit();
    // Puts the replaced pair back (after install).
    void rollback();
    // Renames both copies into place where neither name may exist: 0, or
    // EEXIST or the system's error number with nothing new in place.
    int install_new();

private:
    void remove_temporaries();
    void undo();
    PairPaths target_, fresh_, kept_;
    bool aside_txt_ = false, aside_dat_ = false;   // old files moved to kept_
    bool placed_txt_ = false, placed_dat_ = false; // new files in place
    bool installed_ = false;
};

// Copies the pair to names that must not exist yet (for a move to another
// file system). 0, or the error number with nothing new left behind.
int copy_pair_new(const PairPaths& from, const PairPaths& to);

} // namespace datamgmt::files
