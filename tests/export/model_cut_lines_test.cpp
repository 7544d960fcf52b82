/*
 * Checks how segments of a body's iso record become coloured edges of the hidden-line model. A
 * test sets up the view, adds a body with a hand-filled iso record, chooses a variable code and
 * contour mode in PST, runs one or more drivers and reads the result from HDN. Everything passes
 * through global records, so the body and the settings must be in place before a driver runs.
 * Drivers append to HDN, so the expected vertex and edge numbers hold only from a known starting
 * count.
 */
#include "export/model_cut_lines.h"

#include "model_cut_fixture.h"

#include <gtest/gtest.h>

using namespace cut_test;

namespace {

class Model_Cut_Lines : public ::testing::Test {
protected:
    void SetUp() override { Set_Up_View(); }
    void TearDown() override { Reset_All(); }
};

// An iso record with 2 own points and 1 own segment (mark 0), then a section part of 3 points and 3
// segments: (3, 4) marked, (4, 5) unmarked, (5, 3) marked; point values 0, 1, 2, 3, 4.
void Fill_Iso(ISO_Record& iso) {
    ISO_Point_Group& p = iso.Point;
    p.kPoint = 5;
    ISO_Grow_Lines(p, 5);
    for (int i = 1; i <= 5; ++i) {
        // x is the point's own number, so a copied vertex tells which point it came from: an x of
        // 3.0 means point 3.
        p.XYZ(3 * i - 2) = i;
        p.XYZ(3 * i - 1) = 0;
        p.XYZ(3 * i) = 0.5;
        p.Normal(i) = i - 1;
    }
    // The second count is a running end, not a size: the section part is points nPoint + 1 = 3 to
    // nPoint2 = 5, and likewise segments 2 to 4 below.
    p.nPoint = 2;
    p.nPoint2 = 5;
    ISO_Segment_Group& s = iso.Segment;
    s.kSegment = 4;
    ISO_Grow_Segments(s, 4);
    const int ends[4][2] = {{1, 2}, {3, 4}, {4, 5}, {5, 3}};
    // The marked segments carry 1 and 2, and both must be taken: any nonzero mark here counts, not
    // one particular value.
    const int marks[4] = {0, 1, 0, 2};
    for (int k = 1; k <= 4; ++k) {
        s.Ends(2 * k - 1) = ends[k - 1][0];
        s.Ends(2 * k) = ends[k - 1][1];
        s.List1(k) = marks[k - 1];
    }
    s.nSegment = 1;
    s.nSegment2 = 4;
}

int Add_Body_With_Iso(int kind, std::int16_t low, std::int16_t high) {
    const int k = Add_Body(kind, Cube_Section(), low, high);
    ISO_Record_Array& isos = kind == 1 ? ISO.WPCS : (kind == 2 ? ISO.UDIE : ISO.LDIE);
    // Add_Body returns the number of the stage entry, not of the body, so the iso record is found
    // through the entry's Index.
    Fill_Iso(isos(PST.PROC(1).Models(k).Index));
    return k;
}

// Edges added by the four drivers for the shown variable and contour mode.
int Overlay_Edges() {
    const int before = HDN.E2.nEdge;
    // All four run whatever the case, so a driver that should stay idle shows up too: two
    // answering the same case would give 4 edges instead of 2.
    MODL_Cut_Flow_Lines(WINDOW);
    MODL_Cut_Flow_Surfaces(WINDOW);
    MODL_Cut_ISO_Lines(WINDOW);
    MODL_Cut_ISO_Surfaces(WINDOW);
    return HDN.E2.nEdge - before;
}

TEST_F(Model_Cut_Lines, WhichDriverAddsWhat) {
    struct Case {
        const char* name;
        int kind;
        int code, contour;
        std::int16_t high;
        bool facing;
        int edges;
    };
    const Case cases[] = {
        {"iso lines on a workpiece", 1, 20, 2, -1, true, 2},
        {"iso surfaces on a workpiece", 1, 20, 3, -1, true, 2},
        {"fill mode: no iso lines", 1, 20, 0, -1, true, 0},
        {"code 81 not on the workpiece", 1, 81, 2, -1, true, 0},
        {"code 81 on a die", 2, 81, 2, 1, true, 2},
        {"code 82 on a die", 3, 82, 3, 1, true, 2},
        {"other codes not on a die", 2, 20, 2, 1, true, 0},
        {"no iso lines for code 90", 1, 90, 2, -1, true, 0},
        {"front-only body facing away", 1, 20, 2, -1, false, 0},
        {"body drawn both sides, facing away", 1, 20, 2, 1, false, 2},
        {"flow lines", 1, 10, 0, -1, true, 2},
        {"flow surfaces", 1, 11, 0, -1, true, 2},
        {"flow lines on a die: none", 2, 10, 0, 1, true, 0},
    };
    for (const Case& c : cases) {
        // SetUp runs once for the whole table, so each case clears the model again; the checks
        // below read edge 1 and vertex 1.
        Set_Up_View();
        PST.Kind = 3;
        if (!c.facing) Set_Section_Facing_Away();
        Add_Body_With_Iso(c.kind, 3, c.high);
        PST.Variable = c.code;
        PST.Contour_Display = c.contour;
        EXPECT_EQ(Overlay_Edges(), c.edges) << c.name;
        if (c.edges > 0) {
            // Only the section points are copied, renumbered by the 2 own points before them: 3,
            // 4, 5 become 1, 2, 3.
            EXPECT_EQ(HDN.V3.nXYZ, 3) << c.name;
            // Segments (3, 4) and (5, 3) of the section part: vertices 1, 2 and 3, 1.
            EXPECT_EQ(HDN.E2.Edge(1), 1) << c.name;
            EXPECT_EQ(HDN.E2.Edge(2), 2) << c.name;
            EXPECT_EQ(HDN.E2.Edge(3), 3) << c.name;
            EXPECT_DOUBLE_EQ(HDN.V3.XYZ(1), 3.0) << c.name;
        }
    }
}

TEST_F(Model_Cut_Lines, ColoursOfIsoAndFlowSegments) {
    Add_Body_With_Iso(1, 3, -1);
    ISO_Record& iso = ISO.WPCS(1);
    // Map 3 (blue .. red) over 0 .. 4: the mean values 2.5 and 3 of the marked segments.
    Color_Map_Current = 3;
    Color_Map[3].Stop[1] = 0;
    Color_Map[3].Stop[5] = 4;
    Color_Set_Defaults(2);
    PST.Variable = 20;
    PST.Contour_Display = 2;
    MODL_Cut_ISO_Lines(WINDOW);
    ASSERT_EQ(HDN.E2.nEdge, 2);
    // Segment (3, 4) has point values 2 and 3, mean 2.5, which lies halfway to full red. Segment
    // (5, 3) has 4 and 2, mean 3, where red has reached 255.
    const std::uint8_t first[3] = {HDN.E2.Edge_RGB(1), HDN.E2.Edge_RGB(2), HDN.E2.Edge_RGB(3)};
    EXPECT_EQ(first[0], 128); // 0.5 * 255 rounded half up
    EXPECT_EQ(first[1], 255);
    EXPECT_EQ(first[2], 0);
    EXPECT_EQ(HDN.E2.Edge_RGB(4), 255);

    // Flow surfaces: black becomes cyan under the cut-away view with "Show Only &Section Data";
    // 0.001 is not black; flow lines keep black.
    iso.Segment.Value(4) = 0.0005;
    // Value holds three numbers a segment, so 4 and 10 start segments 2 and 4, the marked ones.
    // The second keeps its own colour, yet 0.001 * 255 still rounds to 0.
    iso.Segment.Value(10) = 0.001;
    PST.Kind = 3;
    PST.Cut_Section_Only = 1;
    PST.Contour_Display = 0;
    PST.Variable = 11;
    HDN_Clear(HDN);
    MODL_Cut_Flow_Surfaces(WINDOW);
    ASSERT_EQ(HDN.E2.nEdge, 2);
    EXPECT_EQ(HDN.E2.Edge_RGB(1), 0);
    EXPECT_EQ(HDN.E2.Edge_RGB(2), 255);
    EXPECT_EQ(HDN.E2.Edge_RGB(3), 255);
    EXPECT_EQ(HDN.E2.Edge_RGB(4), 0);
    EXPECT_EQ(HDN.E2.Edge_RGB(5), 0);
    PST.Variable = 10;
    HDN_Clear(HDN);
    MODL_Cut_Flow_Lines(WINDOW);
    ASSERT_EQ(HDN.E2.nEdge, 2);
    // Green tells the two apart: cyan would give 255 here, black gives 0.
    EXPECT_EQ(HDN.E2.Edge_RGB(2), 0);
}

TEST_F(Model_Cut_Lines, TwoDimensionalFlowLinesAreTheBodysOwn) {
    Add_Body_With_Iso(1, 3, -1);
    PST.Kind = 2;
    PST.Variable = 10;
    // A vertex already present makes the renumbering visible: own points 1 and 2 become vertices 2
    // and 3, and XYZ(4) is the x of vertex 2.
    Add_Vertex(0, 0, 0);
    MODL_Cut_Flow_Lines(WINDOW);
    // The own part: 2 points and its 1 segment, unmarked but taken, in black.
    EXPECT_EQ(HDN.V3.nXYZ, 3);
    ASSERT_EQ(HDN.E2.nEdge, 1);
    EXPECT_EQ(HDN.E2.Edge(1), 2);
    EXPECT_EQ(HDN.E2.Edge(2), 3);
    EXPECT_DOUBLE_EQ(HDN.V3.XYZ(4), 1.0);
}

TEST_F(Model_Cut_Lines, EmptyOrFullRecordsAddNothing) {
    Add_Body_With_Iso(1, 3, -1);
    PST.Variable = 20;
    PST.Contour_Display = 2;
    ISO_Record& iso = ISO.WPCS(1);
    iso.Segment.List1(2) = iso.Segment.List1(4) = 0; // no marked section segment
    MODL_Cut_ISO_Lines(WINDOW);
    EXPECT_EQ(HDN.E2.nEdge, 0);
    EXPECT_EQ(HDN.V3.nXYZ, 0);
    // The mark is put back so that the empty range alone explains why nothing is added.
    iso.Segment.List1(2) = 1;
    iso.Segment.nSegment2 = iso.Segment.nSegment; // no section segment at all
    MODL_Cut_ISO_Lines(WINDOW);
    EXPECT_EQ(HDN.E2.nEdge, 0);
}

} // namespace
