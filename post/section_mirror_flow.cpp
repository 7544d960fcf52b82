#include "post/section_mirror_flow.h"

#include "base/plane.h"
#include "base/plane_crossing.h"
#include "base/vector.h"
#include "model/post_view/flow_grid_lattice.h"
#include "model/records/cutting_planes.h"
#include "model/records/post_record.h"
#include "post/post_contour_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The side of a point against the cutting plane: +1, -1, or 0 within EPS_R8 of it.
int Mirror_Flow_Side(const Plane& plane, const double* x) {
    double s = 0;
    Plane_Eval(x, plane, s);
    return s > EPS_R8 ? 1 : s < -EPS_R8 ? -1 : 0;
}

Plane Mirror_Flow_Plane() {
    Plane plane{};
    Plane_Set(CUT.Normal, CUT.Origin, plane);
    return plane;
}

// Appends the segment a-b to the record's own part; one of zero length is left out.
void Mirror_Flow_Append(ISO_Record& iso, const double* a, const double* b, std::int32_t step) {
    if (a[0] == b[0] && a[1] == b[1] && a[2] == b[2]) return;
    ISO_Reserve_Points(iso.Point, 2, step);
    ISO_Reserve_Segments(iso.Segment, 1, step);
    const std::int32_t p = ISO_Append_Point(iso.Point, a, 0.0, 1, 0);
    const std::int32_t q = ISO_Append_Point(iso.Point, b, 0.0, 1, 0);
    ISO_Segment_Group& g = iso.Segment;
    const std::int32_t s = ++g.nSegment;
    g.Ends(2 * s - 1) = p;
    g.Ends(2 * s) = q;
    g.List1(s) = 1;
    g.List2(s) = 0;
}

// The cut of one triangle with corners X and sides s: through two crossed sides (from the lone corner,
// the one on its own side: sides lone-next and previous-lone), from a corner on the plane to the
// crossed opposite side, or along a side in the plane when the third corner lies on the negative side.
void Mirror_Flow_Triangle(ISO_Record& iso, const double* const X[3], const int s[3], std::int32_t step) {
    const int zeros = (s[0] == 0) + (s[1] == 0) + (s[2] == 0);
    const int negative = (s[0] < 0) + (s[1] < 0) + (s[2] < 0);
    double p[3], q[3];
    int ok = 0;
    if (zeros == 0) {
        if (negative == 0 || negative == 3) return;
        int lone = 0;
        for (int k = 0; k < 3; ++k)
            if ((s[k] < 0) == (negative == 1)) lone = k;
        const int next = (lone + 1) % 3, prev = (lone + 2) % 3;
        Int_Line_Plane(3, X[lone], X[next], CUT.Normal, CUT.Offset, p, ok);
        if (ok == 0) return;
        Int_Line_Plane(3, X[prev], X[lone], CUT.Normal, CUT.Offset, q, ok);
        if (ok == 0) return;
        Mirror_Flow_Append(iso, p, q, step);
    } else if (zeros == 1) {
        int z = 0;
        while (s[z] != 0) ++z;
        const int u = (z + 1) % 3, w = (z + 2) % 3;
        if (s[u] * s[w] >= 0) return; // touched at the corner from one side
        Int_Line_Plane(3, X[u], X[w], CUT.Normal, CUT.Offset, q, ok);
        if (ok == 0) return;
        Mirror_Flow_Append(iso, X[z], q, step);
    } else if (zeros == 2) {
        int t = 0;
        while (s[t] == 0) ++t;
        if (s[t] > 0) return;
        Mirror_Flow_Append(iso, X[(t + 1) % 3], X[(t + 2) % 3], step);
    }
}

// The quadrilateral model of one band piece, reused for every copy of every segment.
struct Mirror_Flow_Quad {
    Model Quad;
    Mirror_Flow_Quad(std::int32_t hint) {
        Array_Resize_R8(Quad.V3.XYZ, 12);
        Array_Resize_I4(Quad.V3.Type, 4);
        for (int k = 1; k <= 4; ++k) Quad.V3.Type(k) = 1;
        Quad.V3.nXYZ = 4;
        Array_Resize_I4(Quad.Q4.Face, 4);
        for (int k = 1; k <= 4; ++k) Quad.Q4.Face(k) = k;
        Array_Resize_I4(Quad.Q4.Type, 1);
        Quad.Q4.Type(1) = 1;
        Quad.Q4.nFace = 1;
        Quad.E2.nEdge = hint;
    }
    void Set(const double* const P[4]) {
        for (int k = 0; k < 4; ++k) std::copy_n(P[k], 3, Quad.V3.XYZ.At(3 * k + 1));
        for (int d = 0; d < 3; ++d) {
            Quad.Range[2 * d] = std::min({P[0][d], P[1][d], P[2][d], P[3][d]});
            Quad.Range[2 * d + 1] = std::max({P[0][d], P[1][d], P[2][d], P[3][d]});
        }
    }
};

bool Mirror_Flow_Same(const double* a, const double* b) {
    const double scale = std::max({1.0, std::fabs(a[0]), std::fabs(a[1]), std::fabs(a[2])});
    return std::fabs(a[0] - b[0]) <= 1e-9 * scale && std::fabs(a[1] - b[1]) <= 1e-9 * scale &&
           std::fabs(a[2] - b[2]) <= 1e-9 * scale;
}

// Sweeps the segment a-b through the copies and cuts each band piece. An end edge of the band lying
// in the plane, which no negative-side piece beyond it gives, is written here (not when the sweep
// closes on itself, where the two ends are one edge).
void Mirror_Flow_Sweep(ISO_Record& iso, const Plane& plane, const Grid_Sweep& sweep, const double* a,
                       const double* b, Mirror_Flow_Quad& quad, std::int32_t step) {
    if (Grid_Point_Lost(a) || Grid_Point_Lost(b) || sweep.Copies < 1) return;
    double p1[3] = {a[0], a[1], a[2]}, p2[3] = {b[0], b[1], b[2]};
    double q1[3], q2[3];
    const bool first_in_plane = Mirror_Flow_Side(plane, a) == 0 && Mirror_Flow_Side(plane, b) == 0;
    for (int c = 1; c <= sweep.Copies; ++c) {
        Grid_Sweep_Point(sweep.Step, p1, q1);
        Grid_Sweep_Point(sweep.Step, p2, q2);
        const double* corners[4] = {p1, p2, q2, q1};
        quad.Set(corners);
        CUT_Quad_Plane_Lines(iso, quad.Quad);
        if (c == 1 && first_in_plane && Mirror_Flow_Side(plane, q2) >= 0) Mirror_Flow_Append(iso, a, b, step);
        if (c == sweep.Copies && Mirror_Flow_Side(plane, q1) == 0 && Mirror_Flow_Side(plane, q2) == 0 &&
            Mirror_Flow_Side(plane, p1) >= 0 && !(Mirror_Flow_Same(q1, a) && Mirror_Flow_Same(q2, b)))
            Mirror_Flow_Append(iso, q2, q1, step);
        std::copy_n(q1, 3, p1);
        std::copy_n(q2, 3, p2);
    }
}

} // namespace

void CUT_Quad_Plane_Lines(ISO_Record& iso, const Model& model) {
    const Model_Q4& q4 = model.Q4;
    const std::int32_t faces = std::min({q4.nFace, q4.Face.Count() / 4, q4.Type.Count()});
    if (faces < 1) return;
    // The box's reach along the normal: its centre's plane value give or take the half extents.
    double centre = CUT.Offset, reach = 0;
    for (int d = 0; d < 3; ++d) {
        centre += CUT.Normal[d] * 0.5 * (model.Range[2 * d] + model.Range[2 * d + 1]);
        reach += std::fabs(CUT.Normal[d]) * 0.5 * (model.Range[2 * d + 1] - model.Range[2 * d]);
    }
    if (!(centre - reach <= EPS_R8 && centre + reach >= -EPS_R8)) return;
    const Plane plane = Mirror_Flow_Plane();
    const std::int32_t nodes = std::min({model.V3.nXYZ, model.V3.XYZ.Count() / 3, model.V3.Type.Count()});
    const std::int32_t step = std::max(model.E2.nEdge, 0) + 2;
    static const int triangle[2][3] = {{0, 1, 2}, {0, 2, 3}};
    for (std::int32_t f = 1; f <= faces; ++f) {
        if (q4.Type(f) <= 0) continue;
        const std::int32_t* corner = q4.Face.At(4 * f - 3);
        bool usable = true;
        for (int k = 0; k < 4; ++k) usable = usable && corner[k] >= 1 && corner[k] <= nodes;
        if (!usable) continue;
        const double* X[4];
        int side[4];
        int negative = 0;
        for (int k = 0; k < 4; ++k) {
            if (model.V3.Type(corner[k]) <= 0) usable = false;
            X[k] = model.V3.XYZ.At(3 * corner[k] - 2);
            side[k] = Mirror_Flow_Side(plane, X[k]);
            negative += side[k] < 0;
        }
        if (!usable || negative == 0 || negative == 4) continue;
        for (const auto& t : triangle) {
            const double* TX[3] = {X[t[0]], X[t[1]], X[t[2]]};
            const int ts[3] = {side[t[0]], side[t[1]], side[t[2]]};
            Mirror_Flow_Triangle(iso, TX, ts, step);
        }
    }
}

void CUT_Mirror_Flow_Lines_2D(const Model& /*body*/, ISO_Record& iso, const PST_Flow_2D& flow) {
    const std::int32_t points = Grid_Count(flow, GRID_NXYZ);
    if (points < 1) return;
    const Grid_Sweep sweep = Grid_Sweep_Of();
    if (!sweep.Has_Transforms || sweep.Copies < 1) return;
    const Plane plane = Mirror_Flow_Plane();
    Mirror_Flow_Quad quad(points);
    const std::int32_t step = points + 2;
    const Grid_Lattice lattice = Grid_Lattice_Of(flow);
    if (lattice.Cell_Form) {
        const std::int32_t segments = Grid_Count(flow, GRID_NSEG);
        for (std::int32_t k = 1; k <= segments; ++k) {
            const double *a = nullptr, *b = nullptr;
            if (Grid_Flag_H(flow, k) && Grid_Cell_Segment(flow, k, a, b))
                Mirror_Flow_Sweep(iso, plane, sweep, a, b, quad, step);
        }
    } else {
        Grid_Family families[2];
        const int nf = Grid_Families(lattice, families);
        for (int f = 0; f < nf; ++f) {
            const bool h = families[f].Horizontal;
            const int segments = Grid_Line_Segments(lattice, h);
            Grid_Family_Lines(lattice, families[f], [&](int line) {
                for (int m = 1; m <= segments; ++m) {
                    if (!Grid_Segment_Flag(flow, lattice, h, line, m)) continue;
                    const double* a = Grid_XYZ(flow, Grid_Line_Knot(lattice, h, line, m));
                    const double* b = Grid_XYZ(flow, Grid_Line_Knot(lattice, h, line, m + 1));
                    if (a != nullptr && b != nullptr) Mirror_Flow_Sweep(iso, plane, sweep, a, b, quad, step);
                }
            });
        }
    }
    iso.Point.nPoint2 = iso.Point.nPoint;
    iso.Segment.nSegment2 = iso.Segment.nSegment;
}
