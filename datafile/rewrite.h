#pragma once
// Rewriting a data file so that a kill or a power cut at any moment leaves
// either the pair as it was or the pair as it will be, never a mix. Every
// operation that moves or rewrites cases (inserting or removing cases,
// sorting, transforming, transposing, a new layout) goes through this; cases
// are never moved inside the file they are read from.
//
//     datafile::PairRewrite w;
//     if (int rc = w.begin(*df); rc != 0) return rc;   // or begin(*df, layout)
//     for (int n = 1; n <= df->ncases(); ++n) {
//         if (int rc = datafile::getcase(*df, n); rc != 0) return rc;
//         ... change df->casebuf() or skip the case ...
//         if (int rc = w.put(df->casebuf()); rc != 0) return rc;
//     }
//     return w.commit(df);   // df now holds the new pair (null if it cannot reopen)
//
// The new cases go to NAME.$DA beside the pair, the new descriptor to
// NAME.$TX; both are synced to the disk, then NAME.$TX is renamed NAME.$TC:
// that rename is the moment the new pair counts. NAME.$DA then replaces
// NAME.DAT and NAME.$TC replaces NAME.TXT. Opening a pair (initdfn) finishes
// what a kill interrupted: with NAME.$TC present the two renames are done,
// otherwise NAME.$DA and NAME.$TX are leftovers of a rewrite that never
// counted and are removed. The case count in the descriptor is therefore
// always that of the cases beside it.
//
// While a rewrite runs, the open file can still be read (the old pair stays
// in place until commit). A PairRewrite destroyed without commit removes its
// files: the old pair stays as it was. The new files get the permissions of
// the old ones.
#include <sys/types.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "datafile/data_file.h"
#include "datafile/var_info.h"

namespace datafile {

// The layout a rewrite writes: record size (1..512), title and the variables
// in order (type, width, description, left, right; numbers and offsets follow
// from the order). Layout of an open file: layout_of.
struct PairLayout {
    int record_size = 0;
    std::string title;
    std::vector<VarInfo> vars;
};
PairLayout layout_of(const DataFile& df);

// The names of the files a rewrite of the pair `base` (a normalised base
// name) writes; for tests and for tools that list files.
std::string rewrite_cases_path(const std::string& base);       // NAME.$DA
std::string rewrite_descriptor_path(const std::string& base);  // NAME.$TX
std::string rewrite_committed_path(const std::string& base);   // NAME.$TC

class PairRewrite {
public:
    PairRewrite() = default;
    ~PairRewrite();  // abandons a rewrite that was not committed
    PairRewrite(const PairRewrite&) = delete;
    PairRewrite& operator=(const PairRewrite&) = delete;

    // Starts a rewrite of the open file df with its own layout (the
    // descriptor is copied byte for byte but for the case count), or with a
    // new one (the descriptor is written afresh; -1 with a last error text
    // for a layout the format cannot hold; -1 for a write-protected pair).
    // An interrupted rewrite's files are replaced. 0 or the error number.
    int begin(const DataFile& df);
    int begin(const DataFile& df, PairLayout layout);
    // As begin(df), with the variables `added` defined after df's own as
    // putdef defines them (numeric width 4, the description as stored; the
    // number is written back into each). Their fields follow df's last one,
    // in order, from offset 1 + df.used(); the caller fills them. -1 "No
    // more room in data file for the new variable" when they do not fit.
    int begin_adding(const DataFile& df, std::vector<VarInfo>& added);

    // Appends one case: exactly reclen() bytes, the marker forced to '*'.
    // -1 when the new file would hold more than 32767 cases; 22 for a record
    // of another length; errno when the write fails.
    int put(std::span<const std::uint8_t> record);
    // Appends a blank case ('*' and blanks).
    int put_blank();

    int cases() const { return cases_; }
    int reclen() const { return reclen_; }

    // Puts the new pair in place of df's and reopens df on it. A failure
    // before the new pair counts leaves the old pair as it was and df open on
    // it; a failure after that (a rename refused) leaves the rest to the next
    // initdfn and df null. 0 or the error.
    int commit(DataFilePtr& df);
    // The same for a caller that holds the DataFile itself: df is reopened
    // in place (reopendfn); when that fails after the new pair counts, df
    // stays open on the old files and the error is returned.
    int commit(DataFile& df);
    // Removes the rewrite's files; the old pair is untouched.
    void abandon();

private:
    int flush_buffer();
    int make_durable(const DataFile& df);

    std::string base_;
    std::vector<std::uint8_t> descriptor_;  // NAME.TXT as it will be, count patched at commit
    int fd_ = -1;                           // NAME.$DA
    off_t written_ = 0;                     // bytes of NAME.$DA written
    unsigned mode_ = 0666;
    int reclen_ = 0;
    int cases_ = 0;
    std::vector<std::uint8_t> buffer_;
    bool active_ = false;
};

} // namespace datafile

namespace datafile::detail {
// Finishes or clears an interrupted rewrite of the pair base (see above)
// before it is opened. 0, or the error of a rename that failed (-1 with a
// last error text naming the pair).
int finish_interrupted_rewrite(const std::string& base);
} // namespace datafile::detail
