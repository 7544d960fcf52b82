// Test support for the dropping drivers: small shapes built in code (triangle meshes with normals
// following their corner order, flat profiles with anticlockwise boundary edges) and brute forces:
// for solid pairs an independent one that tries every vertex of each model against every triangle of
// the other and every edge against every edge, without front marks, frames or grids; for flat pairs
// one that tries every front node against every front edge with the flat driver's rules for front
// items and the tolerance offset, without its grid, sorting or early stops (in the plane a first
// contact is always a corner against an edge). The benchmark of the positioner uses the same shapes
// and brute force.
#pragma once

#include "base/line_crossing.h"
#include "base/triangle_crossing.h"
#include "base/vector.h"
#include "mesh/model_record.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace positioner_test {

using Point = std::array<double, 3>;

// A triangle mesh: vertices and triangles (vertex numbers from 1, corners in the order that gives the
// outward normal (P2 - P1) x (P3 - P1)).
struct Mesh {
    std::vector<Point> V;
    std::vector<std::array<int, 3>> T;

    int Add(const Point& p) {
        V.push_back(p);
        return static_cast<int>(V.size());
    }
    // Adds the triangle with its corners ordered so that its normal points along `outward`.
    void Add_Triangle(int a, int b, int c, const Point& outward) {
        const Point &p = V[a - 1], &q = V[b - 1], &r = V[c - 1];
        const double u[3] = {q[0] - p[0], q[1] - p[1], q[2] - p[2]},
                     w[3] = {r[0] - p[0], r[1] - p[1], r[2] - p[2]};
        const double n[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
        if (n[0] * outward[0] + n[1] * outward[1] + n[2] * outward[2] < 0) std::swap(b, c);
        T.push_back({a, b, c});
    }
    // The quadrilateral a b c d (in order round it) as triangles a b c and a c d.
    void Add_Quad(int a, int b, int c, int d, const Point& outward) {
        Add_Triangle(a, b, c, outward);
        Add_Triangle(a, c, d, outward);
    }
};

// A Model of the mesh: unit normals from the corner order, one edge per vertex pair (smaller vertex
// first) with the triangles' edge lists, every type 1, the range.
inline Model To_Model(const Mesh& mesh) {
    Model m;
    const int nv = static_cast<int>(mesh.V.size()), nt = static_cast<int>(mesh.T.size());
    Model_Resize_V3(m, nv);
    m.V3.nXYZ = nv;
    for (int i = 0; i < nv; ++i) {
        std::copy(mesh.V[i].begin(), mesh.V[i].end(), m.V3.XYZ.At(3 * i + 1));
        m.V3.Type(i + 1) = 1;
    }
    Model_Resize_T3(m, nt);
    m.T3.nFace = nt;
    std::map<std::pair<int, int>, int> edges;
    std::vector<std::pair<int, int>> ends;
    for (int t = 0; t < nt; ++t) {
        const auto& c = mesh.T[t];
        double n[3];
        Tri_Normal_R8(mesh.V[c[0] - 1].data(), mesh.V[c[1] - 1].data(), mesh.V[c[2] - 1].data(), n);
        int unit;
        Vec_Unit_R8(n, n, unit, 3);
        for (int k = 0; k < 3; ++k) {
            m.T3.Face(3 * t + 1 + k) = c[k];
            m.T3.Norm(3 * t + 1 + k) = n[k];
            const std::pair<int, int> key = std::minmax(c[k], c[(k + 1) % 3]);
            auto [it, added] = edges.try_emplace(key, static_cast<int>(ends.size()) + 1);
            if (added) ends.push_back(key);
            m.T3.Edge(3 * t + 1 + k) = it->second;
        }
        m.T3.Type(t + 1) = 1;
    }
    const int ne = static_cast<int>(ends.size());
    Model_Resize_E2(m, ne);
    m.E2.nEdge = ne;
    for (int e = 0; e < ne; ++e) {
        m.E2.Edge(2 * e + 1) = ends[e].first;
        m.E2.Edge(2 * e + 2) = ends[e].second;
        m.E2.Type(e + 1) = 1;
    }
    WSP_Range(m);
    return m;
}

// A flat profile in z = 0: the closed loop (anticlockwise) and a centre inside it from which every
// point of the loop is seen, triangulated as a fan about the centre; the edges are the loop's sides,
// each from a point to the next.
inline Model Flat_Profile(const std::vector<std::array<double, 2>>& loop, std::array<double, 2> centre) {
    Mesh mesh;
    const int n = static_cast<int>(loop.size());
    for (const auto& p : loop) mesh.Add({p[0], p[1], 0});
    const int c = mesh.Add({centre[0], centre[1], 0});
    for (int i = 1; i <= n; ++i) mesh.T.push_back({c, i, i % n + 1});
    Model m = To_Model(mesh);
    Model_Resize_E2(m, n);
    m.E2.nEdge = n;
    for (int i = 1; i <= n; ++i) {
        m.E2.Edge(2 * i - 1) = i;
        m.E2.Edge(2 * i) = i % n + 1;
        m.E2.Type(i) = 1;
    }
    std::fill(m.T3.Edge.begin(), m.T3.Edge.end(), 0);
    return m;
}

inline Model Flat_Rectangle(double x0, double y0, double x1, double y1) {
    return Flat_Profile({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, {(x0 + x1) / 2, (y0 + y1) / 2});
}

// A closed surface about centre c with radius r(theta, phi) along the direction of polar angle theta
// from +y and azimuth phi in the z-x plane: poles on the y axis, n_lat bands, n_lon sectors.
template <class Radius> Mesh Sphere_Like(const Point& c, int n_lat, int n_lon, Radius radius) {
    Mesh m;
    const double pi = 3.141592653589793;
    auto at = [&](double th, double ph) {
        const double r = radius(th, ph);
        return Point{c[0] + r * std::sin(th) * std::sin(ph), c[1] + r * std::cos(th),
                     c[2] + r * std::sin(th) * std::cos(ph)};
    };
    const int top = m.Add(at(0, 0));
    std::vector<int> first(n_lat);
    for (int i = 1; i < n_lat; ++i) {
        first[i] = static_cast<int>(m.V.size()) + 1;
        for (int j = 0; j < n_lon; ++j) m.Add(at(pi * i / n_lat, 2 * pi * j / n_lon));
    }
    const int bottom = m.Add(at(pi, 0));
    auto ring = [&](int i, int j) { return first[i] + (j % n_lon); };
    auto out = [&](int a, int b, int d) {
        Point p{};
        for (int k = 0; k < 3; ++k) p[k] = (m.V[a - 1][k] + m.V[b - 1][k] + m.V[d - 1][k]) / 3 - c[k];
        return p;
    };
    for (int j = 0; j < n_lon; ++j) {
        m.Add_Triangle(top, ring(1, j), ring(1, j + 1), out(top, ring(1, j), ring(1, j + 1)));
        m.Add_Triangle(bottom, ring(n_lat - 1, j), ring(n_lat - 1, j + 1),
                       out(bottom, ring(n_lat - 1, j), ring(n_lat - 1, j + 1)));
    }
    for (int i = 1; i + 1 < n_lat; ++i)
        for (int j = 0; j < n_lon; ++j)
            m.Add_Quad(ring(i, j), ring(i, j + 1), ring(i + 1, j + 1), ring(i + 1, j),
                       out(ring(i, j), ring(i, j + 1), ring(i + 1, j + 1)));
    return m;
}

inline Mesh Sphere(const Point& c, double r, int n_lat, int n_lon) {
    return Sphere_Like(c, n_lat, n_lon, [r](double, double) { return r; });
}

// A closed cylinder of radius R about the z axis from z0 to z1: n sectors starting at angle 0 (so with
// n a multiple of 4 a generator runs along the top, y = R), flat caps fanned about their centres.
inline Mesh Cylinder(double R, double z0, double z1, int n) {
    Mesh m;
    const double pi = 3.141592653589793;
    for (int k = 0; k < n; ++k) m.Add({R * std::cos(2 * pi * k / n), R * std::sin(2 * pi * k / n), z0});
    for (int k = 0; k < n; ++k) m.Add({R * std::cos(2 * pi * k / n), R * std::sin(2 * pi * k / n), z1});
    const int c0 = m.Add({0, 0, z0}), c1 = m.Add({0, 0, z1});
    for (int k = 0; k < n; ++k) {
        const int a = k + 1, b = (k + 1) % n + 1;
        const double t = 2 * pi * (k + 0.5) / n;
        m.Add_Quad(a, b, b + n, a + n, {std::cos(t), std::sin(t), 0});
        m.Add_Triangle(c0, a, b, {0, 0, -1});
        m.Add_Triangle(c1, a + n, b + n, {0, 0, 1});
    }
    return m;
}

// A torus about the y axis through c: tube radius b about the circle of radius a in the plane
// y = c_y; nu sectors round the axis, nv round the tube.
inline Mesh Torus(const Point& c, double a, double b, int nu, int nv) {
    Mesh m;
    const double pi = 3.141592653589793;
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j) {
            const double u = 2 * pi * i / nu, v = 2 * pi * j / nv;
            const double r = a + b * std::cos(v);
            m.Add({c[0] + r * std::cos(u), c[1] + b * std::sin(v), c[2] + r * std::sin(u)});
        }
    auto id = [&](int i, int j) { return (i % nu) * nv + (j % nv) + 1; };
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j) {
            const double u = 2 * pi * (i + 0.5) / nu, v = 2 * pi * (j + 0.5) / nv;
            m.Add_Quad(id(i, j), id(i + 1, j), id(i + 1, j + 1), id(i, j + 1),
                       {std::cos(v) * std::cos(u), std::sin(v), std::cos(v) * std::sin(u)});
        }
    return m;
}

// Box [lo, hi] whose bottom face (y = lo_y) is an n x n grid of squares, the other faces two
// triangles each.
inline Mesh Box_With_Fine_Bottom(const Point& lo, const Point& hi, int n) {
    Mesh m;
    std::vector<int> grid((n + 1) * (n + 1));
    for (int i = 0; i <= n; ++i)
        for (int k = 0; k <= n; ++k)
            grid[i * (n + 1) + k] =
                m.Add({lo[0] + (hi[0] - lo[0]) * i / n, lo[1], lo[2] + (hi[2] - lo[2]) * k / n});
    auto g = [&](int i, int k) { return grid[i * (n + 1) + k]; };
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < n; ++k)
            m.Add_Quad(g(i, k), g(i + 1, k), g(i + 1, k + 1), g(i, k + 1), {0, -1, 0});
    const int a = g(0, 0), b = g(n, 0), c = g(n, n), d = g(0, n);
    const int A = m.Add({lo[0], hi[1], lo[2]}), B = m.Add({hi[0], hi[1], lo[2]}),
              C = m.Add({hi[0], hi[1], hi[2]}), D = m.Add({lo[0], hi[1], hi[2]});
    m.Add_Quad(A, B, C, D, {0, 1, 0});
    m.Add_Quad(a, b, B, A, {0, 0, -1});
    m.Add_Quad(b, c, C, B, {1, 0, 0});
    m.Add_Quad(c, d, D, C, {0, 0, 1});
    m.Add_Quad(d, a, A, D, {-1, 0, 0});
    return m;
}

// The closed box [lo, hi] with every side an n x n grid of squares (two triangles each), the
// vertices shared between sides.
inline Mesh Box(const Point& lo, const Point& hi, int n) {
    Mesh m;
    std::map<std::array<int, 3>, int> ids;
    auto vertex = [&](std::array<int, 3> g) {
        auto [it, added] = ids.try_emplace(g, 0);
        if (added) {
            Point p;
            for (int k = 0; k < 3; ++k) p[k] = lo[k] + (hi[k] - lo[k]) * g[k] / n;
            it->second = m.Add(p);
        }
        return it->second;
    };
    for (int a = 0; a < 3; ++a)
        for (int side = 0; side <= n; side += n) {
            const int b = (a + 1) % 3, c = (a + 2) % 3;
            Point out{0, 0, 0};
            out[a] = side == 0 ? -1 : 1;
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j) {
                    std::array<int, 3> g[4];
                    const int di[4] = {0, 1, 1, 0}, dj[4] = {0, 0, 1, 1};
                    for (int q = 0; q < 4; ++q) {
                        g[q][a] = side;
                        g[q][b] = i + di[q];
                        g[q][c] = j + dj[q];
                    }
                    m.Add_Quad(vertex(g[0]), vertex(g[1]), vertex(g[2]), vertex(g[3]), out);
                }
        }
    return m;
}

// A disc of radius R about c in the plane y = c_y facing +y, fanned about its centre into n triangles
// (long and thin for large n: every one reaches from the centre to the rim).
inline Mesh Fan_Disc(const Point& c, double R, int n) {
    Mesh m;
    const double pi = 3.141592653589793;
    const int centre = m.Add(c);
    for (int k = 0; k < n; ++k)
        m.Add({c[0] + R * std::cos(2 * pi * k / n), c[1], c[2] + R * std::sin(2 * pi * k / n)});
    for (int k = 0; k < n; ++k) m.Add_Triangle(centre, 2 + k, 2 + (k + 1) % n, {0, 1, 0});
    return m;
}

// The mesh turned by `degrees` about the unit axis through the origin, then shifted.
inline Mesh Turned_Mesh(Mesh m, const Point& axis, double degrees, const Point& shift) {
    const double a = degrees * 3.141592653589793 / 180, c = std::cos(a), s = std::sin(a);
    for (Point& p : m.V) {
        const double dot = axis[0] * p[0] + axis[1] * p[1] + axis[2] * p[2];
        const Point x = {axis[1] * p[2] - axis[2] * p[1], axis[2] * p[0] - axis[0] * p[2],
                         axis[0] * p[1] - axis[1] * p[0]};
        for (int k = 0; k < 3; ++k) p[k] = p[k] * c + x[k] * s + axis[k] * dot * (1 - c) + shift[k];
    }
    return m;
}

// The square [x0, x1] x [z0, z1] at height y, two triangles facing along `outward`.
inline Mesh Square_Y(double x0, double x1, double y, double z0, double z1, const Point& outward) {
    Mesh m;
    const int a = m.Add({x0, y, z0}), b = m.Add({x1, y, z0}), c = m.Add({x1, y, z1}), d = m.Add({x0, y, z1});
    m.Add_Quad(a, b, c, d, outward);
    return m;
}

// ---- oracles ----

constexpr int FRONT_FORWARD = 1, FRONT_BACKWARD = -1;

struct Surface {
    std::vector<Point> V;
    std::vector<std::array<int, 3>> T;
    std::vector<Point> N;
    std::vector<std::array<int, 2>> E;
};

inline Surface Surface_Of(const Model& m) {
    Surface s;
    for (int i = 1; i <= m.V3.nXYZ; ++i)
        s.V.push_back({m.V3.XYZ(3 * i - 2), m.V3.XYZ(3 * i - 1), m.V3.XYZ(3 * i)});
    for (int t = 1; t <= m.T3.nFace; ++t) {
        s.T.push_back({m.T3.Face(3 * t - 2), m.T3.Face(3 * t - 1), m.T3.Face(3 * t)});
        s.N.push_back({m.T3.Norm(3 * t - 2), m.T3.Norm(3 * t - 1), m.T3.Norm(3 * t)});
    }
    for (int e = 1; e <= m.E2.nEdge; ++e) s.E.push_back({m.E2.Edge(2 * e - 1), m.E2.Edge(2 * e)});
    return s;
}

inline bool Faces(const double* n, const double* d, int sense) {
    if (!(std::fabs(n[0]) >= EPS_R8 || std::fabs(n[1]) >= EPS_R8 || std::fabs(n[2]) >= EPS_R8)) return false;
    const double dot = n[0] * d[0] + n[1] * d[1] + n[2] * d[2];
    return sense > 0 ? dot >= EPS_R8 : dot <= -EPS_R8;
}

// Moves every vertex by h against the unit sum of the normals of its items (one normal per item,
// items given by their vertex lists).
template <std::size_t K>
void Shrink(std::vector<Point>& V, const std::vector<std::array<int, K>>& items,
            const std::vector<Point>& normals, double tolerance) {
    if (tolerance < EPS_R8) return;
    std::vector<Point> S(V.size(), Point{0, 0, 0});
    for (std::size_t t = 0; t < items.size(); ++t)
        for (int q : items[t])
            for (int k = 0; k < 3; ++k) S[q - 1][k] += normals[t][k];
    for (std::size_t q = 0; q < V.size(); ++q) {
        const double len = std::sqrt(S[q][0] * S[q][0] + S[q][1] * S[q][1] + S[q][2] * S[q][2]);
        if (!(len > EPS_R8)) continue;
        for (int k = 0; k < 3; ++k) V[q][k] -= tolerance * 0.5 * S[q][k] / len;
    }
}

// ---- the independent brute force ----

// The largest distance t >= 0 that A can travel along d (unit length) before it first touches B,
// computed without the drivers' rules: every vertex of A against every triangle of B (along d), every
// vertex of B against every triangle of A (along -d) and every edge of A against every edge of B, each
// contact solved as a 3 x 3 linear system in long double, both sides of every triangle, no front
// marks, frames or grids. A positive tolerance shrinks both models first, as the drivers' work copies
// are shrunk. HUGE_R8 with hit false when nothing meets.
inline double Brute_Force_Travel(const Model& A, const Model& B, const double* d, double tolerance,
                                 bool& hit) {
    using R = long double;
    using V3 = std::array<R, 3>;
    Surface a = Surface_Of(A), b = Surface_Of(B);
    Shrink(a.V, a.T, a.N, tolerance);
    Shrink(b.V, b.T, b.N, tolerance);
    auto vec = [](const Point& p) { return V3{p[0], p[1], p[2]}; };
    auto sub = [](const V3& p, const V3& q) { return V3{p[0] - q[0], p[1] - q[1], p[2] - q[2]}; };
    auto det = [](const V3& x, const V3& y, const V3& z) {
        return x[0] * (y[1] * z[2] - y[2] * z[1]) - x[1] * (y[0] * z[2] - y[2] * z[0]) +
               x[2] * (y[0] * z[1] - y[1] * z[0]);
    };
    auto norm = [](const V3& x) { return std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]); };
    // Solves t c0 + x c1 + y c2 = rhs; false when the columns are (nearly) dependent.
    auto solve = [&](const V3& c0, const V3& c1, const V3& c2, const V3& rhs, R& t, R& x, R& y) {
        const R D = det(c0, c1, c2);
        if (!(std::fabs(D) > 1e-13L * norm(c0) * norm(c1) * norm(c2))) return false;
        t = det(rhs, c1, c2) / D, x = det(c0, rhs, c2) / D, y = det(c0, c1, rhs) / D;
        return true;
    };
    const R slack = 1e-12L;
    R best = HUGE_R8;
    hit = false;
    auto take = [&](R t) {
        if (t >= -slack && t < best) best = std::max(t, R(0)), hit = true;
    };
    // Vertices of `mover` travelling along dir against the triangles of `target`.
    auto vertices = [&](const Surface& mover, const Surface& target, const V3& dir) {
        for (const Point& p : mover.V)
            for (const auto& t : target.T) {
                const V3 P = vec(target.V[t[0] - 1]), Q = vec(target.V[t[1] - 1]),
                         S = vec(target.V[t[2] - 1]);
                R h, u, w;
                if (!solve(dir, sub(P, Q), sub(P, S), sub(P, vec(p)), h, u, w)) continue;
                if (u >= -slack && w >= -slack && u + w <= 1 + slack) take(h);
            }
    };
    const V3 D = {d[0], d[1], d[2]}, back = {-D[0], -D[1], -D[2]};
    vertices(a, b, D);
    vertices(b, a, back);
    for (const auto& e : a.E)
        for (const auto& f : b.E) {
            const V3 P = vec(a.V[e[0] - 1]), Q = vec(b.V[f[0] - 1]);
            const V3 r = sub(vec(a.V[e[1] - 1]), P), q = sub(Q, vec(b.V[f[1] - 1]));
            // P + x r + t D = Q + y (-q)
            R h, x, y;
            if (!solve(D, r, q, sub(Q, P), h, x, y)) continue;
            if (x >= -slack && x <= 1 + slack && y >= -slack && y <= 1 + slack) take(h);
        }
    return static_cast<double>(best);
}

// The travel of a flat pair: the smallest hit of the front nodes of either model against the front
// edges of the other (edge normals: the edge's direction turned clockwise).
inline double Oracle_Flat(const Model& A, const Model& B, const double* d, double tolerance, bool& hit) {
    struct Profile {
        std::vector<Point> V;
        std::vector<std::array<int, 2>> E;
        std::vector<Point> N;
        std::vector<bool> Front;
    };
    auto profile = [](const Model& m, const double* dir, int sense) {
        Profile p;
        for (int i = 1; i <= m.V3.nXYZ; ++i)
            p.V.push_back({m.V3.XYZ(3 * i - 2), m.V3.XYZ(3 * i - 1), m.V3.XYZ(3 * i)});
        for (int e = 1; e <= m.E2.nEdge; ++e) {
            const std::array<int, 2> ends = {m.E2.Edge(2 * e - 1), m.E2.Edge(2 * e)};
            const Point &a = p.V[ends[0] - 1], &b = p.V[ends[1] - 1];
            double t[2] = {b[0] - a[0], b[1] - a[1]};
            const double len = std::hypot(t[0], t[1]);
            if (len > EPS_R8)
                t[0] /= len, t[1] /= len;
            else
                t[0] = t[1] = 0;
            p.E.push_back(ends);
            p.N.push_back({t[1], -t[0], 0});
            p.Front.push_back(Faces(p.N.back().data(), dir, sense));
        }
        return p;
    };
    Profile a = profile(A, d, FRONT_FORWARD), b = profile(B, d, FRONT_BACKWARD);
    Shrink(a.V, a.E, a.N, tolerance);
    Shrink(b.V, b.E, b.N, tolerance);
    double best = HUGE_R8;
    hit = false;
    auto pass = [&](const Profile& mover, const Profile& target, const double* dir) {
        for (std::size_t e = 0; e < mover.E.size(); ++e) {
            if (!mover.Front[e]) continue;
            for (int q : mover.E[e])
                for (std::size_t f = 0; f < target.E.size(); ++f) {
                    if (!target.Front[f]) continue;
                    double t;
                    int ok;
                    Int_Line_Segment(2, mover.V[q - 1].data(), dir, target.V[target.E[f][0] - 1].data(),
                                     target.V[target.E[f][1] - 1].data(), t, ok);
                    if (ok && t > -EPS_R8 && std::fabs(t) <= best) best = std::fabs(t), hit = true;
                }
        }
    };
    pass(a, b, d);
    const double back[3] = {-d[0], -d[1], -d[2]};
    pass(b, a, back);
    return best;
}

} // namespace positioner_test
