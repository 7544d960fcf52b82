// Bodies and helpers of the table writers' tests: small meshes of each cell kind, a sink that keeps
// the text, and the reference reader tests/export/table_reference.py run over a written table.
#pragma once

#include "export/table_text.h"
#include "mesh/model_record.h"
#include "model/module_init.h"
#include "model/records/post_record.h"
#include "model/shell/file_names.h"
#include "model/shell/window_table.h"
#include "tests/run_program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace table_fixture {

namespace fs = std::filesystem;

inline void Fill(Array_I4& list, std::initializer_list<int> values) {
    list.Resize(static_cast<int>(values.size()));
    int k = 1;
    for (int v : values) list(k++) = v;
}
inline void Fill(Array_R8& list, std::initializer_list<double> values) {
    list.Resize(static_cast<int>(values.size()));
    int k = 1;
    for (double v : values) list(k++) = v;
}

// One hexahedron: x 0 or 2, y 0 or 1, z 0 or -0.5.
inline Model Hex_Body() {
    Model m;
    m.V3.XYZ.Resize(24);
    for (int k = 0; k < 8; ++k) {
        m.V3.XYZ(3 * k + 1) = (k & 1) ? 2.0 : 0.0;
        m.V3.XYZ(3 * k + 2) = (k & 2) ? 1.0 : 0.0;
        m.V3.XYZ(3 * k + 3) = (k & 4) ? -0.5 : 0.0;
    }
    m.V3.nXYZ = 8;
    Fill(m.H8.Poly, {1, 2, 4, 3, 5, 6, 8, 7});
    m.H8.nPoly = 1;
    return m;
}
inline const char* HEX_ROWS = "  0.0000000E+00     0.0000000E+00     0.0000000E+00\r\n"
                              "  2.0000000E+00     0.0000000E+00     0.0000000E+00\r\n"
                              "  0.0000000E+00     1.0000000E+00     0.0000000E+00\r\n"
                              "  2.0000000E+00     1.0000000E+00     0.0000000E+00\r\n"
                              "  0.0000000E+00     0.0000000E+00    -5.0000000E-01\r\n"
                              "  2.0000000E+00     0.0000000E+00    -5.0000000E-01\r\n"
                              "  0.0000000E+00     1.0000000E+00    -5.0000000E-01\r\n"
                              "  2.0000000E+00     1.0000000E+00    -5.0000000E-01\r\n";
inline const char* HEX_CELL = "       1       2       4       3       5       6       8       7\r\n";

// One tetrahedron on the unit axes.
inline Model Tet_Body() {
    Model m;
    Fill(m.V3.XYZ, {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1});
    m.V3.nXYZ = 4;
    Fill(m.T4.Poly, {1, 2, 3, 4});
    m.T4.nPoly = 1;
    return m;
}
inline const char* TET_ROWS = "  0.0000000E+00     0.0000000E+00     0.0000000E+00\r\n"
                              "  1.0000000E+00     0.0000000E+00     0.0000000E+00\r\n"
                              "  0.0000000E+00     1.0000000E+00     0.0000000E+00\r\n"
                              "  0.0000000E+00     0.0000000E+00     1.0000000E+00\r\n";
inline const char* TET_CELL = "       1       2       3       4\r\n";

// A hexahedron and a tetrahedron on its top face (node 9 above it).
inline Model Mixed_Body() {
    Model m = Hex_Body();
    m.V3.XYZ.Resize(27);
    m.V3.XYZ(25) = 1.0;
    m.V3.XYZ(26) = 0.5;
    m.V3.XYZ(27) = -1.0;
    m.V3.nXYZ = 9;
    Fill(m.T4.Poly, {5, 6, 7, 9});
    m.T4.nPoly = 1;
    return m;
}
inline const char* MIXED_APEX_ROW = "  1.0000000E+00     5.0000000E-01    -1.0000000E+00\r\n";

// A die of three quadrilaterals in z = 0, the last deleted, and a triangle that is not written.
inline Model Quad_Die() {
    Model m;
    Fill(m.V3.XYZ, {0, 0, 0, 1, 0, 0, 2, 0, 0, 0, 1, 0, 1, 1, 0, 2, 1, 0});
    m.V3.nXYZ = 6;
    Fill(m.Q4.Face, {1, 2, 5, 4, 2, 3, 6, 5, 1, 3, 6, 4});
    Fill(m.Q4.Type, {1, 0, -1});
    m.Q4.nFace = 3;
    Fill(m.T3.Face, {1, 2, 4});
    Fill(m.T3.Type, {1});
    m.T3.nFace = 1;
    return m;
}
inline const char* QUAD_ROWS = "  0.0000000E+00     0.0000000E+00     0.0000000E+00\r\n"
                               "  1.0000000E+00     0.0000000E+00     0.0000000E+00\r\n"
                               "  2.0000000E+00     0.0000000E+00     0.0000000E+00\r\n"
                               "  0.0000000E+00     1.0000000E+00     0.0000000E+00\r\n"
                               "  1.0000000E+00     1.0000000E+00     0.0000000E+00\r\n"
                               "  2.0000000E+00     1.0000000E+00     0.0000000E+00\r\n";
inline const char* QUAD_CELLS = "       1       2       5       4\r\n"
                                "       2       3       6       5\r\n";

// The zone line of a zone.
inline std::string Zone_Line(const std::string& name, int n, int e, const char* type) {
    return "ZONE T=" + name + ",N=" + std::to_string(n) + ",E=" + std::to_string(e) +
           ",DATAPACKING=POINT,ZONETYPE=" + type + ",C=BLACK\r\n";
}

// The rows of a CSV table for the TECPLOT zone text `tecplot` (zone lines and fixed-width rows, CR LF
// ends): each row's values without blanks joined by ", ", a zone line's entries after "ZONE".
inline std::string Csv_Rows(const std::string& tecplot) {
    std::string out;
    std::istringstream lines(tecplot);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string joined;
        if (line.rfind("ZONE T=", 0) == 0) {
            joined = "ZONE";
            std::istringstream entries(line.substr(5));
            for (std::string entry; std::getline(entries, entry, ',');) joined += ", " + entry;
        } else {
            std::istringstream values(line);
            for (std::string value; values >> value;) joined += (joined.empty() ? "" : ", ") + value;
        }
        out += joined + "\r\n";
    }
    return out;
}

// A sink that keeps the whole text, handed on in small pieces.
struct Output {
    std::string Text;
    int Writes = 0;
    Table_Sink Sink{[this](std::string_view chunk) {
                        ++Writes;
                        Text.append(chunk);
                        return 0;
                    },
                    64};
    const std::string& Flushed() {
        EXPECT_EQ(Sink.Flush(), 0);
        return Text;
    }
};

// Runs a reference reader of tests/export (`script`) over a text: its report, followed by
// "status <n>" when it found a fault. With `values` the mesh reader also prints every value it read.
inline std::string Reference_Parse(const std::string& text, const char* script = "table_reference.py",
                                   bool values = false) {
    const fs::path dir = fs::temp_directory_path() / ("table_reference_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "table.txt", std::ios::binary) << text;
    const std::string path = std::string(QUELM_TESTDATA) + "/../tests/export/" + script;
    std::vector<std::string> command = {"/usr/bin/python3", path};
    if (values) command.push_back("--values");
    command.push_back((dir / "table.txt").string());
    const int rc = Test_Run_Program(command, (dir / "out.txt").string());
    std::ifstream in(dir / "out.txt", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    fs::remove_all(dir);
    return rc == 0 ? s.str() : s.str() + "status " + std::to_string(rc);
}

// The bytes of a file, empty when it cannot be read.
inline std::string File_Content(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Marks the entries `chosen` of the shown result's step list for export, and no other.
inline void Choose_Steps(std::initializer_list<std::int32_t> chosen) {
    File_Names.Step_Flag.Resize(PST.Step.nStep);
    for (std::int32_t i = 1; i <= PST.Step.nStep; ++i) File_Names.Step_Flag(i) = 0;
    for (std::int32_t i : chosen) File_Names.Step_Flag(i) = 1;
}

// A per-step file: its reference reading is `parse`, and it holds the text `own` of its step and not
// the text `other` of another step.
inline void Expect_Step_File(const std::string& path, const std::string& parse, const char* own,
                             const char* other) {
    const std::string text = File_Content(path);
    EXPECT_EQ(Reference_Parse(text), parse) << path;
    EXPECT_NE(text.find(own), std::string::npos) << path;
    EXPECT_EQ(text.find(other), std::string::npos) << path;
}

// Empties the data layer and the window table around each test.
class Table_Records : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Init_Modules(1);
        MDI_Init(MDI);
    }
    // A new document record of `kind` showing tree kind `sub_kind`, ordinal `index`; its id.
    static std::int32_t Open_Window(std::int32_t kind, std::int32_t sub_kind, std::int32_t index) {
        MDI_Resize(MDI.MDI_Table, MDI.nMDI + 1);
        Window_View& view = MDI.MDI_Table(MDI.nMDI);
        view.Kind = kind;
        view.Sub_Kind = sub_kind;
        view.Index = index;
        return MDI.nMDI;
    }
};

} // namespace table_fixture
