// The import of a chosen step of a 3-D result file into the result-import buffer: the steps offered,
// the workpiece surface and the dies of the chosen step, the shown result left as it was, the bodies
// the step lacks, Cancel, hostile files refused with nothing stale kept, and the model import that
// takes the bodies into the workspace.
#include "post/q3dsrf_import.h"

#include "files/result_step_import.h"
#include "files/workspace_import.h"
#include "model/records/post_record.h"
#include "model/records/result_models.h"
#include "model/records/workspace_module.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "post/q3dsrf_file.h"
#include "post/result_die_models.h"
#include "post/result_surface.h"
#include "q3dsrf_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// A cube of edge h at (x0, 0, 0) as a die block stores it (clockwise seen from outside).
void Import_Test_Cube(double h, double x0, std::vector<double>& xyz, std::vector<std::int32_t>& tri) {
    const double corner[8][3] = {{0, 0, 0}, {h, 0, 0}, {h, h, 0}, {0, h, 0},
                                 {0, 0, h}, {h, 0, h}, {h, h, h}, {0, h, h}};
    for (const auto& c : corner) xyz.insert(xyz.end(), {x0 + c[0], c[1], c[2]});
    const std::int32_t outward[12][3] = {{1, 4, 3}, {1, 3, 2}, {5, 6, 7}, {5, 7, 8}, {1, 2, 6}, {1, 6, 5},
                                         {4, 8, 7}, {4, 7, 3}, {1, 5, 8}, {1, 8, 4}, {2, 3, 7}, {2, 7, 6}};
    for (const auto& t : outward) tri.insert(tri.end(), {t[2], t[1], t[0]});
}

// An upper die of a triangle mesh (analysis die a cube of 1, real die a cube of 2) and a lower
// revolved die (a rectangle of the (u, r) plane swept about the axis).
std::vector<Q3D_Test_Die_Block> Import_Test_Dies() {
    Q3D_Test_Die_Block mesh;
    mesh.Upper = true;
    Import_Test_Cube(1.0, 0.0, mesh.XYZ, mesh.Tri);
    Import_Test_Cube(2.0, 0.0, mesh.Real_XYZ, mesh.Real_Tri);
    Q3D_Test_Profile_Die ring = Q3D_Test_Polygon_Profile({0, 5, 10, 5, 10, 8, 0, 8});
    ring.Upper = false;
    return {mesh, Q3D_Test_Profile_Block(ring)};
}

// Three steps after the initial state: 10 a cube of tetrahedra without dies, 20 a 2 x 2 x 2 block of
// hexahedra with both dies (a transfer step), 30 a row of three hexahedra without dies.
Q3D_Test_File Import_Test_Three_Steps() {
    Q3D_Test_File file;
    file.Steps.push_back(Q3D_Test_Mesh_Step(Q3D_Test_Tet_Cube(1.0), 10, 0.1, 2));
    Q3D_Test_Step dies = Q3D_Test_Mesh_Step(Q3D_Test_Hex_Block(2, 2, 2, 0.5), 20, 0.2, 1);
    dies.Packed_Kind = 2 * 100 + 1;
    Q3D_Test_Add_Die_Surfaces(dies, Import_Test_Dies());
    file.Steps.push_back(dies);
    file.Steps.push_back(Q3D_Test_Mesh_Step(Q3D_Test_Hex_Block(3, 1, 1, 1.0), 30, 0.3, 1));
    return file;
}

struct Q3DSRF_Import_Test : ::testing::Test {
    Scoped_Hook_Recorder rec;
    std::vector<std::string> paths;
    std::vector<std::string> log;
    // The rows and file the chooser was shown, and the row it answers.
    std::vector<std::vector<Extract_Step_Row>> shown;
    std::vector<Extract_Step_File> shown_files;
    std::int32_t answer = 0;

    void SetUp() override {
        SRF_Reset(SRF);
        PST_Reset(PST);
        Set_Q3DSRF_Step_Chooser(
            [this](const std::vector<Extract_Step_Row>& rows, const Extract_Step_File& f) {
                shown.push_back(rows);
                shown_files.push_back(f);
                return answer;
            });
        Log_Capture(&log);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        Set_Q3DSRF_Step_Chooser({});
        SRF_Reset(SRF);
        PST_Reset(PST);
        PST.Die_Mode = 0; // a reset of the record keeps it
        Q3DSRF_Clear_State(Q3DSRF_Reader());
        Q3DSRF_Clear_State(Q3DSRF_Import_Reader());
        for (const std::string& p : paths) std::filesystem::remove(p);
    }
    std::string Write(const Q3D_Test_File& file, const std::string& name) {
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("q3dsrf_import_" + std::to_string(::getpid()) + "_" + name + ".q3dsrf"))
                                     .string();
        EXPECT_TRUE(Q3D_Test_Write(path, file));
        paths.push_back(path);
        return path;
    }
    // The row the chooser shows for step `step` of a file written from Import_Test_Three_Steps.
    std::vector<std::string> Row_Texts(std::size_t call = 0) const {
        std::vector<std::string> out;
        for (const Extract_Step_Row& r : shown.at(call)) out.push_back(r.Id + " " + r.Step + " " + r.Stage);
        return out;
    }
    std::vector<std::string> Box_Texts() const {
        std::vector<std::string> out;
        for (const Recorded_Message_Box& b : rec.Boxes) out.push_back(b.Text);
        return out;
    }
    // Imports step 20 of the file written under `name`: nothing of the step is imported and the one box
    // is the malformed-file box telling `told`.
    void Expect_Step_20_Refused(const Q3D_Test_File& file, const std::string& name, const std::string& told) {
        const std::string path = Write(file, name);
        rec.Boxes.clear();
        SRF_Reset(SRF);
        answer = 2;
        Q3DSRF_Read_Step_Info(path);
        EXPECT_EQ(SRF.nWPCS, 0);
        EXPECT_EQ(SRF.nUDIE, 0);
        EXPECT_EQ(SRF.nLDIE, 0);
        const std::vector<std::string> boxes = Box_Texts();
        ASSERT_EQ(boxes.size(), 1u) << ::testing::PrintToString(boxes);
        EXPECT_EQ(boxes[0].rfind("severe : Q3DSRF file is illegal", 0), 0u) << boxes[0];
        EXPECT_NE(boxes[0].find(told), std::string::npos) << boxes[0];
    }
};

// Every face in use names a vertex of the body, every edge has two faces, and the faces enclose
// `volume`.
void Import_Test_Expect_Closed(const Model& b, double volume, const char* what) {
    EXPECT_EQ(b.nOpen, 0) << what;
    EXPECT_EQ(b.nMulti, 0) << what;
    const auto& g = b.T3.nFace > 0 ? b.T3.Face : b.Q4.Face;
    const int corners = b.T3.nFace > 0 ? 3 : 4;
    const int faces = b.T3.nFace > 0 ? b.T3.nFace : b.Q4.nFace;
    for (int i = 1; i <= corners * faces; ++i) {
        ASSERT_GE(g(i), 1) << what;
        ASSERT_LE(g(i), b.V3.nXYZ) << what;
    }
    for (int e = 1; e <= b.E2.nEdge; ++e) EXPECT_GT(b.E2.Face(2 * e), 0) << what << " edge " << e;
    EXPECT_NEAR(b.Volume, volume, 1e-9 * std::max(1.0, volume)) << what;
}

TEST_F(Q3DSRF_Import_Test, TheStepsAfterTheInitialStateAreOfferedAndTheChosenOneIsRead) {
    const std::string path = Write(Import_Test_Three_Steps(), "three");
    // The shown result's step list must not be touched by the import's own directory.
    PST.File.Set(path);
    PST_Resize_Step_Directory(PST.Step, 2);
    PST.Step.Step_Number(1) = 7;
    PST.Step.Step_Number(2) = 8;
    PST.Step.nStep = 2;
    const struct {
        std::int32_t Row;
        std::int32_t Vertices, Triangles;
        double Volume;
        std::int32_t Upper, Lower;
        std::vector<std::string> Boxes;
    } cases[] = {
        // The cube of six tetrahedra: its eight corners and two triangles a side.
        {1,
         8,
         12,
         1.0,
         0,
         0,
         {"Could not find upper die information from 10 step\r\rfile : " + path,
          "Could not find lower die information from 10 step\r\rfile : " + path}},
        // 27 nodes less the one inside; four quadrilaterals a side; both dies of a transfer step.
        {2, 26, 48, 1.0, 1, 1, {}},
        // Three hexahedra in a row: the faces between them lie inside and are left out.
        {3,
         16,
         28,
         3.0,
         0,
         0,
         {"Could not find upper die information from 30 step\r\rfile : " + path,
          "Could not find lower die information from 30 step\r\rfile : " + path}},
    };
    for (const auto& c : cases) {
        shown.clear();
        rec.Boxes.clear();
        SRF_Reset(SRF);
        answer = c.Row;
        Q3DSRF_Read_Step_Info(path);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(Row_Texts(), (std::vector<std::string>{"1 10 1", "2 20 201", "3 30 1"}));
        EXPECT_EQ(shown_files[0].Name, std::filesystem::path(path).filename().string());
        EXPECT_EQ(shown_files[0].Folder, std::filesystem::path(path).parent_path().string() + "/");
        EXPECT_EQ(Box_Texts(), c.Boxes) << c.Row;
        ASSERT_EQ(SRF.nWPCS, 1) << c.Row;
        const Model& w = SRF.WPCS(1);
        EXPECT_EQ(w.V3.nXYZ, c.Vertices) << c.Row;
        EXPECT_EQ(w.T3.nFace, c.Triangles) << c.Row;
        EXPECT_EQ(w.Kind, 5);
        EXPECT_EQ(w.Dim, 3);
        Import_Test_Expect_Closed(w, c.Volume, "workpiece");
        EXPECT_EQ(SRF.nUDIE, c.Upper) << c.Row;
        EXPECT_EQ(SRF.nLDIE, c.Lower) << c.Row;
        EXPECT_EQ(PST.Step.nStep, 2);
        EXPECT_EQ(PST.Step.Step_Number(2), 8);
    }
    // The dies of step 20: the real-die cube of edge 2, the revolved ring of quadrilaterals, whatever
    // the post view shows (four mirror copies of each die).
    PST.Mirror.On = 1;
    PST.Mirror.UDIE = PST.Mirror.LDIE = Model_Word(1, 4);
    answer = 2;
    SRF_Reset(SRF);
    Q3DSRF_Read_Step_Info(path);
    ASSERT_EQ(SRF.nUDIE, 1);
    ASSERT_EQ(SRF.nLDIE, 1);
    const Model& upper = SRF.UDIE(1);
    EXPECT_EQ(upper.T3.nFace, 12);
    EXPECT_EQ(upper.T3.Face.Count(), 3 * 12);
    EXPECT_DOUBLE_EQ(upper.Range[1], 2.0);
    Import_Test_Expect_Closed(upper, 8.0, "upper die");
    const Model& lower = SRF.LDIE(1);
    EXPECT_EQ(lower.Q4.nFace, 90 * 4);
    EXPECT_EQ(lower.V3.nXYZ, 90 * 4);
    EXPECT_EQ(lower.V3.XYZ.Count(), 3 * 90 * 4);
    // The ring (u 0 to 10, r 5 to 8) faces outward: its volume is that of the ring, of the 90-sided
    // polygons the sweep makes, not the negative of it.
    const double ring = 0.5 * 90 * std::sin(2 * M_PI / 90) * (8.0 * 8.0 - 5.0 * 5.0) * 10.0;
    EXPECT_NEAR(lower.Volume, ring, 1e-6 * ring);
}

// A directory that claims more entries than were written (600, or 1001 beyond what the lists hold)
// offers the steps that lie in the file, not hundreds of rows of step 0, and says so once.
TEST_F(Q3DSRF_Import_Test, ADirectoryClaimingMoreEntriesOffersTheStepsOfTheFile) {
    for (const std::int32_t claimed : {600, 1001}) {
        SCOPED_TRACE(claimed);
        Q3D_Test_File file = Import_Test_Three_Steps();
        file.Entry_Count_Override = claimed;
        const std::string path = Write(file, "claims" + std::to_string(claimed));
        shown.clear();
        rec.Boxes.clear();
        answer = 3;
        Q3DSRF_Read_Step_Info(path);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(Row_Texts(), (std::vector<std::string>{"1 10 1", "2 20 201", "3 30 1"}));
        const std::vector<std::string> boxes = Box_Texts();
        ASSERT_GE(boxes.size(), 1u);
        const std::string told =
            "The step directory claims " + std::to_string(claimed) +
            " entries, but only the first 3 steps lie in the file; only those are offered.";
        EXPECT_EQ(std::count(boxes.begin(), boxes.end(), told), 1) << ::testing::PrintToString(boxes);
        EXPECT_EQ(SRF.nWPCS, 1); // step 30 read
        EXPECT_EQ(SRF.WPCS(1).V3.nXYZ, 16);
    }
}

// A coordinate that is no finite number, of the workpiece or of a die, refuses the step: nothing of
// it is imported and the malformed-file box names the step, the body and the node.
TEST_F(Q3DSRF_Import_Test, CoordinatesThatAreNoFiniteNumbersRefuseTheStep) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* What;
        bool Die;
        int At; // coordinate (from 0) of the workpiece, or of the upper die's real-die nodes
        double X;
        const char* Told;
    } cases[] = {
        {"workpiece NaN", false, 3 * 4 + 1, std::nan(""),
         "Step 20, Workpiece: the coordinates of node 5 are"},
        {"workpiece +inf", false, 0, inf, "Step 20, Workpiece: the coordinates of node 1 are"},
        {"die -inf", true, 3 * 6 + 2, -inf, "Step 20, Upper Die 1: the coordinates of node 7 are"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Q3D_Test_File file = Import_Test_Three_Steps();
        Q3D_Test_Step& step = file.Steps[1];
        if (c.Die) {
            std::vector<Q3D_Test_Die_Block> dies = Import_Test_Dies();
            dies[0].Real_XYZ[static_cast<std::size_t>(c.At)] = c.X;
            step.D.clear();
            step.E.clear();
            Q3D_Test_Add_Die_Surfaces(step, dies);
        } else {
            step.N[1][static_cast<std::size_t>(c.At)] = c.X;
        }
        Expect_Step_20_Refused(file, "finite", std::string(c.Told) + " not finite numbers.");
    }
}

// A revolved die (the ring about the z axis, lower die 1 and die body 2 of step 20) whose profile
// holds a value that is no finite number, or whose finite words give a profile point or a swept vertex
// that is none, refuses the step: nothing of it is imported, no point is left out or held to the
// largest double, and the malformed-file box names the step, the die and the node (or the die body
// and its real).
TEST_F(Q3DSRF_Import_Test, ARevolvedDieProfileThatIsNoFiniteNumberRefusesTheStep) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* What;
        std::function<void(Q3D_Test_Profile_Die&)> Spoil;
        const char* Told;
    } cases[] = {
        {"profile node NaN", [](Q3D_Test_Profile_Die& d) { d.Nodes[2] = std::nan(""); },
         "Step 20, Lower Die 1: the coordinates of node 2 are not finite numbers."},
        {"segment end +inf", [inf](Q3D_Test_Profile_Die& d) { d.Segments[1].End[1] = inf; },
         "Step 20, die body 2: real 214 is not a finite number."},
        // An arc of radius 1e308 about (1.5e308, 0): its one point lies beyond the largest double.
        {"arc point +inf",
         [](Q3D_Test_Profile_Die& d) {
             d.Segments[1].Type = 1;
             d.Segments[1].Radius = 1e308;
             d.Segments[1].Centre[0] = 1.5e308;
         },
         "Step 20, Lower Die 1: the coordinates of node 2 are not finite numbers."},
        // A profile reaching r = 0.9e308 about an axis at x = -1e308: the third profile point (0,
        // 0.9e308) lies within the point tolerance of the second and is dropped, and the second,
        // swept past 152 degrees (step 40), lies beyond -1.8e308 in x: vertex 2 + 39 * 3.
        {"swept vertex -inf",
         [](Q3D_Test_Profile_Die& d) {
             d = Q3D_Test_Polygon_Profile({0, 5, 10, 5, 10, 0.9e308, 0, 0.9e308});
             d.Upper = false;
             d.P1[0] = d.P2[0] = -1e308;
         },
         "Step 20, Lower Die 1: the coordinates of node 119 are not finite numbers."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Q3D_Test_File file = Import_Test_Three_Steps();
        Q3D_Test_Step& step = file.Steps[1];
        std::vector<Q3D_Test_Die_Block> dies = Import_Test_Dies();
        Q3D_Test_Profile_Die ring = Q3D_Test_Polygon_Profile({0, 5, 10, 5, 10, 8, 0, 8});
        ring.Upper = false;
        c.Spoil(ring);
        dies[1] = Q3D_Test_Profile_Block(ring);
        step.D.clear();
        step.E.clear();
        Q3D_Test_Add_Die_Surfaces(step, dies);
        Expect_Step_20_Refused(file, "profile", c.Told);
    }
}

TEST_F(Q3DSRF_Import_Test, TheShownResultsReaderStateStaysAsItWas) {
    const std::string shown_path = Write(Import_Test_Three_Steps(), "shown");
    const std::string other = Write(Import_Test_Three_Steps(), "other");
    Q3DSRF_Unit& unit = Q3DSRF_Reader();
    int error = 0;
    ASSERT_EQ(Q3DSRF_Open(shown_path, unit, error), 1);
    std::int32_t status = 0;
    Q3DSRF_Check_Capacity(unit, status);
    Q3DSRF_Read_Step_Directory(unit, 10, status);
    ASSERT_EQ(status, 1);
    Q3DSRF_Close(unit);
    PST.File.Set(shown_path);
    PST.Global_Max[40] = 123.0;
    PST_Resize_WPCS(PST.WPCS, 1);
    const Q3DSRF_Directory dir = unit.Dir;
    const Q3DSRF_Step_Tables head = unit.Head;
    answer = 3; // the file's last step: its range table is read with it
    Q3DSRF_Read_Step_Info(other);
    EXPECT_EQ(SRF.nWPCS, 1);
    EXPECT_EQ(std::memcmp(&dir, &unit.Dir, sizeof dir), 0);
    EXPECT_EQ(std::memcmp(&head, &unit.Head, sizeof head), 0);
    EXPECT_EQ(unit.Head.Step, 10);
    EXPECT_EQ(unit.State_Path, shown_path);
    EXPECT_DOUBLE_EQ(PST.Global_Max[40], 123.0);
    EXPECT_EQ(PST.nWPCS, 1);
}

TEST_F(Q3DSRF_Import_Test, NothingChosenLeavesTheBufferAsItWas) {
    const std::string path = Write(Import_Test_Three_Steps(), "cancel");
    SRF_Resize_Upper_Die(SRF.UDIE, 2);
    SRF.UDIE(1).V3.nXYZ = 5;
    for (const std::int32_t row : {0, -1, 4}) { // Cancel or OK without a row, and a row beyond the list
        answer = row;
        Q3DSRF_Read_Step_Info(path);
        EXPECT_EQ(SRF.nUDIE, 2) << row;
        EXPECT_EQ(SRF.UDIE(1).V3.nXYZ, 5) << row;
        EXPECT_EQ(SRF.nWPCS, 0) << row;
        EXPECT_TRUE(rec.Boxes.empty()) << row;
    }
}

TEST_F(Q3DSRF_Import_Test, AFileWithoutAStepSaysSoAndOffersNothing) {
    Q3D_Test_File file;
    const std::string path = Write(file, "initial");
    answer = 1;
    Q3DSRF_Read_Step_Info(path);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Box_Texts(),
              std::vector<std::string>{"The result file holds no step to choose.\r\rfile : " + path});
    EXPECT_EQ(SRF.nWPCS, 0);
}

// A directory of more entries than its lists hold says so; of its entries only the steps that lie in
// the file are offered (the three written), the rest told once.
TEST_F(Q3DSRF_Import_Test, ADirectoryOfMoreThanItsListsHoldOffersTheStepsInTheFile) {
    Q3D_Test_File file = Import_Test_Three_Steps();
    file.Entry_Count_Override = 501;
    const std::string path = Write(file, "capacity");
    answer = 0;
    Q3DSRF_Read_Step_Info(path);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].size(), 3u);
    ASSERT_EQ(rec.Boxes.size(), 2u);
    EXPECT_NE(rec.Boxes[0].Text.find("The number of stored data exceeds 500"), std::string::npos);
    EXPECT_EQ(rec.Boxes[1].Text,
              "The step directory claims 501 entries, but only the first 3 steps lie in the file; only those "
              "are offered.");
}

TEST_F(Q3DSRF_Import_Test, HostileStepsAreRefusedAndNothingStaleIsKept) {
    auto with = [](auto change) {
        Q3D_Test_File file = Import_Test_Three_Steps();
        change(file.Steps[1]);
        return file;
    };
    const struct {
        const char* What;
        Q3D_Test_File File;
        const char* Box; // a part of the one box shown
    } cases[] = {
        {"short coordinate section", with([](Q3D_Test_Step& s) { s.N[1].resize(s.N[1].size() - 3); }),
         "N(2) - N(1) < NUMNP * 3"},
        {"more elements than their section holds", with([](Q3D_Test_Step& s) { s.NUMEL += 1; }),
         "W6(4) - W6(3) < NUMEL * 8"},
        {"short boundary words", with([](Q3D_Test_Step& s) { s.W5[2].pop_back(); }), "W5(3) - W5(2) < NUMNP"},
        {"element block past the end of the file",
         with([](Q3D_Test_Step& s) { s.Table_Override[501] = 1 << 30; }), "element block of step 20"},
        {"die table past the end of the file",
         with([](Q3D_Test_Step& s) { s.Table_Override[301] = 1 << 30; }), "D(1)"},
    };
    for (const auto& c : cases) {
        rec.Boxes.clear();
        const std::string path = Write(c.File, "hostile");
        // A body left from before must not pass for the refused step's.
        SRF_Resize_Workpiece(SRF.WPCS, 1);
        SRF.WPCS(1).V3.nXYZ = 4;
        answer = 2;
        Q3DSRF_Read_Step_Info(path);
        EXPECT_EQ(SRF.nWPCS, 0) << c.What;
        EXPECT_EQ(SRF.nUDIE, 0) << c.What;
        EXPECT_EQ(SRF.nLDIE, 0) << c.What;
        EXPECT_EQ(SRF.WPCS.Count(), 0) << c.What;
        ASSERT_EQ(rec.Boxes.size(), 1u) << c.What;
        EXPECT_NE(rec.Boxes[0].Text.find(c.Box), std::string::npos) << c.What << ": " << rec.Boxes[0].Text;
    }
}

TEST_F(Q3DSRF_Import_Test, FacesNamingNodesOutsideTheMeshAreDroppedWithOneLogLine) {
    Q3D_Test_File file = Import_Test_Three_Steps();
    Q3D_Test_Step& step = file.Steps[2]; // three hexahedra in a row
    step.W6[3][0] = 999;                 // node 1 of the first
    step.W6[3][8 + 1] = -3;              // node 2 of the second
    const std::string path = Write(file, "nodes");
    answer = 3;
    Q3DSRF_Read_Step_Info(path);
    ASSERT_EQ(SRF.nWPCS, 1);
    const Model& w = SRF.WPCS(1);
    // The three faces of each hexahedron that name its bad node are dropped: three outer ones of the
    // first, two outer ones of the second and the face it shares with the third, whose own copy of
    // that face then stays.
    EXPECT_EQ(w.T3.nFace, 28 - 2 * 3 - 2 * 2 + 2);
    for (int i = 1; i <= 3 * w.T3.nFace; ++i) {
        ASSERT_GE(w.T3.Face(i), 1);
        ASSERT_LE(w.T3.Face(i), w.V3.nXYZ);
    }
    int lines = 0;
    for (const std::string& l : log) lines += l.find("outside the mesh") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(Q3DSRF_Import_Test, TheWorkpieceKeepsItsBoundaryNodesRenumbered) {
    const struct {
        const char* What;
        std::int32_t Element_Type;
        std::vector<std::int32_t> Boundary; // of the one hexahedron's eight nodes
        std::int32_t Vertices, Triangles;
    } cases[] = {
        {"every node on the boundary", 1, {1, 1, 1, 1, 1, 1, 1, 1}, 8, 12},
        // Node 3 inside: the three faces through it go; the nodes after it move down by one.
        {"one node inside", 1, {1, 1, 0, 1, 1, 1, 1, 1}, 7, 6},
        {"no node on the boundary", 1, {0, 0, 0, 0, 0, 0, 0, 0}, 0, 0},
        {"an element type of no mesh", 3, {1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},
    };
    for (const auto& c : cases) {
        Q3D_Test_File file;
        Q3D_Test_Step step = Q3D_Test_Mesh_Step(Q3D_Test_Hex_Block(1, 1, 1, 1.0), 10, 0.1, c.Element_Type);
        step.W5[2] = c.Boundary;
        step.N[1][3 * 6 + 2] = 7.0;
        file.Steps.push_back(step);
        const std::string path = Write(file, "compaction");
        rec.Boxes.clear();
        answer = 1;
        Q3DSRF_Read_Step_Info(path);
        ASSERT_EQ(SRF.nWPCS, 1) << c.What;
        const Model& w = SRF.WPCS(1);
        EXPECT_EQ(w.V3.nXYZ, c.Vertices) << c.What;
        EXPECT_EQ(w.T3.nFace, c.Triangles) << c.What;
        EXPECT_EQ(rec.Boxes.size(), 2u) << c.What; // the missing dies alone
        if (c.Vertices < 7) continue;
        // Node 2 (x 1) is kept as vertex 2; nodes 7 and 8 are the last two.
        EXPECT_EQ(w.V3.XYZ(3 * 1 + 1), 1.0) << c.What;
        EXPECT_EQ(w.V3.XYZ(3 * (c.Vertices - 2) + 3), 7.0) << c.What;
        EXPECT_EQ(w.V3.XYZ(3 * (c.Vertices - 1) + 1), 1.0) << c.What;
        for (int i = 1; i <= 3 * w.T3.nFace; ++i) ASSERT_LE(w.T3.Face(i), w.V3.nXYZ) << c.What;
    }
}

TEST_F(Q3DSRF_Import_Test, TheShownResultIsResetOnlyWhenItsThreeDFileIsGone) {
    const std::string path = Write(Import_Test_Three_Steps(), "restore");
    const struct {
        const char* What;
        std::int32_t Kind;
        std::string Shown;
        std::int32_t Bodies_After;
    } cases[] = {
        {"3-D result still there", 0, path, 1},
        {"3-D result gone", 0, path + ".gone", 0},
        {"2-D result (its file is not a 3-D one)", 2, path + ".gone", 1},
        {"2-D die result", Model_Word(-2, 0), path + ".gone", 1},
    };
    for (const auto& c : cases) {
        PST.Kind = c.Kind;
        PST.File.Set(c.Shown);
        PST_Resize_WPCS(PST.WPCS, 1);
        PST_Resize_Step_Directory(PST.Step, 1);
        PST.Step.nStep = 1;
        answer = 1;
        Q3DSRF_Read_Step_Info(path);
        EXPECT_EQ(SRF.nWPCS, 1) << c.What;
        EXPECT_EQ(PST.nWPCS, c.Bodies_After) << c.What;
        EXPECT_EQ(PST.Step.nStep, c.Bodies_After) << c.What;
    }
}

} // namespace

TEST_F(Q3DSRF_Import_Test, TheModelImportTakesTheChosenStepsBodiesIntoTheWorkspace) {
    const std::string path = Write(Import_Test_Three_Steps(), "workspace");
    WSP_Set_Result_Step_Reader(Q3DSRF_Result_Step_Reader);
    const std::int32_t before = WSP.nModel;
    answer = 0;
    EXPECT_FALSE(Import_SRF_File(path, 3));
    EXPECT_EQ(WSP.nModel, before);
    answer = 2;
    EXPECT_TRUE(Import_SRF_File(path, 3));
    ASSERT_EQ(WSP.nModel, before + 3);
    EXPECT_EQ(WSP.Model(before + 1).T3.nFace, 48);
    EXPECT_EQ(WSP.Model(before + 2).T3.nFace, 12);
    // The revolved die's quadrilaterals become triangles of the model.
    EXPECT_GT(WSP.Model(before + 3).T3.nFace, 0);
    EXPECT_EQ(SRF.nWPCS, 0);
    WSP_Set_Result_Step_Reader({});
}
