#include "die_mesh_fixture.h"

#include <cmath>
#include <functional>

namespace {

double Node_X(int j) { return DIE2.Mesh.Mesh_XY(2 * j - 1); }
double Node_Y(int j) { return DIE2.Mesh.Mesh_XY(2 * j); }

struct Spacing_Case {
    const char* Name;
    std::vector<Q2D_Test_Segment> Segments;
    Die_Corners Points; // outline points: the extent of the die
    double L_Min, BD;
    int Nodes;
    std::function<void()> Check; // further checks on DIE2.Mesh
};

} // namespace

// How many nodes each segment gets and which it skips or collapses, from its length, the shortest
// segment length, the base size and the die's extent.
TEST(Die_Outline, NodesPerSegment) {
    const Die_Corners extent100 = {{0, 0}, {100, 0}, {100, 100}};
    const Spacing_Case cases[] = {
        {"a line of 3 with base size 1 gets 6 nodes, the last its end",
         {Die_Line(0, 1, 3, 1)},
         {},
         0.5,
         1.0,
         6,
         [] {
             EXPECT_DOUBLE_EQ(Node_X(1), 0.5);
             EXPECT_EQ(DIE2.Mesh.Mesh_Node(1), 1);
             EXPECT_NEAR(Node_X(6), 3.0, 1e-12);
             EXPECT_EQ(DIE2.Mesh.Mesh_Node(6), 2);
         }},
        {"a line of 0.9, under twice the shortest length, is skipped",
         {Die_Line(1, 1, 1.9, 1), Die_Line(1.9, 1, 4.9, 1)},
         {},
         0.5,
         1.0,
         6,
         [] { EXPECT_NEAR(Node_X(1), 2.4, 1e-12); }},
        {"a line of 100 with base size 0.01 is held to 1000 nodes",
         {Die_Line(1, 1, 101, 1)},
         {},
         0.5,
         0.01,
         1000,
         {}},
        {"five nodes become six", {Die_Line(1, 1, 3.5, 1)}, {}, 0.5, 1.0, 6, {}},
        {"no base size: four nodes a line", {Die_Line(1, 1, 101, 1)}, {}, 0.5, 0.0, 4, {}},
        {"a quarter arc of radius 10 in a die of extent 100 gets 284 nodes",
         {Die_Arc(1, 0, 0, 10, 0, 90)},
         extent100,
         0.5,
         1.0,
         284,
         [] {
             EXPECT_NEAR(std::hypot(Node_X(142), Node_Y(142)), 10.0, 1e-9);
             EXPECT_EQ(DIE2.Mesh.Mesh_Node(284), 1002); // its end lies on the axis
         }},
        {"the same arc run clockwise",
         {Die_Arc(2, 0, 0, 10, 90, 0)},
         extent100,
         0.5,
         1.0,
         284,
         [] { EXPECT_NEAR(Node_Y(284), 0.0, 1e-9); }},
        {"a fillet shorter than twice the shortest length moves the last node to its middle",
         {Die_Line(1, 0, 4, 0), Die_Arc(1, 4, 0.5, 0.5, 270, 360), Die_Line(4.5, 0.5, 4.5, 3.5)},
         extent100,
         0.5,
         1.0,
         12,
         [] {
             EXPECT_NEAR(Node_X(6), 4 + 0.5 * std::sqrt(0.5), 1e-12);
             EXPECT_NEAR(Node_Y(6), 0.5 - 0.5 * std::sqrt(0.5), 1e-12);
             EXPECT_EQ(DIE2.Mesh.Mesh_Node(6), 2);
         }},
        {"nodes at x = 0.0005 lie on the axis",
         {Die_Line(0.0005, 3, 0.0005, 0)},
         {},
         0.5,
         1.0,
         6,
         [] {
             EXPECT_EQ(DIE2.Mesh.Mesh_Node(1), 1001);
             EXPECT_EQ(DIE2.Mesh.Mesh_Node(6), 1002);
         }},
        {"nodes at x = 0.001 do not",
         {Die_Line(0.001, 3, 0.001, 0)},
         {},
         0.5,
         1.0,
         6,
         [] { EXPECT_EQ(DIE2.Mesh.Mesh_Node(1), 1); }},
        {"two segments that give two nodes make no loop",
         {Die_Arc(1, 0, 0, 1, 0, 10), Die_Arc(1, 5, 5, 0.15, 0, 90)},
         {{0, 0}, {1000, 0}, {1000, 1000}},
         0.01,
         1.0,
         0,
         {}},
        {"no outline points: the extent rejects no arc, the reference point is 0, 0",
         {Die_Arc(1, 20, 20, 10, 0, 90), Die_Line(20, 30, 20, 40)},
         {},
         0.5,
         1.0,
         10 + 20,
         [] {
             EXPECT_EQ(DIE2.Die_Reference[0], 0.0);
             EXPECT_EQ(DIE2.Die_Reference[1], 0.0);
         }},
    };
    for (const Spacing_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Die_Mesh_Reset();
        E2D.Die_Run.Setting.Body_Index_Copy = 1;
        Q2D_Test_Die die;
        die.Ref_X = 7;
        die.Ref_Y = 8;
        die.L_Min = c.L_Min;
        die.Points = c.Points;
        die.Segments = c.Segments;
        ASSERT_TRUE(Die_Geometry_Pass(One_Die_File(die), 5, c.BD));
        ASSERT_EQ(DIE2.Mesh.nMesh, c.Nodes);
        if (c.Check) c.Check();
    }
    Die_Mesh_Reset();
}

// The block die: nodes every BD / 2 round the loop, corners closing each side (code 2, 1002 on the
// axis), the axis side 1001 between them, the area of the block, positive counter-clockwise and
// negative clockwise; the analysed die is found among the bodies by its rank among the die outlines,
// and Body_Index is its row. Both record lengths give the same outline.
TEST(Die_Outline, BlockDieSpacingCornersAndArea) {
    for (std::int32_t bytes : {256, 1024}) {
        for (bool clockwise : {false, true}) {
            SCOPED_TRACE(std::to_string(bytes) + (clockwise ? " clockwise" : " counter-clockwise"));
            Die_Mesh_Reset();
            E2D.Die_Run.Setting.Body_Index_Copy = 2;
            Q2D_Test_Die other = Block_Die(100, 0);
            Q2D_Test_Die work = Block_Die(200, 0);
            work.Kind = 1; // not a die outline: not counted
            Die_Corners corners = {{0, 0}, {40, 0}, {40, 20}, {0, 20}};
            if (clockwise) std::reverse(corners.begin(), corners.end());
            Q2D_Test_File file = One_Die_File(Polygon_Die(corners, 3, 4), bytes);
            file.Steps[0].Dies.insert(file.Steps[0].Dies.begin(), {work, other});
            ASSERT_TRUE(Die_Geometry_Pass(file, 5, 1.0));
            EXPECT_EQ(E2D.Die_Run.Setting.Body_Index, 3);
            EXPECT_EQ(DIE2.Die_Reference[0], 3.0);
            EXPECT_EQ(DIE2.Die_Reference[1], 4.0);
            const int n = DIE2.Mesh.nMesh;
            ASSERT_EQ(n, 240);
            EXPECT_NEAR(DIE2.Area, clockwise ? -800.0 : 800.0, 1e-9);
            int corners_seen = 0, axis = 0;
            for (int j = 1; j <= n; ++j) {
                const int k = j % n + 1;
                ASSERT_NEAR(std::hypot(Node_X(k) - Node_X(j), Node_Y(k) - Node_Y(j)), 0.5, 1e-9)
                    << "node " << j;
                const bool corner = (std::fabs(Node_X(j)) < 1e-9 || std::fabs(Node_X(j) - 40) < 1e-9) &&
                                    (std::fabs(Node_Y(j)) < 1e-9 || std::fabs(Node_Y(j) - 20) < 1e-9);
                const bool on_axis = std::fabs(Node_X(j)) < 0.001;
                EXPECT_EQ(DIE2.Mesh.Mesh_Node(j), (corner ? 2 : 1) + (on_axis ? 1000 : 0)) << "node " << j;
                corners_seen += corner ? 1 : 0;
                axis += on_axis ? 1 : 0;
            }
            EXPECT_EQ(corners_seen, 4);
            EXPECT_EQ(axis, 41);
        }
    }
    Die_Mesh_Reset();
}

// The die's row is checked before it is read: word 51 and word 53 beyond the row or the room the row
// gives them (67 points from real 1001, below the segments at 1201), rows too short to
// hold a die, die data larger than the file. The density pass sets only the step's reference point.
TEST(Die_Outline, RefusesDieDataBeyondItsRow) {
    struct Refusal {
        const char* Name;
        std::function<void(Q2D_Test_Step&)> Spoil;
        const char* Fault;
    };
    const Refusal cases[] = {
        {"word 51 beyond the row", [](Q2D_Test_Step& s) { s.Dies[0].Int_Words[51] = 400; },
         "Step 5, die body 1: word 51 (400) reaches past the body's data."},
        {"word 51 reaching into the segments' reals", [](Q2D_Test_Step& s) { s.Dies[0].Int_Words[51] = 68; },
         "Step 5, die body 1: word 51 (68) reaches past the body's data."},
        {"negative word 51", [](Q2D_Test_Step& s) { s.Dies[0].Int_Words[51] = -1; },
         "Step 5, die body 1: word 51 (-1) reaches past the body's data."},
        {"word 53 beyond the row", [](Q2D_Test_Step& s) { s.Dies[0].Int_Words[53] = 5; },
         "Step 5, die body 1: word 53 (5) reaches past the body's data."},
        {"integer rows too short",
         [](Q2D_Test_Step& s) {
             s.B_Words = {{2, 9}, {10, 9}};
         },
         "Step 5: I(10) - I(1) is 8, outside 24 to"},
        {"die data larger than the file",
         [](Q2D_Test_Step& s) {
             s.A_Words = {{2, 1 << 28}, {10, 1 << 28}};
         },
         "Step 5: R(10) - R(1) is 268435455, outside 1 to"},
        {"read part larger than the whole", [](Q2D_Test_Step& s) { s.A_Words[2] = 5000; },
         "Step 5: R(2) - R(1) is 4999, outside 0 to"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.Name);
        Die_Mesh_Reset();
        E2D.Die_Run.Setting.Body_Index_Copy = 1;
        Q2D_Test_File file = One_Die_File(Block_Die());
        c.Spoil(file.Steps[0]);
        std::string fault;
        EXPECT_FALSE(Die_Geometry_Pass(file, 5, 1.0, &fault));
        EXPECT_EQ(fault.rfind(c.Fault, 0), 0u) << fault;
        EXPECT_EQ(DIE2.Mesh.nMesh, 0);
    }

    // The density pass: the reference point at the step, the outline left alone.
    Die_Mesh_Reset();
    E2D.Die_Run.Setting.Body_Index_Copy = 1;
    ASSERT_TRUE(Die_Geometry_Pass(One_Die_File(Block_Die()), 5, 1.0));
    const std::string path = Die_Test_Path("density_pass");
    Q2DSRF_Unit unit;
    Die_Open_Step(path, One_Die_File(Block_Die(5, -2)), 5, unit);
    DIE2.Pass = 1;
    ASSERT_TRUE(DIE2_Gather_Die_Mesh(unit));
    EXPECT_EQ(DIE2.Step_Reference[0], 6.0);
    EXPECT_EQ(DIE2.Step_Reference[1], 0.0);
    EXPECT_EQ(DIE2.Die_Reference[0], 1.0);
    EXPECT_EQ(DIE2.Mesh.nMesh, 240);
    EXPECT_EQ(Node_X(1), 0.5);
    std::filesystem::remove(path);
    Die_Mesh_Reset();
}

// A die row has room for 142 segments (reals 1201 on, seven each, below the wear points at 2201): a
// die of 142 sides is read whole, every side's end flagged; one of 143 sides reaches into the wear
// points and refuses the file, naming word 53.
TEST(Die_Outline, SegmentsUpToTheRowsRoom) {
    const double pi = 3.141592653589793, R = 50;
    for (const int sides : {142, 143}) {
        SCOPED_TRACE(sides);
        Die_Mesh_Reset();
        E2D.Die_Run.Setting.Body_Index_Copy = 1;
        Q2D_Test_Die die;
        die.Points = {{-R, -R}, {R, R}};
        for (int k = 0; k < sides; ++k) {
            const double a = 2 * pi * k / sides, b = 2 * pi * (k + 1) / sides;
            die.Segments.push_back(
                Die_Line(R * std::cos(a), R * std::sin(a), R * std::cos(b), R * std::sin(b)));
        }
        std::string fault;
        const bool read = Die_Geometry_Pass(One_Die_File(die), 5, 1.0, &fault);
        if (sides == 143) {
            EXPECT_FALSE(read);
            EXPECT_EQ(fault.rfind("Step 5, die body 1: word 53 (143) reaches past the body's data.", 0), 0u)
                << fault;
            EXPECT_EQ(DIE2.Mesh.nMesh, 0);
            continue;
        }
        ASSERT_TRUE(read) << fault;
        // Sides of 2.21 with base size 1: four nodes each, the last the side's end.
        ASSERT_EQ(DIE2.Mesh.nMesh, 4 * sides);
        for (int k = 1; k <= sides; ++k) {
            const int j = 4 * k;
            EXPECT_EQ(DIE2.Mesh.Mesh_Node(j), 2) << "side " << k;
            const double b = 2 * pi * k / sides;
            EXPECT_NEAR(Node_X(j), R * std::cos(b), 1e-9) << "side " << k;
            EXPECT_NEAR(Node_Y(j), R * std::sin(b), 1e-9) << "side " << k;
        }
        EXPECT_NEAR(DIE2.Area, 0.5 * sides * R * R * std::sin(2 * pi / sides), 1e-6);
    }
    Die_Mesh_Reset();
}

// A die of no points and no segments needs nothing of its row past the words it is found by: real
// rows too short for the shortest segment length (real 155) give an empty outline in either pass.
TEST(Die_Outline, DieWithoutSegmentsInShortRows) {
    for (const int pass : {0, 1}) {
        SCOPED_TRACE(pass);
        Die_Mesh_Reset();
        E2D.Die_Run.Setting.Body_Index_Copy = 1;
        Q2D_Test_Die die;
        Q2D_Test_File file = One_Die_File(die);
        // One die: two rows of 50 reals.
        file.Steps[0].A_Words = {{2, 101}, {10, 101}};
        const std::string path = Die_Test_Path("short_rows");
        Q2DSRF_Unit unit;
        Die_Open_Step(path, file, 5, unit);
        Density.BD = 1.0;
        DIE2.Pass = pass;
        EXPECT_TRUE(DIE2_Gather_Die_Mesh(unit)) << unit.Fault;
        std::filesystem::remove(path);
        EXPECT_EQ(DIE2.Mesh.nMesh, 0);
        EXPECT_EQ(E2D.Die_Run.Setting.Body_Index, 1);
        EXPECT_EQ(DIE2.Die_Reference[0], 0.0);
        EXPECT_EQ(DIE2.Step_Reference[0], 0.0);
    }
    Die_Mesh_Reset();
}
