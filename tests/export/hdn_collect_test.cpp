#include "export/hdn_collect.h"

#include "hdn_fixture.h"

#include "export/hdn_model_view.h"

#include "model/records/model_arrays.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "platform/log.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using Window_Pairs = std::vector<std::array<int, 2>>;
using Window_Triples = std::vector<std::array<int, 3>>;

// A view that doubles x, turns y into -y and moves z by 10: a point (x, y, z) lands at
// (2x, -y, z + 10).
constexpr double WINDOW_VIEW[16] = {2, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 10, 0, 0, 0, 1};

class HDN_Window_Collect : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        HDN_Clear(HDN);
        Model_Array_Free(PRJ.WPCS, PRJ.nWPCS);
        Model_Array_Free(PRJ.UDIE, PRJ.nUDIE);
        Model_Array_Free(PRJ.LDIE, PRJ.nLDIE);
        Model_Array_Free(PRJ.SYMM, PRJ.nSYMM);
        Model_Array_Free(WSP.Model, WSP.nModel);
        PRJ.Info.Type = 0;
        WSP.Info.Type = 0;
        MDI_Init(MDI);
    }
    // Window 1 of `kind` showing the body of `sub_kind` and `index`, through WINDOW_VIEW.
    static void Open(std::int32_t kind, std::int32_t sub_kind, std::int32_t index) {
        Window_View& view = hdn_test::Set_Up_Window(kind);
        view.Sub_Kind = sub_kind;
        view.Index = index;
        std::copy(WINDOW_VIEW, WINDOW_VIEW + 16, view.View_Matrix);
    }
    // `body` as the only body of the array `sub_kind` names (the workspace's for a workspace window).
    static void Place(std::int32_t kind, std::int32_t sub_kind, const Model& body) {
        Model_Array* bodies = &WSP.Model;
        std::int32_t* count = &WSP.nModel;
        if (kind == MDI_KIND_PROJECT && sub_kind >= 30 && sub_kind <= 33)
            bodies = &PRJ.WPCS, count = &PRJ.nWPCS;
        if (kind == MDI_KIND_PROJECT && sub_kind >= 34 && sub_kind <= 37)
            bodies = &PRJ.UDIE, count = &PRJ.nUDIE;
        if (kind == MDI_KIND_PROJECT && sub_kind >= 38 && sub_kind <= 41)
            bodies = &PRJ.LDIE, count = &PRJ.nLDIE;
        if (kind == MDI_KIND_PROJECT && sub_kind == 16) bodies = &PRJ.SYMM, count = &PRJ.nSYMM;
        Model_Array_Resize(*bodies, *count, 1);
        (*bodies)(1) = body;
    }
    static void Collect(std::int32_t kind) {
        if (kind == MDI_KIND_PROJECT)
            HDN_Collect_Window(hdn_test::WINDOW);
        else
            HDN_Collect_Window_2(hdn_test::WINDOW);
    }
};

// Four nodes; a triangle facing the viewer at x 0 .. 1 and one facing away; edges: a feature edge on the
// front face, a feature edge on the back face only, a smooth edge, one not drawn (9999).
Model Window_Body(std::int32_t display) {
    Model m = hdn_test::Make_Body(
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, -1}},
        {{{1, 2, 3}, {0, 0, 1}, 1, 1}, {{2, 4, 3}, {0, 0, -1}, 1, -1}},
        {{1, 2, 1, 0, 2, 1}, {2, 4, 2, 0, 2, -1}, {2, 3, 1, 2, 1, 1}, {3, 1, 1, 0, 9999, 1}});
    m.Display_Word = display;
    return m;
}

// The display mode decides what the one body gives, opaque or transparent, in project windows of every
// body kind and in workspace windows; the vertices are the body's nodes in view coordinates and the
// faces are sorted and ranged.
TEST_F(HDN_Window_Collect, DisplayModeTable) {
    const Window_Triples front = {{1, 2, 3}};
    const Window_Pairs features = {{1, 2}, {2, 4}}, drawn = {{1, 2}, {2, 4}, {2, 3}};
    struct Case {
        std::int16_t Mode;
        bool Transparent;
        Window_Triples Faces;
        Window_Pairs Edges;
    };
    const Case cases[] = {
        {1, false, front, {}},    {1, true, {}, {}},    {2, false, front, features}, {2, true, {}, features},
        {3, false, front, drawn}, {3, true, {}, drawn}, {4, false, {}, features},    {4, true, {}, features},
        {5, false, {}, drawn},    {5, true, {}, drawn}, {0, false, front, {}},       {0, true, {}, {}},
        {6, false, front, {}},    {6, true, {}, {}},
    };
    const std::array<std::int32_t, 2> windows[] = {
        {MDI_KIND_PROJECT, 30}, {MDI_KIND_PROJECT, 35}, {MDI_KIND_PROJECT, 41}, {MDI_KIND_WORKSPACE, 33}};
    for (const auto& [kind, sub_kind] : windows) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(kind) + " " + std::to_string(sub_kind) + " mode " +
                         std::to_string(c.Mode) + (c.Transparent ? " transparent" : " opaque"));
            Reset();
            Open(kind, sub_kind, 1);
            Place(kind, sub_kind, Window_Body(Model_Word(c.Mode, c.Transparent ? 1 : -1)));
            Collect(kind);
            EXPECT_EQ(hdn_test::Faces_Of_HDN(), c.Faces);
            EXPECT_EQ(hdn_test::Edges_Of_HDN(), c.Edges);
            ASSERT_EQ(HDN.V3.nXYZ, 4);
            EXPECT_EQ(HDN.V3.kXYZ, 4);
            EXPECT_EQ(HDN.V3.XYZ(4), 2.0) << "node 2 at (2, 0, 10)";
            EXPECT_EQ(HDN.V3.XYZ(9), 10.0) << "node 3 at (0, -1, 10)";
            EXPECT_EQ(HDN.V3.XYZ(11), -1.0) << "node 4 at (2, -1, 9)";
            for (int i = 1; i <= HDN.E2.nEdge; ++i)
                EXPECT_EQ(HDN.E2.Edge_RGB(3 * i - 2), 10) << "body colour";
            // Sorted and boxed: the extent of what was taken.
            const double x_max = c.Faces.empty() && c.Edges.empty() ? 1 : 2;
            EXPECT_EQ(HDN.Range[1], x_max);
            for (int f = 1; f <= HDN.T3.nFace; ++f) EXPECT_EQ(HDN.T3.Face_Range(5 * f - 3), 2.0);
        }
    }
}

// Nothing is collected (HDN emptied, not sorted) for a symmetry plane, a hidden body, an index outside
// its array, a sub-kind the window kind does not show, or a window outside the table.
TEST_F(HDN_Window_Collect, EmptyForBodiesNotCollected) {
    struct Case {
        const char* Name;
        std::int32_t Kind, Sub_Kind, Index;
        std::int32_t Display;
        int Window;
    };
    const Case cases[] = {
        {"symmetry plane", MDI_KIND_PROJECT, 16, 1, Model_Word(2, -1), 1},
        {"hidden by Swap Visibility", MDI_KIND_PROJECT, 30, 1, Model_Word(-2, -1), 1},
        {"hidden workspace body", MDI_KIND_WORKSPACE, 30, 1, Model_Word(-5, 1), 1},
        {"index above the count", MDI_KIND_PROJECT, 38, 2, Model_Word(2, -1), 1},
        {"index 0", MDI_KIND_WORKSPACE, 31, 0, Model_Word(2, -1), 1},
        {"workspace window showing a die kind", MDI_KIND_WORKSPACE, 34, 1, Model_Word(2, -1), 1},
        {"sub-kind 42", MDI_KIND_PROJECT, 42, 1, Model_Word(2, -1), 1},
        {"window outside the table", MDI_KIND_PROJECT, 30, 1, Model_Word(2, -1), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Reset();
        Open(c.Kind, c.Sub_Kind, c.Index);
        Place(c.Kind, c.Sub_Kind, Window_Body(c.Display));
        // What an earlier collection left.
        HDN_Reserve_Vertices(HDN, 3);
        HDN.V3.nXYZ = 3;
        HDN.Range[0] = 0, HDN.Range[1] = 1;
        if (c.Kind == MDI_KIND_PROJECT)
            HDN_Collect_Window(c.Window);
        else
            HDN_Collect_Window_2(c.Window);
        EXPECT_EQ(HDN.V3.nXYZ, 0);
        EXPECT_EQ(HDN.E2.nEdge, 0);
        EXPECT_EQ(HDN.T3.nFace, 0);
        EXPECT_GT(HDN.Range[0], HDN.Range[1]) << "no extent";
    }
    // The project collection of a workspace window and the reverse collect nothing either.
    Reset();
    Open(MDI_KIND_WORKSPACE, 30, 1);
    Place(MDI_KIND_WORKSPACE, 30, Window_Body(Model_Word(2, -1)));
    Place(MDI_KIND_PROJECT, 30, Window_Body(Model_Word(2, -1)));
    HDN_Collect_Window(hdn_test::WINDOW);
    EXPECT_EQ(HDN.V3.nXYZ, 0);
    MDI.MDI_Table(hdn_test::WINDOW).Kind = MDI_KIND_PROJECT;
    HDN_Collect_Window_2(hdn_test::WINDOW);
    EXPECT_EQ(HDN.V3.nXYZ, 0);
}

// The marked edges (types above 9000) come in the colours of their marks after the mode's own edges,
// whatever their facing and in every mode, while any mark counter is set; with the counters 0 none.
TEST_F(HDN_Window_Collect, MarkedEdgesInEveryMode) {
    Model body = hdn_test::Make_Body({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, {{{1, 2, 3}, {0, 0, 1}}},
                                     {{1, 2, 1, 0, 1, 1},
                                      {2, 3, 1, 0, 9001, -1},
                                      {3, 4, 0, 0, 9002, 0},
                                      {4, 1, 0, 0, 9003, 1},
                                      {1, 3, 0, 0, 9500, 1},
                                      {2, 4, 0, 0, 9999, 1},
                                      {1, 4, 0, 0, 9000, 1}});
    const std::vector<std::array<int, 3>> marks = {
        {255, 0, 0}, {0, 64, 0}, {0, 128, 255}, {255, 255, 255}, {255, 255, 255}};
    const Window_Pairs marked = {{2, 3}, {3, 4}, {4, 1}, {1, 3}, {2, 4}};
    const int own[6] = {0, 0, 5, 6, 5, 6}; // the mode's own edges (types above 1 or above 0, not 9999)
    const std::array<std::int32_t, 3> counters[] = {{0, 0, 0}, {1, 0, 0}, {0, 2, 0}, {0, 0, 3}};
    for (const auto& [multi, null, open] : counters) {
        for (std::int16_t mode = 1; mode <= 5; ++mode) {
            for (const std::int16_t high : {-1, 1}) {
                SCOPED_TRACE("counters " + std::to_string(multi) + std::to_string(null) +
                             std::to_string(open) + " mode " + std::to_string(mode) + " high " +
                             std::to_string(high));
                Reset();
                Open(MDI_KIND_PROJECT, 34, 1);
                body.nMulti = multi, body.nNull = null, body.nOpen = open;
                body.Display_Word = Model_Word(mode, high);
                Place(MDI_KIND_PROJECT, 34, body);
                HDN_Collect_Window(hdn_test::WINDOW);
                const bool marks_on = multi + null + open != 0;
                ASSERT_EQ(HDN.E2.nEdge, own[mode] + (marks_on ? 5 : 0));
                EXPECT_EQ(HDN.E2.kEdge, HDN.E2.nEdge);
                const Window_Pairs edges = hdn_test::Edges_Of_HDN();
                for (int k = 1; k <= HDN.E2.nEdge - own[mode]; ++k) {
                    const int i = own[mode] + k;
                    EXPECT_EQ(edges[static_cast<std::size_t>(i - 1)],
                              marked[static_cast<std::size_t>(k - 1)]);
                    EXPECT_EQ((std::array<int, 3>{HDN.E2.Edge_RGB(3 * i - 2), HDN.E2.Edge_RGB(3 * i - 1),
                                                  HDN.E2.Edge_RGB(3 * i)}),
                              marks[static_cast<std::size_t>(k - 1)]);
                }
                for (int j = 1; j <= 2 * HDN.E2.nEdge; ++j) {
                    EXPECT_GE(HDN.E2.Edge(j), 1);
                    EXPECT_LE(HDN.E2.Edge(j), HDN.V3.nXYZ);
                }
            }
        }
    }
}

// The vertices follow what the record holds; a body without nodes, or one whose coordinates are short
// of its count, adds only what it holds, and the two count lines are logged every time.
TEST_F(HDN_Window_Collect, VerticesAppendedInViewCoordinatesAndLogged) {
    Open(MDI_KIND_PROJECT, 30, 1);
    const Model body = hdn_test::Make_Body({{1, 2, 3}, {4, 5, 6}}, {}, {});
    std::vector<std::string> log;
    Log_Capture(&log);
    HDN_Add_Model_Vertices(HDN, hdn_test::WINDOW, body);
    HDN_Add_Model_Vertices(HDN, hdn_test::WINDOW, body);
    Model empty;
    HDN_Add_Model_Vertices(HDN, hdn_test::WINDOW, empty);
    Model short_list = body;
    short_list.V3.nXYZ = 5; // coordinates for two nodes only
    HDN_Add_Model_Vertices(HDN, hdn_test::WINDOW, short_list);
    Log_Capture(nullptr);
    ASSERT_EQ(HDN.V3.nXYZ, 6);
    EXPECT_EQ(HDN.V3.kXYZ, 6);
    const std::vector<double> expected = {2, -2, 13, 8, -5, 16, 2, -2, 13, 8, -5, 16, 2, -2, 13, 8, -5, 16};
    EXPECT_EQ(std::vector<double>(HDN.V3.XYZ.Data(), HDN.V3.XYZ.Data() + 18), expected);
    EXPECT_EQ(
        log, (std::vector<std::string>{"Model_source.V3.nXYZ  2", "HDN.V3.nXYZ  0", "Model_source.V3.nXYZ  2",
                                       "HDN.V3.nXYZ  2", "Model_source.V3.nXYZ  0", "HDN.V3.nXYZ  4",
                                       "Model_source.V3.nXYZ  5", "HDN.V3.nXYZ  4"}));

    // A shown body without nodes: nothing collected, the two lines still written.
    Reset();
    Open(MDI_KIND_WORKSPACE, 30, 1);
    Model none;
    none.Display_Word = Model_Word(4, -1);
    Place(MDI_KIND_WORKSPACE, 30, none);
    log.clear();
    Log_Capture(&log);
    HDN_Collect_Window_2(hdn_test::WINDOW);
    Log_Capture(nullptr);
    EXPECT_EQ(HDN.V3.nXYZ, 0);
    EXPECT_EQ(HDN.V3.kXYZ, 0);
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "Model_source.V3.nXYZ  0");
    EXPECT_EQ(log[1], "HDN.V3.nXYZ  0");
}

// The collected faces end in ascending order of their smallest x in view space, each with its range.
TEST_F(HDN_Window_Collect, FacesSortedAndRanged) {
    Open(MDI_KIND_PROJECT, 31, 1);
    const Model body =
        hdn_test::Make_Body({{3, 0, 0},
                             {4, 0, 0},
                             {3, 1, 1},
                             {0, 0, 0},
                             {1, 0, 2},
                             {0, 1, 0},
                             {1.5, 0, 0},
                             {2, 0, 0},
                             {1.5, 1, 0}},
                            {{{1, 2, 3}, {0, 0, 1}}, {{4, 5, 6}, {0, 0, 1}}, {{7, 8, 9}, {0, 0, 1}}}, {});
    Place(MDI_KIND_PROJECT, 31, body);
    PRJ.WPCS(1).Display_Word = Model_Word(1, -1);
    HDN_Collect_Window(hdn_test::WINDOW);
    EXPECT_EQ(hdn_test::Faces_Of_HDN(), (Window_Triples{{4, 5, 6}, {7, 8, 9}, {1, 2, 3}}));
    EXPECT_EQ(std::vector<double>(HDN.T3.Face_Range.Data(), HDN.T3.Face_Range.Data() + 15),
              (std::vector<double>{0, 2, -1, 0, 12, 3, 4, -1, 0, 10, 6, 8, -1, 0, 11}));
    EXPECT_EQ(std::vector<double>(HDN.Range, HDN.Range + 6), (std::vector<double>{0, 8, -1, 0, 10, 12}));
}

} // namespace
