#include "files/dxf_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/text_helpers.h"
#include "platform/log.h"

void DXF_File_Load(DXF_File& file, std::string content) {
    file.Content = std::move(content);
    file.Lines.clear();
    file.Next = 0;
    std::string_view all(file.Content);
    std::size_t start = 0;
    while (start < all.size()) {
        std::size_t end = all.find('\n', start);
        std::size_t stop = end == std::string_view::npos ? all.size() : end;
        std::string_view line = all.substr(start, stop - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        file.Lines.push_back(line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
}

void DXF_Rewind(DXF_File& file) { file.Next = 0; }

std::string_view DXF_Trim(std::string_view text) {
    std::size_t a = 0, b = text.size();
    while (a < b && (text[a] == ' ' || text[a] == '\t')) ++a;
    while (b > a && (text[b - 1] == ' ' || text[b - 1] == '\t')) --b;
    return text.substr(a, b - a);
}

bool DXF_Starts(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool DXF_Read_Line(DXF_File& file, std::string& text, std::int32_t& row) {
    ++row;
    if (file.Next >= file.Lines.size()) {
        row = -row;
        return false;
    }
    std::string_view line = file.Lines[file.Next++];
    text.assign(line.substr(0, DXF_TEXT_LINE));
    return true;
}

bool DXF_Step_Back(DXF_File& file, std::int32_t& row) {
    --row;
    if (file.Next == 0) {
        row = -row;
        return false;
    }
    --file.Next;
    return true;
}

bool DXF_Read_Code(DXF_File& file, std::int32_t& code, std::int32_t& row) {
    std::string line;
    if (!DXF_Read_Line(file, line, row)) return false;
    std::optional<int> value = Str_Read_Int(std::span<const char>(line.data(), line.size()));
    if (!value) {
        row = -row;
        return false;
    }
    code = *value;
    return true;
}

bool DXF_Read_Real(DXF_File& file, std::string& text, double& value, std::int32_t& row) {
    if (!DXF_Read_Line(file, text, row)) return false;
    std::optional<double> v = Str_Read_Real(std::span<const char>(text.data(), text.size()));
    if (!v) {
        row = -row;
        return false;
    }
    value = *v;
    return true;
}

bool DXF_Read_Int(DXF_File& file, std::string& text, std::int32_t& value, std::int32_t& row) {
    if (!DXF_Read_Line(file, text, row)) return false;
    std::optional<int> v = Str_Read_Int(std::span<const char>(text.data(), text.size()));
    if (!v) {
        row = -row;
        return false;
    }
    value = *v;
    return true;
}

void DXF_Group_Code_Type(std::int32_t code, std::int32_t& type) {
    struct Range {
        std::int32_t First, Last, Type;
    };
    static constexpr Range ranges[] = {
        {0, 9, 3},     {10, 59, 2},   {60, 79, 1},    {90, 99, 1},     {100, 100, 3},
        {102, 102, 3}, {105, 105, 3}, {110, 149, 2},  {160, 179, 1},   {210, 239, 2},
        {270, 289, 1}, {290, 369, 3}, {370, 389, 1},  {390, 399, 3},   {400, 409, 1},
        {410, 419, 3}, {420, 429, 1}, {430, 439, 3},  {440, 449, 1},   {450, 459, 3},
        {460, 469, 2}, {470, 481, 3}, {999, 1009, 3}, {1010, 1059, 2}, {1060, 1071, 1},
    };
    for (const Range& r : ranges) {
        if (code >= r.First && code <= r.Last) {
            type = r.Type;
            return;
        }
    }
    Log_Write(" Group Code = " + std::to_string(code));
    Log_Write(" Group Code Error !!(GCode-Sub)");
}

bool DXF_Read_Pair(DXF_File& file, std::int32_t& code, std::string& text, std::int32_t& row) {
    if (!DXF_Read_Code(file, code, row)) return false;
    std::int32_t type = 3;
    DXF_Group_Code_Type(code, type);
    return DXF_Read_Line(file, text, row);
}

void DXF_Read_Vertex(DXF_File& file, std::string& text, DXF_Vertex& vertex, std::int32_t& row,
                     std::string_view mode) {
    if (row < 0 || mode != "R") return;
    for (;;) {
        std::int32_t code = 0;
        if (!DXF_Read_Code(file, code, row)) return;
        std::int32_t type = 3;
        DXF_Group_Code_Type(code, type);
        if (code == 0) {
            DXF_Step_Back(file, row);
            return;
        }
        double* target = code == 10   ? &vertex.X
                         : code == 20 ? &vertex.Y
                         : code == 30 ? &vertex.Z
                         : code == 42 ? &vertex.Bulge
                                      : nullptr;
        if (target) {
            if (!DXF_Read_Real(file, text, *target, row)) return;
        } else if (!DXF_Read_Line(file, text, row)) {
            return;
        }
    }
}

void DXF_Skip_Section(DXF_File& file, std::string& text, std::int32_t& row, std::string_view mode) {
    if (row < 0 || mode != "R") return;
    while (!DXF_Starts(text, "ENDSEC")) {
        if (!DXF_Read_Line(file, text, row)) return;
    }
}

bool DXF_Layer_Off(const DXF_Record& record, std::string_view layer) {
    std::string_view name = DXF_Trim(layer);
    for (std::int32_t i = 1; i <= record.Layer.nLayer && i <= record.Layer.Layer_Name.Upper(); ++i) {
        std::string_view entry = record.Layer.Layer_Name(i).View();
        if (entry.empty() || entry != name) continue;
        return i <= record.Layer.Show.Upper() && record.Layer.Show(i) < 0;
    }
    return false;
}

void DXF_Skip_Entity(DXF_File& file, std::string& text, std::int32_t& row) {
    for (;;) {
        std::int32_t code = 0;
        if (!DXF_Read_Code(file, code, row)) return;
        if (code == 0) {
            DXF_Step_Back(file, row);
            return;
        }
        std::int32_t type = 3;
        DXF_Group_Code_Type(code, type);
        if (!DXF_Read_Line(file, text, row)) return;
    }
}

bool DXF_Read_Entity(DXF_File& file, std::string& text, std::int32_t& row, const DXF_Real_Group* reals,
                     int n_reals, bool filter, bool& off) {
    off = false;
    bool looked_up = false;
    for (;;) {
        std::int32_t code = 0;
        if (!DXF_Read_Code(file, code, row)) return false;
        if (code == 0) return DXF_Step_Back(file, row);
        std::int32_t type = 3;
        DXF_Group_Code_Type(code, type);
        double* target = nullptr;
        for (int k = 0; k < n_reals; ++k)
            if (reals[k].Code == code) target = reals[k].Value;
        if (target) {
            if (!DXF_Read_Real(file, text, *target, row)) return false;
            continue;
        }
        if (!DXF_Read_Line(file, text, row)) return false;
        if (filter && code == 8 && !looked_up) {
            off = DXF_Layer_Off(DXF, text);
            looked_up = true;
        }
    }
}

bool DXF_Write_Line(DXF_File& file, std::string_view text, std::int32_t& row) {
    if (row < 0) return false;
    ++row;
    file.Out.append(text);
    file.Out.append("\r\n");
    return true;
}

bool DXF_Write_Code(DXF_File& file, std::int32_t code, std::int32_t& row) {
    return DXF_Write_Line(file, std::to_string(code), row);
}

bool DXF_Write_Pair(DXF_File& file, std::int32_t code, std::string_view value, std::int32_t& row) {
    return DXF_Write_Code(file, code, row) && DXF_Write_Line(file, DXF_Trim(value), row);
}

std::string DXF_Format_Real(double x) {
    char buf[64];
    const double a = std::fabs(x);
    if (a >= 0.1 && a < 1e15) {
        int digits = a < 1 ? 0 : static_cast<int>(std::floor(std::log10(a))) + 1;
        std::snprintf(buf, sizeof buf, "%.*f", std::max(0, 15 - digits), x);
        // Rounding may carry into a new leading digit (9.9999999999999999 -> 10.0...): one digit fewer.
        std::string_view text(buf);
        const std::size_t point = text.find('.');
        const std::size_t lead = (text[0] == '-') ? 1 : 0;
        const int printed = text[lead] == '0' ? 0 : static_cast<int>(point - lead);
        if (point != std::string_view::npos && printed > digits)
            std::snprintf(buf, sizeof buf, "%.*f", std::max(0, 15 - printed), x);
        return buf;
    }
    std::snprintf(buf, sizeof buf, "%.15E", x);
    std::string text(buf);
    const std::size_t e = text.find('E');
    const char sign = text[e + 1];
    std::string exponent = text.substr(e + 2);
    while (exponent.size() < 3) exponent.insert(0, "0");
    return text.substr(0, e + 1) + sign + exponent;
}

bool DXF_Write_Real_Pair(DXF_File& file, std::int32_t code, double value, std::int32_t& row) {
    return DXF_Write_Code(file, code, row) && DXF_Write_Line(file, DXF_Format_Real(value), row);
}

bool DXF_Write_Int_Pair(DXF_File& file, std::int32_t code, std::int64_t value, std::int32_t& row) {
    return DXF_Write_Code(file, code, row) && DXF_Write_Line(file, std::to_string(value), row);
}

bool DXF_Write_Handle(DXF_File& file, std::int32_t& row) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(++file.Next_Handle));
    return DXF_Write_Pair(file, 5, hex, row);
}
