// Surface generation in the MODL work record: the corner polygon becomes an outline polyline (rounded
// corners walked as arcs), which is filled (flat face), extruded (prism) or revolved, then oriented,
// scaled, placed by the local frame and given its normals and box. The prism and the revolution end
// with the canonical edge topology of generated surfaces.
#include "mesh/modl_generate.h"

#include "base/ear_cut.h"
#include "base/group_length.h"
#include "base/matrix_transform.h"
#include "base/parallel_parts.h"
#include "base/planar_predicate.h"
#include "base/plane_arc.h"
#include "base/predicate_2d.h"
#include "base/row_sort.h"
#include "base/triangle_measure.h"
#include "base/vector.h"
#include "mesh/modl_record.h"
#include "platform/fatal.h"
#include "platform/hooks.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int CAP_TYPE = 1000;        // end-ring nodes and end-cap triangles
constexpr int PLANAR_NODE_TYPE = 2;   // nodes and edges of a flat face
constexpr double NO_ROUNDING = -1000; // every corner radius below it: corners taken as they are

// Rounds halves away from zero, clamped so that a huge or undefined value stays a valid count.
int Round_Count(double x) {
    if (!(std::fabs(x) < 1e9)) return x > 0 ? 1000000000 : 0;
    return static_cast<int>(std::lround(x));
}

// Sizes of the corner polygon: profile size, radius threshold, coincidence tolerance.
struct Profile_Sizes {
    double Size = 0, Threshold = 0, Coincide = 1e-4;
};

Profile_Sizes Sizes_Of(const double* c, int n) {
    Profile_Sizes s;
    if (n < 1) return s;
    double x0 = c[0], x1 = c[0], y0 = c[1], y1 = c[1];
    for (int k = 0; k < n; ++k) {
        x0 = std::min(x0, c[3 * k]), x1 = std::max(x1, c[3 * k]);
        y0 = std::min(y0, c[3 * k + 1]), y1 = std::max(y1, c[3 * k + 1]);
    }
    s.Size = 0.5 * ((x1 - x0) + (y1 - y0));
    s.Threshold = 1e-4 * s.Size;
    s.Coincide = std::max(1e-4, 1e-6 * s.Size);
    return s;
}

// The rounding arc of a corner between its neighbours: centre, start angle and signed sweep so that
// the arc runs from the tangent point on the incoming edge to the one on the outgoing edge. Ok only
// when the fillet exists (Arc_Fillet_2D status 1: not for collinear or parallel edges) and both
// tangent points lie on their edges within the coincidence tolerance; a radius too large for its
// edges would otherwise walk an arc outside the outline.
struct Corner_Arc {
    double Xc = 0, Yc = 0, Start = 0, Sweep = 0;
    bool Ok = false;
};

// True when the tangent point t lies on the edge from the corner `at` towards `end`.
bool On_Edge(const double* at, const double* end, const double* t, double tol) {
    const double e[2] = {end[0] - at[0], end[1] - at[1]}, d[2] = {t[0] - at[0], t[1] - at[1]};
    const double len = std::hypot(e[0], e[1]);
    if (len <= EPS_R8) return false;
    const double along = (e[0] * d[0] + e[1] * d[1]) / len;
    return along >= -tol && along <= len + tol;
}

Corner_Arc Round_Corner(const double* prev, const double* at, const double* next, double radius, bool left,
                        double tol) {
    Corner_Arc a;
    double ang1 = 0, ang2 = 0;
    double t_in[2] = {at[0], at[1]}, t_out[2] = {at[0], at[1]};
    int status = 0;
    if (left) {
        Arc_Fillet_2D(prev, t_in, t_out, next, radius, a.Xc, a.Yc, ang1, ang2, status);
        a.Start = ang1, a.Sweep = ang2;
    } else {
        // Lines (corner, next) and (prev, corner); p2 and p3 receive the tangent points.
        t_out[0] = next[0], t_out[1] = next[1];
        t_in[0] = prev[0], t_in[1] = prev[1];
        Arc_Fillet_2D(at, t_out, t_in, at, radius, a.Xc, a.Yc, ang1, ang2, status);
        a.Start = ang1 + ang2, a.Sweep = -ang2;
    }
    a.Ok = status == 1 && On_Edge(at, prev, t_in, tol) && On_Edge(at, next, t_out, tol);
    return a;
}

// A sharp corner on the arc of a rounded neighbour is used up by that arc. Only one neighbour is
// looked at, the previous one first.
template <class Point, class Radius>
bool MODL_Corner_On_Neighbour_Arc(int j, const Point& P, const Radius& R, const Profile_Sizes& sz) {
    int nb = 0;
    if (R(j - 1) >= sz.Threshold)
        nb = j - 1;
    else if (R(j + 1) >= sz.Threshold)
        nb = j + 1;
    else
        return false;
    int turn = 0;
    Point2D_Is_Left(P(nb - 1), P(nb), P(nb + 1), turn);
    const Corner_Arc arc = Round_Corner(P(nb - 1), P(nb), P(nb + 1), R(nb), turn == 1, sz.Coincide);
    if (!arc.Ok) return false;
    const double centre[2] = {arc.Xc, arc.Yc};
    double d = 0;
    Vec_Dist_R8(centre, P(j), d, 2);
    return std::fabs(d - R(nb)) <= sz.Coincide;
}

// The outline polyline (x, y pairs) of the record's corner polygon.
std::vector<double> Outline_Polyline(const MODL_Record& r, double& threshold) {
    const int n = std::max(0, std::min(r.Line.nLine, r.Line.Line_Val.Count() / 3));
    const double* c = r.Line.Line_Val.Data();
    threshold = Sizes_Of(c, n).Threshold;
    if (n < 1) return {};
    double rmax = -HUGE_R8;
    for (int k = 0; k < n; ++k) rmax = std::max(rmax, c[3 * k + 2]);
    if (rmax < NO_ROUNDING) {
        std::vector<double> pts;
        for (int k = 0; k < n; ++k) pts.push_back(c[3 * k]), pts.push_back(c[3 * k + 1]);
        return pts;
    }
    return MODL_Corner_Polygon(c, n, r.Kind == 2 && r.Dim == 3 ? 25 : 0);
}

void Set_Node(MODL_Record& r, int node, double x, double y, double z, int type) {
    r.V3.XYZ(3 * node - 2) = x;
    r.V3.XYZ(3 * node - 1) = y;
    r.V3.XYZ(3 * node) = z;
    r.V3.Type(node) = type;
}

void Set_Triangle(MODL_Record& r, int f, int a, int b, int c, int type) {
    r.T3.Face(3 * f - 2) = a;
    r.T3.Face(3 * f - 1) = b;
    r.T3.Face(3 * f) = c;
    r.T3.Type(f) = type;
}

// False once a flat face or cap of the surface being generated could not be filled whole.
bool Faces_Whole = true;

// Ear cutting of the polyline into triangle slots from f + 1 on, split where it touches itself at a
// corner; returns the number written.
int Cap_Triangles(MODL_Record& r, const std::vector<double>& pts, int f) {
    const int n = static_cast<int>(pts.size() / 2);
    if (n < 3) return 0;
    int count = 0, status = 0;
    Earcut_Triangulate_Parts(pts.data(), n, r.T3.Face.At(3 * f + 1), count, status);
    if (status != 0) Faces_Whole = false;
    return count;
}

void Flat_Face(MODL_Record& r, const std::vector<double>& pts) {
    const int n = static_cast<int>(pts.size() / 2);
    r.V3.nXYZ = n;
    r.E2.nEdge = n;
    r.T3.nFace = std::max(0, n - 2);
    r.T3_Aux.nFace = 0;
    r.Line_Set.nSet = 0;
    r.Line_Point.nLinePt = 0;
    MODL_Resize_V3(r.V3, n);
    MODL_Resize_E2(r.E2, n);
    MODL_Resize_T3(r.T3, r.T3.nFace);
    r.T3.nFace = Cap_Triangles(r, pts, 0);
    for (int j = 1; j <= n; ++j) {
        Set_Node(r, j, pts[2 * j - 2], pts[2 * j - 1], 0, PLANAR_NODE_TYPE);
        r.E2.Edge(2 * j - 1) = j;
        r.E2.Edge(2 * j) = j % n + 1;
        r.E2.Face(2 * j - 1) = r.E2.Face(2 * j) = 0;
        r.E2.Type(j) = PLANAR_NODE_TYPE;
    }
    // Only the outline edges exist: a triangle side that is one of them names it, the others 0.
    for (int f = 1; f <= r.T3.nFace; ++f) {
        r.T3.Type(f) = 1;
        for (int k = 0; k < 3; ++k) {
            const int a = r.T3.Face(3 * f - 2 + k), b = r.T3.Face(3 * f - 2 + (k + 1) % 3);
            r.T3.Edge(3 * f - 2 + k) = MODL_Outline_Side_Edge(a, b, n);
        }
    }
}

// The outline edges swept by the prism and the revolution: the closing edge too, except for a
// two-point outline, whose closing edge would retrace its one segment and put four triangles on every
// swept edge: it gives an open band instead.
int Swept_Edges(int n) { return n == 2 ? 1 : n; }

void MODL_Extrude_Outline(MODL_Record& r, const std::vector<double>& pts, double a, double b) {
    const int n = static_cast<int>(pts.size() / 2);
    double longest = 0;
    for (int p = 1; p <= n; ++p) {
        double d = 0;
        Vec_Dist_R8(&pts[2 * p - 2], &pts[2 * (p % n)], d, 2);
        longest = std::max(longest, d);
    }
    int k = longest > 0 ? Round_Count(std::fabs(a - b) / longest) : 0;
    k = std::max(std::min(k, 100), 10);
    r.V3.nXYZ = n * (k + 1);
    MODL_Resize_V3(r.V3, r.V3.nXYZ);
    double z = b;
    for (int ring = 0; ring <= k; ++ring) {
        for (int p = 1; p <= n; ++p)
            Set_Node(r, ring * n + p, pts[2 * p - 2], pts[2 * p - 1], z,
                     ring == 0 || ring == k ? CAP_TYPE : 0);
        z += (a - b) / k;
    }
    const int sides = 2 * k * Swept_Edges(n);
    MODL_Resize_T3(r.T3, sides + 2 * std::max(0, n - 2));
    int f = 0;
    for (int layer = 0; layer < k; ++layer) {
        for (int p = 1; p <= Swept_Edges(n); ++p) {
            const int q = p % n + 1;
            const int lo = layer * n + p, lo2 = layer * n + q, up = (layer + 1) * n + p,
                      up2 = (layer + 1) * n + q;
            Set_Triangle(r, ++f, up2, lo, lo2, 0);
            Set_Triangle(r, ++f, lo, up2, up, 0);
        }
    }
    const int m = Cap_Triangles(r, pts, f);
    for (int c = 1; c <= m; ++c) {
        const int t = f + c;
        const int p = r.T3.Face(3 * t - 2), q = r.T3.Face(3 * t - 1), s = r.T3.Face(3 * t);
        Set_Triangle(r, t, s, q, p, CAP_TYPE);
        Set_Triangle(r, t + m, p + k * n, q + k * n, s + k * n, CAP_TYPE);
    }
    r.T3.nFace = f + 2 * m;
    MODL_Build_T3_Edge_Faces();
}

void MODL_Revolve_Outline(MODL_Record& r, const std::vector<double>& pts, double a, double b,
                          double threshold) {
    const int n = static_cast<int>(pts.size() / 2);
    double length = 0, rmax = 0;
    for (int p = 1; p <= n; ++p) {
        double d = 0;
        Vec_Dist_R8(&pts[2 * p - 2], &pts[2 * (p % n)], d, 2);
        length += d;
        rmax = std::max(rmax, pts[2 * p - 2]);
    }
    const double sweep = std::fabs(b - a);
    int rings = 0;
    if (r.Kind == 2 && r.Dim == 3) {
        rings = std::max(std::min(Round_Count(100 * sweep / (2 * PI_R8)), 100), 3);
    } else {
        const int n1 = length > 0 ? Round_Count(rmax * sweep / (length / n)) : 0;
        const int n2 = Round_Count(sweep / Deg_To_Rad_R8(3.0));
        rings = std::max(std::min(std::max(n1, n2), 100), 10);
    }
    const double step = (b - a) * (1.0 / rings);
    const bool full = std::fabs(sweep - 2 * PI_R8) < 0.001;

    // The whole body goes, the corner polygon with it (the outline is already taken); the header stays.
    MODL_Clear(r);
    const int ring_count = full ? rings : rings + 1;
    r.V3.nXYZ = n * ring_count;
    MODL_Resize_V3(r.V3, r.V3.nXYZ);
    const double origin[3] = {0, 0, 0}, axis[3] = {0, 1, 0};
    // One rotation per ring; the nodes, each on its own, spread over the threads.
    std::vector<double> turn(16 * static_cast<std::size_t>(ring_count));
    double theta = a;
    for (int ring = 0; ring < ring_count; ++ring) {
        Mat_Rotation(1, origin, axis, Rad_To_Deg_R8(theta), &turn[16 * static_cast<std::size_t>(ring)]);
        theta += step;
    }
    Parallel_Runs(r.V3.nXYZ, 32768, [&](int, std::int64_t begin, std::int64_t end) {
        for (int node = int(begin) + 1; node <= int(end); ++node) {
            const int ring = (node - 1) / n, p = node - ring * n;
            const int type = !full && (ring == 0 || ring == rings) ? CAP_TYPE : 0;
            double row[4] = {pts[2 * p - 2], pts[2 * p - 1], 0, 1};
            Mat_Mul(row, &turn[16 * static_cast<std::size_t>(ring)], row, 1, 4, 4);
            Set_Node(r, node, row[0], row[1], row[2], type);
        }
    });
    r.T3.nFace = 2 * Swept_Edges(n) * rings;
    MODL_Resize_T3(r.T3, r.T3.nFace + (full ? 0 : 2 * std::max(0, n - 2)));
    int f = 0;
    for (int ring = 1; ring <= rings; ++ring) {
        const int lower = ring - 1, upper = full && ring == rings ? 0 : ring;
        for (int p = 1; p <= Swept_Edges(n); ++p) {
            const int q = p % n + 1;
            const int A = lower * n + p, A2 = lower * n + q, B = upper * n + p, B2 = upper * n + q;
            Set_Triangle(r, ++f, A, B2, A2, 0);
            Set_Triangle(r, ++f, B2, A, B, 0);
        }
    }
    if (!full) {
        const int m = Cap_Triangles(r, pts, f);
        const int K = rings * n;
        for (int c = 1; c <= m; ++c) {
            const int t = f + c;
            const int p = r.T3.Face(3 * t - 2), q = r.T3.Face(3 * t - 1), s = r.T3.Face(3 * t);
            r.T3.Type(t) = CAP_TYPE;
            Set_Triangle(r, t + m, s + K, q + K, p + K, CAP_TYPE);
        }
        f += 2 * m;
    }
    r.T3.nFace = f;

    // Points on the axis become one pole node: later rings refer to the ring-0 node, and triangles
    // that lose a corner that way are dropped. Node r * n + j is point j of ring r.
    std::vector<int> map(r.V3.nXYZ + 1, 0);
    std::vector<char> dropped(r.T3.nFace + 1, 0);
    for (int j = 1; j <= n; ++j)
        if (std::fabs(pts[2 * j - 2]) <= 10 * threshold) map[j] = 1;
    for (int c = 1; c <= 3 * r.T3.nFace; ++c) {
        const int node = r.T3.Face(c), j = (node - 1) % n + 1;
        if (node > n && map[j] == 1) r.T3.Face(c) = j;
    }
    for (int t = 1; t <= r.T3.nFace; ++t) {
        const std::int32_t* v = r.T3.Face.At(3 * t - 2);
        const bool pole_twice = (v[0] == v[1] && v[0] <= n && map[v[0]] == 1) ||
                                (v[1] == v[2] && v[1] <= n && map[v[1]] == 1) ||
                                (v[2] == v[0] && v[2] <= n && map[v[2]] == 1);
        if (pole_twice) dropped[t] = 1;
    }
    std::fill(map.begin(), map.end(), 0);
    int kept = 0;
    for (int t = 1; t <= r.T3.nFace; ++t) {
        if (dropped[t]) continue;
        ++kept;
        for (int c = 0; c < 3; ++c) {
            r.T3.Face(3 * kept - 2 + c) = r.T3.Face(3 * t - 2 + c);
            map[r.T3.Face(3 * kept - 2 + c)] = 1;
        }
        r.T3.Type(kept) = r.T3.Type(t);
    }
    r.T3.nFace = kept;
    int nodes = 0;
    for (int i = 1; i <= r.V3.nXYZ; ++i) {
        if (map[i] <= 0) continue;
        map[i] = ++nodes;
        Set_Node(r, nodes, r.V3.XYZ(3 * i - 2), r.V3.XYZ(3 * i - 1), r.V3.XYZ(3 * i), r.V3.Type(i));
    }
    r.V3.nXYZ = nodes;
    for (int c = 1; c <= 3 * r.T3.nFace; ++c) r.T3.Face(c) = map[r.T3.Face(c)];
    MODL_Build_T3_Edge_Faces();
}

// The surfaces are built for an increasing sweep and height; the other way round every triangle is
// turned (T3.Edge is left as it is).
void MODL_Orient_Faces(MODL_Record& r, int mode, double a, double b) {
    if ((mode == 1 && b < a) || (mode == 2 && a < b))
        for (int f = 1; f <= r.T3.nFace; ++f) std::swap(r.T3.Face(3 * f - 2), r.T3.Face(3 * f));
}

// Elliptic profiles (kind 3 workspace shapes): the local z stretched by the ratio of two sizes.
void MODL_Scale_Height(MODL_Record& r) {
    if (r.Kind == 3 && r.Dim == 3 && r.Local_A[0] > EPS_R8)
        for (int i = 1; i <= r.V3.nXYZ; ++i) r.V3.XYZ(3 * i) *= r.Local_A[2] / r.Local_A[0];
}

// Orthonormal frame from the two axes (the second kept), then every node placed and every normal set.
void MODL_Place_In_Frame(MODL_Record& r, const double* origin, const double* axis_x, const double* axis_y) {
    double e1[3], e2[3], e3[3], c[3], M[16];
    const double zero[3] = {0, 0, 0};
    int ok = 0;
    Vec_Unit_R8(axis_x, e1, ok, 3);
    Vec_Unit_R8(axis_y, e2, ok, 3);
    Vec_Cross_R8(e1, e2, c, 3);
    Vec_Unit_R8(c, e3, ok, 3);
    Vec_Cross_R8(e2, e3, c, 3);
    Vec_Unit_R8(c, e1, ok, 3);
    Mat_From_Axes(1, origin, e1, e2, e3, zero, M);
    // Each node and each normal on its own: spread over the threads.
    Parallel_Runs(r.V3.nXYZ, 32768, [&](int, std::int64_t b, std::int64_t e) {
        for (int i = int(b) + 1; i <= int(e); ++i) {
            double row[4] = {r.V3.XYZ(3 * i - 2), r.V3.XYZ(3 * i - 1), r.V3.XYZ(3 * i), 1};
            Mat_Mul(row, M, row, 1, 4, 4);
            for (int k = 0; k < 3; ++k) r.V3.XYZ(3 * i - 2 + k) = row[k];
        }
    });
    Parallel_Runs(r.T3.nFace, 32768, [&](int, std::int64_t b, std::int64_t e) {
        for (int f = int(b) + 1; f <= int(e); ++f) {
            const std::int32_t* v = r.T3.Face.At(3 * f - 2);
            Tri_Unit_Normal(r.V3.XYZ.At(3 * v[0] - 2), r.V3.XYZ.At(3 * v[1] - 2), r.V3.XYZ.At(3 * v[2] - 2),
                            r.T3.Norm.At(3 * f - 2));
        }
    });
}

void MODL_Set_Box(MODL_Record& r) {
    double b[6] = {HUGE_R8, -HUGE_R8, HUGE_R8, -HUGE_R8, HUGE_R8, -HUGE_R8};
    for (int i = 1; i <= r.V3.nXYZ; ++i)
        for (int k = 0; k < 3; ++k) {
            b[2 * k] = std::min(b[2 * k], r.V3.XYZ(3 * i - 2 + k));
            b[2 * k + 1] = std::max(b[2 * k + 1], r.V3.XYZ(3 * i - 2 + k));
        }
    if (r.V3.nXYZ <= 0 || b[0] > b[1] + EPS_R8) std::fill(b, b + 6, 0.0);
    std::copy(b, b + 6, r.Range);
}

// Sort_Rows_I4 then Group_Equal_Rows_I4 on a table whose ids are its row numbers in row order, with
// the same result in the table, the ids, n_max and n_single (the flags in jd are not kept), in time
// that grows linearly with the table: the groups are found through buckets by the first value, and
// the rows after the last group are given what the sort would have left there, each group's row as
// many times as it occurred.
void Group_Rows_As_Sorted(int* ids, int* jd, std::int32_t* rows, int& n_max, int& n_single, int m) {
    const int n = n_max;
    Group_Equal_Rows_Hashed_I4(ids, jd, rows, n_max, n_single, m);
    const int groups = n_max;
    if (n < 2 || groups >= n) return;
    std::vector<int> members(groups + 1, 0);
    for (int i = 0; i < n; ++i) {
        const int g = std::abs(ids[i]);
        if (g >= 1 && g <= groups) ++members[g];
    }
    int at = 0; // rows of the sorted table before group g
    for (int g = 1; g <= groups; ++g) {
        for (int p = std::max(at + 1, groups + 1); p <= at + members[g]; ++p)
            std::copy_n(rows + std::ptrdiff_t(g - 1) * m, m, rows + std::ptrdiff_t(p - 1) * m);
        at += members[g];
    }
}

} // namespace

std::vector<double> MODL_Corner_Polygon(const double* c, int n, int arc_segments) {
    std::vector<double> pts;
    if (n < 1 || !c) return pts;
    const Profile_Sizes sz = Sizes_Of(c, n);
    pts.reserve(2000);
    auto P = [&](int k) { return c + 3 * (((k - 1) % n + n) % n); };
    auto R = [&](int k) { return P(k)[2]; };
    double first[2] = {0, 0}, last[2] = {0, 0};
    auto near = [&](const double* a, const double* b) {
        double d = 0;
        Vec_Dist_R8(a, b, d, 2);
        return d < sz.Coincide;
    };
    auto append = [&](const double* p) {
        pts.push_back(p[0]), pts.push_back(p[1]);
        last[0] = p[0], last[1] = p[1];
    };
    auto keep_corner = [&](const double* p) {
        if (pts.empty()) {
            append(p);
            first[0] = p[0], first[1] = p[1];
        } else if (!near(p, first) && !near(p, last)) {
            append(p);
        }
    };
    for (int j = 1; j <= n; ++j) {
        if (R(j) < sz.Threshold) {
            if (!MODL_Corner_On_Neighbour_Arc(j, P, R, sz)) keep_corner(P(j));
            continue;
        }
        int turn = 0;
        Point_Left_Of_Line_2D(P(j - 1), P(j), P(j + 1), turn);
        const Corner_Arc arc = Round_Corner(P(j - 1), P(j), P(j + 1), R(j), turn == 1, sz.Coincide);
        if (!arc.Ok) {
            // A corner that cannot be rounded (collinear edges, radius too large) stays sharp.
            keep_corner(P(j));
            continue;
        }
        const double sweep = std::fabs(arc.Sweep);
        int s = arc_segments;
        if (s <= 0) {
            const double degrees = Rad_To_Deg_R8(sweep);
            s = sz.Size > 0 ? Round_Count(10 * degrees * R(j) * sweep / sz.Size) : 4;
            s = std::clamp(s, 4, 360);
        }
        // The arc that starts the polygon is placed whole: there is nothing yet to merge it with.
        const bool starts = pts.empty();
        for (int i = 0; i <= s; ++i) {
            const double th = arc.Start + arc.Sweep * i / s;
            const double p[2] = {arc.Xc + R(j) * std::cos(th), arc.Yc + R(j) * std::sin(th)};
            if (starts) {
                append(p);
                if (i == 0) first[0] = p[0], first[1] = p[1];
                continue;
            }
            if (i == 0 && near(p, last)) continue;
            if (i == s && near(p, first)) {
                last[0] = p[0], last[1] = p[1];
                continue;
            }
            append(p);
        }
    }
    return pts;
}

void Model_Polygon_Loop(Model& m, const double* xy, int count) {
    count = std::max(count, 0);
    Model_Resize_V3(m, count);
    Model_Resize_E2(m, count);
    m.V3.nXYZ = count;
    m.E2.nEdge = count;
    for (int k = 1; k <= count; ++k) {
        m.V3.XYZ(3 * k - 2) = xy[2 * k - 2];
        m.V3.XYZ(3 * k - 1) = xy[2 * k - 1];
        m.V3.XYZ(3 * k) = 0.0;
        m.V3.Type(k) = PLANAR_NODE_TYPE;
        m.E2.Edge(2 * k - 1) = k;
        m.E2.Edge(2 * k) = k == count ? 1 : k + 1;
        m.E2.Type(k) = PLANAR_NODE_TYPE;
    }
}

bool MODL_Generate_Surface(int mode, double a, double b, const double* origin, const double* axis_x,
                           const double* axis_y) {
    if (mode < 0 || mode > 2) {
        Fatal_Stop("Unsupported MODE"); // writes the line to the log
    }
    Faces_Whole = true;
    MODL_Record& r = MODL;
    double threshold = 0;
    const std::vector<double> pts = Outline_Polyline(r, threshold);
    if (mode == 0) Flat_Face(r, pts);
    if (mode == 1) MODL_Revolve_Outline(r, pts, Deg_To_Rad_R8(a), Deg_To_Rad_R8(b), threshold);
    if (mode == 2) MODL_Extrude_Outline(r, pts, a, b);

    MODL_Orient_Faces(r, mode, a, b);
    MODL_Scale_Height(r);
    MODL_Place_In_Frame(r, origin, axis_x, axis_y);
    MODL_Set_Box(r);
    return Faces_Whole;
}

void MODL_Build_T3_Edge_Faces() {
    MODL_Record& r = MODL;
    MODL_V3& v = r.V3;
    MODL_E2& e = r.E2;
    MODL_T3& t = r.T3;
    MODL_Resize_E2(e, 3 * std::max(t.nFace, 0));
    const int work = std::max({v.nXYZ, 3 * t.nFace, t.nFace});
    if (work <= 0) {
        e.nEdge = 0;
        return;
    }
    // Every entry is written before it is read: no clearing.
    const std::unique_ptr<int[]> rank_list(new int[work + 1]), order_list(new int[work + 1]);
    int* const rank = rank_list.get();
    int* const order = order_list.get();

    // Nodes in coordinate order; their type and the list that travels with them move along.
    for (int i = 1; i <= v.nXYZ; ++i) rank[i] = i, order[i] = i;
    Sort_Distinct_Rows_R8(rank + 1, order + 1, v.XYZ.Data(), v.nXYZ, 3);
    {
        std::vector<std::int32_t> type(v.nXYZ + 1), carried(v.nXYZ + 1);
        for (int i = 1; i <= v.nXYZ; ++i) type[rank[i]] = v.Type(i), carried[rank[i]] = v.Work_I2(i);
        for (int i = 1; i <= v.nXYZ; ++i) v.Type(i) = type[i], v.Work_I2(i) = carried[i];
    }
    for (int f = 1; f <= t.nFace; ++f) {
        if (t.Type(f) < 0) continue;
        for (int k = 0; k < 3; ++k) {
            std::int32_t& node = t.Face(3 * f - 2 + k);
            if (node >= 1 && node <= v.nXYZ)
                node = rank[node];
            else
                t.Type(f) = -1; // a corner that does not exist: the triangle cannot be kept
        }
    }

    // Deleted and degenerate triangles out.
    int kept = 0;
    for (int f = 1; f <= t.nFace; ++f) {
        const std::int32_t* p = t.Face.At(3 * f - 2);
        if (t.Type(f) < 0 || p[0] == p[1] || p[1] == p[2] || p[2] == p[0]) continue;
        if (++kept == f) continue;
        for (int k = 0; k < 3; ++k) {
            t.Face(3 * kept - 2 + k) = t.Face(3 * f - 2 + k);
            t.Edge(3 * kept - 2 + k) = t.Edge(3 * f - 2 + k);
            t.Norm(3 * kept - 2 + k) = t.Norm(3 * f - 2 + k);
        }
        t.Type(kept) = t.Type(f);
    }
    t.nFace = kept;

    // Ascending triples, the sign noting a triangle that runs the other way; then one per triple.
    const int nf = t.nFace;
    for (int f = 1; f <= nf; ++f) {
        std::int32_t* p = t.Face.At(3 * f - 2);
        const int pmn = int(std::min_element(p, p + 3) - p), pmx = int(std::max_element(p, p + 3) - p);
        const bool ascending = (pmx - pmn + 3) % 3 == 2;
        rank[f] = ascending ? f : -f;
        order[f] = rank[f];
        const std::int32_t mn = p[pmn], mx = p[pmx], mid = p[0] + p[1] + p[2] - mn - mx;
        p[0] = mn, p[1] = mid, p[2] = mx;
    }
    std::vector<double> norm(t.Norm.Data(), t.Norm.Data() + 3 * nf);
    std::vector<std::int32_t> type(t.Type.Data(), t.Type.Data() + nf);
    int groups = nf, singles = 0;
    Group_Rows_As_Sorted(rank + 1, order + 1, t.Face.Data(), groups, singles, 3);
    Set_Progress(85);
    t.nFace = groups;
    // The last triangle of each group (in input order) gives the kept one its orientation and data.
    for (int f = 1; f <= nf; ++f) {
        const int g = std::abs(rank[f]);
        for (int k = 0; k < 3; ++k) t.Norm(3 * g - 2 + k) = norm[3 * (f - 1) + k];
        t.Type(g) = type[f - 1];
        order[g] = rank[f];
    }
    for (int g = 1; g <= t.nFace; ++g) {
        // The grouped rows hold ascending triples; a triangle that ran the other way is restored.
        std::int32_t* p = t.Face.At(3 * g - 2);
        if (order[g] < 0) std::swap(p[0], p[2]);
    }

    // Half edges, then the distinct edges.
    e.nEdge = 3 * t.nFace;
    for (int f = 1; f <= t.nFace; ++f) {
        for (int k = 0; k < 3; ++k) {
            const int id = 3 * f - 2 + k;
            const std::int32_t a = t.Face(3 * f - 2 + k), b = t.Face(3 * f - 2 + (k + 1) % 3);
            t.Edge(id) = id;
            e.Edge(2 * id - 1) = std::min(a, b);
            e.Edge(2 * id) = std::max(a, b);
            e.Face(2 * id - 1) = e.Face(2 * id) = 0;
            e.Type(id) = 0;
        }
    }
    for (int i = 1; i <= e.nEdge; ++i) rank[i] = i, order[i] = 0;
    Group_Rows_As_Sorted(rank + 1, order + 1, e.Edge.Data(), e.nEdge, singles, 2);
    for (int i = 1; i <= 3 * t.nFace; ++i) t.Edge(i) = rank[t.Edge(i)];

    // Edge-to-face map.
    for (int f = 1; f <= t.nFace; ++f) {
        if (t.Type(f) < 0) continue;
        for (int k = 0; k < 3; ++k) {
            const int id = t.Edge(3 * f - 2 + k);
            if (e.Type(id) < 0) Fatal_Stop("MODL.E2.Type(kE) < 0");
            if (e.Face(2 * id - 1) == 0)
                e.Face(2 * id - 1) = f;
            else if (e.Face(2 * id) == 0)
                e.Face(2 * id) = f;
            else
                Fatal_Stop("E2 -> Face");
        }
    }
    for (int f = 1; f <= t.nFace; ++f)
        if (t.Type(f) >= 0)
            for (int k = 0; k < 3; ++k) v.Face(t.Face(3 * f - 2 + k)) = f;
    for (int id = 1; id <= e.nEdge; ++id)
        if (e.Type(id) >= 0) v.Edge(e.Edge(2 * id - 1)) = v.Edge(e.Edge(2 * id)) = id;
}
