// Drawings the system writes must open in other DXF readers: each written file is loaded and audited
// by ezdxf (Debian package python3-ezdxf) when it is installed, and drawings ezdxf writes import along
// the geometry ezdxf gives their entities.
#include "files/dxf_open.h"

#include "model/dxf/dxf_import.h"
#include "model/dxf/dxf_module.h"
#include "platform/recorder.h"
#include "tests/files/dxf_test_support.h"
#include "tests/run_program.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The system's Python, where the Debian package installs ezdxf.
constexpr const char* PYTHON = "/usr/bin/python3";

constexpr const char* AUDIT = R"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
for e in auditor.errors: print('error', e.code, e.message)
for f in auditor.fixes: print('fix', f.code, f.message)
print('entities', ' '.join(e.dxftype() for e in doc.modelspace()))
print('layers', ' '.join(sorted(l.dxf.name for l in doc.layers)))
sys.exit(1 if auditor.has_errors else 0)
)";

std::string Text_Of(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class DXF_Ezdxf_Test : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("dxf_ezdxf_" + std::to_string(getpid()));
        fs::create_directories(dir_);
        // scripts/install-deps installs it: without it the comparison is missing, which is a fault.
        ASSERT_TRUE(access(PYTHON, X_OK) == 0 &&
                    Test_Run_Program({PYTHON, "-c", "import ezdxf"}, (dir_ / "probe.txt").string()) == 0)
            << "python3-ezdxf is not installed";
        DXF_Free(DXF);
    }
    void TearDown() override {
        DXF_Free(DXF);
        fs::remove_all(dir_);
    }
    // Audits the file; the audit's report in report.
    int Audit(const fs::path& file, std::string& report) {
        const fs::path out = dir_ / "audit.txt";
        const int rc = Test_Run_Program({PYTHON, "-c", AUDIT, file.string()}, out.string());
        report = Text_Of(out);
        return rc;
    }

    Scoped_Hook_Recorder hooks_;
    fs::path dir_;
};

TEST_F(DXF_Ezdxf_Test, WrittenDrawingPassesTheAudit) {
    dxf_test::Put_Layers({"CONTOUR", "AXIS"});
    dxf_test::Put_Points({1, 2, 0, -3.5, 0.25, 0});
    dxf_test::Put_Lines({0, 0, 0, 10, 0, 0, 10, 0, 0, 10, 5, 0});
    dxf_test::Put_Arcs({10, 7, 0, 2, 4.71238898038469, 6.283185307179586, 0, 0, 1});
    dxf_test::Put_Circles({5, 5, 0, 1.5, 0, 6.283185307179586, 0, 0, 1});

    const fs::path file = dir_ / "written.dxf";
    ASSERT_TRUE(Open_DXF_File(file.string(), "W"));
    std::string report;
    EXPECT_EQ(Audit(file, report), 0) << report;
    EXPECT_EQ(report.find("error"), std::string::npos) << report;
    EXPECT_EQ(report.find("fix"), std::string::npos) << report;
    EXPECT_NE(report.find("entities POINT POINT LINE LINE ARC CIRCLE"), std::string::npos) << report;
    EXPECT_NE(report.find("AXIS CONTOUR"), std::string::npos) << report;
}

// A drawing read from a file (layer table with its nameless header entry, a block placed twice) and
// written again.
TEST_F(DXF_Ezdxf_Test, ReadDrawingWrittenAgainPassesTheAudit) {
    const fs::path source = dir_ / "source.dxf";
    std::ofstream(source, std::ios::binary)
        << "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n1\n0\nLAYER\n2\nPART\n70\n0\n62\n3\n6\nCONTINUOUS"
           "\n"
           "0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nB\n70\n0\n10\n0\n20\n0\n30\n0\n"
           "0\nLINE\n8\nPART\n10\n0\n20\n0\n30\n0\n11\n1\n21\n0\n31\n0\n0\nENDBLK\n0\nENDSEC\n"
           "0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n2\nB\n10\n5\n20\n0\n30\n0\n"
           "0\nINSERT\n8\n0\n2\nB\n10\n0\n20\n5\n30\n0\n50\n90\n0\nENDSEC\n0\nEOF\n";
    ASSERT_TRUE(Open_DXF_File(source.string(), "R"));
    ASSERT_EQ(DXF.Layer.nLayer, 2);
    const fs::path file = dir_ / "again.dxf";
    ASSERT_TRUE(Open_DXF_File(file.string(), "W"));
    std::string report;
    EXPECT_EQ(Audit(file, report), 0) << report;
    EXPECT_EQ(report.find("error"), std::string::npos) << report;
    EXPECT_EQ(report.find("fix"), std::string::npos) << report;
    EXPECT_NE(report.find("layers"), std::string::npos) << report;
    EXPECT_NE(report.find("PART"), std::string::npos) << report;
}

// Layer names outside ASCII are written in the format's \U+ form: ezdxf reads the file, and its own
// decoding gives back the name (its code points printed in hexadecimal).
TEST_F(DXF_Ezdxf_Test, NonAsciiLayerNamesDecodeInEzdxf) {
    constexpr const char* NAMES = R"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
for layer in doc.layers:
    print('layer', ' '.join('%X' % ord(c) for c in ezdxf.decode_dxf_unicode(layer.dxf.name)))
print('lines', len(doc.modelspace().query('LINE')))
)";
    dxf_test::Put_Layers({"\xE8\xBD\xAE_K\xC3\xA4"}); // U+8F6E, '_', 'K', U+00E4
    dxf_test::Put_Lines({0, 0, 0, 1, 0, 0});
    const fs::path file = dir_ / "named.dxf";
    ASSERT_TRUE(Open_DXF_File(file.string(), "W"));
    const fs::path out = dir_ / "names.txt";
    ASSERT_EQ(Test_Run_Program({PYTHON, "-c", NAMES, file.string()}, out.string()), 0) << Text_Of(out);
    const std::string report = Text_Of(out);
    EXPECT_NE(report.find("layer 8F6E 5F 4B E4"), std::string::npos) << report;
    EXPECT_NE(report.find("lines 1"), std::string::npos) << report;
}

// A drawing read by us from an ezdxf file, written again, is read by ezdxf with the same entities.
TEST_F(DXF_Ezdxf_Test, EzdxfReadsWhatWeWroteFromItsDrawing) {
    constexpr const char* COUNT = R"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()
print('counts', len(msp.query('LINE')), len(msp.query('ARC')), len(msp.query('CIRCLE')))
)";
    ASSERT_TRUE(Open_DXF_File(std::string(QUELM_TESTDATA) + "/dxf/mirrored_insert.dxf", "R"));
    const fs::path file = dir_ / "again.dxf";
    ASSERT_TRUE(Open_DXF_File(file.string(), "W"));
    const fs::path out = dir_ / "counts.txt";
    ASSERT_EQ(Test_Run_Program({PYTHON, "-c", COUNT, file.string()}, out.string()), 0) << Text_Of(out);
    EXPECT_NE(Text_Of(out).find("counts 2 2 0"), std::string::npos) << Text_Of(out);
    std::string report;
    EXPECT_EQ(Audit(file, report), 0) << report;
}

// Closed polylines whose plane faces -z (a drawing mirrored in its author's system), written by ezdxf
// as LWPOLYLINE and as POLYLINE with bulges of both signs, import as counter-clockwise profiles through
// the vertices ezdxf places in the world, in its order, with the radii of its arcs.
TEST_F(DXF_Ezdxf_Test, PolylinesFacingMinusZImportAlongEzdxfsOutline) {
    constexpr const char* WRITE = R"(import sys, ezdxf
doc = ezdxf.new('R2010')
msp = doc.modelspace()
ocs = {'extrusion': (0, 0, -1)}
pts = [(0, 0, 0.4), (40, 0, 0), (40, 30, -0.3), (0, 30, 0)]
msp.add_lwpolyline(pts, format='xyb', close=True, dxfattribs=ocs)
msp.add_polyline2d([(x - 100, y, 0, 0, b) for x, y, b in pts], format='xyseb', close=True, dxfattribs=ocs)
doc.saveas(sys.argv[1])
# each polyline's vertices and arcs in world coordinates; left to right, as the import numbers them
def vertices(e):
    plane = e.ocs()
    at = e.get_points('xy') if e.dxftype() == 'LWPOLYLINE' else [v.dxf.location for v in e.vertices]
    return [plane.to_wcs((p[0], p[1], 0)) for p in at]
for e in sorted(msp, key=lambda e: min(v.x for v in vertices(e))):
    parts = list(e.virtual_entities())
    corners = [(v.x, v.y) for v in vertices(e)]
    s = sum(corners[i - 1][0] * corners[i][1] - corners[i][0] * corners[i - 1][1] for i in range(len(corners)))
    if s < 0: corners.reverse()
    print('loop', ' '.join('%.9f %.9f' % c for c in corners))
    print('radii', ' '.join('%.9f' % p.dxf.radius for p in parts if p.dxftype() == 'ARC'))
)";
    const fs::path file = dir_ / "minus_z.dxf";
    const fs::path out = dir_ / "outline.txt";
    ASSERT_EQ(Test_Run_Program({PYTHON, "-c", WRITE, file.string()}, out.string()), 0) << Text_Of(out);
    std::istringstream lines(Text_Of(out));
    std::vector<std::vector<double>> loops, radii;
    for (std::string word; lines >> word;) {
        std::string rest;
        std::getline(lines, rest);
        std::istringstream values(rest);
        std::vector<double> v;
        for (double x; values >> x;) v.push_back(x);
        (word == "loop" ? loops : radii).push_back(v);
    }
    ASSERT_EQ(loops.size(), 2u) << Text_Of(out);
    ASSERT_EQ(radii.size(), 2u) << Text_Of(out);

    ASSERT_TRUE(Open_DXF_File(file.string(), "R"));
    ASSERT_EQ(DXF_Import_Profiles(), 2);
    EXPECT_TRUE(hooks_.Boxes.empty()) << hooks_.Boxes.front().Text;
    // Profiles run left to right: the LWPOLYLINE (its world x from -40 to 0), then the POLYLINE.
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i == 1 ? "LWPOLYLINE" : "POLYLINE");
        const Model& m = DXF.Model(i);
        const std::vector<double>& want = loops[static_cast<std::size_t>(i - 1)];
        std::vector<double> sharp, round;
        for (int k = 1; k <= m.Line.nLine; ++k) {
            const double r = m.Line.Line_Val(3 * k);
            if (r == 0) {
                sharp.push_back(m.Line.Line_Val(3 * k - 2));
                sharp.push_back(m.Line.Line_Val(3 * k - 1));
            } else if (std::find_if(round.begin(), round.end(), [r](double x) { return std::fabs(x - r) < 1e-9; }) ==
                       round.end()) {
                round.push_back(r);
            }
        }
        ASSERT_EQ(sharp.size(), want.size());
        // The same ring of vertices, starting anywhere.
        const std::size_t n = want.size() / 2;
        std::size_t first = 0;
        while (first < n && std::hypot(sharp[0] - want[2 * first], sharp[1] - want[2 * first + 1]) > 1e-6) ++first;
        ASSERT_LT(first, n) << "no vertex at (" << sharp[0] << ", " << sharp[1] << ")";
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t j = (first + k) % n;
            EXPECT_NEAR(sharp[2 * k], want[2 * j], 1e-6) << k;
            EXPECT_NEAR(sharp[2 * k + 1], want[2 * j + 1], 1e-6) << k;
        }
        std::vector<double> arcs = radii[static_cast<std::size_t>(i - 1)];
        std::sort(arcs.begin(), arcs.end());
        std::sort(round.begin(), round.end());
        ASSERT_EQ(round.size(), arcs.size());
        for (std::size_t k = 0; k < arcs.size(); ++k) EXPECT_NEAR(round[k], arcs[k], 1e-6);
    }
}

} // namespace
