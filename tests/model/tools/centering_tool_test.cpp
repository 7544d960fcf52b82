// The centering tool on one stage (transform_stage::Stage: document 1 and 2 show stage 1, document 3
// is a project window): the centre of the shown models to the origin, an axis and a plane from picked
// nodes, preview and undo, apply, OK and Cancel against the project, and degenerate picks.
#include "model/tools/centering_tool.h"

#include "model/records/project_record.h"
#include "model/records/tool_picks.h"
#include "model/stages/display_transfer.h"
#include "tests/model/transform_stage_fixture.h"

#include <cmath>

namespace {

using mixed_cube::P3;

// A model of loose vertices (enough for node picks and moves).
Model Centering_Tool_Points(const std::vector<P3>& points) {
    Model m;
    Model_Resize_V3(m, static_cast<std::int32_t>(points.size()));
    m.V3.nXYZ = static_cast<std::int32_t>(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (int j = 0; j < 3; ++j) m.V3.XYZ(3 * static_cast<int>(i) + 1 + j) = points[i][j];
        m.V3.Type(static_cast<int>(i) + 1) = 1;
    }
    WSP_Range(m);
    return m;
}

// A box from lo to hi: the unit cube scaled, with its faces and normals.
Model Centering_Tool_Box(const P3& lo, const P3& hi) {
    Model m = mixed_cube::Cube();
    for (int i = 1; i <= m.V3.nXYZ; ++i)
        for (int j = 0; j < 3; ++j) {
            double& v = m.V3.XYZ(3 * i - 2 + j);
            v = lo[j] + v * (hi[j] - lo[j]);
        }
    WSP_Range(m);
    return m;
}

class Centering_Stage : public transform_stage::Stage {
protected:
    void SetUp() override {
        transform_stage::Stage::SetUp();
        Centering_Pick = Centering_Pick_Record{};
        Centering_Buttons = Centering_Buttons_Record{};
        Centering_Window = 0;
        Centering_Set_Buttons_Sink([this] { ++buttons_changed_; });
        Centering_Set_Active_Window_Sink([] { return transform_stage::KEY_1; });
        PRE.PROC(1).iMDI = 1;
        PRE.PROC(1).hMDI = transform_stage::KEY_1;
        for (Model* m : {&PRE.WPCS(1), &PRE.UDIE(1), &PRE.UDIE(2), &PRE.LDIE(1), &PRE.SYMM(1)}) WSP_Range(*m);
    }
    void TearDown() override {
        Centering_Set_Buttons_Sink({});
        Centering_Set_Active_Window_Sink({});
        Centering_Pick = Centering_Pick_Record{};
        Centering_Window = 0;
        transform_stage::Stage::TearDown();
    }
    // The tool opened in `mode` with the stage's models copied into the project first.
    void Open(std::int32_t mode) {
        Copy_To_Project();
        Centering_Pick.Window_ID = 1;
        Centering_Window = transform_stage::KEY_1;
        Centering_Open(mode);
    }
    static void Copy_To_Project() {
        PRJ_Resize_WPCS(PRJ.WPCS, PRE.nWPCS);
        PRJ_Resize_UDIE(PRJ.UDIE, PRE.nUDIE);
        PRJ_Resize_LDIE(PRJ.LDIE, PRE.nLDIE);
        PRJ_Resize_SYMM(PRJ.SYMM, PRE.nSYMM);
        PRE_To_PRJ_WPCS(1, PRE.nWPCS);
        PRE_To_PRJ_UDIE(1, PRE.nUDIE);
        PRE_To_PRJ_LDIE(1, PRE.nLDIE);
        PRE_To_PRJ_SYMM(1, PRE.nSYMM);
    }
    // A pick of `node` of workpiece 1 in document `doc`.
    static void Pick_Workpiece(std::int32_t node, std::int32_t doc = 1) {
        std::int32_t window = doc, wp = 1, ud = 0, ld = 0, spare = 0, n = node;
        Centering_Pick_Node(window, wp, ud, ld, spare, n);
    }
    static P3 Point(int k) {
        const double* p = Centering_Pick.P[k - 1].XYZ;
        return {p[0], p[1], p[2]};
    }
    static void Expect_Near(const P3& got, const P3& want, const char* what, double tol = 1e-12) {
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(got[j], want[j], tol) << what << " [" << j << "]";
    }
    static bool All_Finite(const Model& m) {
        for (int i = 1; i <= 3 * m.V3.nXYZ; ++i)
            if (!std::isfinite(m.V3.XYZ(i))) return false;
        return true;
    }
    static std::vector<double> Vertices(const Model& m) {
        std::vector<double> v;
        for (int i = 1; i <= 3 * m.V3.nXYZ; ++i) v.push_back(m.V3.XYZ(i));
        return v;
    }
    int buttons_changed_ = 0;
};

// Two shown models spanning x 0..10, y 0..20, z 0..4, a hidden one far off: the centre (5, 10, 2)
// goes to the origin with both shown models and the symmetry plane (a workpiece moved); the hidden
// model neither counts nor moves. Undo brings everything back.
TEST_F(Centering_Stage, CentreOfTheShownModelsGoesToTheOrigin) {
    PRE.WPCS(1) = Centering_Tool_Box({0, 0, 0}, {10, 20, 2});
    PRE.UDIE(1) = Centering_Tool_Box({2, 5, 1}, {4, 8, 4});
    PRE.UDIE(2) = Centering_Tool_Box({100, 100, 100}, {101, 101, 101});
    PRE.SYMM(1) = Centering_Tool_Box({5, 5, 5}, {6, 6, 6});
    PRE.PROC(1).Models(3).Display_Word = Model_Word(-1, 0);
    PRE.PROC(1).nMODL = 3; // lower die not listed
    const Model symm_before = PRE.SYMM(1);
    const Model hidden_before = PRE.UDIE(2);
    Open(CENTERING_TO_ORIGIN);

    ASSERT_TRUE(Centering_Point_Defined(1));
    Expect_Near(Point(1), {5, 10, 2}, "centre");
    EXPECT_EQ(Centering_Pick.Count, 1);
    EXPECT_EQ(Centering_Pick.P[0].Code, CENTERING_CENTRE_MARK);
    EXPECT_TRUE(Centering_Buttons.Preview);
    EXPECT_FALSE(Centering_Buttons.OK);
    EXPECT_FALSE(Centering_Buttons.Undo);
    EXPECT_EQ(Tool.Centering_State.Open, 1);

    Centering_Preview();
    Expect_Near(Point(1), {0, 0, 0}, "centre after preview");
    const double want_w[6] = {-5, 5, -10, 10, -2, 0}, want_u[6] = {-3, -1, -5, -2, -1, 2};
    for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR(PRE.WPCS(1).Range[k], want_w[k], 1e-12) << k;
        EXPECT_NEAR(PRE.UDIE(1).Range[k], want_u[k], 1e-12) << k;
    }
    EXPECT_NEAR(PRE.SYMM(1).Range[0], symm_before.Range[0] - 5, 1e-12);
    EXPECT_EQ(Vertices(PRE.UDIE(2)), Vertices(hidden_before));
    // The project keeps its positions until Apply or OK.
    EXPECT_DOUBLE_EQ(PRJ.WPCS(1).Range[0], 0.0);
    EXPECT_TRUE(Centering_Buttons.OK && Centering_Buttons.Apply && Centering_Buttons.Undo);
    EXPECT_FALSE(Centering_Buttons.Preview);
    EXPECT_FALSE(facing_.empty());

    Centering_Undo();
    Expect_Near(Point(1), {5, 10, 2}, "centre after undo");
    EXPECT_NEAR(PRE.WPCS(1).Range[1], 10.0, 1e-12);
    EXPECT_NEAR(PRE.UDIE(1).Range[5], 4.0, 1e-12);
    EXPECT_NEAR(PRE.SYMM(1).Range[0], symm_before.Range[0], 1e-12);
    EXPECT_TRUE(Centering_Buttons.Preview);
    EXPECT_FALSE(Centering_Buttons.Apply || Centering_Buttons.Undo);
}

// No shown model (all hidden, or no stage window, so that the tool stays on the active project
// window): no centre, no preview.
TEST_F(Centering_Stage, NoCentreWithoutShownModels) {
    for (const bool project_window : {false, true}) {
        SCOPED_TRACE(project_window ? "project window" : "all hidden");
        for (int i = 1; i <= 4; ++i)
            PRE.PROC(1).Models(i).Display_Word = Model_Word(project_window ? 1 : -1, 0);
        if (project_window) PRE.PROC(1).iMDI = 0, PRE.PROC(1).hMDI = 0;
        Copy_To_Project();
        Centering_Pick = Centering_Pick_Record{};
        Centering_Pick.Window_ID = project_window ? 3 : 1;
        Centering_Open(CENTERING_TO_ORIGIN);
        EXPECT_FALSE(Centering_Point_Defined(1));
        EXPECT_FALSE(Centering_Buttons.Preview);
        EXPECT_EQ(Centering_Pick.Window_ID, project_window ? 3 : 1);
        Centering_Cancel();
    }
}

// Axis to Y: P1 goes onto the Y axis at its own height, the direction to P2 onto +Y; the picked
// nodes move with the model. An axis along -Y only moves; two equal nodes skip the rotation.
TEST_F(Centering_Stage, AxisToYAxis) {
    const struct Case {
        const char* Name;
        P3 P1, P2, Want1, Want2;
        int Steps; // with no model moved, the preview reports its steps
    } cases[] = {
        {"along +Z", {3, 7, 4}, {3, 7, 9}, {0, 7, 0}, {0, 12, 0}, 2},
        {"oblique", {1, 2, 3}, {3, 5, 9}, {0, 2, 0}, {0, 2 + 7, 0}, 2},
        {"along -Y", {1, 5, 2}, {1, 2, 2}, {0, 5, 0}, {0, 2, 0}, 2},
        {"along +Y", {1, 5, 2}, {1, 8, 2}, {0, 5, 0}, {0, 8, 0}, 2},
        {"equal nodes", {4, 1, -2}, {4, 1, -2}, {0, 1, 0}, {0, 1, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PRE.WPCS(1) = Centering_Tool_Points({c.P1, c.P2, {c.P1[0] + 1, c.P1[1], c.P1[2]}});
        Open(CENTERING_AXIS_TO_Y);
        EXPECT_EQ(Select.Pick_Tool, 6);
        EXPECT_EQ(Select.Pick_Mode, 1);
        Pick_Workpiece(1);
        EXPECT_FALSE(Centering_Buttons.Preview);
        Pick_Workpiece(2);
        EXPECT_TRUE(Centering_Buttons.Preview);
        const double length = std::hypot(c.P2[0] - c.P1[0], c.P2[1] - c.P1[1], c.P2[2] - c.P1[2]);

        Centering_Preview();
        Expect_Near(Point(1), c.Want1, "P1", 1e-9);
        Expect_Near(Point(2), c.Want2, "P2", 1e-9);
        Expect_Near(mixed_cube::Vertex(PRE.WPCS(1), 2), c.Want2, "node 2", 1e-9);
        // A rigid move: the third node keeps its distance 1 from the first.
        const P3 a = mixed_cube::Vertex(PRE.WPCS(1), 1), b = mixed_cube::Vertex(PRE.WPCS(1), 3);
        EXPECT_NEAR(std::hypot(b[0] - a[0], b[1] - a[1], b[2] - a[2]), 1.0, 1e-9);
        EXPECT_NEAR(Point(2)[1] - Point(1)[1], std::string(c.Name) == "along -Y" ? -length : length, 1e-9);
        EXPECT_TRUE(All_Finite(PRE.WPCS(1)));
        EXPECT_TRUE(Centering_Buttons.Undo);

        // Without a stage to move the points still move, and the steps are reported.
        Centering_Undo();
        std::int32_t id = 1;
        std::swap(MDI.MDI_Table(1).Kind, id);
        std::int32_t steps = 0;
        Centering_Compute(steps);
        EXPECT_EQ(steps, c.Steps);
        std::swap(MDI.MDI_Table(1).Kind, id);
        Centering_Cancel();
    }
}

// Plane to XY: P3 ends in the XY plane on the +X side, P1 and P2 stay on the Y axis; a P3 exactly on
// the -X side stays there; P3 on the axis (three collinear nodes) skips the plane step, without NaN.
TEST_F(Centering_Stage, PlaneToXYPlane) {
    const struct Case {
        const char* Name;
        P3 P1, P2, P3_;
        int Steps;
        bool Plus_X;
    } cases[] = {
        {"general", {1, 1, 1}, {1, 4, 5}, {3, -2, 7}, 3, true},
        {"already in +X", {0, 0, 0}, {0, 2, 0}, {5, 1, 0}, 3, true},
        {"on -X", {0, 0, 0}, {0, 2, 0}, {-5, 1, 0}, 3, false},
        {"collinear", {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PRE.WPCS(1) = Centering_Tool_Points({c.P1, c.P2, c.P3_});
        Open(CENTERING_PLANE_TO_XY);
        for (int node = 1; node <= 3; ++node) Pick_Workpiece(node);
        ASSERT_TRUE(Centering_Buttons.Preview);
        auto dist = [](const P3& a, const P3& b) {
            return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
        };
        const double d13 = dist(c.P1, c.P3_), d23 = dist(c.P2, c.P3_);

        Centering_Preview();
        EXPECT_NEAR(Point(1)[0], 0.0, 1e-9);
        EXPECT_NEAR(Point(1)[2], 0.0, 1e-9);
        EXPECT_NEAR(Point(2)[0], 0.0, 1e-9);
        EXPECT_NEAR(Point(2)[2], 0.0, 1e-9);
        EXPECT_NEAR(Point(3)[2], 0.0, 1e-9);
        if (c.Plus_X)
            EXPECT_GE(Point(3)[0], -1e-9);
        else
            EXPECT_NEAR(Point(3)[0], -5.0, 1e-9);
        EXPECT_NEAR(dist(Point(1), Point(3)), d13, 1e-9);
        EXPECT_NEAR(dist(Point(2), Point(3)), d23, 1e-9);
        Expect_Near(mixed_cube::Vertex(PRE.WPCS(1), 3), Point(3), "node 3", 1e-9);
        EXPECT_TRUE(All_Finite(PRE.WPCS(1)));

        Centering_Undo();
        Expect_Near(Point(3), c.P3_, "P3 after undo", 1e-9);
        std::int32_t id = 1;
        std::swap(MDI.MDI_Table(1).Kind, id);
        std::int32_t steps = 0;
        Centering_Compute(steps);
        EXPECT_EQ(steps, c.Steps);
        std::swap(MDI.MDI_Table(1).Kind, id);
        Centering_Cancel();
    }
}

// Mode 2 keeps the newest two picks, mode 3 the newest three; a node outside the model or a pick of
// no body is ignored.
TEST_F(Centering_Stage, PicksKeepTheNewestPoints) {
    PRE.WPCS(1) = Centering_Tool_Points({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    const struct Case {
        std::int32_t Mode;
        std::vector<std::int32_t> Nodes;
        std::vector<std::int32_t> Want;
    } cases[] = {
        {CENTERING_AXIS_TO_Y, {1, 2, 3}, {2, 3, 0}},
        {CENTERING_AXIS_TO_Y, {1, 99, 0}, {1, 0, 0}},
        {CENTERING_PLANE_TO_XY, {1, 2, 3, 4}, {2, 3, 4}},
        {CENTERING_PLANE_TO_XY, {4, 3}, {4, 3, 0}},
    };
    for (const Case& c : cases) {
        Open(c.Mode);
        for (std::int32_t n : c.Nodes) Pick_Workpiece(n);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(Centering_Pick.P[k].Node, c.Want[k]) << "mode " << c.Mode << " point " << k + 1;
            if (c.Want[k] != 0) {
                EXPECT_EQ(Centering_Pick.P[k].Code, 1001);
                EXPECT_DOUBLE_EQ(Centering_Pick.P[k].XYZ[0], c.Want[k] - 1.0);
            }
        }
        std::int32_t window = 1, none = 0, node = 2;
        Centering_Pick_Node(window, none, none, none, none, node);
        EXPECT_EQ(Centering_Pick.P[0].Node, c.Want[0]);
        Centering_Cancel();
    }
}

// Preview, new picks on the moved model, a second preview, then Undo: every model and point is back
// where it started, even after a model was hidden between the two previews.
TEST_F(Centering_Stage, UndoTakesBackEveryPendingPreview) {
    PRE.WPCS(1) = Centering_Tool_Box({1, 2, 3}, {4, 6, 5});
    PRE.UDIE(1) = Centering_Tool_Box({-2, 7, 1}, {0, 9, 2});
    const std::vector<double> w0 = Vertices(PRE.WPCS(1)), u0 = Vertices(PRE.UDIE(1)),
                              s0 = Vertices(PRE.SYMM(1));
    Open(CENTERING_PLANE_TO_XY);
    Pick_Workpiece(1);
    Pick_Workpiece(7);
    Pick_Workpiece(2);
    const P3 first = Point(1);
    Centering_Preview();
    ASSERT_TRUE(Centering_Buttons.Undo);
    // The upper die goes out of view; new picks follow the moved workpiece.
    PRE.PROC(1).Models(2).Display_Word = Model_Word(-1, 0);
    Pick_Workpiece(5);
    Pick_Workpiece(3);
    Pick_Workpiece(8);
    ASSERT_TRUE(Centering_Buttons.Preview);
    Centering_Preview();
    Centering_Undo();
    auto expect_back = [](const std::vector<double>& got, const std::vector<double>& want, const char* what) {
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << what << " " << i;
    };
    expect_back(Vertices(PRE.WPCS(1)), w0, "workpiece");
    expect_back(Vertices(PRE.UDIE(1)), u0, "upper die");
    expect_back(Vertices(PRE.SYMM(1)), s0, "symmetry plane");
    Expect_Near(Point(1), mixed_cube::Vertex(PRE.WPCS(1), 5), "P1 back on node 5", 1e-9);
    EXPECT_NE(Point(1), first);
    EXPECT_NEAR(PRE.WPCS(1).Range[0], 1.0, 1e-9);
}

// Apply hands only the shown models of the stage to the project (and the symmetry planes after a
// workpiece); OK hands every copy; Cancel rebuilds the copies from the project and closes.
TEST_F(Centering_Stage, ApplyOkAndCancelAgainstTheProject) {
    PRE.WPCS(1) = Centering_Tool_Box({0, 0, 0}, {2, 2, 2});
    PRE.UDIE(1) = Centering_Tool_Box({0, 4, 0}, {2, 6, 2});
    PRE.PROC(1).Models(3).Display_Word = Model_Word(-1, 0); // upper die 2 hidden
    PRE.PROC(1).Models(4).Display_Word = Model_Word(-1, 0); // lower die hidden
    Open(CENTERING_TO_ORIGIN);
    Centering_Preview();
    // Move the hidden die too, as another tool might: Apply must leave it out of the project.
    double shift[16];
    Mat_Identity4(shift);
    shift[3] = 50;
    Centering_Move_Model(PRE.LDIE(1), shift);

    Centering_Apply();
    EXPECT_NEAR(PRJ.WPCS(1).Range[0], -1.0, 1e-12);
    EXPECT_NEAR(PRJ.UDIE(1).Range[2], 1.0, 1e-12);
    EXPECT_NEAR(PRJ.SYMM(1).Range[0], PRE.SYMM(1).Range[0], 1e-12);
    EXPECT_NEAR(PRJ.LDIE(1).Range[0], 0.0, 1e-12);
    // A fresh start: the new centre is the origin, Preview on again.
    Expect_Near(Point(1), {0, 0, 0}, "new centre");
    EXPECT_TRUE(Centering_Buttons.Preview && Centering_Buttons.OK);
    EXPECT_FALSE(Centering_Buttons.Apply || Centering_Buttons.Undo);

    Centering_OK();
    EXPECT_NEAR(PRJ.LDIE(1).Range[0], 50.0, 1e-12);
    EXPECT_EQ(Tool.Centering_State.Open, 0);
    EXPECT_EQ(Select.Pick_Tool, 0);

    // Cancel after a preview: the project's positions come back into the copies.
    Open(CENTERING_TO_ORIGIN);
    const double before = PRE.WPCS(1).Range[0];
    PRE.WPCS(1) = Centering_Tool_Box({10, 0, 0}, {12, 2, 2});
    Centering_Reset();
    Centering_Preview();
    Centering_Cancel();
    EXPECT_NEAR(PRE.WPCS(1).Range[0], before, 1e-12);
    EXPECT_EQ(Tool.Centering_State.Open, 0);
    EXPECT_EQ(Select.Pick_Mode, 0);
}

// A pick or an activation in another stage window starts afresh there; a pending preview in the old
// window is undone first on activation.
TEST_F(Centering_Stage, AnotherWindowStartsAfresh) {
    PRE.WPCS(1) = Centering_Tool_Points({{1, 1, 1}, {1, 5, 3}, {2, 2, 2}});
    const std::vector<double> start = Vertices(PRE.WPCS(1));
    Open(CENTERING_AXIS_TO_Y);
    Pick_Workpiece(1);
    Pick_Workpiece(2);
    Pick_Workpiece(3, 2);
    EXPECT_EQ(Centering_Pick.Window_ID, 2);
    EXPECT_EQ(Centering_Window, transform_stage::KEY_2);
    EXPECT_EQ(Centering_Pick.Count, 1);
    EXPECT_EQ(Centering_Pick.P[0].Node, 3);

    Pick_Workpiece(1, 2);
    Centering_Preview();
    ASSERT_NE(Vertices(PRE.WPCS(1)), start);
    Centering_Activate_Window(1);
    EXPECT_EQ(Centering_Pick.Window_ID, 1);
    EXPECT_EQ(Centering_Pick.Count, 0);
    EXPECT_FALSE(Centering_Buttons.Undo);
    const std::vector<double> back = Vertices(PRE.WPCS(1));
    for (std::size_t i = 0; i < back.size(); ++i) EXPECT_NEAR(back[i], start[i], 1e-9);
}

} // namespace
