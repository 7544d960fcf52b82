#include "post/flat_profile_model.h"

#include "mesh/color_module.h"
#include "model/records/workspace_module.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

struct Flat_Model_Test_Point {
    double X, Y, R;
};

Model Flat_Model_Of(const std::vector<Flat_Model_Test_Point>& profile) {
    Model m;
    Model_Resize_Line(m, static_cast<int>(profile.size()));
    m.Line.nLine = static_cast<std::int32_t>(profile.size());
    for (std::size_t k = 0; k < profile.size(); ++k) {
        m.Line.Line_Val(static_cast<int>(3 * k + 1)) = profile[k].X;
        m.Line.Line_Val(static_cast<int>(3 * k + 2)) = profile[k].Y;
        m.Line.Line_Val(static_cast<int>(3 * k + 3)) = profile[k].R;
    }
    return m;
}

const double* Flat_Model_Node(const Model& m, int i) { return m.V3.XYZ.At(3 * i - 2); }

// Every node a number in the plane z = 0; the edges the closed loop of the nodes; h - 2 triangles
// (of a simple polygon) turning like the polygon, each with normal (0, 0, 1).
void Flat_Model_Expect_Well_Formed(const Model& m) {
    const int h = m.V3.nXYZ;
    ASSERT_EQ(m.E2.nEdge, h);
    for (int i = 1; i <= h; ++i) {
        const double* p = Flat_Model_Node(m, i);
        EXPECT_TRUE(std::isfinite(p[0]) && std::isfinite(p[1])) << "node " << i;
        EXPECT_EQ(p[2], 0.0);
        EXPECT_EQ(m.V3.Type(i), 2);
        EXPECT_EQ(m.E2.Edge(2 * i - 1), i);
        EXPECT_EQ(m.E2.Edge(2 * i), i % h + 1);
        EXPECT_EQ(m.E2.Type(i), 2);
    }
    // A polygon that crosses or touches itself off its corners is cut as far as it goes.
    EXPECT_LE(m.T3.nFace, std::max(0, h - 2));
    double area = 0;
    for (int f = 1; f <= m.T3.nFace; ++f) {
        EXPECT_EQ(m.T3.Type(f), 1);
        EXPECT_EQ(m.T3.Norm(3 * f), 1.0);
        const double* a = Flat_Model_Node(m, m.T3.Face(3 * f - 2));
        const double* b = Flat_Model_Node(m, m.T3.Face(3 * f - 1));
        const double* c = Flat_Model_Node(m, m.T3.Face(3 * f));
        area += 0.5 * ((b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1]));
        for (int k = 0; k < 3; ++k) {
            // A side names the outline edge it is, a diagonal 0.
            const int s = m.T3.Face(3 * f - 2 + k), e = m.T3.Face(3 * f - 2 + (k + 1) % 3);
            const int named = m.T3.Edge(3 * f - 2 + k);
            if (e == s % h + 1)
                EXPECT_EQ(named, s);
            else if (s == e % h + 1)
                EXPECT_EQ(named, e);
            else
                EXPECT_EQ(named, 0);
        }
    }
    if (h >= 3 && m.T3.nFace == h - 2) {
        EXPECT_NEAR(area, m.Volume, 1e-9 * std::fabs(m.Volume) + 1e-12);
    }
}

TEST(Flat_Profile_Model, Rounded_Square_Has_Tangent_Arcs_And_Its_Area) {
    Init_Module_Color(0);
    WSP.nModel = 3;
    const double r = 10;
    Model m = Flat_Model_Of({{0, 0, r}, {100, 0, r}, {100, 100, r}, {0, 100, r}});
    ASSERT_GT(Profile_To_Flat_Model(m), 0);
    Flat_Model_Expect_Well_Formed(m);
    EXPECT_EQ(m.T3.nFace, m.V3.nXYZ - 2);
    // K = 100: a quarter arc of radius 10 gets round(10 * 90 * 10 pi / 2 / 100) = 141 segments.
    const int per_arc = 142;
    ASSERT_EQ(m.V3.nXYZ, 4 * per_arc);
    const double centre[4][2] = {{10, 10}, {90, 10}, {90, 90}, {10, 90}};
    for (int c = 0; c < 4; ++c) {
        for (int k = 1; k <= per_arc; ++k) {
            const double* p = Flat_Model_Node(m, c * per_arc + k);
            EXPECT_NEAR(std::hypot(p[0] - centre[c][0], p[1] - centre[c][1]), r, 1e-9) << c << " " << k;
            EXPECT_TRUE(p[0] >= -1e-9 && p[0] <= 100 + 1e-9 && p[1] >= -1e-9 && p[1] <= 100 + 1e-9);
        }
        // Tangent: the arc begins on the incoming side and ends on the outgoing one, its radius
        // across the side there.
        const double* start = Flat_Model_Node(m, c * per_arc + 1);
        const double* end = Flat_Model_Node(m, c * per_arc + per_arc);
        const double in[4][2] = {{0, 10}, {90, 0}, {100, 90}, {10, 100}};
        const double out[4][2] = {{10, 0}, {100, 10}, {90, 100}, {0, 90}};
        EXPECT_NEAR(start[0], in[(c + 0) % 4][0], 1e-9);
        EXPECT_NEAR(start[1], in[(c + 0) % 4][1], 1e-9);
        EXPECT_NEAR(end[0], out[c][0], 1e-9);
        EXPECT_NEAR(end[1], out[c][1], 1e-9);
    }
    // Rounded square: 100^2 - (4 - pi) r^2, less the segments cut off by the chords.
    const double exact = 100.0 * 100.0 - (4 - std::numbers::pi) * r * r;
    const double step = std::numbers::pi / 2 / (per_arc - 1);
    const double faceting = 4 * (per_arc - 1) * 0.5 * r * r * (step - std::sin(step));
    EXPECT_LT(m.Volume, exact);
    EXPECT_NEAR(m.Volume, exact - faceting, 1e-6);
    EXPECT_EQ(m.Range[0], 0.0);
    EXPECT_EQ(m.Range[1], 100.0);
    EXPECT_EQ(m.Range[3], 100.0);
    EXPECT_EQ(m.Range[5], 0.0);
    // The profile stays; name, display and colour as a new workspace body's.
    EXPECT_EQ(m.Line.nLine, 4);
    EXPECT_EQ(m.Line.Line_Val(3), r);
    EXPECT_EQ(m.Name.View(), "");
    EXPECT_EQ(m.Name_Flag, 0);
    EXPECT_EQ(Model_Word_Low(m.Display_Word), 1);
    EXPECT_EQ(Model_Word_High(m.Display_Word), -1);
    const std::uint32_t colour = Body_Color_Table(4);
    EXPECT_EQ(m.Color[0], colour & 0xff);
    EXPECT_EQ(m.Color[1], (colour >> 8) & 0xff);
    EXPECT_EQ(m.Color[2], (colour >> 16) & 0xff);
    EXPECT_EQ(m.Color[3], static_cast<std::uint8_t>(Color.Alpha));
    WSP.nModel = 0;
}

// One rounded corner of a 120 x 80 rectangle (K = 100): the arc's segment count by its radius.
TEST(Flat_Profile_Model, Arc_Segments_Follow_Radius_And_Extent) {
    Init_Module_Color(0);
    const struct {
        double R;
        int Arc_Points; // 0: the corner stays sharp
    } cases[] = {{1, 15}, {0.5, 8}, {20, 284}, {30, 361}, {0.02, 5}, {1e-4 * 100.0, 5}, {0.005, 0}};
    for (const auto& c : cases) {
        Model m = Flat_Model_Of({{0, 0, 0}, {120, 0, c.R}, {120, 80, 0}, {0, 80, 0}});
        Profile_To_Flat_Model(m);
        EXPECT_EQ(m.V3.nXYZ, 3 + std::max(c.Arc_Points, 1)) << "radius " << c.R;
        Flat_Model_Expect_Well_Formed(m);
    }
}

// Points nearer than the merge tolerance N = max(1e-4, 1e-6 K) to the first or the previous point
// are dropped, one exactly N away is kept; the arc that starts the polygon is kept whole, even where
// its points lie nearer than N to each other.
TEST(Flat_Profile_Model, Near_Points_Merge_Below_The_Tolerance) {
    Init_Module_Color(0);
    const struct {
        const char* Name;
        std::vector<Flat_Model_Test_Point> Profile;
        int Nodes;
    } cases[] = {
        {"a point N from the previous", {{0, 0, 0}, {1e-4, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 5},
        {"a point N / 2 from the previous", {{0, 0, 0}, {0.5e-4, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 4},
        {"a last point N / 2 from the first", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0.5e-4, 0}}, 3},
        // K = 0.01: the first corner's radius 1e-5 is rounded (L = 1e-6) in 4 segments whose ends lie
        // 1.4e-5 apart.
        {"a first arc shorter than N", {{0, 0, 1e-5}, {0.01, 0, 0}, {0.01, 0.01, 0}, {0, 0.01, 0}}, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Model m = Flat_Model_Of(c.Profile);
        Profile_To_Flat_Model(m);
        EXPECT_EQ(m.V3.nXYZ, c.Nodes);
        Flat_Model_Expect_Well_Formed(m);
    }
}

// Corners whose arc cannot be formed, degenerate and broken profiles: sharp corners or a refusal,
// never a value of another corner and never a value that is no number.
TEST(Flat_Profile_Model, Unformed_Fillets_And_Degenerate_Profiles) {
    Init_Module_Color(0);
    const double nan = std::nan("");
    const struct {
        const char* Name;
        std::vector<Flat_Model_Test_Point> Profile;
        int Nodes;
        std::vector<std::array<double, 2>> Has; // nodes expected exactly
    } cases[] = {
        // The rounded corner (100, 0) is formed; (100, 50) between parallel sides is not, and stays
        // where it is instead of taking the centre and angles of the corner before.
        {"straight corner after a fillet",
         {{0, 0, 0}, {100, 0, 5}, {100, 50, 5}, {100, 100, 0}, {0, 100, 0}},
         0,
         {{100, 50}, {100, 100}}},
        {"sides doubling back", {{0, 0, 0}, {100, 0, 5}, {50, 0, 0}, {0, 50, 0}}, 0, {{100, 0}}},
        {"zero extent", {{3, 4, 1}, {3, 4, 1}, {3, 4, 2}}, 1, {{3, 4}}},
        {"one point", {{3, 4, 0}}, 1, {{3, 4}}},
        {"two points", {{0, 0, 0}, {1, 0, 0}}, 2, {{0, 0}, {1, 0}}},
        {"three points", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, 3, {}},
        {"last repeats the first", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}}, 3, {}},
        {"points that are no number", {{0, 0, 0}, {nan, 5, 0}, {1, 0, nan}, {1, 1, 0}}, 3, {{1, 0}}},
        {"radius too large for its sides", {{0, 0, 0}, {10, 0, 50}, {10, 10, 0}, {0, 10, 0}}, 4, {{10, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Model m = Flat_Model_Of(c.Profile);
        ASSERT_EQ(Profile_To_Flat_Model(m), m.V3.nXYZ);
        if (c.Nodes > 0) {
            EXPECT_EQ(m.V3.nXYZ, c.Nodes);
        }
        Flat_Model_Expect_Well_Formed(m);
        for (const auto& p : c.Has) {
            bool found = false;
            for (int i = 1; i <= m.V3.nXYZ; ++i)
                found = found || (Flat_Model_Node(m, i)[0] == p[0] && Flat_Model_Node(m, i)[1] == p[1]);
            EXPECT_TRUE(found) << p[0] << ", " << p[1];
        }
        EXPECT_TRUE(std::isfinite(m.Volume));
        for (const double v : m.Range) EXPECT_TRUE(std::isfinite(v));
    }
    // One point: one node, the edge (1, 1), no triangles.
    Model one = Flat_Model_Of({{3, 4, 0}});
    Profile_To_Flat_Model(one);
    EXPECT_EQ(one.E2.Edge(1), 1);
    EXPECT_EQ(one.E2.Edge(2), 1);
    EXPECT_EQ(one.T3.nFace, 0);

    // No profile: refused, the model as it was.
    Model empty;
    empty.Line.nLine = 5; // claims points the list does not hold
    empty.V3.nXYZ = 7;
    empty.Volume = 2.5;
    EXPECT_EQ(Profile_To_Flat_Model(empty), 0);
    EXPECT_EQ(empty.Line.nLine, 0);
    EXPECT_EQ(empty.V3.nXYZ, 7);
    EXPECT_EQ(empty.Volume, 2.5);
}

// A profile that touches itself at a corner is filled whole; one that crosses itself leaves corners
// uncut, and says how many.
TEST(Flat_Profile_Model, Profiles_Touching_At_A_Corner_Are_Filled_Whole) {
    Init_Module_Color(0);
    Model touching = Flat_Model_Of(
        {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {20, 10, 0}, {20, 20, 0}, {10, 20, 0}, {10, 10, 0}, {0, 10, 0}});
    int uncut = -1;
    ASSERT_EQ(Profile_To_Flat_Model(touching, &uncut), 8);
    EXPECT_EQ(uncut, 0);
    Flat_Model_Expect_Well_Formed(touching);
    EXPECT_EQ(touching.T3.nFace, 4);
    EXPECT_DOUBLE_EQ(touching.Volume, 200.0); // the triangles' area

    Model crossing = Flat_Model_Of({{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}});
    ASSERT_EQ(Profile_To_Flat_Model(crossing, &uncut), 4);
    EXPECT_GT(uncut, 0);
    EXPECT_LT(crossing.T3.nFace, 2);
}

TEST(Flat_Profile_Model, Colour_Cycles_Over_The_Table) {
    Init_Module_Color(0);
    for (const auto& [models, entry] : {std::pair{48, 1}, std::pair{0, 1}, std::pair{-3, 1}, std::pair{49, 1},
                                        std::pair{50, 2}, std::pair{10, 11}}) {
        WSP.nModel = models;
        Model m = Flat_Model_Of({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        Profile_To_Flat_Model(m);
        const std::uint32_t colour = Body_Color_Table(entry);
        EXPECT_EQ(m.Color[0], colour & 0xff) << models;
        EXPECT_EQ(m.Color[1], (colour >> 8) & 0xff) << models;
        EXPECT_EQ(m.Color[2], (colour >> 16) & 0xff) << models;
        EXPECT_EQ(WSP.nModel, models);
    }
    WSP.nModel = 0;
}

} // namespace
