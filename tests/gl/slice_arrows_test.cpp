// Arrow glyphs on the slice: the glyph length from the workpiece's size and element count, which
// nodes get an arrow, its length, colour and culling, and when the pass runs at all.
#include "slice_fixture.h"

#include "gl/slice_arrows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace slice_test;

class Slice_Arrows_Test : public ::testing::Test {
protected:
    void SetUp() override { view_ = &Set_Up_View(); }
    void TearDown() override { Reset_All(); }

    // The workpiece (the last one decides the glyph length) with its volume and element counts.
    Model& Workpiece(double volume, int tetrahedra, int hexahedra) {
        if (PST.nWPCS == 0) Add_Body(WPCS, 1, -1);
        Model& b = PST.WPCS(PST.nWPCS);
        b.Volume = volume;
        b.T4.nPoly = tetrahedra;
        b.H8.nPoly = hexahedra;
        return b;
    }

    Window_View* view_ = nullptr;
};

// The largest x of the emitted triangles: the tip of arrows along +x.
double Max_X(const Frame_List& list) {
    double x = -1e300;
    for (const auto& v : Vertices(list, Frame_Primitive::Triangles)) x = std::max(x, v.x);
    return x;
}

TEST_F(Slice_Arrows_Test, GlyphLengthFromSizeElementsAndMirrorCopies) {
    struct Case {
        const char* what;
        std::int32_t kind, variable, n_max, mirror_on, copies;
        double volume;
        int tetra, hexa;
        double symbol;
        double expected; // < 0: no arrows
    };
    const double big = 1e6;
    const Case cases[] = {
        {"2-D: volume 300 gives 1", 2, 20, 0, 0, 0, 300, 0, 0, big, 1.0},
        {"2-D die result", -2, 20, 0, 0, 0, 1200, 0, 0, big, 2.0},
        {"2-D clockwise profile (negative area)", 2, 20, 0, 0, 0, -300, 0, 0, big, 1.0},
        {"3-D: m 1, 50000 elements", 3, 20, 1, 0, 0, 50000, 50000, 0, big, 1.0},
        {"3-D: hexahedra when no tetrahedra", -3, 20, 1, 0, 0, 50000, 0, 12500, big, 2.0},
        {"3-D: mirror shown, 2 copies halve E", 3, 20, 2, 1, 2, 25000, 100000, 0, big, std::sqrt(0.5)},
        {"3-D: mirror shown, copy count 0 taken as 1", 3, 20, 2, 1, 0, 25000, 50000, 0, big, std::sqrt(0.5)},
        {"3-D: mirror shown, copy count -3 taken as 1", 3, 20, 2, 1, -3, 25000, 50000, 0, big,
         std::sqrt(0.5)},
        {"3-D: mirror off ignores the copy count", 3, 20, 2, 0, 0, 25000, 50000, 0, big, std::sqrt(0.5)},
        {"3-D: nMax 0 with elements takes the cap", 3, 20, 0, 0, 0, 50000, 10, 0, 0.1, 1.5},
        {"3-D: nMax negative and no elements gives 0", 3, 20, -4, 0, 0, 50000, 0, 0, big, 0.0},
        {"code 12 doubles before the cap", 3, 12, 1, 0, 0, 50000, 50000, 0, big, 2.0},
        {"code -12 counts as 12", 3, static_cast<std::uint16_t>(-12), 1, 0, 0, 50000, 50000, 0, big, 2.0},
        {"cap 15 x Symbol_Size", 3, 12, 1, 0, 0, 50000, 50000, 0, 0.1, 1.5},
        {"unknown analysis kind", 0, 20, 1, 0, 0, 50000, 50000, 0, big, -1},
    };
    for (const Case& c : cases) {
        PST.Kind = c.kind;
        PST.Variable = c.variable;
        PST.Mirror.nMax = c.n_max;
        PST.Mirror.On = c.mirror_on;
        PST.Mirror.WPCS = Model_Word(0, static_cast<std::int16_t>(c.copies));
        Symbol_Size = c.symbol;
        Workpiece(c.volume, c.tetra, c.hexa);
        double length = -7;
        const bool ok = PST_Section_Glyph_Length(length);
        EXPECT_EQ(ok, c.expected >= 0) << c.what;
        EXPECT_TRUE(std::isfinite(length)) << c.what;
        if (ok) {
            EXPECT_NEAR(length, c.expected, 1e-12) << c.what;
        }
    }
    // No workpiece body: no length.
    Reset_All();
    double length = 0;
    EXPECT_FALSE(PST_Section_Glyph_Length(length));
}

TEST_F(Slice_Arrows_Test, ArrowLengthColourAndSizeFollowTheValue) {
    Model& body = Workpiece(0, 0, 0);
    body.Value_Min = -0.25;
    body.Value_Max = 0.5;
    CUT_Section s;
    // Two nodes with vectors along +x, values 0.5 (the largest) and 0.25.
    Fill_Section(s, {{0, 0, 0, 1, 0.5, 1, 0, 0}, {0, 5, 0, 1, 0.25, 1, 0, 0}}, 1);
    Frame_List both;
    GL_Section_Arrows(*view_, s, body, 1, -1, "M", 4.0, both);
    // f = L / vmax = 8: both tips at x = 8 |D| = 8.
    EXPECT_NEAR(Max_X(both), 8.0, 1e-6);
    const auto v = Vertices(both, Frame_Primitive::Triangles);
    ASSERT_FALSE(v.empty());
    EXPECT_EQ(v.front().rgb, Legend_Bytes(0.5));
    EXPECT_EQ(v.back().rgb, Legend_Bytes(0.25));
    // The head radius 0.15 |v| f: 0.6 for the first arrow (its y extent about the node at y = 0).
    double y_max = -1e300;
    for (const auto& p : v)
        if (p.y < 2.5) y_max = std::max(y_max, p.y);
    EXPECT_LE(y_max, 0.6 + 1e-6);
    EXPECT_GT(y_max, 0.6 * std::cos(3.141592653589793 / 32) - 1e-6);
    // "S" draws the same, any other option nothing.
    Frame_List s_list, other;
    GL_Section_Arrows(*view_, s, body, 1, -1, "S", 4.0, s_list);
    GL_Section_Arrows(*view_, s, body, 1, -1, "X", 4.0, other);
    EXPECT_EQ(s_list.Vertex, both.Vertex);
    EXPECT_TRUE(other.Vertex.empty());
}

// A section point without a value (NaN, +inf, -inf: next to a node without one) gets no arrow, even
// with a vector of its own; the point beside it the arrow it gets alone.
TEST_F(Slice_Arrows_Test, PointsWithoutAValueGetNoArrow) {
    Model& body = Workpiece(0, 0, 0);
    body.Value_Min = 0.0;
    body.Value_Max = 0.5;
    CUT_Section alone;
    Fill_Section(alone, {{0, 0, 0, 1, 0.5, 1, 0, 0}}, 1);
    Frame_List reference;
    GL_Section_Arrows(*view_, alone, body, 1, -1, "M", 4.0, reference);
    ASSERT_FALSE(reference.Vertex.empty());
    for (const double none : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        SCOPED_TRACE(none);
        CUT_Section s;
        Fill_Section(s, {{0, 0, 0, 1, 0.5, 1, 0, 0}, {0, 5, 0, 1, none, 1, 0, 0}}, 1);
        Frame_List list;
        GL_Section_Arrows(*view_, s, body, 1, -1, "M", 4.0, list);
        EXPECT_EQ(list.Vertex, reference.Vertex);
    }
}

TEST_F(Slice_Arrows_Test, NodesDrawnByKindDisplayModeAndThreshold) {
    Model& body = Workpiece(0, 0, 0);
    body.Value_Max = 1.0;
    // One arrow alone gives the vertex count of an arrow.
    CUT_Section single;
    Fill_Section(single, {{0, 0, 0, 1, 1.0, 0, 1, 0}}, 1);
    Frame_List reference;
    GL_Section_Arrows(*view_, single, body, 1, -1, "M", 1.0, reference);
    const int per_arrow = reference.Vertex_Count();
    ASSERT_GT(per_arrow, 0);

    // Kinds 2, 1, 0, -1 at value 1; kind 1 at 0.00099 (below 0.1 % of the largest) and at 0.001.
    CUT_Section s;
    Fill_Section(s,
                 {{0, 0, 0, 2, 1.0, 0, 1, 0},
                  {1, 0, 0, 1, 1.0, 0, 1, 0},
                  {2, 0, 0, 0, 1.0, 0, 1, 0},
                  {3, 0, 0, -1, 1.0, 0, 1, 0},
                  {4, 0, 0, 1, 0.00099, 0, 1, 0},
                  {5, 0, 0, 1, -0.001, 0, 1, 0}},
                 1);
    struct Case {
        const char* what;
        std::int32_t mode, transparency;
        int arrows;
    };
    const Case cases[] = {
        {"shaded opaque: kind 1 and above", 1, -1, 3},
        {"transparency 0 is opaque", 3, 0, 3},
        {"outline mode 4: kind 0 too", 4, -1, 4},
        {"transparent: kind 0 too", 1, 1, 4},
    };
    for (const Case& c : cases) {
        Frame_List list;
        GL_Section_Arrows(*view_, s, body, c.mode, c.transparency, "M", 1.0, list);
        EXPECT_EQ(list.Vertex_Count(), c.arrows * per_arrow) << c.what;
    }

    // A body whose values stay below 0.001 gets none.
    body.Value_Min = -0.0009;
    body.Value_Max = 0.0009;
    Frame_List flat;
    GL_Section_Arrows(*view_, s, body, 4, 1, "M", 1.0, flat);
    EXPECT_TRUE(flat.Vertex.empty());
}

TEST_F(Slice_Arrows_Test, ArrowsBesideTheViewAreLeftOut) {
    Model& body = Workpiece(0, 0, 0);
    body.Value_Max = 1.0;
    struct Case {
        const char* what;
        double tail_x, dx;
        bool drawn;
    };
    // L = 5 and vmax = 1: the tip lies at tail + 5 D. The view spans -10 .. 10.
    const Case cases[] = {
        {"tail and tip right of the view", 12, 1, false},
        {"tail and tip left of the view", -30, 1, false},
        {"tail outside, tip inside", 12, -1, true},
        {"crossing the whole view", -12, 5, true},
        {"inside", 0, 1, true},
    };
    for (const Case& c : cases) {
        CUT_Section s;
        Fill_Section(s, {{c.tail_x, 0, 0, 1, 1.0, c.dx, 0, 0}}, 1);
        Frame_List list;
        GL_Section_Arrows(*view_, s, body, 1, -1, "M", 5.0, list);
        EXPECT_EQ(!list.Vertex.empty(), c.drawn) << c.what;
    }
}

TEST_F(Slice_Arrows_Test, PassRunsOnlyForVectorCodesInFillModes) {
    Model& body = Workpiece(50000, 50000, 0);
    PST.Mirror.nMax = 1;
    body.Value_Max = 1.0;
    Fill_Section(Section(WPCS, 1), {{0, 0, 0, 1, 1.0, 1, 0, 0}}, 1);
    struct Case {
        const char* what;
        std::int32_t variable, contour_mode, slider;
        bool drawn;
    };
    const Case cases[] = {
        {"principal stress 68, continuous fill", 68, 0, 0, true},
        {"principal stress 68, banded fill", 68, 1, 0, true},
        {"68 with contour lines", 68, 2, 0, false},
        {"68 with iso surfaces", 68, 3, 0, false},
        {"code 31", 31, 0, 0, false},
        {"code -12", static_cast<std::uint16_t>(-12), 0, 0, true},
        {"code 28", 28, 0, 0, true},
        {"slider dragged", 68, 0, 5, false},
    };
    for (const Case& c : cases) {
        PST.Variable = c.variable;
        PST.Contour_Display = c.contour_mode;
        PST.Cut_Slider_Code = c.slider;
        Frame_List list;
        PST_Draw_Section_Glyphs(WINDOW, list);
        EXPECT_EQ(!list.Vertex.empty(), c.drawn) << c.what;
        if (!c.drawn) {
            EXPECT_TRUE(list.Items.empty()) << c.what;
            continue;
        }
        // Depth test, lighting and smooth shading around the arrows, all off again after them.
        const Final_State s = State_After(list);
        EXPECT_FALSE(s.depth) << c.what;
        EXPECT_FALSE(s.lighting) << c.what;
        EXPECT_FALSE(s.smooth) << c.what;
        EXPECT_EQ(list.Items.front().What, Frame_Item::Kind::Enable) << c.what;
    }
}

TEST_F(Slice_Arrows_Test, MirrorCopyCountZeroDrawsFiniteArrows) {
    // The mirror display on with a workpiece copy count of 0: the arrows keep the length of one copy.
    Model& body = Workpiece(25000, 50000, 0);
    body.Value_Max = 1.0;
    PST.Mirror.nMax = 2;
    PST.Variable = 68;
    Fill_Section(Section(WPCS, 1), {{0, 0, 0, 1, 1.0, 1, 0, 0}}, 1);
    PST.Mirror.On = 1;
    PST.Mirror.WPCS = Model_Word(0, 0);
    Frame_List zero;
    PST_Draw_Section_Glyphs(WINDOW, zero);
    PST.Mirror.WPCS = Model_Word(0, 1);
    Frame_List one;
    PST_Draw_Section_Glyphs(WINDOW, one);
    ASSERT_FALSE(zero.Vertex.empty());
    for (double x : zero.Vertex) EXPECT_TRUE(std::isfinite(x));
    EXPECT_NEAR(Max_X(zero), std::sqrt(0.5), 1e-6);
    EXPECT_EQ(zero.Vertex, one.Vertex);
}

TEST_F(Slice_Arrows_Test, EntriesWithoutSectionOrBodyAreSkipped) {
    Model& body = Workpiece(50000, 50000, 0);
    PST.Mirror.nMax = 1;
    PST.Variable = 68;
    body.Value_Max = 1.0;
    // A die with nodes and values, then hide or empty it.
    const int die = Add_Body(UDIE, 1, -1);
    Body(UDIE, die).Value_Max = 1.0;
    Fill_Section(Section(UDIE, die), {{0, 0, 0, 1, 1.0, 1, 0, 0}}, 1);
    Frame_List shown;
    PST_Draw_Section_Glyphs(WINDOW, shown);
    EXPECT_GT(shown.Vertex_Count(), 0); // the workpiece's section is empty: the die's arrow

    PST.PROC(1).Models(2).Display_Word = Model_Word(-1, -1);
    Frame_List hidden;
    PST_Draw_Section_Glyphs(WINDOW, hidden);
    EXPECT_TRUE(hidden.Vertex.empty());

    PST.PROC(1).Models(2).Display_Word = Model_Word(1, -1);
    PST.PROC(1).Models(2).Index = 2; // beyond the CUT and PST upper-die arrays
    Frame_List beyond;
    PST_Draw_Section_Glyphs(WINDOW, beyond);
    EXPECT_TRUE(beyond.Vertex.empty());
}

} // namespace
