// Regions for the end-to-end tests of the quadrilateral mesher: boundaries built piece by piece,
// the working boundary filled from them, the shapes the tests share (square, L-shape, annulus sector,
// 30-degree wedge, the benchmark's die section) and the check of a finished mesh by its invariants.
#pragma once

#include "base/vector.h"
#include "mesh/looping_records.h"
#include "mesh/quad/quad_mesh_measure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace looping_regions {

using Plane_Point = std::array<double, 2>;

// A closed boundary built piece by piece, counter-clockwise with the region on
// the left; each piece starts where the previous one ended, and the start of
// the first closes the loop.
class Boundary {
public:
    explicit Boundary(double h) : h_(h) {}
    // A straight side to b, in pieces of about h.
    Boundary& Line(Plane_Point a, Plane_Point b) {
        const int k = std::max(1, static_cast<int>(std::lround(std::hypot(b[0] - a[0], b[1] - a[1]) / h_)));
        for (int s = 0; s < k; ++s) Add({a[0] + (b[0] - a[0]) * s / k, a[1] + (b[1] - a[1]) * s / k});
        return *this;
    }
    // An arc about c of radius r from angle t0 to t1 (degrees; t1 < t0 runs
    // clockwise).
    Boundary& Arc(Plane_Point c, double r, double t0, double t1) {
        const double a0 = Deg_To_Rad_R8(t0), a1 = Deg_To_Rad_R8(t1);
        const int k = std::max(1, static_cast<int>(std::lround(std::fabs(a1 - a0) * r / h_)));
        for (int s = 0; s < k; ++s) {
            const double t = a0 + (a1 - a0) * s / k;
            Add({c[0] + r * std::cos(t), c[1] + r * std::sin(t)});
        }
        return *this;
    }
    // The node list; an odd count is made even by halving the longest piece.
    std::vector<Plane_Point> Nodes() const {
        std::vector<Plane_Point> nodes = nodes_;
        if (nodes.size() % 2 == 1) {
            std::size_t longest = 0;
            double length = -1;
            for (std::size_t k = 0; k < nodes.size(); ++k) {
                const Plane_Point& a = nodes[k];
                const Plane_Point& b = nodes[(k + 1) % nodes.size()];
                const double d = std::hypot(b[0] - a[0], b[1] - a[1]);
                if (d > length) length = d, longest = k;
            }
            const Plane_Point& a = nodes[longest];
            const Plane_Point& b = nodes[(longest + 1) % nodes.size()];
            nodes.insert(nodes.begin() + longest + 1, Plane_Point{0.5 * (a[0] + b[0]), 0.5 * (a[1] + b[1])});
        }
        return nodes;
    }

private:
    void Add(Plane_Point p) { nodes_.push_back(p); }
    double h_;
    std::vector<Plane_Point> nodes_;
};

inline double Polygon_Area(const std::vector<Plane_Point>& nodes) {
    double a = 0;
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        const Plane_Point& p = nodes[k];
        const Plane_Point& q = nodes[(k + 1) % nodes.size()];
        a += p[0] * q[1] - p[1] * q[0];
    }
    return 0.5 * a;
}

// The working boundary: the nodes in loop order with their links and a kind-1
// edge from each node to the next.
inline void Fill_WPCS(const std::vector<Plane_Point>& nodes) {
    WPCS_Clear(WPCS);
    const int n = static_cast<int>(nodes.size());
    WPCS_Resize_V2(WPCS, n);
    WPCS.V2.nXYZ = WPCS.V2.kXYZ = n;
    WPCS_Resize_E2(WPCS.E2, n);
    WPCS.E2.nEdge = WPCS.E2.kEdge = n;
    for (int k = 1; k <= n; ++k) {
        const int next = k % n + 1;
        WPCS.V2.XY(2 * k - 1) = nodes[k - 1][0];
        WPCS.V2.XY(2 * k) = nodes[k - 1][1];
        WPCS.V2.Type(k) = 1;
        WPCS.V2.Node(2 * k - 1) = k == 1 ? n : k - 1;
        WPCS.V2.Node(2 * k) = next;
        WPCS.E2.Edge(2 * k - 1) = k;
        WPCS.E2.Edge(2 * k) = next;
        WPCS.E2.Type(k) = 1;
    }
}

// Checks the finished mesh in Looping against the boundary it was made from:
// every boundary node is a mesh node at the same place; every boundary side is
// the side of exactly one quadrilateral, turned the boundary's way, and every
// other side is shared by two quadrilaterals turned opposite ways; no
// quadrilateral is inverted; the areas add up to the region's.
// allow_flat: quadrilaterals with a straight corner (a chain point in the middle of a side) are
// accepted; none may turn the wrong way.
inline void Expect_Valid_Mesh(const std::vector<Plane_Point>& boundary, const char* name,
                              bool allow_flat = false) {
    SCOPED_TRACE(name);
    const Looping_Record& L = Looping;
    std::map<std::pair<double, double>, int> node_at;
    for (int k = 1; k <= L.V2.nXYZ; ++k) node_at[{L.V2.XY(2 * k - 1), L.V2.XY(2 * k)}] = k;
    std::vector<int> bnode;
    for (const Plane_Point& p : boundary) {
        const auto it = node_at.find({p[0], p[1]});
        ASSERT_NE(it, node_at.end()) << "boundary node moved or lost at " << p[0] << " " << p[1];
        EXPECT_EQ(L.V2.Type(it->second), 1);
        bnode.push_back(it->second);
    }

    // Sides by their end nodes, counted per direction.
    std::map<std::pair<int, int>, int> sides;
    for (int q = 1; q <= L.Q4.nFace; ++q) {
        ASSERT_GE(L.Q4.Type(q), 0);
        int c[4];
        for (int k = 0; k < 4; ++k) c[k] = L.Q4.Face(4 * q - 3 + k);
        for (int k = 0; k < 4; ++k) {
            ASSERT_GE(c[k], 1);
            ASSERT_LE(c[k], L.V2.nXYZ);
            ASSERT_NE(c[k], c[(k + 1) % 4]) << "quadrilateral " << q << " has a side without length";
            ++sides[{c[k], c[(k + 1) % 4]}];
        }
    }
    const int n = static_cast<int>(bnode.size());
    std::map<std::pair<int, int>, bool> is_boundary;
    for (int k = 0; k < n; ++k) is_boundary[{bnode[k], bnode[(k + 1) % n]}] = true;
    int bad = 0, boundary_sides = 0;
    for (const auto& [side, count] : sides) {
        const auto back = sides.find({side.second, side.first});
        const int back_count = back == sides.end() ? 0 : back->second;
        if (is_boundary.count(side)) {
            ++boundary_sides;
            if (count != 1 || back_count != 0) ++bad;
        } else if (count != 1 || back_count != 1) {
            ++bad;
        }
    }
    EXPECT_EQ(bad, 0) << "sides on the wrong number of quadrilaterals";
    EXPECT_EQ(boundary_sides, n) << "boundary sides without a quadrilateral";
    // The rebuilt edge list agrees: one edge per side, boundary edges of Type 1.
    int live_edges = 0, boundary_edges = 0;
    for (int e = 1; e <= L.E2.nEdge; ++e) {
        if (L.E2.Type(e) < 0) continue;
        ++live_edges;
        if (L.E2.Type(e) == 1) ++boundary_edges;
    }
    EXPECT_EQ(live_edges, (static_cast<int>(sides.size()) + n) / 2);
    EXPECT_EQ(boundary_edges, n);

    // Name the quadrilaterals with a corner that does not turn left, to find them when one shows.
    for (int q = 1; q <= L.Q4.nFace; ++q) {
        const double* p[4];
        for (int k = 0; k < 4; ++k) p[k] = L.V2.XY.At(2 * L.Q4.Face(4 * q - 3 + k) - 1);
        for (int k = 0; k < 4; ++k) {
            const double* a = p[(k + 3) % 4];
            const double* b = p[k];
            const double* c = p[(k + 1) % 4];
            const double cross = (b[0] - a[0]) * (c[1] - b[1]) - (b[1] - a[1]) * (c[0] - b[0]);
            const double tol =
                1e-9 * std::hypot(b[0] - a[0], b[1] - a[1]) * std::hypot(c[0] - b[0], c[1] - b[1]);
            if (cross < -tol || (!allow_flat && cross <= tol)) {
                ADD_FAILURE() << "quadrilateral " << q << " does not turn left at (" << b[0] << ", " << b[1]
                              << "): corners (" << p[0][0] << ", " << p[0][1] << ") (" << p[1][0] << ", "
                              << p[1][1] << ") (" << p[2][0] << ", " << p[2][1] << ") (" << p[3][0] << ", "
                              << p[3][1] << ")";
                break;
            }
        }
    }
    const Quad_Mesh_Figures f = Quad_Mesh_Measure_Looping();
    EXPECT_EQ(f.nQuad, L.Q4.nFace);
    EXPECT_EQ(f.Inverted, 0);
    if (!allow_flat) {
        EXPECT_EQ(f.Flat, 0);
    }
    const double area = Polygon_Area(boundary);
    EXPECT_NEAR(f.Area, area, 1e-9 * area);
    std::printf("%-22s %6d boundary nodes %7d quadrilaterals  min Jacobian %.3f  "
                "mean %.3f  "
                "angles in 45..135: %.1f %%\n",
                name, n, f.nQuad, f.Min_Jacobian, f.Mean_Jacobian, 100 * f.Angle_Share);
}

// The benchmark's die section: 100 x 60 with a V-notch 10 deep in the top edge
// and a hole of diameter 20 in the middle, reached from the bottom edge by a
// slot 2 wide.
inline std::vector<Plane_Point> Die_Section(double h) {
    const double y = 30 - std::sqrt(99.0); // where the slot's sides meet the hole
    const double t = Rad_To_Deg_R8(std::atan2(y - 30, -1.0));
    return Boundary(h)
        .Line({0, 0}, {49, 0})
        .Line({49, 0}, {49, y})
        .Arc({50, 30}, 10, 360 + t,
             -180 - t) // around the hole with the region on the left
        .Line({51, y}, {51, 0})
        .Line({51, 0}, {100, 0})
        .Line({100, 0}, {100, 60})
        .Line({100, 60}, {55, 60})
        .Line({55, 60}, {50, 50})
        .Line({50, 50}, {45, 60})
        .Line({45, 60}, {0, 60})
        .Line({0, 60}, {0, 0})
        .Nodes();
}

struct Region {
    const char* name;
    double h;
    std::vector<Plane_Point> (*nodes)(double h);
};

inline const Region Regions[] = {
    {"square", 1.0,
     [](double h) {
         return Boundary(h)
             .Line({0, 0}, {10, 0})
             .Line({10, 0}, {10, 10})
             .Line({10, 10}, {0, 10})
             .Line({0, 10}, {0, 0})
             .Nodes();
     }},
    {"L-shape", 1.0,
     [](double h) {
         return Boundary(h)
             .Line({0, 0}, {10, 0})
             .Line({10, 0}, {10, 4})
             .Line({10, 4}, {4, 4})
             .Line({4, 4}, {4, 10})
             .Line({4, 10}, {0, 10})
             .Line({0, 10}, {0, 0})
             .Nodes();
     }},
    {"annulus sector", 0.8,
     [](double h) {
         return Boundary(h)
             .Line({5, 0}, {10, 0})
             .Arc({0, 0}, 10, 0, 90)
             .Line({0, 10}, {0, 5})
             .Arc({0, 0}, 5, 90, 0)
             .Nodes();
     }},
    {"30 degree wedge", 0.7,
     [](double h) {
         const Plane_Point tip = {10 * std::cos(Deg_To_Rad_R8(30)), 10 * std::sin(Deg_To_Rad_R8(30))};
         return Boundary(h).Line({0, 0}, {10, 0}).Arc({0, 0}, 10, 0, 30).Line(tip, {0, 0}).Nodes();
     }},
};

// Hard outlines for the mesher, all of spacing about 1 and counter-clockwise, each from a fixed seed.
// The noise is a 64-bit linear congruential sequence written out here, so that an outline is the same
// with every compiler and library; u() is uniform in -1 .. 1.
class Outline_Noise {
public:
    explicit Outline_Noise(unsigned seed) : state_(seed) {}
    double u() {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return double(state_ >> 11) * 0x1p-53 * 2.0 - 1.0;
    }

private:
    unsigned long long state_;
};

// A star-shaped outline about the origin: radius 10 with 3 to 7 lobes of 10 to 30 % and radial
// noise of `noise` spacings at every node. A star-shaped outline never crosses itself, however
// large the noise.
inline std::vector<Plane_Point> Noisy_Star(unsigned seed, double noise) {
    Outline_Noise rng(seed);
    const int lobes = 3 + int(seed % 5);
    const double amp = 0.2 + 0.1 * rng.u();
    const double phase = 3.0 * rng.u();
    int n = int(2 * PI_R8 * 10.0 * (1 + amp));
    n += n % 2;
    std::vector<Plane_Point> p;
    for (int k = 0; k < n; ++k) {
        const double t = 2 * PI_R8 * k / n;
        const double r = 10.0 * (1 + amp * std::sin(lobes * t + phase)) + noise * rng.u();
        p.push_back({r * std::cos(t), r * std::sin(t)});
    }
    return p;
}

// A noisy star (above) with narrow V-notches: every `every`-th node, from the first, pulled in to
// `depth` of its radius, so the sides into each notch are several spacings long, like the grooves of
// a die.
inline std::vector<Plane_Point> Notched_Star(unsigned seed, double noise, int every, double depth) {
    std::vector<Plane_Point> p = Noisy_Star(seed, noise);
    for (std::size_t k = 0; k < p.size(); k += static_cast<std::size_t>(every)) {
        p[k][0] *= depth;
        p[k][1] *= depth;
    }
    return p;
}

// A jagged ring of n nodes at spacing 1: the radius steps in and out by depth (half to all of it,
// at random) from node to node, so the outline is a row of teeth.
inline std::vector<Plane_Point> Jagged_Ring(unsigned seed, double depth, int n = 116) {
    Outline_Noise rng(seed);
    const double R = n / (2 * PI_R8);
    std::vector<Plane_Point> p;
    for (int k = 0; k < n; ++k) {
        const double t = 2 * PI_R8 * k / n;
        const double r = R + depth * (k % 2 ? 1.0 : -1.0) * (0.75 + 0.25 * rng.u());
        p.push_back({r * std::cos(t), r * std::sin(t)});
    }
    return p;
}

// A 12 x 8 block at spacing h with a slit from the middle of its bottom edge up to 6 high whose two
// sides are `gap` apart: the boundary nearly touches itself along the slit.
inline std::vector<Plane_Point> Slit_Block(double gap, double h = 1.0) {
    const double a = 6 - gap / 2, b = 6 + gap / 2;
    return Boundary(h)
        .Line({0, 0}, {a, 0})
        .Line({a, 0}, {a, 6})
        .Line({a, 6}, {b, 6})
        .Line({b, 6}, {b, 0})
        .Line({b, 0}, {12, 0})
        .Line({12, 0}, {12, 8})
        .Line({12, 8}, {0, 8})
        .Line({0, 8}, {0, 0})
        .Nodes();
}

} // namespace looping_regions
