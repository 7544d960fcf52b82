// Corner lists of profiles and their clean-up.
#include "model/dxf/dxf_profile_corners.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/dxf/dxf_module.h"
#include "tests/model/dxf_profile_fixture.h"

using namespace dxf_fixture;

namespace {

// Compares x, y and radius of each corner within tol; failure messages count corners from 1, as
// the model's arrays do. ASSERT_EQ needs a void function and leaves only this helper, so the
// calling test carries on after a wrong count.
void Dxf_Profile_Corners_Expect_Corners(const Corner_List& got, const Corner_List& want,
                                        const std::string& what, double tol = 1e-9) {
    // The loop below indexes want by got's size, so differing counts must stop here.
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i)
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[i][k], want[i][k], tol) << what << " corner " << i + 1;
}

// Profile 1 made of the given segments (entity, kind), then oriented and cornered.
void Dxf_Profile_Corners_Build(const std::vector<std::pair<int, int>>& segments) {
    // Entity numbers count separately for each kind: kind 2 refers to the drawing's lines and kind
    // 3 to its arcs, so {1, 2} and {1, 3} are two different entities.
    DXF_Resize_Model(DXF.Model, 1);
    DXF.nModel = 1;
    Model_Profile& pr = DXF.Model(1).Profile;
    int n = static_cast<int>(segments.size());
    pr.Segment_Entity.Alloc(n);
    pr.Segment_Kind.Alloc(n);
    pr.Segment_Aux.Alloc(n);
    pr.nSegment = n;
    for (int i = 1; i <= n; ++i) {
        // The model's arrays count from 1, the vector from 0.
        pr.Segment_Entity(i) = segments[static_cast<std::size_t>(i - 1)].first;
        pr.Segment_Kind(i) = segments[static_cast<std::size_t>(i - 1)].second;
    }
    // Orienting may reorder the segments and negate their kinds, so it has to run before the
    // corners are derived from them.
    Profile_Orient_CCW();
    Profile_Build_Corners();
}

} // namespace

TEST(DxfProfileCorners, WorkedCornerLists) {
    // Half disc: the line's two points, then one rounded corner per 90-degree sub-arc.
    Clear_Drawing();
    Add_Line(-1, 0, 1, 0);
    Add_Arc(0, 0, 1, 0, PI);
    Dxf_Profile_Corners_Build({{1, 2}, {1, 3}});
    // The arc of 180 degrees splits into two of 90, whose end tangents meet at (1, 1) and (-1, 1);
    // both are stored with radius 1. The arc's end (-1, 0) is already the first corner and is not
    // repeated.
    Dxf_Profile_Corners_Expect_Corners(Corners(1), {{-1, 0, 0}, {1, 0, 0}, {1, 1, 1}, {-1, 1, 1}},
                                       "half disc");
    const Model& m = DXF.Model(1);
    // Corner i owns the four entries 4i - 3 to 4i, so corner 2 has 5 to 8. Sharp and rounded
    // corners start with the same values.
    for (int i = 1; i <= m.Line.nLine; ++i) {
        EXPECT_EQ(m.Line.Line_Idx(4 * i - 3), 100);
        EXPECT_EQ(m.Line.Line_Idx(4 * i - 2), 1);
        EXPECT_EQ(m.Line.Line_Idx(4 * i - 1), 0);
        EXPECT_EQ(m.Line.Line_Idx(4 * i), 100);
    }

    // Four quarter arcs (a former circle): the start at 180 degrees, then per quarter a corner at
    // r sqrt 2 from the centre and the quarter's end, except after the last.
    Clear_Drawing();
    // The first quarter runs from (-2, 0) to (0, -2), so its tangents meet at (-2, -2), 2 sqrt 2
    // from the centre.
    for (double a : {PI, 1.5 * PI, 0.0, 0.5 * PI}) Add_Arc(0, 0, 2, a, a + 0.5 * PI);
    Dxf_Profile_Corners_Build({{1, 3}, {2, 3}, {3, 3}, {4, 3}});
    Dxf_Profile_Corners_Expect_Corners(
        Corners(1),
        {{-2, 0, 0}, {-2, -2, 2}, {0, -2, 0}, {2, -2, 2}, {2, 0, 0}, {2, 2, 2}, {0, 2, 0}, {-2, 2, 2}},
        "circle");

    // A square drawn clockwise is reversed and its corners run counter-clockwise.
    Clear_Drawing();
    Add_Line(0, 0, 0, 10);
    Add_Line(0, 10, 10, 10);
    Add_Line(10, 10, 10, 0);
    Add_Line(10, 0, 0, 0);
    Dxf_Profile_Corners_Build({{1, 2}, {2, 2}, {3, 2}, {4, 2}});
    EXPECT_EQ(DXF.Model(1).Profile.Segment_Kind(1), -2);
    EXPECT_EQ(DXF.Model(1).Profile.Segment_Entity(1), 4);
    EXPECT_GT(Twice_Area(Corners(1)), 0);
}

TEST(DxfProfileCorners, SubArcsBelowAndAbove135Degrees) {
    // The limit belongs to the split side: 134 degrees keeps one rounded corner, 135 gives two
    // sub-arcs of 67.5.
    for (auto [degrees, corners] : {std::pair{134.0, 1}, std::pair{135.0, 2}}) {
        Clear_Drawing();
        double a = degrees / 180.0 * PI;
        Add_Arc(0, 0, 1, 0, a);
        // The chord from the arc's end back to (1, 0) closes the loop.
        Add_Line(std::cos(a), std::sin(a), 1, 0);
        Dxf_Profile_Corners_Build({{1, 3}, {1, 2}});
        int rounded = 0;
        for (const auto& c : Corners(1))
            if (c[2] > 0) ++rounded;
        EXPECT_EQ(rounded, corners) << degrees;
    }
}

TEST(DxfProfileCorners, ZeroAreaIsReversed) {
    Clear_Drawing();
    Add_Line(0, 0, 10, 0);
    Add_Line(10, 0, 0, 0);
    Dxf_Profile_Corners_Build({{1, 2}, {2, 2}});
    EXPECT_EQ(DXF.Model(1).Profile.Segment_Entity(1), 2);
    EXPECT_EQ(DXF.Model(1).Profile.Segment_Kind(1), -2);
    EXPECT_EQ(DXF.Model(1).Profile.Segment_Kind(2), -2);
}

// The clean-up's worked cases: the corners before and after Profile_Clean_Corners and
// Profile_Remove_Collinear.
TEST(DxfProfileCorners, CleanUp) {
    struct Case {
        std::string name;
        Corner_List before, after;
    };
    // The merging tolerance grows with the profile: an edge of 0.0005 goes at side 1000 and stays
    // at side 100. A fillet is judged by its turn as well as its radius: 0.001 x 0.05 rad is an
    // arc of only 0.00005, yet it is dropped only when convex. Bunched corners merge pair by pair,
    // not as a mean of three: the first two give (0.000015, 0.000005), and the midpoint of that
    // and (0.00006, 0) is (0.0000375, 0.0000025).
    std::vector<Case> cases = {
        {"doubled corner of a square of side 50 merges at the midpoint",
         {{0, 0, 0}, {0.00005, 0, 0}, {50, 0, 0}, {50, 50, 0}, {0, 50, 0}},
         {{0.000025, 0, 0}, {50, 0, 0}, {50, 50, 0}, {0, 50, 0}}},
        {"notch edge of 0.0005 collapses on a square of side 1000 (its midpoint then lies on a line)",
         {{0, 0, 0}, {500, 0, 0}, {500, 0.0005, 0}, {1000, 0.0005, 0}, {1000, 1000, 0}, {0, 1000, 0}},
         {{0, 0, 0}, {1000, 0.0005, 0}, {1000, 1000, 0}, {0, 1000, 0}}},
        {"the same notch stays on a square of side 100",
         {{0, 0, 0}, {50, 0, 0}, {50, 0.0005, 0}, {100, 0.0005, 0}, {100, 100, 0}, {0, 100, 0}},
         {{0, 0, 0}, {50, 0, 0}, {50, 0.0005, 0}, {100, 0.0005, 0}, {100, 100, 0}, {0, 100, 0}}},
        {"convex fillet of radius 0.001 turning 90 degrees stays",
         {{0, 0, 0}, {50, 0, 0.001}, {50, 50, 0}, {0, 50, 0}},
         {{0, 0, 0}, {50, 0, 0.001}, {50, 50, 0}, {0, 50, 0}}},
        {"convex fillet of radius 0.001 turning 0.05 rad goes",
         {{0, 0, 0}, {25, 0, 0.001}, {50, 25 * std::tan(0.05), 0}, {50, 50, 0}, {0, 50, 0}},
         {{0, 0, 0}, {50, 25 * std::tan(0.05), 0}, {50, 50, 0}, {0, 50, 0}}},
        {"concave fillet of radius 0.001 turning 0.05 rad stays",
         {{0, 0, 0}, {25, 0, 0.001}, {50, -25 * std::tan(0.05), 0}, {50, 50, 0}, {0, 50, 0}},
         {{0, 0, 0}, {25, 0, 0.001}, {50, -25 * std::tan(0.05), 0}, {50, 50, 0}, {0, 50, 0}}},
        {"radius below the tolerance counts as sharp",
         {{0, 0, 0}, {50, 0, 0.00001}, {50.00002, 0.00002, 0}, {50, 50, 0}, {0, 50, 0}},
         {{0, 0, 0}, {50.00001, 0.00001, 0}, {50, 50, 0}, {0, 50, 0}}},
        {"long side drawn in two lines",
         {{0, 0, 0}, {7, 0, 0}, {20, 0, 0}, {20, 10, 0}, {0, 10, 0}},
         {{0, 0, 0}, {20, 0, 0}, {20, 10, 0}, {0, 10, 0}}},
        {"corner folding back goes",
         {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {5, 10, 0}, {0, 10, 0}},
         {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}},
        {"three corners bunched within the tolerance collapse into one",
         {{0, 0, 0}, {0.00003, 0.00001, 0}, {0.00006, 0, 0}, {50, 0, 0}, {50, 50, 0}, {0, 50, 0}},
         {{0.0000375, 0.0000025, 0}, {50, 0, 0}, {50, 50, 0}, {0, 50, 0}}},
        {"tiny triangle loses every corner", {{0, 0, 0}, {0.00001, 0, 0}, {0, 0.00001, 0}}, {}},
    };
    for (const Case& c : cases) {
        Set_Corners(c.before);
        // Merging comes first because it can create collinear corners: the notch's midpoint (500,
        // 0.00025) lies on the line from (0, 0) to (1000, 0.0005) and is left for the second step.
        Profile_Clean_Corners();
        Profile_Remove_Collinear();
        Dxf_Profile_Corners_Expect_Corners(Corners(1), c.after, c.name, 1e-12);
        // Both counts must shrink together, also down to the empty list of the tiny triangle.
        EXPECT_EQ(DXF.Model(1).Profile.nCorner_Flag, DXF.Model(1).Line.nLine) << c.name;
    }
}

// Attributes travel with their corners through the compaction.
TEST(DxfProfileCorners, CompactionKeepsAttributesWithTheirCorners) {
    Set_Corners({{0, 0, 0}, {7, 0, 0}, {20, 0, 0}, {20, 10, 0}, {0, 10, 0}});
    Model& m = DXF.Model(1);
    // Tags the third entry of each corner with 10, 20 and so on, so that a corner that moves can
    // be recognised.
    for (int i = 1; i <= 5; ++i) m.Line.Line_Idx(4 * i - 1) = 10 * i;
    Profile_Remove_Collinear();
    ASSERT_EQ(m.Line.nLine, 4);
    EXPECT_EQ(m.Line.Line_Idx(3), 10);
    // Corner 2 at (7, 0) lies on the bottom side and goes, so the tag 30 of corner 3 moves from
    // entry 11 to entry 7.
    EXPECT_EQ(m.Line.Line_Idx(7), 30);
    EXPECT_EQ(m.Line.Line_Idx(11), 40);
    EXPECT_EQ(m.Line.Line_Idx(15), 50);
}
