// Result bodies taken into the project: the conversion of one body (surface from triangles or
// quadrilaterals, 2-D profile copy, attributes of the shown stage) and the insert commands that put
// it under a stage group (append or replace, tree invariant, refusal of empty bodies).
#include "model/tree/result_insert.h"

#include "base/message_box.h"
#include "mesh/modl_record.h"
#include "model/module_init.h"
#include "model/post_view/result_to_model.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/records/result_models.h"
#include "model/shell/shell_settings.h"
#include "model/tree/stage_inserts.h"
#include "platform/log.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using RESULT_INSERT_P3 = std::array<double, 3>;

// All points of v are stored, but kXYZ says how many of them count, so kept must not exceed
// v.size(). The record arrays are one-based and flat: point i = 2 with component k = 1 lands in
// slot 3 * 2 + 1 + 1 = 8.
void Set_Vertices(Model& m, const std::vector<RESULT_INSERT_P3>& v, int kept) {
    m.V3.nXYZ = static_cast<int>(v.size());
    m.V3.kXYZ = kept;
    m.V3.XYZ.Alloc(3 * m.V3.nXYZ);
    m.V3.Type.Alloc(m.V3.nXYZ);
    for (int i = 0; i < m.V3.nXYZ; ++i) {
        for (int k = 0; k < 3; ++k) m.V3.XYZ(3 * i + k + 1) = v[i][k];
        m.V3.Type(i + 1) = 1;
    }
}

// C is the number of corners per face, 4 for Q4 and 3 for T3. The corner numbers in f are already
// one-based and are stored unchanged. n needs at least one normal per face, because n[j] is read
// without a check.
template <class Group, std::size_t C>
void Set_Faces(Group& g, const std::vector<std::array<int, C>>& f, const std::vector<RESULT_INSERT_P3>& n,
               int kept) {
    g.nFace = static_cast<int>(f.size());
    g.kFace = kept;
    // Corners are stored C to a face but normals always three, so seven quadrilaterals take 28 and
    // 21 slots.
    g.Face.Alloc(int(C) * g.nFace);
    g.Norm.Alloc(3 * g.nFace);
    g.Type.Alloc(g.nFace);
    for (int j = 0; j < g.nFace; ++j) {
        for (int k = 0; k < int(C); ++k) g.Face(int(C) * j + k + 1) = f[j][k];
        for (int k = 0; k < 3; ++k) g.Norm(3 * j + k + 1) = n[j][k];
        g.Type(j + 1) = 1;
    }
}

// Corners run fastest in x, then y, then z, so the corner (x, y, z) has the number 1 + x + 2y +
// 4z: (1, 0, 1) is number 6. The ninth point is the inner node, which no quadrilateral names.
const std::vector<RESULT_INSERT_P3> CUBE_POINTS = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0},      {0, 0, 1},
                                                   {1, 0, 1}, {0, 1, 1}, {1, 1, 1}, {0.5, 0.5, 0.5}};
// One-based corner numbers, running counter-clockwise as seen from outside. For {1, 3, 4, 2} the
// edges from 1 to 3 and from 1 to 4 are (0, 1, 0) and (1, 1, 0), and their cross product is (0, 0,
// -1), the outward normal. Expect_Oriented depends on this order.
const std::vector<std::array<int, 4>> CUBE_QUADS = {{1, 3, 4, 2}, {5, 6, 8, 7}, {1, 2, 6, 5},
                                                    {3, 7, 8, 4}, {1, 5, 7, 3}, {2, 4, 8, 6}};
// Row j is the outward normal of row j in CUBE_QUADS, so the two tables must be reordered
// together.
const std::vector<RESULT_INSERT_P3> CUBE_NORMALS = {{0, 0, -1}, {0, 0, 1},  {0, -1, 0},
                                                    {0, 1, 0},  {-1, 0, 0}, {1, 0, 0}};

// A hexahedral workpiece of the unit cube: eight corners and one inner node, six boundary
// quadrilaterals; behind the kept counts a mirrored copy (a far node and a seventh quadrilateral)
// that must not come across.
Model Cube_Body() {
    Model m;
    m.Kind = MODEL_KIND_VOLUME;
    m.Dim = 3;
    std::vector<RESULT_INSERT_P3> points = CUBE_POINTS;
    // Point 10 lies far outside the cube; if the conversion read past the kept count, the box
    // would grow from 1 to 5.
    points.push_back({5, 5, 5});
    Set_Vertices(m, points, 9);
    std::vector<std::array<int, 4>> quads = CUBE_QUADS;
    // This face uses point 10 and is stored as the seventh of six kept ones. Taking it in would
    // give 14 triangles instead of 12.
    quads.push_back({10, 2, 4, 6});
    std::vector<RESULT_INSERT_P3> normals = CUBE_NORMALS;
    normals.push_back({1, 0, 0});
    Set_Faces(m.Q4, quads, normals, 6);
    // Name and display word differ from what the tests expect in the target, so a value copied
    // from the body instead of the stage entry is noticed.
    m.Name.Set("body name");
    m.Display_Word = Model_Word(5, 1);
    return m;
}

// A tetrahedral body given by its four boundary triangles.
Model Tetra_Body() {
    Model m;
    m.Kind = MODEL_KIND_VOLUME;
    Set_Vertices(m, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, 4);
    // Component of the unit normal of the slanted face x + y + z = 1, about 0.577.
    const double s = 1 / std::sqrt(3.0);
    // Each triple is wound so that its cross product points along the normal in the same position.
    // All four faces are kept, unlike in the cube.
    Set_Faces(m.T3, std::vector<std::array<int, 3>>{{1, 3, 2}, {1, 2, 4}, {1, 4, 3}, {2, 3, 4}},
              std::vector<RESULT_INSERT_P3>{{0, 0, -1}, {0, -1, 0}, {-1, 0, 0}, {s, s, s}}, 4);
    return m;
}

// A 2-D result body: four profile points only.
Model Profile_Body() {
    Model m;
    m.Kind = MODEL_KIND_2D;
    m.Dim = 2;
    // The reference point and the frame get nonzero values that must not reach the target, which
    // is expected to end with a neutral frame.
    m.Ref_P1[1] = 4;
    m.Local_A[0] = 9, m.Local_O[2] = 9, m.Local_U[1] = 9;
    // The two auxiliary grid values do come across, while the mode below must not replace the
    // target's own.
    m.Grid_Aux[0] = 31, m.Grid_Aux[1] = 32;
    m.Grid_Mode = 5;
    m.Line.nLine = 4;
    // Three reals and four integers per profile point: 4 * 3 = 12 and 4 * 4 = 16.
    m.Line.Line_Val.Alloc(12);
    m.Line.Line_Idx.Alloc(16);
    // Every slot gets its own value, and the two arrays use separate ranges, so a shifted,
    // shortened or swapped copy fails the comparison.
    for (int i = 1; i <= 12; ++i) m.Line.Line_Val(i) = i;
    for (int i = 1; i <= 16; ++i) m.Line.Line_Idx(i) = 100 + i;
    // Box and volume are set by hand and do not follow from the points. The profile test can
    // therefore tell a copy from a new measurement.
    m.Range[1] = 20, m.Range[3] = 50;
    m.Volume = 1000;
    return m;
}

// v is a one-based vertex number: v = 2 reads slots 4, 5 and 6. The range is not checked here.
RESULT_INSERT_P3 Result_Insert_Point(const Model& m, int v) {
    return {m.V3.XYZ(3 * v - 2), m.V3.XYZ(3 * v - 1), m.V3.XYZ(3 * v)};
}

// The conversion drops points and may renumber the rest, so corners are found by position. The
// exact comparison suits coordinates of 0 and 1 that are expected to arrive unchanged. 0 means not
// found, which is no valid vertex number.
int Vertex_At(const Model& m, const RESULT_INSERT_P3& p) {
    for (int v = 1; v <= m.V3.nXYZ; ++v)
        if (Result_Insert_Point(m, v) == p) return v;
    return 0;
}

// Edges have no direction here: a pair stored as (4, 1) also answers a question for 1 and 4.
bool Has_Edge(const Model& m, int a, int b) {
    for (int e = 1; e <= m.E2.nEdge; ++e) {
        const int p = m.E2.Edge(2 * e - 1), q = m.E2.Edge(2 * e);
        if ((p == a && q == b) || (p == b && q == a)) return true;
    }
    return false;
}

// Every triangle's corner order agrees with its stored normal.
void Expect_Oriented(const Model& m) {
    for (int j = 1; j <= m.T3.nFace; ++j) {
        const RESULT_INSERT_P3 a = Result_Insert_Point(m, m.T3.Face(3 * j - 2)),
                               b = Result_Insert_Point(m, m.T3.Face(3 * j - 1)),
                               c = Result_Insert_Point(m, m.T3.Face(3 * j));
        const RESULT_INSERT_P3 u = {b[0] - a[0], b[1] - a[1], b[2] - a[2]},
                               w = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        // Cross product of the edges from a to b and from a to c, which points to the side where
        // a, b, c run counter-clockwise.
        const RESULT_INSERT_P3 n = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2],
                                    u[0] * w[1] - u[1] * w[0]};
        // Positive only if the winding agrees with the stored normal. A triangle without area
        // gives 0 and fails as well.
        const double dot =
            n[0] * m.T3.Norm(3 * j - 2) + n[1] * m.T3.Norm(3 * j - 1) + n[2] * m.T3.Norm(3 * j);
        EXPECT_GT(dot, 0) << "triangle " << j;
    }
}

// The shown step (step 1 of stage 1) with one stage entry per (kind, index, display word, label
// word, colour and alpha).
struct Result_Insert_Entry {
    int kind, index;
    std::int32_t display, label;
    // alpha is written to the entry's Flag, and the conversion is expected to deliver it as the
    // fourth colour value of the target.
    std::uint8_t r, g, b, alpha;
};
void Shown_Stage(const std::vector<Result_Insert_Entry>& entries) {
    PST_Resize_Step_Directory(PST.Step, 1);
    PST.Step.nStep = 1;
    PST.Step.Current = 1;
    PST.Step.Stage_Word(1) = Model_Word(1, 7);
    PST_Resize_PROC(PST.PROC, 1);
    PST_Stage& s = PST.PROC(1);
    // The list must have its size before the loop, since the entries are written in place by
    // one-based index.
    PST_Resize_Model_List(s.Models, static_cast<int>(entries.size()));
    s.nMODL = static_cast<int>(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        PST_Stage_Model& e = s.Models(static_cast<int>(i) + 1);
        e.Kind = entries[i].kind;
        e.Index = entries[i].index;
        e.Display_Word = entries[i].display;
        e.Display_Word_3 = entries[i].label;
        e.Color[0] = entries[i].r, e.Color[1] = entries[i].g, e.Color[2] = entries[i].b;
        e.Flag = entries[i].alpha;
        // Alternating low and high bounds, -100 and 100 on each axis. They are much wider than any
        // body here, so a box taken from the stage entry would not match the one expected from the
        // body.
        for (int k = 0; k < 6; ++k) e.Range[k] = k % 2 ? 100 : -100;
    }
}

// The code under test works on the global PRJ, PST, SRF and MODL records. Each test therefore
// starts from initialized modules and leaves them that way for the next.
class ResultBodies : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override {
        Reset();
        // A test's window sink holds references to its locals, and the log goes to a member of the
        // fixture. Both are detached so that nothing later writes through them.
        PRJ_Set_Model_Window_Sink(nullptr);
        Log_Capture(nullptr);
    }
    static void Reset() {
        Init_Module_PRJ(0);
        Init_Module_PST(0);
        Init_Module_SRF(0);
        Init_Module_MODL(0);
    }
};

TEST_F(ResultBodies, QuadrilateralsAreCutAlongTheFirstDiagonalIntoAClosedSurface) {
    const Model body = Cube_Body();
    // Kind 30 and index 1 are the pair passed to the conversion below; that is how the entry with
    // this look is found.
    Shown_Stage({{30, 1, Model_Word(-3, 1), Model_Word(1, 1), 11, 22, 33, 44}});
    Model target;
    // Leftover results in the target, 5 * 3 values, must be released and not just counted as zero.
    target.R1.nVal = 5;
    target.R1.Val1.Alloc(15);
    target.Name.Set("old");

    Model_From_Result_Body(body, target, 30, 1);

    // Eight corners (the inner node and the mirrored copy dropped), twelve triangles.
    ASSERT_EQ(target.V3.nXYZ, 8);
    // Six kept quadrilaterals give two triangles each. The counts belong to a closed surface: each
    // edge is shared by two triangles, 12 * 3 / 2 = 18, and 8 - 18 + 12 = 2.
    ASSERT_EQ(target.T3.nFace, 12);
    EXPECT_EQ(target.E2.nEdge, 18);
    EXPECT_EQ(target.Q4.nFace, 0);
    EXPECT_EQ(target.R1.nVal, 0);
    EXPECT_FALSE(target.R1.Val1.Allocated());
    for (int j = 1; j <= target.T3.nFace; ++j) EXPECT_EQ(target.T3.Type(j), 1);
    Expect_Oriented(target);
    // Each quadrilateral must be cut from its first to its third corner. For {1, 3, 4, 2} the edge
    // 1-4 has to exist and 3-2 must not.
    for (const auto& q : CUBE_QUADS) {
        const int a = Vertex_At(target, CUBE_POINTS[q[0] - 1]), b = Vertex_At(target, CUBE_POINTS[q[1] - 1]);
        const int c = Vertex_At(target, CUBE_POINTS[q[2] - 1]), d = Vertex_At(target, CUBE_POINTS[q[3] - 1]);
        EXPECT_TRUE(Has_Edge(target, a, c)) << q[0] << "-" << q[2];
        EXPECT_FALSE(Has_Edge(target, b, d)) << q[1] << "-" << q[3];
    }
    // Lower and upper bound for each axis in turn. The point at 5 would show in the upper bounds.
    const double box[6] = {0, 1, 0, 1, 0, 1};
    for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(target.Range[k], box[k]);
    EXPECT_NEAR(target.Volume, 1.0, 1e-12);

    // The stage entry's look: hidden and transparent there, shown and opaque here.
    EXPECT_EQ(target.Display_Word, Model_Word(3, -1));
    EXPECT_EQ(target.Label_Word, Model_Word(1, 1));
    EXPECT_EQ(target.Color[0], 11);
    EXPECT_EQ(target.Color[2], 33);
    EXPECT_EQ(target.Color[3], 44);
    // Neither the target's old name nor the body's own name survives; the insert commands name the
    // tree item instead.
    EXPECT_EQ(target.Name.View(), "");
    EXPECT_EQ(target.Name_Flag, 0);
    EXPECT_EQ(target.Kind, MODEL_KIND_VOLUME);

    // The work record is left empty.
    EXPECT_EQ(MODL.V3.nXYZ, 0);
    EXPECT_EQ(MODL.T3.nFace, 0);
    EXPECT_FALSE(MODL.V3.XYZ.Allocated());
}

TEST_F(ResultBodies, TrianglesKeepTheirOrientationAndTheVolumeIsMeasured) {
    const Model body = Tetra_Body();
    // Index 2 here, so the entry has to match by the index given in the call and not by a fixed 1.
    Shown_Stage({{38, 2, Model_Word(1, 1), 0, 1, 2, 3, 4}});
    Model target;
    Model_From_Result_Body(body, target, 38, 2);
    ASSERT_EQ(target.T3.nFace, 4);
    Expect_Oriented(target);
    // Base area 1/2 times height 1, divided by 3. The tolerance allows for rounding in the sum
    // over the faces.
    EXPECT_NEAR(target.Volume, 1.0 / 6.0, 1e-12);
    EXPECT_EQ(target.Display_Word, Model_Word(1, -1));
    EXPECT_EQ(target.Color[3], 4);
}

TEST_F(ResultBodies, ProfileBodyIsCopiedWithANeutralFrameAndItsOwnBoxAndVolume) {
    const Model body = Profile_Body();
    Shown_Stage({{30, 1, Model_Word(2, -1), 0, 9, 9, 9, 255}});
    Model target;
    target.Grid_Mode = -2; // the target's own settings 1 to 7 stay
    // Faces and line sets from an earlier body: both the counts and the arrays have to be gone
    // after a profile is taken in.
    target.Q4.nFace = 3;
    target.Q4.Face.Alloc(12);
    target.Line_Set.nSet = 2;
    target.Line_Set.Set_Idx.Alloc(2);
    target.Name.Set("old");

    Model_From_Result_Body(body, target, 30, 1);

    EXPECT_EQ(target.Kind, MODEL_KIND_2D);
    EXPECT_EQ(target.Ref_P1[1], 0);
    // The fifteen frame reals in record order.
    const double want[15] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0};
    // The list splits into five vectors of three: A, B and O are zero, U is (1, 0, 0) from slot 9
    // and V is (0, 1, 0) from slot 13.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(target.Local_A[k], want[k]);
        EXPECT_EQ(target.Local_B[k], want[3 + k]);
        EXPECT_EQ(target.Local_O[k], want[6 + k]);
        EXPECT_EQ(target.Local_U[k], want[9 + k]);
        EXPECT_EQ(target.Local_V[k], want[12 + k]);
    }
    EXPECT_EQ(target.Grid_Mode, -2);
    EXPECT_EQ(target.Grid_Aux[0], 31);
    EXPECT_EQ(target.Grid_Aux[1], 32);
    ASSERT_EQ(target.Line.nLine, 4);
    ASSERT_EQ(target.Line.Line_Val.Count(), 12);
    ASSERT_EQ(target.Line.Line_Idx.Count(), 16);
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(target.Line.Line_Val(i), i);
    for (int i = 1; i <= 16; ++i) EXPECT_EQ(target.Line.Line_Idx(i), 100 + i);
    EXPECT_EQ(target.Q4.nFace, 0);
    EXPECT_FALSE(target.Q4.Face.Allocated());
    EXPECT_EQ(target.Line_Set.nSet, 0);
    EXPECT_FALSE(target.Line_Set.Set_Idx.Allocated());
    EXPECT_EQ(target.V3.nXYZ, 0);
    // The profile has no faces to measure, so box and volume are the body's own numbers.
    EXPECT_EQ(target.Range[3], 50);
    EXPECT_EQ(target.Volume, 1000);
    // A positive first half and a second half of -1 pass through unchanged; compare (-3, 1), which
    // becomes (3, -1) for the cube.
    EXPECT_EQ(target.Display_Word, Model_Word(2, -1));
    EXPECT_EQ(target.Name.View(), "");
}

TEST_F(ResultBodies, BodyWithNothingToConvertLeavesTheTargetAsItWas) {
    const Model empty;
    // The target starts with content, so an early return can be told from a conversion that clears
    // first and then finds nothing.
    Model target = Tetra_Body();
    Model_From_Result_Body(empty, target, 30, 1);
    EXPECT_EQ(target.T3.nFace, 4);
    EXPECT_FALSE(Result_Body_Convertible(empty));
    // The profile has no faces at all, so having faces cannot be the only condition for a
    // convertible body.
    EXPECT_TRUE(Result_Body_Convertible(Profile_Body()));
    EXPECT_TRUE(Result_Body_Convertible(Cube_Body()));
}

// ---------------------------------------------------------------------------------------------
// The insert commands.

class ResultInsert : public ResultBodies {
protected:
    void SetUp() override {
        ResultBodies::SetUp();
        // PRJ_Append_Item returns the new item's zero-based ID, which is what the next call takes
        // as parent. The same item is entry ID + 1 in the one-based arrays.
        PRJ_Tree_Item& t = PRJ.Tree_Item;
        PRJ_Restart_Items(t, PRJ_Label_Text("Process"));
        const std::int32_t s1 = PRJ_Append_Item(t, PRJ_Label_Text("Stage1"), PRJ_ITEM_STAGE, 1, 0);
        wpcs1 = PRJ_Append_Item(t, PRJ_Label_Text("Workpiece"), PRJ_ITEM_WORKPIECE, 0, s1);
        ldie1 = PRJ_Append_Item(t, PRJ_Label_Text("Lower Die"), PRJ_ITEM_LOWER_DIE, 0, s1);
        const std::int32_t s2 = PRJ_Append_Item(t, PRJ_Label_Text("Stage2"), PRJ_ITEM_STAGE, 2, 0);
        ldie2 = PRJ_Append_Item(t, PRJ_Label_Text("Lower Die"), PRJ_ITEM_LOWER_DIE, 0, s2);

        PST_Resize_WPCS(PST.WPCS, 1);
        PST.WPCS(1) = Cube_Body();
        PST_Resize_Lower_Die(PST.LDIE, 2);
        PST.LDIE(1) = Tetra_Body();
        PST.LDIE(2) = Model{}; // a body without faces
        // The commands name these rows by zero-based entry: 0 is the cube, 1 the tetrahedron and 2
        // the body without faces.
        Extract({{"Billet", 30, 1}, {"Die A", 38, 1}, {"Die B", 38, 2}});
        Shown_Stage(
            {{30, 1, Model_Word(3, -1), 0, 1, 1, 1, 255}, {38, 1, Model_Word(-1, 1), 0, 2, 2, 2, 128}});
        // Capturing starts last, so the log holds only lines written by the test itself.
        Log_Capture(&log);
    }
    struct Row {
        const char* label;
        int kind, index;
    };
    static void Extract(const std::vector<Row>& rows) {
        PST_Resize_Extract_Lists(PST.Extract, static_cast<int>(rows.size()));
        PST.Extract.nItem = static_cast<int>(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            PST.Extract.Name(r).Set(rows[i].label);
            PST.Extract.Kind(r) = rows[i].kind;
            PST.Extract.Index(r) = rows[i].index;
        }
    }
    // Items of a family are as many as its records, their ordinals exactly 1..n.
    static void Expect_Invariant(int first, int last, const Model_Array& bodies, std::int32_t count) {
        // An item's kind moves within its family with the state it is shown in, so the whole range
        // from first to last is counted. Ordinals {1, 3} with two records fail because the highest
        // is not 2. An empty family passes with a count of 0.
        const PRJ_Tree_Item& t = PRJ.Tree_Item;
        std::set<int> ordinals;
        for (int i = 1; i <= t.nItem; ++i)
            if (t.Kind(i) >= first && t.Kind(i) <= last) ordinals.insert(t.Ordinal(i));
        EXPECT_EQ(static_cast<int>(ordinals.size()), count);
        EXPECT_EQ(bodies.Count(), count);
        if (!ordinals.empty()) {
            EXPECT_EQ(*ordinals.begin(), 1);
            EXPECT_EQ(*ordinals.rbegin(), count);
        }
    }
    bool Logged(const std::string& line) const {
        return std::find(log.begin(), log.end(), line) != log.end();
    }
    std::int32_t wpcs1 = 0, ldie1 = 0, ldie2 = 0;
    std::vector<std::string> log;
};

TEST_F(ResultInsert, AppendThenReplaceUnderTheSameGroupAndAppendUnderAnother) {
    // Collects the calls that ask for a model window, to tell appending, which makes none, from
    // replacing.
    std::vector<std::pair<int, int>> windows;
    PRJ_Set_Model_Window_Sink([&](std::int32_t kind, std::int32_t param) {
        windows.push_back({kind, param});
    });
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    // Param holds the parent group's ID and the first value its tree node. The command may not
    // leave Param changed, as the same target is used again below.
    PRJ_Tree_Target group{777, ldie1};
    std::int32_t index = -1;

    // Append: a new last item and record.
    const int before = t.nItem;
    // Entry 1 is the tetrahedron; the last argument is the kind the new item shall have. index
    // returns the ordinal of the record, not the item's ID.
    ASSERT_TRUE(Menu_Popup_PRJ_Insert_LDIE_from_PST(group, 1, index, 38));
    EXPECT_EQ(group.Param, ldie1);
    EXPECT_EQ(index, 1);
    ASSERT_EQ(t.nItem, before + 1);
    const int n = t.nItem;
    EXPECT_EQ(t.Kind(n), 38);
    EXPECT_EQ(t.Ordinal(n), 1);
    EXPECT_EQ(t.Expanded(n), 1);
    EXPECT_EQ(t.ID(n), n - 1);
    EXPECT_EQ(t.Parent_ID(n), ldie1);
    EXPECT_EQ(t.Parent_Node(n), 777);
    EXPECT_EQ(t.Name(n).View().substr(0, 5), "Die A");
    EXPECT_EQ(PRJ_LDIE(1).T3.nFace, 4);
    // The stage holds (-1, 1) for this die; in the project it is shown and opaque.
    EXPECT_EQ(PRJ_LDIE(1).Display_Word, Model_Word(1, -1));
    EXPECT_TRUE(windows.empty());
    // The first number is 0 for an append and the ID of the replaced item otherwise; the second is
    // the kind of the source body.
    EXPECT_TRUE(Logged("Menu_Popup_PRJ_Insert_LDIE_from_PST 0 38"));

    // Replace, from an item shown in another state, with the workpiece body.
    t.Kind(n) = 39;
    log.clear();
    // The same group already holds a lower die, so this replaces it. The source is a workpiece of
    // kind 30, but the item stays a lower die.
    ASSERT_TRUE(Menu_Popup_PRJ_Insert_LDIE_from_PST(group, 0, index, 38));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(t.nItem, n);
    // The state 39 set above is undone: a replaced item shows the requested kind again.
    EXPECT_EQ(t.Kind(n), 38);
    EXPECT_EQ(t.Ordinal(n), 1);
    EXPECT_EQ(t.Name(n).View().substr(0, 6), "Billet");
    EXPECT_EQ(PRJ.nLDIE, 1);
    EXPECT_EQ(PRJ_LDIE(1).T3.nFace, 12); // the workpiece's surface
    EXPECT_EQ(group.Param, ldie1);
    EXPECT_TRUE(Logged("Menu_Popup_PRJ_Insert_LDIE_from_PST " + std::to_string(n - 1) + " 30"));
    ASSERT_EQ(windows.size(), 1u);
    // The window is told the kind and the item's ID, once per replacement.
    EXPECT_EQ(windows[0], std::make_pair(38, n - 1));

    // A lower die under another stage's group is never replaced.
    PRJ_Tree_Target other{778, ldie2};
    // Kind 40 still belongs to the lower die family 38 to 41. The record becomes number 2 because
    // ordinals run across all stages.
    ASSERT_TRUE(PRJ_Insert_Result_Body(other, 1, index, 40));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(t.Ordinal(t.nItem), 2);
    EXPECT_EQ(t.Parent_ID(t.nItem), ldie2);
    Expect_Invariant(38, 41, PRJ_LDIE, PRJ.nLDIE);

    // A body inserted as workpiece.
    PRJ_Tree_Target w{779, wpcs1};
    ASSERT_TRUE(PRJ_Insert_Result_Body(w, 1, index, 30));
    EXPECT_EQ(t.Kind(t.nItem), 30);
    Expect_Invariant(30, 33, PRJ_WPCS, PRJ.nWPCS);
    // No upper die was inserted, so this family must have neither items nor records.
    Expect_Invariant(34, 37, PRJ_UDIE, PRJ.nUDIE);
}

TEST_F(ResultInsert, EmptyBodiesAndEntriesOutsideTheListChangeNothing) {
    Scoped_Hook_Recorder rec;
    PRJ_Tree_Target group{777, ldie1};
    std::int32_t index = -1;
    const int items = PRJ.Tree_Item.nItem;
    struct Case {
        std::int32_t entry, kind;
        bool message;
    };
    // Only entry 2 brings up the message, as it exists but has no faces. -1, 3 and 99 lie outside
    // the rows 0 to 2 and are refused silently, and so is the valid entry 1 with kind 50, which is
    // no model family.
    const Case cases[] = {{2, 38, true}, {-1, 38, false}, {3, 38, false}, {99, 30, false}, {1, 50, false}};
    for (const Case& c : cases) {
        rec.Clear();
        EXPECT_FALSE(PRJ_Insert_Result_Body(group, c.entry, index, c.kind)) << c.entry;
        // A refusal sets index to 0, so a caller cannot mistake an old value for a new record.
        EXPECT_EQ(index, 0);
        EXPECT_EQ(group.Param, ldie1);
        EXPECT_EQ(PRJ.Tree_Item.nItem, items);
        EXPECT_EQ(PRJ.nLDIE, 0);
        EXPECT_EQ(PRJ.nWPCS, 0);
        ASSERT_EQ(rec.Boxes.size(), c.message ? 1u : 0u) << c.entry;
        if (c.message) {
            EXPECT_EQ(rec.Boxes[0].Text, RESULT_INSERT_NOTHING_TEXT);
        }
    }
    // The note in the interface language.
    rec.Clear();
    Language_Index = LANGUAGE_JAPANESE;
    EXPECT_FALSE(PRJ_Insert_Result_Body(group, 2, index, 38));
    // The language is global and goes back before the next assertion, which could leave the test
    // early.
    Language_Index = LANGUAGE_ENGLISH;
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Text, "挿入するものがありません。");
    // An entry naming a body its array does not hold.
    Extract({{"Gone", 34, 3}});
    // The row itself is valid, but the upper die array has no record 3. The command must refuse
    // before it reads that record.
    EXPECT_FALSE(PRJ_Insert_Result_Body(group, 0, index, 38));
    EXPECT_EQ(PRJ.Tree_Item.nItem, items);
}

TEST_F(ResultInsert, TwoDimensionalProjectTakesTheImportBufferAndEmptiesIt) {
    // With type 2 the bodies come from the SRF buffer instead of PST, where SetUp has left the
    // cube as workpiece 1.
    PRJ.Info.Type = 2;
    SRF_Resize_Workpiece(SRF.WPCS, 1);
    SRF.WPCS(1) = Profile_Body();
    // The die record exists but gets no profile, so it counts as empty.
    SRF_Resize_Lower_Die(SRF.LDIE, 1);
    Extract({{"Billet", 30, 1}, {"Die", 38, 1}});
    PRJ_Tree_Target group{5, wpcs1};
    std::int32_t index = 0;

    // The buffer's die body is empty: refused, and the buffer is released all the same.
    {
        Scoped_Hook_Recorder rec;
        EXPECT_FALSE(Menu_Popup_PRJ_Insert_WPCS_from_PST(group, 1, index, 30));
        EXPECT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(SRF.nWPCS, 0);
        EXPECT_FALSE(SRF.WPCS.Allocated());
    }
    // The refused command has emptied the buffer, so it is filled again for the successful one.
    SRF_Resize_Workpiece(SRF.WPCS, 1);
    SRF.WPCS(1) = Profile_Body();
    ASSERT_TRUE(Menu_Popup_PRJ_Insert_WPCS_from_PST(group, 0, index, 30));
    EXPECT_EQ(index, 1);
    // Four profile points prove the source: the cube in PST has none.
    EXPECT_EQ(PRJ_WPCS(1).Line.nLine, 4);
    EXPECT_EQ(SRF.nWPCS, 0);
    EXPECT_EQ(SRF.nLDIE, 0);
    EXPECT_FALSE(SRF.WPCS.Allocated());
}

} // namespace
