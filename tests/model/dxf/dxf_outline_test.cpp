/*
 * Feeds corner lists, given as x, y, radius triples, through Outline_Profile into
 * DXF_Add_Model_Points and checks the lines, arcs and polyline loop that land in a DXF_Record.
 * Line and Arc cut one entity out of the record's flat data, and Dxf_Outline_Expect_Near compares
 * it with coordinates worked out by hand. Indexes are 1-based throughout, and the entity counts
 * are asserted before entities are read. Most tests start with an empty record; the append test
 * calls the function repeatedly on one record, so its expected numbers build on the earlier calls.
 */
#include "model/dxf/dxf_outline.h"

#include "base/vector.h"
#include "tests/model/dxf_outline_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

std::vector<double> Line(const DXF_Record& d, int i) {
    return {d.Line.Data.At(6 * (i - 1) + 1), d.Line.Data.At(6 * i + 1)};
}
// An arc takes nine values: centre, radius, start angle, end angle and normal. Arc 2 covers
// elements 10 to 18.
std::vector<double> Arc(const DXF_Record& d, int i) {
    return {d.Arc.Data.At(9 * (i - 1) + 1), d.Arc.Data.At(9 * i + 1)};
}

void Dxf_Outline_Expect_Near(const std::vector<double>& got, const std::vector<double>& want,
                             double tol = 1e-12) {
    // A size mismatch ends this helper before the loop can index past the shorter vector, but the
    // calling test carries on.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], want[k], tol) << "value " << k + 1;
}

} // namespace

TEST(DXF_Add_Model_Points, SharpCornersGiveLinesInOutlineOrder) {
    struct Case {
        const char* name;
        std::vector<double> corners;
        std::vector<std::vector<double>> lines;
    };
    const Case cases[] = {
        {"square",
         {0, 0, 0, 10, 0, 0, 10, 10, 0, 0, 10, 0},
         {{0, 0, 0, 10, 0, 0}, {10, 0, 0, 10, 10, 0}, {10, 10, 0, 0, 10, 0}, {0, 10, 0, 0, 0, 0}}},
        {"last corner repeats the first",
         {0, 0, 0, 10, 0, 0, 10, 10, 0, 0, 10, 0, 0, 0, 0},
         {{0, 0, 0, 10, 0, 0}, {10, 0, 0, 10, 10, 0}, {10, 10, 0, 0, 10, 0}, {0, 10, 0, 0, 0, 0}}},
        {"two corners closer than the tolerance",
         {0, 0, 0, 10, 0, 0, 10, 0.00005, 0, 10, 10, 0},
         {{0, 0, 0, 10, 0, 0}, {10, 0, 0, 10, 10, 0}, {10, 10, 0, 0, 0, 0}}},
        // The threshold is 1e-4 of the size 10: 0.00099 is no rounding.
        {"radius just below the threshold",
         {0, 0, 0, 10, 0, 0.00099, 10, 10, 0},
         {{0, 0, 0, 10, 0, 0}, {10, 0, 0, 10, 10, 0}, {10, 10, 0, 0, 0, 0}}},
        // Rounded corners whose edges run on in one line or double back have no tangent arc.
        {"rounded corners on straight and reversing edges",
         {0, 0, 0, 5, 0, 2, 10, 0, 0, 10, 10, 0, 10, 15, 1, 10, 12, 0, 0, 10, 0},
         {{0, 0, 0, 5, 0, 0},
          {5, 0, 0, 10, 0, 0},
          {10, 0, 0, 10, 10, 0},
          {10, 10, 0, 10, 15, 0},
          {10, 15, 0, 10, 12, 0},
          {10, 12, 0, 0, 10, 0},
          {0, 10, 0, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DXF_Record d;
        DXF_Add_Model_Points(Outline_Profile(c.corners), d);
        EXPECT_EQ(d.Arc.nArc, 0);
        ASSERT_EQ(d.Line.nLine, static_cast<int>(c.lines.size()));
        // Indexing c.lines is in range only because the line count was asserted against its size
        // just above.
        for (int i = 1; i <= d.Line.nLine; ++i) {
            SCOPED_TRACE(i);
            Dxf_Outline_Expect_Near(Line(d, i), c.lines[i - 1]);
            // New lines must carry mark 0, the value that chaining takes as free.
            EXPECT_EQ(d.Line.Used(i), 0);
        }
    }
}

TEST(DXF_Add_Model_Points, RoundedCornersGiveTangentArcsBetweenTheLines) {
    DXF_Record d;
    DXF_Add_Model_Points(Outline_Profile({0, 0, 1, 10, 0, 1, 10, 10, 1, 0, 10, 1}), d);
    ASSERT_EQ(d.Arc.nArc, 4);
    ASSERT_EQ(d.Line.nLine, 4);
    // Counter-clockwise arcs of radius 1; the first line runs from corner 1's arc to corner 2's.
    Dxf_Outline_Expect_Near(Arc(d, 1), {1, 1, 0, 1, PI_R8, 1.5 * PI_R8, 0, 0, 1});
    // The end angle is 2 pi, not 0, so that it stays above the start; the next arc begins at 0 for
    // the same direction.
    Dxf_Outline_Expect_Near(Arc(d, 2), {9, 1, 0, 1, 1.5 * PI_R8, 2 * PI_R8, 0, 0, 1});
    Dxf_Outline_Expect_Near(Arc(d, 3), {9, 9, 0, 1, 0, 0.5 * PI_R8, 0, 0, 1});
    Dxf_Outline_Expect_Near(Arc(d, 4), {1, 9, 0, 1, 0.5 * PI_R8, PI_R8, 0, 0, 1});
    Dxf_Outline_Expect_Near(Line(d, 1), {1, 0, 0, 9, 0, 0});
    Dxf_Outline_Expect_Near(Line(d, 2), {10, 1, 0, 10, 9, 0});
    Dxf_Outline_Expect_Near(Line(d, 3), {9, 10, 0, 1, 10, 0});
    // The closing line ends at (0, 1), where arc 1 starts at angle pi, so the loop has no gap.
    Dxf_Outline_Expect_Near(Line(d, 4), {0, 9, 0, 0, 1, 0});
}

TEST(DXF_Add_Model_Points, ConcaveCornerIsRoundedClockwiseAlongTheOutline) {
    // An L whose inner corner (5, 5) turns right with radius 2.
    DXF_Record d;
    DXF_Add_Model_Points(Outline_Profile({0, 0, 0, 10, 0, 0, 10, 5, 0, 5, 5, 2, 5, 10, 0, 0, 10, 0}), d);
    ASSERT_EQ(d.Arc.nArc, 1);
    // Centre (7, 7); the arc is stored counter-clockwise from the outgoing to the incoming tangent.
    Dxf_Outline_Expect_Near(Arc(d, 1), {7, 7, 0, 2, PI_R8, 1.5 * PI_R8, 0, 0, 1});
    ASSERT_EQ(d.Line.nLine, 6);
    Dxf_Outline_Expect_Near(Line(d, 2), {10, 0, 0, 10, 5, 0});
    // The edge towards (5, 5) is cut short by the tangent length, 2 for a right angle with radius
    // 2, which gives x = 5 + 2 = 7.
    Dxf_Outline_Expect_Near(Line(d, 3), {10, 5, 0, 7, 5, 0}); // to the entry at 3/2 pi
    Dxf_Outline_Expect_Near(Line(d, 4), {5, 7, 0, 5, 10, 0}); // from the exit at pi
    // The outline is one closed loop in outline order, its arc run clockwise.
    ASSERT_EQ(d.PLine.nPLine, 1);
    EXPECT_EQ(d.PLine.First_Member(1), 1);
    ASSERT_EQ(d.PLine.Member_Count(1), 7);
    // The sign of a member gives its direction: -1 is arc 1 run against its stored
    // counter-clockwise sense. Lines and arcs are numbered separately, so the kind, 2 for a line
    // and 3 for an arc, tells member 1 from member -1's entity.
    const double members[7] = {1, 2, 3, -1, 4, 5, 6};
    const int kinds[7] = {2, 2, 2, 3, 2, 2, 2};
    for (int m = 1; m <= 7; ++m) {
        EXPECT_EQ(d.PLine.Member(m), members[m - 1]) << m;
        EXPECT_EQ(d.PLine.Member_Kind(m), kinds[m - 1]) << m;
    }
}

TEST(DXF_Add_Model_Points, AppendsBehindTheRecordsLinesAndArcsAndDropsTheRest) {
    DXF_Record d;
    d.Line.nLine = 1;
    d.Arc.nArc = 1;
    d.Point.nPoint = 2;
    d.Circle.nCircle = 1;
    d.Layer.nLayer = 1;
    DXF_Allocate_Entities(d);
    d.Line.Data(1) = 42;
    d.Line.Used(1) = 1;
    d.Arc.Data(4) = 7;

    DXF_Record untouched = d;
    // A model without an outline leaves the record alone: even the points and layers, which a real
    // outline drops, keep their counts.
    DXF_Add_Model_Points(Model{}, d);
    EXPECT_EQ(d.Line.nLine, 1);
    EXPECT_EQ(d.Point.nPoint, 2);
    EXPECT_EQ(d.Layer.nLayer, 1);

    DXF_Add_Model_Points(Outline_Profile({0, 0, 0, 10, 0, 0, 10, 10, 0}), d);
    DXF_Add_Model_Points(Outline_Profile({20, 0, 0, 30, 0, 1, 30, 10, 0}), d);
    EXPECT_EQ(d.Point.nPoint + d.Circle.nCircle + d.Layer.nLayer, 0);
    EXPECT_EQ(d.Line.Data(1), 42);
    EXPECT_EQ(d.Line.Used(1), 1);
    EXPECT_EQ(d.Arc.Data(4), 7);
    ASSERT_EQ(d.Line.nLine, 1 + 3 + 3);
    ASSERT_EQ(d.Arc.nArc, 2);
    Dxf_Outline_Expect_Near(Line(d, 2), {0, 0, 0, 10, 0, 0});
    EXPECT_EQ(Line(d, 5)[0], 20.0);
    EXPECT_EQ(Arc(d, 2)[3], 1.0);
    // One loop per outline, behind each other.
    ASSERT_EQ(d.PLine.nPLine, 2);
    // Members of all loops share one list. The first triangle fills places 1 to 3, so the second
    // loop starts at 4 and holds three lines and one arc.
    EXPECT_EQ(d.PLine.First_Member(2), 4);
    EXPECT_EQ(d.PLine.Member_Count(2), 4);
    EXPECT_EQ(d.PLine.Member(4 + 1), 2.0); // the second outline's arc, counter-clockwise
    for (int i = 2; i <= d.Line.nLine; ++i) EXPECT_EQ(d.Line.Used(i), 0);
}

TEST(DXF_Add_Model_Points, ZeroRadiusStaysSharpWhenTheBoxIsNotSet) {
    Model m = Outline_Profile({0, 0, 0, 10, 0, 0, 10, 10, 0});
    // The radius threshold scales with the size, so a size of 0 leaves no margin above a radius of
    // 0. Such corners must still count as sharp.
    for (double& r : m.Range) r = 0;
    DXF_Record d;
    DXF_Add_Model_Points(m, d);
    EXPECT_EQ(d.Arc.nArc, 0);
    EXPECT_EQ(d.Line.nLine, 3);
}
