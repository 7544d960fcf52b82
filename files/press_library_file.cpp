#include "files/press_library_file.h"

#include "files/file_lines.h"
#include "files/library_file.h"
#include "model/records/library_browser.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int MOTION_VALUES = 5; // time, angular velocity, x, y, z of a motion row
constexpr int HAMMER_VALUES = 8; // the values of a hammer row before its two integers
constexpr int HAMMER_SLOT = 10;  // table reals per hammer row
constexpr int CRANK_VALUES = 6;
constexpr int MOTION_ROWS_MAX = PRESS_TABLE_SIZE / MOTION_VALUES; // 100
constexpr int HAMMER_ROWS_MAX = PRESS_TABLE_SIZE / HAMMER_SLOT;   // 50
constexpr int CRANK_ROWS_MAX = PRESS_TABLE_SIZE / CRANK_VALUES;   // 83

const Library_File_Kind PRESS_LIBRARY_FILE_KIND{
    "Press", "Open_Library_Press", "*PressLibrary", LIBRARY_KEYWORD_COLUMNS, {"*PressModel", "*Version"}};

bool Is_Motion(int kind) { return kind == 1 || kind == 2 || kind == -2 || kind == 102; }
bool Is_Written(int kind) { return Is_Motion(kind) || kind == 3 || kind == 4; }

// The rows a count of a kind may promise; the table holds no more.
int Rows_Max(int kind) {
    if (kind == 3) return HAMMER_ROWS_MAX;
    if (kind == 4) return CRANK_ROWS_MAX;
    return MOTION_ROWS_MAX;
}

// A value read as a real that must be an integer of 32 bits.
bool Whole_Number(double v) { return v == std::floor(v) && v >= INT_MIN && v <= INT_MAX; }

bool Press_Library_File_Refuse(File_Keyword_Reader& in) {
    in.Fail();
    return false;
}

// The kind line and the rows that follow "*PressModel". False when a statement failed.
bool Press_Library_File_Read_Model(File_Keyword_Reader& in, Press& p) {
    std::vector<double> v;
    if (!in.Whole(2, true, v)) return false;
    const double kind = v[0];
    double count = v[1];
    if (kind < INT8_MIN || kind > INT8_MAX) return Press_Library_File_Refuse(in);
    // Only a periodic motion reads the magnitude of a negative count; any other kind would keep a
    // row count whose rows were never read.
    if (kind == -2) count = std::fabs(count);
    if (count < 0 || count > Rows_Max(static_cast<int>(kind))) return Press_Library_File_Refuse(in);
    p.PressModel = static_cast<std::int8_t>(kind);
    p.nRow = static_cast<std::int32_t>(count);
    const int rows = p.nRow;
    switch (p.PressModel) {
    case 1:
    case 2:
    case -2:
    case 102:
        for (int r = 0; r < rows; ++r) {
            if (!in.Whole(MOTION_VALUES, false, v)) return false;
            std::copy(v.begin(), v.end(), p.PressTable + r * MOTION_VALUES);
        }
        if (p.PressModel != 102) return true;
        p.StrokeDistance = 0;
        std::fill(std::begin(p.Stroke_Nodes), std::end(p.Stroke_Nodes), 0);
        if (!in.Whole(1, false, v)) return false;
        p.StrokeDistance = v[0];
        for (int k = 0; k < 2; ++k) {
            if (!in.Whole(2, true, v)) return false;
            p.Stroke_Nodes[2 * k] = static_cast<std::int32_t>(v[0]);
            p.Stroke_Nodes[2 * k + 1] = static_cast<std::int32_t>(v[1]);
        }
        return true;
    case 3:
        for (int r = 0; r < rows; ++r) {
            // Eight reals and two integers on one row.
            if (!in.Whole(HAMMER_VALUES + 2, false, v)) return false;
            if (!Whole_Number(v[HAMMER_VALUES]) || !Whole_Number(v[HAMMER_VALUES + 1]))
                return Press_Library_File_Refuse(in);
            std::copy(v.begin(), v.begin() + HAMMER_VALUES, p.PressTable + r * HAMMER_SLOT);
            p.Hammer_I1 = static_cast<std::int32_t>(v[HAMMER_VALUES]);
            p.Hammer_I2 = static_cast<std::int32_t>(v[HAMMER_VALUES + 1]);
        }
        return true;
    case 4:
        for (int r = 0; r < rows; ++r) {
            if (!in.Whole(CRANK_VALUES, false, v)) return false;
            std::copy(v.begin(), v.end(), p.PressTable + r * CRANK_VALUES);
        }
        return true;
    default:
        return true; // no lines belong to the model
    }
}

// The sections after the title lines.
void Read_Library_Press(File_Keyword_Reader& in) {
    Press& p = LIB.Press;
    std::vector<double> v;
    std::string line;
    while (in.Line(line)) {
        const std::string_view key = File_Keyword(line, LIBRARY_KEYWORD_COLUMNS);
        if (key == "*Version") {
            if (!in.Whole(1, true, v)) return;
        } else if (key == "*Unit") {
            if (!in.Whole(1, true, v)) return;
            if (v[0] < 0 || v[0] > 2) {
                Press_Library_File_Refuse(in);
                return;
            }
            p.Unit = static_cast<std::uint8_t>(v[0]);
        } else if (key == "*PressModel") {
            if (!Press_Library_File_Read_Model(in, p)) return;
        }
    }
}

// The lines after the header.
void Write_Library_Press(File_Line_Writer& out) {
    const Press& p = LIB.Press;
    // Five blanks, then the values one blank apart.
    auto values = [&](std::string_view field, const double* first, int n) {
        File_Line line(field);
        line.X(5);
        for (int k = 0; k < n; ++k) line.X(k > 0 ? 1 : 0).R(first[k], Library_Real_Field(first[k]));
        return line;
    };
    auto pair = [&](std::int32_t a, std::int32_t b) { return File_Line().X(5).I(a, 5).X(1).I(b, 5); };
    if (!(out.Put_Text("*Version" + std::string(52, ' ')) &&
          out.Put(File_Line().X(2).I(LIBRARY_FILE_VERSION, 5))))
        return;
    const int kind = p.PressModel;
    if (!Is_Written(kind)) return; // a press of no kind is the header alone
    if ((p.Unit == 1 || p.Unit == 2) && !(out.Put_Text("*Unit") && out.Put(File_Line().X(2).I(p.Unit, 5))))
        return;
    const int rows = Is_Motion(kind) ? std::clamp(p.nRow, 0, MOTION_ROWS_MAX) : 1;
    if (!out.Put_Text("*PressModel") || !out.Put(pair(kind == 2 ? 1 : kind, rows))) return;
    bool ok = true;
    if (kind == 3) {
        // Each of the eight values followed by one blank, then the two integers.
        File_Line line = values("PressTable", p.PressTable, HAMMER_VALUES);
        ok = out.Put(line.X(1).I(p.Hammer_I1, 5).I(p.Hammer_I2, 5));
    } else if (kind == 4) {
        ok = out.Put(values("PressTable", p.PressTable, CRANK_VALUES));
    } else {
        for (int r = 0; ok && r < rows; ++r)
            ok = out.Put(values("PressTable", p.PressTable + r * MOTION_VALUES, MOTION_VALUES));
    }
    if (!ok || kind != 102) return;
    out.Put(values("StrokeDistance", &p.StrokeDistance, 1)) &&
        out.Put(pair(p.Stroke_Nodes[0], p.Stroke_Nodes[1])) &&
        out.Put(pair(p.Stroke_Nodes[2], p.Stroke_Nodes[3]));
}

} // namespace

bool Open_Library_Press(std::string_view path, std::string_view mode) {
    return Library_File_Open(PRESS_LIBRARY_FILE_KIND, path, mode, LIB.Press, Press_Clear, Read_Library_Press,
                             Write_Library_Press);
}

bool Press_Library_Pick(std::string_view path) {
    if (!Open_Library_Press(path, "R") || LIB.Press.PressModel == 0) {
        Press_Clear(LIB.Press);
        return false;
    }
    const std::string file = std::filesystem::path(File_Path_Text(path)).filename().string();
    LIB.Press.Name.Set(std::string_view(file).substr(0, file.rfind('.')));
    LIB.Press.FromLibrary = 1;
    return true;
}
