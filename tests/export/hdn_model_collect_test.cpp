#include "export/hdn_model_collect.h"

#include "hdn_fixture.h"

#include "export/hdn_model_view.h"
#include "model/post_view/color_maps.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

using hdn_test::Edge_Spec;
using hdn_test::Face_Spec;
using Collect_Pairs = std::vector<std::array<int, 2>>;
using Collect_Triples = std::vector<std::array<int, 3>>;

const std::uint8_t COLLECT_RGB[3] = {7, 8, 9};
constexpr int COLLECT_OFFSET = 10; // vertices the record holds before the body's

// The window states a case runs in: the window's kind and the words that make it two-dimensional.
struct Collect_Window {
    std::int32_t Kind = MDI_KIND_PROJECT;
    std::int32_t Project_Type = 3;
    std::int32_t Workspace_Type = 3;
    std::int32_t Post_Kind = 3;
    std::int32_t Mirror_On = 0;
};

class HDN_Model_Collect : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        HDN_Clear(HDN);
        PRJ.Info.Type = 0;
        WSP.Info.Type = 0;
        PST.Kind = 0;
        PST.Mirror.On = 0;
        PST.Variable = 0;
        Color_Set_Defaults(0);
        Color_Map_Current = 0;
        MDI_Init(MDI);
    }
    // The window of a case, and a record that already holds COLLECT_OFFSET vertices.
    static void Open(const Collect_Window& w) {
        Reset();
        hdn_test::Set_Up_Window(w.Kind);
        PRJ.Info.Type = w.Project_Type;
        WSP.Info.Type = w.Workspace_Type;
        PST.Kind = w.Post_Kind;
        PST.Mirror.On = w.Mirror_On;
        HDN.V3.nXYZ = COLLECT_OFFSET;
    }
    // A legend of value 0 .. 10: red rises from 0 to 1 as blue falls from 1 to 0, green 0.
    static void Set_Legend() {
        Color_Map_Current = 1;
        Color_Map_Record& map = Color_Map[1];
        map.nStop = 2;
        map.Stop[1] = 0, map.Stop[2] = 10;
        map.R[1] = 0, map.G[1] = 0, map.B[1] = 1;
        map.R[2] = 1, map.G[2] = 0, map.B[2] = 0;
    }
};

std::array<int, 3> Collect_Edge_Color(int i) {
    return {HDN.E2.Edge_RGB(3 * i - 2), HDN.E2.Edge_RGB(3 * i - 1), HDN.E2.Edge_RGB(3 * i)};
}

// A body of eight nodes whose faces cover every filter: a triangle facing the viewer, one facing
// away, an inactive one, one whose facing was never computed, one naming a node it does not hold,
// a quadrilateral facing the viewer and one facing away.
Model Collect_Face_Body() {
    std::vector<std::array<double, 3>> nodes(8, {0, 0, 0});
    return hdn_test::Make_Body(nodes,
                               {{{1, 2, 3}, {0, 0, 1}, 1, 1},
                                {{2, 3, 4}, {0, 0, -1}, 1, -1},
                                {{1, 3, 4}, {0, 0, 1}, 0, 1},
                                {{1, 2, 4}, {0, 0, 1}, 1, 0},
                                {{1, 2, 99}, {0, 0, 1}, 1, 1},
                                {{5, 6, 7, 8}, {0, 0, 1}, 1, 1},
                                {{1, 2, 3, 4}, {0, 0, -1}, 5, -1}},
                               {});
}

// Faces by type, facing and option; quadrilaterals split (a, b, c), (a, c, d) after every triangle;
// every number offset by the vertices the record held; a two-dimensional window culls nothing.
TEST_F(HDN_Model_Collect, FacesByTypeFacingOptionAndWindow) {
    const Collect_Triples culled = {{11, 12, 13}, {15, 16, 17}, {15, 17, 18}};
    const Collect_Triples all = {{11, 12, 13}, {12, 13, 14}, {11, 12, 14}, {15, 16, 17},
                                 {15, 17, 18}, {11, 12, 13}, {11, 13, 14}};
    struct Case {
        const char* Name;
        Collect_Window Window;
        const char* Option;
        Collect_Triples Faces;
    };
    const Case cases[] = {
        {"CULL in a 3-D project window", {}, "CULL", culled},
        {"CULL with trailing blanks", {}, "CULL  ", culled},
        {"NONE takes every active face", {}, "NONE", all},
        {"the word is compared with its case", {}, "cull", all},
        {"2-D project window", {MDI_KIND_PROJECT, 2}, "CULL", all},
        {"2-D die analysis in a project window", {MDI_KIND_PROJECT, Model_Word(-2, 1)}, "CULL", all},
        {"2-D workspace window", {MDI_KIND_WORKSPACE, 3, -2}, "CULL", all},
        {"3-D workspace window", {MDI_KIND_WORKSPACE, 2, 3}, "CULL", culled},
        {"flat 2-D post window", {MDI_KIND_POSTPROCESSING, 3, 3, 2}, "CULL", all},
        {"2-D post window with mirror copies", {MDI_KIND_POSTPROCESSING, 3, 3, 2, 1}, "CULL", culled},
        {"3-D post window", {MDI_KIND_POSTPROCESSING, 2, 2, 3}, "CULL", culled},
        {"pre-processing window of a 2-D project", {MDI_KIND_PREPROCESSING, 2, 2, 2}, "CULL", culled},
    };
    const Model body = Collect_Face_Body();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Open(c.Window);
        HDN_Add_Model_Faces(HDN, hdn_test::WINDOW, body, COLLECT_RGB, c.Option);
        EXPECT_EQ(hdn_test::Faces_Of_HDN(), c.Faces);
        EXPECT_EQ(HDN.T3.kFace, static_cast<int>(c.Faces.size()));
        for (int f = 1; f <= HDN.T3.nFace; ++f) EXPECT_EQ(HDN.T3.Face_Flag(f), 0);
        EXPECT_EQ(HDN.V3.nXYZ, COLLECT_OFFSET) << "faces add no vertices";
    }
    Open({});
    HDN_Add_Model_Faces(HDN, 2, body, COLLECT_RGB, "NONE"); // no such window
    EXPECT_EQ(HDN.T3.nFace, 0);
}

// Edge filters of the three plain collectors: feature edges (type above 1, not 9999), every drawn edge
// (type above 0, not 9999), culled or not; an edge naming a node the body does not hold is left out.
TEST_F(HDN_Model_Collect, EdgesByTypeFacingAndOption) {
    // Edges 1..9: types 2 front, 2 back, 3 never faced, 1 front, 9001 back, 9999 front, 0 front,
    // -1 front, 2 front to node 0.
    const Model body = hdn_test::Make_Body(std::vector<std::array<double, 3>>(4, {0, 0, 0}), {},
                                           {{1, 2, 0, 0, 2, 1},
                                            {2, 3, 0, 0, 2, -1},
                                            {3, 4, 0, 0, 3, 0},
                                            {1, 3, 0, 0, 1, 1},
                                            {2, 4, 0, 0, 9001, -1},
                                            {1, 4, 0, 0, 9999, 1},
                                            {4, 1, 0, 0, 0, 1},
                                            {4, 2, 0, 0, -1, 1},
                                            {0, 2, 0, 0, 2, 1}});
    using Collector = std::function<void(const char*)>;
    const Collector feature = [&](const char* o) {
        HDN_Add_Model_Edges(HDN, hdn_test::WINDOW, body, COLLECT_RGB, o);
    };
    const Collector colored = [&](const char*) {
        HDN_Add_Model_Edges_Colored(HDN, hdn_test::WINDOW, body, COLLECT_RGB);
    };
    const Collector pst = [&](const char* o) {
        HDN_Add_PST_Edges_Colored(HDN, hdn_test::WINDOW, body, COLLECT_RGB, o);
    };
    struct Case {
        const char* Name;
        Collector Run;
        const char* Option;
        Collect_Window Window;
        Collect_Pairs Edges;
    };
    const Collect_Pairs drawn = {{11, 12}, {12, 13}, {13, 14}, {11, 13}, {12, 14}};
    const Case cases[] = {
        {"feature edges, NONE", feature, "NONE", {}, {{11, 12}, {12, 13}, {13, 14}, {12, 14}}},
        {"feature edges, CULL", feature, "CULL", {}, {{11, 12}}},
        {"feature edges, CULL in a 2-D window still culls",
         feature,
         "CULL",
         {MDI_KIND_PROJECT, 2},
         {{11, 12}}},
        {"every drawn edge, no culling", colored, "", {}, drawn},
        {"every drawn edge, CULL", pst, "CULL", {}, {{11, 12}, {11, 13}}},
        {"every drawn edge, SAME", pst, "SAME", {}, drawn},
        {"every drawn edge, CULL in a flat 2-D post window",
         pst,
         "CULL",
         {MDI_KIND_POSTPROCESSING, 3, 3, -2},
         drawn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Open(c.Window);
        c.Run(c.Option);
        EXPECT_EQ(hdn_test::Edges_Of_HDN(), c.Edges);
        EXPECT_EQ(HDN.E2.kEdge, static_cast<int>(c.Edges.size()));
        for (int i = 1; i <= HDN.E2.nEdge; ++i) {
            EXPECT_EQ(Collect_Edge_Color(i), (std::array<int, 3>{7, 8, 9}));
            EXPECT_EQ(HDN.E2.Edge_Flag(i), 0);
        }
    }
}

// Each call grows a group once to exactly what it holds then; a call that takes nothing leaves the
// record as it was, capacity and lists included; room to spare is not given back.
TEST_F(HDN_Model_Collect, GrowsOnceToExactlyTheRoomNeeded) {
    Open({});
    const Model body = hdn_test::Make_Body(std::vector<std::array<double, 3>>(4, {0, 0, 0}),
                                           {{{1, 2, 3}, {0, 0, 1}}, {{1, 2, 3, 4}, {0, 0, 1}}},
                                           {{1, 2}, {2, 3}, {3, 4, 0, 0, 9999}});
    HDN_Add_Model_Edges(HDN, hdn_test::WINDOW, body, COLLECT_RGB, "NONE");
    HDN_Add_Model_Faces(HDN, hdn_test::WINDOW, body, COLLECT_RGB, "NONE");
    HDN_Add_Model_Edges(HDN, hdn_test::WINDOW, body, COLLECT_RGB, "NONE");
    EXPECT_EQ(HDN.E2.nEdge, 4);
    EXPECT_EQ(HDN.E2.kEdge, 4);
    EXPECT_EQ(HDN.E2.Edge.Count(), 8);
    EXPECT_EQ(HDN.E2.Edge_RGB.Count(), 12);
    EXPECT_EQ(HDN.E2.Edge_Flag.Count(), 4);
    EXPECT_EQ(hdn_test::Edges_Of_HDN(), (Collect_Pairs{{11, 12}, {12, 13}, {11, 12}, {12, 13}}));
    EXPECT_EQ(HDN.T3.kFace, 3);
    EXPECT_EQ(HDN.T3.Face_Range.Count(), 15);

    // Nothing to take: every edge of type 0, 1 or 9999, every face inactive.
    const Model none =
        hdn_test::Make_Body(std::vector<std::array<double, 3>>(3, {0, 0, 0}), {{{1, 2, 3}, {0, 0, 1}, 0}},
                            {{1, 2, 0, 0, 0}, {2, 3, 0, 0, 1}, {3, 1, 0, 0, 9999}});
    const std::int32_t* edges = HDN.E2.Edge.Data();
    HDN_Add_Model_Edges(HDN, hdn_test::WINDOW, none, COLLECT_RGB, "NONE");
    HDN_Add_Model_Faces(HDN, hdn_test::WINDOW, none, COLLECT_RGB, "NONE");
    EXPECT_EQ(HDN.E2.nEdge, 4);
    EXPECT_EQ(HDN.E2.kEdge, 4);
    EXPECT_EQ(HDN.E2.Edge.Data(), edges);
    EXPECT_EQ(HDN.T3.nFace, 3);
    EXPECT_EQ(HDN.T3.kFace, 3);

    HDN_Reserve_Edges(HDN, 20);
    HDN_Add_Model_Edges(HDN, hdn_test::WINDOW, body, COLLECT_RGB, "NONE");
    EXPECT_EQ(HDN.E2.nEdge, 6);
    EXPECT_EQ(HDN.E2.kEdge, 20);
}

// Silhouettes: smooth edges whose two faces turn different ways in the view (or one is seen edge-on),
// the normals taken through the view matrix, from the triangles when the body has both groups.
TEST_F(HDN_Model_Collect, SilhouettesByTheFacesTurnInTheView) {
    // Faces 1..5: normal +z, -z, edge-on, +z, a barely tilted pair's member (z 1e-7), and an inactive
    // -z face. The view of the second run turns the model's y into the view's z.
    const std::vector<Face_Spec> faces = {{{1, 2, 3}, {0, 0, 1}},       {{1, 2, 4}, {0, 0, -1}},
                                          {{1, 3, 4}, {1, 0, 0}},       {{2, 3, 4}, {0, 0, 1}},
                                          {{1, 2, 4}, {0, 1e-7, 1e-7}}, {{1, 3, 4}, {0, -1, -1}, 0}};
    const std::vector<Edge_Spec> edges = {
        {1, 2, 1, 2, 1, 1},  // front and back: silhouette
        {1, 3, 1, 4, 1, 1},  // both front
        {1, 4, 3, 4, 1, 1},  // edge-on beside front
        {2, 3, 5, 5, 1, 1},  // product 1e-14, within the tolerance
        {2, 4, 1, 6, 1, 1},  // beside an inactive face
        {3, 4, 1, 0, 1, 1},  // a face missing
        {1, 2, 1, 2, 2, 1},  // a feature edge is no silhouette candidate
        {4, 1, 1, 2, 1, -1}, // silhouette facing away: left out under CULL
        {4, 2, 1, 9, 1, 1},  // a face number beyond the faces
    };
    const Model body = hdn_test::Make_Body(std::vector<std::array<double, 3>>(4, {0, 0, 0}), faces, edges);
    struct Case {
        const char* Name;
        const char* Option;
        bool Turned;
        Collect_Pairs Edges;
    };
    const Case cases[] = {
        {"identity view, CULL", "CULL", false, {{11, 12}, {11, 14}, {12, 13}}},
        {"identity view, NONE", "NONE", false, {{11, 12}, {11, 14}, {12, 13}, {14, 11}}},
        // Turned: z is the model's y; faces 1, 2, 4 edge-on, face 3 edge-on, face 5 product 1e-14.
        {"view turned about x", "NONE", true, {{11, 12}, {11, 13}, {11, 14}, {12, 13}, {14, 11}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Open({});
        if (c.Turned) {
            const double turn[16] = {1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1};
            std::copy(turn, turn + 16, MDI.MDI_Table(hdn_test::WINDOW).View_Matrix);
        }
        HDN_Add_Model_Face_Edges(HDN, hdn_test::WINDOW, body, COLLECT_RGB, c.Option);
        EXPECT_EQ(hdn_test::Edges_Of_HDN(), c.Edges);
        EXPECT_EQ(HDN.E2.kEdge, static_cast<int>(c.Edges.size()));
        for (int i = 1; i <= HDN.E2.nEdge; ++i)
            EXPECT_EQ(Collect_Edge_Color(i), (std::array<int, 3>{7, 8, 9}));
    }

    // Triangles and quadrilaterals: the normals come from the triangles only. Triangles 1 and 2 turn
    // the same way, quadrilaterals 1 and 2 opposite ways; with the triangles gone the edge shows.
    Model both = hdn_test::Make_Body(std::vector<std::array<double, 3>>(4, {0, 0, 0}),
                                     {{{1, 2, 3}, {0, 0, 1}},
                                      {{1, 2, 4}, {0, 0, 1}},
                                      {{1, 2, 3, 4}, {0, 0, 1}},
                                      {{1, 2, 4, 3}, {0, 0, -1}}},
                                     {{1, 2, 1, 2, 1, 1}});
    Open({});
    HDN_Add_Model_Face_Edges(HDN, hdn_test::WINDOW, both, COLLECT_RGB, "CULL");
    EXPECT_EQ(HDN.E2.nEdge, 0);
    EXPECT_EQ(HDN.E2.kEdge, 0);
    both.T3.nFace = 0;
    HDN_Add_Model_Face_Edges(HDN, hdn_test::WINDOW, both, COLLECT_RGB, "CULL");
    EXPECT_EQ(hdn_test::Edges_Of_HDN(), (Collect_Pairs{{11, 12}}));
}

// A body of one edge (nodes 1, 2) between triangles 1 and 2 (or with the face numbers given), its
// nodes holding the contact entries given.
Model Collect_Contact_Body(std::array<double, 3> a, std::array<double, 3> b, int type_1, int type_2,
                           int face_1 = 1, int face_2 = 2) {
    Model m = hdn_test::Make_Body(std::vector<std::array<double, 3>>(4, {0, 0, 0}),
                                  {{{1, 2, 3}, {0, 0, 1}, type_1}, {{2, 1, 4}, {0, 0, 1}, type_2}},
                                  {{1, 2, face_1, face_2, 1, 1}});
    m.R1.nVal = 4;
    Array_Alloc_R8(m.R1.Val2, 12);
    for (int k = 0; k < 3; ++k) m.R1.Val2(1 + k) = a[static_cast<std::size_t>(k)];
    for (int k = 0; k < 3; ++k) m.R1.Val2(4 + k) = b[static_cast<std::size_t>(k)];
    return m;
}

// The contact colour of an edge: the values of its ends by the faces' tie or the nodes' partner codes,
// the larger rounded one shown (the second end on a tie, nothing when either is 0), in the legend's
// colour: value v is red 255 v / 10, blue 255 (1 - v / 10), rounded half away from zero.
TEST_F(HDN_Model_Collect, ContactColouredEdges) {
    struct Case {
        const char* Name;
        std::array<double, 3> A, B;
        int Type_1, Type_2;
        int Face_2;
        std::array<int, 3> Color;
    };
    const Case cases[] = {
        {"both nodes the single code 2", {2, 0, 0}, {2, 0, 0}, 1, 1, 2, {51, 0, 204}},
        {"a node without codes above 0.01", {0.005, 0, 0}, {2, 0, 0}, 1, 1, 2, {0, 0, 255}},
        {"larger rounded value first: 5 (0.5 gives 128)", {5, 0, 0}, {4, 0, 0}, 1, 1, 2, {128, 0, 128}},
        {"equal rounded values: the second node's", {4.4, 0, 0}, {3.6, 0, 0}, 1, 1, 2, {92, 0, 163}},
        {"second node has more codes: nearest to the first's",
         {4, 0, 0},
         {8, 4.5, 0},
         1,
         1,
         2,
         {115, 0, 140}},
        {"nearest on a tie: the later code", {4, 0, 0}, {2, 6, 0}, 1, 1, 2, {153, 0, 102}},
        {"first node has more codes", {8, 3, 0}, {4, 0, 0}, 1, 1, 2, {102, 0, 153}},
        {"both faces tied to body 4", {-4, 0, 0}, {0, -4.009, 0}, 1004, 1001, 2, {102, 0, 153}},
        {"tied faces, one node not tied", {-4, 0, 0}, {-2, 0, 0}, 1001, 1004, 2, {0, 0, 255}},
        {"one face tied: the partner codes", {-4, 6, 0}, {6, 0, 0}, 1004, 1, 2, {153, 0, 102}},
        {"a face missing: the partner codes", {-4, 2, 0}, {2, 0, 0}, 1004, 1004, 0, {51, 0, 204}},
    };
    Open({});
    Set_Legend();
    PST.Variable = 91;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Model body = Collect_Contact_Body(c.A, c.B, c.Type_1, c.Type_2, 1, c.Face_2);
        HDN_Clear(HDN);
        HDN_Add_Model_Edges_Colored(HDN, hdn_test::WINDOW, body, COLLECT_RGB);
        ASSERT_EQ(HDN.E2.nEdge, 1);
        EXPECT_EQ(Collect_Edge_Color(1), c.Color);
        HDN_Clear(HDN);
        HDN_Add_PST_Edges_Colored(HDN, hdn_test::WINDOW, body, COLLECT_RGB, "CULL");
        ASSERT_EQ(HDN.E2.nEdge, 1);
        EXPECT_EQ(Collect_Edge_Color(1), c.Color);
    }
}

// When edges are contact-coloured: the variable codes (90 only in a post window), the body's entries,
// the legend, the face group the codes are read from.
TEST_F(HDN_Model_Collect, ContactColouringOnlyForContactVariablesAndBodies) {
    const std::array<int, 3> caller = {7, 8, 9}, value_2 = {51, 0, 204};
    const Model tied_quads = [] {
        Model m = hdn_test::Make_Body(std::vector<std::array<double, 3>>(6, {0, 0, 0}),
                                      {{{1, 2, 3, 5}, {0, 0, 1}, 1002}, {{2, 1, 4, 6}, {0, 0, 1}, 1002}},
                                      {{1, 2, 1, 2, 1, 1}});
        m.R1.nVal = 2;
        Array_Alloc_R8(m.R1.Val2, 6);
        m.R1.Val2(1) = m.R1.Val2(4) = -2;
        return m;
    }();
    Model no_entries = Collect_Contact_Body({2, 0, 0}, {2, 0, 0}, 1, 1);
    no_entries.R1.nVal = 0;
    Model no_faces = Collect_Contact_Body({2, 0, 0}, {2, 0, 0}, 1, 1);
    no_faces.T3.nFace = 0;
    const Model plain = Collect_Contact_Body({2, 0, 0}, {2, 0, 0}, 1, 1);
    struct Case {
        const char* Name;
        std::int32_t Kind;
        std::int32_t Variable;
        bool Legend;
        const Model* Body;
        int Edges;
        std::array<int, 3> Color;
    };
    const Case cases[] = {
        {"91 in a project window", MDI_KIND_PROJECT, 91, true, &plain, 1, value_2},
        {"108 in a workspace window", MDI_KIND_WORKSPACE, 108, true, &plain, 1, value_2},
        {"-91: the code's absolute value", MDI_KIND_PROJECT, Model_Word(-91, 3), true, &plain, 1, value_2},
        {"90 in a post window", MDI_KIND_POSTPROCESSING, 90, true, &plain, 1, value_2},
        {"90 in a project window", MDI_KIND_PROJECT, 90, true, &plain, 1, caller},
        {"another variable", MDI_KIND_POSTPROCESSING, 14, true, &plain, 1, caller},
        {"no current legend", MDI_KIND_PROJECT, 91, false, &plain, 1, caller},
        {"a body without contact entries", MDI_KIND_PROJECT, 108, true, &no_entries, 1, caller},
        {"tied quadrilaterals", MDI_KIND_PROJECT, 91, true, &tied_quads, 1, value_2},
        {"no face group to read the faces' codes from", MDI_KIND_PROJECT, 91, true, &no_faces, 0, caller},
        {"no face group, another variable", MDI_KIND_PROJECT, 14, true, &no_faces, 1, caller},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Open({c.Kind});
        HDN.V3.nXYZ = 0;
        PST.Variable = c.Variable;
        if (c.Legend) Set_Legend();
        HDN_Add_Model_Edges_Colored(HDN, hdn_test::WINDOW, *c.Body, COLLECT_RGB);
        ASSERT_EQ(HDN.E2.nEdge, c.Edges);
        EXPECT_EQ(HDN.E2.kEdge, c.Edges);
        for (int i = 1; i <= HDN.E2.nEdge; ++i) EXPECT_EQ(Collect_Edge_Color(i), c.Color);
    }
}

TEST_F(HDN_Model_Collect, BoxExtendWidensEachAxis) {
    struct Case {
        std::array<double, 6> Box;
        std::array<double, 3> Point;
        std::array<double, 6> Extended;
    };
    const Case cases[] = {
        {{0, 1, 0, 1, 0, 1}, {2, -1, 0.5}, {0, 2, -1, 1, 0, 1}},
        {{0, 1, 0, 1, 0, 1}, {0.5, 0.5, -3}, {0, 1, 0, 1, -3, 1}},
        {{HUGE_R8, -HUGE_R8, HUGE_R8, -HUGE_R8, HUGE_R8, -HUGE_R8}, {4, 5, 6}, {4, 4, 5, 5, 6, 6}},
    };
    for (const Case& c : cases) {
        std::array<double, 6> box = c.Box;
        HDN_Box_Extend(c.Point.data(), box.data());
        EXPECT_EQ(box, c.Extended);
    }
}

} // namespace
