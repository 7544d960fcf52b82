/*
 * Recomputes what the working boundary derives from its geometry, and places new points on its
 * edges. Node sizes come from the density field, and edge lengths, relative lengths and normals
 * come from the coordinates and those sizes, so nodes must be refreshed before the edges that
 * touch them. A point on a curved edge passes through a midpoint guard, which can turn that edge
 * straight for good.
 */
#include "mesh/quad/remesh_wpcs_update.h"

#include <algorithm>
#include <cmath>

#include "base/vector.h"
#include "mesh/curve_list.h"
#include "mesh/density_regions.h"
#include "mesh/looping_records.h"
#include "mesh/quad/looping_numerics.h"
#include "mesh/quad/remesh_curves.h"
#include "platform/fatal.h"
#include "platform/log.h"

namespace {

// A last of 0 is accepted, so that an empty boundary (1 .. 0) passes and does nothing.
void Check_Range(int first, int last, const char* name) {
    if (first >= 1 && last >= 0) return;
    Log_Write_Values(name, {double(first), double(last)});
    Fatal_Stop(name);
}

} // namespace

void Curve_Midpoint_Guard(double t, const double* A, const double* B, double* P, int& replaced) {
    replaced = 0;
    if (std::fabs(t - 0.5) > EPS_R8) return;
    double c = 0, a = 0, b = 0;
    Vec_Dist_R8(A, B, c, 2);
    Vec_Dist_R8(A, P, a, 2);
    Vec_Dist_R8(B, P, b, 2);
    // A point at an end (or a vanishing chord) leaves nothing to compare against.
    if (std::min({c, a, b}) < EPS_R8) return;
    // With A = (0,0) and B = (10,0), P = (5,4) is 6.4 from both ends and stays. P = (1,2) is 2.2
    // from A and 9.2 from B, more than three times as far, and becomes (5,0).
    const bool off = a > c || b > c || (a > b && a > 3 * b) || (a <= b && b > 3 * a);
    if (!off) return;
    Vec_Mid_R8(A, B, P, 2);
    replaced = 1;
}

void WPCS_V2_Update(int first, int last) {
    Check_Range(first, last, "WPCS_V2_Update");
    WPCS_V2_Group& v2 = WPCS.V2;
    const int end = std::min({last, v2.Type.Count(), v2.Size.Count(), v2.XY.Count() / 2});
    for (int i = first; i <= end; ++i) {
        if (v2.Type(i) < 0) continue;
        const double P[3] = {v2.XY(2 * i - 1), v2.XY(2 * i), 0.0};
        double size = 0;
        int status = 0;
        Density_Size_At_Point(P, size, status);
        v2.Size(i) = size;
    }
}

void WPCS_E2_Update(int first, int last) {
    Check_Range(first, last, "WPCS_E2_Update");
    WPCS_E2_Group& e2 = WPCS.E2;
    const WPCS_V2_Group& v2 = WPCS.V2;
    const int end = std::min(
        {last, e2.Type.Count(), e2.Leng.Count(), e2.Lext.Count(), e2.Edge.Count() / 2, e2.Norm.Count() / 2});
    for (int e = first; e <= end; ++e) {
        if (e2.Type(e) < 0) continue;
        const int n1 = e2.Edge(2 * e - 1);
        const int n2 = e2.Edge(2 * e);
        double d[2];
        // d runs from the end back to the start, which sets the signs of the normal below: for
        // (0,0) to (2,0), d = (-2,0), L = 2 and Norm = (0,1), the left side.
        Vec_Sub_R8(v2.XY.At(2 * n1 - 1), v2.XY.At(2 * n2 - 1), d, 2);
        double L = 0;
        Vec_Norm_R8(d, L, 2);
        e2.Leng(e) = L;
        Extent_Edge_Remesh(v2.Size(n1), v2.Size(n2), L, e2.Lext(e));
        if (L < EPS_R8) {
            e2.Norm(2 * e - 1) = 0;
            e2.Norm(2 * e) = 0;
        } else {
            e2.Norm(2 * e - 1) = d[1] / L;
            e2.Norm(2 * e) = -d[0] / L;
        }
    }
}

void WPCS_Edge_Point(int e, int n1, int n2, double& t, double* P) {
    // Curve_Point turns t into a curve parameter, while the guard needs the fraction asked for.
    const double t0 = t;
    // A reference into the record: setting it to 0 changes the edge itself, so later points on it
    // are straight too.
    int& curve = WPCS.E2.Curve(e);
    const double* A = WPCS.V2.XY.At(2 * n1 - 1);
    const double* B = WPCS.V2.XY.At(2 * n2 - 1);
    // An edge that names no curve is straight at any fraction, not only at the midpoint.
    if (WPCS.E2.Type(e) % 1000 == 1 && curve >= 1 && curve <= CL.nCL) {
        Curve_Point(curve, n1, n2, t, P);
        P[2] = 0;
        if (curve != 0) {
            int replaced = 0;
            Curve_Midpoint_Guard(t0, A, B, P, replaced);
            if (replaced == 1) curve = 0;
        }
        return;
    }
    curve = 0;
    double d[2];
    Vec_Sub_R8(B, A, d, 2);
    // A + t * (B - A): from (0,0) to (4,2), t = 0.25 gives (1, 0.5).
    Vec_Combine_R8(A, 1.0, d, t, P, 2);
    P[2] = 0;
}

WPCS_Activity WPCS_Count_Activity() {
    WPCS_Activity a;
    for (int i = 1; i <= WPCS.V2.nXYZ; ++i) {
        if (WPCS_Kind(WPCS.V2.Type(i)) != 1) continue;
        const int actv = WPCS.V2.Actv(i);
        if (actv == 1) ++a.active;
        if (actv == 0) ++a.settled;
        // Also takes in nodes with Actv above 1, so ordinary can exceed active + settled.
        if (actv >= 0) ++a.ordinary;
    }
    return a;
}
