// The flow lines of the quarter upset billet of flow_symmetry_fixture.h, whose flow grid lies on its
// symmetry plane y = 0: the step read through the program's refresh, the lines built on the billet's
// faces on the plane y = 0 and drawn there by the window's flow-line pass, seen from the side those
// faces look to.
#include "flow_symmetry_fixture.h"
#include "slice_fixture.h"

#include "gl/facing_flags.h"
#include "gl/gl_scene_least.h"
#include "gl/post_models.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

// How many of the record's segments the window's flow-line pass draws, as the view puts them (its
// facing flags taken anew).
int Flow_Symmetry_Drawn(const ISO_Record& iso) {
    PST_Update_Flow_Facing(post_view::WINDOW);
    PST_Update_Body_Facing(post_view::WINDOW);
    Frame_List list;
    PST_Draw_Flow_Lines(post_view::WINDOW, PST_Order_Models(post_view::WINDOW), list);
    const Window_View& view = MDI.MDI_Table(post_view::WINDOW);
    using Key = std::array<long, 3>;
    const auto key = [](const double* q) {
        return Key{std::lround(q[0] * 1e4), std::lround(q[1] * 1e4), std::lround(q[2] * 1e4)};
    };
    std::set<std::pair<Key, Key>> drawn;
    const auto lines = slice_test::Vertices(list, Frame_Primitive::Lines);
    for (std::size_t v = 0; v + 1 < lines.size(); v += 2) {
        const double a[3] = {lines[v].x, lines[v].y, lines[v].z},
                     b[3] = {lines[v + 1].x, lines[v + 1].y, lines[v + 1].z};
        drawn.insert({key(a), key(b)});
        drawn.insert({key(b), key(a)});
    }
    int count = 0;
    for (int e = 1; e <= iso.Segment.nSegment; ++e) {
        double a[3], b[3];
        View_Transform_Point(view, iso.Point.XYZ.At(3 * iso.Segment.Ends(2 * e - 1) - 2), a);
        View_Transform_Point(view, iso.Point.XYZ.At(3 * iso.Segment.Ends(2 * e) - 2), b);
        count += drawn.count({key(a), key(b)}) ? 1 : 0;
    }
    return count;
}

} // namespace

// Either grid: lines on the faces on y = 0 only (their points there, inside the billet's face, each
// segment from a grid triangle of the second symmetry plane), and the window's pass draws every one
// of them where the view puts it, looking at the face from -y, and none from +y, where the face looks
// away. The squares give the lines of the triangles they split into.
TEST(Flow_Symmetry_Faces, LinesOnTheBilletsFacesOnTheSymmetryPlane) {
    std::vector<std::array<double, 3>> first_points;
    for (const char* file : {"g3_flow_tri.q3dsrf", "g3_flow_quad.q3dsrf"}) {
        SCOPED_TRACE(file);
        Scoped_Hook_Recorder hooks;
        std::string path;
        ASSERT_TRUE(flow_symmetry::Read(file, path));
        for (const auto& box : hooks.Boxes) ADD_FAILURE() << "the read said: " << box.Text;
        ASSERT_EQ(PST.nSYMM, 2);
        ASSERT_EQ(PST.Flow3D.nPoint2, 35);
        ASSERT_EQ(PST.Flow3D.nTria, 48);
        ASSERT_GE(ISO.nWPCS, 1);
        const ISO_Record& iso = ISO.WPCS(1);
        // Horizontal lines (RR, the distance from the planes' common axis x = y = 0) at the default
        // count: 31 levels, each across the face from z = 0 to z = 14.
        ASSERT_GT(iso.Segment.nSegment, 31 * 6);
        std::vector<std::array<double, 3>> points;
        for (int p = 1; p <= iso.Point.nPoint; ++p) {
            const double* x = iso.Point.XYZ.At(3 * p - 2);
            points.push_back({x[0], x[1], x[2]});
            EXPECT_NEAR(x[1], 0.0, 1e-9) << p;
            EXPECT_GE(x[0], 0.0) << p;
            EXPECT_LE(x[0], 12.5) << p;
            EXPECT_GE(x[2], -1e-9) << p;
            EXPECT_LE(x[2], 14 + 1e-9) << p;
        }
        for (int e = 1; e <= iso.Segment.nSegment; ++e) EXPECT_EQ(iso.Segment.List1(e), 2000) << e;
        if (first_points.empty())
            first_points = points;
        else
            EXPECT_EQ(points, first_points);

        // The window's pass draws every segment, taken through the view, looking at the face from -y,
        // and none from +y, where the face looks away (behind the billet).
        EXPECT_EQ(Flow_Symmetry_Drawn(iso), iso.Segment.nSegment);
        View_Set_Orientation(post_view::WINDOW, 2, 0, 0, 0);
        EXPECT_EQ(Flow_Symmetry_Drawn(iso), 0);
        std::filesystem::remove(path);
    }
    post_view::Reset_Post_Records();
}
