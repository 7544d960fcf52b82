// Profiles built from small drawings: which profiles, corners and entity marks a drawing gives.
#include "model/dxf/dxf_profile_build.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/dxf/dxf_chain.h"
#include "model/dxf/dxf_module.h"
#include "platform/log.h"
#include "tests/model/dxf_profile_fixture.h"

using namespace dxf_fixture;

namespace {

// Marks in entity order: 1 for a line taken into a profile. In an open chain each segment but the
// last gets -10, and the last gets -2 when run forward or -1 when run reversed.
std::vector<int> Line_Marks() {
    std::vector<int> m;
    for (int i = 1; i <= DXF.Line.nLine; ++i) m.push_back(DXF.Line.Used(i));
    return m;
}

// Also covers the arcs that the build makes out of circles, so a drawing of one circle yields four
// marks.
std::vector<int> Arc_Marks() {
    std::vector<int> m;
    for (int i = 1; i <= DXF.Arc.nArc; ++i) m.push_back(DXF.Arc.Used(i));
    return m;
}

// Corners are x, y, radius triples compared place by place, so the same loop started at another
// corner fails.
void Expect_Corners(const Corner_List& got, const Corner_List& want, const std::string& what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i)
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[i][k], want[i][k], 1e-9) << what << " corner " << i + 1;
}

// The segments of profile p as (entity, kind) pairs.
std::vector<std::pair<int, int>> Segments(int p) {
    const Model_Profile& pr = DXF.Model(p).Profile;
    std::vector<std::pair<int, int>> s;
    // The entity number counts within lines or within arcs, so it means nothing without its kind:
    // 2 for a line, 3 for an arc, negative when run reversed.
    for (int i = 1; i <= pr.nSegment; ++i) s.emplace_back(pr.Segment_Entity(i), pr.Segment_Kind(i));
    return s;
}

// Empty corners or arc_marks mean "not checked", but line_marks is compared in every case, so an
// empty list there demands a drawing without lines.
struct Drawing_Case {
    std::string name;
    // Drawing is deferred because the Add_ calls fill the shared DXF record, which has to be
    // cleared before each case.
    std::function<void()> draw;
    int profiles;
    Corner_List corners; // of profile 1 (when given)
    std::vector<int> line_marks;
    std::vector<int> arc_marks; // checked when given
};

} // namespace

TEST(DxfProfileBuild, SmallDrawings) {
    const double r2 = 2.0;
    std::vector<Drawing_Case> cases = {
        {"square of lines",
         [] { Add_Square(0, 0, 10); },
         1,
         {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}},
         {1, 1, 1, 1},
         {}},
        {"rounded rectangle of lines and arcs",
         [] {
             Add_Line(2, 0, 18, 0);
             // An end angle below the start wraps through 2 pi: this quarter runs from (18, 0) to
             // (20, 2). In the profile it becomes the corner (20, 0) with radius 2, where the two
             // neighbouring lines would meet.
             Add_Arc(18, 2, 2, 1.5 * PI, 0);
             Add_Line(20, 2, 20, 8);
             Add_Arc(18, 8, 2, 0, 0.5 * PI);
             Add_Line(18, 10, 2, 10);
             Add_Arc(2, 8, 2, 0.5 * PI, PI);
             Add_Line(0, 8, 0, 2);
             Add_Arc(2, 2, 2, PI, 1.5 * PI);
         },
         1,
         {{20, 0, r2}, {20, 10, r2}, {0, 10, r2}, {0, 0, r2}},
         {1, 1, 1, 1},
         {1, 1, 1, 1}},
        {"circle",
         [] { Add_Circle(0, 0, 5); },
         1,
         {{-5, -5, 5}, {5, -5, 5}, {5, 5, 5}, {-5, 5, 5}},
         {},
         {1, 1, 1, 1}},
        {"circle drawn along -z: centre mirrored",
         [] { Add_Circle(5, 0, 1, -1); },
         1,
         {{-6, -1, 1}, {-4, -1, 1}, {-4, 1, 1}, {-6, 1, 1}},
         {},
         {1, 1, 1, 1}},
        {"circle of radius 0", [] { Add_Circle(0, 0, 0); }, 0, {}, {}, {}},
        {"closed polyline with a bulge",
         [] {
             Add_Line(0, 0, 10, 0);
             // A half turn has no single tangent corner, since its end tangents are parallel. It
             // is given as two quarter corners, (15, 0) and (15, 10), each with radius 5.
             Add_Arc(10, 5, 5, 1.5 * PI, 0.5 * PI);
             Add_Line(10, 10, 0, 10);
             Add_Line(0, 10, 0, 0);
             Add_PLine({{1, 2}, {1, 3}, {2, 2}, {3, 2}});
         },
         1,
         {{0, 0, 0}, {15, 0, 5}, {15, 10, 5}, {0, 10, 0}},
         {1, 1, 1},
         {1}},
        {"open chain (U of three lines)",
         [] {
             Add_Line(0, 10, 0, 0);
             Add_Line(0, 0, 10, 0);
             // The chain ends at (10, 10), a distance of 10 from its start (0, 10), so it stays
             // open and this last line gets -2.
             Add_Line(10, 0, 10, 10);
         },
         0,
         {},
         {-10, -10, -2},
         {}},
        {"clockwise square turned counter-clockwise",
         [] {
             Add_Line(0, 0, 0, 10);
             Add_Line(0, 10, 10, 10);
             Add_Line(10, 10, 10, 0);
             // After the reversal this line comes first, run from (0, 0) to (10, 0), which is why
             // the expected corners begin that way.
             Add_Line(10, 0, 0, 0);
         },
         1,
         {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}},
         {1, 1, 1, 1},
         {}},
        {"collinear corners removed (long side in two lines)",
         [] {
             Add_Line(0, 0, 6, 0);
             // The joint at (6, 0) vanishes from the corners, yet both lines count as used: five
             // marks for four corners.
             Add_Line(6, 0, 20, 0);
             Add_Line(20, 0, 20, 10);
             Add_Line(20, 10, 0, 10);
             Add_Line(0, 10, 0, 0);
         },
         1,
         {{0, 0, 0}, {20, 0, 0}, {20, 10, 0}, {0, 10, 0}},
         {1, 1, 1, 1, 1},
         {}},
        {"two loops and a loose line",
         [] {
             Add_Square(0, 0, 10);
             // A loose line is a chain of one segment, hence both first and last, and gets -2
             // rather than -10.
             Add_Line(50, 50, 60, 60);
             Add_Square(20, 0, 5);
         },
         2,
         {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}},
         {1, 1, 1, 1, -2, 1, 1, 1, 1},
         {}},
        {"nothing", [] {}, 0, {}, {}, {}},
    };
    for (const Drawing_Case& c : cases) {
        Clear_Drawing();
        c.draw();
        Profile_Build_From_DXF();
        // Stops the whole test on a wrong count, before any profile is read by index.
        ASSERT_EQ(DXF.nModel, c.profiles) << c.name;
        // The full build leaves kModel equal to nModel, whereas chaining alone can leave kModel
        // larger.
        EXPECT_EQ(DXF.kModel, DXF.nModel) << c.name;
        EXPECT_EQ(DXF.PLine.nPLine, 0) << c.name;
        EXPECT_EQ(DXF.Circle.nCircle, 0) << c.name;
        // A positive signed area means the corners run counter-clockwise, whatever direction the
        // drawing had.
        for (int p = 1; p <= DXF.nModel; ++p)
            EXPECT_GT(Twice_Area(Corners(p)), 0) << c.name << " profile " << p;
        if (c.profiles > 0 && !c.corners.empty()) Expect_Corners(Corners(1), c.corners, c.name);
        EXPECT_EQ(Line_Marks(), c.line_marks) << c.name;
        if (!c.arc_marks.empty()) {
            EXPECT_EQ(Arc_Marks(), c.arc_marks) << c.name;
        }
    }
}

TEST(DxfProfileBuild, CircleBecomesFourQuarterArcsFrom180Degrees) {
    Clear_Drawing();
    Add_Circle(1, 2, 3);
    Profile_Build_From_DXF();
    ASSERT_EQ(DXF.nModel, 1);
    ASSERT_EQ(DXF.Arc.nArc, 4);
    // The third quarter starts at 0 although the second ends at 2 pi; each end is its own start
    // plus a quarter turn.
    const double starts[4] = {PI, 1.5 * PI, 0, 0.5 * PI};
    for (int q = 1; q <= 4; ++q) {
        const double* a = DXF.Arc.Data.At(9 * q - 8);
        EXPECT_DOUBLE_EQ(a[0], 1);
        EXPECT_DOUBLE_EQ(a[1], 2);
        EXPECT_DOUBLE_EQ(a[3], 3);
        EXPECT_DOUBLE_EQ(a[4], starts[q - 1]);
        EXPECT_DOUBLE_EQ(a[5], starts[q - 1] + 0.5 * PI);
        EXPECT_DOUBLE_EQ(a[8], 1);
    }
    EXPECT_EQ(Segments(1), (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}, {4, 3}}));
}

TEST(DxfProfileBuild, MirroredArcIsRewrittenInThePlane) {
    Clear_Drawing();
    // Mirroring turns x into -x and an angle a into pi - a, which also swaps the ends: 0 to pi/2
    // becomes pi/2 to pi. The height 3 is set to 0 and the normal to +z.
    Add_Arc(10, 5, 2, 0, 0.5 * PI, 0, 0, -1, 3);
    DXF_Normalize_Mirrored_Arcs();
    const double* a = DXF.Arc.Data.At(1);
    const double want[9] = {-10, 5, 0, 2, 0.5 * PI, PI, 0, 0, 1};
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(a[k], want[k], 1e-12) << k;
}

// An arc along -z closes a loop with lines drawn in the plane: the half disc of radius 1 about (-5, 0)
// (mirror of the object centre (5, 0)).
TEST(DxfProfileBuild, MirroredArcJoinsLinesOfThePlane) {
    Clear_Drawing();
    Add_Line(-6, 0, -4, 0);
    // Once mirrored, the arc runs from (-4, 0) over the top to (-6, 0), which closes the loop with
    // the line. Unmirrored it would lie about (5, 0) and touch nothing.
    Add_Arc(5, 0, 1, 0, PI, 0, 0, -1);
    Profile_Build_From_DXF();
    ASSERT_EQ(DXF.nModel, 1);
    EXPECT_EQ(Line_Marks(), std::vector<int>{1});
    EXPECT_EQ(Arc_Marks(), std::vector<int>{1});
    Expect_Corners(Corners(1), {{-6, 0, 0}, {-4, 0, 0}, {-4, 1, 1}, {-6, 1, 1}}, "half disc");
}

// A tilted arc would mix two frames in one profile: it takes no part, with one log line, and the
// lines it touches close without it only if they close by themselves.
TEST(DxfProfileBuild, TiltedArcsAndCirclesTakeNoPart) {
    std::vector<std::string> log;
    Log_Capture(&log);
    Clear_Drawing();
    Add_Square(0, 0, 10);
    Add_Arc(10, 5, 5, 1.5 * PI, 0.5 * PI, 1, 0, 0);
    Add_Circle(0, 0, 4, 0, 1);
    Profile_Build_From_DXF();
    // Capture is switched off before the first assertion that can leave the test, because the log
    // must not keep a pointer to the local vector.
    Log_Capture(nullptr);
    ASSERT_EQ(DXF.nModel, 1);
    EXPECT_EQ(Line_Marks(), (std::vector<int>{1, 1, 1, 1}));
    // The tilted arc is marked -10 without being in a chain. The single entry also shows that the
    // tilted circle gave no quarter arcs.
    EXPECT_EQ(Arc_Marks(), std::vector<int>{-10});
    EXPECT_EQ(DXF.Circle.nCircle, 0);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("1 arcs and 1 circles"), std::string::npos) << log[0];
}

// Worked example of the widening passes: a square whose corners miss each other by 0.005 stays open
// at the tolerances 0.001 and 0.002 and closes at 0.006; a gap of 0.8 stays open after the last pass.
TEST(DxfProfileBuild, WideningPassesCloseGappedLoops) {
    // Each of the four joints misses by exactly g, including the last one, from (-g, 0) back to
    // (0, 0).
    auto gapped_square = [](double g) {
        Clear_Drawing();
        Add_Line(0, 0, 10, 0);
        Add_Line(10 + g, 0, 10 + g, 10);
        Add_Line(10 + g, 10 + g, 0, 10 + g);
        Add_Line(-g, 10 + g, -g, 0);
    };
    gapped_square(0.005);
    // Chaining is called directly here, so the test itself provides room for models and resets the
    // count.
    DXF_Resize_Model(DXF.Model, 10);
    DXF.nModel = 0;
    Profile_Chain_Segments(0.002);
    EXPECT_EQ(DXF.nModel, 0);
    // With no joint within 0.002, each line forms its own open chain.
    EXPECT_EQ(Line_Marks(), (std::vector<int>{-2, -2, -2, -2}));

    // Drawn afresh so that the marks of the direct chaining do not carry over into the build.
    gapped_square(0.005);
    Profile_Build_From_DXF();
    ASSERT_EQ(DXF.nModel, 1);
    EXPECT_EQ(Line_Marks(), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(DXF.Model(1).Line.nLine, 4);

    // The pair 0.7 and 0.8 brackets the widest tolerance: the first gap still joins, the second
    // does not.
    gapped_square(0.7);
    Profile_Build_From_DXF();
    EXPECT_EQ(DXF.nModel, 1);
    gapped_square(0.8);
    Profile_Build_From_DXF();
    EXPECT_EQ(DXF.nModel, 0);
    for (int m : Line_Marks()) EXPECT_LT(m, 0);
}

TEST(DxfProfileBuild, OpenPolylineBecomesAProfileAsItStands) {
    Clear_Drawing();
    Add_Line(0, 0, 10, 0);
    Add_Line(10, 0, 10, 10);
    Add_Line(10, 10, 0, 10);
    // As loose lines this U would stay open, as in the case above; listed in a polyline, it is
    // taken over in member order without a closing test.
    Add_PLine({{1, 2}, {2, 2}, {3, 2}});
    Profile_Build_From_DXF();
    ASSERT_EQ(DXF.nModel, 1);
    EXPECT_EQ(Segments(1), (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}, {3, 2}}));
}

// Profiles of an earlier build are replaced; the second build of a fresh drawing gives only its own.
TEST(DxfProfileBuild, RebuildReusesRecords) {
    Clear_Drawing();
    Add_Square(0, 0, 10);
    Add_Square(20, 0, 10);
    Profile_Build_From_DXF();
    ASSERT_EQ(DXF.nModel, 2);
    DXF.Model(2).Profile.ID = 7;
    // Only lines and arcs are freed, so the second build starts with the two models of the first
    // still counted. It must end with one profile, not three.
    DXF_Free_Line(DXF.Line);
    DXF_Free_Arc(DXF.Arc);
    Add_Square(0, 0, 4);
    Profile_Build_From_DXF();
    ASSERT_EQ(DXF.nModel, 1);
    EXPECT_EQ(DXF.Model(1).Profile.ID, 0);
    Expect_Corners(Corners(1), {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, "second drawing");
}
