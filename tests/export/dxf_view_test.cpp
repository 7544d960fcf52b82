/*
 * Checks how bodies held in global records become the 2-D lines of HDN.L2 that a DXF view is made
 * of. The first fixture fills HDN by hand and calls single steps: cutting, copying edges, scaling
 * and the hidden-line grid. The second sets up a post window with a body and runs
 * DXF_Prepare_View, which collects the window's bodies into HDN and then either copies the edges
 * or runs the grid. Tests share HDN, PST, MDI and other globals, so state has to be reset around
 * each one. Tables read with parentheses count from 1, while raw arrays such as Range and
 * View_Matrix count from 0.
 */
#include "export/dxf_view.h"

#include "export/hdn_collect.h"
#include "export/hdn_grid.h"
#include "export/hdn_visible.h"
#include "export/model_cut.h"
#include "hdn_fixture.h"
#include "model_cut_fixture.h"

#include "model/records/model_arrays.h"
#include "model/records/post_record.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/shell/interaction_state.h"
#include "model/tools/pick_dispatch.h"
#include "platform/hook_registry.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// The segments of HDN.L2 as (x1, y1, x2, y2).
std::vector<std::array<double, 4>> DXF_View_Segments() {
    std::vector<std::array<double, 4>> out;
    for (int i = 1; i <= HDN.L2.nLine; ++i) {
        const double* s = HDN.L2.Segment.At(4 * i - 3);
        out.push_back({s[0], s[1], s[2], s[3]});
    }
    return out;
}

// Resets on both sides, so a test neither inherits records from an earlier one nor leaves its own
// behind.
class DXF_View : public ::testing::Test {
protected:
    void SetUp() override { cut_test::Reset_All(); }
    void TearDown() override { cut_test::Reset_All(); }
};

TEST_F(DXF_View, CopyLeavesOutTheEdgesTheCutAwayRemoved) {
    cut_test::Set_Up_View();
    cut_test::Add_Cube();
    MODL_Cut_To_HDN(cut_test::WINDOW);
    // The cut leaves removed edges in the table and only flags them, so the count stays at the
    // cube's 12.
    ASSERT_EQ(HDN.E2.nEdge, 12);
    ASSERT_EQ(cut_test::Live_Edges(), 8); // the four bottom edges lie behind the plane
    std::vector<std::array<double, 4>> kept;
    for (int i = 1; i <= HDN.E2.nEdge; ++i) {
        // A negative flag marks a removed edge. The copy has to skip the same ones, or the lists
        // compared below differ.
        if (HDN.E2.Edge_Flag(i) < 0) continue;
        const double* a = cut_test::Vertex(HDN.E2.Edge(2 * i - 1));
        const double* b = cut_test::Vertex(HDN.E2.Edge(2 * i));
        EXPECT_GE(std::min(a[2], b[2]), 0.5) << "edge " << i;
        // The upright edges are seen end-on (the view looks along z): no line either.
        if (a[0] != b[0] || a[1] != b[1]) kept.push_back({a[0], a[1], b[0], b[1]});
    }
    // Of the 8 live edges, 4 are upright and collapse to points in the view, which leaves the 4
    // top edges.
    ASSERT_EQ(kept.size(), 4u);
    HDN_Copy_Edges_To_Lines(HDN);
    // Compares order and exact values: the copy must keep the edge order and leave the coordinates
    // unrounded.
    EXPECT_EQ(DXF_View_Segments(), kept);
}

TEST_F(DXF_View, CopyTakesEdgeColoursAndFlaggedEdgeIsSkipped) {
    cut_test::Add_Vertex(0, 0, 0);
    cut_test::Add_Vertex(2, 1, 5);
    cut_test::Add_Vertex(4, 3, 5);
    cut_test::Add_Edge(1, 2);
    cut_test::Add_Edge(2, 3);
    cut_test::Add_Edge(3, 1);
    HDN.E2.Edge_Flag(2) = -1;
    for (int k = 1; k <= 9; ++k) HDN.E2.Edge_RGB(k) = static_cast<std::uint8_t>(10 * k);
    HDN_Copy_Edges_To_Lines(HDN);
    EXPECT_EQ(DXF_View_Segments(), (std::vector<std::array<double, 4>>{{0, 0, 2, 1}, {4, 3, 0, 0}}));
    EXPECT_EQ(HDN.L2.Segment_RGB(1), 10);
    EXPECT_EQ(HDN.L2.Segment_RGB(4), 70); // the third edge's colour
    // A second copy has to replace the two lines already there, not add to them or leave them
    // standing.
    HDN.E2.nEdge = 0;
    HDN_Copy_Edges_To_Lines(HDN);
    EXPECT_EQ(HDN.L2.nLine, 0);
}

TEST_F(DXF_View, GridScaleNormalisesAndTheLinesComeBackInViewUnits) {
    cut_test::Add_Vertex(10, 20, 0);
    cut_test::Add_Vertex(50, 30, 4);
    cut_test::Add_Vertex(10, 40, 4);
    cut_test::Add_Edge(1, 2);
    cut_test::Add_Face(1, 2, 3);
    HDN_Grid_Scale(HDN); // the box is still empty: nothing scaled
    EXPECT_EQ(HDN.scale, 1.0);
    const double box[6] = {10, 50, 20, 40, 0, 4};
    // The box is ordered min, max for x, y and z. Its extents are 40, 20 and 4, and the largest
    // becomes the scale.
    std::copy(box, box + 6, HDN.Range);
    HDN_Grid_Scale(HDN);
    EXPECT_EQ(HDN.scale, 40.0);
    EXPECT_DOUBLE_EQ(cut_test::Vertex(2)[0], 50.0 / 40.0);
    // The box is scaled along with the vertices: the upper y limit gives 40 / 40 = 1.
    EXPECT_DOUBLE_EQ(HDN.Range[3], 1.0);
    HDN_Grid_Build(HDN);
    ASSERT_EQ(HDN.L2.nLine, 1);
    EXPECT_DOUBLE_EQ(HDN.L2.Segment(3), 50.0);
    EXPECT_DOUBLE_EQ(HDN.L2.Segment(4), 30.0);
}

// A post window showing one workpiece: a tilted triangle pair and an edge, by mode 2.
class DXF_Prepare : public ::testing::Test {
protected:
    void SetUp() override {
        cut_test::Reset_All();
        post_view::Set_Up_Post_Window();
        Model_Array_Resize(PST.WPCS, PST.nWPCS, 1);
        // Four corners in one tilted plane, z = (x + y) / 10, split into two triangles. Only two
        // opposite sides are listed as edges, hence the two lines expected below.
        PST.WPCS(1) = hdn_test::Make_Body({{0, 0, 0}, {10, 0, 1}, {10, 10, 2}, {0, 10, 1}},
                                          {{{1, 2, 3}, {0, 0, 1}}, {{1, 3, 4}, {0, 0, 1}}}, {{1, 2}, {3, 4}});
        const double range[6] = {0, 1, 0, 1, 0, 2}; // a small box: the tracking circles' smallest radius
        std::copy(range, range + 6, PST.WPCS(1).Range);
        PST_Stage& stage = PST.PROC(1);
        PST_Resize_Model_List(stage.Models, 1);
        stage.nMODL = 1;
        stage.Models(1).Kind = 30, stage.Models(1).Index = 1, stage.Models(1).Display_Word = Model_Word(2, 1);
        PST.Kind = 3;
    }
    void TearDown() override {
        cut_test::Reset_All();
        // Tests here switch tracking on. Left set, it would add circles to the views of later
        // tests.
        PST.Track = PST_Track();
        Select.Pick_Tool = 0;
    }
};

TEST_F(DXF_Prepare, VisibilityStepByDimensionViewAndFaces) {
    struct Case {
        const char* Name;
        int Analysis, Mirror;
        double Diagonal; // of the view matrix, the section seen straight on at 1
        bool Flat, Faces;
        bool Grid;
    };
    // The grid is expected only where something can hide: faces must be shown, and the body must
    // have depth in 3-D, or the 2-D section must be turned or have mirror copies. Depth alone does
    // not count in 2-D: the straight-on case has z from 1 to 4 and is still copied.
    const Case cases[] = {
        {"3-D with depth and faces", 3, 0, 1, false, true, true},
        {"3-D flat", 3, 0, 1, true, true, false},
        {"3-D without faces", 3, 0, 1, false, false, false},
        {"2-D straight on", 2, 0, 1, false, true, false},
        {"2-D turned", -2, 0, 0.5, false, true, true},
        {"2-D with mirror copies", 2, 1, 1, false, true, true},
        {"2-D with mirror copies, no faces", 2, 1, 1, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PST.Kind = c.Analysis;
        PST.Mirror.On = c.Mirror;
        Window_View& view = MDI.MDI_Table(post_view::WINDOW);
        view.View_Matrix[0] = c.Diagonal;
        Model& body = PST.WPCS(1);
        // Item 3 * i is the z of vertex i, so the body gets either four different depths or none.
        for (int i = 1; i <= 4; ++i) body.V3.XYZ(3 * i) = c.Flat ? 0.0 : static_cast<double>(i);
        PST.PROC(1).Models(1).Display_Word = Model_Word(c.Faces ? 2 : 4, -1); // opaque: faces hide
        // Drops the scale left by the previous case, since the scale is what tells grid from copy
        // below.
        HDN_Clear(HDN);
        DXF_Prepare_View(post_view::WINDOW);
        // Both ways give the same two lines here, so this count cannot show which one ran.
        EXPECT_EQ(HDN.L2.nLine, 2);
        // The grid works on the model scaled to a unit extent (scale the extent); the copy leaves it.
        EXPECT_EQ(HDN.scale != 1.0, c.Grid);
        view.View_Matrix[0] = 1.0;
    }
}

TEST_F(DXF_Prepare, GraphAndPlotWindowsChangeNothing) {
    for (const int kind : {20, 21, 22, 30}) {
        MDI.MDI_Table(post_view::WINDOW).Kind = kind;
        HDN_Clear(HDN);
        // A marker value: clearing or refilling the line list would change the 7.
        HDN.L2.nLine = 7;
        DXF_Prepare_View(post_view::WINDOW);
        EXPECT_EQ(HDN.L2.nLine, 7) << kind;
        EXPECT_EQ(HDN.V3.nXYZ, 0) << kind;
    }
}

TEST_F(DXF_Prepare, TrackedPointsOnlyWhileTrackingPicks) {
    // Two points of three coordinates each, six numbers in all.
    PST.Track.nPoint = 2;
    Array_Alloc_R8(PST.Track.Point, 6);
    const double points[6] = {0.5, 0.5, 1.5, 9999999.0, 0, 0}; // the second was not found in the step
    std::copy(points, points + 6, PST.Track.Point.Data());
    struct Case {
        Window_Key Dialog;
        std::int32_t Tool;
        int Circles;
    };
    // Circles need both an open tracking dialog and the tracking tool; the first two cases each
    // lack one.
    const Case cases[] = {{0, PICK_TOOL_TRACKING, 0}, {1, 0, 0}, {1, PICK_TOOL_TRACKING, 1}};
    for (const Case& c : cases) {
        PST.Track.Dialog = c.Dialog;
        Select.Pick_Tool = c.Tool;
        DXF_Prepare_View(post_view::WINDOW);
        // The body gives 4 vertices and 2 lines. A circle is a closed ring of 12 vertices and 12
        // edges, so one circle makes 16 and 14; drawing the point that was not found would make 28
        // and 26.
        EXPECT_EQ(HDN.V3.nXYZ, 4 + 12 * c.Circles) << c.Dialog << " " << c.Tool;
        EXPECT_EQ(HDN.L2.nLine, 2 + 12 * c.Circles) << c.Dialog << " " << c.Tool;
    }
    // The circle: red, around the point in the drawing plane, radius 3 x 0.002 (the workpiece is small).
    const double* v = cut_test::Vertex(5);
    // Vertex 5 is the first after the body's four. Vertices are still in scaled units, so the
    // scale brings them back to model units. These checks rely on the last case being the one with
    // a circle.
    EXPECT_NEAR(v[0] * HDN.scale, 0.5 + 0.006, 1e-12);
    EXPECT_NEAR(v[1] * HDN.scale, 0.5, 1e-12);
    // Edge 3 is the first circle edge, after the body's two; its colour starts at byte 7.
    EXPECT_EQ(HDN.E2.Edge_RGB(3 * 3 - 2), 255);
    EXPECT_EQ(HDN.E2.Edge_RGB(3 * 3 - 1), 0);
}

TEST_F(DXF_Prepare, EveryWindowKindCollectsItsBodies) {
    // Project window: the upper die 1; workspace: its body 1; pre-processing: stage 1's two bodies.
    const Model body =
        hdn_test::Make_Body({{0, 0, 0}, {1, 0, 1}, {1, 1, 2}}, {{{1, 2, 3}, {0, 0, 1}}}, {{1, 2}});
    Model_Array_Resize(PRJ.UDIE, PRJ.nUDIE, 1);
    PRJ.UDIE(1) = body;
    PRJ.UDIE(1).Display_Word = Model_Word(2, -1); // opaque: its faces hide
    Model_Array_Resize(WSP.Model, WSP.nModel, 1);
    WSP.Model(1) = PRJ.UDIE(1);
    Model_Array_Resize(PRE.WPCS, PRE.nWPCS, 1);
    PRE.WPCS(1) = PRJ.UDIE(1);
    Model_Array_Resize(PRE.LDIE, PRE.nLDIE, 1);
    PRE.LDIE(1) = PRJ.UDIE(1);
    PRE_Resize_PROC(PRE.PROC, 1);
    PRE_Resize_Models(PRE.PROC(1).Models, 2);
    PRE.PROC(1).nMODL = 2;
    PRE.PROC(1).Models(1).Kind = 30, PRE.PROC(1).Models(1).Index = 1;
    PRE.PROC(1).Models(1).Display_Word = Model_Word(2, -1);
    PRE.PROC(1).Models(2).Kind = 38, PRE.PROC(1).Models(2).Index = 1;
    // The stage's own display word counts here, not the body's: the die's word is mode 2, but mode
    // 4 shows its edges without faces. Stage 1 therefore gives 1 face and 2 edges.
    PRE.PROC(1).Models(2).Display_Word = Model_Word(4, 1);
    struct Case {
        std::int32_t Kind, Sub_Kind, Index;
        int Faces, Edges;
    };
    // The rows expecting 0 ask for an index beyond the single entry, or a sub-kind that has no
    // body in that window.
    const Case cases[] = {
        {MDI_KIND_PROJECT, 34, 1, 1, 1},      {MDI_KIND_PROJECT, 34, 2, 0, 0},
        {MDI_KIND_PROJECT, 30, 1, 0, 0},      {MDI_KIND_WORKSPACE, 30, 1, 1, 1},
        {MDI_KIND_WORKSPACE, 34, 1, 0, 0},    {MDI_KIND_PREPROCESSING, 0, 1, 1, 2},
        {MDI_KIND_PREPROCESSING, 0, 2, 0, 0},
    };
    for (const Case& c : cases) {
        Window_View& view = MDI.MDI_Table(post_view::WINDOW);
        view.Kind = c.Kind, view.Sub_Kind = c.Sub_Kind, view.Index = c.Index;
        DXF_Prepare_View(post_view::WINDOW);
        EXPECT_EQ(HDN.T3.nFace, c.Faces) << c.Kind << " " << c.Sub_Kind << " " << c.Index;
        EXPECT_EQ(HDN.L2.nLine, c.Edges) << c.Kind << " " << c.Sub_Kind << " " << c.Index;
        // Something collected: sorted and boxed; nothing: the empty box.
        EXPECT_EQ(HDN.Range[0] <= HDN.Range[1], c.Edges > 0);
    }
    // The checks above do not end the test when they fail, so these tables are freed in that case
    // too.
    Model_Array_Free(PRJ.UDIE, PRJ.nUDIE);
    Model_Array_Free(WSP.Model, WSP.nModel);
    Model_Array_Free(PRE.WPCS, PRE.nWPCS);
    Model_Array_Free(PRE.LDIE, PRE.nLDIE);
    PRE_Free_PROC(PRE.PROC);
}

TEST_F(DXF_Prepare, FacingHookReachesTheInstalledRoutine) {
    std::vector<std::int32_t> calls;
    // The routine refers to the local list, so it must be unregistered before the test returns.
    // Emptying the registrations below does that.
    Set_HDN_Face_Facing_Hook([&](std::int32_t id) { calls.push_back(id); });
    HDN_Update_Face_Facing(3);
    EXPECT_EQ(calls, std::vector<std::int32_t>{3});
    Hook_Registrations_Empty();
    HDN_Update_Face_Facing(4); // emptied: nothing called, nothing broken
    EXPECT_EQ(calls, std::vector<std::int32_t>{3});
}

} // namespace
