// Steps of a 3-D result that the reader refuses or tells about, read through the step read driver as
// the post view reads them: coordinates and revolved die profiles that are no finite numbers, a count
// below zero, a pointer table that runs backwards, revolved dies facing outward and the flow grid of a
// file without a grid header.
#include "q3dsrf_writer.h"

#include "post/q3dsrf_driver.h"
#include "post/q3dsrf_entry.h"

#include "model/records/cutting_planes.h"
#include "model/records/iso_lines.h"
#include "model/records/post_record.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace {

std::string Refusal_Test_Path(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("q3dsrf_refusal_" + std::to_string(::getpid()) + "_" + name + ".q3dsrf"))
        .string();
}

class Q3DSRF_Step_Refusal : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override {
        Reset();
        for (const std::string& p : paths) std::filesystem::remove(p);
    }
    static void Reset() {
        CUT_Reset(CUT);
        ISO_Reset(ISO);
        PST_Reset(PST);
        PST.Mirror = PST_Mirror_Settings();
        Q3DSRF_Clear_State(Q3DSRF_Reader());
    }
    // Writes the file and opens it as the opening of a result does: the newest step shown.
    std::string Open(const std::string& name, const Q3D_Test_File& file) {
        const std::string path = Refusal_Test_Path(name);
        paths.push_back(path);
        EXPECT_TRUE(Q3D_Test_Write(path, file));
        Reset();
        PST.File.Set(path);
        Read_QUELM3D_Q3DSRF(path, "R");
        return path;
    }
    // Shows place `current` of the step list with field code `code`, reading its bodies.
    static void Show(const std::string& path, std::int32_t current, std::int32_t code) {
        PST.Step.Current = current;
        PST.Variable_Previous = PST.Variable;
        PST.Variable = Model_Word(static_cast<std::int16_t>(-code), 0);
        Read_QUELM3D_Q3DSRF(path, "R");
    }
    std::vector<std::string> paths;
};

// Two steps of blocks: step 10 (2 x 1 x 1, time 1) with `bad` applied, step 20 (1 x 1 x 1, time 2).
template <class Damage> Q3D_Test_File Refusal_Test_File(Damage bad) {
    Q3D_Test_File file;
    file.Steps.push_back(Q3D_Test_Mesh_Step(Q3D_Test_Hex_Block(2, 1, 1, 1.0), 10, 1.0));
    file.Steps.push_back(Q3D_Test_Mesh_Step(Q3D_Test_Hex_Block(1, 1, 1, 1.0), 20, 2.0));
    bad(file.Steps[0]);
    return file;
}

// A lower die of a cube of edge 1 at x 5 as a triangle mesh block (clockwise seen from outside, as the
// solver stores it).
Q3D_Test_Die_Block Refusal_Test_Cube_Die() {
    Q3D_Test_Die_Block die;
    die.Upper = false;
    const double corner[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                 {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    for (const auto& c : corner) die.Real_XYZ.insert(die.Real_XYZ.end(), {5 + c[0], c[1], c[2]});
    const std::int32_t outward[12][3] = {{1, 4, 3}, {1, 3, 2}, {5, 6, 7}, {5, 7, 8}, {1, 2, 6}, {1, 6, 5},
                                         {4, 8, 7}, {4, 7, 3}, {1, 5, 8}, {1, 8, 4}, {2, 3, 7}, {2, 7, 6}};
    for (const auto& t : outward) die.Real_Tri.insert(die.Real_Tri.end(), {t[2], t[1], t[0]});
    die.XYZ = die.Real_XYZ;
    die.Tri = die.Real_Tri;
    return die;
}

} // namespace

// A coordinate that is no finite number (NaN, +infinity, -infinity), of the workpiece, of a die or of a
// die temperature mesh, refuses the step: the post view keeps the bodies and the time of the step
// shown before, and the malformed-file box names the step, the body and the node, once per file.
TEST_F(Q3DSRF_Step_Refusal, CoordinatesThatAreNoFiniteNumbersRefuseTheStep) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* Name;
        int Where; // 0 workpiece, 1 die surface, 2 die temperature mesh
        int At;    // coordinate (from 0)
        double X;
        std::int32_t Code;
        const char* Told;
    };
    const Case cases[] = {
        {"workpiece NaN", 0, 3 * 4 + 2, std::nan(""), 5, "Step 10, Workpiece: the coordinates of node 5 are"},
        {"workpiece +inf", 0, 0, inf, 5, "Step 10, Workpiece: the coordinates of node 1 are"},
        {"workpiece -inf", 0, 3 * 11 + 1, -inf, 5, "Step 10, Workpiece: the coordinates of node 12 are"},
        {"die NaN", 1, 3 * 2, std::nan(""), 5, "Step 10, Lower Die 1: the coordinates of node 3 are"},
        {"die temperature mesh +inf", 2, 3 * 3 + 1, inf, 81,
         "Step 10, Lower Die 1: the coordinates of node 4 are"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Both steps hold the lower die and its temperature mesh; step 10's are damaged.
        const auto dress = [&](Q3D_Test_Step& s, bool damaged) {
            Q3D_Test_Die_Block die = Refusal_Test_Cube_Die();
            if (damaged && c.Where == 1) die.Real_XYZ[static_cast<std::size_t>(c.At)] = c.X;
            Q3D_Test_Add_Die_Surfaces(s, {die});
            Q3D_Test_Die_Mesh mesh;
            mesh.XYZ = {5, 0, 0, 6, 0, 0, 5, 1, 0, 5, 0, 1};
            mesh.Temperature = {20, 30, 40, 50};
            mesh.Tetra = {1, 2, 3, 4, 1, 1, 1, 1};
            if (damaged && c.Where == 2) mesh.XYZ[static_cast<std::size_t>(c.At)] = c.X;
            s.Die_Meshes.push_back(mesh);
            if (damaged && c.Where == 0) s.N[1][static_cast<std::size_t>(c.At)] = c.X;
        };
        Q3D_Test_File file = Refusal_Test_File([&](Q3D_Test_Step& s) { dress(s, true); });
        dress(file.Steps[1], false);
        const std::string path = Open(c.Name, file);
        ASSERT_EQ(PST.Step.nStep, 2);
        Show(path, 2, c.Code); // step 20, whole
        ASSERT_EQ(PST.nWPCS, 1);
        ASSERT_EQ(PST.WPCS(1).V3.nXYZ, 8);
        ASSERT_EQ(PST.Time, 2.0);
        Scoped_Hook_Recorder boxes;
        for (int read = 0; read < 2; ++read) {
            Show(path, 1, c.Code); // step 10, refused
            EXPECT_EQ(PST.nWPCS, 1);
            EXPECT_EQ(PST.WPCS(1).V3.nXYZ, 8);
            EXPECT_EQ(PST.WPCS(1).Range[1], 1.0);
            ASSERT_EQ(PST.nLDIE, 1); // step 20's die
            EXPECT_EQ(PST.LDIE(1).Range[0], 5.0);
            EXPECT_EQ(PST.Time, 1.0); // the heading names the step chosen
            for (int i = 1; i <= 3 * PST.WPCS(1).V3.nXYZ; ++i)
                ASSERT_TRUE(std::isfinite(PST.WPCS(1).V3.XYZ(i)));
        }
        ASSERT_EQ(boxes.Boxes.size(), 1u);
        const std::string& text = boxes.Boxes[0].Text;
        EXPECT_EQ(text.rfind("severe : Q3DSRF file is illegal", 0), 0u) << text;
        EXPECT_NE(text.find(std::string(c.Told) + " not finite numbers."), std::string::npos) << text;
        EXPECT_NE(text.find(path), std::string::npos) << text;
    }
}

// A symmetry surface of the newest step whose node is no finite number is refused at the opening of
// the result, naming the step, the plane as the die legend names it and the node: no plane is built
// from it and the mirror display finds no symmetry in place of a plane of no direction.
TEST_F(Q3DSRF_Step_Refusal, ASymmetrySurfaceThatIsNoFiniteNumberIsRefused) {
    const std::vector<Q3D_Test_Surface> planes = Q3D_Test_Quarter_Planes();
    const Q3D_Test_Surface &y0 = planes[0], &x0 = planes[1];
    for (const double bad : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(bad);
        Q3D_Test_Surface damaged = x0;
        damaged.XYZ[3 * 2 + 1] = bad; // node 3
        Q3D_Test_File file = Refusal_Test_File([&](Q3D_Test_Step& s) {
            Q3D_Test_Add_Symmetry_Surfaces(s, {y0, x0});
        });
        Q3D_Test_Add_Symmetry_Surfaces(file.Steps[1], {y0, damaged});
        Scoped_Hook_Recorder boxes;
        const std::string path = Open(std::isnan(bad) ? "symmetry_nan" : "symmetry_inf", file);
        EXPECT_EQ(PST.nSYMM, 0);
        EXPECT_EQ(PST.Mirror.nMax, 1);
        for (double p : PST.Mirror.P) EXPECT_TRUE(std::isfinite(p));
        ASSERT_EQ(boxes.Boxes.size(), 1u);
        const std::string& text = boxes.Boxes[0].Text;
        EXPECT_EQ(text.rfind("severe : Q3DSRF file is illegal", 0), 0u) << text;
        EXPECT_NE(text.find("Step 20, Plane_2: the coordinates of node 3 are not finite numbers."),
                  std::string::npos)
            << text;
    }
    // The same surfaces whole give both planes.
    Q3D_Test_File file = Refusal_Test_File([&](Q3D_Test_Step& s) {
        Q3D_Test_Add_Symmetry_Surfaces(s, {y0, x0});
    });
    Q3D_Test_Add_Symmetry_Surfaces(file.Steps[1], {y0, x0});
    Scoped_Hook_Recorder boxes;
    Open("symmetry_whole", file);
    EXPECT_EQ(PST.nSYMM, 2);
    EXPECT_TRUE(boxes.Boxes.empty());
}

// A revolved die of step 10 (the ring about the z axis, lower die 1 and die body 1) whose profile holds
// a value that is no finite number, or whose finite words give a profile point or a swept vertex that
// is none, refuses the step as the post view reads it: the ring of step 20 stays whole, and the box
// names the step, the die and the node (or the die body and its real), once per file.
TEST_F(Q3DSRF_Step_Refusal, ARevolvedDieProfileThatIsNoFiniteNumberRefusesTheStep) {
    struct Case {
        const char* Name;
        void (*Spoil)(Q3D_Test_Profile_Die&);
        const char* Told;
    };
    const Case cases[] = {
        {"segment radius NaN",
         [](Q3D_Test_Profile_Die& d) {
             d.Segments[2].Type = 1;
             d.Segments[2].Radius = std::nan("");
         },
         "Step 10, die body 1: real 215 is not a finite number."},
        {"arc point +inf",
         [](Q3D_Test_Profile_Die& d) {
             d.Segments[1].Type = 1;
             d.Segments[1].Radius = 1e308;
             d.Segments[1].Centre[0] = 1.5e308;
         },
         "Step 10, Lower Die 1: the coordinates of node 2 are not finite numbers."},
        {"swept vertex -inf",
         [](Q3D_Test_Profile_Die& d) {
             d = Q3D_Test_Polygon_Profile({0, 5, 10, 5, 10, 0.9e308, 0, 0.9e308});
             d.Upper = false;
             d.P1[0] = d.P2[0] = -1e308;
         },
         "Step 10, Lower Die 1: the coordinates of node 119 are not finite numbers."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto ring = [&](Q3D_Test_Step& s, bool damaged) {
            Q3D_Test_Profile_Die d = Q3D_Test_Polygon_Profile({0, 5, 10, 5, 10, 8, 0, 8});
            d.Upper = false;
            if (damaged) c.Spoil(d);
            Q3D_Test_Add_Die_Surfaces(s, {Q3D_Test_Profile_Block(d)});
        };
        Q3D_Test_File file = Refusal_Test_File([&](Q3D_Test_Step& s) { ring(s, true); });
        ring(file.Steps[1], false);
        const std::string path = Open(c.Name, file);
        ASSERT_EQ(PST.Step.nStep, 2);
        Show(path, 2, 5); // step 20, whole
        ASSERT_EQ(PST.nLDIE, 1);
        ASSERT_EQ(PST.LDIE(1).Q4.nFace, 90 * 4);
        Scoped_Hook_Recorder boxes;
        for (int read = 0; read < 2; ++read) {
            Show(path, 1, 5); // step 10, refused
            ASSERT_EQ(PST.nLDIE, 1);
            const Model& die = PST.LDIE(1);
            EXPECT_EQ(die.Q4.nFace, 90 * 4);
            EXPECT_EQ(die.Range[5], 10.0);
            for (int i = 1; i <= 3 * die.V3.nXYZ; ++i) ASSERT_TRUE(std::isfinite(die.V3.XYZ(i)));
        }
        ASSERT_EQ(boxes.Boxes.size(), 1u);
        const std::string& text = boxes.Boxes[0].Text;
        EXPECT_EQ(text.rfind("severe : Q3DSRF file is illegal", 0), 0u) << text;
        EXPECT_NE(text.find(c.Told), std::string::npos) << text;
    }
}

// A header count below zero refuses the step with the malformed-file box naming the count, instead of
// showing no workpiece with the time of the step before; with the Mother Ring switch on its counts
// are the ones that count.
TEST_F(Q3DSRF_Step_Refusal, CountsBelowZeroRefuseTheStep) {
    struct Case {
        const char* Name;
        std::int32_t Ring;
        std::int32_t NUMNP, NUMEL, NUMNPRING;
        const char* Told; // nullptr: the step reads
    };
    const Case cases[] = {
        {"NUMNP -5", 0, -5, 2, 0, "Step 10: NUMNP is -5, outside 0 to 2147483647."},
        {"NUMEL -1", 0, 12, -1, 0, "Step 10: NUMEL is -1, outside 0 to 2147483647."},
        {"NUMNPRING -5 on the Mother Ring", 1, 12, 2, -5,
         "Step 10: NUMNPRING is -5, outside 0 to 2147483647."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = Open(c.Name, Refusal_Test_File([&](Q3D_Test_Step& s) {
                                          s.NUMNP = c.NUMNP;
                                          s.NUMEL = c.NUMEL;
                                          s.NUMNPRING = c.NUMNPRING;
                                      }));
        Show(path, 2, 5);
        ASSERT_EQ(PST.Time, 2.0);
        PST.Ring_Switch = c.Ring;
        Scoped_Hook_Recorder boxes;
        Show(path, 1, 5);
        EXPECT_EQ(PST.nWPCS, 1);
        EXPECT_EQ(PST.WPCS(1).V3.nXYZ, 8);
        EXPECT_EQ(PST.Time, 1.0); // the heading names the step chosen
        ASSERT_EQ(boxes.Boxes.size(), 1u);
        EXPECT_NE(boxes.Boxes[0].Text.find(c.Told), std::string::npos) << boxes.Boxes[0].Text;
    }
}

// A pointer table that runs backwards for the shown field tells so with the section-length box once
// per file, where the field used to be emptied without a word.
TEST_F(Q3DSRF_Step_Refusal, APointerTableRunningBackwardsIsTold) {
    const std::string path = Open("backwards", Refusal_Test_File([](Q3D_Test_Step& s) {
                                      s.N[8].assign(12, 900.0); // the workpiece temperature
                                      s.N[9].assign(1, 0.0);
                                      s.Pointer_Override[{static_cast<int>(Q3D_Test_Family::N), 9}] = 1;
                                  }));
    Scoped_Hook_Recorder boxes;
    Show(path, 1, 80);
    ASSERT_EQ(PST.nWPCS, 1);
    EXPECT_EQ(PST.WPCS(1).R1.nVal, 0);
    ASSERT_EQ(boxes.Boxes.size(), 1u);
    EXPECT_EQ(boxes.Boxes[0].Text.rfind("N(9) - N(8) < NUMNP\r\r", 0), 0u) << boxes.Boxes[0].Text;
    Show(path, 1, 80);
    EXPECT_EQ(boxes.Boxes.size(), 1u);
}

// A revolved die read from a result faces outward (its volume positive, every normal away from the
// axis on its outer mantle), whichever way its profile runs, and so does a closed triangle die.
TEST_F(Q3DSRF_Step_Refusal, ClosedDiesFaceOutward) {
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "profile run the other way" : "profile as written");
        std::vector<double> corners = {0, 5, 10, 5, 10, 8, 0, 8};
        if (reversed) corners = {0, 8, 10, 8, 10, 5, 0, 5};
        Q3D_Test_Profile_Die ring = Q3D_Test_Polygon_Profile(corners);
        ring.Upper = true;
        Q3D_Test_File file;
        Q3D_Test_Step step = Q3D_Test_Mesh_Step(Q3D_Test_Hex_Block(1, 1, 1, 1.0), 10, 1.0);
        Q3D_Test_Add_Die_Surfaces(step, {Q3D_Test_Profile_Block(ring), Refusal_Test_Cube_Die()});
        file.Steps.push_back(step);
        const std::string path = Open(reversed ? "reversed" : "written", file);
        Show(path, 1, 5);
        ASSERT_EQ(PST.nUDIE, 1);
        ASSERT_EQ(PST.nLDIE, 1);
        const Model& die = PST.UDIE(1);
        const double volume = 0.5 * 90 * std::sin(2 * M_PI / 90) * (8.0 * 8.0 - 5.0 * 5.0) * 10.0;
        EXPECT_NEAR(die.Volume, volume, 1e-6 * volume);
        int outer = 0;
        for (int f = 1; f <= die.Q4.nFace; ++f) {
            if (die.Q4.Type(f) <= 0) continue;
            double g[3] = {};
            for (int k = 1; k <= 4; ++k)
                for (int x = 0; x < 3; ++x) g[x] += die.V3.XYZ(3 * die.Q4.Face(4 * (f - 1) + k) - 2 + x) / 4;
            const double r = std::hypot(g[0], g[1]);
            if (r < 7.9) continue; // the outer mantle (r 8) only
            ++outer;
            EXPECT_GT((g[0] * die.Q4.Norm(3 * f - 2) + g[1] * die.Q4.Norm(3 * f - 1)) / r, 0.9)
                << "face " << f;
        }
        EXPECT_EQ(outer, 90);
        EXPECT_NEAR(PST.LDIE(1).Volume, 1.0, 1e-9);
    }
}

// A file of version 18 holds no grid header: the flow grid takes its counts from the step the first
// look loads (its position section and its cell section), so the grid and the flow lines of a step
// are read as in the files with a header.
TEST_F(Q3DSRF_Step_Refusal, FlowGridOfAVersionEighteenFile) {
    Q3D_Test_File file;
    file.Version = 18;
    file.Grid.Present = true;
    file.Grid.XYZ = {0, 0, 0, 1, 0, 0, 2, 0, 0, 0, 1, 0, 1, 1, 0, 2, 1, 0};
    file.Grid.Cells = {1, 2, 5, 0, 1, 5, 4, 0};
    for (const std::int32_t number : {5, 6}) {
        Q3D_Test_Step step = Q3D_Test_Mesh_Step(Q3D_Test_Hex_Block(2, 1, 1, 1.0), number, 0.25 * number);
        step.N[36] = file.Grid.XYZ;
        for (std::size_t i = 2; i < step.N[36].size(); i += 3) step.N[36][i] += number;
        step.W6[10] = file.Grid.Cells;
        file.Steps.push_back(step);
    }
    Scoped_Hook_Recorder boxes;
    const std::string path = Open("version18", file);
    EXPECT_EQ(PST.Flow3D.nPoint, 6);
    EXPECT_EQ(PST.Flow3D.nTria, 2);
    Show(path, 2, 10);
    ASSERT_EQ(PST.Flow3D.nPoint2, 6);
    EXPECT_EQ(PST.Flow3D.Point2(3), 6.0); // point 1 of step 6 at z 6
    EXPECT_TRUE(boxes.Boxes.empty()) << boxes.Boxes[0].Text;
}
