// Section cuts of solid and surface bodies against hand-computed polygons, through the section update
// (what 'C'): the triangles cover the polygon once, the outline runs once round it, the merged points
// include its corners, every point follows from its recipe and a linear field comes out exactly.
#include "post/section_cut.h"

#include "base/parallel_parts.h"
#include "post/section_kernels.h"
#include "post/section_merge.h"
#include "post/section_values.h"
#include "section_test_bodies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Section_Point = std::array<double, 3>;

struct Section_Cut_Case {
    std::string Name;
    std::array<int, 3> Cells; // cubes of side 1 along x, y, z
    bool Tets;
    Section_Point Normal;
    double Offset;
    std::vector<Section_Point> Corners; // round the polygon; empty when the plane gives no area
};

Section_Point Section_Sub(const Section_Point& a, const Section_Point& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
Section_Point Section_Cross(const Section_Point& a, const Section_Point& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Section_Dot(const Section_Point& a, const Section_Point& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
double Section_Norm(const Section_Point& a) { return std::sqrt(Section_Dot(a, a)); }
Section_Point Section_At(const Array_R8& xyz, int i) { return {xyz(3 * i - 2), xyz(3 * i - 1), xyz(3 * i)}; }

// Distance of p from the segment a-b.
double Section_Segment_Distance(const Section_Point& p, const Section_Point& a, const Section_Point& b) {
    const Section_Point u = Section_Sub(b, a), v = Section_Sub(p, a);
    const double t = std::clamp(Section_Dot(u, v) / Section_Dot(u, u), 0.0, 1.0);
    const Section_Point q{a[0] + t * u[0] - p[0], a[1] + t * u[1] - p[1], a[2] + t * u[2] - p[2]};
    return Section_Norm(q);
}

double Section_Boundary_Distance(const Section_Point& p, const std::vector<Section_Point>& corners) {
    double d = HUGE_VAL;
    for (size_t k = 0; k < corners.size(); ++k)
        d = std::min(d, Section_Segment_Distance(p, corners[k], corners[(k + 1) % corners.size()]));
    return d;
}

// The area of the section's triangles.
double Section_Area(const CUT_Section& s) {
    double area = 0;
    for (int t = 1; t <= s.T3.nFace; ++t) {
        const Section_Point p = Section_At(s.V3.XYZ, s.T3.Node(3 * t - 2));
        area += 0.5 * Section_Norm(Section_Cross(Section_Sub(Section_At(s.V3.XYZ, s.T3.Node(3 * t - 1)), p),
                                                 Section_Sub(Section_At(s.V3.XYZ, s.T3.Node(3 * t)), p)));
    }
    return area;
}

class Section_Cut_Test : public ::testing::Test {
protected:
    void SetUp() override { section_test::Clear_State(); }
    void TearDown() override { section_test::Clear_State(); }
};

// Cuts the block of the case through the section update and checks the section of workpiece 1.
void Section_Check_Case(const Section_Cut_Case& c) {
    SCOPED_TRACE(c.Name);
    section_test::Clear_State();
    Model body;
    section_test::Solid_Block(body, c.Cells[0], c.Cells[1], c.Cells[2], 1.0, c.Tets);
    iso_test::Field(body, section_test::Linear_Field);
    section_test::Shown_Step(std::move(body), c.Normal.data(), c.Offset);
    CUT_Section_Update(0, 'C');
    ASSERT_EQ(CUT.nWPCS, 1);
    const CUT_Section& s = CUT.WPCS(1);
    const Model& b = PST.WPCS(1);
    const Section_Point n{PST.Cut.Plane[0], PST.Cut.Plane[1], PST.Cut.Plane[2]};
    const double d = PST.Cut.Plane[3];

    if (c.Corners.empty()) {
        EXPECT_EQ(s.T3.nFace, 0);
        EXPECT_EQ(s.E2.nEdge, 0);
        return;
    }
    // Every point on the plane, reproduced by its recipe, with the linear field's value.
    ASSERT_GT(s.V3.nXYZ, 0);
    ASSERT_EQ(s.IP.nIP, s.V3.nXYZ);
    double lo = HUGE_VAL, hi = -HUGE_VAL;
    for (int i = 1; i <= s.V3.nXYZ; ++i) {
        const Section_Point x = Section_At(s.V3.XYZ, i);
        EXPECT_NEAR(Section_Dot(n, x) + d, 0.0, 1e-12) << i;
        const double w1 = s.IP.W1(i), w2 = s.IP.W2(i);
        EXPECT_GE(w1, 0.0);
        EXPECT_LE(w1, 1.0);
        EXPECT_DOUBLE_EQ(w1 + w2, 1.0);
        const Section_Point a = Section_At(b.V3.XYZ, s.IP.N1(i)), e = Section_At(b.V3.XYZ, s.IP.N2(i));
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(w1 * a[k] + w2 * e[k], x[k], 1e-12) << i;
        const double f = section_test::Linear_Field(x.data());
        EXPECT_NEAR(s.IP.Scal(i), f, 1e-12) << i;
        lo = std::min(lo, f), hi = std::max(hi, f);
    }
    EXPECT_NEAR(s.Vmin, lo, 1e-12);
    EXPECT_NEAR(s.Vmax, hi, 1e-12);
    // The corners are merged points.
    for (const Section_Point& corner : c.Corners) {
        double nearest = HUGE_VAL;
        for (int i = 1; i <= s.V3.nXYZ; ++i)
            nearest = std::min(nearest, Section_Norm(Section_Sub(Section_At(s.V3.XYZ, i), corner)));
        EXPECT_LT(nearest, 1e-12) << corner[0] << " " << corner[1] << " " << corner[2];
    }
    // The triangles cover the polygon: the same area, none without area, all facing along -n.
    double area = 0, want = 0;
    for (size_t k = 1; k + 1 < c.Corners.size(); ++k)
        want += 0.5 * Section_Norm(Section_Cross(Section_Sub(c.Corners[k], c.Corners[0]),
                                                 Section_Sub(c.Corners[k + 1], c.Corners[0])));
    for (int t = 1; t <= s.T3.nFace; ++t) {
        const Section_Point p = Section_At(s.V3.XYZ, s.T3.Node(3 * t - 2)),
                            q = Section_At(s.V3.XYZ, s.T3.Node(3 * t - 1)),
                            r = Section_At(s.V3.XYZ, s.T3.Node(3 * t));
        const Section_Point w = Section_Cross(Section_Sub(q, p), Section_Sub(r, p));
        EXPECT_GT(-Section_Dot(w, n), 1e-9) << t;
        area += 0.5 * Section_Norm(w);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(s.T3.Norm(3 * t - 2 + k), -n[k]);
        EXPECT_EQ(s.T3.Type(t), 1);
    }
    EXPECT_NEAR(area, want, 1e-12);
    // The outline: segments along the polygon's sides, none twice, every end point met twice, the
    // whole perimeter once.
    double length = 0, perimeter = 0;
    for (size_t k = 0; k < c.Corners.size(); ++k)
        perimeter += Section_Norm(Section_Sub(c.Corners[(k + 1) % c.Corners.size()], c.Corners[k]));
    std::set<std::pair<int, int>> segments;
    std::map<int, int> degree;
    for (int e = 1; e <= s.E2.nEdge; ++e) {
        const int a = s.E2.Edge(2 * e - 1), z = s.E2.Edge(2 * e);
        EXPECT_LT(a, z);
        EXPECT_EQ(s.E2.Type(e), 2);
        EXPECT_TRUE(segments.insert({a, z}).second) << a << "-" << z;
        ++degree[a], ++degree[z];
        const Section_Point p = Section_At(s.V3.XYZ, a), q = Section_At(s.V3.XYZ, z);
        const Section_Point mid{(p[0] + q[0]) / 2, (p[1] + q[1]) / 2, (p[2] + q[2]) / 2};
        for (const Section_Point& x : {p, q, mid}) EXPECT_LT(Section_Boundary_Distance(x, c.Corners), 1e-12);
        length += Section_Norm(Section_Sub(q, p));
    }
    EXPECT_NEAR(length, perimeter, 1e-12);
    for (int i = 1; i <= s.V3.nXYZ; ++i) {
        const int k = degree.count(i) ? degree[i] : 0;
        EXPECT_TRUE(k == 0 || k == 2) << i << " in " << k << " segments";
        EXPECT_EQ(s.V3.Type(i), k > 0 ? 2 : 1) << i;
    }
}

TEST_F(Section_Cut_Test, SolidBodiesGiveTheHandComputedPolygons) {
    const double h = 0.5;
    const std::vector<Section_Point> mid{{0, 0, h}, {1, 0, h}, {1, 1, h}, {0, 1, h}};
    const std::vector<Section_Point> hexagon{{1, h, 0}, {h, 1, 0}, {0, 1, h},
                                             {0, h, 1}, {h, 0, 1}, {1, 0, h}};
    const std::vector<Section_Point> top{{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    const std::vector<Section_Point> block_mid{{0, 1.5, 0}, {4, 1.5, 0}, {4, 1.5, 2}, {0, 1.5, 2}};
    const std::vector<Section_Point> block_corner{{1.5, 0, 0}, {0, 1.5, 0}, {0, 0, 1.5}};
    const std::vector<Section_Point> block_oblique{{4, 0.5, 0}, {1.5, 3, 0}, {0, 3, 1.5},
                                                   {0, 2.5, 2}, {2.5, 0, 2}, {4, 0, 0.5}};
    const std::vector<Section_Point> block_layer_z{{0, 0, 1}, {4, 0, 1}, {4, 3, 1}, {0, 3, 1}};
    const std::vector<Section_Point> block_layer_x{{2, 0, 0}, {2, 3, 0}, {2, 3, 2}, {2, 0, 2}};
    const std::array<int, 3> cube{1, 1, 1}, block{4, 3, 2};
    const std::vector<Section_Cut_Case> cases = {
        {"cube hexahedron, mid plane", cube, false, {0, 0, 1}, -0.5, mid},
        {"cube tetrahedra, mid plane", cube, true, {0, 0, 1}, -0.5, mid},
        {"cube hexahedron, x + y + z = 1.5", cube, false, {1, 1, 1}, -1.5, hexagon},
        {"cube tetrahedra, x + y + z = 1.5", cube, true, {1, 1, 1}, -1.5, hexagon},
        {"cube hexahedron, its top nodes", cube, false, {0, 0, 1}, -1.0, top},
        {"cube tetrahedra, its top nodes", cube, true, {0, 0, 1}, -1.0, top},
        {"cube hexahedron, touching the far corner", cube, false, {1, 1, 1}, -3.0, {}},
        {"cube tetrahedra, touching the far corner", cube, true, {1, 1, 1}, -3.0, {}},
        {"cube tetrahedra, touching the near corner", cube, true, {1, 1, 1}, 0.0, {}},
        {"block, mid plane", block, false, {0, 1, 0}, -1.5, block_mid},
        {"block, x + y + z = 1.5", block, false, {1, 1, 1}, -1.5, block_corner},
        {"block, x + y + z = 4.5", block, false, {1, 1, 1}, -4.5, block_oblique},
        {"block, its middle node layer", block, false, {0, 0, 1}, -1.0, block_layer_z},
        {"block, a node layer across x", block, false, {-1, 0, 0}, 2.0, block_layer_x},
        {"block, touching a corner", block, false, {1, 1, 1}, -9.0, {}},
        {"block of tetrahedra, x + y + z = 4.5", block, true, {1, 1, 1}, -4.5, block_oblique},
        {"block of tetrahedra, a node layer", block, true, {1, 0, 0}, -2.0, block_layer_x},
    };
    for (const Section_Cut_Case& c : cases) Section_Check_Case(c);
}

// The polygon where the plane n . x + d = 0 cuts the box [0, a] x [0, b] x [0, c], its corners in
// order round it (the crossings of the box's edges, a corner on the plane counted once).
std::vector<Section_Point> Section_Box_Polygon(const Section_Point& box, const Section_Point& n, double d) {
    std::vector<Section_Point> corners;
    auto add = [&](const Section_Point& x) {
        for (const Section_Point& q : corners)
            if (Section_Norm(Section_Sub(q, x)) < 1e-12) return;
        corners.push_back(x);
    };
    for (int axis = 0; axis < 3; ++axis)
        for (int u = 0; u < 2; ++u)
            for (int v = 0; v < 2; ++v) {
                Section_Point a{}, b{};
                const int i = (axis + 1) % 3, j = (axis + 2) % 3;
                a[i] = b[i] = u * box[i];
                a[j] = b[j] = v * box[j];
                b[axis] = box[axis];
                const double sa = Section_Dot(n, a) + d, sb = Section_Dot(n, b) + d;
                if (std::abs(sa) < 1e-12) add(a);
                if (std::abs(sb) < 1e-12) add(b);
                if ((sa < -1e-12 && sb > 1e-12) || (sa > 1e-12 && sb < -1e-12)) {
                    const double t = sa / (sa - sb);
                    add({a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]), a[2] + t * (b[2] - a[2])});
                }
            }
    if (corners.size() < 3) return {};
    Section_Point c{0, 0, 0};
    for (const Section_Point& x : corners)
        for (int k = 0; k < 3; ++k) c[k] += x[k] / corners.size();
    // Angles round the centre in the plane, from two directions across n.
    const Section_Point e1 = Section_Sub(corners[0], c);
    const Section_Point e2 = Section_Cross(n, e1);
    std::sort(corners.begin(), corners.end(), [&](const Section_Point& p, const Section_Point& q) {
        const Section_Point u = Section_Sub(p, c), w = Section_Sub(q, c);
        return std::atan2(Section_Dot(u, e2), Section_Dot(u, e1)) <
               std::atan2(Section_Dot(w, e2), Section_Dot(w, e1));
    });
    return corners;
}

double Section_Polygon_Area(const std::vector<Section_Point>& corners) {
    double area = 0;
    for (size_t k = 1; k + 1 < corners.size(); ++k)
        area += 0.5 * Section_Norm(Section_Cross(Section_Sub(corners[k], corners[0]),
                                                 Section_Sub(corners[k + 1], corners[0])));
    return area;
}

// A point on a face of the box.
bool Section_On_Box(const Section_Point& x, const Section_Point& box) {
    for (int k = 0; k < 3; ++k)
        if (std::abs(x[k]) < 1e-12 || std::abs(x[k] - box[k]) < 1e-12) return true;
    return false;
}

// Hexahedral blocks cut by planes, checked as one would check a drawn section: its triangles cover
// the block's polygon exactly once (the area, every triangle facing along -n), they join up (each
// inner side shared by two triangles that run it in opposite directions, the sides met once running
// round the rim on the block's surface as one closed loop, the triangles a disc: V - E + F = 1), every
// place of the section is one point, the outline runs along that rim, and each cut hexahedron gives
// its polygon fanned (a cube's hexagon four triangles, not the dozen or so six tetrahedra give). One
// block has a warped inner face that the plane crosses four times: both cells at it meet on the same
// sides.
TEST_F(Section_Cut_Test, HexahedralSectionsAreWatertightFans) {
    struct Hexa_Case {
        std::string Name;
        std::array<int, 3> Cells;
        double H;
        Section_Point Normal;
        double Offset; // of the plane n . x + Offset = 0, n as given
        bool Warp;     // nodes 2 and 11 of a 2 x 1 x 1 block, (1, 0, 0) and (1, 1, 1), moved to x = 1.4
        int Triangles; // expected, or -1
    };
    const std::vector<Hexa_Case> cases = {
        {"cube, mid plane", {1, 1, 1}, 1.0, {0, 0, 1}, -0.5, false, 2},
        {"cube, x + y + z = 1.5", {1, 1, 1}, 1.0, {1, 1, 1}, -1.5, false, 4},
        {"cube, a corner cut off", {1, 1, 1}, 1.0, {1, 1, 1}, -0.5, false, 1},
        {"cube, a pentagon", {1, 1, 1}, 1.0, {1, 1, 2}, -1.2, false, 3},
        {"block, x + 2y + 3z through its centre, nodes on the plane",
         {6, 5, 4},
         0.25,
         {1, 2, 3},
         -3.5,
         false,
         -1},
        {"block, an oblique plane through no node", {6, 5, 4}, 0.25, {2, -1, 0.7}, -1.01, false, -1},
        {"block, its node layer z = 0.5", {6, 5, 4}, 0.25, {0, 0, 1}, -0.5, false, 6 * 5 * 2},
        {"block with a warped inner face, x = 1.2", {2, 1, 1}, 1.0, {1, 0, 0}, -1.2, true, -1},
    };
    for (const Hexa_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        section_test::Clear_State();
        Model body;
        section_test::Solid_Block(body, c.Cells[0], c.Cells[1], c.Cells[2], c.H, false);
        if (c.Warp) body.V3.XYZ(3 * 2 - 2) = body.V3.XYZ(3 * 11 - 2) = 1.4;
        iso_test::Field(body, section_test::Linear_Field);
        section_test::Shown_Step(std::move(body), c.Normal.data(), c.Offset);
        CUT_Section_Update(0, 'C');
        const CUT_Section& s = CUT.WPCS(1);
        const Section_Point n{PST.Cut.Plane[0], PST.Cut.Plane[1], PST.Cut.Plane[2]};
        const Section_Point box{c.Cells[0] * c.H, c.Cells[1] * c.H, c.Cells[2] * c.H};
        const std::vector<Section_Point> polygon = Section_Box_Polygon(box, n, PST.Cut.Plane[3]);
        ASSERT_GE(polygon.size(), 3u);
        if (c.Triangles >= 0) {
            EXPECT_EQ(s.T3.nFace, c.Triangles);
        }

        double area = 0;
        std::map<std::pair<int, int>, std::pair<int, int>> sides; // (lower, higher): runs up, runs down
        std::set<int> corners;
        for (int t = 1; t <= s.T3.nFace; ++t) {
            const int v[3] = {s.T3.Node(3 * t - 2), s.T3.Node(3 * t - 1), s.T3.Node(3 * t)};
            const Section_Point w =
                Section_Cross(Section_Sub(Section_At(s.V3.XYZ, v[1]), Section_At(s.V3.XYZ, v[0])),
                              Section_Sub(Section_At(s.V3.XYZ, v[2]), Section_At(s.V3.XYZ, v[0])));
            EXPECT_GT(-Section_Dot(w, n), 1e-12) << t;
            area += 0.5 * Section_Norm(w);
            for (int k = 0; k < 3; ++k) {
                corners.insert(v[k]);
                const int a = v[k], b = v[(k + 1) % 3];
                auto& runs = sides[{std::min(a, b), std::max(a, b)}];
                ++(a < b ? runs.first : runs.second);
            }
        }
        EXPECT_NEAR(area, Section_Polygon_Area(polygon), 1e-12);

        std::map<int, int> rim_degree;
        double rim = 0;
        std::vector<std::pair<int, int>> rim_sides;
        for (const auto& [side, runs] : sides) {
            const Section_Point p = Section_At(s.V3.XYZ, side.first), q = Section_At(s.V3.XYZ, side.second);
            if (runs.first + runs.second == 2) {
                EXPECT_TRUE(runs.first == 1 && runs.second == 1)
                    << "side " << side.first << "-" << side.second << " run twice the same way";
                continue;
            }
            ASSERT_EQ(runs.first + runs.second, 1) << "side " << side.first << "-" << side.second << " met "
                                                   << runs.first + runs.second << " times";
            // A side met once is rim: on the block's surface, not a crack inside.
            const Section_Point mid{(p[0] + q[0]) / 2, (p[1] + q[1]) / 2, (p[2] + q[2]) / 2};
            EXPECT_TRUE(Section_On_Box(p, box) && Section_On_Box(q, box) && Section_On_Box(mid, box))
                << "an open side inside the section at " << mid[0] << " " << mid[1] << " " << mid[2];
            ++rim_degree[side.first], ++rim_degree[side.second];
            rim += Section_Norm(Section_Sub(q, p));
            rim_sides.push_back(side);
        }
        double perimeter = 0;
        for (size_t k = 0; k < polygon.size(); ++k)
            perimeter += Section_Norm(Section_Sub(polygon[(k + 1) % polygon.size()], polygon[k]));
        EXPECT_NEAR(rim, perimeter, 1e-12);
        for (const auto& [point, k] : rim_degree) EXPECT_EQ(k, 2) << point;
        // One loop: walking the rim from one point comes back after all its sides.
        std::map<int, std::vector<int>> next;
        for (const auto& [a, b] : rim_sides) next[a].push_back(b), next[b].push_back(a);
        int at = rim_sides.front().first, from = 0, walked = 0;
        do {
            const std::vector<int>& to = next[at];
            const int step = to[0] != from ? to[0] : to[1];
            from = at, at = step, ++walked;
        } while (at != rim_sides.front().first && walked <= static_cast<int>(rim_sides.size()));
        EXPECT_EQ(walked, static_cast<int>(rim_sides.size()));
        EXPECT_EQ(static_cast<int>(corners.size()) - static_cast<int>(sides.size()) + s.T3.nFace, 1);

        // One point per place; each point a corner of the triangles or an end of the outline, and the
        // outline on the rim.
        std::set<int> ends;
        for (int e = 1; e <= s.E2.nEdge; ++e)
            ends.insert(s.E2.Edge(2 * e - 1)), ends.insert(s.E2.Edge(2 * e));
        for (int i = 1; i <= s.V3.nXYZ; ++i) {
            EXPECT_TRUE(corners.count(i) || ends.count(i)) << i;
            for (int j = i + 1; j <= s.V3.nXYZ; ++j)
                EXPECT_GT(Section_Norm(Section_Sub(Section_At(s.V3.XYZ, i), Section_At(s.V3.XYZ, j))), 1e-9)
                    << i << " and " << j;
        }
        for (const int e : ends) {
            double nearest = HUGE_VAL;
            for (const auto& [a, b] : rim_sides)
                nearest = std::min(nearest,
                                   Section_Segment_Distance(Section_At(s.V3.XYZ, e), Section_At(s.V3.XYZ, a),
                                                            Section_At(s.V3.XYZ, b)));
            EXPECT_LT(nearest, 1e-12) << "outline point " << e << " off the rim";
        }
    }
}

// A plane that touches the cube along an edge gives no area and that edge once, though both faces
// at the edge lie below the plane.
TEST_F(Section_Cut_Test, PlaneAlongAnEdgeGivesOneSegment) {
    for (const bool tets : {false, true}) {
        section_test::Clear_State();
        Model body;
        section_test::Solid_Block(body, 1, 1, 1, 1.0, tets);
        const double n[3] = {1, 1, 0};
        section_test::Shown_Step(std::move(body), n, -2.0);
        CUT_Section_Update(0, 'C');
        const CUT_Section& s = CUT.WPCS(1);
        EXPECT_EQ(s.T3.nFace, 0) << tets;
        ASSERT_EQ(s.E2.nEdge, 1) << tets;
        const Section_Point a = Section_At(s.V3.XYZ, s.E2.Edge(1)), b = Section_At(s.V3.XYZ, s.E2.Edge(2));
        EXPECT_EQ(a[0] + a[1], 2.0);
        EXPECT_EQ(b[0] + b[1], 2.0);
        EXPECT_EQ(std::abs(a[2] - b[2]), 1.0);
    }
}

// Cells and faces whose node numbers lie outside the body are left uncut; the rest is cut.
TEST_F(Section_Cut_Test, ElementsWithNodesOutsideTheBodyAreSkipped) {
    for (const bool tets : {false, true}) {
        SCOPED_TRACE(tets ? "tetrahedra" : "hexahedra");
        section_test::Clear_State();
        Model body;
        section_test::Solid_Block(body, 2, 1, 1, 1.0, tets);
        Array_I4& cells = tets ? body.T4.Poly : body.H8.Poly;
        cells(1) = 0;
        cells(2) = body.V3.nXYZ + 1;
        Array_I4& faces = tets ? body.T3.Face : body.Q4.Face;
        faces(1) = -3;
        const double n[3] = {0, 0, 1};
        section_test::Shown_Step(std::move(body), n, -0.5);
        CUT_Section_Update(0, 'C');
        const CUT_Section& s = CUT.WPCS(1);
        const double area = Section_Area(s);
        // The first cube (or its first tetrahedron) is missing from the section of 2 x 1.
        EXPECT_GT(area, 0.9);
        EXPECT_LT(area, 2.0 - 1e-9);
        for (int i = 1; i <= s.IP.nIP; ++i) {
            EXPECT_GE(s.IP.N1(i), 1);
            EXPECT_LE(s.IP.N2(i), PST.WPCS(1).V3.nXYZ);
        }
    }
}

// The node types of a solid body: a node of type 0 is in use for the cells but not for the surface
// faces, one below 0 for neither. Two cubes side by side (x 0..2) cut at z = 0.5, node 1 at (0, 0, 0)
// and node 12 at (2, 1, 1) retyped: the cut face loses the cells at a node of type -1; the outline
// (perimeter 6), drawn from each quadrilateral face's triangles 1-2-3 and 1-3-4, the triangles at a
// retyped node: at node 1 the side y = 0 of the first cube and half of its side x = 0 (a triangle
// without node 1 crosses the plane from the face's diagonal), at node 12 the side x = 2 of the second
// cube and half of its side y = 1.
TEST_F(Section_Cut_Test, NodeTypesDecideWhatIsCut) {
    struct Type_Case {
        std::string Name;
        int Node1, Node12;
        double Area, Outline;
    };
    for (const Type_Case& c :
         {Type_Case{"all in use", 1, 1, 2.0, 6.0}, Type_Case{"node 1 of type 0", 0, 1, 2.0, 4.5},
          Type_Case{"node 1 of type 0, node 12 of type -1", 0, -1, 1.0, 3.0}}) {
        SCOPED_TRACE(c.Name);
        section_test::Clear_State();
        Model body;
        section_test::Solid_Block(body, 2, 1, 1, 1.0, false);
        body.V3.Type(1) = c.Node1;
        body.V3.Type(12) = c.Node12;
        iso_test::Field(body, section_test::Linear_Field);
        const double n[3] = {0, 0, 1};
        section_test::Shown_Step(std::move(body), n, -0.5);
        CUT_Section_Update(0, 'C');
        const CUT_Section& s = CUT.WPCS(1);
        const double area = Section_Area(s);
        double outline = 0;
        for (int e = 1; e <= s.E2.nEdge; ++e)
            outline += Section_Norm(Section_Sub(Section_At(s.V3.XYZ, s.E2.Edge(2 * e)),
                                                Section_At(s.V3.XYZ, s.E2.Edge(2 * e - 1))));
        EXPECT_NEAR(area, c.Area, 1e-12);
        EXPECT_NEAR(outline, c.Outline, 1e-12);
    }
}

// Surface bodies get their outline only, also where the plane runs through a node row, and no values.
TEST_F(Section_Cut_Test, SurfaceBodiesGiveTheOutlineOnly) {
    struct Surface_Case {
        bool Quads;
        double Z;
    };
    for (const Surface_Case& c : {Surface_Case{true, 0.3}, Surface_Case{false, 0.3}, Surface_Case{true, 0.5},
                                  Surface_Case{false, 0.5}}) {
        SCOPED_TRACE(std::string(c.Quads ? "quadrilaterals" : "triangles") +
                     " at z = " + std::to_string(c.Z));
        section_test::Clear_State();
        Model body;
        iso_test::Cube_Surface(body, 2, c.Quads);
        body.V3.Type.Alloc(body.V3.nXYZ);
        for (int i = 1; i <= body.V3.nXYZ; ++i) body.V3.Type(i) = 1;
        iso_test::Field(body, section_test::Linear_Field);
        const double n[3] = {0, 0, 1};
        section_test::Shown_Step(std::move(body), n, -c.Z);
        CUT_Section_Update(0, 'C');
        const CUT_Section& s = CUT.WPCS(1);
        EXPECT_EQ(s.T3.nFace, 0);
        double length = 0;
        std::map<int, int> degree;
        std::set<std::pair<int, int>> seen;
        for (int e = 1; e <= s.E2.nEdge; ++e) {
            const int a = s.E2.Edge(2 * e - 1), z = s.E2.Edge(2 * e);
            EXPECT_TRUE(seen.insert({a, z}).second);
            ++degree[a], ++degree[z];
            length += Section_Norm(Section_Sub(Section_At(s.V3.XYZ, a), Section_At(s.V3.XYZ, z)));
            EXPECT_NEAR(s.V3.XYZ(3 * a), c.Z, 1e-12);
        }
        EXPECT_NEAR(length, 4.0, 1e-12);
        for (const auto& [point, k] : degree) EXPECT_EQ(k, 2) << point;
        EXPECT_EQ(s.Vmin, 0.0);
        EXPECT_EQ(s.Vmax, 0.0);
    }
}

// The cut is the same to the bit on one thread and on several.
TEST_F(Section_Cut_Test, SameOnEveryThreadCount) {
    for (const bool tets : {false, true}) {
        SCOPED_TRACE(tets ? "tetrahedra" : "hexahedra");
        std::vector<CUT_Section> cuts(2);
        for (int run = 0; run < 2; ++run) {
            Set_Parallel_Threads(run == 0 ? 1 : 4);
            Set_Parallel_Short_Runs(run == 1);
            section_test::Clear_State();
            Model body;
            section_test::Solid_Block(body, 20, 16, 12, 0.1, tets);
            iso_test::Field(body, section_test::Linear_Field);
            const double n[3] = {1, 2, 3};
            section_test::Shown_Step(std::move(body), n, -1.3);
            CUT_Section_Update(0, 'C');
            CUT_Section_Copy(CUT.WPCS(1), cuts[run]);
            Set_Parallel_Threads(0);
            Set_Parallel_Short_Runs(false);
            ASSERT_GT(cuts[run].T3.nFace, 100);
        }
        const CUT_Section &a = cuts[0], &b = cuts[1];
        ASSERT_EQ(a.V3.nXYZ, b.V3.nXYZ);
        ASSERT_EQ(a.T3.nFace, b.T3.nFace);
        ASSERT_EQ(a.E2.nEdge, b.E2.nEdge);
        for (int i = 1; i <= 3 * a.V3.nXYZ; ++i) ASSERT_EQ(a.V3.XYZ(i), b.V3.XYZ(i)) << i;
        for (int i = 1; i <= a.V3.nXYZ; ++i) ASSERT_EQ(a.IP.Scal(i), b.IP.Scal(i)) << i;
        for (int i = 1; i <= 3 * a.T3.nFace; ++i) ASSERT_EQ(a.T3.Node(i), b.T3.Node(i)) << i;
        for (int i = 1; i <= 2 * a.E2.nEdge; ++i) ASSERT_EQ(a.E2.Edge(i), b.E2.Edge(i)) << i;
    }
}

// The point merge and the renumbering, on sections made by hand.
TEST_F(Section_Cut_Test, MergeCases) {
    const double tol = 1.0e-5; // the bodies' box is the unit cube
    PST.Cut.Box[1] = PST.Cut.Box[3] = PST.Cut.Box[5] = 1.0;
    auto points = [](CUT_Section& s, const std::vector<Section_Point>& xyz) {
        const int n = static_cast<int>(xyz.size());
        s.IP.nIP = s.V3.nXYZ = n;
        s.IP.kIP = s.V3.kXYZ = n;
        CUT_Grow_Section_IP(s, n);
        CUT_Grow_Section_V3(s.V3, n);
        for (int i = 1; i <= n; ++i) {
            std::copy(xyz[i - 1].begin(), xyz[i - 1].end(), s.V3.XYZ.At(3 * i - 2));
            s.IP.W1(i) = 1.0, s.IP.N1(i) = s.IP.N2(i) = 100 + i;
        }
    };
    auto segments = [](CUT_Section& s, const std::vector<std::pair<int, int>>& pairs) {
        const int n = static_cast<int>(pairs.size());
        s.E2.nEdge = s.E2.kEdge = n;
        CUT_Grow_Section_E2(s.E2, n);
        for (int e = 1; e <= n; ++e)
            s.E2.Edge(2 * e - 1) = pairs[e - 1].first, s.E2.Edge(2 * e) = pairs[e - 1].second,
                              s.E2.Type(e) = 1;
    };
    auto triangles = [](CUT_Section& s, const std::vector<std::array<int, 3>>& corners) {
        const int n = static_cast<int>(corners.size());
        s.T3.nFace = s.T3.kFace = n;
        CUT_Grow_Section_T3(s.T3, n);
        for (int t = 1; t <= n; ++t) {
            std::copy(corners[t - 1].begin(), corners[t - 1].end(), s.T3.Node.At(3 * t - 2));
            s.T3.Type(t) = 1;
        }
    };
    auto triple = [](const CUT_Section& s, int t) {
        return std::array<int, 3>{s.T3.Node(3 * t - 2), s.T3.Node(3 * t - 1), s.T3.Node(3 * t)};
    };
    {
        SCOPED_TRACE("three points in a row along y, 0.6 tol apart");
        CUT_Section s;
        points(s, {{0.5, 0.5, 0.5}, {0.5, 0.5 + 0.6 * tol, 0.5}, {0.5, 0.5 + 1.2 * tol, 0.5}});
        segments(s, {{1, 2}, {2, 3}});
        CUT_Merge_Section(s);
        EXPECT_EQ(s.V3.nXYZ, 2);
        ASSERT_EQ(s.E2.nEdge, 1);
        EXPECT_EQ(s.E2.Edge(1), 1);
        EXPECT_EQ(s.E2.Edge(2), 2);
        EXPECT_EQ(s.IP.nIP, 2);
        // The merged point keeps the last point of its group and its recipe.
        EXPECT_EQ(s.V3.XYZ(2), 0.5 + 0.6 * tol);
        EXPECT_EQ(s.IP.N1(1), 102);
        EXPECT_EQ(s.IP.N1(2), 103);
    }
    {
        SCOPED_TRACE("points tol apart in y merge, beyond tol + EPS in x they do not");
        CUT_Section s;
        points(s, {{0.5, 0.5, 0.5}, {0.5, 0.5 + tol, 0.5}, {0.5 + tol * 1.01, 0.5, 0.5}});
        segments(s, {{1, 3}, {2, 3}});
        CUT_Merge_Section(s);
        EXPECT_EQ(s.V3.nXYZ, 2);
        EXPECT_EQ(s.E2.nEdge, 1);
    }
    {
        SCOPED_TRACE("two segments sharing an end, and one that collapses");
        CUT_Section s;
        points(s, {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0.2, 0.2, 0}, {0.2, 0.2, 0}});
        segments(s, {{1, 2}, {3, 4}, {5, 6}});
        CUT_Merge_Section(s);
        EXPECT_EQ(s.V3.nXYZ, 4);
        ASSERT_EQ(s.E2.nEdge, 2);
        int ends = 0;
        for (int i = 1; i <= 4; ++i) ends += s.V3.Type(i) == 2;
        EXPECT_EQ(ends, 3); // the collapsed segment's point stays type 1
        EXPECT_EQ(s.E2.Type(1), 2);
        EXPECT_EQ(s.E2.Type(2), 2);
    }
    {
        SCOPED_TRACE("triangle orientations");
        CUT_Section s;
        std::vector<Section_Point> xyz;
        for (int i = 1; i <= 9; ++i) xyz.push_back({0.1 * i, 0.05 * (i % 3), 0});
        points(s, xyz);
        triangles(s, {{5, 2, 9}, {2, 9, 5}, {9, 2, 5}, {3, 3, 4}});
        CUT.Normal[2] = 1.0;
        CUT_Merge_Section(s);
        CUT_Set_Section_Normals(s);
        ASSERT_EQ(s.T3.nFace, 3); // (3, 3, 4) had two corners on one point
        // (5, 2, 9) and (2, 9, 5) turn one way, (9, 2, 5) the other; identical triples in any order.
        std::multiset<std::array<int, 3>> got{triple(s, 1), triple(s, 2), triple(s, 3)};
        EXPECT_EQ(got, (std::multiset<std::array<int, 3>>{{2, 5, 9}, {9, 5, 2}, {9, 5, 2}}));
        for (int t = 1; t <= 3; ++t) EXPECT_EQ(s.T3.Norm(3 * t), -1.0);
    }
    {
        SCOPED_TRACE("a normal along x: the merge goes by y first, the coordinates stay");
        CUT_Section s;
        points(s, {{0.3, 0.9, 0.1}, {0.3, 0.2, 0.7}, {0.3, 0.5, 0.4}, {0.3, 0.5, 0.4}});
        triangles(s, {{1, 2, 3}, {1, 2, 4}});
        CUT.Normal[0] = -1.0, CUT.Normal[1] = CUT.Normal[2] = 0.0;
        CUT_Merge_Section(s);
        ASSERT_EQ(s.V3.nXYZ, 3);
        const std::vector<Section_Point> want{{0.3, 0.2, 0.7}, {0.3, 0.5, 0.4}, {0.3, 0.9, 0.1}};
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(Section_At(s.V3.XYZ, i), want[i - 1]) << i;
        EXPECT_EQ(s.T3.nFace, 2);
    }
    {
        SCOPED_TRACE("every triangle loses a corner");
        CUT_Section s;
        points(s, {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}});
        triangles(s, {{1, 2, 3}});
        CUT_Merge_Section(s);
        CUT_Set_Section_Normals(s);
        EXPECT_EQ(s.T3.nFace, 0);
    }
}

// Values by the shown field code: a point between nodes of 8 and 4 at weights 0.25 and 0.75 gets 5.
TEST_F(Section_Cut_Test, ValuesByFieldCode) {
    Model body;
    body.T4.nPoly = 1;
    body.R1.Val1.Alloc(6);
    body.R1.Val2.Alloc(6);
    body.R1.Val1(1) = 8, body.R1.Val1(2) = 4;
    for (int k = 1; k <= 6; ++k) body.R1.Val2(k) = k;
    struct Values_Case {
        int Code;
        int Kind;
        double Scal1;
        double Vect1;
        double Vmin, Vmax;
    };
    for (const Values_Case& c :
         {Values_Case{40, 3, 5, 9, 5, 5}, Values_Case{-61, 3, 5, 9, 5, 5},
          Values_Case{12, 3, 5, 0.25 * 1 + 0.75 * 4, 5, 5}, Values_Case{94, 3, 0, 0, 7, 8},
          Values_Case{93, 3, 0, 0, 0, 0}, Values_Case{10, 2, 0, 0, 0, 0},
          Values_Case{10, 3, 0.25 * 8 + 0.75 * 4, 0.25 * 1 + 0.75 * 4, 0, 1}}) {
        SCOPED_TRACE(c.Code);
        CUT_Section s;
        s.IP.nIP = s.IP.kIP = 1;
        CUT_Grow_Section_IP(s, 1);
        s.IP.W1(1) = 0.25, s.IP.W2(1) = 0.75, s.IP.N1(1) = 1, s.IP.N2(1) = 2;
        s.IP.Scal(1) = 7, s.IP.Vect(1) = 9;
        s.Vmin = 7, s.Vmax = 8;
        PST.Variable = Model_Word(static_cast<std::int16_t>(c.Code), 0);
        PST.Kind = Model_Word(static_cast<std::int16_t>(c.Kind), 0);
        if (c.Code == 10) {
            body.R1.Val1(1) = 8, body.R1.Val1(4) = 4; // three values per node
        }
        CUT_Section_Values(s, body);
        EXPECT_DOUBLE_EQ(s.IP.Scal(1), c.Scal1);
        EXPECT_DOUBLE_EQ(s.IP.Vect(1), c.Vect1);
        EXPECT_EQ(s.Vmin, c.Vmin);
        EXPECT_EQ(s.Vmax, c.Vmax);
    }
}

// The range of a section's values leaves out the points next to a node without a finite value (NaN,
// +inf): the contour lines and flow lines read it for the span of the section, whichever point comes
// first. A section with no finite value has the range 0 .. 0.
TEST_F(Section_Cut_Test, ValueRangeOfTheFiniteValuesOnly) {
    Model body;
    body.T4.nPoly = 1;
    body.R1.Val1.Alloc(4);
    body.R1.Val1(1) = std::nan(""), body.R1.Val1(2) = 8, body.R1.Val1(3) = 4, body.R1.Val1(4) = HUGE_VAL;
    PST.Variable = Model_Word(40, 0);
    PST.Kind = Model_Word(3, 0);
    struct Point_Case {
        std::int32_t N1, N2;
        double W1;
    };
    struct Range_Case {
        const char* what;
        std::vector<Point_Case> points;
        double Vmin, Vmax;
    } cases[] = {
        {"NaN first", {{1, 2, 0.5}, {2, 3, 0.75}, {2, 3, 0.5}, {3, 4, 0.5}}, 6, 7},
        {"inf last", {{2, 3, 0.25}, {3, 4, 0.5}, {2, 3, 0.5}}, 5, 6},
        {"none finite", {{1, 2, 0.5}, {3, 4, 0.5}}, 0, 0},
    };
    for (const Range_Case& c : cases) {
        SCOPED_TRACE(c.what);
        CUT_Section s;
        const auto n = static_cast<std::int32_t>(c.points.size());
        s.IP.nIP = s.IP.kIP = n;
        CUT_Grow_Section_IP(s, n);
        for (std::int32_t k = 1; k <= n; ++k) {
            const Point_Case& p = c.points[static_cast<std::size_t>(k - 1)];
            s.IP.W1(k) = p.W1, s.IP.W2(k) = 1 - p.W1, s.IP.N1(k) = p.N1, s.IP.N2(k) = p.N2;
        }
        CUT_Section_Values(s, body);
        EXPECT_EQ(s.Vmin, c.Vmin);
        EXPECT_EQ(s.Vmax, c.Vmax);
    }
}

} // namespace
