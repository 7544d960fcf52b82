// Vector and die-wear arrows: the length scale, the arrow shape per variable, which nodes get an
// arrow, colours and texture coordinates, culling, and records whose lists are short.
#include "slice_fixture.h"

#include "gl/post_models.h"
#include "gl/vector_arrows.h"
#include "model/post_view/post_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace slice_test;

struct Vector_Arrows_Node {
    double x, y, z;
    int type, show;
    double value;
    double vx, vy, vz;
};

// Fills a body with nodes (position, kind, facing flag, value, vector); its box is the nodes' box.
void Fill_Body(Model& b, const std::vector<Vector_Arrows_Node>& nodes) {
    const int n = static_cast<int>(nodes.size());
    b.V3.XYZ.Alloc(3 * n);
    b.V3.Type.Alloc(n);
    b.V3.Show.Alloc(n);
    b.R1.Val1.Alloc(n);
    b.R1.Val2.Alloc(3 * n);
    double lo[3] = {1e300, 1e300, 1e300}, hi[3] = {-1e300, -1e300, -1e300};
    for (int i = 1; i <= n; ++i) {
        const Vector_Arrows_Node& p = nodes[i - 1];
        const double xyz[3] = {p.x, p.y, p.z}, v[3] = {p.vx, p.vy, p.vz};
        for (int k = 0; k < 3; ++k) {
            b.V3.XYZ(3 * i - 2 + k) = xyz[k];
            b.R1.Val2(3 * i - 2 + k) = v[k];
            lo[k] = std::min(lo[k], xyz[k]);
            hi[k] = std::max(hi[k], xyz[k]);
        }
        b.V3.Type(i) = p.type;
        b.V3.Show(i) = static_cast<std::int8_t>(p.show);
        b.R1.Val1(i) = p.value;
    }
    for (int k = 0; k < 3; ++k) b.Range[2 * k] = lo[k], b.Range[2 * k + 1] = hi[k];
    b.V3.nXYZ = n;
    b.R1.nVal = n;
}

// Extent of the arrow triangles about the line through `tail` along the unit direction d: the axial
// range, the largest distance from the line, where along it that is, and the largest distance at the
// tail end.
// Tolerance on the frame's coordinates, which are single precision, for arrows a few units long.
constexpr double VECTOR_ARROWS_FLOAT_TOL = 2e-6;

struct Shape {
    double min_a = 1e300, max_a = -1e300, max_r = 0, a_of_max_r = 0, tail_r = 0;
    int vertices = 0;
};
Shape Measure(const Frame_List& list, const double tail[3], const double d[3]) {
    Shape s;
    const auto vs = Vertices(list, Frame_Primitive::Triangles);
    std::vector<std::pair<double, double>> ar;
    for (const auto& v : vs) {
        const double q[3] = {v.x - tail[0], v.y - tail[1], v.z - tail[2]};
        const double a = q[0] * d[0] + q[1] * d[1] + q[2] * d[2];
        double r2 = 0;
        for (int k = 0; k < 3; ++k) r2 += (q[k] - a * d[k]) * (q[k] - a * d[k]);
        ar.push_back({a, std::sqrt(r2)});
        s.min_a = std::min(s.min_a, a);
        s.max_a = std::max(s.max_a, a);
        if (std::sqrt(r2) > s.max_r + VECTOR_ARROWS_FLOAT_TOL) s.max_r = std::sqrt(r2), s.a_of_max_r = a;
    }
    for (const auto& [a, r] : ar)
        if (std::abs(a - s.min_a) < VECTOR_ARROWS_FLOAT_TOL) s.tail_r = std::max(s.tail_r, r);
    s.vertices = static_cast<int>(vs.size());
    return s;
}

// Whether an arrow ends at p: its pointed tip is a vertex there.
bool Tip_At(const Frame_List& list, double x, double y, double z) {
    for (const auto& v : Vertices(list, Frame_Primitive::Triangles))
        if (std::abs(v.x - x) < VECTOR_ARROWS_FLOAT_TOL && std::abs(v.y - y) < VECTOR_ARROWS_FLOAT_TOL &&
            std::abs(v.z - z) < VECTOR_ARROWS_FLOAT_TOL)
            return true;
    return false;
}

class Vector_Arrows_Test : public ::testing::Test {
protected:
    void SetUp() override { view_ = &Set_Up_View(); }
    void TearDown() override { Reset_All(); }

    // A workpiece body whose length scale is far above the cap, so that W = 15 Symbol_Size = w.
    Model& Body(const std::vector<Vector_Arrows_Node>& nodes, double value_min, double value_max, double w) {
        Add_Body(WPCS, 1, -1);
        Model& b = PST.WPCS(PST.nWPCS);
        b.Volume = 1e12;
        b.T4.nPoly = 1;
        Fill_Body(b, nodes);
        b.Value_Min = value_min;
        b.Value_Max = value_max;
        Symbol_Size = w / 15.0;
        return b;
    }

    Window_View* view_ = nullptr;
};

TEST_F(Vector_Arrows_Test, LengthScaleFromAreaVolumeElementsAndMirrorCopies) {
    struct Case {
        const char* what;
        std::int16_t kind;
        double k, volume;
        int n_max, mirror_on, copies, tetra, hexa;
        double symbol;
        double expected; // < 0: no arrows
    };
    const double big = 1e9;
    const Case cases[] = {
        {"2-D: area 1200 gives L 2, k 2", 2, 2, 1200, 0, 0, 0, 0, 0, big, 4.0},
        {"2-D die result, negative (clockwise) area", -2, 1, -1200, 0, 0, 0, 0, 0, big, 2.0},
        {"2-D: capped at 15 View_Glyph_Size", 2, 2, 1200, 0, 0, 0, 0, 0, 0.2, 3.0},
        {"3-D: 20000 tetrahedra, nMax 0 taken as 1", 3, 1, 50000, 0, 0, 0, 20000, 0, big, std::sqrt(2.5)},
        {"3-D: 100000 tetrahedra, factor 1", 3, 1, 50000, 0, 0, 0, 100000, 0, big, 1.0},
        {"3-D die: hexahedra when no tetrahedra", -3, 1, 50000, 1, 0, 0, 0, 12500, big, 2.0},
        {"3-D: no elements, N 50000", 3, 1, 400000, 1, 0, 0, 0, 0, big, 2.0},
        {"3-D: mirror on, E / copies before times nMax", 3, 1, 25000, 2, 1, 4, 10, 0, big,
         std::sqrt(12500.0)},
        {"3-D: mirror off ignores copies", 3, 1, 25000, 2, 0, 4, 10, 0, big, std::sqrt(2500.0)},
        {"3-D: mirror on, copies 0 taken as 1", 3, 1, 25000, 2, 1, 0, 10, 0, big, std::sqrt(2500.0)},
        {"3-D: fewer elements than copies, N 0 taken as 1", 3, 1, 25000, 2, 1, 4, 3, 0, big,
         std::sqrt(50000.0)},
        {"analysis kind 0", 0, 1, 50000, 1, 0, 0, 100, 0, big, -1},
        {"analysis kind 5", 5, 1, 50000, 1, 0, 0, 100, 0, big, -1},
    };
    for (const Case& c : cases) {
        Reset_All();
        Set_Up_View();
        PST.Kind = Model_Word(c.kind, 0);
        PST.Mirror.nMax = c.n_max;
        PST.Mirror.On = c.mirror_on;
        PST.Mirror.WPCS = Model_Word(0, static_cast<std::int16_t>(c.copies));
        Symbol_Size = c.symbol;
        Add_Body(WPCS, 1, -1);
        Model& last = PST.WPCS(1);
        last.T4.nPoly = c.tetra;
        last.H8.nPoly = c.hexa;
        Model drawn;
        drawn.Volume = c.volume;
        double length = -7;
        const bool ok = PST_Arrow_Length(drawn, c.k, length);
        EXPECT_EQ(ok, c.expected >= 0) << c.what;
        if (c.expected >= 0) {
            EXPECT_NEAR(length, c.expected, 1e-9 * c.expected) << c.what;
        }
    }
    // No workpiece body in the step: no arrows rather than a read past the array.
    Reset_All();
    Set_Up_View();
    Model drawn;
    drawn.Volume = 1200;
    PST.Kind = 2;
    double length = -7;
    EXPECT_FALSE(PST_Arrow_Length(drawn, 1, length));
    EXPECT_EQ(PST_Arrow_Length_Factor(12), 2);
    EXPECT_EQ(PST_Arrow_Length_Factor(107), 2);
    EXPECT_EQ(PST_Arrow_Length_Factor(28), 1);
    EXPECT_EQ(PST_Arrow_Length_Factor(106), 1);
}

TEST_F(Vector_Arrows_Test, ShapeByVariable) {
    struct Case {
        const char* what;
        int code;
        double vmax, value, vx; // vector along x
        double tail, neck, tip; // along x from the node
        double r1, r2;
    };
    // W = 5 throughout.
    const Case cases[] = {
        // Largest value 10: s = 0.5; V = (2, 0, 0), value 2.
        {"velocity: from the node", 12, 10, 2, 2, 0, 0.7, 1.0, 0.05, 0.15},
        {"signed code -12", -12, 10, 2, 2, 0, 0.7, 1.0, 0.05, 0.15},
        {"principal strain", 28, 10, 2, 2, 0, 0.7, 1.0, 0.05, 0.15},
        {"principal stress min", 70, 10, 2, 2, 0, 0.7, 1.0, 0.05, 0.15},
        {"nodal force: tip on the node", 94, 10, 2, 2, -1.0, -0.3, 0, 0.05, 0.15},
        {"interfacial stress", 95, 10, 2, 2, -1.0, -0.3, 0, 0.05, 0.15},
        {"die velocity: largest value as reference", 107, 10, 2, 2, -1.0, -0.3, 0, 0.05, 0.15},
        // Constraints: m = 1, s = 5; radii 0.075 W and 0.225 W whatever the value.
        {"constraint die", 106, 10, 0.2, 0.2, -1.0, -0.3, 0, 0.375, 1.125},
        {"fixed dof 3, small value", 111, 10, 0.01, 0.2, -1.0, -0.3, 0, 0.375, 1.125},
    };
    for (const Case& c : cases) {
        Reset_All();
        view_ = &Set_Up_View();
        PST.Variable = Model_Word(static_cast<std::int16_t>(c.code), 0);
        Model& b = Body({{0, 0, 0, 1, 1, c.value, c.vx, 0, 0}}, -1, c.vmax, 5.0);
        Frame_List list;
        GL_PST_Node_Arrows(*view_, b, 1, 0, "M", list);
        const double node[3] = {0, 0, 0}, d[3] = {1, 0, 0};
        const Shape s = Measure(list, node, d);
        ASSERT_GT(s.vertices, 0) << c.what;
        EXPECT_NEAR(s.min_a, c.tail, VECTOR_ARROWS_FLOAT_TOL) << c.what;
        EXPECT_NEAR(s.max_a, c.tip, VECTOR_ARROWS_FLOAT_TOL) << c.what;
        EXPECT_NEAR(s.a_of_max_r, c.neck, VECTOR_ARROWS_FLOAT_TOL) << c.what;
        EXPECT_NEAR(s.max_r, c.r2, VECTOR_ARROWS_FLOAT_TOL) << c.what;
        EXPECT_NEAR(s.tail_r, c.r1, VECTOR_ARROWS_FLOAT_TOL) << c.what;
    }
    // Symmetry plane and scalar variables have no arrows.
    for (int code : {108, 20, 93}) {
        PST.Variable = code;
        Model& b = Body({{0, 0, 0, 1, 1, 2, 2, 0, 0}}, 0, 10, 5.0);
        Frame_List list;
        GL_PST_Node_Arrows(*view_, b, 1, 0, "M", list);
        EXPECT_EQ(list.Vertex_Count(), 0) << code;
    }
}

TEST_F(Vector_Arrows_Test, ReferenceMagnitudeAndThreshold) {
    // Largest absolute value 10 (from the minimum): threshold 1e-4; s = 1 with W = 10.
    PST.Variable = 12;
    Model& b = Body({{0, 0, 0, 1, 1, 1.01e-4, 1.01e-4, 0, 0},
                     {0, 2, 0, 1, 1, 0.99e-4, 0.99e-4, 0, 0},
                     {0, 4, 0, 1, 1, -3, 0, 3, 0}},
                    -10, 5, 10.0);
    Frame_List list;
    GL_PST_Node_Arrows(*view_, b, 1, 0, "S", list);
    EXPECT_TRUE(Tip_At(list, 1.01e-4, 0, 0));
    EXPECT_FALSE(Tip_At(list, 0.99e-4, 2, 0));
    EXPECT_TRUE(Tip_At(list, 0, 7, 0));

    // Both ends of the range within 1e-5 of zero: nothing, except for the constraint variables.
    b.Value_Min = -0.9e-5;
    b.Value_Max = 0.9e-5;
    b.R1.Val1(1) = 0.9e-5;
    Frame_List none;
    GL_PST_Node_Arrows(*view_, b, 1, 0, "S", none);
    EXPECT_EQ(none.Vertex_Count(), 0);
    PST.Variable = 109;
    Frame_List constraint;
    GL_PST_Node_Arrows(*view_, b, 1, 0, "S", constraint);
    EXPECT_FALSE(Tip_At(constraint, 0, 0, 0)); // 0.9e-5 is below the threshold 1e-5
    EXPECT_TRUE(Tip_At(constraint, 0, 4, 0));
}

// A node without a value (NaN, +inf, -inf as the reader keeps them) gets no arrow, even beside a
// vector of its own; the node beside it the arrow it gets alone.
TEST_F(Vector_Arrows_Test, NodesWithoutAValueGetNoArrow) {
    PST.Variable = 12;
    Frame_List reference;
    GL_PST_Node_Arrows(*view_, Body({{0, 0, 0, 1, 1, 2, 2, 0, 0}}, 0, 2, 10.0), 1, 0, "S", reference);
    ASSERT_TRUE(Tip_At(reference, 10, 0, 0));
    for (const double none : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        SCOPED_TRACE(none);
        view_ = &Set_Up_View(); // the records afresh
        PST.Variable = 12;
        Model& b = Body({{0, 0, 0, 1, 1, 2, 2, 0, 0}, {0, 2, 0, 1, 1, none, 1, 0, 0}}, 0, 2, 10.0);
        Frame_List list;
        GL_PST_Node_Arrows(*view_, b, 1, 0, "S", list);
        EXPECT_EQ(list.Vertex, reference.Vertex);
    }
}

TEST_F(Vector_Arrows_Test, NodeFilterByDisplay) {
    struct Case {
        const char* what;
        std::int32_t mode, transparency;
        int type, show;
        bool drawn;
    };
    const Case cases[] = {
        {"shade: node on a facing face", 1, 0, 1, 1, true},
        {"shade: node on a turned face", 1, 0, 1, -1, true},
        {"shade + mesh: interior node", 3, 0, 1, 0, false},
        {"shade + outline: node of kind 0", 2, 0, 0, 1, false},
        {"outline: interior node of kind 0", 4, 0, 0, 0, true},
        {"wireframe: node of kind -1", 5, 0, -1, 1, false},
        {"transparent shade: interior node", 1, 1, 0, 0, true},
        {"transparent shade: node of kind -1", 1, 1, -1, 0, false},
    };
    PST.Variable = 12;
    for (const Case& c : cases) {
        Model& b = Body({{0, 0, 0, c.type, c.show, 1, 1, 0, 0}}, 0, 1, 5.0);
        Frame_List list;
        GL_PST_Node_Arrows(*view_, b, c.mode, c.transparency, "M", list);
        EXPECT_EQ(list.Vertex_Count() > 0, c.drawn) << c.what;
    }
}

TEST_F(Vector_Arrows_Test, CullingOfBodyAndArrows) {
    // W = 24, s = 24: arrows along +x as long as the whole view (-10 .. 10).
    PST.Variable = 12;
    // The last node, without value, puts the body's box into the view.
    Model& b = Body({{-12, 0, 0, 1, 1, 1, 1, 0, 0},
                     {-12, 11, 0, 1, 1, 1, 1, 0, 0},
                     {-12, -5, 0, 1, 1, 1, 0, 1, 0},
                     {0, 0, 0, 1, 1, 0, 0, 0, 0},
                     {9, -5, 0, 1, 1, 1, 1, 0, 0}},
                    0, 1, 24.0);
    Frame_List list;
    GL_PST_Node_Arrows(*view_, b, 1, 0, "M", list);
    EXPECT_TRUE(Tip_At(list, 12, 0, 0));    // crosses the window with both ends outside
    EXPECT_FALSE(Tip_At(list, 12, 11, 0));  // passes above it
    EXPECT_FALSE(Tip_At(list, -12, 19, 0)); // beside it
    EXPECT_TRUE(Tip_At(list, 33, -5, 0));   // only its tail in the window

    // A body whose box misses the view draws nothing, even where an arrow would reach into it.
    Model& away = Body({{-40, 0, 0, 1, 1, 1, 1, 0, 0}}, 0, 1, 40.0);
    Frame_List none;
    GL_PST_Node_Arrows(*view_, away, 1, 0, "M", none);
    EXPECT_EQ(none.Vertex_Count(), 0);
    // Its box widened into the view, the arrow is drawn; without nodes the body draws nothing.
    away.Range[1] = 0;
    Frame_List widened;
    GL_PST_Node_Arrows(*view_, away, 1, 0, "M", widened);
    EXPECT_TRUE(Tip_At(widened, 0, 0, 0));
    away.V3.nXYZ = 0;
    GL_PST_Node_Arrows(*view_, away, 1, 0, "M", none);
    EXPECT_EQ(none.Vertex_Count(), 0);
}

TEST_F(Vector_Arrows_Test, ColoursAndTextureCoordinatesByOption) {
    PST.Variable = 28;
    Model& b = Body({{0, 0, 0, 1, 1, 0.25, 0.25, 0, 0}, {0, 3, 0, 1, 1, 0.75, 0.75, 0, 0}}, 0, 1, 4.0);
    auto colours = [](const Frame_List& list) {
        std::vector<std::array<std::uint8_t, 3>> out;
        for (const auto& v : Vertices(list, Frame_Primitive::Triangles))
            if (std::find(out.begin(), out.end(), v.rgb) == out.end()) out.push_back(v.rgb);
        return out;
    };
    for (const char* option : {"S", "M", "M  "}) {
        Frame_List list;
        list.Set_Color(9, 9, 9);
        GL_PST_Node_Arrows(*view_, b, 1, 0, option, list);
        const auto c = colours(list);
        ASSERT_EQ(c.size(), 2u) << option;
        EXPECT_EQ(c[0], Legend_Bytes(0.25)) << option;
        EXPECT_EQ(c[1], Legend_Bytes(0.75)) << option;
    }
    for (const char* option : {"X", "m", "", "ST"}) {
        Frame_List list;
        GL_PST_Node_Arrows(*view_, b, 1, 0, option, list);
        EXPECT_EQ(list.Vertex_Count(), 0) << option;
    }

    // "T": each arrow takes its value's texture coordinate; the caller's triangles before the arrows
    // keep theirs off even when the first arrow joined their item.
    Frame_List list;
    list.Begin(Frame_Primitive::Triangles, true);
    for (int i = 0; i < 3; ++i) list.Add_Vertex(i, 0, -1);
    list.End();
    GL_PST_Node_Arrows(*view_, b, 1, 0, "T", list);
    ASSERT_GT(list.Vertex_Count(), 3);
    double s1 = -1, s2 = -1;
    Result_Value_To_TexCoord(0.25, s1);
    Result_Value_To_TexCoord(0.75, s2);
    int covered = 0;
    for (const Frame_Item& it : list.Items) {
        if (it.What != Frame_Item::Kind::Draw) continue;
        EXPECT_EQ(it.Tex, it.First >= 3);
        covered += it.Count;
    }
    EXPECT_EQ(covered, list.Vertex_Count());
    // Coordinates are held for the arrows' vertices only, from the first arrow's on.
    ASSERT_EQ(list.Tex.size(), 2u * static_cast<std::size_t>(list.Vertex_Count() - 3));
    bool first_seen = false, second_seen = false;
    for (int v = 3; v < list.Vertex_Count(); ++v) {
        const double s = list.Tex[2 * static_cast<std::size_t>(v - 3)], y = list.Vertex[3 * v + 1];
        EXPECT_NEAR(s, y < 1.5 ? s1 : s2, 1e-6);
        (y < 1.5 ? first_seen : second_seen) = true;
    }
    EXPECT_TRUE(first_seen && second_seen);

    // Arrows that start their own item send their coordinates too.
    Frame_List fresh;
    GL_PST_Node_Arrows(*view_, b, 1, 0, "T", fresh);
    ASSERT_GT(fresh.Vertex_Count(), 0);
    for (const Frame_Item& it : fresh.Items) {
        if (it.What == Frame_Item::Kind::Draw) {
            EXPECT_TRUE(it.Tex);
        }
    }
}

TEST_F(Vector_Arrows_Test, NoLegendKeepsTheBodyColourAndCoordinateZero) {
    PST.Variable = 12;
    Model& b = Body({{0, 0, 0, 1, 1, 0.25, 0.25, 0, 0}, {0, 3, 0, 1, 1, 0.75, 0.75, 0, 0}}, 0, 1, 4.0);
    Color_Map_Current = 0;
    Frame_List list;
    list.Set_Color(200, 10, 20);
    list.Set_Tex(0.8, 0);
    GL_PST_Node_Arrows(*view_, b, 1, 0, "M", list);
    ASSERT_GT(list.Vertex_Count(), 0);
    for (const auto& v : Vertices(list, Frame_Primitive::Triangles))
        EXPECT_EQ(v.rgb, (std::array<std::uint8_t, 3>{200, 10, 20}));
    Frame_List tex;
    tex.Set_Tex(0.8, 0);
    GL_PST_Node_Arrows(*view_, b, 1, 0, "T", tex);
    ASSERT_GT(tex.Vertex_Count(), 0);
    for (int v = 0; v < tex.Vertex_Count(); ++v) EXPECT_EQ(tex.Tex[2 * v], 0.0f);
}

TEST_F(Vector_Arrows_Test, ShortListsAndCountsBeyondTheNodesAreLeftOut) {
    PST.Variable = 12;
    Model& b = Body({{0, 0, 0, 1, 1, 1, 1, 0, 0}, {0, 2, 0, 1, 1, 1, 1, 0, 0}, {0, 4, 0, 1, 1, 1, 1, 0, 0}},
                    0, 1, 1.0);
    struct Case {
        const char* what;
        int n_val, n_xyz, vector_nodes, value_nodes;
        int mode;
        bool show_list;
        int arrows;
    };
    const Case cases[] = {
        {"whole record", 3, 3, 3, 3, 1, true, 3},
        {"short vector list", 3, 3, 2, 3, 1, true, 2},
        {"vector list shorter than one node", 3, 3, 0, 3, 1, true, 0},
        {"short value list", 3, 3, 3, 1, 1, true, 1},
        {"more result nodes than nodes", 9, 3, 3, 3, 1, true, 3},
        {"fewer nodes than result nodes", 3, 2, 3, 3, 1, true, 2},
        {"no facing flags in a solid display", 3, 3, 3, 3, 1, false, 0},
        {"no facing flags needed in wireframe", 3, 3, 3, 3, 5, false, 3},
        {"negative result count", -1, 3, 3, 3, 1, true, 0},
    };
    for (const Case& c : cases) {
        Model m = b;
        m.R1.nVal = c.n_val;
        m.V3.nXYZ = c.n_xyz;
        // A list shorter than one node's vector holds two entries.
        if (c.vector_nodes > 0) {
            m.R1.Val2.Alloc(3 * c.vector_nodes);
            for (int i = 1; i <= m.R1.Val2.Count(); ++i) m.R1.Val2(i) = (i % 3 == 1) ? 1.0 : 0.0;
        } else {
            m.R1.Val2.Alloc(2);
        }
        m.R1.Val1.Alloc(c.value_nodes);
        for (int i = 1; i <= c.value_nodes; ++i) m.R1.Val1(i) = 1.0;
        if (!c.show_list) m.V3.Show.Free();
        Frame_List list;
        GL_PST_Node_Arrows(*view_, m, c.mode, 0, "M", list);
        int arrows = 0;
        for (double y : {0.0, 2.0, 4.0}) arrows += Tip_At(list, 1, y, 0) ? 1 : 0;
        EXPECT_EQ(arrows, c.arrows) << c.what;
    }
}

TEST_F(Vector_Arrows_Test, LargeFieldsOverTheCoresGiveTheArraysOfOneByOne) {
    // 2000 arrows are laid out in pieces on several threads; the same nodes drawn in chunks too small
    // to be split give the serial arrays. Values 0..1 run through the legend; a caller's triangle
    // comes first, so under "T" the split of its item is checked too.
    PST.Variable = 12;
    std::vector<Vector_Arrows_Node> nodes;
    for (int i = 0; i < 2000; ++i) {
        const double v = (i % 97) / 96.0;
        nodes.push_back({-9.0 + 0.009 * i, -9.0 + 0.0085 * (i % 211), 0.01 * (i % 7), 1, 1, v, 0.3 + v,
                         0.2 * v - 0.1, 0.5});
    }
    Model& whole = Body(nodes, 0, 1, 1.0);
    Pixel_Size = 0.01;
    const Model all = whole;
    for (const char* option : {"M", "T"}) {
        auto start = [](Frame_List& list) {
            list.Set_Color(9, 9, 9);
            list.Begin(Frame_Primitive::Triangles, true);
            for (int i = 0; i < 3; ++i) list.Add_Vertex(i, 0, -1);
            list.End();
        };
        Frame_List split;
        start(split);
        GL_PST_Node_Arrows(*view_, all, 2, 0, option, split);
        Frame_List serial;
        start(serial);
        for (int first = 0; first < 2000; first += 200) {
            Model chunk = all;
            for (int t = 1; t <= 2000; ++t)
                if (t <= first || t > first + 200) chunk.V3.Type(t) = 0;
            GL_PST_Node_Arrows(*view_, chunk, 2, 0, option, serial);
        }
        ASSERT_GT(split.Vertex_Count(), 2000 * 30) << option;
        ASSERT_EQ(split.Vertex_Count(), serial.Vertex_Count()) << option;
        EXPECT_TRUE(std::equal(split.Vertex.begin(), split.Vertex.end(), serial.Vertex.begin())) << option;
        EXPECT_TRUE(std::equal(split.Normal.begin(), split.Normal.end(), serial.Normal.begin())) << option;
        EXPECT_TRUE(std::equal(split.Color.begin(), split.Color.end(), serial.Color.begin())) << option;
        EXPECT_TRUE(std::equal(split.Tex.begin(), split.Tex.end(), serial.Tex.begin())) << option;
        // Drawn alike: each vertex as a lit triangle corner, with or without its texture coordinate
        // (the chunks split their items where each call's arrows begin, which draws the same).
        auto sent = [](const Frame_List& list) {
            std::vector<int> how(static_cast<std::size_t>(list.Vertex_Count()), 0);
            for (const Frame_Item& it : list.Items)
                if (it.What == Frame_Item::Kind::Draw && it.Primitive == Frame_Primitive::Triangles &&
                    it.Normals)
                    for (int v = it.First; v < it.First + it.Count; ++v)
                        how[static_cast<std::size_t>(v)] = it.Tex ? 2 : 1;
            return how;
        };
        EXPECT_EQ(sent(split), sent(serial)) << option;
        EXPECT_TRUE(std::equal(split.Current_Color(), split.Current_Color() + 4, serial.Current_Color()));
        EXPECT_EQ(split.Current_Tex()[0], serial.Current_Tex()[0]);
    }
}

TEST_F(Vector_Arrows_Test, DieWearArrows) {
    Add_Body(UDIE, 1, -1);
    Model& die = PST.UDIE(1);
    die.V3.XYZ.Alloc(3);
    die.V3.nXYZ = 1;
    const double box[6] = {-5, 5, -5, 5, -5, 5};
    std::copy(box, box + 6, die.Range);
    // Items: position (Val1, 3 each), vector and signed magnitude (Val2, 4 each).
    const double pos[] = {1, 1, 0, 1, 3, 0, 1, -3, 0};
    const double vec[] = {1, 0, 0, -0.5, 0, 0.5, 0, 1, 1, 0, 0, 0.9e-5};
    die.R1.Val1.Alloc(9);
    die.R1.Val2.Alloc(12);
    std::copy(pos, pos + 9, die.R1.Val1.begin());
    std::copy(vec, vec + 12, die.R1.Val2.begin());
    die.R1.nVal = 3;

    // Reference 2, W 3: s = 1.5 returned; item 1 from (1, 1, 0) to (2.5, 1, 0), radii 0.0375 and
    // 0.1125; item 3's magnitude is below 1e-5 x 2.
    double reference = 2;
    Frame_List list;
    GL_PST_Die_Wear_Arrows(*view_, die, 1, 0, "M", 3.0, reference, list);
    EXPECT_DOUBLE_EQ(reference, 1.5);
    EXPECT_TRUE(Tip_At(list, 2.5, 1, 0));
    EXPECT_TRUE(Tip_At(list, 1, 3.75, 0));
    EXPECT_FALSE(Tip_At(list, 2.5, -3, 0));
    Frame_List one;
    reference = 2;
    die.R1.nVal = 1;
    GL_PST_Die_Wear_Arrows(*view_, die, 1, 0, "S", 3.0, reference, one);
    const double tail[3] = {1, 1, 0}, d[3] = {1, 0, 0};
    const Shape s = Measure(one, tail, d);
    EXPECT_NEAR(s.min_a, 0, VECTOR_ARROWS_FLOAT_TOL);
    EXPECT_NEAR(s.max_a, 1.5, VECTOR_ARROWS_FLOAT_TOL);
    EXPECT_NEAR(s.a_of_max_r, 1.05, VECTOR_ARROWS_FLOAT_TOL);
    EXPECT_NEAR(s.max_r, 0.1125, VECTOR_ARROWS_FLOAT_TOL);
    EXPECT_NEAR(s.tail_r, 0.0375, VECTOR_ARROWS_FLOAT_TOL);
    // The colour is that of the magnitude with its sign.
    for (const auto& v : Vertices(one, Frame_Primitive::Triangles)) EXPECT_EQ(v.rgb, Legend_Bytes(-0.5));
    EXPECT_NE(Legend_Bytes(-0.5), Legend_Bytes(0.5));

    // Reference below 1e-5: nothing, and the argument is left alone.
    for (double r : {0.0, 0.9e-5, -3.0}) {
        Frame_List none;
        reference = r;
        GL_PST_Die_Wear_Arrows(*view_, die, 1, 0, "M", 4.0, reference, none);
        EXPECT_EQ(none.Vertex_Count(), 0) << r;
        EXPECT_EQ(reference, r);
    }
    // Another option draws nothing but still returns s.
    Frame_List other;
    reference = 4;
    GL_PST_Die_Wear_Arrows(*view_, die, 1, 0, "X", 2.0, reference, other);
    EXPECT_EQ(other.Vertex_Count(), 0);
    EXPECT_DOUBLE_EQ(reference, 0.5);

    // Lists shorter than the item count: only whole items are drawn.
    die.R1.nVal = 5;
    die.R1.Val2.Alloc(8);
    std::copy(vec, vec + 8, die.R1.Val2.begin());
    Frame_List short_list;
    reference = 2;
    GL_PST_Die_Wear_Arrows(*view_, die, 1, 0, "M", 3.0, reference, short_list);
    EXPECT_TRUE(Tip_At(short_list, 2.5, 1, 0));
    EXPECT_TRUE(Tip_At(short_list, 1, 3.75, 0));
}

// The die-wear arrows of two dies stand on one scale, the run's largest wear that the reader writes
// into every die: an item of magnitude 1 is as long on the die whose own largest item is 1 as on the
// one whose largest is 2.
TEST_F(Vector_Arrows_Test, DieWearArrowsOfTwoDiesShareOneScale) {
    // The last workpiece gives the arrow length W = 3.
    Body({{0, 0, 0, 1, 1, 1.0, 1, 0, 0}}, 0.0, 1.0, 3.0);
    // Items: position (Val1, 3 each), vector and magnitude (Val2, 4 each).
    auto die = [](const std::vector<double>& pos, const std::vector<double>& vec, double largest) {
        Add_Body(UDIE, 1, -1);
        Model& d = PST.UDIE(PST.nUDIE);
        d.V3.XYZ.Alloc(3);
        d.V3.nXYZ = 1;
        const double box[6] = {-5, 5, -5, 5, -5, 5};
        std::copy(box, box + 6, d.Range);
        d.R1.Val1.Alloc(static_cast<int>(pos.size()));
        d.R1.Val2.Alloc(static_cast<int>(vec.size()));
        std::copy(pos.begin(), pos.end(), d.R1.Val1.begin());
        std::copy(vec.begin(), vec.end(), d.R1.Val2.begin());
        d.R1.nVal = static_cast<std::int32_t>(pos.size() / 3);
        d.Value_Min = 0.0;
        d.Value_Max = largest;
        d.Range_Min = 0.0;
        d.Range_Max = 2.0;
    };
    // The step as the die-wear reader leaves it: each die with its own largest value and the run's
    // range.
    Post_Service_Hooks reader;
    reader.Update = [&](char) {
        die({1, 1, 0}, {1, 0, 0, 1}, 1.0);
        die({1, -3, 0, 1, 4, 0}, {1, 0, 0, 1, 2, 0, 0, 2}, 2.0);
    };
    Set_Post_Service_Hooks(reader);
    Pst_Update('R');
    Set_Post_Service_Hooks({});
    PST.Variable = Model_Word(93, 0);
    Frame_List list;
    PST_Draw_Vector_Glyphs(WINDOW, PST_Order_Models(WINDOW), list);
    // s = W / 2 = 1.5 on both dies.
    EXPECT_TRUE(Tip_At(list, 2.5, 1, 0));  // die 1, magnitude 1
    EXPECT_TRUE(Tip_At(list, 2.5, -3, 0)); // die 2, magnitude 1
    EXPECT_TRUE(Tip_At(list, 4, 4, 0));    // die 2, magnitude 2
    EXPECT_FALSE(Tip_At(list, 4, 1, 0));   // die 1 on a scale of its own
}

} // namespace
