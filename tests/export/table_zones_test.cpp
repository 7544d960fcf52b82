/*
 * Checks the text of the finite-element table zones: how single numbers are laid out, which zones
 * the writers make of small hand-built models, and what becomes of a write that fails. The zone
 * tests fill a Model, pass it to a writer together with a Table_Sink, and compare what the sink
 * handed on with the expected text. The sink must be flushed before its text is compared. Where
 * layout matters, a Python reader run as a separate program checks the same text again, so that a
 * mistake shared by the writer and the expected rows can still show.
 */
#include "export/table_text.h"
#include "export/table_zones.h"
#include "mesh/model_record.h"
#include "platform/recorder.h"
#include "platform/safe_file.h"
#include "tests/export/table_fixture.h"
#include "tests/run_program.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A reader of the zones that knows nothing of the writer: every zone line's N and E against the rows
// that follow, every value by float(), every corner within 1..N, CR LF line ends. Prints one line
// per zone ("zone <name> <N> <E> <values per row>") and ends with status 1 at the first fault.
constexpr const char* TABLE_ZONES_PARSE = R"(import re, sys
data = open(sys.argv[1], 'rb').read()
if not data.endswith(b'\r\n') or b'\n' in data.replace(b'\r\n', b''):
    sys.exit('line ends are not CR LF')
lines = data.decode('ascii').split('\r\n')[:-1]
corners = {'FEBRICK': 8, 'FETETRAHEDRON': 4, 'FEQUADRILATERAL': 4, 'FETRIANGLE': 3}
k = 0
while k < len(lines):
    m = re.fullmatch(r'ZONE T=([^,]*),N=(\d+),E=(\d+),DATAPACKING=POINT,ZONETYPE=(\w+),C=BLACK', lines[k])
    if not m: sys.exit('no zone line at row %d: %r' % (k + 1, lines[k]))
    name, n, e, kind = m.group(1), int(m.group(2)), int(m.group(3)), m.group(4)
    k += 1
    width = None
    for i in range(n):
        if k >= len(lines): sys.exit('zone %s ends before its %d nodes' % (name, n))
        values = [float(v) for v in lines[k].split()]
        if width is None: width = len(values)
        if len(values) != width or width not in (3, 4, 7): sys.exit('row %d has %d values' % (k + 1, len(values)))
        if len(lines[k]) != 15 + 18 * (width - 1): sys.exit('row %d is %d long' % (k + 1, len(lines[k])))
        k += 1
    for j in range(e):
        if k >= len(lines): sys.exit('zone %s ends before its %d elements' % (name, e))
        nodes = [int(v) for v in lines[k].split()]
        if len(nodes) != corners[kind]: sys.exit('row %d has %d corners' % (k + 1, len(nodes)))
        if any(c < 1 or c > n for c in nodes): sys.exit('row %d has a corner outside 1..%d' % (k + 1, n))
        k += 1
    print('zone', name, n, e, width)
)";

// Runs the reference reader over a text; its report, and "status <n>" when it failed.
std::string Table_Zones_Parse(const std::string& text) {
    const fs::path dir = fs::temp_directory_path() / ("table_zones_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The stream is a temporary that ends with this statement, so the file is closed and complete
    // before Python opens it. Binary mode keeps the CR LF pairs the reader checks.
    std::ofstream(dir / "zones.txt", std::ios::binary) << text;
    const int rc =
        Test_Run_Program({"/usr/bin/python3", "-c", TABLE_ZONES_PARSE, (dir / "zones.txt").string()},
                         (dir / "out.txt").string());
    std::ifstream in(dir / "out.txt", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    fs::remove_all(dir);
    // The status follows whatever was printed before the fault, so comparing the whole report also
    // proves that the reader ended with 0. A fault found by the script gives 1, since sys.exit
    // with a message ends Python with that status.
    return rc == 0 ? s.str() : s.str() + "status " + std::to_string(rc);
}

// The nodes of a unit cube (0 or 1.5 in x, 0 or 2 in y, 0 or -0.25 in z), and a ninth node above it.
void Table_Zones_Cube_Nodes(Model& m, bool apex) {
    // The three low bits of k choose x, y and z. For example k = 5 (binary 101) gives 1.5, 0,
    // -0.25, which is node 6 and the sixth line of CUBE_ROWS. Corner lists depend on this order:
    // the ring around a face is 1, 2, 4, 3.
    std::vector<double> xyz;
    for (int k = 0; k < 8; ++k) {
        xyz.push_back((k & 1) ? 1.5 : 0.0);
        xyz.push_back((k & 2) ? 2.0 : 0.0);
        xyz.push_back((k & 4) ? -0.25 : 0.0);
    }
    if (apex) xyz.insert(xyz.end(), {0.75, 1.0, -1e-100});
    m.V3.XYZ.Resize(static_cast<int>(xyz.size()));
    // XYZ is one flat array counted from 1 with three values to a node, so node 2 starts at
    // XYZ(4). It needs its size before this loop, and nXYZ counts nodes: 24 values make 8.
    for (std::size_t k = 0; k < xyz.size(); ++k) m.V3.XYZ(static_cast<int>(k) + 1) = xyz[k];
    m.V3.nXYZ = static_cast<int>(xyz.size() / 3);
}

// Collects in Text what the sink hands on, answering 0 for success. The sink's function holds
// this, so an object must stay where it was built. Text is declared before Sink so that it exists
// first and outlives it.
struct Table_Zones_Output {
    std::string Text;
    Table_Sink Sink{[this](std::string_view chunk) {
                        Text.append(chunk);
                        return 0;
                    },
                    64};
};

// The rows follow the node order of Table_Zones_Cube_Nodes. The first value is 15 characters wide
// and each later one 18, which makes 51 before the CR LF; a minus sign replaces a blank and leaves
// the width alone.
const char* const CUBE_ROWS = "  0.0000000E+00     0.0000000E+00     0.0000000E+00\r\n"
                              "  1.5000000E+00     0.0000000E+00     0.0000000E+00\r\n"
                              "  0.0000000E+00     2.0000000E+00     0.0000000E+00\r\n"
                              "  1.5000000E+00     2.0000000E+00     0.0000000E+00\r\n"
                              "  0.0000000E+00     0.0000000E+00    -2.5000000E-01\r\n"
                              "  1.5000000E+00     0.0000000E+00    -2.5000000E-01\r\n"
                              "  0.0000000E+00     2.0000000E+00    -2.5000000E-01\r\n"
                              "  1.5000000E+00     2.0000000E+00    -2.5000000E-01\r\n";

// Every number of a table is the text printf("%15.7E") gives, whatever the locale: three-digit
// exponents, signed zero, rounding up into the next decade, the smallest and largest doubles.
TEST(Table_Text, RealsMatchTheCLayoutForEveryValue) {
    // The values stand at the edges of the layout. The widest finite form is a negative number
    // with a three-digit exponent: -1e+100 becomes -1.0000000E+100, exactly the 15 characters of
    // the field.
    const double values[] = {0.0,
                             -0.0,
                             1.0,
                             -1.0,
                             1e-100,
                             -1e-100,
                             1e+100,
                             -1e+100,
                             1e-99,
                             9.99999995e99,
                             1.23456785,
                             -123456.789,
                             0.1,
                             2.5e-7,
                             5e-324,
                             std::numeric_limits<double>::max(),
                             -std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    for (double v : values) {
        char expected[64];
        std::snprintf(expected, sizeof expected, "%15.7E", v);
        std::string got;
        Append_Table_Real(got, v);
        EXPECT_EQ(got, expected) << v;
        // Infinities and NaN are compared as text only. A NaN read back is not equal to itself, so
        // the comparison of numbers below would fail for it.
        if (std::isfinite(v)) {
            EXPECT_EQ(got.size(), 15u);
            EXPECT_EQ(std::strtod(got.c_str(), nullptr), std::strtod(expected, nullptr));
        }
    }
    std::string nodes;
    // A node number is set right in eight characters. From eight digits on it grows but keeps one
    // blank in front: 12345678 takes nine. Without the blank, neighbouring large numbers would run
    // together.
    for (long long n : {1LL, 12LL, 1234567LL, 12345678LL, 123456789LL}) Append_Table_Node(nodes, n);
    EXPECT_EQ(nodes, "       1      12 1234567 12345678 123456789");
}

// A hexahedral and a tetrahedral body each give one zone, a body of both kinds two zones with the
// same nodes, and a die of quadrilaterals leaves out its deleted faces; each text is also read
// back by the reference reader.
TEST(Table_Zones, GeometryZonesOfEachCellKind) {
    // Corner array and cell count are set separately, and both are needed. The corners run round
    // the z = 0 face as 1, 2, 4, 3 and then round the opposite face in the same way.
    Model hex;
    Table_Zones_Cube_Nodes(hex, false);
    table_fixture::Fill(hex.H8.Poly, {1, 2, 4, 3, 5, 6, 8, 7});
    hex.H8.nPoly = 1;
    // Faces of a body with cells are not written.
    table_fixture::Fill(hex.Q4.Face, {1, 2, 4, 3});
    table_fixture::Fill(hex.Q4.Type, {1});
    hex.Q4.nFace = 1;

    Model tet;
    table_fixture::Fill(tet.V3.XYZ, {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1e+100});
    tet.V3.nXYZ = 4;
    table_fixture::Fill(tet.T4.Poly, {1, 2, 3, 4});
    tet.T4.nPoly = 1;

    Model mixed;
    Table_Zones_Cube_Nodes(mixed, true);
    table_fixture::Fill(mixed.H8.Poly, {1, 2, 4, 3, 5, 6, 8, 7});
    mixed.H8.nPoly = 1;
    table_fixture::Fill(mixed.T4.Poly, {5, 6, 7, 9});
    mixed.T4.nPoly = 1;

    Model die;
    table_fixture::Fill(die.V3.XYZ, {0, 0, 0, 1, 0, 0, 2, 0, 0, 0, 1, 0, 1, 1, 0, 2, 1, 0});
    die.V3.nXYZ = 6;
    table_fixture::Fill(die.Q4.Face, {1, 2, 5, 4, 2, 3, 6, 5, 1, 3, 6, 4});
    // Type -1 marks the third face as deleted, so the zone must say E=2 although nFace is 3, and
    // the row 1, 3, 6, 4 must not appear.
    table_fixture::Fill(die.Q4.Type, {1, 1, -1});
    die.Q4.nFace = 3;
    // Triangles are written only for a body without quadrilaterals.
    table_fixture::Fill(die.T3.Face, {1, 2, 4});
    table_fixture::Fill(die.T3.Type, {1});
    die.T3.nFace = 1;

    Model empty;
    table_fixture::Fill(empty.V3.XYZ, {0, 0, 0});
    empty.V3.nXYZ = 1;

    const std::string apex_row = "  7.5000000E-01     1.0000000E+00   -1.0000000E-100\r\n";
    const std::string brick_line = "       1       2       4       3       5       6       8       7\r\n";
    // Each case pairs a body with its exact text and the reader's report on it. The die's name is
    // 17 characters long with a NUL after the twelfth, and the title must stop there, at
    // Upper_Die_01. The body with one node and no elements must give no text at all.
    const struct {
        const Model* Body;
        std::string Name, Text, Parse;
    } cases[] = {
        {&hex, "Workpiece_01",
         "ZONE T=Workpiece_01,N=8,E=1,DATAPACKING=POINT,ZONETYPE=FEBRICK,C=BLACK\r\n" +
             std::string(CUBE_ROWS) + brick_line,
         "zone Workpiece_01 8 1 3\n"},
        {&tet, "Workpiece_02",
         "ZONE T=Workpiece_02,N=4,E=1,DATAPACKING=POINT,ZONETYPE=FETETRAHEDRON,C=BLACK\r\n"
         "  0.0000000E+00     0.0000000E+00     0.0000000E+00\r\n"
         "  1.0000000E+00     0.0000000E+00     0.0000000E+00\r\n"
         "  0.0000000E+00     1.0000000E+00     0.0000000E+00\r\n"
         "  0.0000000E+00     0.0000000E+00    1.0000000E+100\r\n"
         "       1       2       3       4\r\n",
         "zone Workpiece_02 4 1 3\n"},
        {&mixed, "Workpiece_100",
         "ZONE T=Workpiece_100,N=9,E=1,DATAPACKING=POINT,ZONETYPE=FEBRICK,C=BLACK\r\n" +
             std::string(CUBE_ROWS) + apex_row + brick_line +
             "ZONE T=Workpiece_100,N=9,E=1,DATAPACKING=POINT,ZONETYPE=FETETRAHEDRON,C=BLACK\r\n" + CUBE_ROWS +
             apex_row + "       5       6       7       9\r\n",
         "zone Workpiece_100 9 1 3\nzone Workpiece_100 9 1 3\n"},
        {&die, std::string("Upper_Die_01\0junk", 17),
         "ZONE T=Upper_Die_01,N=6,E=2,DATAPACKING=POINT,ZONETYPE=FEQUADRILATERAL,C=BLACK\r\n"
         "  0.0000000E+00     0.0000000E+00     0.0000000E+00\r\n"
         "  1.0000000E+00     0.0000000E+00     0.0000000E+00\r\n"
         "  2.0000000E+00     0.0000000E+00     0.0000000E+00\r\n"
         "  0.0000000E+00     1.0000000E+00     0.0000000E+00\r\n"
         "  1.0000000E+00     1.0000000E+00     0.0000000E+00\r\n"
         "  2.0000000E+00     1.0000000E+00     0.0000000E+00\r\n"
         "       1       2       5       4\r\n"
         "       2       3       6       5\r\n",
         "zone Upper_Die_01 6 2 3\n"},
        {&empty, "Model_01", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Table_Zones_Output out;
        if (c.Body == &die)
            Write_Zone_Geometry_DIES(*c.Body, out.Sink, false, c.Name);
        else
            Write_Zone_Geometry(*c.Body, out.Sink, false, c.Name);
        EXPECT_EQ(out.Sink.Flush(), 0);
        EXPECT_EQ(out.Text, c.Text);
        // An empty text is not given to the reader, which demands a closing CR LF and would refuse
        // it.
        if (!c.Text.empty()) {
            EXPECT_EQ(Table_Zones_Parse(out.Text), c.Parse);
        }
    }
    // The reader itself refuses a corner beyond N.
    EXPECT_NE(Table_Zones_Parse("ZONE T=A,N=1,E=1,DATAPACKING=POINT,ZONETYPE=FETRIANGLE,C=BLACK\r\n"
                                "  0.0000000E+00     0.0000000E+00     0.0000000E+00\r\n"
                                "       1       1       2\r\n")
                  .find("status 1"),
              std::string::npos);
    EXPECT_EQ(Zone_Name("Workpiece_", 1), "Workpiece_01");
    EXPECT_EQ(Zone_Name("Model_", 100), "Model_100");
}

// The field writers: a workpiece carries its value (and for a vector code the value times the
// vector), a die as many columns of zeros, except its own temperature outside triangle zones.
TEST(Table_Zones, FieldColumnsOfWorkpiecesAndDies) {
    // Val1 holds one value per node and Val2 three components per node. Node 2 has -0.5 and (0, 2,
    // 0), so its vector columns are -0, -1 and -0, and the signs of the zeros belong to the
    // expected text.
    Model tet;
    table_fixture::Fill(tet.V3.XYZ, {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1});
    tet.V3.nXYZ = 4;
    table_fixture::Fill(tet.T4.Poly, {1, 2, 3, 4});
    tet.T4.nPoly = 1;
    table_fixture::Fill(tet.R1.Val1, {2, -0.5, 1e-100, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    table_fixture::Fill(tet.R1.Val2, {1, 0, 0, 0, 2, 0, 0, 0, -1, 0.5, 0.5, 0.5});
    // The copy still has the tetrahedron's corners in Poly, but a count of 0 means no cells, which
    // leaves the triangle to be written. Its zone still lists all four nodes.
    Model tri = tet;
    tri.T4.nPoly = 0;
    table_fixture::Fill(tri.T3.Face, {1, 2, 3});
    table_fixture::Fill(tri.T3.Type, {1});
    tri.T3.nFace = 1;

    // One sink takes all five zones, so the expected text fixes their order too. For the
    // workpiece, code 12 adds four columns to the coordinates and 108 adds one. For the dies, 12
    // gives four zeros, 81 on tetrahedra gives Val1, and 82 on the triangle gives one zero.
    Table_Zones_Output out;
    Write_Zone_WPCS(tet, out.Sink, false, "Workpiece_01", -12); // the sign of the code is not read
    Write_Zone_WPCS(tet, out.Sink, false, "Workpiece_01", 108);
    Write_Zone_DIES(tet, out.Sink, false, "Lower_Die_01", 12);
    Write_Zone_DIES(tet, out.Sink, false, "Lower_Die_01", 81);
    Write_Zone_DIES(tri, out.Sink, false, "Upper_Die_01", 82);
    ASSERT_EQ(out.Sink.Flush(), 0);
    const std::string zeros = "     0.0000000E+00";
    const std::string x = "  0.0000000E+00     0.0000000E+00     0.0000000E+00";
    const std::string y = "  1.0000000E+00     0.0000000E+00     0.0000000E+00";
    const std::string z = "  0.0000000E+00     1.0000000E+00     0.0000000E+00";
    const std::string w = "  0.0000000E+00     0.0000000E+00     1.0000000E+00";
    const std::string tet_line = "       1       2       3       4\r\n";
    const std::string zeros4 = zeros + zeros + zeros + zeros;
    const std::string expected =
        "ZONE T=Workpiece_01,N=4,E=1,DATAPACKING=POINT,ZONETYPE=FETETRAHEDRON,C=BLACK\r\n" + x +
        "     2.0000000E+00     2.0000000E+00     0.0000000E+00     0.0000000E+00\r\n" + y +
        "    -5.0000000E-01    -0.0000000E+00    -1.0000000E+00    -0.0000000E+00\r\n" + z +
        "    1.0000000E-100     0.0000000E+00     0.0000000E+00   -1.0000000E-100\r\n" + w +
        "     0.0000000E+00     0.0000000E+00     0.0000000E+00     0.0000000E+00\r\n" + tet_line +
        "ZONE T=Workpiece_01,N=4,E=1,DATAPACKING=POINT,ZONETYPE=FETETRAHEDRON,C=BLACK\r\n" + x +
        "     2.0000000E+00\r\n" + y + "    -5.0000000E-01\r\n" + z + "    1.0000000E-100\r\n" + w + zeros +
        "\r\n" + tet_line +
        "ZONE T=Lower_Die_01,N=4,E=1,DATAPACKING=POINT,ZONETYPE=FETETRAHEDRON,C=BLACK\r\n" + x + zeros4 +
        "\r\n" + y + zeros4 + "\r\n" + z + zeros4 + "\r\n" + w + zeros4 + "\r\n" + tet_line +
        "ZONE T=Lower_Die_01,N=4,E=1,DATAPACKING=POINT,ZONETYPE=FETETRAHEDRON,C=BLACK\r\n" + x +
        "     2.0000000E+00\r\n" + y + "    -5.0000000E-01\r\n" + z + "    1.0000000E-100\r\n" + w + zeros +
        "\r\n" + tet_line + "ZONE T=Upper_Die_01,N=4,E=1,DATAPACKING=POINT,ZONETYPE=FETRIANGLE,C=BLACK\r\n" +
        x + zeros + "\r\n" + y + zeros + "\r\n" + z + zeros + "\r\n" + w + zeros + "\r\n" +
        "       1       2       3\r\n";
    EXPECT_EQ(out.Text, expected);
    // Five zones of six lines each: a title, four node rows and one element row.
    EXPECT_EQ(out.Sink.Lines(), 5 * 6);
    EXPECT_EQ(Table_Zones_Parse(out.Text), "zone Workpiece_01 4 1 7\nzone Workpiece_01 4 1 4\n"
                                           "zone Lower_Die_01 4 1 7\nzone Lower_Die_01 4 1 4\n"
                                           "zone Upper_Die_01 4 1 4\n");
}

// The percentage runs up to 100 over the node rows and again over the element rows; a sink whose
// write failed takes no more rows, and the failure stays.
TEST(Table_Zones, ProgressAndAFailedWrite) {
    Model hex;
    Table_Zones_Cube_Nodes(hex, false);
    table_fixture::Fill(hex.H8.Poly, {1, 2, 4, 3, 5, 6, 8, 7});
    hex.H8.nPoly = 1;
    {
        // The recorder gathers progress calls until this block ends. Eight node rows give row *
        // 100 / 8 cut to a whole number, so the first is 12 and the third 37. The single element
        // row is 100 percent by itself, yet the list holds 100 just once.
        Scoped_Hook_Recorder hooks;
        Table_Zones_Output out;
        Write_Zone_Geometry(hex, out.Sink, true, "Workpiece_01");
        std::vector<int> percents;
        for (const auto& p : hooks.Progress_Calls) percents.push_back(p.Code);
        EXPECT_EQ(percents, (std::vector<int>{12, 25, 37, 50, 62, 75, 87, 100}));
    }
    std::string written;
    int writes = 0;
    // The second call answers ENOSPC and keeps nothing. The rest of the first zone, the whole
    // second zone and a Flush still follow, yet the count must stay at 2: after a failure the sink
    // makes no further call.
    Table_Sink sink(
        [&](std::string_view chunk) {
            if (++writes == 2) return ENOSPC;
            written.append(chunk);
            return 0;
        },
        100);
    Write_Zone_Geometry(hex, sink, false, "Workpiece_01");
    Write_Zone_Geometry(hex, sink, false, "Workpiece_02");
    EXPECT_EQ(sink.Flush(), ENOSPC);
    EXPECT_EQ(sink.Error(), ENOSPC);
    EXPECT_EQ(writes, 2);
    // The title with its CR LF is 72 characters and must lie wholly in the first piece. A full
    // zone would be 562 bytes, so the bound below shows that the rest was held back.
    EXPECT_EQ(written.substr(0, 72),
              "ZONE T=Workpiece_01,N=8,E=1,DATAPACKING=POINT,ZONETYPE=FEBRICK,C=BLACK\r\n");
    EXPECT_LT(written.size(), 200u);
}

// Zones go into the file in pieces as they are made; a write failing at any piece leaves the old
// file as it was.
TEST(Table_Zones, WrittenInPiecesThroughAReplacingFile) {
    Model hex;
    Table_Zones_Cube_Nodes(hex, false);
    table_fixture::Fill(hex.H8.Poly, {1, 2, 4, 3, 5, 6, 8, 7});
    hex.H8.nPoly = 1;
    const fs::path dir = fs::temp_directory_path() / ("table_zones_file_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "zones.txt").string();
    std::ofstream(path, std::ios::binary) << "old\r\n";
    auto write_table = [&](bool fail_later) {
        Replacing_File file(path);
        int pieces = 0;
        Table_Sink sink(
            [&](std::string_view chunk) {
                // Pieces are counted only when a failure is wanted. The fault is set just before
                // the third write, so two pieces have already gone out when it strikes.
                if (fail_later && ++pieces == 3) Replace_Fail_At(Replace_Step::Write, ENOSPC);
                return file.Write(chunk);
            },
            100);
        Write_Zone_Geometry(hex, sink, false, "Workpiece_01");
        // The fault is taken back before Flush and Commit, so the error returned is the one the
        // sink remembered, and the next call of write_table starts without a fault.
        Replace_Fail_At(Replace_Step::None, 0);
        bool at_close = false;
        // Commit is reached only when the flush reports 0. Otherwise the file object goes out of
        // scope uncommitted, and the old content stays at path.
        return sink.Flush() != 0 ? sink.Error() : file.Commit("", at_close);
    };
    auto read = [&] {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    };
    EXPECT_EQ(write_table(true), ENOSPC);
    EXPECT_EQ(read(), "old\r\n");
    EXPECT_EQ(write_table(false), 0);
    Table_Zones_Output whole;
    Write_Zone_Geometry(hex, whole.Sink, false, "Workpiece_01");
    whole.Sink.Flush();
    EXPECT_EQ(read(), whole.Text);
    // A single entry in the folder means that neither the failed nor the finished write left a
    // working file beside zones.txt.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    fs::remove_all(dir);
}

} // namespace
