// Symmetry planes made by clicking workpiece faces, deleted by clicking them, committed to the
// project; and the die node of a stroke-control click, recorded into P1 and P2 and stored on OK.
#include "model/tools/mirror_plane_builder.h"

#include "model/records/pick_buffer.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_info.h"
#include "model/records/tool_picks.h"
#include "model/records/working_records.h"
#include "model/shell/display_state.h"
#include "model/shell/interaction_state.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "model/stages/stage_model_lists.h"
#include "model/tools/stroke_node_hits.h"
#include "model/tree/die_press_commands.h"
#include "model/tree/project_tree_view.h"
#include "model/tree/symmetry_item_commands.h"
#include "platform/recorder.h"
#include "tests/model/tree_commands_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using tree_commands_fixture::Project;
using Mirror_Planes_Vec = std::array<double, 3>;

// A block [0, a] x [0, b] x [0, c] of twelve triangles with outward unit normals: faces 1-2 at x = 0,
// 3-4 at x = a, 5-6 at y = 0, 7-8 at y = b, 9-10 at z = 0, 11-12 at z = c.
Model Block(double a, double b, double c, Mirror_Planes_Vec at = {0, 0, 0}) {
    Model m;
    Model_Resize_V3(m, 8);
    m.V3.nXYZ = 8;
    auto v = [](int i, int j, int k) { return 1 + i + 2 * j + 4 * k; };
    for (int k = 0; k < 2; ++k)
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i) {
                const int n = v(i, j, k);
                m.V3.XYZ(3 * n - 2) = at[0] + i * a;
                m.V3.XYZ(3 * n - 1) = at[1] + j * b;
                m.V3.XYZ(3 * n) = at[2] + k * c;
                m.V3.Type(n) = 1;
            }
    struct Side {
        int q[4];
        Mirror_Planes_Vec n;
    };
    const Side sides[6] = {
        {{v(0, 0, 0), v(0, 0, 1), v(0, 1, 1), v(0, 1, 0)}, {-1, 0, 0}},
        {{v(1, 0, 0), v(1, 1, 0), v(1, 1, 1), v(1, 0, 1)}, {1, 0, 0}},
        {{v(0, 0, 0), v(1, 0, 0), v(1, 0, 1), v(0, 0, 1)}, {0, -1, 0}},
        {{v(0, 1, 0), v(0, 1, 1), v(1, 1, 1), v(1, 1, 0)}, {0, 1, 0}},
        {{v(0, 0, 0), v(0, 1, 0), v(1, 1, 0), v(1, 0, 0)}, {0, 0, -1}},
        {{v(0, 0, 1), v(1, 0, 1), v(1, 1, 1), v(0, 1, 1)}, {0, 0, 1}},
    };
    Model_Resize_T3(m, 12);
    m.T3.nFace = 12;
    for (int s = 0; s < 6; ++s) {
        const int tri[2][3] = {{0, 1, 2}, {0, 2, 3}};
        for (int h = 0; h < 2; ++h) {
            const int f = 2 * s + h + 1;
            for (int k = 0; k < 3; ++k) {
                m.T3.Face(3 * f - 2 + k) = sides[s].q[tri[h][k]];
                m.T3.Norm(3 * f - 2 + k) = sides[s].n[k];
            }
            m.T3.Type(f) = 1;
        }
    }
    WSP_Range(m);
    return m;
}

Mirror_Planes_Vec Vertex(const Model& m, int v) {
    return {m.V3.XYZ(3 * v - 2), m.V3.XYZ(3 * v - 1), m.V3.XYZ(3 * v)};
}
Mirror_Planes_Vec Mirror_Planes_Normal(const Model& m, int f) {
    return {m.T3.Norm(3 * f - 2), m.T3.Norm(3 * f - 1), m.T3.Norm(3 * f)};
}
double Mirror_Planes_Dot(const Mirror_Planes_Vec& a, const Mirror_Planes_Vec& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Hit records of three names (count, zmin, zmax, code, model, face) as a selection pass leaves them.
void Mirror_Planes_Set_Hits(
    const std::vector<std::array<std::uint32_t, 4>>& hits) { // zmin, code, model, face
    Pick.Buffer.Resize(static_cast<int>(6 * hits.size()));
    int i = 1;
    for (const auto& h : hits) {
        const std::uint32_t record[6] = {3, h[0], h[0] + 10, h[1], h[2], h[3]};
        for (std::uint32_t w : record) Pick.Buffer(i++) = w;
    }
    Pick.nBuffer = i - 1;
    Pick.nHit = static_cast<std::int32_t>(hits.size());
}

class Mirror_Planes : public Project {
protected:
    void SetUp() override {
        Project::SetUp();
        Insert_Stage();
        PRJ.Info.Type = 3;
        PRE_Resize_Model1(PRE.WPCS, 1);
        PRE.nWPCS = 1;
        PRE.WPCS(1) = Block(2, 1, 3, {1, 1, 1}); // x 1..3, y 1..2, z 1..4
        SYMM_Dialog = {};
        PRJ_SYMM_Target = {};
    }
    void TearDown() override {
        SYMM_Set_Changed_Sink({});
        Pick.Buffer.Free();
        Pick.nBuffer = Pick.nHit = 0;
        SYMM_Dialog = {};
        PRJ_SYMM_Target = {};
        Project::TearDown();
    }
};

// Each face click adds a plane through the face, with its normal, spanning the block's extent in the
// two other directions; the plane model is the rectangle of two triangles the drawing and the files
// expect.
TEST_F(Mirror_Planes, FaceClickAddsPlaneSizedToTheBlock) {
    struct Case {
        int face;
        Mirror_Planes_Vec normal;
        double level;                 // the plane's coordinate along the normal's axis
        std::array<double, 6> extent; // the plane's bounding box
    };
    const Case cases[] = {
        {12, {0, 0, 1}, 4, {1, 3, 1, 2, 4, 4}},
        {9, {0, 0, -1}, 1, {1, 3, 1, 2, 1, 1}},
        {4, {1, 0, 0}, 3, {3, 3, 1, 2, 1, 4}},
        {5, {0, -1, 0}, 1, {1, 3, 1, 1, 1, 4}},
    };
    int changes = 0;
    SYMM_Set_Changed_Sink([&changes] { ++changes; });
    Scoped_Hook_Recorder recorder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        ASSERT_EQ(SYMM_Plane_Pick(1, c.face), 1);
        const Model& p = PRE.SYMM(PRE.nSYMM);
        EXPECT_EQ(changes, PRE.nSYMM);
        ASSERT_EQ(p.V3.nXYZ, 4);
        ASSERT_EQ(p.E2.nEdge, 5);
        ASSERT_EQ(p.T3.nFace, 2);
        for (int f = 1; f <= 2; ++f) EXPECT_EQ(Mirror_Planes_Normal(p, f), c.normal);
        for (int v = 1; v <= 4; ++v)
            EXPECT_NEAR(Mirror_Planes_Dot(Vertex(p, v), c.normal),
                        c.level * Mirror_Planes_Dot(c.normal, {1, 1, 1}), 1e-12);
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(p.Range[k], c.extent[k], 1e-12) << k;
        // Both triangles turn the way of the normal.
        const Mirror_Planes_Vec a = Vertex(p, p.T3.Face(1)), b = Vertex(p, p.T3.Face(2)),
                                d = Vertex(p, p.T3.Face(3));
        const Mirror_Planes_Vec u{b[0] - a[0], b[1] - a[1], b[2] - a[2]},
            w{d[0] - a[0], d[1] - a[1], d[2] - a[2]};
        EXPECT_GT(
            Mirror_Planes_Dot(
                {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]}, c.normal),
            0);
    }
    EXPECT_TRUE(recorder.Boxes.empty());
    const Model& p = PRE.SYMM(1);
    const std::vector<int> edges{1, 2, 2, 3, 3, 4, 4, 1, 1, 3}, sides{1, 0, 1, 0, 2, 0, 2, 0, 1, 2};
    const std::vector<int> types{2, 2, 2, 2, 0}, faces{1, 2, 3, 1, 3, 4}, face_edges{1, 2, 5, 5, 3, 4};
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(p.E2.Edge(i), edges[i - 1]) << i;
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(p.E2.Face(i), sides[i - 1]) << i;
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(p.E2.Type(i), types[i - 1]) << i;
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(p.T3.Face(i), faces[i - 1]) << i;
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(p.T3.Edge(i), face_edges[i - 1]) << i;
    EXPECT_EQ(p.Display_Word, Model_Word(2, -1));
    EXPECT_EQ(p.Color[0], 255);
    EXPECT_EQ(p.Color[1], 255);
    EXPECT_EQ(p.Color[2], 0);
}

// Only the orientation counts: any face with the normal of a plane is refused wherever it lies, the
// opposite normal is a new plane, and a plane without triangles takes no part.
TEST_F(Mirror_Planes, SameNormalAddsNoPlane) {
    PRE_Resize_Model1(PRE.WPCS, 2);
    PRE.nWPCS = 2;
    PRE.WPCS(2) = Block(1, 1, 1, {10, 10, 10});
    Scoped_Hook_Recorder recorder;
    ASSERT_EQ(SYMM_Plane_Pick(1, 12), 1); // +z at z = 4
    struct Case {
        std::int32_t k, e;
        int result, planes;
    };
    const Case cases[] = {
        {1, 11, -1, 1},                // the top's other triangle
        {2, 12, -1, 1},                // +z of another workpiece at another height
        {1, 9, 1, 2},                  // -z
        {1, 10, -1, 2}, {0, 12, 0, 2}, // no workpiece under the mouse
        {3, 1, 0, 2},                  // no such workpiece
        {1, 13, 0, 2},                 // no such face
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.k) + "/" + std::to_string(c.e));
        recorder.Clear();
        EXPECT_EQ(SYMM_Plane_Pick(c.k, c.e), c.result);
        EXPECT_EQ(PRE.nSYMM, c.planes);
        if (c.result == -1) {
            ASSERT_EQ(recorder.Boxes.size(), 1u);
            EXPECT_EQ(recorder.Boxes[0].Text, "The plane is already defined...");
            EXPECT_EQ(recorder.Boxes[0].Style, 8256u); // task-modal information
        } else {
            EXPECT_TRUE(recorder.Boxes.empty());
        }
    }
    // A plane whose triangles are gone no longer blocks its orientation.
    PRE.SYMM(1).T3.nFace = 0;
    EXPECT_EQ(SYMM_Plane_Pick(1, 11), 1);
    EXPECT_EQ(PRE.nSYMM, 3);
}

// A workpiece of quadrilaterals: face 1 is the first quadrilateral (numbered after no triangles).
TEST_F(Mirror_Planes, QuadrilateralFaceDefinesAPlaneToo) {
    Model& m = PRE.WPCS(1);
    Model_Release(m);
    Model_Resize_V3(m, 4);
    m.V3.nXYZ = 4;
    const double xyz[12] = {0, 2, 0, 0, 2, 1, 3, 2, 1, 3, 2, 0};
    for (int i = 1; i <= 12; ++i) m.V3.XYZ(i) = xyz[i - 1];
    for (int v = 1; v <= 4; ++v) m.V3.Type(v) = 1;
    Model_Resize_Q4(m, 1);
    m.Q4.nFace = 1;
    for (int k = 1; k <= 4; ++k) m.Q4.Face(k) = k;
    m.Q4.Norm(2) = 1.0;
    m.Q4.Type(1) = 1;
    WSP_Range(m);
    Scoped_Hook_Recorder recorder;
    ASSERT_EQ(SYMM_Plane_Pick(1, 1), 1);
    const Model& p = PRE.SYMM(1);
    EXPECT_EQ(Mirror_Planes_Normal(p, 1), (Mirror_Planes_Vec{0, 1, 0}));
    const std::array<double, 6> extent{0, 3, 2, 2, 0, 1};
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(p.Range[k], extent[static_cast<std::size_t>(k)], 1e-12) << k;
    EXPECT_EQ(SYMM_Plane_Pick(1, 2), 0); // no second face
}

TEST_F(Mirror_Planes, DeleteRenumbersAndResetEmpties) {
    Scoped_Hook_Recorder recorder;
    for (int face : {12, 9, 4}) ASSERT_EQ(SYMM_Plane_Pick(1, face), 1);
    int changes = 0;
    SYMM_Set_Changed_Sink([&changes] { ++changes; });
    for (std::int32_t n : {0, 4, -1}) EXPECT_FALSE(SYMM_Plane_Delete(n)) << n;
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(SYMM_Plane_Delete(2));
    ASSERT_EQ(PRE.nSYMM, 2);
    EXPECT_EQ(Mirror_Planes_Normal(PRE.SYMM(1), 1), (Mirror_Planes_Vec{0, 0, 1}));
    EXPECT_EQ(Mirror_Planes_Normal(PRE.SYMM(2), 1), (Mirror_Planes_Vec{1, 0, 0})); // the former plane 3
    EXPECT_EQ(changes, 1);
    // The freed orientation can be added again, at the end.
    EXPECT_EQ(SYMM_Plane_Pick(1, 10), 1);
    EXPECT_EQ(Mirror_Planes_Normal(PRE.SYMM(3), 1), (Mirror_Planes_Vec{0, 0, -1}));
    SYMM_Planes_Reset();
    EXPECT_EQ(PRE.nSYMM, 0);
    EXPECT_EQ(changes, 3);
}

// The hits are read from three names, so a workpiece or plane above 100 is found; the nearest record
// of the wanted code wins and an equally near later one does not replace it.
TEST_F(Mirror_Planes, HitsOfWorkpiecesAndPlanes) {
    const std::uint32_t WP = PRE_PICK_WORKPIECE_FACES, PL = PRE_PICK_SYMMETRY_FACES;
    EXPECT_EQ(WP, 4300u);
    EXPECT_EQ(PL, 5200u);
    struct Case {
        std::vector<std::array<std::uint32_t, 4>> hits;
        std::int32_t k, e, plane;
    };
    const Case cases[] = {
        {{{500, WP, 1, 3}, {200, WP, 1, 9}, {100, 4600, 1, 1}}, 1, 9, 0},
        {{{300, WP, 101, 7}, {300, WP, 2, 5}}, 101, 7, 0},
        {{{300, PL, 3, 2}, {100, PL, 101, 1}, {50, WP, 4, 4}}, 4, 4, 101},
        {{{100, 4600, 1, 1}, {100, 4900, 1, 1}}, 0, 0, 0},
        {{{100, WP, 0, 4}, {100, PL, 2, 0}}, 0, 0, 0},
        {{}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Mirror_Planes_Set_Hits(c.hits);
        std::int32_t k = 0, e = 0;
        EXPECT_EQ(SYMM_Workpiece_Hit(k, e), c.k != 0);
        EXPECT_EQ(k, c.k);
        EXPECT_EQ(e, c.e);
        EXPECT_EQ(SYMM_Plane_Hit(), c.plane);
    }
    // A record that runs past the buffer's end is not read.
    Mirror_Planes_Set_Hits({{100, WP, 1, 2}});
    Pick.nBuffer = 5;
    std::int32_t k = 0, e = 0;
    EXPECT_FALSE(SYMM_Workpiece_Hit(k, e));
}

TEST_F(Mirror_Planes, CommitCopiesPlanesAndLabelsEveryItem) {
    Insert_Stage();
    const std::int32_t first = Entry_Of(PRJ_ITEM_SYMMETRY, 1), second = Entry_Of(PRJ_ITEM_SYMMETRY, 2);
    ASSERT_NE(second, 0);
    Scoped_Hook_Recorder recorder;
    struct Case {
        std::int32_t language, type, simulation;
        int planes;
        const char* label;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, 3, 0, 2, "Symm_Plane (2)"},
        {LANGUAGE_KOREAN, 3, 0, 3, "대칭면 (3)"},
        {LANGUAGE_ENGLISH, 3, 0, 0, "Symm_Plane (0)"},
        {LANGUAGE_JAPANESE, 3, 0, 1, "対称面 (1)"},
        {LANGUAGE_CHINESE_SIMPLIFIED, 3, 0, 1, "对称面 (1)"},
        {LANGUAGE_CHINESE_TRADITIONAL, 3, 0, 1, "對稱面 (1)"},
        {LANGUAGE_ENGLISH, 2, 3, 1, "Symm_Axis (1)"},
        {LANGUAGE_KOREAN, 2, 2, 0, "대칭축 (0)"},
    };
    int relabels = 0;
    PRJ_Set_Tree_Relabel_Symmetry_Sink([&relabels] { ++relabels; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Language_Index = c.language;
        PRJ.Info.Type = c.type;
        PRJ.Info.Simulation = c.simulation;
        SYMM_Planes_Reset();
        const int faces[3] = {12, 9, 4};
        for (int i = 0; i < c.planes; ++i) ASSERT_EQ(SYMM_Plane_Pick(1, faces[i]), 1);
        const int before = relabels;
        SYMM_Commit(first);
        EXPECT_EQ(PRJ.nSYMM, c.planes);
        ASSERT_GE(PRJ.SYMM.Count(), c.planes);
        for (int i = 1; i <= c.planes; ++i)
            EXPECT_EQ(Mirror_Planes_Normal(PRJ.SYMM(i), 1), Mirror_Planes_Normal(PRE.SYMM(i), 1)) << i;
        EXPECT_EQ(PRJ.Tree_Item.Ordinal(first), c.planes >= 1 ? 1 : 0);
        EXPECT_EQ(Label(first), c.label);
        EXPECT_EQ(Label(second), c.label);
        EXPECT_EQ(relabels, before + 1);
    }
    PRJ_Set_Tree_Relabel_Symmetry_Sink(nullptr);
}

// The opener starts the working planes from the project's, even after an edit was cancelled.
TEST_F(Mirror_Planes, ReopeningDropsCancelledPlanes) {
    Init_Module_MDI(0);
    Window[WINDOW_MDI_CLIENT].Width = 800;
    Window[WINDOW_MDI_CLIENT].Height = 600;
    PRE_Set_Window_Acts({[](std::int32_t doc, std::string_view) {
                             MDI.MDI_Table(doc).hWnd = 1000 + doc;
                             return true;
                         },
                         nullptr, nullptr, nullptr, nullptr});
    PRJ_SYMM_Set_Acts({nullptr, nullptr, [] { return Window_Key{7}; }, nullptr});
    Scoped_Hook_Recorder recorder;
    ASSERT_EQ(SYMM_Plane_Pick(1, 12), 1);
    SYMM_Commit(Entry_Of(PRJ_ITEM_SYMMETRY, 1));                    // the project holds one plane
    for (int face : {9, 4}) ASSERT_EQ(SYMM_Plane_Pick(1, face), 1); // then cancelled
    PRJ_Tree_Target item{0, Entry_Of(PRJ_ITEM_SYMMETRY, 1) - 1};
    PRJ_SYMM_Properties(item);
    EXPECT_EQ(PRE.nSYMM, 1);
    EXPECT_EQ(Mirror_Planes_Normal(PRE.SYMM(1), 1), (Mirror_Planes_Vec{0, 0, 1}));
    PRJ_SYMM_Set_Acts({});
    PRE_Set_Window_Acts({});
    Window[WINDOW_MDI_CLIENT].Width = 0;
    Window[WINDOW_MDI_CLIENT].Height = 0;
    Init_Module_MDI(0);
}

// ---- Stroke-control nodes ----

// One stage with upper die 1 and lower dies 1 and 101 in the tree and the pre-processing arrays.
class Stroke_Nodes : public Project {
protected:
    void SetUp() override {
        Project::SetUp();
        Insert_Stage();
        PRJ.Info.Type = 3;
        const std::int32_t stage = Entry_Of(PRJ_ITEM_STAGE) - 1;
        PRJ_Tree_Item& t = PRJ.Tree_Item;
        punch = PRJ_Append_Item(t, PRJ_Label_Text("Punch"), PRJ_ITEM_UDIE_MODEL, 1, stage) + 1;
        t.nItem = punch;
        die = PRJ_Append_Item(t, PRJ_Label_Text("Die"), PRJ_ITEM_LDIE_MODEL_AXIS, 1, stage) + 1;
        t.nItem = die;
        far_die = PRJ_Append_Item(t, PRJ_Label_Text("Die 101"), PRJ_ITEM_LDIE_MODEL, 101, stage) + 1;
        t.nItem = far_die;
        PRE_Resize_Model2(PRE.UDIE, 1);
        PRE.UDIE(1) = Block(1, 1, 1, {0, 0, 5});
        PRE_Resize_Model3(PRE.LDIE, 101);
        PRE.LDIE(1) = Block(1, 1, 1);
        PRE.LDIE(101) = Block(2, 2, 2, {0, 0, -3});
        Stroke_Pick = {};
        Select = {};
    }
    void TearDown() override {
        Stroke_Set_Changed_Sink({});
        Pick.Buffer.Free();
        Pick.nBuffer = Pick.nHit = 0;
        Stroke_Pick = {};
        Select = {};
        Project::TearDown();
    }
    std::int32_t punch = 0, die = 0, far_die = 0;
};

TEST_F(Stroke_Nodes, DieCodeOfTheNearestDieFace) {
    const std::uint32_t UP = PRE_PICK_UPPER_DIE_FACES, LOW = PRE_PICK_LOWER_DIE_FACES;
    EXPECT_EQ(UP, 4600u); // the drawing base's upper-die face code
    EXPECT_EQ(LOW, 4900u);
    struct Case {
        std::vector<std::array<std::uint32_t, 4>> hits;
        std::int32_t die, face;
    };
    const Case cases[] = {
        {{{500, LOW, 1, 3}, {200, UP, 1, 9}}, 1, 9},
        {{{500, UP, 1, 3}, {200, LOW, 1, 9}}, -1, 9},
        {{{300, LOW, 101, 7}, {400, UP, 1, 2}, {100, 4300, 1, 1}}, -101, 7},
        {{{300, UP, 2, 7}, {300, LOW, 3, 1}}, 2, 7},
        {{{100, 4300, 1, 1}, {100, 5200, 1, 1}}, 0, 0},
        {{{100, UP, 0, 1}}, 0, 0},
    };
    for (const Case& c : cases) {
        Mirror_Planes_Set_Hits(c.hits);
        std::int32_t d = 0, f = 0;
        EXPECT_EQ(Stroke_Die_Hit(d, f), c.die != 0);
        EXPECT_EQ(d, c.die);
        EXPECT_EQ(f, c.face);
    }
    EXPECT_EQ(Stroke_Die_Model(1), &PRE.UDIE(1));
    EXPECT_EQ(Stroke_Die_Model(-101), &PRE.LDIE(101));
    for (std::int32_t d : {0, 2, -102}) EXPECT_EQ(Stroke_Die_Model(d), nullptr) << d;
    EXPECT_EQ(Stroke_Die_Item(1), punch);
    EXPECT_EQ(Stroke_Die_Item(-1), die);
    EXPECT_EQ(Stroke_Die_Item(-101), far_die);
    EXPECT_EQ(Stroke_Die_Item(-2), 0);
}

// The node of a face hit is its corner nearest to the click; a quadrilateral counts after the
// triangles.
TEST_F(Stroke_Nodes, NearestCornerOfTheHitFace) {
    const Model& m = PRE.LDIE(101); // x, y 0..2, z -3..-1
    auto near_to = [](Mirror_Planes_Vec q) {
        return [q](const double p[3]) {
            return (p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) +
                   (p[2] - q[2]) * (p[2] - q[2]);
        };
    };
    // Face 11 (z = -1) has corners 5, 6, 8 and face 12 corners 5, 8, 7.
    struct Case {
        std::int32_t face;
        Mirror_Planes_Vec click;
        std::int32_t node;
    };
    const Case cases[] = {{11, {2, 0, -1}, 6},   {11, {1.9, 1.9, -1}, 8}, {12, {0, 2, 0}, 7},
                          {12, {0.1, 0, -1}, 5}, {13, {0, 0, 0}, 0},      {0, {0, 0, 0}, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Model_Face_Nearest_Corner(m, c.face, near_to(c.click)), c.node) << c.face;

    Model quad = Block(1, 1, 1);
    Model_Resize_Q4(quad, 1);
    quad.Q4.nFace = 1;
    const int corners[4] = {2, 4, 8, 6};
    for (int k = 0; k < 4; ++k) quad.Q4.Face(k + 1) = corners[k];
    EXPECT_EQ(Model_Face_Nearest_Corner(quad, 13, near_to({1, 1, 1})), 8);
}

TEST_F(Stroke_Nodes, ClicksFillP1ThenP2AndShiftTheRest) {
    struct Pick_In {
        std::int32_t die, node;
    };
    struct Case {
        const char* name;
        std::vector<Pick_In> clicks;
        std::int32_t count;
        Tool_Pick_Node p1, p2;
        std::int32_t item1, item2;
    };
    const Case cases[] = {
        {"one", {{1, 3}}, 1, {1, 3}, {}, punch, 0},
        {"two", {{1, 3}, {-101, 8}}, 2, {1, 3}, {-101, 8}, punch, far_die},
        {"three", {{-1, 1}, {-1, 2}, {-1, 5}}, 3, {-1, 2}, {-1, 5}, die, die},
        {"bad first node", {{1, 0}, {-1, 4}}, 2, {}, {-1, 4}, 0, die},
        {"bad node on a later pick", {{1, 3}, {-1, 4}, {-1, 9}}, 3, {-1, 4}, {}, die, 0},
        {"not a die", {{0, 3}, {2, 1}, {-102, 1}, {1, 2}}, 1, {1, 2}, {}, punch, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stroke_Clear_Picks();
        for (const Pick_In& p : c.clicks) Stroke_Node_Pick(p.die, p.node);
        EXPECT_EQ(Stroke_Pick.Count, c.count);
        EXPECT_EQ(Stroke_Pick.P1.Code, c.p1.Code);
        EXPECT_EQ(Stroke_Pick.P1.Node, c.p1.Node);
        EXPECT_EQ(Stroke_Pick.P2.Code, c.p2.Code);
        EXPECT_EQ(Stroke_Pick.P2.Node, c.p2.Node);
        // The points remember their dies' items by serial.
        const auto serial = [](std::int32_t e) -> std::int64_t {
            return e != 0 ? PRJ.Tree_Item.Serial(e) : 0;
        };
        EXPECT_EQ(Stroke_Pick.P1_Item, serial(c.item1));
        EXPECT_EQ(Stroke_Pick.P2_Item, serial(c.item2));
    }
    // A die without tree item is not a die the user can name.
    PRJ.Tree_Item.Ordinal(far_die) = 100;
    Stroke_Clear_Picks();
    Stroke_Node_Pick(-101, 1);
    EXPECT_EQ(Stroke_Pick.Count, 0);
    // Two dimensions: the die's profile points are its nodes.
    PRJ.Info.Type = 2;
    Model_Resize_Line(PRE.UDIE(1), 12);
    PRE.UDIE(1).Line.nLine = 12;
    Stroke_Node_Pick(1, 12);
    EXPECT_EQ(Stroke_Pick.P1.Node, 12);
    Stroke_Node_Pick(1, 13);
    EXPECT_EQ(Stroke_Pick.P2.Node, 0);
}

TEST_F(Stroke_Nodes, StartFromTheStoredPairAndClear) {
    const std::int32_t stored[4] = {1, 7, -101, 8};
    int changes = 0;
    Stroke_Set_Changed_Sink([&changes] { ++changes; });
    Stroke_Start_Picks(stored);
    EXPECT_EQ(Select.Pick_Tool, PICK_TOOL_STROKE);
    EXPECT_EQ(Select.Pick_Mode, 1);
    EXPECT_EQ(Stroke_Pick.Count, 2);
    EXPECT_EQ(Stroke_Die_Text(1), "Punch");
    EXPECT_EQ(Stroke_Node_Text(1), "7");
    EXPECT_EQ(Stroke_Die_Text(2), "Die 101");
    EXPECT_EQ(Stroke_Node_Text(2), "8");
    EXPECT_EQ(changes, 2);
    // One more click: the old P2 becomes P1.
    Stroke_Node_Pick(-1, 3);
    EXPECT_EQ(Stroke_Pick.P1.Code, -101);
    EXPECT_EQ(Stroke_Pick.P2.Code, -1);
    EXPECT_EQ(Stroke_Pick.P2.Node, 3);

    Select = {};
    Stroke_Clear_Picks();
    EXPECT_EQ(Select.Pick_Tool, PICK_TOOL_STROKE);
    EXPECT_EQ(Stroke_Pick.Count, 0);
    for (int p : {1, 2}) {
        EXPECT_EQ(Stroke_Die_Text(p), "");
        EXPECT_EQ(Stroke_Node_Text(p), "");
    }
    const std::int32_t empty[4] = {};
    Stroke_Start_Picks(empty);
    EXPECT_EQ(Stroke_Pick.Count, 0);
    // A stored pair whose first point is gone: the second one is the only pick, no stale P2 is left.
    Stroke_Pick.P2 = {1, 2};
    const std::int32_t half[4] = {0, 5, -1, 7};
    Stroke_Start_Picks(half);
    EXPECT_EQ(Stroke_Pick.Count, 1);
    EXPECT_EQ(Stroke_Pick.P1.Code, -1);
    EXPECT_EQ(Stroke_Pick.P1.Node, 7);
    EXPECT_EQ(Stroke_Pick.P2.Code, 0);
    EXPECT_EQ(Stroke_Node_Text(2), "");
}

// A picked point follows its die's tree item while the picking is open: another die deleted before
// it renumbers its die code, and a point whose die was deleted is no point, even when a new die item
// took the deleted one's entry and model number.
TEST_F(Stroke_Nodes, PointsFollowTheItemsOfTheirDies) {
    Stroke_Clear_Picks();
    Stroke_Node_Pick(-1, 4);   // on the die
    Stroke_Node_Pick(-101, 8); // on the far die
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    PRJ_Delete_Items(t, die, die);
    ASSERT_EQ(t.Name(far_die - 1).View(), "Die 101");
    t.Ordinal(far_die - 1) = 100; // its record moves down with the deleted one
    const std::int32_t stage = Entry_Of(PRJ_ITEM_STAGE) - 1;
    t.nItem = PRJ_Append_Item(t, PRJ_Label_Text("New die"), PRJ_ITEM_LDIE_MODEL, 1, stage) + 1;
    EXPECT_EQ(Stroke_Die_Text(1), "");
    EXPECT_EQ(Stroke_Die_Text(2), "Die 101");

    Zaveduv forming;
    Press press;
    Scoped_Hook_Recorder recorder;
    EXPECT_FALSE(Stroke_Check_Store(forming, press));
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_EQ(recorder.Boxes[0].Text, STROKE_NO_P1_TEXT);
    EXPECT_EQ(Stroke_Pick.P2.Code, -100);
    // P1 picked again, on the punch: the pair stores the far die under its new number.
    Stroke_Pick.Count = 0;
    Stroke_Node_Pick(1, 3);
    EXPECT_TRUE(Stroke_Check_Store(forming, press));
    EXPECT_EQ(std::vector<std::int32_t>(forming.Stroke_Nodes, forming.Stroke_Nodes + 4),
              (std::vector<std::int32_t>{1, 3, -100, 8}));
}

TEST_F(Stroke_Nodes, OkChecksAndStores) {
    struct Case {
        const char* name;
        std::int32_t mode;
        Tool_Pick_Node p1, p2;
        const char* refusal; // nullptr: stored
        std::array<std::int32_t, 4> stored;
        std::int32_t language = LANGUAGE_ENGLISH; // of the refusal
    };
    const std::int32_t slave_up = 1 | (1 << 16);
    const std::int32_t slave_low =
        static_cast<std::int32_t>(1u | (static_cast<std::uint32_t>(0xFFFF) << 16)); // -1
    const Case cases[] = {
        {"stage", 0, {1, 7}, {-1, 8}, nullptr, {1, 7, -1, 8}},
        {"no P1", 0, {0, 7}, {-1, 8}, "Pick the first node (P1) on punch/die for stroke control...", {}},
        {"no P1 node", 0, {1, 0}, {-1, 8}, "Pick the first node (P1) on punch/die for stroke control...", {}},
        {"no P2", 0, {1, 7}, {-1, 0}, "Pick the second node (P2) on punch/die for stroke control...", {}},
        {"press, slave first", slave_up, {1, 7}, {-1, 8}, nullptr, {1, 7, -1, 8}},
        {"press, slave second", slave_up, {-1, 8}, {1, 7}, nullptr, {1, 7, -1, 8}},
        {"press, lower slave", slave_low, {1, 7}, {-1, 8}, nullptr, {-1, 8, 1, 7}},
        {"press, no slave",
         slave_up,
         {-1, 8},
         {-101, 2},
         "At least one node should be on the slave for stroke control...",
         {}},
        {"no P1, Korean",
         0,
         {0, 7},
         {-1, 8},
         "스트로크 제어를 위한 첫 번째 절점 (P1)을 펀치/금형에서 선택하십시오...",
         {},
         LANGUAGE_KOREAN},
        {"no P2, Chinese",
         0,
         {1, 7},
         {-1, 0},
         "请在冲头/模具上选择行程控制的第二个节点 (P2)...",
         {},
         LANGUAGE_CHINESE_SIMPLIFIED},
        {"press, no slave, Japanese",
         slave_up,
         {-1, 8},
         {-101, 2},
         "ストローク制御には少なくとも1つの節点がスレーブ上に必要です...",
         {},
         LANGUAGE_JAPANESE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Language_Index = c.language;
        Zaveduv forming;
        Press press;
        Stroke_Pick.Mode = c.mode;
        Stroke_Pick.P1 = c.p1;
        Stroke_Pick.P2 = c.p2;
        Scoped_Hook_Recorder recorder;
        EXPECT_EQ(Stroke_Check_Store(forming, press), c.refusal == nullptr);
        const std::int32_t* got = (c.mode & 0xFFFF) == 0 ? forming.Stroke_Nodes : press.Stroke_Nodes;
        const std::int32_t* other = (c.mode & 0xFFFF) == 0 ? press.Stroke_Nodes : forming.Stroke_Nodes;
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(got[k], c.stored[static_cast<std::size_t>(k)]) << k;
            EXPECT_EQ(other[k], 0) << k;
        }
        if (c.refusal) {
            ASSERT_EQ(recorder.Boxes.size(), 1u);
            EXPECT_EQ(recorder.Boxes[0].Text, c.refusal);
            EXPECT_EQ(recorder.Boxes[0].Style, 8208u); // task-modal error
        } else {
            EXPECT_TRUE(recorder.Boxes.empty());
        }
    }
    Language_Index = LANGUAGE_ENGLISH;
}

TEST_F(Stroke_Nodes, SlaveDieOfAPress) {
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    const std::int32_t stage = Entry_Of(PRJ_ITEM_STAGE) - 1;
    const std::int32_t press = PRJ_Append_Item(t, PRJ_Label_Text("Press"), PRJ_ITEM_PRESS, 1, stage) + 1;
    t.nItem = press;
    EXPECT_EQ(Stroke_Slave_Die(press), 1);
    t.Kind(punch) = PRJ_ITEM_WPCS_MODEL;
    EXPECT_EQ(Stroke_Slave_Die(press), -1);
    t.Kind(die) = PRJ_ITEM_WPCS_MODEL;
    EXPECT_EQ(Stroke_Slave_Die(press), -101);
    t.Kind(far_die) = PRJ_ITEM_WPCS_MODEL;
    EXPECT_EQ(Stroke_Slave_Die(press), 0);
    EXPECT_EQ(Stroke_Slave_Die(0), 0);
}

// Press mode: the press's stage window is opened for the picking, the slave die goes into the high
// half of the mode and the points come from the working press record.
TEST_F(Stroke_Nodes, PressModeOpensTheStageWindowOfThePress) {
    Init_Module_MDI(0);
    Window[WINDOW_MDI_CLIENT].Width = 800;
    Window[WINDOW_MDI_CLIENT].Height = 600;
    PRE_Set_Window_Acts({[](std::int32_t doc, std::string_view) {
                             MDI.MDI_Table(doc).hWnd = 1000 + doc;
                             return true;
                         },
                         nullptr, nullptr, nullptr, nullptr});
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    const std::int32_t stage = Entry_Of(PRJ_ITEM_STAGE) - 1;
    const std::int32_t press = PRJ_Append_Item(t, PRJ_Label_Text("Press"), PRJ_ITEM_PRESS, 1, stage) + 1;
    t.nItem = press;
    t.Kind(punch) = PRJ_ITEM_WPCS_MODEL; // the slave is then lower die 1
    PRJ_Press_Stroke_Item = {0, press - 1};
    const std::int32_t nodes[4] = {1, 4, -1, 6};
    std::copy(nodes, nodes + 4, PRJ_Press_Work.Stroke_Nodes);
    Stroke_Pick.Count = 5;
    const std::int32_t doc = Stroke_Press_Prepare();
    EXPECT_EQ(doc, 1);
    EXPECT_EQ(Stroke_Pick.Window_ID, doc);
    EXPECT_EQ(MDI.MDI_Table(doc).Kind, MDI_KIND_PREPROCESSING);
    EXPECT_EQ(Stroke_Pick.Count, 0);
    EXPECT_EQ(Stroke_Pick.Mode & 0xFFFF, 1);
    EXPECT_EQ(static_cast<std::int16_t>(Stroke_Pick.Mode >> 16), -1);
    EXPECT_EQ(Stroke_Pick.P1.Code, 1);
    EXPECT_EQ(Stroke_Pick.P2.Node, 6);
    // A press item that is gone opens nothing.
    PRJ_Press_Stroke_Item = {0, 999};
    EXPECT_EQ(Stroke_Press_Prepare(), 0);
    PRJ_Press_Stroke_Item = {};
    PRJ_Press_Work = Press{};
    PRE_Set_Window_Acts({});
    Window[WINDOW_MDI_CLIENT].Width = 0;
    Window[WINDOW_MDI_CLIENT].Height = 0;
    Init_Module_MDI(0);
}

} // namespace
