/*
 * Cuts the tetrahedra and hexahedra of a body along surfaces on which a nodal flow parameter takes
 * evenly spaced levels, and appends the coloured triangles to an ISO record. The entry function
 * takes bounded counts and pointers from the body, builds one level table per shown direction and
 * passes on elements whose node numbers are valid, hexahedra split into tetrahedra. Each
 * tetrahedron is then cut once per level inside its value range. The colour map and PST.Flow3D are
 * read as shared state, so both must be set before the call.
 */
#include "post/post_flow_surfaces.h"

#include "base/triangle_measure.h"
#include "base/vector.h"
#include "model/post_view/color_maps.h"
#include "model/records/flow_lines.h"
#include "model/records/post_record.h"
#include "post/post_flow_lines_3d.h"
#include "post/tet_cut_cases.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double FLOW_SURFACE_TOL = EPS_R8;

// The body as the cut reads it, bounded by what its lists hold.
struct Flow_Surface_Body {
    // Borrowed from the body's lists, so valid only while those are neither resized nor freed.
    const double* XYZ = nullptr;
    const double* Value = nullptr; // three per node
    std::int32_t nNode = 0;
    std::int32_t nTet = 0, nHex = 0;
    const std::int32_t* Tet = nullptr;
    const std::int32_t* Hex = nullptr;
    // Spare room added whenever the record's lists must grow, so that not every cut reallocates.
    std::int32_t Point_Margin = 0, Facet_Margin = 0;
};

// Appends the cut of one tetrahedron (nodes n, values f of the family) at level L with colour c.
void Flow_Surface_Cut(const Flow_Surface_Body& b, const std::int32_t n[4], const double f[4], double L,
                      const double c[3], ISO_Record& iso) {
    // One bit per crossed edge, in the order of TET_CUT_EDGES; the finished mask selects the cut
    // case.
    int mask = 0;
    double p[4][3];
    int k = 0;
    for (int e = 0; e < 6; ++e) {
        const int a = TET_CUT_EDGES[e][0], z = TET_CUT_EDGES[e][1];
        // A value equal to the level counts as above it.
        if ((f[a] >= L) == (f[z] >= L)) continue;
        mask |= 1 << e;
        if (k == 4) continue;
        // The ends lie on opposite sides of L, so the divisor is not zero. Values 0.2 and 0.6 with
        // L = 0.3 give t = 0.25.
        const double t = std::clamp((L - f[a]) / (f[z] - f[a]), 0.0, 1.0);
        const double* A = b.XYZ + 3 * (n[a] - 1);
        const double* Z = b.XYZ + 3 * (n[z] - 1);
        double d[3];
        Vec_Sub_R8(Z, A, d, 3);
        Vec_Combine_R8(A, 1.0, d, t, p[k], 3);
        ++k;
    }
    const Tet_Cut_Case* hit = Tet_Cut_Case_Of(mask);
    if (hit == nullptr) return;
    // Points were gathered in edge order; the exchange changes how the fan below joins them, and
    // so also the winding and normals of its facets.
    if (hit->Exchange == 1) std::swap_ranges(p[0], p[0] + 3, p[1]);
    if (hit->Exchange == 2) std::swap_ranges(p[2], p[2] + 3, p[3]);

    ISO_Point_Group& pg = iso.Point;
    // Summed in 64 bits so that a nearly full record cannot overflow the count before the
    // comparison.
    const std::int64_t need_points = static_cast<std::int64_t>(pg.nPoint) + hit->Points;
    if (need_points > pg.kPoint || pg.XYZ.Count() < 3 * need_points || pg.Normal.Count() < 3 * need_points ||
        pg.List1.Count() < need_points) {
        pg.kPoint = static_cast<std::int32_t>(
            std::min<std::int64_t>(need_points + b.Point_Margin, std::numeric_limits<std::int32_t>::max()));
        ISO_Grow_Lines(pg, pg.kPoint);
    }
    const std::int32_t first = pg.nPoint + 1;
    for (int i = 0; i < hit->Points; ++i) {
        const std::int32_t q = ++pg.nPoint;
        std::copy_n(p[i], 3, pg.XYZ.At(3 * q - 2));
        // The normal slot of these points carries the level's colour; the geometric normal is kept
        // per facet in Value2.
        std::copy_n(c, 3, pg.Normal.At(3 * q - 2));
        pg.List1(q) = 0;
    }
    ISO_Facet_Group& fg = iso.Facet;
    const int facets = hit->Points - 2;
    const std::int64_t need_facets = static_cast<std::int64_t>(fg.nFacet) + facets;
    if (need_facets > fg.kFacet || fg.Corner.Count() < 3 * need_facets ||
        fg.Value.Count() < 3 * need_facets || fg.Value2.Count() < 3 * need_facets) {
        fg.kFacet = static_cast<std::int32_t>(
            std::min<std::int64_t>(need_facets + b.Facet_Margin, std::numeric_limits<std::int32_t>::max()));
        ISO_Grow_Triangles(fg, fg.kFacet);
    }
    for (int i = 0; i < facets; ++i) {
        const std::int32_t m = ++fg.nFacet;
        // Fan around the first point, numbered from 1 in the record: four points starting at 11
        // give (11, 12, 13) and (11, 13, 14).
        const std::int32_t corner[3] = {first, first + 1 + i, first + 2 + i};
        std::copy_n(corner, 3, fg.Corner.At(3 * m - 2));
        std::copy_n(c, 3, fg.Value.At(3 * m - 2));
        Tri_Unit_Normal(p[0], p[1 + i], p[2 + i], fg.Value2.At(3 * m - 2));
    }
}

// One tetrahedron (nodes checked by the caller) of family i (0-based) at the levels of its range.
void Flow_Surface_Tet(const Flow_Surface_Body& b, const std::int32_t n[4], int i,
                      const std::vector<double>& L, double v1, std::int32_t family, ISO_Record& iso) {
    double f[4];
    for (int k = 0; k < 4; ++k) f[k] = b.Value[3 * (n[k] - 1) + i];
    const double lo = std::min({f[0], f[1], f[2], f[3]}), hi = std::max({f[0], f[1], f[2], f[3]});
    // Written as a negation so that a NaN difference is rejected too. One node more than 1 below
    // V1 drops the whole element.
    if (!(hi - lo >= FLOW_SURFACE_TOL) || lo < v1 - 1.0) return;
    int j0 = 0, j1 = -1;
    Flow_Levels_Within(L, lo, hi, j0, j1);
    for (int j = j0; j <= j1; ++j) {
        double c[3];
        Flow_Family_Color(family, j + 1, L[j], c);
        Flow_Surface_Cut(b, n, f, L[j], c, iso);
    }
}

bool Flow_Surface_Nodes_In(const Flow_Surface_Body& b, const std::int32_t* n, int count) {
    for (int k = 0; k < count; ++k)
        if (n[k] < 1 || n[k] > b.nNode) return false;
    return true;
}

bool Flow_Surface_Take(const Model& body, Flow_Surface_Body& b) {
    // Takes the smaller of the declared count and what each list really holds, so later indexing
    // stays inside both positions and values.
    b.nNode = std::min({body.V3.nXYZ, body.V3.XYZ.Count() / 3, body.R1.nVal, body.R1.Val1.Count() / 3});
    if (b.nNode < 1) return false;
    b.XYZ = body.V3.XYZ.Data();
    b.Value = body.R1.Val1.Data();
    b.nTet = std::max(0, std::min(body.T4.nPoly, body.T4.Poly.Count() / 4));
    b.nHex = std::max(0, std::min(body.H8.nPoly, body.H8.Poly.Count() / 8));
    b.Tet = body.T4.Poly.Data();
    b.Hex = body.H8.Poly.Data();
    b.Point_Margin = std::max(0, body.E2.nEdge);
    b.Facet_Margin = std::max({0, body.T4.nPoly, body.H8.nPoly});
    return true;
}

} // namespace

void Flow_Family_Color(std::int32_t family, std::int32_t index, double value, double color[3]) {
    color[0] = color[1] = color[2] = 0.0;
    const PST_Flow_3D& f = PST.Flow3D;
    const std::int32_t shape = f.List_Choice;
    if (family < 1 || family > 3 || shape < 1 || shape > 3) return;
    const std::int32_t last = family == 1 ? f.nHorizontal : family == 2 ? f.nVertical : f.nRotational;
    // Only the first and last level of a family get a colour, the rest stay black: with a count of
    // 9, levels 1 and 9.
    bool coloured = index == 1 || index == last;
    // For this pairing the first level is coloured only when its value is practically at zero or
    // below.
    if (shape == 1 && family == 1) coloured = index == last || (index == 1 && value < 0.001);
    if (!coloured) return;
    if (family == 1) color[0] = 1.0;
    if (family == 2) color[1] = 0.5;
    if (family == 3) color[2] = 1.0;
}

void Pst_Flow_Surface_Body(const Model& body, ISO_Record& record) {
    if (body.R1.nVal == 0 || !(std::abs(body.Value_Max - body.Value_Min) >= FLOW_SURFACE_TOL)) return;
    const int map = Color_Map_Current;
    if (map < 1 || map > nColor_Map || Color_Map[map].nStop < 1 || Color_Map[map].nStop > COLOR_MAP_STOPS)
        return;
    Flow_Surface_Body b;
    if (!Flow_Surface_Take(body, b)) return;
    const double v1 = Color_Map[map].Stop[1], vn = Color_Map[map].Stop[Color_Map[map].nStop];

    const PST_Flow_3D& f = PST.Flow3D;
    const std::int32_t show[3] = {f.Horizontal, f.Vertical, f.Rotational};
    const std::int32_t count[3] = {f.nHorizontal, f.nVertical, f.nRotational};
    std::vector<double> L;
    for (int i = 0; i < 3; ++i) {
        if (show[i] == 0 || !(std::abs(vn - v1) >= FLOW_SURFACE_TOL)) continue;
        const std::int32_t N = std::min(count[i], FLOW_LINE_COUNT_MAX);
        if (N < 1) continue;
        L.resize(static_cast<std::size_t>(N));
        // Levels lie strictly between the legend ends: V1 = 0, Vn = 1 and N = 4 give 0.2, 0.4, 0.6
        // and 0.8.
        for (std::int32_t j = 1; j <= N; ++j) L[j - 1] = v1 + j * (vn - v1) / (N + 1);
        for (std::int32_t e = 0; e < b.nTet; ++e) {
            const std::int32_t* n = b.Tet + 4 * static_cast<std::ptrdiff_t>(e);
            if (Flow_Surface_Nodes_In(b, n, 4)) Flow_Surface_Tet(b, n, i, L, v1, i + 1, record);
        }
        for (std::int32_t e = 0; e < b.nHex; ++e) {
            const std::int32_t* h = b.Hex + 8 * static_cast<std::ptrdiff_t>(e);
            if (!Flow_Surface_Nodes_In(b, h, 8)) continue;
            double lo = HUGE_R8, hi = -HUGE_R8;
            for (int k = 0; k < 8; ++k) {
                const double v = b.Value[3 * (h[k] - 1) + i];
                lo = std::min(lo, v), hi = std::max(hi, v);
            }
            // Tested over all eight nodes, so a hexahedron with one node far below V1 is dropped
            // whole instead of losing just some of its tetrahedra.
            if (!(hi - lo >= FLOW_SURFACE_TOL) || lo < v1 - 1.0) continue;
            for (const auto& tet : TET_CUT_HEXA_SPLIT) {
                const std::int32_t n[4] = {h[tet[0] - 1], h[tet[1] - 1], h[tet[2] - 1], h[tet[3] - 1]};
                Flow_Surface_Tet(b, n, i, L, v1, i + 1, record);
            }
        }
    }
    // Marks everything held so far as the end of the first part; the early returns above leave
    // these second counts unchanged.
    record.Point.nPoint2 = record.Point.nPoint;
    record.Facet.nFacet2 = record.Facet.nFacet;
}
