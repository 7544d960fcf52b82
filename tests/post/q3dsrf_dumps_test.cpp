// The on-plane section dumps read back as a person would check them: the TECPLOT zone by a small
// point-zone parser (header, node and element counts, node values, only the on-plane triangles), the
// outline file as closed four-point loops, each found in the log's folder under a fresh name.
#include "post/q3dsrf_dumps.h"

#include "model/records/post_record.h"
#include "platform/log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A log opened in a folder of its own for the test, closed (and the folder removed) at its end.
struct Onplane_Test_Log {
    std::filesystem::path Folder;
    Onplane_Test_Log() {
        Folder = std::filesystem::temp_directory_path() / ("q3dsrf_dumps_" + std::to_string(::getpid()));
        std::filesystem::create_directories(Folder);
        EXPECT_TRUE(Log_Open(Folder.string()));
    }
    ~Onplane_Test_Log() {
        Log_Close();
        std::filesystem::remove_all(Folder);
    }
};

std::string Onplane_Test_Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The lines of a file written with CR LF ends (a bare LF fails the test).
std::vector<std::string> Onplane_Test_Lines(const std::string& path) {
    const std::string text = Onplane_Test_Read(path);
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        EXPECT_NE(end, std::string::npos) << "line without CR LF";
        if (end == std::string::npos) break;
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// A TECPLOT point zone as the dump writes it.
struct Onplane_Test_Zone {
    std::string Title, Variables, Zone;
    long Nodes = -1, Elements = -1;
    std::vector<std::vector<double>> Node_Values;
    std::vector<std::vector<int>> Triangles;
};

Onplane_Test_Zone Onplane_Test_Parse(const std::string& path) {
    const std::vector<std::string> lines = Onplane_Test_Lines(path);
    Onplane_Test_Zone z;
    if (lines.size() < 3) {
        ADD_FAILURE() << "zone header missing";
        return z;
    }
    z.Title = lines[0];
    z.Variables = lines[1];
    z.Zone = lines[2];
    const std::size_t n = z.Zone.find(",N="), e = z.Zone.find(",E=");
    if (n == std::string::npos || e == std::string::npos) {
        ADD_FAILURE() << "zone counts missing: " << z.Zone;
        return z;
    }
    z.Nodes = std::strtol(z.Zone.c_str() + n + 3, nullptr, 10);
    z.Elements = std::strtol(z.Zone.c_str() + e + 3, nullptr, 10);
    if (static_cast<long>(lines.size()) != 3 + z.Nodes + z.Elements) {
        ADD_FAILURE() << "lines " << lines.size() << " for N=" << z.Nodes << " E=" << z.Elements;
        return z;
    }
    for (long i = 0; i < z.Nodes; ++i) {
        std::istringstream s(lines[static_cast<std::size_t>(3 + i)]);
        std::vector<double> v(4);
        s >> v[0] >> v[1] >> v[2] >> v[3];
        EXPECT_FALSE(s.fail()) << lines[static_cast<std::size_t>(3 + i)];
        z.Node_Values.push_back(v);
    }
    for (long i = 0; i < z.Elements; ++i) {
        const std::string& line = lines[static_cast<std::size_t>(3 + z.Nodes + i)];
        EXPECT_EQ(line.size(), 24u) << line;
        std::istringstream s(line);
        std::vector<int> t(3);
        s >> t[0] >> t[1] >> t[2];
        z.Triangles.push_back(t);
    }
    return z;
}

// Nodes of the test set: 1..4 on x = 0 (node 4 at x = 0.001), 5 at x = 0.0011, 6 at y = 200000 on
// the plane; the same set turned so that the plane is z = 0 for the z writers.
const std::vector<double> ONPLANE_TEST_X = {0,     0, 0, 0,      1, 0, 0, 0,      1,
                                            0.001, 1, 1, 0.0011, 2, 0, 0, 200000, 0};
std::vector<double> Onplane_Test_To_Z(const std::vector<double>& p) {
    std::vector<double> q(p.size());
    for (std::size_t i = 0; i < p.size(); i += 3) {
        q[i] = p[i + 2];
        q[i + 1] = p[i + 1];
        q[i + 2] = p[i];
    }
    return q;
}

} // namespace

// Plane x = 0: every node written with (z, y, value 1, value 2); only triangles whose corners all lie
// within 0.001 of the plane, within 100000 in every coordinate and name nodes that exist.
TEST(Q3DSRF_Onplane_Dump, ZoneOfThePlaneX) {
    Onplane_Test_Log log;
    const std::vector<double> values = {1.2345678, -0.25, 9, 1,  2,  3,  4,  5,  6,
                                        7,         8,     9, 10, 11, 12, 13, 14, 15};
    // On: (1 2 3), (2 4 3). Off: a corner at x = 0.0011, a corner at y = 200000, a missing node 7, 0.
    const std::vector<std::int32_t> triangles = {1, 2, 3, 2, 4, 3, 1, 2, 5, 1, 2, 6, 1, 2, 7, 0, 1, 2};
    std::vector<std::string> lines;
    Log_Capture(&lines);
    const std::string path = Q3DSRF_Dump_Onplane_X(ONPLANE_TEST_X, values, triangles, 6, 6);
    Log_Capture(nullptr);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(std::filesystem::path(path).parent_path(), log.Folder);
    EXPECT_EQ(std::filesystem::path(path).extension(), ".dat");
    EXPECT_EQ(lines, (std::vector<std::string>{"t3_onplane1000.dat " + path}));
    const Onplane_Test_Zone z = Onplane_Test_Parse(path);
    EXPECT_EQ(z.Title, "TITLE = \"QUELM3D to TECPLOT\"");
    EXPECT_EQ(z.Variables, "VARIABLES = \"X\", \"Y\", \"HORZ\", \"VERT\"");
    EXPECT_EQ(z.Zone, "ZONE T=\"FLOW\",N=6,E=2,DATAPACKING=POINT,ZONETYPE=FETRIANGLE,C=BLACK");
    ASSERT_EQ(z.Node_Values.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(z.Node_Values[i][0], ONPLANE_TEST_X[3 * i + 2]) << i;
        EXPECT_EQ(z.Node_Values[i][1], ONPLANE_TEST_X[3 * i + 1]) << i;
        EXPECT_EQ(z.Node_Values[i][2], values[3 * i]) << i;
        EXPECT_EQ(z.Node_Values[i][3], values[3 * i + 1]) << i;
    }
    EXPECT_EQ(z.Triangles, (std::vector<std::vector<int>>{{1, 2, 3}, {2, 4, 3}}));
    // The fixed fields: fifteen wide, three blanks between.
    EXPECT_EQ(Onplane_Test_Lines(path)[3],
              "  0.0000000E+00     0.0000000E+00     1.2345678E+00    -2.5000000E-01");
    EXPECT_EQ(Onplane_Test_Lines(path)[3 + 6], "       1       2       3");
}

// Plane z = 0 with four integers per element; counts beyond the lists are cut to them, a node count
// of 0 writes the header alone; a second dump takes a fresh name.
TEST(Q3DSRF_Onplane_Dump, ZoneOfThePlaneZAndCounts) {
    Onplane_Test_Log log;
    const std::vector<double> z_plane = Onplane_Test_To_Z(ONPLANE_TEST_X);
    const std::vector<double> values(18, 0.5);
    const std::vector<std::int32_t> elements = {1, 2, 3, 99, 2, 4, 3, 0, 1, 2, 5, 0};
    const std::string first = Q3DSRF_Dump_Onplane_Z(z_plane, values, elements, 6, 3);
    Onplane_Test_Zone z = Onplane_Test_Parse(first);
    EXPECT_EQ(z.Nodes, 6);
    EXPECT_EQ(z.Triangles, (std::vector<std::vector<int>>{{1, 2, 3}, {2, 4, 3}}));
    EXPECT_EQ(z.Node_Values[3][0], 1.0); // x of node 4
    EXPECT_EQ(z.Node_Values[4][1], 2.0); // y of node 5

    // Asked for more nodes and elements than the lists hold: what they hold.
    const std::string cut = Q3DSRF_Dump_Onplane_Z(z_plane, values, elements, 1000, 1000);
    EXPECT_NE(cut, first);
    z = Onplane_Test_Parse(cut);
    EXPECT_EQ(z.Nodes, 6);
    EXPECT_EQ(z.Elements, 2);

    const std::string empty = Q3DSRF_Dump_Onplane_Z({}, {}, elements, 0, 3);
    EXPECT_EQ(Onplane_Test_Lines(empty).size(), 3u);
    EXPECT_EQ(Onplane_Test_Lines(empty)[2],
              "ZONE T=\"FLOW\",N=0,E=0,DATAPACKING=POINT,ZONETYPE=FETRIANGLE,C=BLACK");
    EXPECT_TRUE(std::filesystem::exists(first));
}

// The outline file: per on-plane triangle a "1" line and its corners 1, 2, 3, 1 (a closed loop);
// empty when no triangle lies on the plane.
TEST(Q3DSRF_Onplane_Dump, OutlinesOfThePlaneZ) {
    Onplane_Test_Log log;
    const std::vector<double> z_plane = Onplane_Test_To_Z(ONPLANE_TEST_X);
    const std::vector<std::int32_t> elements = {1, 2, 3, 0, 1, 2, 6, 0, 2, 4, 3, 0};
    const std::string path = Q3DSRF_Dump_Onplane_Outline(z_plane, elements, 3);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(std::filesystem::path(path).extension(), ".inp");
    const std::vector<std::string> lines = Onplane_Test_Lines(path);
    ASSERT_EQ(lines.size(), 10u);
    const std::vector<std::vector<int>> loops = {{1, 2, 3}, {2, 4, 3}};
    for (std::size_t t = 0; t < 2; ++t) {
        EXPECT_EQ(lines[5 * t], "         1");
        for (std::size_t k = 0; k < 4; ++k) {
            const std::string& line = lines[5 * t + 1 + k];
            ASSERT_EQ(line.size(), 60u) << line;
            const int v = loops[t][k % 3];
            for (std::size_t c = 0; c < 3; ++c)
                EXPECT_DOUBLE_EQ(std::stod(line.substr(20 * c, 20)), z_plane[3 * (v - 1) + c]) << line;
        }
        EXPECT_EQ(lines[5 * t + 1], lines[5 * t + 4]); // closed
    }
    EXPECT_EQ(lines[1], "       0.00000000000       0.00000000000       0.00000000000");

    const std::string none = Q3DSRF_Dump_Onplane_Outline(z_plane, std::vector<std::int32_t>{1, 2, 5, 0}, 1);
    ASSERT_FALSE(none.empty());
    EXPECT_TRUE(Onplane_Test_Read(none).empty());
}

// The flow-line surface dumps its second point list with the first as values; without an open log
// nothing is written and the failure is logged.
TEST(Q3DSRF_Onplane_Dump, FlowSurfaceAndNoLog) {
    PST_Flow_3D& f = PST.Flow3D;
    f.Point2.Resize(9);
    f.Point.Resize(9);
    f.Tria.Resize(3);
    for (int i = 1; i <= 9; ++i) {
        f.Point2(i) = i % 3 == 1 ? 0.0 : i;
        f.Point(i) = 10.0 * i;
    }
    for (int i = 1; i <= 3; ++i) f.Tria(i) = i;
    f.nPoint2 = 3;
    f.nTria = 1;
    {
        Onplane_Test_Log log;
        const Onplane_Test_Zone z = Onplane_Test_Parse(Q3DSRF_Dump_Flow_Surface());
        EXPECT_EQ(z.Nodes, 3);
        EXPECT_EQ(z.Triangles, (std::vector<std::vector<int>>{{1, 2, 3}}));
        ASSERT_EQ(z.Node_Values.size(), 3u);
        EXPECT_EQ(z.Node_Values[1], (std::vector<double>{6, 5, 40, 50}));
    }
    std::vector<std::string> lines;
    Log_Capture(&lines);
    EXPECT_EQ(Q3DSRF_Dump_Flow_Surface(), "");
    Log_Capture(nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"t3_onplane1000.dat not written: no log folder"}));
    f.Point2.Resize(0);
    f.Point.Resize(0);
    f.Tria.Resize(0);
    f.nPoint2 = 0;
    f.nTria = 0;
}
