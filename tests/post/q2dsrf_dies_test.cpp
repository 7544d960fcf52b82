// The die bodies of a 2-D result step: die rows built into upper and lower die models (sides, the
// build switch, rows of other kinds, the real or the analysis die, transfer and cooling steps, the
// axis snap under the mirror display, room for mirror copies), rows whose counts reach past them, and
// die bodies read from written result files (die temperature meshes in both die layouts, by step
// kind).
#include "post/q2dsrf_dies.h"

#include "../q2dsrf_test_file.h"
#include "model/module_init.h"
#include "model/records/post_record.h"
#include "platform/recorder.h"
#include "post/q2dsrf_die_outline.h"
#include "post/q2dsrf_models.h"
#include "post/q2dsrf_sweep.h"
#include "q2dsrf_die_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Sets the shown step's kind (0 forming, 1 dwelling, 2 transfer, 3 cooling).
void Dies_Test_Step_Kind(std::int16_t kind) {
    PST_Resize_Step_Directory(PST.Step, 1);
    PST.Step.nStep = 1;
    PST.Step.Current = 1;
    PST.Step.Stage_Word(1) = Model_Word(1, kind);
}

Q2D_Die_Geometry Dies_Test_Square(double x0, double y0, double h) {
    return {{{x0, y0}, {x0 + h, y0 + h}},
            Q2D_Die_Polygon({{x0, y0}, {x0 + h, y0}, {x0 + h, y0 + h}, {x0, y0 + h}})};
}

// A die row whose real die is a square of side h at (x0, y0) and whose analysis die is one of side
// h / 2 there.
Q2D_Die_Row Dies_Test_Row(bool upper, double x0, double y0, double h) {
    Q2D_Die_Row row;
    row.Upper = upper;
    row.Real = Dies_Test_Square(x0, y0, h);
    row.Analysis = Dies_Test_Square(x0, y0, h / 2);
    return row;
}

void Dies_Test_Build(const std::vector<Q2D_Die_Row>& rows, Q2DSRF_Unit* unit = nullptr) {
    const Q2D_Die_Tables t = Q2D_Die_Make_Tables(rows);
    Q2DSRF_Process_Die_Mesh(t.R, t.I, t.n, t.r_len, t.i_len, unit);
}

// The largest x of the body's vertices (-1 when it has none).
double Dies_Test_Max_X(const Model& m) {
    double x = -1;
    for (int v = 1; v <= m.V3.nXYZ; ++v) x = std::max(x, m.V3.XYZ(3 * v - 2));
    return x;
}

class Q2DSRF_Dies : public ::testing::Test {
protected:
    // The die mode outlives a reset of the record.
    void SetUp() override {
        Init_Module_PST(0);
        PST.Die_Mode = 0;
    }
    void TearDown() override {
        Init_Module_PST(0);
        PST.Die_Mode = 0;
    }
};

} // namespace

// Rows become bodies of their side in row order: a row of another kind counts for the array but gets
// no body, an upper die switched off (word 6 negative) is emptied while a lower one is built, a row
// without analysis data keeps a body without geometry and its merge distance.
TEST_F(Q2DSRF_Dies, RowsToUpperAndLowerBodies) {
    std::vector<Q2D_Die_Row> rows = {Dies_Test_Row(true, 0, 0, 10), Dies_Test_Row(false, 0, -20, 8),
                                     Dies_Test_Row(true, 0, 30, 6), Dies_Test_Row(false, 0, -40, 4),
                                     Dies_Test_Row(true, 0, 50, 2), Dies_Test_Row(false, 0, -60, 4)};
    rows[2].Kind = 1;      // not a die outline
    rows[3].Build = -1;    // lower die: still built
    rows[4].Build = -1;    // upper die: emptied
    rows[5].Words[11] = 0; // no analysis data: no geometry
    PST_Resize_Lower_Die(PST.LDIE, 3);
    PST.LDIE(3).Measure_2 = 0.7;
    PST.nLDIE = 0;
    Dies_Test_Build(rows);

    ASSERT_EQ(PST.nUDIE, 2);
    ASSERT_EQ(PST.nLDIE, 3);
    EXPECT_EQ(PST.UDIE.Count(), 3); // sized by every row of the step, kind 1 included
    EXPECT_EQ(Dies_Test_Max_X(PST.UDIE(1)), 10.0);
    EXPECT_EQ(PST.UDIE(1).Kind, MODEL_KIND_2D);
    EXPECT_EQ(PST.UDIE(1).Dim, 2);
    EXPECT_EQ(PST.UDIE(1).T3.nFace, 2);
    EXPECT_EQ(PST.UDIE(1).Line_Point.nLinePt, 4);
    // Finished by the 2-D edge, extent and area routines: the square's four sides and its diagonal,
    // the sides with one face; its extent and area.
    const Model& die = PST.UDIE(1);
    ASSERT_EQ(die.E2.nEdge, 5);
    int open_edges = 0;
    for (int e = 1; e <= 5; ++e) open_edges += die.E2.Face(2 * e) == 0 || die.E2.Face(2 * e - 1) == 0;
    EXPECT_EQ(open_edges, 4);
    EXPECT_DOUBLE_EQ(die.Volume, 100.0);
    EXPECT_EQ(die.Range[0], 0.0);
    EXPECT_EQ(die.Range[1], 10.0);
    EXPECT_EQ(die.Range[2], 0.0);
    EXPECT_EQ(die.Range[3], 10.0);
    EXPECT_DOUBLE_EQ(PST.UDIE(1).Measure_2, 0.05);
    EXPECT_EQ(PST.UDIE(2).V3.nXYZ, 0);
    EXPECT_EQ(PST.UDIE(2).Measure_2, 0.0);
    EXPECT_EQ(Dies_Test_Max_X(PST.LDIE(1)), 8.0);
    EXPECT_EQ(Dies_Test_Max_X(PST.LDIE(2)), 4.0);
    EXPECT_EQ(PST.LDIE(3).V3.nXYZ, 0);
    EXPECT_EQ(PST.LDIE(3).T3.nFace, 0);
    EXPECT_DOUBLE_EQ(PST.LDIE(3).Measure_2, 0.7);
}

// The real die by default, the analysis die with "Analysis Die".
TEST_F(Q2DSRF_Dies, RealOrAnalysisDie) {
    for (std::int32_t mode : {0, 1}) {
        SCOPED_TRACE(mode);
        PST.Die_Mode = mode;
        Dies_Test_Build({Dies_Test_Row(true, 0, 0, 10)});
        ASSERT_EQ(PST.nUDIE, 1);
        EXPECT_EQ(Dies_Test_Max_X(PST.UDIE(1)), mode == 0 ? 10.0 : 5.0);
    }
}

// A transfer or cooling step resets the dies there are and keeps their counts; the other side is not
// touched. Without dies the step builds them as any other. No rows: no dies, bodies as they were.
TEST_F(Q2DSRF_Dies, TransferAndCoolingSteps) {
    for (std::int16_t kind : {2, 3}) {
        SCOPED_TRACE(kind);
        Init_Module_PST(0);
        Dies_Test_Step_Kind(0);
        Dies_Test_Build({Dies_Test_Row(true, 0, 0, 10), Dies_Test_Row(false, 0, -20, 8)});
        ASSERT_EQ(PST.nUDIE, 1);
        Dies_Test_Step_Kind(kind);
        Dies_Test_Build({Dies_Test_Row(true, 0, 0, 10), Dies_Test_Row(false, 0, -20, 8)});
        EXPECT_EQ(PST.nUDIE, 1);
        EXPECT_EQ(PST.UDIE(1).V3.nXYZ, 0);
        EXPECT_EQ(PST.UDIE(1).T3.nFace, 0);
        EXPECT_EQ(PST.nLDIE, 1);
        EXPECT_EQ(PST.LDIE(1).V3.nXYZ, 4); // not reached

        Init_Module_PST(0);
        Dies_Test_Step_Kind(kind);
        Dies_Test_Build({Dies_Test_Row(true, 0, 0, 10)});
        EXPECT_EQ(PST.nUDIE, 1);
        EXPECT_EQ(PST.UDIE(1).V3.nXYZ, 4);
    }
    const std::vector<double> none_r;
    const std::vector<std::int32_t> none_i;
    Q2DSRF_Process_Die_Mesh(none_r, none_i, 0, 2200, 300);
    EXPECT_EQ(PST.nUDIE, 0);
    EXPECT_EQ(PST.UDIE(1).V3.nXYZ, 4);
}

// Axisymmetric results under the mirror display put die vertices below the merge distance of the
// last outline onto the axis; plane strain or the display off move nothing.
TEST_F(Q2DSRF_Dies, AxisSnap) {
    struct Snap_Case {
        std::int16_t Symmetry;
        std::int32_t Mirror;
        double X;
    } cases[] = {{1, 1, 0.0}, {1, 0, -0.5}, {2, 1, -0.5}};
    for (const Snap_Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Symmetry) + " " + std::to_string(c.Mirror));
        PST.Kind = Model_Word(2, c.Symmetry);
        PST.Mirror.On = c.Mirror;
        Q2D_Die_Row row = Dies_Test_Row(true, -0.5, 0, 10);
        Dies_Test_Build({row});
        ASSERT_EQ(PST.nUDIE, 1);
        const Model& m = PST.UDIE(1);
        EXPECT_EQ(m.V3.XYZ(3 * 4 - 2), c.X); // the corner (-0.5, 10)
        EXPECT_EQ(m.V3.XYZ(3 * 1 - 2), 9.5);
    }
}

// Room for the mirror copies of each side: 1 + the copies of its mirror word while the display is on.
TEST_F(Q2DSRF_Dies, RoomForMirrorCopies) {
    PST.Mirror.On = 1;
    PST.Mirror.UDIE = Model_Word(0, 25);
    PST.Mirror.LDIE = Model_Word(0, 3);
    Dies_Test_Build({Dies_Test_Row(true, 0, 0, 10), Dies_Test_Row(false, 0, -20, 8)});
    EXPECT_EQ(PST.UDIE(1).V3.Item_Flag.Count(), 26 * 4);
    EXPECT_EQ(PST.LDIE(1).V3.Item_Flag.Count(), 4 * 4);
    EXPECT_EQ(PST.UDIE(1).V3.nXYZ, 4);
    PST.Mirror.On = 0;
    EXPECT_EQ(Q2DSRF_Copy_Factor(PST.Mirror.UDIE), 1);
}

// Reals that are no numbers: a merge distance is taken as none; a corner that is none leaves the die
// without geometry, never an outline with the corner left out (the reader refuses such a step before
// its dies are built); no vertex is not a number.
TEST_F(Q2DSRF_Dies, NonFiniteReals) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Nan_Case {
        const char* Name;
        std::map<int, double> Reals;
        std::int32_t Vertices;
        double Merge;
    } cases[] = {
        {"merge distance", {{152, nan}}, 4, 0.0},
        {"one corner", {{1205, nan}}, 0, 0.05},
        {"every corner", {{1205, nan}, {1212, nan}, {1219, nan}, {1226, nan}}, 0, 0.05},
    };
    for (const Nan_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Q2D_Die_Row row = Dies_Test_Row(true, 0, 0, 10);
        row.Reals = c.Reals;
        Dies_Test_Build({row});
        ASSERT_EQ(PST.nUDIE, 1);
        const Model& m = PST.UDIE(1);
        EXPECT_EQ(m.V3.nXYZ, c.Vertices);
        EXPECT_EQ(m.T3.nFace, std::max(0, c.Vertices - 2));
        for (int i = 1; i <= 3 * m.V3.nXYZ; ++i) EXPECT_TRUE(std::isfinite(m.V3.XYZ(i))) << i;
        if (c.Vertices > 0) {
            EXPECT_EQ(m.Measure_2, c.Merge);
        }
    }
}

// Rows whose counts reach past the row or past their room in it keep an empty body, tell it once per
// file and leave the other dies built; tables that hold fewer rows than named build nothing.
TEST_F(Q2DSRF_Dies, CountsBeyondRows) {
    struct Hostile_Case {
        const char* Name;
        bool Analysis;
        std::map<int, std::int32_t> Words;
        std::int32_t r_len, i_len;
        const char* Word; // named in the message
    } cases[] = {
        {"52 analysis points", true, {{10, 52}}, 2200, 300, "word 11 (52)"},
        {"negative analysis points", true, {{10, -1}}, 2200, 300, "word 11 (-1)"},
        {"101 analysis segments", true, {{12, 101}}, 2200, 300, "word 13 (101)"},
        {"68 real points", false, {{50, 68}}, 2200, 300, "word 51 (68)"},
        {"143 real segments", false, {{52, 143}}, 2200, 400, "word 53 (143)"},
        {"segment kinds past the integer row", false, {{52, 5}}, 2200, 204, "word 53 (5)"},
        {"segment reals past the real row", false, {{52, 5}}, 1228, 300, "word 53 (5)"},
        {"a count of 2^31 - 1", false, {{52, 2147483647}}, 2200, 300, "word 53 (2147483647)"},
    };
    for (const Hostile_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Init_Module_PST(0);
        PST.Die_Mode = c.Analysis ? 1 : 0;
        Q2D_Die_Row bad = Dies_Test_Row(true, 0, 0, 10);
        bad.Words = c.Words;
        Q2D_Die_Row good = Dies_Test_Row(false, 0, -20, 5);
        const Q2D_Die_Tables t = Q2D_Die_Make_Tables({bad, good, bad}, c.r_len, c.i_len);
        Q2DSRF_Unit unit;
        unit.Head.Step = 7;
        Scoped_Hook_Recorder boxes;
        Q2DSRF_Process_Die_Mesh(t.R, t.I, t.n, t.r_len, t.i_len, &unit);
        ASSERT_EQ(PST.nUDIE, 2);
        EXPECT_EQ(PST.UDIE(1).V3.nXYZ, 0);
        EXPECT_EQ(PST.UDIE(2).V3.nXYZ, 0);
        ASSERT_EQ(PST.nLDIE, 1);
        EXPECT_EQ(PST.LDIE(1).V3.nXYZ, 4);
        ASSERT_EQ(boxes.Boxes.size(), 2u); // rows 1 and 3, each named once
        EXPECT_NE(boxes.Boxes[0].Text.find("Step 7, die body 1: " + std::string(c.Word)), std::string::npos)
            << boxes.Boxes[0].Text;
    }

    Init_Module_PST(0);
    Q2D_Die_Tables t = Q2D_Die_Make_Tables({Dies_Test_Row(true, 0, 0, 10)});
    Q2DSRF_Process_Die_Mesh(t.R, t.I, 3, t.r_len, t.i_len);
    EXPECT_EQ(PST.nUDIE, 0);
    Q2DSRF_Process_Die_Mesh(t.R, t.I, 1, 0, t.i_len);
    EXPECT_EQ(PST.nUDIE, 0);
}

namespace {

// A step of a written file with an upper die (a square of side 10 at the origin) and a lower die (a
// square of side 8 below it), both as real dies of four lines.
Q2D_Test_Step Dies_Test_File_Step() {
    Q2D_Test_Step st;
    st.Number = 10;
    st.Kind = Model_Word(1, 0);
    st.XY = {0, 0, 1, 0, 1, 1, 0, 1};
    const auto square = [](double x0, double y0, double h) {
        return Q2D_Test_Rectangle_Die(x0, y0, x0 + h, y0 + h);
    };
    st.Dies = {square(0, 0, 10), square(0, -20, 8)};
    st.Dies[1].Int_Words[6] = 2; // the side word (integer word 5 from 0): a lower die
    return st;
}

// Die temperature entries: entry j a strip of j quadrilaterals (2 j + 2 nodes).
std::vector<Q2D_Test_Die_Mesh> Dies_Test_Temperature_Meshes(int entries) {
    std::vector<Q2D_Test_Die_Mesh> meshes;
    for (int j = 1; j <= entries; ++j) {
        Q2D_Test_Die_Mesh m;
        for (int i = 0; i <= j; ++i) m.XY.insert(m.XY.end(), {double(i), 0.0, double(i), 1.0});
        for (int i = 0; i < j; ++i)
            m.Quads.insert(m.Quads.end(), {2 * i + 1, 2 * i + 3, 2 * i + 4, 2 * i + 2});
        m.Temperature.assign(m.XY.size() / 2, 20.0 * j);
        meshes.push_back(m);
    }
    return meshes;
}

class Q2DSRF_Dies_File : public Q2DSRF_Dies {
protected:
    void TearDown() override {
        Q2DSRF_Close(unit);
        if (!path.empty()) std::filesystem::remove(path);
        Q2DSRF_Dies::TearDown();
    }
    // Writes the file, looks up step 10 and reads its dies.
    bool Read(const Q2D_Test_File& file) {
        if (path.empty())
            path = (std::filesystem::temp_directory_path() /
                    ("q2dsrf_dies_" + std::to_string(::getpid()) + ".q2dsrf"))
                       .string();
        Q2DSRF_Close(unit);
        Q2DSRF_Clear_State(unit);
        int error = 0;
        std::int32_t status = 0, answer = 0;
        if (!Q2D_Write_Test_File(path, file) || Q2DSRF_Open(path, unit, error) != 1) return false;
        Q2DSRF_Check_Capacity(unit, status);
        if (status != 0) return false;
        Q2DSRF_Read_Step_Directory(unit, 10, answer);
        if (answer != 1) return false;
        Q2DSRF_Read_Dies(unit);
        return true;
    }
    std::string path;
    Q2DSRF_Unit unit;
};

} // namespace

// The die rows of a written step in either record length: the dies of both sides, a die count word
// whose sign is ignored, and none when it is 0 whatever the die blocks hold.
TEST_F(Q2DSRF_Dies_File, DieBodiesFromWrittenFile) {
    for (std::int32_t bytes : {256, 1024}) {
        for (std::int32_t count : {2, -2, 0}) {
            SCOPED_TRACE(std::to_string(bytes) + " bytes, die count word " + std::to_string(count));
            Q2D_Test_File file;
            file.Record_Bytes = bytes;
            file.Steps = {Dies_Test_File_Step()};
            file.Steps[0].Body_Count = count;
            ASSERT_TRUE(Read(file));
            ASSERT_EQ(PST.nUDIE, count == 0 ? 0 : 1);
            ASSERT_EQ(PST.nLDIE, count == 0 ? 0 : 1);
            if (count == 0) continue;
            EXPECT_EQ(PST.UDIE(1).V3.nXYZ, 4);
            EXPECT_EQ(PST.UDIE(1).T3.nFace, 2);
            EXPECT_EQ(Dies_Test_Max_X(PST.UDIE(1)), 10.0);
            EXPECT_EQ(PST.LDIE(1).V3.nXYZ, 4);
            EXPECT_EQ(Dies_Test_Max_X(PST.LDIE(1)), 8.0);
        }
    }
}

// While die temperatures are shown the dies take the meshes of DIEINFO, upper dies first, in either
// die layout: a forming step gives entry 1 to the upper die and entry 2 to the lower die; with one
// entry the lower die is left empty; a dwelling step leaves the first upper die empty and gives the
// lower die entry 2; a transfer or cooling step empties the first die of each side.
TEST_F(Q2DSRF_Dies_File, DieTemperatureMeshesByStepKind) {
    struct Mesh_Case {
        const char* Name;
        std::int16_t Step_Kind;
        int Entries;
        std::int32_t Upper_Nodes, Lower_Nodes; // 2 j + 2 for entry j, 0 empty
    } cases[] = {
        {"forming step, two entries", 0, 2, 4, 6},
        {"forming step, one entry", 0, 1, 4, 0},
        {"dwelling step", 1, 2, 0, 6},
        {"transfer step", 2, 2, 0, 0},
        {"cooling step", 3, 2, 0, 0},
    };
    for (bool old_layout : {false, true}) {
        for (std::int32_t code : {81, 82}) {
            for (const Mesh_Case& c : cases) {
                SCOPED_TRACE(std::string(c.Name) + (old_layout ? ", older die layout" : "") + ", code " +
                             std::to_string(code));
                Init_Module_PST(0);
                PST.Variable = Model_Word(static_cast<std::int16_t>(-code), 0);
                Dies_Test_Step_Kind(c.Step_Kind);
                Q2D_Test_File file;
                file.Steps = {Dies_Test_File_Step()};
                file.Steps[0].Die_Meshes = Dies_Test_Temperature_Meshes(c.Entries);
                file.Steps[0].Old_Die_Layout = old_layout;
                ASSERT_TRUE(Read(file));
                ASSERT_EQ(PST.nUDIE, 1);
                ASSERT_EQ(PST.nLDIE, 1);
                EXPECT_EQ(PST.UDIE(1).V3.nXYZ, c.Upper_Nodes);
                EXPECT_EQ(PST.UDIE(1).Q4.nFace, c.Upper_Nodes == 0 ? 0 : c.Upper_Nodes / 2 - 1);
                EXPECT_EQ(PST.UDIE(1).T3.nFace, 0);
                EXPECT_EQ(PST.LDIE(1).V3.nXYZ, c.Lower_Nodes);
                EXPECT_EQ(PST.LDIE(1).Q4.nFace, c.Lower_Nodes == 0 ? 0 : c.Lower_Nodes / 2 - 1);
                // An emptied die keeps nothing of its outline either: no edges, no outline loops.
                for (const Model* die : {&PST.UDIE(1), &PST.LDIE(1)}) {
                    if (die->V3.nXYZ != 0) continue;
                    EXPECT_EQ(die->E2.nEdge, 0);
                    EXPECT_EQ(die->Line.nLine, 0);
                    EXPECT_EQ(die->Line_Set.nSet, 0);
                    EXPECT_EQ(die->Line_Point.nLinePt, 0);
                }
            }
        }
    }
}

// A die table naming more than eight die temperature meshes says once per file that only the first
// eight can be shown (the words of the later ones are those of the first), and the dies take theirs.
TEST_F(Q2DSRF_Dies_File, NineDieTemperatureMeshesAreTold) {
    Scoped_Hook_Recorder boxes;
    PST.Variable = Model_Word(-81, 0);
    Dies_Test_Step_Kind(0);
    Q2D_Test_File file;
    file.Steps = {Dies_Test_File_Step()};
    file.Steps[0].Die_Meshes = Dies_Test_Temperature_Meshes(8);
    file.Steps[0].Die_Info_Words[1] = 9; // a ninth named, whose words would be those of the first
    ASSERT_TRUE(Read(file));
    EXPECT_EQ(PST.UDIE(1).V3.nXYZ, 4);
    EXPECT_EQ(PST.LDIE(1).V3.nXYZ, 6);
    Q2DSRF_Read_Dies(unit);
    ASSERT_EQ(boxes.Boxes.size(), 1u);
    EXPECT_EQ(boxes.Boxes[0].Text,
              "The result file holds 9 die temperature meshes; only the first 8 can be shown.");
}

// Die temperatures asked of a step without entries: the dies keep their outlines and the box says
// so at every read of such a step; other fields show the outlines without a box.
TEST_F(Q2DSRF_Dies_File, NoDieTemperatures) {
    Scoped_Hook_Recorder boxes;
    for (std::int32_t code : {81, 40}) {
        SCOPED_TRACE(code);
        PST.Variable = Model_Word(static_cast<std::int16_t>(code), 0);
        Q2D_Test_File file;
        file.Steps = {Dies_Test_File_Step()};
        ASSERT_TRUE(Read(file));
        EXPECT_EQ(PST.UDIE(1).V3.nXYZ, 4);
        EXPECT_EQ(PST.UDIE(1).T3.nFace, 2);
        EXPECT_EQ(PST.LDIE(1).V3.nXYZ, 4);
        if (code == 40) {
            EXPECT_EQ(boxes.Boxes.size(), 0u);
            continue;
        }
        ASSERT_EQ(boxes.Boxes.size(), 1u);
        EXPECT_EQ(boxes.Boxes[0].Text, "Could Not Find Die Temperature Results...!");
        boxes.Clear();
    }
    // The same file's step read again and again: the box at every read.
    PST.Variable = 81;
    Q2DSRF_Read_Dies(unit);
    Q2DSRF_Read_Dies(unit);
    EXPECT_EQ(boxes.Boxes.size(), 2u);
    EXPECT_EQ(PST.UDIE(1).V3.nXYZ, 4);
}

// Hostile die data after a step with dies: no die of the earlier step stays shown, one message says
// what is wrong, and a die temperature mesh past the end leaves only its own die empty.
TEST_F(Q2DSRF_Dies_File, HostileDieData) {
    struct Hostile_Case {
        const char* Name;
        std::function<void(Q2D_Test_Step&)> Spoil;
        std::int32_t Variable;
        std::int32_t Upper, Lower; // die counts after
        const char* Message;       // part of the one message
    } cases[] = {
        {"die count word beyond the rows", [](Q2D_Test_Step& s) { s.Body_Count = 100000000; }, 40, 0, 0,
         "RECTAB(11) is 100000000"},
        {"die real table past the end", [](Q2D_Test_Step& s) { s.Table_Words[301] = 1000000; }, 40, 0, 0,
         "A at record 1000000"},
        {"die integer table past the end", [](Q2D_Test_Step& s) { s.Table_Words[601] = 1000000; }, 40, 0, 0,
         "B at record 1000000"},
        {"die block A naming more reals than the file holds",
         [](Q2D_Test_Step& s) { s.A_Words[2] = 50000000; }, 40, 0, 0, "A at record"},
        {"segment count past the row", [](Q2D_Test_Step& s) { s.Dies[0].Int_Words[53] = 5; }, 40, 1, 1,
         "die body 1: word 53 (5)"},
        {"die temperature nodes past the end",
         [](Q2D_Test_Step& s) {
             s.Die_Meshes = Dies_Test_Temperature_Meshes(2);
             s.Table_Words[710] = 1000000;
         },
         81, 1, 1, "RECTAB(710)"},
    };
    for (const Hostile_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Init_Module_PST(0);
        PST.Variable = c.Variable;
        Q2D_Test_File good;
        good.Steps = {Dies_Test_File_Step()};
        ASSERT_TRUE(Read(good));
        ASSERT_EQ(PST.nUDIE, 1);
        Q2D_Test_File bad = good;
        c.Spoil(bad.Steps[0]);
        Scoped_Hook_Recorder boxes;
        ASSERT_TRUE(Read(bad));
        EXPECT_EQ(PST.nUDIE, c.Upper);
        EXPECT_EQ(PST.nLDIE, c.Lower);
        if (c.Upper > 0) {
            EXPECT_EQ(PST.UDIE(1).V3.nXYZ, 0);
        }
        if (c.Lower > 0) {
            EXPECT_EQ(PST.LDIE(1).V3.nXYZ, c.Variable == 81 ? 6 : 4);
        }
        ASSERT_EQ(boxes.Boxes.size(), 1u);
        EXPECT_NE(boxes.Boxes[0].Text.find(c.Message), std::string::npos) << boxes.Boxes[0].Text;
    }
}

// A die outline that touches itself at a corner (two squares of side 10 meeting there) is filled
// whole; one that crosses itself is filled as far as the cut goes, and the user is told once per
// file and die.
TEST_F(Q2DSRF_Dies, OutlinesTouchingAtACornerAreFilledWholeAndCrossingOnesAreTold) {
    Q2D_Die_Row touching;
    touching.Real = {
        {{0, 0}, {20, 20}},
        Q2D_Die_Polygon({{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}, {0, 10}})};
    Q2D_Die_Row crossing;
    crossing.Upper = false;
    crossing.Real = {{{0, -30}, {10, -20}}, Q2D_Die_Polygon({{0, -30}, {10, -20}, {10, -30}, {0, -20}})};
    Q2DSRF_Unit unit;
    Scoped_Hook_Recorder boxes;
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        Init_Module_PST(0);
        Dies_Test_Build({touching, crossing}, &unit);
        ASSERT_EQ(PST.nUDIE, 1);
        ASSERT_EQ(PST.nLDIE, 1);
        const Model& whole = PST.UDIE(1);
        EXPECT_EQ(whole.V3.nXYZ, 8);
        EXPECT_EQ(whole.T3.nFace, 4);
        EXPECT_DOUBLE_EQ(whole.Volume, 200.0); // the triangles' area
        EXPECT_LT(PST.LDIE(1).T3.nFace, 2);
    }
    ASSERT_EQ(boxes.Boxes.size(), 1u);
    EXPECT_EQ(boxes.Boxes[0].Text,
              "The outline of Lower Die 1 crosses itself: its area is shown filled only in part.");
    EXPECT_EQ(boxes.Boxes[0].Style, unsigned{MB_TASKMODAL | MB_ICONINFORMATION});
}

// A die outline of either winding, built and then swept under the plane-strain mirror display, is a
// closed solid whose outward volume is its area times the depth.
TEST_F(Q2DSRF_Dies, SweptDieOfEitherWinding) {
    for (bool clockwise : {false, true}) {
        SCOPED_TRACE(clockwise ? "clockwise" : "counter-clockwise");
        Init_Module_PST(0);
        PST.Kind = Model_Word(2, 2);
        PST.Mirror.On = 1;
        PST.Mirror.Angl = 2.0;
        PST.Mirror.nMax = 10;
        PST.Mirror.UDIE = Model_Word(0, 3);
        Q2D_Die_Row row;
        std::vector<std::array<double, 2>> corners = {{0, 0}, {4, 0}, {4, 5}, {0, 5}};
        if (clockwise) std::reverse(corners.begin(), corners.end());
        row.Real = {{{0, 0}, {4, 5}}, Q2D_Die_Polygon(corners)};
        Dies_Test_Build({row});
        ASSERT_EQ(PST.nUDIE, 1);
        Q2DSRF_Upper_Die_Bodies();
        const Model& b = PST.UDIE(1);
        ASSERT_GT(b.T3.nFace, 2);
        double v = 0;
        const auto P = [&](int node) { return b.V3.XYZ.At(3 * node - 2); };
        for (int t = 1; t <= b.T3.nFace; ++t) {
            if (b.T3.Type(t) < 0) continue;
            const double* a = P(b.T3.Face(3 * t - 2));
            const double* p = P(b.T3.Face(3 * t - 1));
            const double* q = P(b.T3.Face(3 * t));
            v += (a[0] * (p[1] * q[2] - p[2] * q[1]) - a[1] * (p[0] * q[2] - p[2] * q[0]) +
                  a[2] * (p[0] * q[1] - p[1] * q[0])) /
                 6.0;
        }
        EXPECT_NEAR(v, 20.0 * 2.0 * 3, 1e-9);
    }
}
