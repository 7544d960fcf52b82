#include "export/hdn_flow3d.h"
#include "export/hdn_model_view.h"

#include "../post_view_fixture.h"

#include "mesh/hidden_line_records.h"
#include "model/records/model_arrays.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr int FLOW_WINDOW = post_view::WINDOW;
constexpr double FLOW_S = 0.70710678118654752; // sqrt(1/2)

// One flow-line segment of the test records: its two end points, its plane code, its face and colour.
struct Flow_Segment {
    std::array<double, 3> A, B;
    int Kind;
    int Face;
    std::array<double, 3> Colour = {0, 0, 0};
};

// What one appended edge holds: its end points in view coordinates and its colour bytes.
struct Flow_Edge {
    std::array<double, 6> Ends;
    std::array<int, 3> RGB = {0, 0, 0};
};

ISO_Record Flow_Record(const std::vector<Flow_Segment>& segments) {
    ISO_Record iso;
    const int ns = static_cast<int>(segments.size());
    iso.Point.kPoint = 2 * ns;
    ISO_Grow_Lines(iso.Point, 2 * ns);
    iso.Segment.kSegment = ns;
    ISO_Grow_Segments(iso.Segment, ns);
    for (int s = 1; s <= ns; ++s) {
        const Flow_Segment& g = segments[static_cast<std::size_t>(s - 1)];
        for (int j = 0; j < 3; ++j) {
            iso.Point.XYZ(6 * s - 5 + j) = g.A[static_cast<std::size_t>(j)];
            iso.Point.XYZ(6 * s - 2 + j) = g.B[static_cast<std::size_t>(j)];
            iso.Segment.Value(3 * s - 2 + j) = g.Colour[static_cast<std::size_t>(j)];
        }
        iso.Segment.Ends(2 * s - 1) = 2 * s - 1;
        iso.Segment.Ends(2 * s) = 2 * s;
        iso.Segment.List1(s) = g.Kind;
        iso.Segment.List2(s) = g.Face;
    }
    iso.Point.nPoint = 2 * ns;
    iso.Segment.nSegment = ns;
    return iso;
}

// Flow-line faces: per face its normal and facing flag (1 faces the viewer, -1 (255) away, 0 unset).
void Set_Flow_Faces(const std::vector<std::pair<std::array<double, 3>, int>>& faces) {
    PST_Flow_3D& f = PST.Flow3D;
    const int n = static_cast<int>(faces.size());
    Array_Resize_R8(f.Tria_Real, 3 * n);
    Array_Resize_I1(f.Tria_Flag, n);
    for (int i = 1; i <= n; ++i) {
        for (int j = 0; j < 3; ++j)
            f.Tria_Real(3 * i - 2 + j) = faces[static_cast<std::size_t>(i - 1)].first[j];
        f.Tria_Flag(i) = static_cast<std::int8_t>(faces[static_cast<std::size_t>(i - 1)].second);
    }
    f.nTria = n;
}

// Symmetry models, each a first node and a first triangle normal (a plane).
void Set_Symmetry_Planes(const std::vector<std::pair<std::array<double, 3>, std::array<double, 3>>>& planes) {
    const int n = static_cast<int>(planes.size());
    Model_Array_Resize(PST.AUX, PST.nAUX, n);
    for (int k = 1; k <= n; ++k) {
        Model& m = PST.SYMM(k);
        m.V3.nXYZ = 1;
        Array_Resize_R8(m.V3.XYZ, 3);
        m.T3.nFace = 1;
        Array_Resize_R8(m.T3.Norm, 3);
        Array_Resize_I4(m.T3.Face, 3);
        for (int j = 0; j < 3; ++j) {
            m.V3.XYZ(j + 1) = planes[static_cast<std::size_t>(k - 1)].first[j];
            m.T3.Norm(j + 1) = planes[static_cast<std::size_t>(k - 1)].second[j];
            m.T3.Face(j + 1) = 1;
        }
    }
}

void Set_Flow_Mirror(bool on, int copies, int flip, double angle = 45.0) {
    PST.Mirror.On = on ? 1 : 0;
    PST.Mirror.WPCS = Model_Word(1, static_cast<std::int16_t>(copies));
    PST.Mirror.Flip = static_cast<std::uint8_t>(flip);
    PST.Mirror.Angl = angle;
    PST.Mirror.nMax = 72;
    const double p[6] = {0, 0, 0, 0, 1, 0}; // the y axis
    for (int i = 0; i < 6; ++i) PST.Mirror.P[i] = p[i];
}

std::vector<Flow_Edge> Flow_Edges_From(int first) {
    std::vector<Flow_Edge> out;
    for (int e = first; e <= HDN.E2.nEdge; ++e) {
        Flow_Edge x;
        for (int j = 0; j < 2; ++j)
            for (int k = 0; k < 3; ++k)
                x.Ends[static_cast<std::size_t>(3 * j + k)] =
                    HDN.V3.XYZ(3 * HDN.E2.Edge(2 * e - 1 + j) - 2 + k);
        for (int k = 0; k < 3; ++k) x.RGB[static_cast<std::size_t>(k)] = HDN.E2.Edge_RGB(3 * e - 2 + k);
        out.push_back(x);
    }
    return out;
}

void Expect_Flow_Edges(const std::vector<std::array<double, 6>>& expected, const std::string& what) {
    const std::vector<Flow_Edge> got = Flow_Edges_From(1);
    ASSERT_EQ(got.size(), expected.size()) << what;
    for (std::size_t e = 0; e < got.size(); ++e)
        for (std::size_t k = 0; k < 6; ++k)
            EXPECT_NEAR(got[e].Ends[k], expected[e][k], 1e-12) << what << " edge " << e + 1 << " value " << k;
}

class HDN_Flow_Lines : public ::testing::Test {
protected:
    void SetUp() override {
        HDN_Clear(HDN);
        post_view::Reset_Post_Records();
        post_view::Set_Up_Post_Window(); // identity view, looking down -z: v = (0, 0, 1)
        PST.Cut_Word = 0;
        PST.Flow3D.Horizontal = 0; // no axis line unless a test asks for it
    }
    void TearDown() override {
        HDN_Clear(HDN);
        post_view::Reset_Post_Records();
    }
    void Run(const ISO_Record& iso, int mode, int transparency) {
        HDN_Add_Flow_Lines(HDN, FLOW_WINDOW, body_, iso, mode, transparency);
    }
    Model body_;
};

// A record that tells the selections apart: segments 1 .. 6 start at x = 1 .. 6.
//  1: plane 1, face 1 (facing)   2: plane 1, face 2 (away)    3: plane 2, face 1 (facing)
//  4: plane 2, no face (0)      5: not drawn (kind 0), face 1 6: plane 1, face 3 (flag 0)
std::vector<Flow_Segment> Flow_Selection_Segments() {
    std::vector<Flow_Segment> s;
    const int kinds[6] = {1000, 1000, 2000, 2000, 0, 1000};
    const int faces[6] = {1, 2, 1, 0, 1, 3};
    for (int i = 0; i < 6; ++i) s.push_back({{i + 1.0, 0, 0}, {i + 1.0, 1, 0}, kinds[i], faces[i]});
    return s;
}

std::vector<int> Flow_Segments_Taken() {
    std::vector<int> out;
    for (const Flow_Edge& e : Flow_Edges_From(1)) out.push_back(static_cast<int>(std::lround(e.Ends[0])));
    return out;
}

TEST_F(HDN_Flow_Lines, SelectionByDisplayTransparencyAndMirror) {
    Set_Flow_Faces({{{0, 0, 1}, 1}, {{0, 0, -1}, -1}, {{0, 0, 1}, 0}});
    const ISO_Record iso = Flow_Record(Flow_Selection_Segments());
    struct Case {
        const char* what;
        int mode, transparency;
        bool mirror;
        int copies;
        std::vector<int> taken;
    };
    const Case cases[] = {
        {"outline takes every drawn segment", 4, -1, false, 1, {1, 2, 3, 4, 6}},
        {"wireframe", 5, -1, true, 3, {1, 2, 3, 4, 6}},
        {"transparent shaded body", 3, 1, true, 2, {1, 2, 3, 4, 6}},
        {"mirror off: both planes, faces facing the viewer", 3, -1, false, 3, {1, 3, 4}},
        {"one copy", 1, -1, true, 1, {1, 3, 4}},
        {"a negative copy count counts as none", 3, -1, true, -3, {1, 3, 4}},
        {"no copies", 3, -1, true, 0, {1, 3, 4}},
    };
    for (const Case& c : cases) {
        HDN_Clear(HDN);
        Set_Flow_Mirror(c.mirror, c.copies, 0);
        Run(iso, c.mode, c.transparency);
        EXPECT_EQ(Flow_Segments_Taken(), c.taken) << c.what;
    }
}

TEST_F(HDN_Flow_Lines, NothingWithoutPointsOrSegmentsOrUnderTheFullRevolution) {
    Set_Flow_Faces({{{0, 0, 1}, 1}, {{0, 0, -1}, -1}, {{0, 0, 1}, 0}});
    Set_Symmetry_Planes({{{0, 0, 0}, {1, 0, 0}}, {{0, 0, 0}, {0, 0, 1}}});
    PST.Flow3D.Horizontal = 1; // the axis line would follow any segment
    ISO_Record no_points = Flow_Record(Flow_Selection_Segments());
    no_points.Point.nPoint = 0;
    ISO_Record no_segments = Flow_Record(Flow_Selection_Segments());
    no_segments.Segment.nSegment = 0;
    const ISO_Record iso = Flow_Record(Flow_Selection_Segments());
    Set_Flow_Mirror(false, 1, 0);
    Run(no_points, 4, -1);
    Run(no_segments, 4, -1);
    EXPECT_EQ(HDN.V3.nXYZ, 0);
    EXPECT_EQ(HDN.E2.nEdge, 0);
    // Every copy shown: opaque, transparent and as the flow-surface pass calls it.
    Set_Flow_Mirror(true, 72, 0);
    Run(iso, 3, -1);
    Run(iso, 3, 1);
    Run(iso, 4, -1);
    EXPECT_EQ(HDN.V3.nXYZ, 0);
    EXPECT_EQ(HDN.E2.nEdge, 0);
    EXPECT_EQ(HDN.V3.kXYZ, 0);
}

// The last copy: c = 2 reflects once about a symmetry plane; the copy keeps a segment when its
// reflected face normal faces the viewer. Symmetry model 1 is the plane z = 0 (normal (0, 0, 1)),
// model 2 the plane x + z = 0 (normal (s, 0, s)).
TEST_F(HDN_Flow_Lines, TwoCopiesReflectOnceAboutTheChosenSymmetryPlane) {
    // Face 1 (0, 0, 1) turns to (-1, 0, 0) about plane 2 (edge-on) and to (0, 0, -1) about plane 1;
    // face 2 (-1, 0, 0) turns to (0, 0, 1) about plane 2 and stays about plane 1.
    Set_Flow_Faces({{{0, 0, 1}, 1}, {{-1, 0, 0}, -1}});
    const ISO_Record iso = Flow_Record({
        {{1, 0, 0}, {1, 1, 0}, 1000, 1},
        {{2, 0, 0}, {2, 1, 0}, 1000, 2},
        {{0, 0, 1}, {1, 0, 1}, 1000, 0},
        {{3, 0, 0}, {3, 1, 0}, 2000, 0},
    });
    Set_Symmetry_Planes({{{0, 0, 0}, {0, 0, 1}}, {{0, 0, 0}, {FLOW_S, 0, FLOW_S}}});
    Set_Flow_Mirror(true, 2, 0);
    Run(iso, 3, -1);
    // Own plane-1 segments 1 and 3 (face 2 faces away), then plane-1 segments 2 and 3 reflected
    // about x + z = 0: p - (x + z)(1, 0, 1).
    Expect_Flow_Edges({{1, 0, 0, 1, 1, 0}, {0, 0, 1, 1, 0, 1}, {0, 0, -2, 0, 1, -2}, {-1, 0, 0, -1, 0, -1}},
                      "c = 2, not flipped");

    // Flipped: both sets are plane-2 segments and the plane is model 1's (z = 0): z negated.
    HDN_Clear(HDN);
    Set_Flow_Mirror(true, 2, 1);
    Run(iso, 3, -1);
    Expect_Flow_Edges({{3, 0, 0, 3, 1, 0}, {3, 0, 0, 3, 1, 0}}, "c = 2, flipped");

    // A single symmetry model gives the plane whatever the flip: plane-1 segments, about z = 0, so
    // face 1 turns away and face 2 keeps its (edge-on) normal; only the faceless segment is copied.
    HDN_Clear(HDN);
    Set_Symmetry_Planes({{{0, 0, 0}, {0, 0, 1}}});
    Set_Flow_Mirror(true, 2, 0);
    Run(iso, 3, -1);
    Expect_Flow_Edges({{1, 0, 0, 1, 1, 0}, {0, 0, 1, 1, 0, 1}, {0, 0, -1, 1, 0, -1}}, "one symmetry model");
}

// c = 3: two reflections, the second about the first plane turned one copy (45 degrees) about the y
// axis, by the right-hand rule, or the other way when flipped. Plane x = 0 then (s, 0, -s): the point
// (1, 0, 0) goes to (-1, 0, 0) and then to (0, 0, -1); flipped (from model 1, also x = 0) the second
// plane is (s, 0, s) and the point goes to (0, 0, 1).
TEST_F(HDN_Flow_Lines, ThreeCopiesReflectTwiceTurningThePlaneOneCopy) {
    Set_Flow_Faces({{{0, 0, 1}, 1}});
    const ISO_Record iso = Flow_Record({
        {{0, 0, 1}, {0, 1, 1}, 1000, 1},
        {{1, 0, 0}, {1, 2, 0}, 2000, 0},
        {{0, 0, 2}, {0, 1, 2}, 2000, 1},
    });
    Set_Symmetry_Planes({{{0, 0, 0}, {1, 0, 0}}, {{0, 0, 0}, {1, 0, 0}}});
    Set_Flow_Mirror(true, 3, 0);
    Run(iso, 2, -1);
    // Face 1's normal (0, 0, 1): unchanged by x = 0, then (s, 0, -s) turns it to (1, 0, 0): edge-on,
    // so segment 3 is not copied.
    Expect_Flow_Edges({{0, 0, 1, 0, 1, 1}, {0, 0, -1, 0, 2, -1}}, "c = 3");

    HDN_Clear(HDN);
    Set_Flow_Mirror(true, 3, 1);
    Run(iso, 2, -1);
    Expect_Flow_Edges({{0, 0, 1, 0, 1, 1}, {0, 0, 1, 0, 2, 1}}, "c = 3, flipped");
}

// Without a symmetry model to reflect about, the mirrored copy is left out and the stored sector is
// drawn as the selection says.
TEST_F(HDN_Flow_Lines, LastCopyLeftOutWithoutASymmetryPlane) {
    Set_Flow_Faces({{{0, 0, 1}, 1}});
    const ISO_Record iso = Flow_Record({{{1, 0, 0}, {1, 1, 0}, 1000, 1}, {{2, 0, 0}, {2, 1, 0}, 2000, 1}});
    Set_Flow_Mirror(true, 2, 0);
    Run(iso, 3, -1);
    Expect_Flow_Edges({{1, 0, 0, 1, 1, 0}}, "no symmetry model");

    // A symmetry model without a triangle holds no plane either.
    HDN_Clear(HDN);
    Set_Symmetry_Planes({{{0, 0, 0}, {1, 0, 0}}});
    PST.SYMM(1).T3.nFace = 0;
    Run(iso, 3, -1);
    Expect_Flow_Edges({{1, 0, 0, 1, 1, 0}}, "a model without a triangle");
}

TEST_F(HDN_Flow_Lines, AxisLineAfterTheSegmentsWhenSetAndAsked) {
    Set_Flow_Faces({{{0, 0, 1}, 1}});
    const ISO_Record iso = Flow_Record({{{1, 0, 0}, {1, 1, 0}, 1000, 1, {1.0, 0.5, 0.0}}});
    ISO_Record undrawn = iso;
    undrawn.Segment.List1(1) = 0;
    struct Case {
        const char* what;
        int symmetry_models;
        int horizontal, vertical, rotational;
        double axis_x;
        const ISO_Record* record;
        bool axis;
    };
    const Case cases[] = {
        {"two symmetry models, first family", 2, 1, 0, 0, 0.5, &iso, true},
        {"third family", 3, 0, 0, 1, 0.5, &iso, true},
        {"second family only", 2, 0, 1, 0, 0.5, &iso, false},
        {"one symmetry model", 1, 1, 0, 0, 0.5, &iso, false},
        {"axis unset by the reader", 2, 1, 0, 0, 9999999.0, &iso, false},
        {"axis after a reset", 2, 1, 0, 0, -9999999.0, &iso, false},
        {"no segment taken", 2, 1, 0, 0, 0.5, &undrawn, false},
    };
    for (const Case& c : cases) {
        HDN_Clear(HDN);
        std::vector<std::pair<std::array<double, 3>, std::array<double, 3>>> planes(
            static_cast<std::size_t>(c.symmetry_models), {{0, 0, 0}, {1, 0, 0}});
        Set_Symmetry_Planes(planes);
        Set_Flow_Mirror(false, 1, 0);
        PST.Flow3D.Horizontal = c.horizontal;
        PST.Flow3D.Vertical = c.vertical;
        PST.Flow3D.Rotational = c.rotational;
        const double axis[6] = {c.axis_x, -1, 0, 0.5, 2, 0};
        for (int i = 0; i < 6; ++i) PST.Flow3D.Reader_Real[i] = axis[i];
        Run(*c.record, 3, -1);
        const std::vector<Flow_Edge> edges = Flow_Edges_From(1);
        if (c.record == &undrawn) {
            EXPECT_TRUE(edges.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(edges.size(), c.axis ? 2u : 1u) << c.what;
        // The segment's colour bytes: 1.0 gives 255, 0.5 gives 128.
        EXPECT_EQ(edges[0].RGB, (std::array<int, 3>{255, 128, 0})) << c.what;
        // Room for the axis line is always made: two vertices and one edge more than the segments.
        EXPECT_EQ(HDN.V3.kXYZ, 4) << c.what;
        EXPECT_EQ(HDN.E2.kEdge, 2) << c.what;
        if (!c.axis) continue;
        for (std::size_t k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(edges[1].Ends[k], axis[k]) << c.what;
        EXPECT_EQ(edges[1].RGB, (std::array<int, 3>{0, 0, 0})) << c.what;
    }
}

// The new items follow what the record held, in view coordinates, numbered on from its vertices.
TEST_F(HDN_Flow_Lines, AppendsInViewCoordinatesBehindEarlierItems) {
    Window_View& view = MDI.MDI_Table(FLOW_WINDOW);
    view.View_Matrix[3] = 10;  // the fourth row shifts x by 10
    view.View_Matrix[11] = -2; // and z by -2
    Set_Flow_Faces({{{0, 0, 1}, 1}});
    const double first[3] = {7, 7, 7};
    HDN_Reserve_Vertices(HDN, 1);
    HDN_Append_Vertex(HDN, first);
    Set_Flow_Mirror(false, 1, 0);
    Run(Flow_Record({{{1, 2, 3}, {4, 5, 6}, 2000, 1}}), 3, -1);
    ASSERT_EQ(HDN.E2.nEdge, 1);
    EXPECT_EQ(HDN.E2.Edge(1), 2);
    EXPECT_EQ(HDN.E2.Edge(2), 3);
    EXPECT_EQ(HDN.E2.Edge_Flag(1), 0);
    EXPECT_DOUBLE_EQ(HDN.V3.XYZ(1), 7);
    const double expected[6] = {11, 2, 1, 14, 5, 4};
    for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(HDN.V3.XYZ(4 + k), expected[k]);
}

// Counts from a result file that exceed their lists take only what the lists hold; a segment end that
// names no point is left out (a debug build stops on it).
TEST_F(HDN_Flow_Lines, CountsBeyondTheirListsAddNothingPastThem) {
    Set_Flow_Faces({{{0, 0, 1}, -1}});
    PST.Flow3D.nTria = 50; // face 1 is held and faces away; faces 2 .. 50 are not held
    ISO_Record iso = Flow_Record({{{1, 0, 0}, {1, 1, 0}, 1000, 1}, {{2, 0, 0}, {2, 1, 0}, 1000, 40}});
    iso.Point.nPoint = 1000;
    iso.Segment.nSegment = 1000;
    Set_Flow_Mirror(false, 1, 0);
    Run(iso, 3, -1);
    // Segment 1 lies on a face turned away; segment 2's face is not held and so names none.
    Expect_Flow_Edges({{2, 0, 0, 2, 1, 0}}, "long counts");

    HDN_Clear(HDN);
    ISO_Record bad = Flow_Record({{{1, 0, 0}, {1, 1, 0}, 1000, 0}});
    bad.Segment.Ends(2) = 3;
    EXPECT_DEBUG_DEATH(Run(bad, 4, -1), "no stored point");
#ifdef NDEBUG
    EXPECT_EQ(HDN.E2.nEdge, 0);
    EXPECT_EQ(HDN.V3.nXYZ, 0);
#endif
}

} // namespace
