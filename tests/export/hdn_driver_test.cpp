/*
 * Runs the hidden-line driver through its argument list and checks what it leaves behind: exit
 * code, console and error text, hidden.wir, hidden.log and the shared HDN and STL records. The
 * fixture gives each test a folder with a small STL solid and empties the shared records
 * afterwards, because the driver and the collecting code work on globals that the next test would
 * inherit. Two further groups skip the driver: one fills HDN by hand and compares the wire file
 * byte for byte, the other feeds a hand-made solid to the two STL converters and counts the edges
 * and triangles that arrive.
 */
#include "export/hdn_driver.h"

#include "export/hdn_collect.h"
#include "hdn_fixture.h"

#include "mesh/stl_record.h"
#include "model/records/model_arrays.h"
#include "model/records/preprocessor_module.h"
#include "platform/hook_registry.h"
#include "platform/log.h"
#include "platform/safe_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the \r\n pairs that the wire checks count. A file that cannot be opened reads
// as an empty string, so a missing output shows up as a failed comparison.
std::string HDN_Driver_Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int HDN_Driver_Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// A closed tetrahedron, facets facing outward: the one at z = 0 faces away from +z.
const char* const HDN_DRIVER_TETRA =
    "solid tetra\n"
    "facet normal 0 0 -1\nouter loop\nvertex 0 0 0\nvertex 0 10 0\nvertex 10 0 0\n"
    "endloop\nendfacet\n"
    "facet normal 0 -1 0\nouter loop\nvertex 0 0 0\nvertex 10 0 0\nvertex 0 0 10\n"
    "endloop\nendfacet\n"
    "facet normal -1 0 0\nouter loop\nvertex 0 0 0\nvertex 0 0 10\nvertex 0 10 0\n"
    "endloop\nendfacet\n"
    "facet normal 1 1 1\nouter loop\nvertex 10 0 0\nvertex 0 10 0\nvertex 0 0 10\n"
    "endloop\nendfacet\n"
    "endsolid tetra\n";

// The folder name carries the process id, so test processes running side by side do not share
// files.
class HDN_Driver : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("hdn_driver_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        stl_ = (dir_ / "tetra.stl").string();
        // The stream is a temporary, closed at the end of this statement, so the solid is complete
        // on disk before a test hands its path to the driver.
        std::ofstream(stl_, std::ios::binary) << HDN_DRIVER_TETRA;
        folder_ = dir_.string();
    }
    // Runs after a failed ASSERT too, so a test that stops halfway still leaves the globals empty
    // for the next one.
    void TearDown() override {
        Log_Close();
        Hook_Registrations_Empty();
        HDN_Clear(HDN);
        STL_Clear(STL);
        Model_Array_Free(PRE.WPCS, PRE.nWPCS);
        PRE_Free_PROC(PRE.PROC);
        MDI_Init(MDI);
        fs::remove_all(dir_);
    }
    // Empties both streams first, so that a test running the driver several times looks only at
    // the text of the latest run. The result is the exit code: 0 for success, 1 when a file cannot
    // be read or written, 2 for refused arguments.
    int Run(const std::vector<std::string>& args) {
        out_.str({}), err_.str({});
        return HDN_Driver_Main(args, out_, err_);
    }
    fs::path dir_;
    std::string stl_, folder_;
    std::ostringstream out_, err_;
};

TEST_F(HDN_Driver, ArgumentsRefusedNamingThem) {
    const std::string file = (dir_ / "tetra.stl").string();
    struct Case {
        std::vector<std::string> Args;
        std::string Message; // what the refusal names
    };
    // Too few and too many arguments both give the usage text: stl takes FOLDER and the file plus
    // at most CULL and TYPED, view needs all three angles before the optional MODE. Values are
    // refused for range (400, MODE 0), for form (0.5, 2.5, abc) and for nan, which a plain
    // comparison against the limits could let through.
    const Case cases[] = {
        {{}, "usage:"},
        {{"draw", folder_, file}, "usage:"},
        {{"stl", folder_}, "usage:"},
        {{"view", folder_, file, "0", "0"}, "usage:"},
        {{"stl", folder_, file, "1", "0", "9"}, "usage:"},
        {{"stl", file, file}, "FOLDER \"" + file + "\" is no folder"},
        {{"stl", (dir_ / "tetra.stl" / "below").string(), file}, "is no folder"},
        {{"stl", folder_, file, "x"}, "CULL must be a whole number from 0 to 1, not \"x\""},
        {{"stl", folder_, file, "2"}, "CULL must be"},
        {{"stl", folder_, file, "1", "0.5"}, "TYPED must be"},
        {{"view", folder_, file, "abc", "0", "0"}, "AX must be a number from -360 to 360, not \"abc\""},
        {{"view", folder_, file, "0", "400", "0"}, "AY must be"},
        {{"view", folder_, file, "0", "0", "nan"}, "AZ must be"},
        {{"view", folder_, file, "0", "0", "0", "0"}, "MODE must be a whole number from 1 to 5"},
        {{"view", folder_, file, "0", "0", "0", "2.5"}, "MODE must be"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.Args) line += a + " ";
        EXPECT_EQ(Run(c.Args), 2) << line;
        EXPECT_NE(err_.str().find(c.Message), std::string::npos) << line << "\n" << err_.str();
        // A refusal has to come before any output is created.
        EXPECT_FALSE(fs::exists(dir_ / "hidden.wir")) << line;
    }
}

TEST_F(HDN_Driver, StlRunWritesWireLogAndCounts) {
    struct Case {
        std::string Cull, Typed;
        int Faces, Lines;
    };
    // Culling keeps the three facets whose normal z is not negative. The edge along z is seen end-on
    // and gives no line; no face hides the other five (each lies on the outline or is a face's side).
    const Case cases[] = {{"1", "0", 3, 5}, {"0", "0", 4, 5}};
    // The second run writes over the first run's hidden.wir, so the counts below belong to one run
    // each.
    for (const Case& c : cases) {
        ASSERT_EQ(Run({"stl", folder_, stl_, c.Cull, c.Typed}), 0) << err_.str();
        const std::string console = out_.str();
        EXPECT_NE(console.find("nSolid 1"), std::string::npos) << console;
        // The edge count stays 6 even when the facet at z = 0 is culled, since each of its three
        // edges also borders a facet that is kept.
        EXPECT_NE(console.find("4 6 4\n4 6 " + std::to_string(c.Faces) + "\n"), std::string::npos) << console;
        EXPECT_NE(console.find(" This includes "), std::string::npos);
        EXPECT_NE(console.find("seconds of user time"), std::string::npos);
        const std::string wire = HDN_Driver_Read(dir_ / "hidden.wir");
        // Each drawn line is one record of three rows: a row holding 2, then two rows of
        // coordinates. Five lines thus give 15 line ends. Coordinate rows end in a z of
        // 0.00000000000, so they cannot match the pattern for the first row.
        EXPECT_EQ(HDN_Driver_Count(wire, "         2\r\n"), c.Lines);
        EXPECT_EQ(HDN_Driver_Count(wire, "\r\n"), 3 * c.Lines);
        const std::string log = HDN_Driver_Read(dir_ / "hidden.log");
        EXPECT_NE(log.find("HDN.L2.nLine  " + std::to_string(c.Lines)), std::string::npos) << log;
        EXPECT_NE(log.find("scale"), std::string::npos) << log;
        EXPECT_EQ(HDN.V3.nXYZ, 0); // cleared at the end
        EXPECT_EQ(STL.nModel, 0);
    }
}

TEST_F(HDN_Driver, UnreadableFilesFailTheRun) {
    EXPECT_EQ(Run({"stl", folder_, (dir_ / "missing.stl").string()}), 1);
    EXPECT_NE(err_.str().find("cannot read"), std::string::npos) << err_.str();
    // The failure stays armed until it is reset two lines down. The check between is an EXPECT so
    // that the reset is reached even if it fails; an ASSERT would return early and leave later
    // tests with failing writes.
    Replace_Fail_At(Replace_Step::Write, EIO);
    EXPECT_EQ(Run({"stl", folder_, stl_}), 1);
    Replace_Fail_At(Replace_Step::None, 0);
    EXPECT_NE(err_.str().find("cannot write"), std::string::npos) << err_.str();
    EXPECT_FALSE(fs::exists(dir_ / "hidden.wir"));
}

TEST_F(HDN_Driver, ViewRunDrawsTheSolidsAsAStage) {
    // The test's facing: every face and edge faces the viewer.
    Set_HDN_Face_Facing_Hook([](std::int32_t) {
        for (Model& body : PRE.WPCS) {
            for (int i = 1; i <= body.T3.nFace; ++i) body.T3.Show(i) = 1;
            for (int i = 1; i <= body.E2.nEdge; ++i) body.E2.Show(i) = 1;
        }
    });
    // No line count is fixed for this turned view; the checks only ask for some lines and for
    // whole three-row records.
    ASSERT_EQ(Run({"view", folder_, stl_, "30", "-20", "10", "4"}), 0) << err_.str();
    const std::string wire = HDN_Driver_Read(dir_ / "hidden.wir");
    EXPECT_GT(HDN_Driver_Count(wire, "         2\r\n"), 0);
    EXPECT_EQ(HDN_Driver_Count(wire, "\r\n") % 3, 0);
}

TEST(HDN_Wire, RecordsOfOneLine) {
    HDN_Clear(HDN);
    HDN.L2.nLine = HDN.L2.kLine = 1;
    Array_Alloc_R8(HDN.L2.Segment, 4);
    const double s[4] = {1.5, -2, 10, 0.25};
    std::copy(s, s + 4, HDN.L2.Segment.Data());
    const fs::path path = fs::temp_directory_path() / ("hdn_wire_" + std::to_string(::getpid()) + ".wir");
    {
        // The inner block ends the writer's life before the file is read back.
        Replacing_File wire(path.string());
        ASSERT_EQ(HDN_Write_Wire(wire), 0);
        bool at_close = false;
        ASSERT_EQ(wire.Commit({}, at_close), 0);
    }
    // The count is right-aligned in 10 columns, each coordinate in 20 with 11 decimals. A segment
    // stores only x1, y1, x2, y2, so the third column is written as 0.
    EXPECT_EQ(HDN_Driver_Read(path), "         2\r\n"
                                     "       1.50000000000      -2.00000000000       0.00000000000\r\n"
                                     "      10.00000000000       0.25000000000       0.00000000000\r\n");
    fs::remove(path);
    HDN_Clear(HDN);
}

// One solid filled by hand: two triangles about the edge 1-2, their normals' z given, and an open edge.
STL_Model HDN_Driver_Solid(float z1, float z2, int type) {
    STL_Model s;
    s.V3.nXYZ = 4;
    Array_Alloc_R4(s.V3.XYZ, 12);
    const float v[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, -1, 0};
    std::copy(v, v + 12, s.V3.XYZ.Data());
    s.T3.nFace = 2;
    Array_Alloc_I4(s.T3.Face, 6);
    // Vertex numbers start at 1. The triangles run along the shared edge in opposite directions,
    // 1-2 and 2-1, as neighbours with the same orientation do.
    const int f[6] = {1, 2, 3, 2, 1, 4};
    std::copy(f, f + 6, s.T3.Face.Data());
    Array_Alloc_R4(s.T3.Norm, 6);
    // Norm holds x, y, z per triangle, so elements 3 and 6 are the z parts that decide whether
    // triangles 1 and 2 face the viewer.
    s.T3.Norm(3) = z1, s.T3.Norm(6) = z2;
    s.E2.nEdge = 2;
    Array_Alloc_I4(s.E2.Edge, 4);
    Array_Alloc_I4(s.E2.Face, 4);
    Array_Alloc_I4(s.E2.Type, 2);
    s.E2.Edge(1) = 1, s.E2.Edge(2) = 2, s.E2.Face(1) = 1, s.E2.Face(2) = 2, s.E2.Type(1) = type;
    // Face number 0 marks the missing second neighbour of the open edge 2-3.
    s.E2.Edge(3) = 2, s.E2.Edge(4) = 3, s.E2.Face(3) = 1, s.E2.Face(4) = 0, s.E2.Type(2) = 2;
    return s;
}

TEST(HDN_From_STL, EdgesAndTrianglesByCullAndType) {
    struct Case {
        const char* Name;
        float Z1, Z2;
        int Type, Cull;
        bool Typed;
        int Edges, Faces;
    };
    // The open edge survives in all cases, even when its only triangle is culled, so Edges is 1
    // when the shared edge is dropped and 2 when it is kept. In the typed runs a shared edge of
    // type 0 or 1 between two front triangles goes with or without culling, while one of type 2
    // between two backs goes only with culling.
    const Case cases[] = {
        {"both away, culled: shared edge dropped, open edge kept", -1, -1, 2, 1, false, 1, 0},
        {"both away, no culling", -1, -1, 2, 0, false, 2, 2},
        {"front and back", 1, -1, 2, 1, false, 2, 1},
        {"typed: smooth silhouette taken", 1, -1, 1, 1, true, 2, 1},
        {"typed: smooth between two fronts dropped", 1, 1, 1, 1, true, 1, 2},
        {"typed: smooth between two fronts dropped without culling", 1, 1, 0, 0, true, 1, 2},
        {"typed: feature edge between two backs dropped", -1, -1, 2, 1, true, 1, 0},
        {"typed: feature edge kept without culling", -1, -1, 2, 0, true, 2, 2},
    };
    for (const Case& c : cases) {
        HDN_Clear(HDN);
        HDN.Switch = static_cast<std::uint8_t>(c.Cull);
        const STL_Model solid = HDN_Driver_Solid(c.Z1, c.Z2, c.Type);
        if (c.Typed)
            HDN_From_STL_Solid_Typed(solid, HDN);
        else
            HDN_From_STL_Solid(solid, HDN);
        EXPECT_EQ(HDN.E2.nEdge, c.Edges) << c.Name;
        EXPECT_EQ(HDN.T3.nFace, c.Faces) << c.Name;
        // Vertices are not thinned out: all four arrive even when no triangle does.
        EXPECT_EQ(HDN.V3.nXYZ, 4) << c.Name;
        // The first case leaves no triangle and so no range to look at. Both triangles contain
        // vertex 2 at x = 1, so the expected value holds whichever one comes first.
        if (HDN.T3.nFace > 0) {
            EXPECT_EQ(HDN.T3.Face_Range(2), 1.0) << c.Name; // largest x of a face
        }
    }
    HDN_Clear(HDN);
}

} // namespace
