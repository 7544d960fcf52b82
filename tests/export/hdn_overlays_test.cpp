#include "export/hdn_model_view.h"
#include "export/hdn_overlays.h"

#include "../flow_grid_fixture.h"
#include "../post_view_fixture.h"

#include "mesh/hidden_line_records.h"
#include "model/post_view/color_maps.h"
#include "model/records/model_arrays.h"
#include "model/shell/view_pixel_scale.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int OVERLAY_WINDOW = post_view::WINDOW;

enum Overlay_Kind { OVERLAY_WPCS = 1, OVERLAY_UDIE = 2, OVERLAY_LDIE = 3 };

// The iso record every test body gets: points (x0 + 0, 0, 0), (x0 + 1, 0, 0), (x0 + 1, 1, 0) with the
// values 0, 0.5, 1; segment 1 (1, 2) on face 1, segment 2 (2, 3) on face 2, both drawn (kind 1),
// segment 3 (1, 3) not drawn; one triangle (1, 2, 3) facing the viewer.
void Fill_Overlay_Iso(ISO_Record& iso, double x0) {
    ISO_Point_Group& p = iso.Point;
    p.kPoint = 3;
    ISO_Grow_Lines(p, 3);
    const double xy[3][2] = {{0, 0}, {1, 0}, {1, 1}};
    for (int i = 1; i <= 3; ++i) {
        p.XYZ(3 * i - 2) = x0 + xy[i - 1][0];
        p.XYZ(3 * i - 1) = xy[i - 1][1];
        p.XYZ(3 * i) = 0;
        p.Normal(i) = 0.5 * (i - 1);
    }
    p.nPoint = 3;
    ISO_Segment_Group& s = iso.Segment;
    s.kSegment = 3;
    ISO_Grow_Segments(s, 3);
    const int ends[3][2] = {{1, 2}, {2, 3}, {1, 3}};
    const int kinds[3] = {1, 1, 0};
    const int faces[3] = {1, 2, 1};
    for (int k = 1; k <= 3; ++k) {
        s.Ends(2 * k - 1) = ends[k - 1][0];
        s.Ends(2 * k) = ends[k - 1][1];
        s.List1(k) = kinds[k - 1];
        s.List2(k) = faces[k - 1];
    }
    s.nSegment = 3;
    ISO_Facet_Group& f = iso.Facet;
    f.kFacet = 1;
    ISO_Grow_Triangles(f, 1);
    for (int j = 1; j <= 3; ++j) f.Corner(j) = j;
    f.Value2(3) = 1;
    f.nFacet = 1;
}

// A body of two triangles, the first facing the viewer and the second away, with node values.
void Fill_Overlay_Body(Model& m) {
    m.T3.nFace = 2;
    Array_Resize_I4(m.T3.Face, 6);
    Array_Resize_R8(m.T3.Norm, 6);
    Array_Resize_I4(m.T3.Type, 2);
    Array_Resize_I1(m.T3.Show, 2);
    m.T3.Show(1) = 1;
    m.T3.Show(2) = -1;
    m.R1.nVal = 1;
}

// Adds a body of a kind with its iso record (placed at x0) and a stage entry of display word (low, high).
void Add_Overlay_Body(Overlay_Kind kind, std::int16_t low, std::int16_t high, double x0) {
    Model_Array* bodies[] = {nullptr, &PST.WPCS, &PST.UDIE, &PST.LDIE};
    std::int32_t* counts[] = {nullptr, &PST.nWPCS, &PST.nUDIE, &PST.nLDIE};
    ISO_Record_Array* isos[] = {nullptr, &ISO.WPCS, &ISO.UDIE, &ISO.LDIE};
    const int index = *counts[kind] + 1;
    Model_Array_Resize(*bodies[kind], *counts[kind], index);
    Fill_Overlay_Body((*bodies[kind])(index));
    if (kind == OVERLAY_WPCS) ISO_Resize_Workpiece(ISO.WPCS, index);
    if (kind == OVERLAY_UDIE) ISO_Resize_Upper_Die(ISO.UDIE, index);
    if (kind == OVERLAY_LDIE) ISO_Resize_Lower_Die(ISO.LDIE, index);
    Fill_Overlay_Iso((*isos[kind])(index), x0);
    PST_Stage& stage = PST.PROC(1);
    const int k = stage.nMODL + 1;
    PST_Resize_Model_List(stage.Models, k);
    stage.Models(k).Kind = kind == OVERLAY_WPCS ? 30 : (kind == OVERLAY_UDIE ? 35 : 39);
    stage.Models(k).Index = index;
    stage.Models(k).Display_Word = Model_Word(low, high);
    stage.nMODL = k;
}

// What one pass added.
struct Overlay_Added {
    int Vertices = 0, Edges = 0, Faces = 0;
    bool operator==(const Overlay_Added& o) const {
        return Vertices == o.Vertices && Edges == o.Edges && Faces == o.Faces;
    }
};

std::ostream& operator<<(std::ostream& out, const Overlay_Added& a) {
    return out << "(" << a.Vertices << " vertices, " << a.Edges << " edges, " << a.Faces << " faces)";
}

template <class Pass> Overlay_Added Overlay_Run(Pass pass) {
    HDN_Clear(HDN);
    pass(HDN, OVERLAY_WINDOW);
    return {HDN.V3.nXYZ, HDN.E2.nEdge, HDN.T3.nFace};
}

class HDN_Overlays : public ::testing::Test {
protected:
    void SetUp() override {
        HDN_Clear(HDN);
        post_view::Reset_Post_Records();
        post_view::Set_Up_Post_Window(); // identity view, looking down -z
        PST.Cut_Word = 0;
        PST.Kind = 3;
    }
    void TearDown() override {
        HDN_Clear(HDN);
        post_view::Reset_Post_Records();
    }
    // A shaded opaque workpiece, a transparent upper die, a shaded opaque lower die and a hidden
    // workpiece, each with its iso record (at x = 0, 10, 20, 30).
    void Add_Four_Bodies() {
        Add_Overlay_Body(OVERLAY_WPCS, 3, -1, 0);
        Add_Overlay_Body(OVERLAY_UDIE, 1, 1, 10);
        Add_Overlay_Body(OVERLAY_LDIE, 3, -1, 20);
        Add_Overlay_Body(OVERLAY_WPCS, -3, -1, 30);
    }
};

// The post view's settings against what each pass adds. Culled contour lines keep segment 1 (face 1
// faces the viewer), unculled ones segments 1 and 2; each taken body adds its 3 points. Flow lines of
// the workpiece (no flow-line faces, mirror off) add both drawn segments as 4 vertices; the flow
// surface adds the triangle, the lines (4 vertices) and the points (3).
TEST_F(HDN_Overlays, PassesFollowVariableContourModeSectionAndDimension) {
    Add_Four_Bodies();
    struct Case {
        const char* what;
        int code, contour;
        int kind = 3;
        int cut = 0, section_only = 0, slider = 0;
        Overlay_Added contour_lines, iso_surfaces, flow_lines, flow_surfaces;
    };
    const Overlay_Added none;
    const Case cases[] = {
        {"a scalar in continuous fill: the workpiece's front contour lines",
         21,
         0,
         3,
         0,
         0,
         0,
         {3, 1, 0},
         none,
         none,
         none},
        {"iso lines", 21, 2, 3, 0, 0, 0, {3, 1, 0}, none, none, none},
        {"iso surface: the triangle and every drawn segment", 21, 3, 3, 0, 0, 0, none, {3, 2, 1}, none, none},
        {"code 82 takes the dies too, the transparent one unculled",
         82,
         0,
         3,
         0,
         0,
         0,
         {9, 4, 0},
         none,
         none,
         none},
        {"code 82 iso surfaces of the three bodies", 82, 3, 3, 0, 0, 0, none, {9, 6, 3}, none, none},
        {"code 81 takes only the dies", 81, 1, 3, 0, 0, 0, {6, 3, 0}, none, none, none},
        {"flow lines of a 3-D result", 10, 0, 3, 0, 0, 0, none, none, {4, 2, 0}, none},
        {"flow surfaces of a 3-D result", 11, 0, 3, 0, 0, 0, none, none, none, {7, 2, 1}},
        {"a 2-D result's flow lines go to the grid only", 10, 0, 2, 0, 0, 0, none, none, none, none},
        {"a 2-D die result's flow surfaces too", 11, 0, -2, 0, 0, 0, none, none, none, none},
        {"nodal vector: contour lines as well", 12, 0, 3, 0, 0, 0, {3, 1, 0}, none, none, none},
        {"die wear shows no contour lines", 93, 0, 3, 0, 0, 0, none, none, none, none},
        {"nor does code 5", 5, 3, 3, 0, 0, 0, none, none, none, none},
        {"the slice alone keeps the overlays", 21, 0, 3, 1, 0, 0, {3, 1, 0}, none, none, none},
        {"section only blocks them", 21, 3, 3, 1, 1, 0, none, none, none, none},
        {"section only without the slice does not", 21, 3, 3, 0, 1, 0, none, {3, 2, 1}, none, none},
        {"dragging the slider blocks contour lines", 21, 0, 3, 0, 0, 5, none, none, none, none},
        {"and 3-D flow lines", 10, 0, 3, 0, 0, 5, none, none, none, none},
        {"section only blocks flow surfaces", 11, 0, 3, 1, 1, 4, none, none, none, none},
        {"a released slider does not", 11, 0, 3, 0, 0, 4, none, none, none, {7, 2, 1}},
    };
    for (const Case& c : cases) {
        PST.Variable = Model_Word(static_cast<std::int16_t>(-c.code), 0); // the sign is not read
        PST.Contour_Display = c.contour;
        PST.Kind = c.kind;
        PST.Cut_Word = c.cut;
        PST.Cut_Section_Only = static_cast<std::uint8_t>(c.section_only);
        PST.Cut_Slider_Code = c.slider;
        EXPECT_EQ(Overlay_Run(HDN_PST_Contour_Lines), c.contour_lines) << c.what;
        EXPECT_EQ(Overlay_Run(HDN_PST_ISO_Surfaces), c.iso_surfaces) << c.what;
        EXPECT_EQ(Overlay_Run(HDN_PST_Flow_Lines), c.flow_lines) << c.what;
        EXPECT_EQ(Overlay_Run(HDN_PST_Flow_Surfaces), c.flow_surfaces) << c.what;
        EXPECT_EQ(Overlay_Run(HDN_PST_Vectors).Vertices, 0) << c.what; // no vector set on these bodies
    }
}

TEST_F(HDN_Overlays, NothingForAStepOrStageThatIsNotValid) {
    Add_Four_Bodies();
    PST.Variable = 21;
    struct Case {
        const char* what;
        int current, stage_word, n_proc;
    };
    const Case cases[] = {
        {"current step beyond the steps", 2, 1, 1},
        {"no current step", 0, 1, 1},
        {"stage beyond the stages", 1, 2, 1},
        {"stage count beyond the stage list", 1, 2, 2},
    };
    for (const Case& c : cases) {
        PST.Step.Current = c.current;
        PST.Step.Stage_Word(1) = c.stage_word;
        PST.nPROC = c.n_proc;
        EXPECT_EQ(Overlay_Run(HDN_PST_Contour_Lines), Overlay_Added{}) << c.what;
    }
    PST.Step.Current = 1;
    PST.Step.Stage_Word(1) = 1;
    PST.nPROC = 1;
    PST.PROC(1).nMODL = 40; // more entries than the list holds: only those held are walked
    EXPECT_EQ(Overlay_Run(HDN_PST_Contour_Lines), (Overlay_Added{3, 1, 0}));
}

// Each body's triangles point at that body's own points, in the iso-surface pass and in the flow
// surfaces, where the flow lines come between.
TEST_F(HDN_Overlays, SurfaceTrianglesPointAtTheirOwnBodysPoints) {
    Add_Four_Bodies();
    Add_Overlay_Body(OVERLAY_WPCS, 1, -1, 40);
    auto expect_own_points = [](const char* what, std::vector<double> x0) {
        ASSERT_EQ(HDN.T3.nFace, static_cast<int>(x0.size())) << what;
        const double xy[3][2] = {{0, 0}, {1, 0}, {1, 1}};
        for (int f = 1; f <= HDN.T3.nFace; ++f)
            for (int j = 0; j < 3; ++j) {
                const int v = HDN.T3.Face(3 * f - 3 + j + 1);
                ASSERT_GE(v, 1) << what;
                ASSERT_LE(v, HDN.V3.nXYZ) << what;
                EXPECT_DOUBLE_EQ(HDN.V3.XYZ(3 * v - 2), x0[static_cast<std::size_t>(f - 1)] + xy[j][0])
                    << what;
                EXPECT_DOUBLE_EQ(HDN.V3.XYZ(3 * v - 1), xy[j][1]) << what;
            }
    };
    PST.Variable = 82;
    PST.Contour_Display = 3;
    Overlay_Run(HDN_PST_ISO_Surfaces);
    expect_own_points("iso surfaces", {0, 10, 20, 40});
    // Every line names a point of its own body too: both ends lie within one body's 3 points.
    for (int e = 1; e <= HDN.E2.nEdge; ++e)
        EXPECT_EQ((HDN.E2.Edge(2 * e - 1) - 1) / 3, (HDN.E2.Edge(2 * e) - 1) / 3) << "edge " << e;

    PST.Variable = 11;
    Overlay_Run(HDN_PST_Flow_Surfaces);
    expect_own_points("flow surfaces", {0, 40});
}

// Contour lines: culled by the body's faces unless outline, wireframe or transparent; a body without
// triangles is culled by its quadrilaterals, one with neither gives nothing culled. Colours are the
// legend's at the mean of the two end values.
TEST_F(HDN_Overlays, ISOLinesSelectByFacingAndTakeTheLegendColour) {
    ISO_Record iso;
    Fill_Overlay_Iso(iso, 0);
    Model body;
    Fill_Overlay_Body(body);
    Model quads;
    quads.Q4.nFace = 2;
    Array_Resize_I1(quads.Q4.Show, 2);
    quads.Q4.Show(1) = -1;
    quads.Q4.Show(2) = 1;
    const Model bare;
    struct Case {
        const char* what;
        const Model* body;
        int mode, transparency;
        std::vector<int> first_ends;
    };
    const Case cases[] = {
        {"shaded, opaque: front face only", &body, 3, -1, {1}},
        {"outline", &body, 4, -1, {1, 2}},
        {"wireframe", &body, 5, 1, {1, 2}},
        {"transparent", &body, 2, 1, {1, 2}},
        {"quadrilaterals when there are no triangles", &quads, 1, 0, {2}},
        {"no faces: nothing culled", &bare, 3, -1, {}},
        {"no faces, unculled", &bare, 4, -1, {1, 2}},
    };
    for (const Case& c : cases) {
        HDN_Clear(HDN);
        const double start[3] = {0, 0, 0};
        HDN_Reserve_Vertices(HDN, 5);
        for (int i = 0; i < 5; ++i) HDN_Append_Vertex(HDN, start); // lines number from the vertex count
        HDN_Add_ISO_Lines(HDN, OVERLAY_WINDOW, *c.body, iso, c.mode, c.transparency);
        std::vector<int> firsts;
        for (int e = 1; e <= HDN.E2.nEdge; ++e) {
            firsts.push_back(HDN.E2.Edge(2 * e - 1) - 5);
            EXPECT_EQ(HDN.E2.Edge(2 * e), HDN.E2.Edge(2 * e - 1) + 1) << c.what;
        }
        EXPECT_EQ(firsts, c.first_ends) << c.what;
        EXPECT_EQ(HDN.E2.kEdge, static_cast<int>(c.first_ends.size())) << c.what; // exact growth
    }
    // Map 3 (blue, cyan, green, yellow, red) over 0 .. 1: segment 1 runs between the values 0 and
    // 0.5 (mean 0.25, cyan), segment 2 between 0.5 and 1 (mean 0.75, yellow).
    Color_Map_Current = 3;
    Color_Map[3].Stop[1] = 0;
    Color_Map[3].Stop[5] = 1;
    Color_Set_Defaults(2);
    HDN_Clear(HDN);
    HDN_Add_ISO_Lines(HDN, OVERLAY_WINDOW, body, iso, 4, -1);
    ASSERT_EQ(HDN.E2.nEdge, 2);
    const int expected[6] = {0, 255, 255, 255, 255, 0};
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(HDN.E2.Edge_RGB(k), expected[k - 1]) << k;
}

TEST_F(HDN_Overlays, ISOTrianglesLeaveOutOnlyThoseSeenEdgeOn) {
    ISO_Record iso;
    Fill_Overlay_Iso(iso, 0);
    ISO_Facet_Group& f = iso.Facet;
    f.kFacet = 3;
    ISO_Grow_Triangles(f, 3);
    const double normals[3][3] = {{0, 0, -1}, {1, 0, 0}, {0, 0.6, 0.8}};
    for (int t = 1; t <= 3; ++t)
        for (int j = 0; j < 3; ++j) {
            f.Corner(3 * t - 2 + j) = j + 1;
            f.Value2(3 * t - 2 + j) = normals[t - 1][j];
        }
    f.nFacet = 3;
    const Model body;
    HDN_Add_ISO_Triangles(HDN, OVERLAY_WINDOW, body, iso, 3, -1, 7);
    ASSERT_EQ(HDN.T3.nFace, 2); // facing away and oblique; the one across the view is left out
    EXPECT_EQ(HDN.T3.kFace, 2);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(HDN.T3.Face(k), 7 + (k - 1) % 3 + 1);
    EXPECT_EQ(HDN.T3.Face_Flag(1), 0);

    // No segments: the record holds no surface to draw.
    HDN_Clear(HDN);
    iso.Segment.nSegment = 0;
    HDN_Add_ISO_Triangles(HDN, OVERLAY_WINDOW, body, iso, 3, -1, 0);
    EXPECT_EQ(HDN.T3.nFace, 0);
}

// Counts read from a result file that exceed their lists take only what the lists hold; an item that
// names a point not held is left out (a debug build stops on it).
TEST_F(HDN_Overlays, CountsBeyondTheirListsAddNothingPastThem) {
    Add_Overlay_Body(OVERLAY_WPCS, 4, -1, 0);
    ISO_Record& iso = ISO.WPCS(1);
    iso.Point.nPoint = 1000;
    iso.Segment.nSegment = 1000;
    iso.Facet.nFacet = 1000;
    PST.Variable = 21;
    EXPECT_EQ(Overlay_Run(HDN_PST_Contour_Lines), (Overlay_Added{3, 2, 0}));
    PST.Contour_Display = 3;
    EXPECT_EQ(Overlay_Run(HDN_PST_ISO_Surfaces), (Overlay_Added{3, 2, 1}));
    for (int e = 1; e <= HDN.E2.nEdge; ++e) EXPECT_LE(HDN.E2.Edge(2 * e), 3);

    ISO_Record bad_segment;
    Fill_Overlay_Iso(bad_segment, 0);
    bad_segment.Segment.Ends(4) = 4;
    ISO_Record bad_triangle;
    Fill_Overlay_Iso(bad_triangle, 0);
    bad_triangle.Facet.Corner(3) = 0;
    const Model body;
    HDN_Clear(HDN);
    EXPECT_DEBUG_DEATH(HDN_Add_ISO_Lines(HDN, OVERLAY_WINDOW, body, bad_segment, 4, -1), "no stored point");
    EXPECT_DEBUG_DEATH(HDN_Add_ISO_Triangles(HDN, OVERLAY_WINDOW, body, bad_triangle, 4, -1, 0),
                       "no stored point");
#ifdef NDEBUG
    EXPECT_EQ(HDN.E2.nEdge, 1); // segment 1 stands
    EXPECT_EQ(HDN.T3.nFace, 0);
#endif
}

} // namespace

namespace {

// Die wear (code 93) draws arrows on the dies from their own wear data, as the screen does; the
// workpieces get none, and other vector codes give the dies none.
TEST_F(HDN_Overlays, DieWearArrowsOnTheDiesFromTheirOwnVectors) {
    Add_Overlay_Body(OVERLAY_WPCS, 3, -1, 0);
    Add_Overlay_Body(OVERLAY_LDIE, 1, 1, 10);
    PST.WPCS(1).Volume = 50000; // arrow length 1 for a 3-D result without elements or copies
    struct Symbol_Size_Kept {
        double Saved = Symbol_Size;
        ~Symbol_Size_Kept() { Symbol_Size = Saved; }
    } kept;
    Symbol_Size = 1;
    Model& die = PST.LDIE(1);
    die.Range_Max = 2;
    // Item 1 at (1, 2, 3) along (1, 0, 0) with magnitude 2; item 2 below the threshold; the count
    // names a third item the lists do not hold.
    die.R1.nVal = 3;
    Array_Resize_R8(die.R1.Val1, 6);
    Array_Resize_R8(die.R1.Val2, 8);
    const double q[3] = {1, 2, 3}, u[4] = {1, 0, 0, 2};
    for (int k = 0; k < 3; ++k) die.R1.Val1(k + 1) = die.R1.Val1(k + 4) = q[k];
    for (int k = 0; k < 4; ++k) die.R1.Val2(k + 1) = u[k];
    die.R1.Val2(5) = 1;
    die.R1.Val2(8) = 1e-6;
    // Map 3 (blue .. red) over 0 .. 4: the magnitude 2 is green.
    Color_Map_Current = 3;
    Color_Map[3].Stop[1] = 0;
    Color_Map[3].Stop[5] = 4;
    Color_Set_Defaults(2);

    PST.Variable = 93;
    Overlay_Run(HDN_PST_Vectors);
    // One arrow: s = 1 / 2, tail on the item, head base at 0.7 of the arrow, tip at Q + s U (the
    // arrow builder's order: tip, tail, head base, then the 8 rim points of radius 0.15 s |w|); the
    // room of a whole arrow is reserved.
    ASSERT_EQ(HDN.V3.nXYZ, 11);
    EXPECT_EQ(HDN.E2.nEdge, 11);
    EXPECT_EQ(HDN.T3.kFace, 16);
    EXPECT_GT(HDN.T3.nFace, 0);
    const double expected[3][3] = {{1.5, 2, 3}, {1, 2, 3}, {1.35, 2, 3}};
    for (int v = 1; v <= 3; ++v)
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(HDN.V3.XYZ(3 * v - 2 + k), expected[v - 1][k], 1e-12) << v;
    for (int v = 4; v <= 11; ++v) {
        const double dy = HDN.V3.XYZ(3 * v - 1) - 2, dz = HDN.V3.XYZ(3 * v) - 3;
        EXPECT_NEAR(HDN.V3.XYZ(3 * v - 2), 1.35, 1e-12) << v;
        EXPECT_NEAR(std::sqrt(dy * dy + dz * dz), 0.15, 1e-12) << v;
    }
    EXPECT_EQ(HDN.E2.Edge_RGB(1), 0);
    EXPECT_EQ(HDN.E2.Edge_RGB(2), 255);
    EXPECT_EQ(HDN.E2.Edge_RGB(3), 0);

    struct Case {
        const char* what;
        int code, slider;
        double range_max;
    };
    const Case none[] = {
        {"another vector code", 94, 0, 2},
        {"the slider dragged", 93, 5, 2},
        {"a die range below the threshold", 93, 0, 1e-6},
    };
    for (const Case& c : none) {
        PST.Variable = c.code;
        PST.Cut_Slider_Code = c.slider;
        die.Range_Max = c.range_max;
        EXPECT_EQ(Overlay_Run(HDN_PST_Vectors), Overlay_Added{}) << c.what;
    }
}

} // namespace

namespace {

// Node arrows on the workpieces: by vector code, contour display, analysis kind and the section state.
TEST_F(HDN_Overlays, NodeArrowsFollowTheVectorCodeAndContourDisplay) {
    Add_Overlay_Body(OVERLAY_WPCS, 3, -1, 0);
    Model& body = PST.WPCS(1);
    body.Volume = 50000;
    body.Value_Max = 1;
    body.V3.nXYZ = 1;
    Array_Resize_R8(body.V3.XYZ, 3);
    Array_Resize_I4(body.V3.Type, 1);
    Array_Resize_I1(body.V3.Show, 1);
    body.V3.Type(1) = 1;
    body.V3.Show(1) = 1;
    Array_Resize_R8(body.R1.Val1, 1);
    Array_Resize_R8(body.R1.Val2, 3);
    body.R1.Val1(1) = 1;
    body.R1.Val2(1) = 1;
    struct Symbol_Size_Kept {
        double Saved = Symbol_Size;
        ~Symbol_Size_Kept() { Symbol_Size = Saved; }
    } kept;
    Symbol_Size = 1;
    struct Case {
        const char* what;
        int code, contour, kind = 3, slider = 0;
        int vertices;
    };
    const Case cases[] = {
        {"nodal vector in continuous fill", 12, 0, 3, 0, 11},
        {"in banded fill", 12, 1, 3, 0, 11},
        {"not with iso lines", 12, 2, 3, 0, 0},
        {"nor with iso surfaces", 12, 3, 3, 0, 0},
        {"other vector codes in any contour display", 28, 3, 3, 0, 11},
        {"a 2-D result", 94, 0, -2, 0, 11},
        {"die wear: no workpiece arrows", 93, 0, 3, 0, 0},
        {"a scalar", 21, 0, 3, 0, 0},
        {"an analysis kind with no arrows", 12, 0, 1, 0, 0},
        {"the slider dragged", 12, 0, 3, 5, 0},
    };
    for (const Case& c : cases) {
        PST.Variable = c.code;
        PST.Contour_Display = c.contour;
        PST.Kind = c.kind;
        PST.Cut_Slider_Code = c.slider;
        EXPECT_EQ(Overlay_Run(HDN_PST_Vectors).Vertices, c.vertices) << c.what;
    }
}

} // namespace

namespace {

// A 2-D result's flow passes hand each visible workpiece to the grid routines, once per loop: one
// horizontal line of two segments over a lattice of 9 knots (every knot a vertex of the section).
TEST_F(HDN_Overlays, TwoDimensionalFlowPassesRunTheGridOncePerWorkpiece) {
    Add_Four_Bodies();                       // one shown workpiece, the other hidden
    Add_Overlay_Body(OVERLAY_WPCS, 5, 1, 0); // a second shown one
    PST.Kind = Model_Word(2, 1);
    PST.Flow2D = flow_grid_fixture::Lattice(2, 2, 1, 1);
    PST.Flow2D.Setting[GRID_NFULL_H] = 2;
    struct Case {
        const char* what;
        int code, slider;
        Overlay_Added lines, surfaces;
    };
    const Overlay_Added none;
    const Case cases[] = {
        {"flow lines", 10, 0, {18, 4, 0}, none},
        {"flow surfaces: no band without copies, the lines unculled", 11, 0, none, {18, 4, 0}},
        {"the slider dragged", 10, 5, none, none},
        {"another variable", 21, 0, none, none},
    };
    for (const Case& c : cases) {
        PST.Variable = c.code;
        PST.Cut_Slider_Code = c.slider;
        EXPECT_EQ(Overlay_Run(HDN_PST_Flow_Lines), c.lines) << c.what;
        EXPECT_EQ(Overlay_Run(HDN_PST_Flow_Surfaces), c.surfaces) << c.what;
    }
}

} // namespace
