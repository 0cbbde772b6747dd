#include "datamgmt/transpos/change_log.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include "datafile/errors.h"
#include "datafile/missing_value.h"
#include "datafile/rewrite.h"
#include "ui/format/fmt.h"
#include "ui/text/field_numbers.h"

namespace datamgmt::transpos {

std::string value_line(const datafile::VarValue& v)
{
    return v.is_text() ? v.text + "\n" : ui::fmt("%-12.4f\n", static_cast<double>(v.number));
}

std::string case_record(int case_number, const std::vector<std::pair<int, datafile::VarValue>>& pairs)
{
    std::string r = ui::fmt("2\n%d\n%d\n", case_number, static_cast<int>(pairs.size()));
    for (const auto& [variable, value] : pairs) r += ui::fmt("%d\n", variable) + value_line(value);
    return r;
}

std::string fill_record(int variable, int first, int last, const std::vector<datafile::VarValue>& values)
{
    std::string r = ui::fmt("1\n%d\n%d\n%d\n", variable, first, last);
    for (const datafile::VarValue& v : values) r += value_line(v);
    return r;
}

namespace {

class Lines {
public:
    explicit Lines(const std::string& text) : text_(text) {}
    bool next(std::string& line)
    {
        if (at_ >= text_.size()) return false;
        const std::size_t end = text_.find('\n', at_);
        if (end == std::string::npos) return false;  // a line without its end: cut short
        line = text_.substr(at_, end - at_);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        at_ = end + 1;
        return true;
    }
    bool next_whole(int& n)
    {
        std::string line;
        if (!next(line)) return false;
        const std::optional<int> v = ui::parse_whole(line);
        if (!v) return false;
        n = *v;
        return true;
    }

private:
    const std::string& text_;
    std::size_t at_ = 0;
};

using Kind = ReplayOutcome::Kind;

// The destination's cases while the log is replayed: every record in
// memory, written back through one rewrite of the pair at the end.
class Cases {
public:
    explicit Cases(datafile::DataFile& dest) : dest_(dest) {}

    ReplayOutcome load()
    {
        ReplayOutcome out;
        for (int n = 1; n <= dest_.ncases(); ++n) {
            if (datafile::getcase(dest_, n) != 0) {
                out.kind = Kind::unreadable_case;
                out.case_number = n;
                return out;
            }
            records_.emplace_back(dest_.casebuf().begin(), dest_.casebuf().end());
        }
        return out;
    }
    // Case c there, appended blank with the cases before it when past the end.
    ReplayOutcome bring(int c)
    {
        ReplayOutcome out;
        out.case_number = c;
        if (c < 1) {
            out.kind = Kind::unreadable_log;
            return out;
        }
        if (c > datafile::kMaxCases) {
            datafile::set_last_error_text("A data file holds at most 32767 cases");
            datafile::set_error_number(-1);
            out.kind = Kind::store_failed;
            out.failed_call = "blankcase";
            return out;
        }
        std::vector<std::uint8_t> blank(static_cast<std::size_t>(dest_.reclen()), ' ');
        blank[0] = static_cast<std::uint8_t>(datafile::kCaseMarker);
        while (static_cast<int>(records_.size()) < c) records_.push_back(blank);
        return out;
    }
    // One value line into variable v of case c (by the variable's type).
    ReplayOutcome store(int c, int v, const std::string& line)
    {
        ReplayOutcome out;
        out.case_number = c;
        const datafile::VarInfo* info = dest_.var(v);
        datafile::VarValue value;
        if (info != nullptr && info->is_text()) {
            value = datafile::VarValue::of_text(line);
        } else if (line.find_first_not_of(' ') == std::string::npos) {
            value = datafile::VarValue::of_number(datafile::missing_value());
        } else {
            const std::optional<double> x = ui::parse_real(line);
            if (!x) {
                out.kind = Kind::unreadable_log;
                return out;
            }
            value = datafile::VarValue::of_number(static_cast<float>(*x));
        }
        // The store's own encoding, through the case buffer.
        std::vector<std::uint8_t>& rec = records_[static_cast<std::size_t>(c - 1)];
        std::copy(rec.begin(), rec.end(), dest_.casebuf().begin());
        if (datafile::putvar(dest_, v, value) != 0) {
            out.kind = Kind::store_failed;
            out.failed_call = "putvar";
            return out;
        }
        std::copy(dest_.casebuf().begin(), dest_.casebuf().end(), rec.begin());
        return out;
    }
    // The whole pair rewritten with the cases and reopened in place.
    ReplayOutcome write()
    {
        ReplayOutcome out;
        datafile::PairRewrite w;
        bool ok = w.begin(dest_) == 0;
        for (std::size_t i = 0; ok && i < records_.size(); ++i) ok = w.put(records_[i]) == 0;
        if (ok) ok = w.commit(dest_) == 0;
        if (!ok) {
            out.kind = Kind::store_failed;
            out.failed_call = "putcase";
        }
        return out;
    }

private:
    datafile::DataFile& dest_;
    std::vector<std::vector<std::uint8_t>> records_;
};

} // namespace

ReplayOutcome replay(const std::string& log, datafile::DataFile& dest)
{
    Cases cases(dest);
    if (ReplayOutcome o = cases.load(); !o.ok()) return o;
    Lines lines(log);
    std::string line;
    const ReplayOutcome bad{Kind::unreadable_log, 0, nullptr};
    // Each record is read whole before it changes a case; nothing reaches
    // the file unless every record could be stored.
    struct Cell {
        int c, v;
        std::string value;
    };
    std::vector<Cell> cells;
    while (lines.next(line)) {
        cells.clear();
        if (line == "0") break;
        if (line == "2") {
            int c = 0, n = 0;
            if (!lines.next_whole(c) || !lines.next_whole(n) || n < 0) return bad;
            for (int k = 0; k < n; ++k) {
                Cell cell{c, 0, {}};
                if (!lines.next_whole(cell.v) || !lines.next(cell.value)) return bad;
                cells.push_back(std::move(cell));
            }
            if (ReplayOutcome o = cases.bring(c); !o.ok()) return o;
        } else if (line == "1") {
            int v = 0, first = 0, last = 0;
            if (!lines.next_whole(v) || !lines.next_whole(first) || !lines.next_whole(last)) return bad;
            for (int c = first; c <= last; ++c) {
                Cell cell{c, v, {}};
                if (!lines.next(cell.value)) return bad;
                cells.push_back(std::move(cell));
            }
        }
        // Lines of another record number are passed over.
        for (const Cell& cell : cells) {
            if (ReplayOutcome o = cases.bring(cell.c); !o.ok()) return o;
            if (ReplayOutcome o = cases.store(cell.c, cell.v, cell.value); !o.ok()) return o;
        }
    }
    return cases.write();
}

bool ChangeLog::create()
{
    discard();
    // Only a regular file (or none) is the log: a directory in the way is refused.
    struct stat st {};
    if (::stat(path_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        datafile::set_error_number(S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
        return false;
    }
    file_ = std::fopen(path_.c_str(), "w+");
    if (file_ == nullptr) datafile::set_error_number(errno);
    return file_ != nullptr;
}

bool ChangeLog::append(const std::string& record)
{
    if (file_ == nullptr) return false;
    if (std::fseek(file_, 0, SEEK_END) != 0) return false;
    const bool ok = std::fwrite(record.data(), 1, record.size(), file_) == record.size() && std::fflush(file_) == 0;
    if (!ok) datafile::set_error_number(errno);
    return ok;
}

bool ChangeLog::read(std::string& text)
{
    text.clear();
    if (file_ == nullptr || std::fseek(file_, 0, SEEK_SET) != 0) return false;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, file_)) > 0) text.append(buf, n);
    return std::ferror(file_) == 0;
}

void ChangeLog::discard()
{
    if (file_ == nullptr) return;
    std::fclose(file_);
    file_ = nullptr;
    ::unlink(path_.c_str());
}

} // namespace datamgmt::transpos
