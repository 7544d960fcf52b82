// Helpers of the DXF drawing export tests: a writer that keeps the text (and can fail at a chosen
// line), the written lines parsed into sections, layers and entities, HDN and history fixtures, and
// the ezdxf audit of a written file.
#pragma once

#include "export/dxf_export.h"
#include "mesh/hidden_line_records.h"
#include "model/module_init.h"
#include "model/records/post_record.h"
#include "model/shell/window_table.h"
#include "tests/run_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace dxf_export_fixture {

namespace fs = std::filesystem;

// The text handed to the writer; with Fail_At k the write that holds line k fails (EIO) and nothing
// of it is kept.
struct Dxf_Sink {
    std::string Text;
    int Lines = 0;
    int Fail_At = 0;
    bool Failed = false;
    int Calls_After_Failure = 0;
    DXF_Export_Out::Writer Writer() {
        return [this](std::string_view chunk) {
            if (Failed) ++Calls_After_Failure;
            const int lines = static_cast<int>(std::count(chunk.begin(), chunk.end(), '\n'));
            if (Fail_At > Lines && Fail_At <= Lines + lines) {
                Failed = true;
                return EIO;
            }
            Lines += lines;
            Text.append(chunk);
            return 0;
        };
    }
};

inline std::vector<std::string> Dxf_Lines_Of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t b = 0;
    while (b < text.size()) {
        const std::size_t e = text.find("\r\n", b);
        if (e == std::string::npos) {
            lines.push_back(text.substr(b) + "<no CR LF>");
            break;
        }
        lines.push_back(text.substr(b, e - b));
        b = e + 2;
    }
    return lines;
}

inline std::string Dxf_Read_File(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::string Dxf_Golden(const char* name) {
    return Dxf_Read_File(fs::path(QUELM_TESTDATA) / "dxf_export" / name);
}

// One entity of the ENTITIES section: its type and its groups in order.
struct Dxf_Entity {
    std::string Type;
    std::vector<std::pair<int, std::string>> Groups;
    std::string Get(int code, int nth = 0) const {
        for (const auto& g : Groups)
            if (g.first == code && nth-- == 0) return g.second;
        return "<none>";
    }
    double Real(int code, int nth = 0) const { return std::stod(Get(code, nth)); }
};

// The lines of a whole file as pairs, split into what a reader needs.
struct Dxf_Parsed {
    std::vector<std::string> Layers;       // names of the LAYER entries, in order
    std::vector<std::string> Layer_Colors; // their group 62 values
    std::vector<Dxf_Entity> Entities;      // of the ENTITIES section
    std::vector<std::string> Table_Lines;  // lines between the TABLES section start and its end
};

inline Dxf_Parsed Dxf_Parse(const std::string& text) {
    const std::vector<std::string> lines = Dxf_Lines_Of(text);
    Dxf_Parsed p;
    std::string section;
    bool in_layer = false;
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        const int code = std::stoi(lines[i]);
        const std::string& value = lines[i + 1];
        if (code == 0 && value == "SECTION") {
            // A TABLES section of a kind without layer table begins with its style table at once.
            section = i + 3 < lines.size() && lines[i + 2] == "2" ? lines[i + 3] : "TABLES";
            if (section != "TABLES") i += 2; // its name pair
            continue;
        }
        if (code == 0 && value == "ENDSEC") {
            section.clear();
            continue;
        }
        if (section == "TABLES") {
            p.Table_Lines.push_back(lines[i]);
            p.Table_Lines.push_back(value);
            if (code == 0) in_layer = value == "LAYER";
            if (in_layer && code == 2) p.Layers.push_back(value);
            if (in_layer && code == 62) p.Layer_Colors.push_back(value);
        } else if (section == "ENTITIES") {
            if (code == 0) {
                p.Entities.push_back({value, {}});
            } else if (!p.Entities.empty()) {
                p.Entities.back().Groups.emplace_back(code, value);
            }
        }
    }
    return p;
}

inline void Dxf_Fill(Array_R8& list, std::initializer_list<double> values) {
    list.Resize(static_cast<int>(values.size()));
    int k = 1;
    for (double v : values) list(k++) = v;
}

inline void Dxf_Add_Segment(double x1, double y1, double x2, double y2, std::uint8_t r, std::uint8_t g,
                            std::uint8_t b) {
    const int n = ++HDN.L2.nLine;
    HDN.L2.kLine = n;
    HDN.L2.Segment.Resize(4 * n);
    HDN.L2.Segment_RGB.Resize(3 * n);
    const double xy[4] = {x1, y1, x2, y2};
    for (int k = 0; k < 4; ++k) HDN.L2.Segment(4 * n - 3 + k) = xy[k];
    HDN.L2.Segment_RGB(3 * n - 2) = r;
    HDN.L2.Segment_RGB(3 * n - 1) = g;
    HDN.L2.Segment_RGB(3 * n) = b;
}

inline void Dxf_Add_Text(const std::string& text, float x, float y, float height, std::uint8_t r,
                         std::uint8_t g, std::uint8_t b) {
    const int n = ++HDN.nLabel;
    HDN.kLabel = n;
    HDN.Label_Value.Resize(3 * n);
    HDN.Label_Flag.Resize(3 * n);
    HDN.Label_Text.Resize(n);
    HDN.Label_Value(3 * n - 2) = x;
    HDN.Label_Value(3 * n - 1) = y;
    HDN.Label_Value(3 * n) = height;
    HDN.Label_Flag(3 * n - 2) = r;
    HDN.Label_Flag(3 * n - 1) = g;
    HDN.Label_Flag(3 * n) = b;
    HDN.Label_Text(n).Set(text);
}

// The shown variable: field code `field` with history code `history` in the high half.
inline void Dxf_Show(std::int32_t history, std::int32_t field = 20) {
    PST.Variable = static_cast<std::int32_t>((static_cast<std::uint32_t>(history) << 16) |
                                             (static_cast<std::uint32_t>(field) & 0xFFFF));
}

struct Dxf_Stage_Body {
    std::int32_t Kind, Index;
    std::uint8_t R, G, B;
};

// One step showing stage 1 with the given model list; nUDIE and nLDIE as given.
inline void Dxf_Stage(std::initializer_list<Dxf_Stage_Body> bodies, std::int32_t n_udie,
                      std::int32_t n_ldie) {
    PST.Step.nStep = 1;
    PST.Step.Current = 1;
    PST.Step.Stage_Word.Resize(1);
    PST.Step.Stage_Word(1) = 1;
    PST.PROC.Resize(1);
    PST.nPROC = 1;
    PST_Stage& stage = PST.PROC(1);
    stage.Models.Resize(static_cast<int>(bodies.size()));
    stage.nMODL = static_cast<std::int32_t>(bodies.size());
    int j = 1;
    for (const Dxf_Stage_Body& b : bodies) {
        PST_Stage_Model& m = stage.Models(j++);
        m.Kind = b.Kind;
        m.Index = b.Index;
        m.Color[0] = b.R;
        m.Color[1] = b.G;
        m.Color[2] = b.B;
    }
    PST.nUDIE = n_udie;
    PST.nLDIE = n_ldie;
}

// A die history of n points per curve, the curves after each other in v.
inline void Dxf_Die_History(PST_Die_History& record, std::int32_t& curve_count,
                            std::initializer_list<double> x, std::initializer_list<double> v,
                            std::int32_t curves) {
    Dxf_Fill(record.X, x);
    Dxf_Fill(record.V, v);
    record.nRow = static_cast<std::int32_t>(x.size());
    curve_count = curves;
}

inline Window_View Dxf_Window(std::int32_t kind) {
    Window_View w;
    w.Kind = kind;
    return w;
}

// Empties the drawing and the post-processing record around each test.
class Dxf_Records : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        PST_Reset(PST);
        HDN_Clear(HDN);
    }
    // The whole file of a window, written in memory line by line.
    static std::string Write(std::int32_t kind, std::int32_t progress = 0) {
        Dxf_Sink sink;
        DXF_Export_Out out(sink.Writer(), 0);
        std::int32_t row = 0;
        EXPECT_TRUE(DXF_Write_Sections(out, progress, row, Dxf_Window(kind)));
        EXPECT_EQ(row, static_cast<std::int32_t>(Dxf_Lines_Of(sink.Text).size()));
        return sink.Text;
    }
};

// ezdxf's audit of a file: the exit status 0 when it opens without errors; its report in `report`.
inline int Dxf_Ezdxf_Audit(const fs::path& file, std::string& report) {
    static constexpr const char* AUDIT = R"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
for e in auditor.errors: print('error', e.code, e.message)
print('entities', len(doc.modelspace()))
sys.exit(1 if auditor.has_errors else 0)
)";
    const fs::path out = file.parent_path() / "audit.txt";
    const int rc = Test_Run_Program({"/usr/bin/python3", "-c", AUDIT, file.string()}, out.string());
    report = Dxf_Read_File(out);
    return rc;
}

// A LINE or TEXT entity of a drawing as ezdxf reads it: a LINE from (X1, Y1) to (X2, Y2), a TEXT at
// (X1, Y1).
struct Dxf_Read_Entity {
    std::string Type, Layer, Text;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// The LINE and TEXT entities of a DXF file in file order, as ezdxf reads them after its audit; a
// failed audit or any other entity fails the test.
inline std::vector<Dxf_Read_Entity> Dxf_Ezdxf_Entities(const fs::path& file) {
    static constexpr const char* READ = R"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
for e in auditor.errors: print('error', e.code, e.message)
for e in doc.modelspace():
    if e.dxftype() == 'LINE':
        print('LINE', e.dxf.layer, '%.17g %.17g %.17g %.17g' % (e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y))
    elif e.dxftype() == 'TEXT':
        print('TEXT', e.dxf.layer, '%.17g %.17g' % (e.dxf.insert.x, e.dxf.insert.y), e.dxf.text)
    else:
        print('other', e.dxftype())
sys.exit(1 if auditor.has_errors else 0)
)";
    const fs::path out = file.parent_path() / "entities.txt";
    const int rc = Test_Run_Program({"/usr/bin/python3", "-c", READ, file.string()}, out.string());
    const std::string report = Dxf_Read_File(out);
    EXPECT_EQ(rc, 0) << report;
    std::vector<Dxf_Read_Entity> entities;
    std::istringstream in(report);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        Dxf_Read_Entity e;
        words >> e.Type >> e.Layer;
        if (e.Type == "LINE") {
            words >> e.X1 >> e.Y1 >> e.X2 >> e.Y2;
        } else if (e.Type == "TEXT") {
            words >> e.X1 >> e.Y1;
            std::getline(words >> std::ws, e.Text);
        } else {
            ADD_FAILURE() << "unexpected: " << line;
            continue;
        }
        entities.push_back(e);
    }
    return entities;
}

} // namespace dxf_export_fixture
