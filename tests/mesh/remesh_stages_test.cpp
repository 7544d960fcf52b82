#include "mesh/quad/remesh_stages.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/vector.h"
#include "log_folder_fixture.h"
#include "mesh/analysis_records.h"
#include "mesh/density_regions.h"
#include "mesh/looping_records.h"
#include "platform/fatal.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/recorder.h"
#include "remesh_die_fixture.h"
#include "remesh_wpcs_fixture.h"

namespace {

class RemeshStages : public ::testing::Test {
protected:
    void SetUp() override {
        Remesh_Reset_Records();
        Density.BD = 1.0; // no regions: the target size is 1 everywhere
        Log_Capture(&log_);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        Remesh_Reset_Records();
    }
    std::vector<std::string> Lines(const std::string& label) const {
        std::vector<std::string> out;
        for (const std::string& l : log_)
            if (l.rfind(label + " ", 0) == 0) out.push_back(l);
        return out;
    }
    std::vector<std::string> log_;
};

// The die boundary in DIE2 from points (code and curvature per node).
void Load_Die(const std::vector<Die_Node>& nodes) { Die_Load_Boundary(nodes); }

// A one-quadrilateral mesh in Looping whose degeneracy measures are all 1, on one edge of length 1.
void Load_Measures() {
    Looping_Clear(Looping);
    Looping.Q4.nFace = 1;
    Looping.E2.nEdge = 1;
    Looping.Q4.Angle.Resize(4);
    Looping.Q4.Aext.Resize(1);
    Looping.Q4.Aspect.Resize(1);
    Looping.E2.Lext.Resize(1);
    for (int k = 1; k <= 4; ++k) Looping.Q4.Angle(k) = 1.0;
    Looping.Q4.Aext(1) = Looping.Q4.Aspect(1) = Looping.E2.Lext(1) = 1.0;
}

TEST_F(RemeshStages, FillBuildsTheClosedLoopFromTheDie) {
    // A clockwise triangle; nodes 2 and 3 carry the extraction's mark, so only edge 2 joins two
    // marked nodes.
    Load_Die({{0, 0, 2, 0.5}, {0, 3, 1002, 0.25}, {4, 0, 1001, 0.0}});
    WPCS_Fill_From_DIES(DIE2, WPCS);

    ASSERT_EQ(WPCS.V2.nXYZ, 3);
    ASSERT_EQ(WPCS.E2.nEdge, 3);
    EXPECT_EQ(WPCS.V2.kXYZ, 103);
    EXPECT_EQ(WPCS.E2.kEdge, 103);
    EXPECT_EQ(WPCS.V2.Type.Count(), 103);
    EXPECT_EQ(WPCS.E2.Type.Count(), 103);
    const std::vector<int> prev{3, 1, 2}, next{2, 3, 1}, in{3, 1, 2}, out{1, 2, 3}, codes{2, 1002, 1001};
    const std::vector<double> curv{0.5, 0.25, 0.0};
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(WPCS.V2.XY(2 * k - 1), DIE2.Mesh.Mesh_XY(2 * k - 1));
        EXPECT_EQ(WPCS.V2.XY(2 * k), DIE2.Mesh.Mesh_XY(2 * k));
        EXPECT_EQ(WPCS.V2.Node(2 * k - 1), prev[k - 1]);
        EXPECT_EQ(WPCS.V2.Node(2 * k), next[k - 1]);
        EXPECT_EQ(WPCS.V2.Edge(2 * k - 1), in[k - 1]);
        EXPECT_EQ(WPCS.V2.Edge(2 * k), out[k - 1]);
        EXPECT_EQ(WPCS.V2.Type(k), codes[k - 1]);
        EXPECT_EQ(WPCS.V2.Curv(k), curv[k - 1]);
        EXPECT_EQ(WPCS.V2.Actv(k), 1);
        EXPECT_EQ(WPCS.V2.Size(k), 1.0); // refreshed from the density field
        EXPECT_EQ(WPCS.E2.Edge(2 * k - 1), k);
        EXPECT_EQ(WPCS.E2.Edge(2 * k), next[k - 1]);
        EXPECT_EQ(WPCS.E2.Actv(k), 1);
        EXPECT_EQ(WPCS.E2.Curve(k), 0);
    }
    EXPECT_EQ(WPCS.E2.Type(1), 1);
    EXPECT_EQ(WPCS.E2.Type(2), 1001);
    EXPECT_EQ(WPCS.E2.Type(3), 1);
    // Edge values refreshed: edge 1 runs (0,0) -> (0,3), its normal points left of it.
    EXPECT_DOUBLE_EQ(WPCS.E2.Leng(1), 3.0);
    EXPECT_DOUBLE_EQ(WPCS.E2.Lext(1), 3.0);
    EXPECT_DOUBLE_EQ(WPCS.E2.Leng(2), 5.0);
    EXPECT_DOUBLE_EQ(WPCS.E2.Norm(1), -1.0);
    // Clockwise by its next links: positive area.
    EXPECT_DOUBLE_EQ(WPCS.Area, 6.0);
}

TEST_F(RemeshStages, FillOfAnEmptyDieOnlyClearsAndOtherRecordsLeaveWpcsAlone) {
    Load_Wpcs_Loop({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    WPCS.Area = 5;
    WPCS.Touch = 2;
    Density.BD = DENSITY_BD_UNSET; // an update would have nothing to work with
    WPCS_Fill_From_DIES(DIE2, WPCS);
    EXPECT_EQ(WPCS.V2.nXYZ, 0);
    EXPECT_EQ(WPCS.E2.nEdge, 0);
    EXPECT_EQ(WPCS.V2.kXYZ, 0);
    EXPECT_EQ(WPCS.V2.XY.Count(), 0);
    EXPECT_EQ(WPCS.E2.Type.Count(), 0);
    EXPECT_EQ(WPCS.Area, 0.0);
    EXPECT_EQ(WPCS.Touch, 0.0);

    // Filling a record of one's own leaves the process-wide one as it is.
    Density.BD = 1.0;
    Load_Wpcs_Loop({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    Load_Die({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    WPCS_Record own;
    WPCS_Fill_From_DIES(DIE2, own);
    EXPECT_EQ(own.V2.nXYZ, 4);
    EXPECT_DOUBLE_EQ(own.Area, -4.0);
    EXPECT_EQ(WPCS.V2.XY(3), 1.0);
}

TEST_F(RemeshStages, FillStopsOnDieListsShorterThanTheCount) {
    Load_Die({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    DIE2.Mesh.nMesh = 5;
    EXPECT_THROW(WPCS_Fill_From_DIES(DIE2, WPCS), Fatal_Stop_Error);
}

TEST_F(RemeshStages, AreaFollowsThePreviousLinksFromTheFirstLiveNode) {
    struct Case {
        const char* name;
        std::vector<Wpcs_Point> points;
        double area;
    };
    const Case cases[] = {
        {"counter-clockwise", {{0, 0}, {3, 0}, {3, 2}, {0, 2}}, -6.0},
        {"clockwise", {{0, 0}, {0, 2}, {3, 2}, {3, 0}}, 6.0},
        {"no node of positive code", {{0, 0, 0}, {0, 2, -1}, {3, 2, 0}, {3, 0, -1}}, 0.0},
        {"walk starts past deleted nodes", {{0, 0, -1}, {0, 2, 0}, {3, 2, 2}, {3, 0, 1}}, 6.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load_Wpcs_Loop(c.points);
        WPCS.Area = 99;
        WPCS_Area();
        EXPECT_DOUBLE_EQ(WPCS.Area, c.area);
    }

    // A loop whose links never lead back to the start node: the walk ends after as many steps as
    // there are nodes instead of running on.
    Load_Wpcs_Loop({{0, 0}, {3, 0}, {3, 2}, {0, 2}});
    WPCS.V2.Node(2 * 2 - 1) = 3; // 2 -> 3 -> 4 -> 3 -> ...
    WPCS.V2.Node(2 * 4 - 1) = 3;
    WPCS.V2.Node(2 * 3 - 1) = 4;
    WPCS.V2.Node(2 * 1 - 1) = 2;
    WPCS_Area();
    EXPECT_TRUE(std::isfinite(WPCS.Area));
}

TEST_F(RemeshStages, TouchDistanceAndLogLines) {
    struct Case {
        std::vector<Wpcs_Point> points;
        double bd, touch;
    };
    const Case cases[] = {
        // Clockwise 100 x 80: sqrt(8000 / 2000) / 50 = 0.04, against BD / 50.
        {{{0, 0}, {0, 80}, {100, 80}, {100, 0}}, 10.0, 0.04},
        {{{0, 0}, {0, 80}, {100, 80}, {100, 0}}, 1.0, 0.02},
        // Counter-clockwise: negative area, touch 0.
        {{{0, 0}, {100, 0}, {100, 80}, {0, 80}}, 10.0, 0.0},
    };
    for (const Case& c : cases) {
        Load_Wpcs_Loop(c.points, 7.0);
        Density.BD = c.bd;
        WPCS_Area();
        log_.clear();
        Remesh_Touch(1500);
        EXPECT_DOUBLE_EQ(WPCS.Touch, c.touch);
        EXPECT_EQ(WPCS.V2.Size(1), c.bd); // sizes refreshed from the density field
        EXPECT_DOUBLE_EQ(WPCS.E2.Lext(1), WPCS.E2.Leng(1) / c.bd);
        ASSERT_EQ(Lines("NUMEL_target").size(), 1u);
        EXPECT_EQ(Lines("NUMEL_target")[0], "NUMEL_target 1500 " + Format_Shortest(WPCS.Area));
        ASSERT_EQ(Lines("touch").size(), 1u);
        EXPECT_EQ(Lines("touch")[0], "touch " + Format_Shortest(WPCS.Touch));
    }
}

TEST_F(RemeshStages, DegeneracyTestThroughTheDump) {
    Log_Folder folder("remesh_stages");
    Load_Wpcs_Loop({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    struct Case {
        const char* name;
        Array_R8* list;
        int index;
        double value;
        int result;
    };
    const Case cases[] = {
        {"sound", nullptr, 0, 0.0, 1},
        {"angle equal to EPS", &Looping.Q4.Angle, 3, EPS_R8, 1},
        {"angle below EPS", &Looping.Q4.Angle, 3, 0.999 * EPS_R8, -1},
        {"last angle reflex", &Looping.Q4.Angle, 4, -1.0, -1},
        {"no area", &Looping.Q4.Aext, 1, 0.0, -1},
        {"negative shape", &Looping.Q4.Aspect, 1, -0.5, -1},
        {"edge too short", &Looping.E2.Lext, 1, 1e-14, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load_Measures();
        if (c.list) (*c.list)(c.index) = c.value;
        Scoped_Hook_Recorder hooks;
        int result = 7;
        Remesh_Dump(result);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(hooks.Beeps, c.result == -1 ? 3 : 0);
    }

    // No mesh at all: every minimum is the largest double.
    Looping_Clear(Looping);
    Scoped_Hook_Recorder hooks;
    int result = 0;
    Remesh_Dump(result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(hooks.Beeps, 0);
}

TEST_F(RemeshStages, DumpWritesTheBoundaryIntoTheLogFolder) {
    Log_Folder folder("remesh_stages");
    // Node 1 is deleted; the loop 2 -> 4 -> 3 -> 2 is walked by its next links. Edge codes -1
    // (deleted), 1001, 1 and 2001: three of kind 1. The too wide x keeps its exact value.
    Load_Wpcs_Loop({{9, 9, -1}, {0, 0}, {-1.5, 2.25}, {12345678901.25, 3}});
    WPCS.V2.Node(2 * 2) = 4;
    WPCS.V2.Node(2 * 4) = 3;
    WPCS.V2.Node(2 * 3) = 2;
    WPCS.E2.Type(1) = -1;
    WPCS.E2.Type(2) = 1001;
    WPCS.E2.Type(4) = 2001;
    Looping_Clear(Looping);
    int result = 0;
    Remesh_Dump(result);
    EXPECT_EQ(result, 1);
    const auto dumps = folder.Dumps();
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0].filename().string().rfind("remesh-", 0), 0u);
    EXPECT_EQ(Read_All(dumps[0]), "         3\r\n"
                                  "         1       0.00000000000       0.00000000000\r\n"
                                  "         2 12345678901.25       3.00000000000\r\n"
                                  "         3      -1.50000000000       2.25000000000\r\n");

    // An empty working boundary: the count line only, result 0 and no test even of a degenerate mesh.
    WPCS_Clear(WPCS);
    Load_Measures();
    Looping.Q4.Aext(1) = 0.0;
    Scoped_Hook_Recorder hooks;
    result = 5;
    Remesh_Dump(result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(hooks.Beeps, 0);
    const auto both = folder.Dumps();
    ASSERT_EQ(both.size(), 2u);
    const auto second = both[0] == dumps[0] ? both[1] : both[0];
    EXPECT_EQ(Read_All(second), "         0\r\n");

    // Without a log folder nothing is written and nothing stops.
    Log_Close();
    EXPECT_EQ(Remesh_Dump_Write(), "");
}

TEST_F(RemeshStages, MeshAndCheck) {
    // A triangle the mesher refuses: result 0 and no signal.
    Load_Wpcs_Loop({{0, 0}, {4, 0}, {0, 4}});
    {
        Scoped_Hook_Recorder hooks;
        int result = 9;
        Remesh_Mesh_And_Check(result);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(hooks.Beeps, 0);
    }
    // A 4 x 4 square of spacing 1 meshes into a sound mesh.
    std::vector<Wpcs_Point> square;
    for (int i = 0; i < 4; ++i) square.push_back({double(i), 0});
    for (int i = 0; i < 4; ++i) square.push_back({4, double(i)});
    for (int i = 4; i > 0; --i) square.push_back({double(i), 4});
    for (int i = 4; i > 0; --i) square.push_back({0, double(i)});
    Load_Wpcs_Loop(square);
    Scoped_Hook_Recorder hooks;
    int result = 0;
    Remesh_Mesh_And_Check(result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(hooks.Beeps, 0);
    EXPECT_GT(Looping.Q4.nFace, 0);
}

// The profile of a numbering: per node, its number less the lowest number among it and its
// neighbours (nodes sharing an element), plus one.
std::int64_t Remesh_Stages_Profile(const std::vector<std::int32_t>& quads, int N) {
    std::vector<int> low(N + 1);
    for (int i = 1; i <= N; ++i) low[i] = i;
    for (std::size_t q = 0; q + 3 < quads.size(); q += 4)
        for (int a = 0; a < 4; ++a)
            for (int b = 0; b < 4; ++b) low[quads[q + a]] = std::min(low[quads[q + a]], quads[q + b]);
    std::int64_t p = 0;
    for (int i = 1; i <= N; ++i) p += i - low[i] + 1;
    return p;
}

// A 3 x 1 strip of quadrilaterals numbered badly: bottom row 1, 3, 5, 7, top row 8, 6, 4, 2.
void Load_Strip() {
    Looping_Clear(Looping);
    const double xy[] = {0, 0, 2, 1, 1, 0, 1, 1, 2, 0, 0, 1, 3, 0, 3, 1}; // node 1 .. 8 mixed
    const std::int32_t face[] = {1, 3, 4, 6, 3, 5, 2, 4, 5, 7, 8, 2};
    Looping.V2.nXYZ = 8;
    Looping.Q4.nFace = 3;
    Looping.V2.XY.Resize(16);
    Looping.Q4.Face.Resize(12);
    for (int i = 1; i <= 16; ++i) Looping.V2.XY(i) = xy[i - 1];
    for (int i = 1; i <= 12; ++i) Looping.Q4.Face(i) = face[i - 1];
}

TEST_F(RemeshStages, ResultIsCopiedAndRenumberedIntoTheDieRun) {
    Load_Strip();
    const std::vector<std::int32_t> before(Looping.Q4.Face.begin(), Looping.Q4.Face.end());
    Remesh_Result_Renumber();

    const E2D_Run& run = E2D.Die_Run;
    ASSERT_EQ(run.Node_Count, 8);
    ASSERT_EQ(run.Quad_Count, 3);
    ASSERT_EQ(run.Nodes.Count(), 16);
    ASSERT_EQ(run.Quads.Count(), 12);
    // Every element keeps its corners' positions, in the same order.
    for (int q = 1; q <= 3; ++q)
        for (int k = 4 * q - 3; k <= 4 * q; ++k) {
            const int n = run.Quads(k), m = before[k - 1];
            EXPECT_EQ(run.Nodes(2 * n - 1), Looping.V2.XY(2 * m - 1));
            EXPECT_EQ(run.Nodes(2 * n), Looping.V2.XY(2 * m));
        }
    const std::vector<std::int32_t> after(run.Quads.begin(), run.Quads.end());
    EXPECT_LT(Remesh_Stages_Profile(after, 8), Remesh_Stages_Profile(before, 8));
    EXPECT_EQ(Remesh_Node_Work.Count(), 0);
    // Looping stays as it was.
    EXPECT_EQ(Looping.V2.nXYZ, 8);
    EXPECT_EQ(std::vector<std::int32_t>(Looping.Q4.Face.begin(), Looping.Q4.Face.end()), before);
}

TEST_F(RemeshStages, AStoppedRenumberingLeavesTheDieRunAlone) {
    // The die run holds an earlier mesh.
    Load_Strip();
    Remesh_Result_Renumber();
    const E2D_Run kept = E2D.Die_Run;

    // A quadrilateral naming a node past the count stops the renumbering's graph check.
    Load_Strip();
    Looping.V2.nXYZ = 7;
    EXPECT_THROW(Remesh_Result_Renumber(), Fatal_Stop_Error);
    EXPECT_EQ(E2D.Die_Run.Node_Count, kept.Node_Count);
    EXPECT_EQ(E2D.Die_Run.Quad_Count, kept.Quad_Count);
    EXPECT_TRUE(
        std::equal(kept.Nodes.begin(), kept.Nodes.end(), E2D.Die_Run.Nodes.begin(), E2D.Die_Run.Nodes.end()));
    EXPECT_TRUE(
        std::equal(kept.Quads.begin(), kept.Quads.end(), E2D.Die_Run.Quads.begin(), E2D.Die_Run.Quads.end()));
    EXPECT_EQ(Remesh_Node_Work.Count(), 0);
}

TEST_F(RemeshStages, BeepSignalsAndCountCheck) {
    struct Case {
        int kind, count, beeps;
    };
    const Case cases[] = {{1, 3, 3}, {2, 5, 5}, {3, 1, 1}, {2, 0, 0}, {2, -4, 0}, {0, 2, 0}, {4, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kind << " x " << c.count);
        Scoped_Hook_Recorder hooks;
        Remesh_Beep(c.kind, c.count);
        EXPECT_EQ(hooks.Beeps, c.beeps);
    }
    int result = 7;
    Remesh_Count_Check(1, 1500, result);
    EXPECT_EQ(result, 0);
}

} // namespace
