// Synthetic dies for the remeshing tests, written into DIE2 the way the die extraction leaves it: the
// closed boundary in counter-clockwise loop order (Mesh_Node code 2 at the corners, 1 elsewhere;
// Mesh_Weight the curvature value), stress samples strictly inside (Geom_Type 1, Geom_Value the
// stress), both value windows in Die_Box (entries 1, 2 = min(0, smallest), max(0, largest); 3, 4
// equal to them) and Area the area the boundary polygon encloses. Every side is cut into equal
// pieces no longer than the spacing argument.
//
// Remesh_Reset_Records() puts every record the remeshing touches back to its start state; call it
// before and after each test.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "base/predicate_2d.h"
#include "mesh/analysis_records.h"
#include "mesh/bucket_grid.h"
#include "mesh/curve_list.h"
#include "mesh/density_regions.h"
#include "mesh/looping_records.h"
#include "mesh/quadtree.h"

struct Die_Node {
    double x, y;
    int code = 1;
    double curv = 0.0;
};

struct Die_Sample {
    double x, y;
    double stress;
    int code = 1;
};

// Every record the remeshing reads or fills, back to its start state: DIE2 (Die_Box included),
// Density (no regions, base size unset, graded), the bucket grid, WPCS, Looping, Candidate, CL, the
// quadtree and E2D.
inline void Remesh_Reset_Records() {
    DIE2_Clear(DIE2);
    std::fill(std::begin(DIE2.Die_Box), std::end(DIE2.Die_Box), 0.0);
    Density_Clear(Density);
    Density.BD = DENSITY_BD_UNSET;
    Density.Graded = 1;
    Bucket_Clear(Bucket);
    WPCS_Clear(WPCS);
    Looping_Clear(Looping);
    Candidate_Clear(Candidate);
    CL_Free(CL);
    Qtree_Free(Qtree);
    Qtree.Type = 1;
    E2D_Clear(E2D);
}

// Signed area of the polygon (x, y pairs), positive counter-clockwise.
inline double Die_Polygon_Area(const std::vector<double>& xy) {
    const int n = static_cast<int>(xy.size() / 2);
    double a = 0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        a += xy[2 * i] * xy[2 * j + 1] - xy[2 * j] * xy[2 * i + 1];
    }
    return 0.5 * a;
}

// Nodes along the closed polygon through the corners (counter-clockwise): each corner with code 2,
// each side cut into ceil(length / spacing) equal pieces with code-1 nodes, curvature 0.
inline std::vector<Die_Node> Die_Polyline(const std::vector<Die_Node>& corners, double spacing) {
    std::vector<Die_Node> out;
    const int n = static_cast<int>(corners.size());
    for (int i = 0; i < n; ++i) {
        const Die_Node& a = corners[i];
        const Die_Node& b = corners[(i + 1) % n];
        out.push_back({a.x, a.y, 2, a.curv});
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        const int pieces = std::max(1, static_cast<int>(std::ceil(len / spacing - 1e-9)));
        for (int k = 1; k < pieces; ++k) {
            const double t = static_cast<double>(k) / pieces;
            out.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), 1, 0.0});
        }
    }
    return out;
}

// Recomputes both windows from the values in DIE2 (samples and boundary nodes with code >= 0).
inline void Die_Set_Windows() {
    double smin = 0, smax = 0, cmin = 0, cmax = 0;
    for (int i = 1; i <= DIE2.Geom.nGeom; ++i) {
        if (DIE2.Geom.Geom_Type(i) < 0) continue;
        smin = std::min(smin, DIE2.Geom.Geom_Value(i));
        smax = std::max(smax, DIE2.Geom.Geom_Value(i));
    }
    for (int i = 1; i <= DIE2.Mesh.nMesh; ++i) {
        if (DIE2.Mesh.Mesh_Node(i) < 0) continue;
        cmin = std::min(cmin, DIE2.Mesh.Mesh_Weight(i));
        cmax = std::max(cmax, DIE2.Mesh.Mesh_Weight(i));
    }
    const double box[8] = {smin, smax, smin, smax, cmin, cmax, cmin, cmax};
    std::copy(box, box + 8, DIE2.Die_Box);
}

// Writes the boundary into DIE2.Mesh (replacing it), sets Area and the windows. Samples stay.
inline void Die_Load_Boundary(const std::vector<Die_Node>& nodes) {
    const int n = static_cast<int>(nodes.size());
    DIE2_Mesh_Resize(DIE2.Mesh, 0);
    DIE2_Mesh_Resize(DIE2.Mesh, n);
    DIE2.Mesh.nMesh = n;
    std::vector<double> xy;
    for (int i = 1; i <= n; ++i) {
        DIE2.Mesh.Mesh_XY(2 * i - 1) = nodes[i - 1].x;
        DIE2.Mesh.Mesh_XY(2 * i) = nodes[i - 1].y;
        DIE2.Mesh.Mesh_Node(i) = nodes[i - 1].code;
        DIE2.Mesh.Mesh_Weight(i) = nodes[i - 1].curv;
        xy.push_back(nodes[i - 1].x);
        xy.push_back(nodes[i - 1].y);
    }
    DIE2.Area = n >= 3 ? std::fabs(Die_Polygon_Area(xy)) : 0.0;
    Die_Set_Windows();
}

// Writes the stress samples into DIE2.Geom (replacing them) and resets the windows.
inline void Die_Load_Stress(const std::vector<Die_Sample>& samples) {
    const int n = static_cast<int>(samples.size());
    DIE2_Geom_Resize(DIE2.Geom, 0);
    DIE2_Geom_Resize(DIE2.Geom, n);
    DIE2.Geom.nGeom = DIE2.Geom.kGeom = n;
    for (int i = 1; i <= n; ++i) {
        DIE2.Geom.Geom_Type(i) = samples[i - 1].code;
        DIE2.Geom.Geom_XY(2 * i - 1) = samples[i - 1].x;
        DIE2.Geom.Geom_XY(2 * i) = samples[i - 1].y;
        DIE2.Geom.Geom_Value(i) = samples[i - 1].stress;
    }
    Die_Set_Windows();
}

// Stress samples on a grid of the given step over the boundary's box, kept where strictly inside
// the boundary, with value(x, y); loaded into DIE2.Geom.
inline void Die_Stress_Grid(double step, const std::function<double(double, double)>& value) {
    const int n = DIE2.Mesh.nMesh;
    if (n < 3 || !(step > 0)) return;
    std::vector<double> poly(2 * n);
    double x0 = HUGE_R8, x1 = -HUGE_R8, y0 = HUGE_R8, y1 = -HUGE_R8;
    for (int i = 1; i <= n; ++i) {
        poly[2 * i - 2] = DIE2.Mesh.Mesh_XY(2 * i - 1);
        poly[2 * i - 1] = DIE2.Mesh.Mesh_XY(2 * i);
        x0 = std::min(x0, poly[2 * i - 2]), x1 = std::max(x1, poly[2 * i - 2]);
        y0 = std::min(y0, poly[2 * i - 1]), y1 = std::max(y1, poly[2 * i - 1]);
    }
    std::vector<Die_Sample> samples;
    for (double y = y0 + 0.5 * step; y < y1; y += step)
        for (double x = x0 + 0.5 * step; x < x1; x += step) {
            const double p[2] = {x, y};
            int code = 0;
            Point2D_In_Polygon(p, poly.data(), n, code);
            if (code == 1) samples.push_back({x, y, value(x, y)});
        }
    Die_Load_Stress(samples);
}

// The square [0, side] x [0, side]; curvature 0 everywhere, no samples.
inline void Die_Square(double side, double spacing) {
    Die_Load_Stress({});
    Die_Load_Boundary(Die_Polyline({{0, 0}, {side, 0}, {side, side}, {0, side}}, spacing));
}

// The L-shape [0, size]^2 without its upper-right quarter (re-entrant corner at (size/2, size/2));
// curvature 0 everywhere, no samples.
inline void Die_L_Shape(double size, double spacing) {
    const double h = 0.5 * size;
    Die_Load_Stress({});
    Die_Load_Boundary(Die_Polyline({{0, 0}, {size, 0}, {size, h}, {h, h}, {h, size}, {0, size}}, spacing));
}

// A disc of the given radius about the origin with a V-notch cut in from the right: the notch mouth
// spans +-notch_half_angle (radians) on the circle, its tip lies at (radius - depth, 0). Arc nodes
// carry the curvature 1 / radius, the straight notch flanks 0 and the tip 10 / radius (the sharp
// spot); mouth corners and tip have code 2. Stress samples on a grid of step `spacing`, the value
// 100 / (1 + distance to the tip), highest at the tip.
inline void Die_Notched_Disc(double radius, double spacing, double depth = -1,
                             double notch_half_angle = 0.3) {
    if (depth < 0) depth = 0.4 * radius;
    const double k = 1.0 / radius;
    const double a0 = notch_half_angle;
    const double a1 = 2.0 * std::numbers::pi - notch_half_angle;
    std::vector<Die_Node> nodes;
    // The arc from the upper mouth corner (angle a0) counter-clockwise round to the lower one (a1).
    const int arc_pieces = std::max(3, static_cast<int>(std::ceil(radius * (a1 - a0) / spacing - 1e-9)));
    for (int i = 0; i <= arc_pieces; ++i) {
        const double t = a0 + (a1 - a0) * i / arc_pieces;
        nodes.push_back({radius * std::cos(t), radius * std::sin(t), (i == 0 || i == arc_pieces) ? 2 : 1, k});
    }
    // Lower flank to the tip, the tip, upper flank back towards the first node.
    const double tip[2] = {radius - depth, 0.0};
    auto flank = [&](double xa, double ya, double xb, double yb) {
        const double len = std::hypot(xb - xa, yb - ya);
        const int pieces = std::max(1, static_cast<int>(std::ceil(len / spacing - 1e-9)));
        for (int i = 1; i < pieces; ++i) {
            const double t = static_cast<double>(i) / pieces;
            nodes.push_back({xa + t * (xb - xa), ya + t * (yb - ya), 1, 0.0});
        }
    };
    const double lx = radius * std::cos(a1), ly = radius * std::sin(a1);
    const double ux = radius * std::cos(a0), uy = radius * std::sin(a0);
    flank(lx, ly, tip[0], tip[1]);
    nodes.push_back({tip[0], tip[1], 2, 10.0 * k});
    flank(tip[0], tip[1], ux, uy);
    Die_Load_Stress({});
    Die_Load_Boundary(nodes);
    Die_Stress_Grid(spacing,
                    [tip](double x, double y) { return 100.0 / (1.0 + std::hypot(x - tip[0], y - tip[1])); });
}

// A die of the given outline (counter-clockwise, x, y pairs), every node a corner (code 2), no
// curvature and no samples.
inline void Die_Outline(const std::vector<std::array<double, 2>>& points) {
    std::vector<Die_Node> nodes;
    for (const auto& p : points) nodes.push_back({p[0], p[1], 2, 0.0});
    Die_Load_Stress({});
    Die_Load_Boundary(nodes);
}
