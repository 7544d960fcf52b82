/*
 * Turns a DXF text into lines and group pairs for the readers, and builds the lines and pairs of
 * the writers. DXF_File_Load has to come first: it indexes the line starts, and from then on
 * file.Next is the cursor that the read functions advance and DXF_Step_Back moves back. Numbers go
 * through a quick parser, and through a general one only when the quick one refuses the line.
 * DXF_Read_Code leaves the code in file.Code, so that a failure at the value line after it can
 * name its group. Written lines gather in file.Out and do not touch the cursor.
 */
#include "files/dxf_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "base/text_helpers.h"
#include "files/dxf_text_code.h"
#include "files/formatted_file.h"
#include "platform/hooks.h"
#include "platform/log.h"

namespace {

// The value of a line without its leading blanks and trailing blanks or tabs.
std::string_view Trimmed_Value(std::string_view line) {
    // The value is the half-open range [a, b); a line of blanks ends with a == b and gives an
    // empty view. A leading tab stays, so a line that begins with one fails the quick parsers and
    // goes on to the general ones.
    std::size_t a = 0, b = line.size();
    while (a < b && line[a] == ' ') ++a;
    while (b > a && (line[b - 1] == ' ' || line[b - 1] == '\t')) --b;
    return line.substr(a, b - a);
}

// A free-format integer or real as the value lines of most files write it, read without building a
// text; anything else (a sign "+", a "D" exponent, a second field) goes to the general readers.
bool Fast_Int(std::string_view line, int& value) {
    const std::string_view v = Trimmed_Value(line);
    if (v.empty()) return false;
    const std::from_chars_result r = std::from_chars(v.data(), v.data() + v.size(), value);
    // from_chars stops at the first character it cannot use, so the end is tested as well: "12" is
    // taken, while "12.0" stops at the point and is refused.
    return r.ec == std::errc() && r.ptr == v.data() + v.size();
}

// On false, value may already hold the part that was parsed ("1,5" leaves 1 in it), so it counts
// only when the result is true.
bool Fast_Real(std::string_view line, double& value) {
    const std::string_view v = Trimmed_Value(line);
    if (v.empty()) return false;
    // Only plain decimal forms: from_chars would also take "inf", "nan" and hexadecimal digits.
    const char c = v.front();
    if (!((c >= '0' && c <= '9') || c == '-' || c == '.')) return false;
    const char* last = v.data() + v.size();
    const std::from_chars_result r = std::from_chars(v.data(), last, value, std::chars_format::general);
    // "-inf" passes the test of the first character because a minus sign is allowed there;
    // isfinite refuses it here. A number too large for a double is refused through r.ec.
    return r.ec == std::errc() && r.ptr == last && std::isfinite(value);
}

// A line holds one value only: the free-format readers would stop at a blank, comma or slash inside
// it and take "1,5" as 1.
bool One_Field(std::string_view line) {
    // Outer blanks and tabs are trimmed first so that they do not count as separators: " 10 " is
    // one field, "10 20" and "1/2" are not. An empty line passes and is left to the number reader.
    const std::string_view v = DXF_Trim(line);
    return v.find_first_of(" \t,/") == std::string_view::npos;
}

std::optional<int> General_Int(std::string_view line) {
    if (!One_Field(line)) return std::nullopt;
    return Str_Read_Int(std::span<const char>(line.data(), line.size()));
}

std::optional<double> General_Real(std::string_view line) {
    if (!One_Field(line)) return std::nullopt;
    return Str_Read_Real(std::span<const char>(line.data(), line.size()));
}

// Value type of the codes 0 .. 1071 (0 for a code outside the known ranges).
struct Code_Types {
    std::int8_t Type[1072];
    Code_Types() {
        struct Range {
            int First, Last, Type;
        };
        // Both ends belong to a range. The highest Last, 1071, is also the last index of Type: a
        // range beyond it needs a longer array and a higher limit in DXF_Group_Code_Type.
        static constexpr Range ranges[] = {
            {0, 9, 3},     {10, 59, 2},   {60, 79, 1},    {90, 99, 1},     {100, 100, 3},
            {102, 102, 3}, {105, 105, 3}, {110, 149, 2},  {160, 179, 1},   {210, 239, 2},
            {270, 289, 1}, {290, 369, 3}, {370, 389, 1},  {390, 399, 3},   {400, 409, 1},
            {410, 419, 3}, {420, 429, 1}, {430, 439, 3},  {440, 449, 1},   {450, 459, 3},
            {460, 469, 2}, {470, 481, 3}, {999, 1009, 3}, {1010, 1059, 2}, {1060, 1071, 1},
        };
        // The gaps between the ranges, such as 80 .. 89, keep this 0, by which an unknown code is
        // told from a known one.
        std::fill(std::begin(Type), std::end(Type), std::int8_t{0});
        for (const Range& r : ranges)
            for (int c = r.First; c <= r.Last; ++c) Type[c] = static_cast<std::int8_t>(r.Type);
    }
};

const Code_Types CODE_TYPES;

// Layer names of the record for the layer filter, looked up by hashing; rebuilt when the record was
// freed or its layer list changed length or place.
struct Layer_Lookup {
    std::uint32_t Generation = 0;
    std::int32_t nLayer = -1;
    const void* Names = nullptr;
    std::unordered_map<std::string, std::int32_t> First; // name -> first entry of that name
};

// Holds the index of one record at a time and is changed by Layers_Of without a lock, so lookups
// must not run at the same time on several threads.
Layer_Lookup LAYERS;

const Layer_Lookup& Layers_Of(const DXF_Record& record) {
    const DXF_Layer_Group& g = record.Layer;
    // Three cheap comparisons stand for a comparison of all the names; this runs for each entity
    // whose layer is tested.
    if (LAYERS.Generation == record.Generation && LAYERS.nLayer == g.nLayer &&
        LAYERS.Names == g.Layer_Name.Data())
        return LAYERS;
    LAYERS.Generation = record.Generation;
    LAYERS.nLayer = g.nLayer;
    LAYERS.Names = g.Layer_Name.Data();
    LAYERS.First.clear();
    for (std::int32_t i = 1; i <= g.nLayer && i <= g.Layer_Name.Upper(); ++i) {
        const std::string_view entry = g.Layer_Name(i).View();
        // emplace leaves an existing key alone, so of two entries with the same name the lower
        // index stays.
        if (!entry.empty()) LAYERS.First.emplace(std::string(entry), i);
    }
    return LAYERS;
}

} // namespace

bool DXF_Is_Binary(std::string_view content) { return DXF_Starts(content, DXF_BINARY_SENTINEL); }

void DXF_Line_Table::Clear() {
    Start_.clear();
    Text_ = nullptr;
}

void DXF_Line_Table::Split(std::string_view all) {
    Clear();
    // Starts are kept in 32 bits, and the closing entry can be the size plus one, which has to fit
    // too. The table is then left empty.
    if (all.size() >= 0xFFFFFFFEull) return;
    Text_ = all.data();
    // A DXF line holds some ten characters on average: enough room for most files at once.
    Start_.reserve(all.size() / 8 + 16);
    const char* p = all.data();
    const char* const end = p + all.size();
    // Lines end in LF (a CR before it dropped); a file without any LF has its lines ended by CR.
    Crlf_ = std::memchr(p, '\n', all.size()) != nullptr;
    const char stop = Crlf_ ? '\n' : '\r';
    while (p < end) {
        Start_.push_back(static_cast<std::uint32_t>(p - all.data()));
        const char* q = static_cast<const char*>(std::memchr(p, stop, static_cast<std::size_t>(end - p)));
        if (!q) {
            p = end + 1;
            break;
        }
        p = q + 1;
    }
    // A text that ends with a line end gets no empty line after it: "AB\n" gives 0 and 3, which is
    // one line. An empty text gets no entry at all.
    if (!Start_.empty()) Start_.push_back(static_cast<std::uint32_t>(p - all.data()));
}

void DXF_File_Load(DXF_File& file, std::string content) {
    // The text must be in its final place before it is split, as Lines keeps a bare pointer into
    // it. Content must then stay unchanged until the next load.
    file.Content = std::move(content);
    file.Next = 0;
    // Block definitions hold line indexes of the former text, so they go with it.
    file.Blocks.clear();
    file.Block_Index.clear();
    file.Blocks_Indexed = false;
    file.Progress_Shown = -1;
    std::string_view all(file.Content);
    // The mark is taken off the view only, so Content need not be shifted. Left in, it would make
    // the first group code unreadable.
    if (DXF_Starts(all, "\xEF\xBB\xBF")) all.remove_prefix(3);
    file.Lines.Split(all);
}

void DXF_Show_Progress(DXF_File& file) {
    // A span of 0, the default, turns the reports off; without lines the division below would be
    // by zero.
    if (file.Progress_Span <= 0 || file.Lines.empty()) return;
    const int percent = file.Progress_Base + static_cast<int>(static_cast<double>(file.Progress_Span) *
                                                              static_cast<double>(file.Next) /
                                                              static_cast<double>(file.Lines.size()));
    if (percent == file.Progress_Shown) return;
    file.Progress_Shown = percent;
    Set_Progress(std::max(1, std::min(percent, 99)));
}

void DXF_Rewind(DXF_File& file) { file.Next = 0; }

std::string_view DXF_Trim(std::string_view text) {
    std::size_t a = 0, b = text.size();
    while (a < b && (text[a] == ' ' || text[a] == '\t')) ++a;
    while (b > a && (text[b - 1] == ' ' || text[b - 1] == '\t')) --b;
    return text.substr(a, b - a);
}

std::string DXF_Item_Text(const DXF_Item& item) {
    if (item.Form < 0) return item.Name;
    return DXF_Fault_Text(static_cast<DXF_Fault_Text_Id>(item.Form), {item.Name, item.Second});
}

// The text is worded at once and not when it is shown, because the DXF_Item_Scope that set
// file.Item may have ended by then.
void DXF_Fault(DXF_File& file, std::string_view field, std::string_view expected, std::string_view found) {
    // The first failure is the one nearest the cause; those that follow while the callers return
    // must not replace it.
    if (!file.Fault.empty()) return;
    const std::string code =
        field.empty() ? DXF_Fault_Text(DXF_TEXT_GROUP_CODE, {std::to_string(file.Code)}) : std::string(field);
    std::string text = File_Field_Text(DXF_Item_Text(file.Item), code, expected, found);
    // A refusal in no item begins with its field: a capital in English.
    if (file.Item.empty() && !text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    file.Fault = std::move(text);
}

void DXF_Fault_End(DXF_File& file, std::string_view expected) {
    if (!file.Fault.empty()) return;
    file.Fault = file.Item.empty()
                     ? DXF_Fault_Text(DXF_TEXT_ENDS_BEFORE, {expected})
                     : DXF_Fault_Text(DXF_TEXT_ITEM_ENDS_BEFORE, {DXF_Item_Text(file.Item), expected});
}

namespace {

// The value line of group code file.Code is missing: the file ended.
void Value_Missing(DXF_File& file) {
    DXF_Fault_End(file, DXF_Fault_Text(DXF_TEXT_END_VALUE, {std::to_string(file.Code)}));
}

} // namespace

bool DXF_Read_Line(DXF_File& file, std::string& text, std::int32_t& row) {
    // Counted before the test, so that a failure gives the number of the line that was wanted:
    // after 100 lines, row becomes 101 and then -101.
    ++row;
    if (file.Next >= file.Lines.size()) {
        row = -row;
        Value_Missing(file);
        return false;
    }
    // Coarse progress: every 64 Ki lines.
    if ((file.Next & 0xFFFF) == 0 && file.Next > 0) DXF_Show_Progress(file);
    std::string_view line = file.Lines[file.Next++];
    // The cut counts bytes, not characters. The copy is the caller's own and does not depend on
    // the line table.
    text.assign(line.data(), std::min(line.size(), DXF_TEXT_LINE));
    return true;
}

// Moves only the cursor and the row: file.Code and the caller's text keep what was read last.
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
    ++row;
    if (file.Next >= file.Lines.size()) {
        row = -row;
        // A reader that still asks for a code here has not stopped at the closing line, so the
        // fault names "EOF" as what is wanting.
        DXF_Fault_End(file, DXF_Fault_Text(DXF_TEXT_END_EOF));
        return false;
    }
    if ((file.Next & 0xFFFF) == 0 && file.Next > 0) DXF_Show_Progress(file);
    const std::string_view line = file.Lines[file.Next++];
    int value = 0;
    if (Fast_Int(line, value)) {
        code = file.Code = value;
        return true;
    }
    // The general reader gets no more of a line than DXF_Read_Line would keep.
    const std::string_view cut = line.substr(0, DXF_TEXT_LINE);
    std::optional<int> general = General_Int(cut);
    if (!general) {
        row = -row;
        DXF_Fault(file, DXF_Fault_Text(DXF_TEXT_GROUP_CODE_LINE), DXF_Fault_Text(DXF_TEXT_EXPECT_GROUP_CODE),
                  cut);
        return false;
    }
    code = file.Code = *general;
    return true;
}

bool DXF_Read_Real(DXF_File& file, std::string& text, double& value, std::int32_t& row) {
    if (!DXF_Read_Line(file, text, row)) return false;
    // A number such as "+1.5" is refused here for its sign and gets a second try below.
    if (Fast_Real(text, value)) return true;
    std::optional<double> v = General_Real(text);
    if (!v) {
        row = -row;
        DXF_Fault(file, {}, File_Expect_Text(FILE_EXPECT_NUMBER), text);
        return false;
    }
    value = *v;
    return true;
}

bool DXF_Read_Int(DXF_File& file, std::string& text, std::int32_t& value, std::int32_t& row) {
    if (!DXF_Read_Line(file, text, row)) return false;
    // Parsed into a local, so that value keeps its former content when the line is refused.
    int fast = 0;
    if (Fast_Int(text, fast)) {
        value = fast;
        return true;
    }
    std::optional<int> v = General_Int(text);
    if (!v) {
        row = -row;
        DXF_Fault(file, {}, File_Expect_Text(FILE_EXPECT_INTEGER), text);
        return false;
    }
    value = *v;
    return true;
}

// Works on the text alone: the cursor, the row counter and the fault stay as they are, and the
// caller decides what a false means.
bool DXF_Parse_Real(std::string_view text, double& value) {
    if (Fast_Real(text, value)) return true;
    std::optional<double> v = General_Real(text.substr(0, DXF_TEXT_LINE));
    if (!v) return false;
    value = *v;
    return true;
}

void DXF_Group_Code_Type(std::int32_t code, std::int32_t& type) {
    // The code comes from the file and may be negative or above 1071, so the range is tested
    // before the table is indexed.
    if (code >= 0 && code < 1072 && CODE_TYPES.Type[code] != 0) {
        type = CODE_TYPES.Type[code];
        return;
    }
    // An unknown code is logged but is no failure: the row counter is not touched, and the readers
    // go on to its value line.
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
            // The 0 opens the next entity, so it is handed back for the caller to read as the
            // start of a pair.
            DXF_Step_Back(file, row);
            return;
        }
        double* target = code == 10   ? &vertex.X
                         : code == 20 ? &vertex.Y
                         : code == 30 ? &vertex.Z
                         : code == 42 ? &vertex.Bulge
                                      : nullptr;
        // The value line is read even when the group is not kept; otherwise the next turn would
        // take it for a group code.
        if (target) {
            if (!DXF_Read_Real(file, text, *target, row)) return;
        } else if (!DXF_Read_Line(file, text, row)) {
            return;
        }
    }
}

void DXF_Skip_Section(DXF_File& file, std::string& text, std::int32_t& row, std::string_view mode) {
    if (row < 0 || mode != "R") return;
    // The text is tested before the first read, so a caller that comes with "ENDSEC" already in it
    // reads nothing. Lines are taken singly and not as pairs, so a code line here need not hold an
    // integer.
    while (!DXF_Starts(text, "ENDSEC")) {
        if (!DXF_Read_Line(file, text, row)) return;
    }
}

bool DXF_Layer_Off(const DXF_Record& record, std::string_view layer) {
    if (record.Layer.nLayer <= 0) return false;
    // Decoded before the lookup, because the names are compared byte for byte.
    const std::string name = DXF_Decode_Text(DXF_Trim(layer));
    if (name.empty()) return false;
    const Layer_Lookup& lookup = Layers_Of(record);
    const auto found = lookup.First.find(name);
    // A layer that the table does not list counts as on, and so does an entry beyond the end of
    // Show.
    if (found == lookup.First.end()) return false;
    const std::int32_t i = found->second;
    return i <= record.Layer.Show.Upper() && record.Layer.Show(i) < 0;
}

// Only the quick parser is asked: "1" and " 1 " count, while "+1" and "1.0" do not.
bool DXF_Paper_Space(std::string_view value) {
    int v = 0;
    return Fast_Int(value, v) && v == 1;
}

void DXF_Skip_Entity(DXF_File& file, std::string& text, std::int32_t& row) {
    // There is no result: the caller tells a failure from the end of the entity by the sign of
    // row.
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
    // Cleared only here. The groups below can only set it, so the layer test and the paper-space
    // test add up in whichever order they come.
    off = false;
    bool looked_up = false;
    for (;;) {
        std::int32_t code = 0;
        if (!DXF_Read_Code(file, code, row)) return false;
        if (code == 0) return DXF_Step_Back(file, row);
        std::int32_t type = 3;
        DXF_Group_Code_Type(code, type);
        double* target = nullptr;
        // When a code is listed twice, the later entry gets the value. Listing 8 or 67 would
        // bypass the tests below, as a listed group goes straight on to the next pair.
        for (int k = 0; k < n_reals; ++k)
            if (reals[k].Code == code) target = reals[k].Value;
        if (target) {
            if (!DXF_Read_Real(file, text, *target, row)) return false;
            continue;
        }
        if (!DXF_Read_Line(file, text, row)) return false;
        if (filter && code == 8 && !looked_up) {
            // The global record DXF is asked, so its layers must be in place before the entities
            // are read; with no layers nothing is off. Reading goes on after a hit, so that the
            // cursor still ends at the next group 0.
            if (DXF_Layer_Off(DXF, text)) off = true;
            looked_up = true;
        } else if (code == 67 && DXF_Paper_Space(text)) {
            off = true;
        }
    }
}

bool DXF_Write_Line(DXF_File& file, std::string_view text, std::int32_t& row) {
    // Writes nothing once the counter is negative, so a run of writes after a failure leaves Out
    // and the counter as they are.
    if (row < 0) return false;
    ++row;
    // The text must hold no line end of its own, or the count of rows and the pairing of codes and
    // values would shift.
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
    if (std::isnan(x)) return "nan";
    if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
    char buf[64];
    const double a = std::fabs(x);
    if (a >= 0.1 && a < 1e15) {
        // The digits before the point of the value rounded to 15 significant digits (so that a carry,
        // 9.9999999999999999 -> 10.0000000000000, counts); log10 rounds a value just below a power of
        // ten up to it and would cost a digit.
        std::snprintf(buf, sizeof buf, "%.14e", a);
        // For 360 the buffer holds 3.60000000000000e+02: exponent 2, three digits before the
        // point, so 12 decimals are left. For 0.5 the exponent is -1 and all 15 digits follow the
        // point.
        const int exponent = std::atoi(std::strchr(buf, 'e') + 1);
        const int digits = exponent < 0 ? 0 : exponent + 1;
        // A value just below 1e15 can round up to 16 digits before the point. The limit 0 then
        // matters, as printf takes a negative precision as none given and writes six decimals.
        std::snprintf(buf, sizeof buf, "%.*f", std::max(0, 15 - digits), x);
        return buf;
    }
    // Zero comes this way too, being below 0.1, and is written as 0.000000000000000E+000.
    std::snprintf(buf, sizeof buf, "%.15E", x);
    std::string text(buf);
    // printf writes at least two exponent digits, so the exponent is taken apart and filled up to
    // three: E-03 becomes E-003.
    const std::size_t e = text.find('E');
    const char sign = text[e + 1];
    std::string exponent = text.substr(e + 2);
    while (exponent.size() < 3) exponent.insert(0, "0");
    return text.substr(0, e + 1) + sign + exponent;
}

bool DXF_Write_Real_Pair(DXF_File& file, std::int32_t code, double value, std::int32_t& row) {
    // The code line is in Out before the value is tested, so after a refusal Out ends with a code
    // that has no value and must not be used as a drawing.
    if (!DXF_Write_Code(file, code, row)) return false;
    // From row 40 the code line makes 41, and a refused value gives -42.
    if (!std::isfinite(value)) {
        // The value line that would hold it is the failing line.
        row = -(row + 1);
        // The parameter names the group here, because the write functions do not set file.Code.
        if (file.Fault.empty())
            file.Fault = file.Item.empty() ? DXF_Fault_Text(DXF_TEXT_NOT_FINITE, {std::to_string(code)})
                                           : DXF_Fault_Text(DXF_TEXT_ITEM_NOT_FINITE,
                                                            {DXF_Item_Text(file.Item), std::to_string(code)});
        return false;
    }
    return DXF_Write_Line(file, DXF_Format_Real(value), row);
}

bool DXF_Write_Int_Pair(DXF_File& file, std::int32_t code, std::int64_t value, std::int32_t& row) {
    return DXF_Write_Code(file, code, row) && DXF_Write_Line(file, std::to_string(value), row);
}

bool DXF_Write_Handle(DXF_File& file, std::int32_t& row) {
    char hex[16];
    // Raised before it is printed, so that the first handle is 1 and the 26th is 1A. A 32-bit
    // value needs at most eight digits, which the buffer holds with room to spare.
    std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(++file.Next_Handle));
    return DXF_Write_Pair(file, 5, hex, row);
}
