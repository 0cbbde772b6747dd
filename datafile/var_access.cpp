// getvar, getrawvar, putvar, putrawvar, gettxt: values in the case buffer.
#include <algorithm>
#include <cstring>

#include "datafile/data_file.h"
#include "datafile/detail.h"
#include "datafile/errors.h"
#include "datafile/mbf.h"
#include "datafile/missing_value.h"
#include "datafile/numeric_fields.h"

namespace datafile {

int encode_field(std::uint8_t* p, const VarInfo& info, const VarValue& value, bool raw)
{
    if (!info.is_text()) {
        if (value.number == missing_value()) {
            std::memset(p, ' ', kNumericWidth);
            return 0;
        }
        if (!ieee_to_mbf(value.number, p))
            return fail_with_text("Number too large to store in a data file");
        return 0;
    }
    // putvar ends the text at a NUL as the C string it stands for; putrawvar
    // takes the bytes as they are. Both fill a short text with blanks.
    std::size_t len = std::min<std::size_t>(value.text.size(), info.width);
    if (!raw)
        len = std::min(len, std::strlen(value.text.c_str()));
    std::memcpy(p, value.text.data(), len);
    std::memset(p + len, ' ', info.width - len);
    return 0;
}

namespace {

int no_such_variable()
{
    set_error_number(kErrOutOfRange);
    return kErrOutOfRange;
}

// Stores value into variable n's field of the case buffer.
int store(DataFile& df, int n, const VarValue& value, bool raw, VarValue* typed)
{
    const VarInfo* info = df.var(n);
    if (!info)
        return no_such_variable();
    if (typed) {
        typed->type = info->type;
        typed->width = info->width;
    }
    return encode_field(df.casebuf().data() + df.var_offset(n), *info, value, raw);
}

} // namespace

bool detail::read_value(const DataFile& df, int n, VarValue& out, bool raw)
{
    const VarInfo* info = df.var(n);
    if (!info)
        return false;
    out.type = info->type;
    out.width = info->width;
    const std::uint8_t* p = df.casebuf().data() + df.var_offset(n);
    if (!info->is_text()) {
        const std::uint32_t w = field_word(p);
        out.number = w == kBlankField ? missing_value() : mbf_word_to_ieee(w);
        out.text.clear();
        return true;
    }
    int len = info->width;
    if (!raw) {
        len = static_cast<int>(std::find(p, p + len, 0) - p);
        while (len > 0 && p[len - 1] == ' ')
            --len;
    }
    out.text.assign(reinterpret_cast<const char*>(p), static_cast<std::size_t>(len));
    return true;
}

int getvar(const DataFile& df, int n, VarValue& out)
{
    return detail::read_value(df, n, out, false) ? 0 : no_such_variable();
}

int getrawvar(const DataFile& df, int n, VarValue& out)
{
    return detail::read_value(df, n, out, true) ? 0 : no_such_variable();
}

int putvar(DataFile& df, int n, VarValue& value) { return store(df, n, value, false, &value); }
int putvar(DataFile& df, int n, const VarValue& value) { return store(df, n, value, false, nullptr); }
int putrawvar(DataFile& df, int n, VarValue& value) { return store(df, n, value, true, &value); }
int putrawvar(DataFile& df, int n, const VarValue& value)
{
    return store(df, n, value, true, nullptr);
}

int gettxt(const DataFile& df, int n, VarInfo& out)
{
    const VarInfo* info = df.var(n);
    if (!info)
        return no_such_variable();
    out = *info;
    return 0;
}

} // namespace datafile
