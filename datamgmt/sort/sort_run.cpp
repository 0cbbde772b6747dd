#include "datamgmt/sort/sort_run.h"

#include <algorithm>
#include <new>

#include "datafile/errors.h"
#include "datafile/rewrite.h"
#include "datafile/selection.h"

namespace datamgmt::sort {

namespace {

constexpr const char* kRead = "File read ERROR";
constexpr const char* kWrite = "File write ERROR";
constexpr const char* kMemory = "Insufficient Memory";

SortOutcome fail(const char* title, const char* text) { return {title, text, false, 0}; }

SortOutcome sort_and_copy(datafile::DataFile& in, datafile::DataFilePtr& out, const SortRequest& r)
{
    const int n = r.last - r.first + 1;
    const int nkeys = static_cast<int>(r.keys.size());
    if (n <= 0 || nkeys == 0 || !key_table_fits(nkeys, n))
        return {kMemory, "Select fewer cases or keys to sort.", true, 0};

    std::vector<bool> text_keys, ascending;
    for (const SortKey& k : r.keys) {
        datafile::VarInfo info;
        if (datafile::gettxt(in, k.variable, info) != 0)
            return fail(kRead, "Gettxt while getting key types.");
        text_keys.push_back(info.is_text());
        ascending.push_back(k.ascending);
    }
    KeyTable table(std::move(text_keys), std::move(ascending));

    for (int c = r.first; c <= r.last; ++c) {
        if (datafile::getcase(in, c) != 0)
            return fail(kRead, "Getcase while reading in cases to sort.");
        if (!datafile::case_selected())
            continue;
        table.add_row(c);
        for (const SortKey& k : r.keys) {
            datafile::VarValue v;
            if (datafile::getvar(in, k.variable, v) != 0)
                return fail(kRead, "Getcase while reading in cases to sort.");
            if (v.is_text())
                table.add_text(v.text);
            else
                table.add_number(v.number);
        }
    }
    // No selected case: an empty output is no sorted file.
    if (table.rows() == 0)
        return {"SORT", "Requires Input & Output Data Files with selected cases, variables and keys", true, 0};
    table.shell_sort();

    std::vector<datafile::VarInfo> added;
    for (int v : r.transfer) {
        datafile::VarInfo info;
        if (datafile::gettxt(in, v, info) != 0)
            return fail(kRead, "Gettxt while copying cases.");
        added.push_back(info);
    }
    // The output is rewritten whole and put in place at the end, so that a
    // kill leaves it as it was or sorted, never half written.
    datafile::PairRewrite w;
    if (w.begin_adding(*out, added) != 0)
        return fail(kWrite, "Putdef while copying cases.");
    std::vector<int> offsets;
    int new_from = 1 + out->used(), new_bytes = 0;
    for (const datafile::VarInfo& info : added) {
        offsets.push_back(new_from + new_bytes);
        new_bytes += info.width;
    }
    std::vector<std::uint8_t> rec(static_cast<std::size_t>(w.reclen()));
    for (int c = 1; c <= out->ncases(); ++c) {
        if (datafile::getcase(*out, c) != 0)
            return fail(kRead, "Getcase while copying cases.");
        const auto buf = out->casebuf();
        std::copy(buf.begin(), buf.end(), rec.begin());
        std::fill_n(rec.begin() + new_from, new_bytes, ' ');
        if (w.put(rec) != 0)
            return fail(kWrite, "Putcase while copying cases.");
    }
    for (int i = 0; i < table.rows(); ++i) {
        if (datafile::getcase(in, table.case_at(i)) != 0)
            return fail(kRead, "Getcase while copying cases.");
        if (w.cases() >= datafile::kMaxCases) {
            datafile::fail_with_text("The file is full: 32767 cases");
            return fail(kWrite, "Blankcase while copying cases.");
        }
        std::fill(rec.begin(), rec.end(), ' ');
        for (std::size_t k = 0; k < r.transfer.size(); ++k) {
            datafile::VarValue v;
            if (datafile::getrawvar(in, r.transfer[k], v) != 0)
                return fail(kRead, "Getcase while copying cases.");
            if (datafile::encode_field(&rec[static_cast<std::size_t>(offsets[k])], added[k], v, true) != 0)
                return fail(kWrite, "Putcase while copying cases.");
        }
        if (w.put(rec) != 0)
            return fail(kWrite, "Putcase while copying cases.");
        if (r.progress)
            r.progress(i + 1);
    }
    if (w.commit(out) != 0)
        return fail(kWrite, "Putcase while copying cases.");
    SortOutcome done;
    done.written = table.rows();
    return done;
}

} // namespace

SortOutcome run_sort(datafile::DataFile& in, datafile::DataFilePtr& out, const SortRequest& request)
{
    try {
        return sort_and_copy(in, out, request);
    } catch (const std::bad_alloc&) {
        datafile::set_error_number(datafile::kErrOutOfMemory);
        return {kMemory, "Can't copy cases to memory to sort.", false, 0};
    }
}

} // namespace datamgmt::sort
