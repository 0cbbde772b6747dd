#pragma once
// One value of a case, as getvar returns it and putvar takes it. A missing
// number is missing_value().
#include <cstdint>
#include <string>

namespace datafile {

struct VarValue {
    char type = 'N';           // 'N' or 'T', set from the variable by getvar/putvar
    std::int16_t width = 4;
    float number = 0.0f;       // numeric value
    std::string text;          // text value, at most 65 characters

    bool is_text() const { return type == 'T'; }
    static VarValue of_number(float x) { VarValue v; v.number = x; return v; }
    static VarValue of_text(std::string s)
    {
        VarValue v;
        v.type = 'T';
        v.text = std::move(s);
        return v;
    }
};

} // namespace datafile
