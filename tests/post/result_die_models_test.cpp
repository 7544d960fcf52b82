// The die bodies of a result step from its die tables: triangulated dies (real and analysis mesh,
// room for mirror copies, triangles naming missing nodes), revolved dies (profile points of lines and
// arcs, the swept mesh against its numbering, volume, axis snap, degenerate quadrilaterals, the turn
// by the motion table, the profile node limit), the counting of blocks and the build switch, transfer
// and cooling steps, and the tables read from a written result file.
#include "post/result_die_models.h"

#include "base/parallel_parts.h"
#include "model/module_init.h"
#include "model/records/post_record.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "post/q3dsrf_dies.h"
#include "post/q3dsrf_entry.h"
#include "post/q3dsrf_file.h"
#include "post/result_surface.h"
#include "q3dsrf_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr double DIE_TEST_PI = 3.141592653589793;

// A cube of edge h at the origin as a die block stores it: each triangle clockwise seen from outside
// (the build turns it over to face outward).
void Die_Test_Cube(double h, std::vector<double>& xyz, std::vector<std::int32_t>& tri) {
    xyz.clear();
    const double corner[8][3] = {{0, 0, 0}, {h, 0, 0}, {h, h, 0}, {0, h, 0},
                                 {0, 0, h}, {h, 0, h}, {h, h, h}, {0, h, h}};
    for (const auto& c : corner) xyz.insert(xyz.end(), {c[0], c[1], c[2]});
    const std::int32_t outward[12][3] = {{1, 4, 3}, {1, 3, 2}, {5, 6, 7}, {5, 7, 8}, {1, 2, 6}, {1, 6, 5},
                                         {4, 8, 7}, {4, 7, 3}, {1, 5, 8}, {1, 8, 4}, {2, 3, 7}, {2, 7, 6}};
    tri.clear();
    for (const auto& t : outward) tri.insert(tri.end(), {t[2], t[1], t[0]});
}

Q3D_Test_Die_Block Die_Test_Mesh_Die(bool upper, std::int32_t build, double real_h, double analysis_h) {
    Q3D_Test_Die_Block d;
    d.Upper = upper;
    d.Build = build;
    d.Tol = 0.25;
    Die_Test_Cube(analysis_h, d.XYZ, d.Tri);
    Die_Test_Cube(real_h, d.Real_XYZ, d.Real_Tri);
    return d;
}

// Die arrays of their own, as a step import keeps them.
struct Die_Test_Bodies {
    Model_Array Upper, Lower;
    std::int32_t nUpper = 0, nLower = 0;
    Q3DSRF_Unit Unit;
    Die_Model_Target Target(std::int32_t version = 20) {
        Die_Model_Target t;
        t.Upper = &Upper;
        t.nUpper = &nUpper;
        t.Lower = &Lower;
        t.nLower = &nLower;
        t.Version = version;
        t.Unit = &Unit;
        return t;
    }
    void Build(const Q3D_Test_Die_Sections& s, Die_Model_Target t) {
        const auto n = static_cast<std::int32_t>(s.D.size() / static_cast<std::size_t>(s.NR)) - 1;
        Build_Die_Models(t, s.D, s.E, n, s.NR, s.NI);
    }
    void Build(const std::vector<Q3D_Test_Die_Block>& dies, std::int32_t version = 20) {
        Build(Q3D_Test_Die_Surface_Sections(dies), Target(version));
    }
};

class ResultDieModels : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_PST(0);
        Log_Capture(&log);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        Init_Module_PST(0);
        PST.Die_Mode = 0; // the display switch outlives the module's initialisation
    }
    int Log_Lines(const std::string& part) const {
        int n = 0;
        for (const auto& line : log) n += line.find(part) != std::string::npos;
        return n;
    }
    std::vector<std::string> log;
};

// A closed cube of edge h: counts, extent, volume and outward unit normals.
void Die_Test_Expect_Cube(const Model& die, double h) {
    EXPECT_EQ(die.Kind, 5);
    EXPECT_EQ(die.Dim, 3);
    EXPECT_EQ(die.V3.nXYZ, 8);
    EXPECT_EQ(die.T3.nFace, 12);
    EXPECT_EQ(die.E2.nEdge, 18);
    EXPECT_EQ(die.Q4.nFace, 0);
    EXPECT_EQ(die.Line_Point.nLinePt, 0);
    EXPECT_EQ(die.nOpen, 0);
    EXPECT_EQ(die.nMulti, 0);
    const double range[6] = {0, h, 0, h, 0, h};
    for (int c = 0; c < 6; ++c) EXPECT_DOUBLE_EQ(die.Range[c], range[c]) << c;
    EXPECT_NEAR(die.Volume, h * h * h, 1e-12);
    for (int f = 1; f <= die.T3.nFace; ++f) {
        double centre[3] = {};
        for (int k = 0; k < 3; ++k)
            for (int c = 0; c < 3; ++c)
                centre[c] += die.V3.XYZ(3 * (die.T3.Face(3 * (f - 1) + 1 + k) - 1) + 1 + c) / 3;
        double dot = 0, len = 0;
        for (int c = 0; c < 3; ++c) {
            const double n = die.T3.Norm(3 * (f - 1) + 1 + c);
            dot += n * (centre[c] - h / 2);
            len += n * n;
        }
        EXPECT_NEAR(len, 1.0, 1e-12) << f;
        EXPECT_GT(dot, 0.0) << "face " << f << " faces inward";
    }
}

TEST_F(ResultDieModels, TriangulatedDieTakesTheMeshOfTheVersionAndSwitch) {
    struct Case {
        std::int32_t Version;
        bool Analysis;
        double Edge;
    } cases[] = {{20, false, 2.0}, {20, true, 1.0}, {13, false, 2.0}, {12, false, 1.0}, {12, true, 1.0}};
    for (const Case& c : cases) {
        Die_Test_Bodies b;
        Die_Model_Target t = b.Target(c.Version);
        t.Analysis_Die = c.Analysis;
        b.Build(Q3D_Test_Die_Surface_Sections({Die_Test_Mesh_Die(true, 1, 2.0, 1.0)}), t);
        ASSERT_EQ(b.nUpper, 1) << c.Version;
        EXPECT_EQ(b.nLower, 0);
        SCOPED_TRACE(testing::Message() << "version " << c.Version << " analysis " << c.Analysis);
        Die_Test_Expect_Cube(b.Upper(1), c.Edge);
        EXPECT_EQ(b.Upper(1).Measure_2, 0.25);
        // The first block triangle (3, 4, 1) turned over.
        EXPECT_EQ(b.Upper(1).T3.Face(1), 1);
        EXPECT_EQ(b.Upper(1).T3.Face(2), 4);
        EXPECT_EQ(b.Upper(1).T3.Face(3), 3);
    }
}

TEST_F(ResultDieModels, RotatingFlagFromTheMotionTable) {
    struct Case {
        std::vector<double> Motion;
        std::int32_t Rows; // I[21]; -1 the rows given
        std::uint8_t Rotating;
    } cases[] = {
        {{0, 0.5, 0, 0, 0, 10, 0.5, 0, 0, 0}, 0, 0},
        {{0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 20, 0.3, 0, 0, 0}, -1, 1},
        {{0, 4.5e-13, 0, 0, 0, 10, -4.5e-13, 0, 0, 0}, -1, 0},
        {{0, 0, 0, 0, 0, 10, 0.3, 0, 0, 0}, 1, 0},
    };
    for (const Case& c : cases) {
        Q3D_Test_Die_Block d = Die_Test_Mesh_Die(false, 1, 1.0, 1.0);
        d.Motion = c.Motion;
        if (c.Rows >= 0) d.Int_Words[21] = c.Rows;
        Die_Test_Bodies b;
        b.Build({d});
        ASSERT_EQ(b.nLower, 1);
        EXPECT_EQ(b.Lower(1).Model_Flag, c.Rotating) << c.Motion.size() / 5 << " rows, I[21] " << c.Rows;
    }
}

TEST_F(ResultDieModels, MirrorRoomForTheCopiesOfTheShownDies) {
    // The post view's target: four copies of the upper dies shown, two of the lower dies.
    PST.Mirror.On = 1;
    PST.Mirror.UDIE = Model_Word(0, 4);
    PST.Mirror.LDIE = Model_Word(0, 2);
    Q3DSRF_Reader().Dir.JVERSION = 20;
    const auto s = Q3D_Test_Die_Surface_Sections(
        {Die_Test_Mesh_Die(true, 1, 2.0, 1.0), Die_Test_Mesh_Die(false, 1, 3.0, 1.0)});
    PST_Build_Die_Bodies(s.D, s.E, 2, s.NR, s.NI);
    ASSERT_EQ(PST.nUDIE, 1);
    ASSERT_EQ(PST.nLDIE, 1);
    struct Case {
        const Model& Die;
        int Copies;
        double Edge;
    } cases[] = {{PST.UDIE(1), 4, 2.0}, {PST.LDIE(1), 2, 3.0}};
    for (const Case& c : cases) {
        Die_Test_Expect_Cube(c.Die, c.Edge);
        EXPECT_EQ(c.Die.V3.Item_Flag.Count(), 8 * c.Copies);
        EXPECT_EQ(c.Die.V3.XYZ.Count(), 24 * c.Copies);
        EXPECT_EQ(c.Die.T3.Item_Flag.Count(), 12 * c.Copies);
        EXPECT_EQ(c.Die.T3.Face.Count(), 36 * c.Copies);
        EXPECT_GE(c.Die.E2.Item_Flag.Count(), 36 * c.Copies);
        EXPECT_GE(c.Die.E2.Edge.Count(), 72 * c.Copies);
    }
    // The mirror display off: one copy; the lists of the earlier step are kept, not shrunk.
    PST.Mirror.On = 0;
    PST_Build_Die_Bodies(s.D, s.E, 2, s.NR, s.NI);
    EXPECT_EQ(PST.UDIE(1).V3.Item_Flag.Count(), 32);
    EXPECT_EQ(PST.UDIE(1).V3.nXYZ, 8);
    // The analysis-die switch of the post view picks the other mesh.
    PST.Die_Mode = 1;
    PST_Build_Die_Bodies(s.D, s.E, 2, s.NR, s.NI);
    Die_Test_Expect_Cube(PST.UDIE(1), 1.0);
}

TEST_F(ResultDieModels, TrianglesNamingMissingNodesAreDroppedWithOneLogLine) {
    Q3D_Test_Die_Block d = Die_Test_Mesh_Die(true, 1, 1.0, 1.0);
    d.Real_Tri.insert(d.Real_Tri.end(), {1, 0, 2, 3, 9, 1, -4, 2, 3});
    Die_Test_Bodies b;
    b.Build({d});
    ASSERT_EQ(b.nUpper, 1);
    Die_Test_Expect_Cube(b.Upper(1), 1.0);
    EXPECT_EQ(Log_Lines("die triangles dropped"), 1);
    // A mesh whose counts run past its block builds an empty die, counted.
    Q3D_Test_Die_Block big = Die_Test_Mesh_Die(true, 1, 1.0, 1.0);
    big.Int_Words[12] = 1000000;
    b.Build({big});
    ASSERT_EQ(b.nUpper, 1);
    EXPECT_EQ(b.Upper(1).V3.nXYZ, 0);
    EXPECT_EQ(b.Upper(1).T3.nFace, 0);
    EXPECT_EQ(Log_Lines("die mesh beyond its die block"), 1);
    // Blocks too short to hold the real-die mesh at all (its place lies before the block).
    std::vector<double> R(2 * 100, 1.0);
    std::vector<std::int32_t> I(2 * 30, 1);
    Model die;
    Build_Triangulated_Die(R, I, 2, 100, 30, die, false, 20, 1);
    EXPECT_EQ(die.V3.nXYZ, 0);
    EXPECT_EQ(die.T3.nFace, 0);
    EXPECT_EQ(Log_Lines("die mesh beyond its die block"), 2);
}

// A die whose edge (1, 2) carries 3 to 5 triangles, as a fan about the x axis: the edge keeps its first
// two triangles and is of more faces (9001); the model counts every triangle beyond the second; one
// log line names the one edge. The fan's far nodes numbered next to the edge, or far beyond it (the
// build then orders the vertex pairs instead of filling buckets by vertex).
TEST_F(ResultDieModels, TrianglesBeyondTheSecondOnAnEdgeAreCounted) {
    for (const int first_apex : {3, 100000})
        for (const int fan : {3, 4, 5}) {
            SCOPED_TRACE(testing::Message() << fan << " triangles, apex from node " << first_apex);
            Q3D_Test_Die_Block d;
            d.XYZ.assign(3 * static_cast<std::size_t>(first_apex - 1 + fan), 0.0);
            d.XYZ[3] = 1.0;
            for (int k = 0; k < fan; ++k) {
                const double a = 2.0 * 3.141592653589793 * k / fan;
                const std::size_t at = 3 * static_cast<std::size_t>(first_apex - 1 + k);
                d.XYZ[at] = 0.5, d.XYZ[at + 1] = std::cos(a), d.XYZ[at + 2] = std::sin(a);
                d.Tri.insert(d.Tri.end(), {1, 2, first_apex + k});
            }
            d.Real_XYZ = d.XYZ;
            d.Real_Tri = d.Tri;
            Die_Test_Bodies b;
            log.clear();
            b.Build({d});
            ASSERT_EQ(b.nUpper, 1);
            const Model& die = b.Upper(1);
            ASSERT_EQ(die.T3.nFace, fan);
            ASSERT_EQ(die.E2.Edge(1), 1);
            ASSERT_EQ(die.E2.Edge(2), 2);
            EXPECT_EQ(die.E2.Type(1), 9001);
            EXPECT_EQ(die.E2.Face(1), 1);
            EXPECT_EQ(die.E2.Face(2), 2);
            EXPECT_EQ(die.nMulti, fan - 2);
            EXPECT_EQ(Log_Lines("T3.Edge -> E2.Face 9001: 1 edges"), 1);
        }
}

TEST_F(ResultDieModels, KeptTrianglesStayInFileOrderOnAnyThreadCount) {
    // Bad triangles before, among and after the cube's: the kept ones close up in file order, turned.
    Q3D_Test_Die_Block d = Die_Test_Mesh_Die(true, 1, 1.0, 1.0);
    std::vector<std::int32_t> tri = {0, 1, 2};
    tri.insert(tri.end(), d.Real_Tri.begin(), d.Real_Tri.begin() + 15);
    tri.insert(tri.end(), {1, 9, 2, 3, 2, -1});
    tri.insert(tri.end(), d.Real_Tri.begin() + 15, d.Real_Tri.end());
    tri.insert(tri.end(), {8, 8, 10});
    d.Real_Tri = tri;
    const Q3D_Test_Die_Sections s = Q3D_Test_Die_Surface_Sections({d});
    std::vector<std::int32_t> expected;
    for (std::size_t f = 0; f < d.Real_Tri.size(); f += 3)
        if (std::min({tri[f], tri[f + 1], tri[f + 2]}) >= 1 &&
            std::max({tri[f], tri[f + 1], tri[f + 2]}) <= 8)
            expected.insert(expected.end(), {tri[f + 2], tri[f + 1], tri[f]});
    ASSERT_EQ(expected.size(), 36u);
    std::vector<double> normals;
    for (const int threads : {1, 3, 8}) {
        SCOPED_TRACE(threads);
        Set_Parallel_Threads(threads);
        Set_Parallel_Short_Runs(threads > 1);
        Model die;
        Build_Triangulated_Die(s.D, s.E, 1, s.NR, s.NI, die, false, 20, 1);
        ASSERT_EQ(die.T3.nFace, 12);
        EXPECT_EQ(std::vector<std::int32_t>(die.T3.Face.Data(), die.T3.Face.Data() + 36), expected);
        const std::vector<double> n(die.T3.Norm.Data(), die.T3.Norm.Data() + 36);
        if (threads == 1) normals = n;
        EXPECT_EQ(n, normals);
        for (int c = 1; c <= 24; ++c) EXPECT_EQ(die.V3.XYZ(c), d.Real_XYZ[c - 1]) << c;
    }
    Set_Parallel_Threads(0);
    Set_Parallel_Short_Runs(false);
}

TEST_F(ResultDieModels, BlocksCountedAndBuiltByTheirWords) {
    std::vector<Q3D_Test_Die_Block> dies;
    dies.push_back(Die_Test_Mesh_Die(true, 1, 1.0, 1.0));
    Q3D_Test_Die_Block other = Die_Test_Mesh_Die(true, 3, 1.0, 1.0);
    other.Int_Words[4] = 5; // not a die of the step: no slot, no count
    dies.push_back(other);
    Q3D_Test_Die_Block kind3 = Die_Test_Mesh_Die(true, 1, 1.0, 1.0);
    kind3.Kind = 3; // counted for the array, never given a slot
    dies.push_back(kind3);
    dies.push_back(Die_Test_Mesh_Die(true, -2, 2.0, 2.0));  // upper, negative switch: empty
    dies.push_back(Die_Test_Mesh_Die(false, -2, 3.0, 3.0)); // lower, negative switch: built
    dies.push_back(Die_Test_Mesh_Die(false, 0, 1.0, 1.0));  // lower, switch 0: empty
    Q3D_Test_Die_Block five = Die_Test_Mesh_Die(false, 4, 4.0, 4.0);
    five.Kind = 5;
    dies.push_back(five);
    Die_Test_Bodies b;
    b.Build(dies);
    EXPECT_EQ(b.Upper.Count(), 3);
    ASSERT_EQ(b.nUpper, 2);
    Die_Test_Expect_Cube(b.Upper(1), 1.0);
    EXPECT_EQ(b.Upper(2).V3.nXYZ, 0);
    EXPECT_EQ(b.Upper(2).Kind, 5);
    EXPECT_EQ(b.Upper(2).Volume, 0.0);
    ASSERT_EQ(b.nLower, 3);
    Die_Test_Expect_Cube(b.Lower(1), 3.0);
    EXPECT_EQ(b.Lower(2).T3.nFace, 0);
    Die_Test_Expect_Cube(b.Lower(3), 4.0);
}

TEST_F(ResultDieModels, TransferAndCoolingStepsEmptyBothKindsOfDie) {
    const std::vector<Q3D_Test_Die_Block> dies = {Die_Test_Mesh_Die(true, 1, 1.0, 1.0),
                                                  Die_Test_Mesh_Die(true, 1, 2.0, 2.0),
                                                  Die_Test_Mesh_Die(false, 1, 3.0, 3.0)};
    const auto s = Q3D_Test_Die_Surface_Sections(dies);
    struct Case {
        std::int32_t Kind;
        bool Shown;
    } cases[] = {{0, true}, {1, true}, {2, false}, {3, false}};
    for (const Case& c : cases) {
        Die_Test_Bodies b;
        b.Build(dies);
        ASSERT_EQ(b.nUpper, 2);
        ASSERT_EQ(b.nLower, 1);
        b.Upper(1).V3.kXYZ = 8; // kept counts of the mirror pass, zeroed with the counts
        b.Upper(1).T3.kFace = 12;
        Die_Model_Target t = b.Target();
        t.Test_Step_Kind = true;
        t.Step_Kind = c.Kind;
        b.Build(s, t);
        SCOPED_TRACE(testing::Message() << "step kind " << c.Kind);
        // Shown or emptied, the dies keep their slots (a run of such steps shows none of them).
        EXPECT_EQ(b.nUpper, 2);
        EXPECT_EQ(b.nLower, 1);
        for (const Model* die : {&b.Upper(1), &b.Upper(2), &b.Lower(1)}) {
            EXPECT_EQ(die->V3.nXYZ, c.Shown ? 8 : 0);
            EXPECT_EQ(die->T3.nFace, c.Shown ? 12 : 0);
            EXPECT_EQ(die->E2.nEdge, c.Shown ? 18 : 0);
            EXPECT_EQ(die->Kind, 5);
        }
        EXPECT_EQ(b.Upper(1).V3.kXYZ, 0);
        EXPECT_EQ(b.Upper(1).T3.kFace, 0);
        // The same step with no dies shown before builds its dies.
        Die_Test_Bodies fresh;
        Die_Model_Target ft = fresh.Target();
        ft.Test_Step_Kind = true;
        ft.Step_Kind = c.Kind;
        fresh.Build(s, ft);
        EXPECT_EQ(fresh.nUpper, 2);
        EXPECT_EQ(fresh.nLower, 1);
    }
    // The post view reads the kind from the shown step's packed word.
    PST_Resize_Step_Directory(PST.Step, 2);
    PST.Step.nStep = 2;
    PST.Step.Current = 2;
    PST.Step.Stage_Word(2) = Model_Word(1, 2);
    const Die_Model_Target pt = PST_Die_Model_Target();
    EXPECT_TRUE(pt.Test_Step_Kind);
    EXPECT_EQ(pt.Step_Kind, 2);
    EXPECT_EQ(pt.Upper_Copies, 1);
    EXPECT_EQ(pt.Upper, &PST.UDIE);
}

// Shown one after the other from the post view, as the play runs through them: a forming step shows
// its dies, and none of a run of cooling or transfer steps after it shows one, the second of the run
// as little as the first.
TEST_F(ResultDieModels, ARunOfTransferOrCoolingStepsShowsNoDieInAnyOfThem) {
    struct Case {
        const char* Name;
        std::int32_t Packed_Kind; // of steps 11 to 13
    } cases[] = {{"cooling", 201}, {"transfer", 101}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Q3D_Test_File file;
        for (std::int32_t s = 10; s <= 13; ++s) {
            Q3D_Test_Step step = Q3D_Test_Mesh_Step(Q3D_Test_Hex_Block(1, 1, 1, 1.0), s, 0.5 * s);
            step.Packed_Kind = s == 10 ? 1 : c.Packed_Kind;
            Q3D_Test_Add_Die_Surfaces(
                step, {Die_Test_Mesh_Die(true, 1, 2.0, 1.0), Die_Test_Mesh_Die(false, 1, 3.0, 1.0)});
            file.Steps.push_back(step);
        }
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("result_die_models_run_" + std::to_string(::getpid()) + ".q3dsrf"))
                                     .string();
        ASSERT_TRUE(Q3D_Test_Write(path, file));
        Init_Module_PST(0);
        PST.File.Set(path);
        Read_QUELM3D_Q3DSRF(path, "R"); // the step list
        ASSERT_EQ(PST.Step.nStep, 4);
        for (std::int32_t k = 1; k <= 4; ++k) {
            SCOPED_TRACE(testing::Message() << "step " << PST.Step.Step_Number(k));
            PST.Step.Current = k;
            PST.Variable = Model_Word(-5, 0);
            Read_QUELM3D_Q3DSRF(path, "R");
            std::int32_t faces = 0;
            for (std::int32_t d = 1; d <= std::min(PST.nUDIE, PST.UDIE.Count()); ++d)
                faces += PST.UDIE(d).T3.nFace;
            for (std::int32_t d = 1; d <= std::min(PST.nLDIE, PST.LDIE.Count()); ++d)
                faces += PST.LDIE(d).T3.nFace;
            EXPECT_EQ(faces, k == 1 ? 24 : 0);
        }
        std::filesystem::remove(path);
    }
}

TEST_F(ResultDieModels, TablesShorterThanTheirBlocksBuildNothing) {
    const auto s = Q3D_Test_Die_Surface_Sections({Die_Test_Mesh_Die(true, 1, 1.0, 1.0)});
    Die_Test_Bodies b;
    Die_Model_Target t = b.Target();
    Build_Die_Models(t, s.D, s.E, 3, s.NR, s.NI); // three blocks claimed, one slice and a half held
    EXPECT_EQ(b.nUpper, 0);
    EXPECT_EQ(b.nLower, 0);
    EXPECT_EQ(Log_Lines("die tables shorter"), 1);
}

// ---------------------------------------------------------------------------------------------
// Revolved dies.

Q3D_Test_Die_Sections Die_Test_Profile_Sections(const Q3D_Test_Profile_Die& die) {
    return Q3D_Test_Die_Surface_Sections({Q3D_Test_Profile_Block(die)});
}

std::vector<double> Die_Test_Points(const Q3D_Test_Profile_Die& die, std::vector<std::int32_t>& flags) {
    const auto s = Die_Test_Profile_Sections(die);
    std::vector<double> points;
    Die_Profile_Points(s.D, s.E, 1, s.NR, s.NI, points, flags);
    return points;
}

TEST_F(ResultDieModels, ProfileOfStraightSegmentsGivesItsCorners) {
    std::vector<std::int32_t> flags;
    const auto points = Die_Test_Points(Q3D_Test_Polygon_Profile({0, 5, 10, 5, 10, 8, 0, 8}), flags);
    // The first segment's start is not listed; every corner ends a segment.
    EXPECT_EQ(points, (std::vector<double>{10, 5, 10, 8, 0, 8, 0, 5}));
    EXPECT_EQ(flags, (std::vector<std::int32_t>{2, 2, 2, 2}));
    // A corner within the point tolerance (0.0001) of the last one is dropped; its end mark moves to
    // the point kept. The first two points are always kept.
    const auto near =
        Die_Test_Points(Q3D_Test_Polygon_Profile({0, 5, 10, 5, 10, 8, 10.00001, 8, 0, 8}), flags);
    EXPECT_EQ(near, (std::vector<double>{10, 5, 10, 8, 0, 8, 0, 5}));
    EXPECT_EQ(flags, (std::vector<std::int32_t>{2, 2, 2, 2}));
}

TEST_F(ResultDieModels, ArcsOfTheProfile) {
    struct Case {
        const char* Name;
        Q3D_Test_Profile_Segment Arc;
        double Shortest;
        std::size_t Points;
        double Through[2]; // a point the arc passes, at Points_At
        std::size_t Through_At;
    } cases[] = {
        // A quarter circle of radius 10 in a profile of size 100: 15.707963 * 90 / 100 * 10 = 141.37.
        // Point 47 lies at 47 * 90 / 141 = 30 degrees.
        {"quarter counter-clockwise",
         {1, 10, {50, 50}, {60, 50}, {50, 60}},
         0.001,
         141,
         {58.6602540378, 55},
         46},
        // Clockwise from s to t: three quarters, 360 steps (the most) of 0.75 degrees.
        {"three quarters clockwise", {2, 10, {50, 50}, {60, 50}, {50, 60}}, 0.001, 360, {50, 40}, 119},
        // Shorter than the shortest length: one step, its end point.
        {"short",
         {1, 10, {50, 50}, {60, 50}, {50 + 10 * std::cos(0.1), 50 + 10 * std::sin(0.1)}},
         2,
         1,
         {50 + 10 * std::cos(0.1), 50 + 10 * std::sin(0.1)},
         0},
        // A radius below the shortest length: left out.
        {"small radius", {1, 10, {50, 50}, {60, 50}, {50, 60}}, 11, 0, {0, 0}, 0},
        // Start and end the same: no sweep, one step.
        {"no sweep", {1, 10, {50, 50}, {60, 50}, {60, 50}}, 0.001, 1, {60, 50}, 0},
    };
    for (const Case& c : cases) {
        Q3D_Test_Profile_Die die;
        die.Nodes = {0, 0, 100, 0, 100, 100};
        die.Segments = {c.Arc};
        die.Shortest = c.Shortest;
        std::vector<std::int32_t> flags;
        const auto points = Die_Test_Points(die, flags);
        SCOPED_TRACE(c.Name);
        ASSERT_EQ(flags.size(), c.Points);
        if (c.Points == 0) continue;
        EXPECT_NEAR(points[2 * (c.Points - 1)], c.Arc.End[0], 1e-9);
        EXPECT_NEAR(points[2 * (c.Points - 1) + 1], c.Arc.End[1], 1e-9);
        EXPECT_NEAR(points[2 * c.Through_At], c.Through[0], 1e-6);
        EXPECT_NEAR(points[2 * c.Through_At + 1], c.Through[1], 1e-6);
        EXPECT_EQ(flags.back(), 2);
        for (std::size_t i = 0; i + 1 < flags.size(); ++i) ASSERT_EQ(flags[i], 1) << i;
        for (std::size_t i = 0; i < flags.size(); ++i)
            ASSERT_NEAR(std::hypot(points[2 * i] - 50, points[2 * i + 1] - 50), 10.0, 1e-9) << i;
    }
    // An arc left out marks nothing: the straight segment before it keeps its end mark only.
    Q3D_Test_Profile_Die die;
    die.Nodes = {0, 0, 100, 0, 100, 100};
    die.Segments = {{3, 0, {}, {0, 0}, {100, 0}},
                    {1, 0.00001, {100, 1}, {100, 0}, {100, 2}},
                    {3, 0, {}, {100, 0}, {100, 100}}};
    std::vector<std::int32_t> flags;
    EXPECT_EQ(Die_Test_Points(die, flags), (std::vector<double>{100, 0, 100, 100}));
    EXPECT_EQ(flags, (std::vector<std::int32_t>{2, 2}));
}

// Vertex v(i, j) of a sweep of np profile points (both closed rings).
std::int32_t Die_Test_V(std::int32_t i, std::int32_t j, std::int32_t np) {
    i = (i - 1 + np) % np + 1;
    j = (j - 1 + 90) % 90 + 1;
    return i + (j - 1) * np;
}

TEST_F(ResultDieModels, SweptMeshOfThreePointsFollowsItsNumbering) {
    // Profile (u, r) about the z axis: a model point is (r cos a, r sin a, u).
    Die_Test_Bodies b;
    b.Build({Q3D_Test_Profile_Block(Q3D_Test_Polygon_Profile({5, 8, 0, 5, 10, 5}))});
    ASSERT_EQ(b.nUpper, 1);
    const Model& die = b.Upper(1);
    const std::int32_t np = 3;
    EXPECT_EQ(die.V3.nXYZ, 270);
    EXPECT_EQ(die.Q4.nFace, 270);
    EXPECT_EQ(die.E2.nEdge, 540);
    EXPECT_EQ(die.T3.nFace, 0);
    EXPECT_EQ(die.Line_Point.nLinePt, 3);
    EXPECT_GE(die.Line_Point.Point_Vtx.Count(), 3);
    EXPECT_EQ(die.Kind, 5);
    EXPECT_EQ(die.Measure_2, 0.001);
    EXPECT_EQ(die.V3.Flag_A, 1);
    EXPECT_EQ(die.Q4.Flag_B, 1);
    // The values the numbering gives for the first edges and faces.
    const std::int32_t edges[8][4] = {{1, 2, 1, 268}, {1, 4, 1, 3}, {2, 3, 2, 269}, {2, 5, 2, 1},
                                      {3, 1, 3, 270}, {3, 6, 3, 2}, {4, 5, 4, 1},   {4, 7, 4, 6}};
    for (int e = 1; e <= 8; ++e)
        for (int c = 0; c < 2; ++c) {
            EXPECT_EQ(die.E2.Edge(2 * (e - 1) + 1 + c), edges[e - 1][c]) << e;
            EXPECT_EQ(die.E2.Face(2 * (e - 1) + 1 + c), edges[e - 1][2 + c]) << e;
        }
    const std::int32_t q1[4] = {1, 2, 5, 4}, q1e[4] = {1, 4, 7, 2}, q270[4] = {270, 268, 1, 3};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(die.Q4.Face(1 + c), q1[c]);
        EXPECT_EQ(die.Q4.Edge(1 + c), q1e[c]);
        EXPECT_EQ(die.Q4.Face(4 * 269 + 1 + c), q270[c]);
    }
    // Every vertex, quadrilateral and edge against the numbering.
    const double u[3] = {0, 10, 5}, r[3] = {5, 5, 8};
    for (std::int32_t j = 1; j <= 90; ++j) {
        const double a = (j - 1) * 4.0 * DIE_TEST_PI / 180.0;
        for (std::int32_t i = 1; i <= np; ++i) {
            const std::int32_t v = Die_Test_V(i, j, np);
            ASSERT_NEAR(die.V3.XYZ(3 * v - 2), r[i - 1] * std::cos(a), 1e-9) << i << " " << j;
            ASSERT_NEAR(die.V3.XYZ(3 * v - 1), r[i - 1] * std::sin(a), 1e-9) << i << " " << j;
            ASSERT_NEAR(die.V3.XYZ(3 * v), u[i - 1], 1e-9);
            ASSERT_EQ(die.V3.Type(v), 2);
            const std::int32_t corners[4] = {v, Die_Test_V(i + 1, j, np), Die_Test_V(i + 1, j + 1, np),
                                             Die_Test_V(i, j + 1, np)};
            for (int c = 0; c < 4; ++c) ASSERT_EQ(die.Q4.Face(4 * (v - 1) + 1 + c), corners[c]) << v;
            ASSERT_EQ(die.Q4.Type(v), 1);
            ASSERT_EQ(die.E2.Edge(2 * (2 * v - 1) - 1), v);
            ASSERT_EQ(die.E2.Edge(2 * (2 * v - 1)), Die_Test_V(i + 1, j, np));
            ASSERT_EQ(die.E2.Edge(2 * (2 * v) - 1), v);
            ASSERT_EQ(die.E2.Edge(2 * (2 * v)), Die_Test_V(i, j + 1, np));
            ASSERT_EQ(die.E2.Type(2 * v - 1), 1);
            ASSERT_EQ(die.E2.Type(2 * v), 2);
        }
    }
    // For np = 4 the last vertex's profile edge ends at 357 and its ring edge at 4.
    Die_Test_Bodies four;
    four.Build({Q3D_Test_Profile_Block(Q3D_Test_Polygon_Profile({0, 5, 10, 5, 10, 8, 0, 8}))});
    ASSERT_EQ(four.nUpper, 1);
    EXPECT_EQ(four.Upper(1).E2.Edge(2 * 719), 357);
    EXPECT_EQ(four.Upper(1).E2.Edge(2 * 720), 4);
}

TEST_F(ResultDieModels, RevolvedDieVolumeAgainstTheExactSolid) {
    // The sweep's polygon of 90 sides holds 45 sin(4 degrees) / pi of the circle's area.
    const double facets = 45.0 * std::sin(4.0 * DIE_TEST_PI / 180.0) / DIE_TEST_PI;
    // Profiles run counter-clockwise in the (u, r) plane, so the faces point outward. A ring of
    // rectangular section (kind 21), and a half disk of radius 5 on the radius 5 (a line and an arc),
    // by Pappus: area times the path of the centroid.
    Q3D_Test_Profile_Die half;
    half.Nodes = {0, 5, 10, 5, 5, 10};
    half.Segments = {{3, 0, {}, {0, 5}, {10, 5}}, {1, 5, {5, 5}, {10, 5}, {0, 5}}};
    Q3D_Test_Profile_Die ring = Q3D_Test_Polygon_Profile({0, 5, 10, 5, 10, 8, 0, 8});
    ring.Kind = 21;
    struct Case {
        const char* Name;
        Q3D_Test_Profile_Die Die;
        std::int32_t Points;
        double Volume;
        double Tol;
    } cases[] = {
        {"ring", ring, 4, DIE_TEST_PI * (64 - 25) * 10 * facets, 1e-9},
        {"half disk", half, 361, 12.5 * DIE_TEST_PI * 2 * DIE_TEST_PI * (5 + 20 / (3 * DIE_TEST_PI)) * facets,
         1e-4},
    };
    for (const Case& c : cases) {
        Die_Test_Bodies b;
        b.Build({Q3D_Test_Profile_Block(c.Die)});
        SCOPED_TRACE(c.Name);
        ASSERT_EQ(b.nUpper, 1);
        const Model& die = b.Upper(1);
        ASSERT_EQ(die.Line_Point.nLinePt, c.Points);
        EXPECT_EQ(die.V3.nXYZ, 90 * c.Points);
        EXPECT_NEAR(die.Volume, c.Volume, c.Tol * c.Volume);
        // Closed: every edge between two faces in use, every face with its unit normal.
        for (int e = 1; e <= die.E2.nEdge; ++e) {
            ASSERT_GT(die.E2.Face(2 * e - 1), 0);
            ASSERT_GT(die.E2.Face(2 * e), 0);
        }
        for (int q = 1; q <= die.Q4.nFace; ++q) {
            ASSERT_EQ(die.Q4.Type(q), 1);
            const double n = std::hypot(die.Q4.Norm(3 * q - 2), die.Q4.Norm(3 * q - 1), die.Q4.Norm(3 * q));
            ASSERT_NEAR(n, 1.0, 1e-2) << q;
        }
        EXPECT_NEAR(die.Range[4], 0.0, 1e-12);
        EXPECT_NEAR(die.Range[5], 10.0, 1e-12);
    }
}

TEST_F(ResultDieModels, PointsOnTheAxisGiveDisabledFacesAndEdges) {
    // A solid cylinder: two corners on the axis. The quadrilaterals between them have no normal.
    for (const bool x_axis : {false, true}) {
        Q3D_Test_Profile_Die die = Q3D_Test_Polygon_Profile({0, 0, 10, 0, 10, 5, 0, 5});
        if (x_axis) die.P2[0] = 1, die.P2[2] = 0;
        Die_Test_Bodies b;
        b.Build({Q3D_Test_Profile_Block(die)});
        ASSERT_EQ(b.nUpper, 1);
        const Model& m = b.Upper(1);
        SCOPED_TRACE(x_axis ? "about the x axis" : "about the z axis");
        const std::int32_t np = 4; // points (10, 0), (10, 5), (0, 5), (0, 0)
        for (std::int32_t j = 1; j <= 90; ++j) {
            const std::int32_t between = Die_Test_V(4, j, np), beside = Die_Test_V(3, j, np);
            ASSERT_EQ(m.Q4.Type(between), -1) << j;
            for (int c = 1; c <= 3; ++c) ASSERT_EQ(m.Q4.Norm(3 * (between - 1) + c), 0.0);
            ASSERT_EQ(m.Q4.Type(beside), 1) << j;
            ASSERT_EQ(m.Q4.Type(Die_Test_V(1, j, np)), 1) << j;
            // The profile edge along the axis lies between two disabled faces.
            ASSERT_EQ(m.E2.Type(2 * between - 1), -1);
            // Ring edges of the points on the axis lie on the model's x axis when the die's axis is
            // that axis; about z only the point at the origin does.
            ASSERT_EQ(m.E2.Type(2 * between), -1);
            ASSERT_EQ(m.E2.Type(2 * Die_Test_V(1, j, np)), x_axis ? -1 : 2);
            ASSERT_EQ(m.E2.Type(2 * beside), 2);
        }
        EXPECT_EQ(m.Q4.nFace, 360);
        const double facets = 45.0 * std::sin(4.0 * DIE_TEST_PI / 180.0) / DIE_TEST_PI;
        EXPECT_NEAR(m.Volume, DIE_TEST_PI * 25 * 10 * facets, 1e-9);
    }
}

TEST_F(ResultDieModels, RadiiNearTheAxisSnapOntoIt) {
    struct Case {
        double Radius;
        bool Snapped;
    } cases[] = {{0.00004, true}, {0.00006, false}};
    for (const Case& c : cases) {
        const std::vector<double> points = {0, 5, 5, c.Radius, 10, 2};
        const std::vector<std::int32_t> flags = {2, 2, 2};
        double frame[16] = {};
        frame[0] = frame[5] = frame[10] = frame[15] = 1; // u along x
        Model die;
        ASSERT_TRUE(Sweep_Profile_Die(points, flags, frame, 0.0001, 0, 0.5, die, 3));
        // Vertex v(2, 23) is point 2 turned by 88 degrees.
        const double y = die.V3.XYZ(3 * Die_Test_V(2, 23, 3) - 1), z = die.V3.XYZ(3 * Die_Test_V(2, 23, 3));
        EXPECT_EQ(std::hypot(y, z) == 0.0, c.Snapped) << c.Radius;
        EXPECT_EQ(die.Measure_2, 0.5);
        // Room for three mirror copies; the counts are those of one.
        EXPECT_EQ(die.V3.nXYZ, 270);
        EXPECT_EQ(die.V3.Item_Flag.Count(), 3 * 270);
        EXPECT_EQ(die.V3.XYZ.Count(), 9 * 270);
        EXPECT_EQ(die.Q4.Item_Flag.Count(), 3 * 270);
        EXPECT_EQ(die.Q4.Face.Count(), 12 * 270);
        EXPECT_EQ(die.E2.Item_Flag.Count(), 3 * 540);
        EXPECT_EQ(die.E2.Edge.Count(), 6 * 540);
    }
    // Fewer than three points give no surface.
    Model die;
    const double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    EXPECT_FALSE(Sweep_Profile_Die({0, 5, 10, 5}, {2, 2}, identity, 0.0001, 0, 0.5, die, 1));
    EXPECT_EQ(die.V3.nXYZ, 0);
}

// A profile word that is no number leaves the die without a surface (the readers refuse such a step
// before its dies are built), never one with the point left out; huge but finite words build it.
TEST_F(ResultDieModels, HostileProfileWordsGiveNoNumberThatIsNot) {
    const double nan = std::nan("");
    struct Case {
        const char* Name;
        std::map<int, double> Reals;
        std::map<int, std::int32_t> Ints;
        bool Built;
    } cases[] = {
        {"node not a number", {{0, nan}}, {}, false},
        {"end point not a number", {{205, nan}}, {}, false},
        {"arc radius not a number", {{200, nan}}, {{100, 1}}, false},
        {"arc centre not a number", {{200, 5.0}, {201, nan}}, {{100, 1}}, false},
        {"huge coordinates", {{205, 1e308}, {206, -1e308}}, {}, true},
        {"segments past the motion table", {}, {{12, 1000}}, false},
        {"negative segment count", {}, {{12, -5}}, false},
        {"motion rows past the block", {{2001 + 5 * 400, 1.0}}, {{21, 100000}}, true},
    };
    for (const Case& c : cases) {
        Q3D_Test_Die_Block block =
            Q3D_Test_Profile_Block(Q3D_Test_Polygon_Profile({0, 5, 10, 5, 10, 8, 0, 8}));
        for (const auto& [w, v] : c.Reals) block.Real_Words[w] = v;
        for (const auto& [w, v] : c.Ints) block.Int_Words[w] = v;
        Die_Test_Bodies b;
        b.Build({block});
        SCOPED_TRACE(c.Name);
        ASSERT_EQ(b.nUpper, 1);
        const Model& m = b.Upper(1);
        EXPECT_EQ(m.V3.nXYZ > 0, c.Built);
        for (int i = 1; i <= 3 * m.V3.nXYZ; ++i) ASSERT_TRUE(std::isfinite(m.V3.XYZ(i))) << i;
        for (int i = 1; i <= 3 * m.Q4.nFace; ++i) ASSERT_TRUE(std::isfinite(m.Q4.Norm(i))) << i;
        for (double r : m.Range) EXPECT_FALSE(std::isnan(r));
        EXPECT_FALSE(std::isnan(m.Volume));
    }
    EXPECT_EQ(Log_Lines("segments beyond the die block"), 1);
}

// ---------------------------------------------------------------------------------------------
// The turn by the motion table.

TEST_F(ResultDieModels, TurnIntegratesTheRatesOfTheMotionTable) {
    // Rows (abscissa, rate) (0, 0.1), (10, 0.2), (20, 0), start 0, end 20, about the z axis.
    const std::int32_t NR = 2200;
    std::vector<double> reals(2 * NR, 0.0);
    const std::int64_t block = NR; // the second block
    const double rows[3][2] = {{0, 0.1}, {10, 0.2}, {20, 0}};
    for (int j = 0; j < 3; ++j) {
        reals[block + NR - 2000 + 5 * j] = rows[j][0];
        reals[block + NR - 2000 + 5 * j + 1] = rows[j][1];
    }
    reals[block + 196] = 1.0; // P2 = (0, 0, 1)
    struct Case {
        double Current;
        std::int32_t Rows;
        double Angle;
    } cases[] = {{15, 3, 2.0}, {25, 3, 4.0}, {-1, 3, 0.0}, {5, 3, 0.5}, {15, 1, 0.0}, {15, 0, 0.0}};
    for (const Case& c : cases) {
        reals[block + 175] = c.Current;
        reals[block + 177] = 20;
        double frame[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        EXPECT_TRUE(PST_Rotate_By_Rate_Table(reals, c.Rows, block, NR, frame));
        // The point (1, 0, 0) turned by the angle about z.
        EXPECT_NEAR(frame[0], std::cos(c.Angle), 1e-12) << c.Current << " " << c.Rows;
        EXPECT_NEAR(frame[4], std::sin(c.Angle), 1e-12) << c.Current << " " << c.Rows;
    }
    // Coincident axis points: no turn, one log line however often.
    reals[block + 196] = 0.0;
    bool logged = false;
    for (int pass = 0; pass < 3; ++pass) {
        double frame[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        EXPECT_FALSE(PST_Rotate_By_Rate_Table(reals, 3, block, NR, frame, &logged));
        for (int e = 0; e < 16; ++e) ASSERT_EQ(frame[e], e % 5 == 0 ? 1.0 : 0.0);
    }
    EXPECT_EQ(Log_Lines("axis points coincide"), 1);
    // Rows past the end of the list are not read.
    std::vector<double> cut(reals.begin(), reals.begin() + NR + 200);
    cut[block + 196] = 1.0;
    double frame[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    EXPECT_TRUE(PST_Rotate_By_Rate_Table(cut, 3, block, NR, frame));
    EXPECT_EQ(frame[0], 1.0);
}

TEST_F(ResultDieModels, RotatingRevolvedDieIsTurnedByItsTable) {
    Q3D_Test_Profile_Die die = Q3D_Test_Polygon_Profile({0, 5, 10, 5, 10, 8, 0, 8});
    die.Motion = {0, 0.1, 0, 0, 0, 10, 0.2, 0, 0, 0, 20, 0, 0, 0, 0};
    die.Abscissa[0] = 15;
    die.Abscissa[2] = 20;
    die.Upper = false;
    Die_Test_Bodies b;
    b.Build({Q3D_Test_Profile_Block(die)});
    ASSERT_EQ(b.nLower, 1);
    const Model& m = b.Lower(1);
    EXPECT_EQ(m.Model_Flag, 1);
    // Point 1 (10, 5) at step 1, turned by 2 radians about the z axis.
    EXPECT_NEAR(m.V3.XYZ(1), 5 * std::cos(2.0), 1e-9);
    EXPECT_NEAR(m.V3.XYZ(2), 5 * std::sin(2.0), 1e-9);
    EXPECT_NEAR(m.V3.XYZ(3), 10.0, 1e-9);
    // The axis points coincide: the die cannot be built, its slot stays counted and empty.
    die.P2[2] = 0;
    b.Build({Q3D_Test_Profile_Block(die)});
    ASSERT_EQ(b.nLower, 1);
    EXPECT_EQ(b.Lower(1).V3.nXYZ, 0);
    EXPECT_EQ(b.Lower(1).Range[1], 0.0);
}

TEST_F(ResultDieModels, ProfileNodeLimitRefusedWithOneMessagePerFile) {
    Scoped_Hook_Recorder boxes;
    struct Case {
        std::int32_t Nodes;
        bool Built;
    } cases[] = {{51, true}, {52, false}, {400, false}};
    Die_Test_Bodies b;
    for (const Case& c : cases) {
        Q3D_Test_Profile_Die die = Q3D_Test_Polygon_Profile({0, 5, 10, 5, 10, 8, 0, 8});
        die.Node_Count = c.Nodes;
        b.Build({Q3D_Test_Profile_Block(die), Q3D_Test_Profile_Block(die)});
        ASSERT_EQ(b.nUpper, 2) << c.Nodes;
        EXPECT_EQ(b.Upper(1).V3.nXYZ, c.Built ? 360 : 0) << c.Nodes;
        EXPECT_EQ(b.Upper(2).V3.nXYZ, c.Built ? 360 : 0) << c.Nodes;
    }
    ASSERT_EQ(boxes.Boxes.size(), 1u);
    EXPECT_NE(boxes.Boxes[0].Text.find("more than 51 profile nodes"), std::string::npos)
        << boxes.Boxes[0].Text;
    EXPECT_EQ(Log_Lines("profile node limit"), 2);
    // Another file shows it again.
    Q3DSRF_Clear_State(b.Unit);
    b.Build({Q3D_Test_Profile_Block([] {
        Q3D_Test_Profile_Die d = Q3D_Test_Polygon_Profile({0, 5, 10, 5, 10, 8, 0, 8});
        d.Node_Count = 60;
        return d;
    }())});
    EXPECT_EQ(boxes.Boxes.size(), 2u);
}

// ---------------------------------------------------------------------------------------------
// From a written result file.

TEST_F(ResultDieModels, DiesOfAWrittenStep) {
    Q3D_Test_File file;
    Q3D_Test_Step step = Q3D_Test_Mesh_Step(Q3D_Test_Hex_Block(1, 1, 1, 1.0), 10, 0.5);
    Q3D_Test_Profile_Die ring = Q3D_Test_Polygon_Profile({0, 5, 10, 5, 10, 8, 0, 8});
    ring.Upper = false;
    Q3D_Test_Add_Die_Surfaces(step, {Die_Test_Mesh_Die(true, 1, 2.0, 1.0), Q3D_Test_Profile_Block(ring)});
    file.Steps.push_back(step);
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("result_die_models_" + std::to_string(::getpid()) + ".q3dsrf"))
                                 .string();
    ASSERT_TRUE(Q3D_Test_Write(path, file));
    Q3DSRF_Unit unit;
    int error = 0;
    ASSERT_EQ(Q3DSRF_Open(path, unit, error), 1);
    std::int32_t status = 0;
    Q3DSRF_Read_Step_Directory(unit, 10, status);
    ASSERT_EQ(status, 1) << unit.Fault;
    std::vector<double> R;
    std::vector<std::int32_t> I;
    ASSERT_EQ(
        Q3DSRF_Read_Reals(unit, Q3DSRF_Family::D, 1, Q3DSRF_Section_Length(unit, Q3DSRF_Family::D, 1), "", R),
        Q3DSRF_Section::Read);
    ASSERT_EQ(
        Q3DSRF_Read_Words(unit, Q3DSRF_Family::E, 1, Q3DSRF_Section_Length(unit, Q3DSRF_Family::E, 1), "", I),
        Q3DSRF_Section::Read);
    Q3DSRF_Close(unit);
    std::filesystem::remove(path);
    const std::int32_t n = std::abs(unit.Head.DC[1]);
    ASSERT_EQ(n, 2);
    const auto NR = static_cast<std::int32_t>(R.size() / (n + 1)),
               NI = static_cast<std::int32_t>(I.size() / (n + 1));
    Die_Test_Bodies b;
    Die_Model_Target t = b.Target(unit.Dir.JVERSION);
    Build_Die_Models(t, R, I, n, NR, NI);
    ASSERT_EQ(b.nUpper, 1);
    ASSERT_EQ(b.nLower, 1);
    Die_Test_Expect_Cube(b.Upper(1), 2.0);
    EXPECT_EQ(b.Lower(1).Q4.nFace, 360);
    EXPECT_EQ(b.Lower(1).Line_Point.nLinePt, 4);
    EXPECT_NEAR(b.Lower(1).Range[5], 10.0, 1e-12);
}

} // namespace
