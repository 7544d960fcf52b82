#include "files/die_type_library_file.h"

#include "files/file_lines.h"
#include "files/formatted_file.h"
#include "files/library_file.h"
#include "model/records/library_browser.h"
#include "model/records/library_records.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int UNIT_WRITTEN = 2; // N and mm
constexpr int VALUES = 5;       // values of a parameter row

// A failed read says "Library", a failed write "file", as the user knows them.
const File_Kind READ_KIND{"TypeDIES", "Open_Library_TypeDIES", true, false};
const File_Kind WRITE_KIND{"TypeDIES", "Open_Library_TypeDIES", false, false};

bool Has_Curve(int type) { return type == 2 || type == 3 || type == 7 || type == 8; }

// The lines of the file, counted one by one, and the values of a keyword in free form.
class Keyword_Lines {
public:
    Keyword_Lines(std::istream& unit, std::int32_t& row) : in_(unit), row_(row) {}

    // The next line, counted; false at the end of the file.
    bool Line(std::string& line) {
        if (!std::getline(in_, line)) return false;
        line_ended_ = !in_.eof();
        if (!line.empty() && line.back() == '\r') line.pop_back();
        ++row_;
        // In the sections a line the file ends in without its line end was cut short.
        return !sections_ || line_ended_ || Fail_At(row_);
    }
    // The lines from now on are the sections after the title.
    void Sections() { sections_ = true; }

    // Reads n values (integers when `ints`) starting on the next line and going on over the
    // following lines while values are missing; the rest of the last line is ignored. False, with
    // the counter negated, for a value that does not read as its kind (at its line) or for a file
    // that ends before every value was read (at the line that is missing).
    bool Values(int n, bool ints, std::vector<double>& values) {
        values.clear();
        std::string line;
        while (values.size() < static_cast<std::size_t>(n)) {
            if (!Line(line)) return row_ < 0 ? false : Fail_At(row_ + 1);
            if (!File_Keyword_Values(line, static_cast<std::size_t>(n), ints, values)) return Fail_At(row_);
        }
        return true;
    }

    bool Fail_At(std::int32_t at) {
        row_ = -std::max(at, 1);
        return false;
    }
    std::int32_t Row() const { return row_; }

private:
    std::istream& in_;
    std::int32_t& row_;
    bool line_ended_ = true, sections_ = false;
};

// The values that follow "*TypeDIESModel": the type and the count, then the type's rows.
bool Read_Model(Keyword_Lines& in, TypeDIES& t) {
    std::vector<double> v;
    if (!in.Values(2, true, v)) return false;
    const double type = v[0], count = v[1];
    // The type must fit its byte; the count must fit the curve table.
    if (type < INT8_MIN || type > INT8_MAX || count < 0 || count > TYPEDIES_ROWS_MAX)
        return in.Fail_At(in.Row());
    t.TypeDIESModel = static_cast<std::int8_t>(type);
    t.nRow = static_cast<std::int32_t>(count);
    switch (t.TypeDIESModel) {
    case 1:
    case 2:
    case 3:
        if (!in.Values(VALUES, false, v)) return false;
        std::copy(v.begin(), v.end(), t.SpringData);
        break;
    case 4:
        if (!in.Values(1, false, v)) return false;
        std::fill(t.SpringData, t.SpringData + VALUES, 0.0);
        t.SpringData[1] = v[0];
        break;
    case 7:
    case 8:
        for (int r = 0; r < 2; ++r) {
            if (!in.Values(VALUES, false, v)) return false;
            std::copy(v.begin(), v.end(), t.ContactData + r * VALUES);
        }
        break;
    default:
        return true;
    }
    if (!Has_Curve(t.TypeDIESModel)) return true;
    for (int r = 0; r < t.nRow; ++r) {
        if (!in.Values(2, false, v)) return false;
        t.ForceTable[r][0] = v[0];
        t.ForceTable[r][1] = v[1];
    }
    return true;
}

} // namespace

void Read_Library_TypeDIES(std::istream& unit, std::int32_t& row) {
    TypeDIES& t = LIB.TypeDIES;
    TypeDIES_Clear(t);
    Keyword_Lines in(unit, row);
    std::string line;
    const bool empty = !in.Line(line);
    if (empty || !in.Line(line) || File_Keyword(line, LIBRARY_KEYWORD_COLUMNS) != "*TypeDIESLibrary")
        return Library_Refuse_Other_Kind("TypeDIES", "*TypeDIESLibrary", empty, row);
    in.Sections();
    std::vector<double> v;
    std::vector<std::string> seen;
    while (in.Line(line)) {
        const std::string_view key = File_Keyword(line, LIBRARY_KEYWORD_COLUMNS);
        seen.emplace_back(key);
        if (key == "*Version") {
            if (!in.Values(1, true, v)) return;
        } else if (key == "*Unit") {
            if (!in.Values(1, true, v)) return;
            if (v[0] < 0 || v[0] > 2) {
                in.Fail_At(in.Row());
                return;
            }
            t.Unit = static_cast<std::uint8_t>(v[0]);
        } else if (key == "*TypeDIESModel") {
            if (!Read_Model(in, t)) return;
        }
    }
    // A die type of no known type is written as its version alone: a file with neither that nor a
    // model was cut.
    Library_Refuse_Missing_Section({"*TypeDIESModel", "*Version"}, seen, row + 1, row);
}

void Write_Library_TypeDIES(std::ostream& unit, std::int32_t& row) {
    const TypeDIES& t = LIB.TypeDIES;
    File_Line_Writer out(unit, row);
    auto values = [&](std::string_view field, const double* first, int n) {
        File_Line line(field);
        line.X(5);
        for (int k = 0; k < n; ++k) line.X(k > 0 ? 1 : 0).R(first[k], Library_Real_Field(first[k]));
        return out.Put(line);
    };
    const std::string stars(80, '*');
    if (!(out.Put_Text(stars) && out.Put_Text("*TypeDIESLibrary") && out.Put_Text(stars) && out.Blank() &&
          out.Put_Text("*Version" + std::string(52, ' ')) &&
          out.Put(File_Line().X(2).I(LIBRARY_FILE_VERSION, 5)) &&
          out.Put_Text("*Unit" + std::string(55, ' ') + "(N)") &&
          out.Put(File_Line().X(2).I(UNIT_WRITTEN, 5))))
        return;
    const int type = t.TypeDIESModel;
    if (type < 1 || type > 8) return;
    const int rows = Has_Curve(type) ? std::clamp(t.nRow, 0, TYPEDIES_ROWS_MAX) : 0;
    if (!out.Put_Text("*TypeDIESModel") || !out.Put(File_Line().X(5).I(type, 5).X(1).I(rows, 5))) return;
    bool ok = true;
    if (type <= 3)
        ok = values("SpringData", t.SpringData, VALUES);
    else if (type == 4)
        ok = values("SpringData", t.SpringData + 1, 1);
    else if (type >= 7)
        ok = values("ContactData", t.ContactData, VALUES) &&
             values("ContactData", t.ContactData + VALUES, VALUES);
    for (int r = 0; ok && r < rows; ++r) ok = values("ForceTable", t.ForceTable[r], 2);
}

bool Open_Library_TypeDIES(std::string_view path, std::string_view mode) {
    const std::size_t n = mode.find_last_not_of(' ');
    if (n != std::string_view::npos && mode.substr(0, n + 1) == "R")
        return File_Read_Keeping(READ_KIND, path, LIB.TypeDIES, Read_Library_TypeDIES);
    return File_Open(
        WRITE_KIND, path, mode, [](std::istream&, std::int32_t&) {}, Write_Library_TypeDIES);
}
