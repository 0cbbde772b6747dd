#pragma once
// A VERDA data file and the operations every subprogram reads and writes it
// with. The pair NAME.DAT (cases: fixed-length records of a '*' marker and the
// fields) and NAME.TXT (71-byte records: header, title, one definition per
// variable) is opened together; the DataFile keeps the variable list and one
// case buffer. Cases read in order come from a block read ahead (see
// datafile/case_file.h); every write goes to the disk at once.
//
// Status codes: 0 success, 22 case or variable number out of range, 12 out of
// memory, 201 already open, -1 see last_error_text(), other positive numbers
// the system's errno. Each failing operation also leaves its code in the
// program-wide error number (datafile/errors.h). Case and variable numbers are
// 1-based.
//
// Names: a typed '\' is read as '/', trailing blanks are dropped, and the
// file's own name (after the last '/') is upper-cased, directories keep
// their case. New files get upper-case names (TRIAL.DAT); an existing pair is
// found whatever the case of its names. The list of open files compares
// names ignoring case.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "datafile/case_file.h"
#include "datafile/var_info.h"
#include "datafile/var_value.h"

namespace datafile {

inline constexpr int kMaxRecordSize = 512;   // data bytes of one case, marker excluded
inline constexpr int kMaxCases = 32767;      // the header's case count is int16
inline constexpr int kDescriptorRecord = 71; // bytes of one NAME.TXT record
inline constexpr char kCaseMarker = '*';

class DataFile;
// Owning handle; destroying it is closedfn.
using DataFilePtr = std::unique_ptr<DataFile>;

class DataFile {
public:
    ~DataFile();  // closes both files and takes the name off the open list
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    const std::string& name() const { return name_; }          // normalised base name
    const std::string& title() const { return title_; }        // trailing blanks removed
    const std::string& dat_path() const { return dat_path_; }  // NAME.DAT as found on disk
    const std::string& txt_path() const { return txt_path_; }  // NAME.TXT as found on disk
    int nvars() const { return static_cast<int>(vars_.size()); }
    int ncases() const { return ncases_; }
    int reclen() const { return reclen_; }  // record size + 1
    int used() const { return used_; }      // sum of the variables' widths
    int free() const { return reclen_ - used_ - 1; }  // bytes left for new variables
    // Opened for reading only (the pair is write-protected): every write is
    // refused with refuse_read_only's reason.
    bool read_only() const { return read_only_; }
    // After getcase/putcase(n): n - 1. After blankcase: the new case's number,
    // so "blankcase, putvar..., putcase(df, df.curcase())" fills the new case.
    std::int32_t curcase() const { return curcase_; }

    // Variable n's descriptor, or nullptr when there is no such variable.
    const VarInfo* var(int n) const
    {
        return n >= 1 && n <= nvars() ? &vars_[static_cast<std::size_t>(n - 1)].info : nullptr;
    }
    // Byte offset of variable n's field in the case record (first: 1); -1 if none.
    int var_offset(int n) const
    {
        return n >= 1 && n <= nvars() ? vars_[static_cast<std::size_t>(n - 1)].offset : -1;
    }

    // The current case record (reclen bytes, marker first).
    std::span<const std::uint8_t> casebuf() const { return casebuf_; }
    std::span<std::uint8_t> casebuf() { return casebuf_; }

private:
    DataFile() = default;
    struct VarNode {
        std::int16_t offset = 1;
        VarInfo info;
    };

    std::string name_, title_, dat_path_, txt_path_;
    CaseFile dat_;
    int txtfd_ = -1;
    int ncases_ = 0, reclen_ = 0, used_ = 0;
    std::int32_t curcase_ = 0;
    std::vector<VarNode> vars_;
    std::vector<std::uint8_t> casebuf_;
    bool registered_ = false;
    bool read_only_ = false;

    friend int initdfn(DataFilePtr&, std::string_view, int, std::string_view);
    friend int getcase(DataFile&, int);
    friend int putcase(DataFile&, int);
    friend int blankcase(DataFile&);
    friend int puttxt(DataFile&, int, const VarInfo&);
    friend int putdef(DataFile&, VarInfo&);
    friend int renamedfn(DataFile&, std::string_view);
    friend int reopendfn(DataFile&);
};

// The base name as the store keeps it (see Names above).
std::string normalize_base_name(std::string_view name);

// Opens the pair, or with create_size 1..512 creates what is missing (the
// size is the record size of a new header, title its title, cut to 65). An
// existing file is never truncated or rewritten. A damaged NAME.TXT (record
// size outside 1..512, negative counts, widths that do not fit, fewer
// definitions than its count) is refused with -1 and a last error text that
// says what is wrong. On failure out is null and no name stays registered.
int initdfn(DataFilePtr& out, std::string_view name, int create_size = 0,
            std::string_view title = {});
// Closes the file (null allowed) and resets the handle. Always 0.
int closedfn(DataFilePtr& df);
// Closes and reopens df under its name, after something changed the pair on
// disk behind it (a restore). On failure df is null.
int reloaddfn(DataFilePtr& df);
// The same in place, for callers that hold the DataFile itself: df gets the
// description, files and a blank case buffer of the pair now on disk. On
// failure df stays as it was (still open on the files it had) and the error
// number says why.
int reopendfn(DataFile& df);

// Reads case n into the case buffer and sets the case-selected flag
// (datafile/selection.h). 22 for n outside 1..ncases (buffer unchanged); -1
// "Invalid VERDA file structure detected" for a bad marker; -1 with its own
// text for a record cut short; errno on read failure.
int getcase(DataFile& df, int n);
// Writes the case buffer as case n, marker forced to '*'. 22 out of range.
int putcase(DataFile& df, int n);
// Appends a blank case ('*' and blanks), updates the count in memory and in
// the header; the buffer holds the blank case. -1 at 32767 cases.
int blankcase(DataFile& df);

// Value of variable n in the case buffer: a blank numeric field is
// missing_value(), text loses its trailing blanks. 22 when no such variable.
int getvar(const DataFile& df, int n, VarValue& out);
// As getvar, but text keeps all width characters.
int getrawvar(const DataFile& df, int n, VarValue& out);
// Stores a value into the case buffer, by the variable's type (the value's
// type and width are set to the variable's). missing_value() is written as
// four blanks; text is cut or blank-padded to the width. A number that MBF
// cannot hold (magnitude 2^127 or more, infinity, NaN) leaves the field as it
// was and returns -1 "Number too large to store in a data file".
int putvar(DataFile& df, int n, VarValue& value);
int putvar(DataFile& df, int n, const VarValue& value);
// As putvar, but text is copied as exactly width characters (a shorter text
// is padded with blanks all the same).
int putrawvar(DataFile& df, int n, VarValue& value);
int putrawvar(DataFile& df, int n, const VarValue& value);

// The field a variable of this type and width holds, written at p as putvar
// (raw false) or putrawvar (raw true) writes it: for a record of a layout
// that is not yet a file's (a rewrite with new variables). 0 or -1.
int encode_field(std::uint8_t* p, const VarInfo& info, const VarValue& value, bool raw);

// Variable n's descriptor. 22 when no such variable.
int gettxt(const DataFile& df, int n, VarInfo& out);
// Replaces variable n's description, left and right (type and width stay)
// and rewrites the title record and n's definition record in NAME.TXT.
int puttxt(DataFile& df, int n, const VarInfo& info);
// Appends a variable: numeric width forced to 4; number (and width) written
// back into info; every existing case gets a blank field. -1 "No more room in
// data file for the new variable" when free() < width; -1 for a text width
// outside 1..65.
int putdef(DataFile& df, VarInfo& info);

// 1 when df is null, its reclen is below min_reclen, it has fewer than
// min_vars variables, or one of its first count variables differs from
// widths[i]/types[i]; otherwise 0.
int checkdfn(const DataFile* df, std::span<const std::int16_t> widths, std::string_view types,
             int min_reclen, int min_vars, int count);
// 2 when the name is open, 1 when the pair opens, 0 when it does not. The
// error number is 0 afterwards.
int filestatus(std::string_view name);
// Header and title of a pair that is not open, from NAME.TXT alone. 201 when
// open; -1 for a damaged header; errno when it cannot be read.
int fileinfo(std::string_view name, std::string& title, int& record_size, int& ncases,
             int& nvars);
// Deletes NAME.TXT then NAME.DAT. 1 (nothing deleted) when the pair does not
// open or is open in the program; else 0.
int removedfn(std::string_view name);
// Renames the open pair to new_name (NAME.TXT first, upper-case own name),
// never replacing an existing file; the open list and df follow. On failure
// nothing is renamed; EXDEV when the new name is on another file system
// (then copy, remove and reopen instead).
int renamedfn(DataFile& df, std::string_view new_name);

} // namespace datafile
