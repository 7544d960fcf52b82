// Primitive shapes recognised in inserted 2-D workpiece profiles, and the start point of DXF
// profile bodies.
#include "model/dxf/profile_primitives.h"

#include "model/dxf/profile_transfer.h"
#include "model/module_init.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "tests/model/traced_shapes_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using traced_shapes_fixture::Profile;
using traced_shapes_fixture::Pt;
using traced_shapes_fixture::Rect;

// Each row builds a profile of points (x, y, corner radius) and states the expected kind,
// dimensions and name. Rows differ from a recognised shape in one respect, so a failure points at
// a single condition. The text in the first field labels the failure message.
TEST(ProfilePrimitives, RecognitionTable) {
    struct Case {
        std::string what;
        Model profile;
        // 0 means no primitive was recognised; the loop then leaves dims and name unchecked.
        std::int32_t kind;
        // A rectangle gives xmin, ymin, xmax, ymax. A disc gives its radius first and zeros after
        // it: corner radii of 10 on a profile 20 high yield {10, 0, 0, 0}.
        std::array<double, 4> dims;
        const char* name;
    };
    // Same geometry as the first row, so only the kind can cause the refusal.
    Model not_dxf = Rect(0, 20, 0, 50);
    not_dxf.Kind = MODEL_KIND_SURFACE;
    // The x range decides a rectangle's name: left edge on the axis, clear of it, or on its far
    // side. A left edge at 0.001 still counts as on the axis, yet the dimension stays 0.001 and is
    // not snapped to 0. The five-point row outlines a plain rectangle and is refused for its extra
    // point (10, 0).
    const std::vector<Case> cases = {
        {"rectangle on the axis", Rect(0, 20, 0, 50), 1, {0, 0, 20, 50}, "Circular Cylinder"},
        {"rectangle clear of the axis", Rect(5, 25, 0, 50), 1, {5, 0, 25, 50}, "Cylindrical Pipe"},
        {"rectangle across the axis", Rect(-20, 20, 0, 50), 1, {-20, 0, 20, 50}, "Cube"},
        {"left edge within the tolerance",
         Rect(0.001, 20.001, 0, 50),
         1,
         {0.001, 0, 20.001, 50},
         "Circular Cylinder"},
        {"half disc",
         Profile({{0, 0, 0}, {10, 0, 10}, {10, 20, 10}, {0, 20, 0}}),
         2,
         {10, 0, 0, 0},
         "Sphere"},
        {"full disc",
         Profile({{-10, 0, 10}, {10, 0, 10}, {10, 20, 10}, {-10, 20, 10}}),
         3,
         {10, 0, 0, 0},
         "Sphere"},
        {"half disc with alternating radii",
         Profile({{0, 0, 0}, {10, 0, 10}, {10, 20, 0}, {0, 20, 10}}),
         0,
         {},
         nullptr},
        {"five points",
         Profile({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {20, 50, 0}, {0, 50, 0}}),
         0,
         {},
         nullptr},
        {"Weight1 not 100",
         Profile({{0, 0, 0}, {20, 0, 0}, {20, 50, 0}, {0, 50, 0}},
                 {{100, 1, 0, 100}, {99, 1, 0, 100}, {100, 1, 0, 100}, {100, 1, 0, 100}}),
         0,
         {},
         nullptr},
        {"Keep not 1",
         Profile({{0, 0, 0}, {20, 0, 0}, {20, 50, 0}, {0, 50, 0}},
                 {{100, 1, 0, 100}, {100, 1, 0, 100}, {100, 0, 0, 100}, {100, 1, 0, 100}}),
         0,
         {},
         nullptr},
        {"zero width", Profile({{0, 0, 0}, {0, 0, 0}, {0, 50, 0}, {0, 50, 0}}), 0, {}, nullptr},
        {"zero height", Profile({{0, 0, 0}, {20, 0, 0}, {20, 0, 0}, {0, 0, 0}}), 0, {}, nullptr},
        {"not a DXF profile", not_dxf, 0, {}, nullptr},
        {"trapezoid", Profile({{0, 0, 0}, {20, 0, 0}, {15, 50, 0}, {0, 50, 0}}), 0, {}, nullptr},
    };
    for (const Case& c : cases) {
        const Profile_Primitive p = Profile_Recognize_Primitive(c.profile);
        EXPECT_EQ(p.Kind, c.kind) << c.what;
        if (c.kind == 0) continue;
        for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(p.Dims[k], c.dims[k]) << c.what << " dim " << k;
        EXPECT_STREQ(p.Name, c.name) << c.what;
    }
}

// Reinitialises the global project and workspace records before and after each test, so a type or
// list set by one test cannot reach the next.
class ProfileCopy : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Init_Module_PRJ(0);
        Init_Module_WSP(0);
    }
};

// Copies a half disc of radius 10 twice into the same dest and label, changing only the workspace
// type in between, then overwrites both with a rectangle.
TEST_F(ProfileCopy, DetectingCopyRelabelsOnlyIn2DWorkspace) {
    Model source = Profile({{0, 0, 0}, {10, 0, 10}, {10, 20, 10}, {0, 20, 0}});
    source.Name.Set("Blank7");
    PRJ_Item_Label label = PRJ_Label_Text("Workpiece1");
    Model dest;

    WSP.Info.Type = 3;
    Model_Copy_Detect_Primitive(source, dest, label);
    EXPECT_EQ(dest.Kind, MODEL_KIND_2D);
    EXPECT_EQ(label.View(), "Workpiece1");
    EXPECT_EQ(dest.Line.nLine, 4);

    // The type shares its word with a second value, 5. Recognition here shows that the -2 half is
    // read on its own; the whole word equals neither 2 nor -2.
    WSP.Info.Type = Model_Word(-2, 5);
    Model_Copy_Detect_Primitive(source, dest, label);
    EXPECT_EQ(dest.Kind, MODEL_KIND_HALF_DISC);
    EXPECT_EQ(dest.Local_A[0], 10);
    EXPECT_EQ(dest.Local_A[1], 0);
    EXPECT_EQ(dest.Local_B[0], 0);
    EXPECT_EQ(label.View(), "Sphere");
    EXPECT_EQ(dest.Name.View(), "Blank7"); // only the label shows the shape
    // "Sphere" fills C[0] to C[5], so the terminator sits at C[6]; the end of the fixed-length
    // field is still blank-padded.
    EXPECT_EQ(label.C[6], '\0');
    EXPECT_EQ(label.C[PRJ_ITEM_NAME_LENGTH - 1], ' ');
    // The points stay as they were.
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(dest.Line.Line_Val(i), source.Line.Line_Val(i));

    // A rectangle's dimensions fill Model.Dims in the order xmin, ymin, xmax, ymax.
    Model_Copy_Detect_Primitive(Rect(5, 25, 1, 50), dest, label);
    // ymin is 1 here so that a swapped or unwritten second dimension would show. dest still holds
    // the half disc, whose values must all be replaced.
    EXPECT_EQ(dest.Kind, MODEL_KIND_RECTANGLE);
    EXPECT_EQ(dest.Local_A[0], 5);
    EXPECT_EQ(dest.Local_A[1], 1);
    EXPECT_EQ(dest.Local_A[2], 25);
    // Local_A takes the first three dimensions and the fourth goes to Local_B[0].
    EXPECT_EQ(dest.Local_B[0], 50);
    EXPECT_EQ(label.View(), "Cylindrical Pipe");
}

// ---------------------------------------------------------------------------------------------
// Start point of DXF profile bodies.

std::vector<Pt> Profile_Primitives_Points(const Model& m) {
    // Line_Val is a flat array counted from 1 with three values per point: i = 1 reads entries 4,
    // 5 and 6.
    std::vector<Pt> p;
    for (int i = 0; i < m.Line.nLine; ++i)
        p.push_back({m.Line.Line_Val(3 * i + 1), m.Line.Line_Val(3 * i + 2), m.Line.Line_Val(3 * i + 3)});
    return p;
}

class ProfileStart : public ProfileCopy {
protected:
    void SetUp() override {
        // Must come first, because it reinitialises the records filled below.
        ProfileCopy::SetUp();
        PRJ.Info.Type = 2;
        WSP_List_Record& list = WSP.WSP_List;
        list.Note.Alloc(3);
        list.nList = 3;
        list.Note(1).Set("STL File");
        list.Note(2).Set("DXF File");
        list.Note(3).Set("dxf FILE");
    }
};

// The reference corner is (xmin, ymin), with only points on the left edge as candidates. For a
// profile across the axis it is (0, ymin) and every point competes. The ring is then rotated,
// keeping its direction.
TEST_F(ProfileStart, RingStartsAtTheReferenceCorner) {
    struct Case {
        std::string what;
        std::vector<Pt> points;
        // row counts from 0 while Note counts from 1: row 1 is "DXF File", row 0 "STL File", and
        // row 3 lies past the end.
        int type, row;
        std::vector<int> order; // old point numbers in the new order
    };
    // The radii 1 to 4 differ so that a radius left behind by its point is noticed.
    const std::vector<Pt> rect = {{20, 0, 1}, {20, 50, 2}, {0, 50, 3}, {0, 0, 4}};
    // In the no-candidate row, (5, 0) is 5 away from the corner (0, 0) and (0, 10) is 10 away, yet
    // point 4 wins because it lies on the left edge.
    const std::vector<Case> cases = {
        {"rectangle", rect, 2, 1, {4, 1, 2, 3}},
        {"row text in other letter case", rect, 2, 2, {4, 1, 2, 3}},
        {"2-D die analysis", rect, -2, 1, {4, 1, 2, 3}},
        {"already at the lower left", {{0, 0, 0}, {20, 0, 0}, {20, 50, 0}, {0, 50, 0}}, 2, 1, {1, 2, 3, 4}},
        {"3-D project", rect, 3, 1, {1, 2, 3, 4}},
        {"not a DXF row", rect, 2, 0, {1, 2, 3, 4}},
        {"row outside the list", rect, 2, 3, {1, 2, 3, 4}},
        {"negative row", rect, 2, -1, {1, 2, 3, 4}},
        {"across the axis: nearest (0, ymin) among all",
         {{-10, 5, 0}, {10, 5, 0}, {1, 0, 0}, {-10, 30, 0}},
         2,
         1,
         {3, 4, 1, 2}},
        {"nearer point right of the left edge is no candidate",
         {{5, 0, 0}, {20, 40, 0}, {0, 40, 0}, {0, 10, 0}},
         2,
         1,
         {4, 1, 2, 3}},
        {"tie goes to the later point",
         {{0, 10, 0}, {20, 20, 0}, {0, 30, 0}, {0, 10, 0}},
         2,
         1,
         {4, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        std::vector<std::array<int, 4>> ints;
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            const int k = static_cast<int>(i) + 1;
            // Distinct integers per point, such as 2, 12, 22, 32 for point 2, prove that all four
            // travel with it.
            ints.push_back({k, 10 + k, 20 + k, 30 + k});
        }
        Model m = Profile(c.points, ints);
        // A marker in V3, checked at the end of the case: rotating the start must leave this array
        // alone.
        m.V3.nXYZ = 1;
        m.V3.XYZ.Alloc(3);
        m.V3.XYZ(1) = 7;
        PRJ.Info.Type = c.type;
        Profile_Rotate_Start(c.row, m);
        const std::vector<Pt> got = Profile_Primitives_Points(m);
        // Stops here on a size mismatch, since the loop below indexes order by got's length.
        ASSERT_EQ(got.size(), c.order.size()) << c.what;
        for (std::size_t j = 0; j < got.size(); ++j) {
            const int old = c.order[j];
            EXPECT_EQ(got[j].x, c.points[old - 1].x) << c.what << " point " << j + 1;
            EXPECT_EQ(got[j].y, c.points[old - 1].y) << c.what << " point " << j + 1;
            EXPECT_EQ(got[j].r, c.points[old - 1].r) << c.what << " point " << j + 1;
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(m.Line.Line_Idx(4 * static_cast<int>(j) + k + 1), ints[old - 1][k]) << c.what;
        }
        EXPECT_EQ(m.V3.XYZ(1), 7) << c.what;
    }
}

TEST_F(ProfileStart, ProjectBodiesAreRestartedFromTheImportRow) {
    PRJ_Resize_LDIE(PRJ_LDIE, 1);
    PRJ_LDIE(1) = Profile({{20, 0, 0}, {20, 50, 0}, {0, 50, 0}, {0, 0, 0}});
    // The list row, counted from 0, that Profile_Start_LDIE goes by; 1 selects "DXF File".
    Profile_Start_List_Entry = 1;
    Profile_Start_LDIE(1);
    Profile_Start_LDIE(2); // no such body: nothing happens
    // Old point 4, (0, 0), is now first and old point 1, (20, 0), second, so entry 4 is 20.
    EXPECT_EQ(PRJ_LDIE(1).Line.Line_Val(1), 0);
    EXPECT_EQ(PRJ_LDIE(1).Line.Line_Val(2), 0);
    EXPECT_EQ(PRJ_LDIE(1).Line.Line_Val(4), 20);
}

} // namespace
