// Segment-triangle steps for any segment, on the predicates of the point-in-solid tests.
#include "mesh/segment_triangle.h"

#include "mesh/point_in_solid.h"

#include <cmath>

namespace {

// Coordinates of p without axis m (1..3), the other two in axis order.
void Segment_Triangle_Drop_Axis(const double* p, int m, double* out) {
    const int u = m == 1 ? 1 : 0, w = m == 3 ? 1 : 2;
    out[0] = p[u];
    out[1] = p[w];
}

} // namespace

void InTriProj_AABB(const double* a, const double* b, const double* c, const double* /*unused*/, int m,
                    const double* pt, char& code) {
    // Without this clamp, Segment_Triangle_Drop_Axis would treat any other m as 2, since u = 0 and
    // w = 2 are its fallbacks.
    if (m < 1 || m > 3) m = 3;
    double T[6], p2[2];
    Segment_Triangle_Drop_Axis(a, m, T);
    Segment_Triangle_Drop_Axis(b, m, T + 2);
    Segment_Triangle_Drop_Axis(c, m, T + 4);
    Segment_Triangle_Drop_Axis(pt, m, p2);
    InTri2D_AABB(T, p2, code);
}

void SegTriTest_AABB(const double* a, const double* b, const double* c, const double* N, const double* q,
                     const double* r, double* p, double L, char& code) {
    int m = 3;
    char plane = '0';
    double H[3];
    // The hit goes to the local H, so p stays untouched unless the plane code is '1'.
    SegPlaneHit_AABB(c, c, c, N, q, r, H, m, L, plane);
    switch (plane) {
    case 'q':
        // Dropping the normal's dominant axis keeps a triangle seen edge-on from collapsing to a
        // line in 2-D.
        InTriProj_AABB(a, b, c, nullptr, m, q, code);
        break;
    case 'r':
        InTriProj_AABB(a, b, c, nullptr, m, r, code);
        break;
    case '1':
        // p is set before the triangle is examined, so it holds the plane's crossing point even
        // when code comes back '0'.
        p[0] = H[0], p[1] = H[1], p[2] = H[2];
        SegTriCross_AABB(q, a, b, c, r, code);
        break;
    default:
        code = plane; // 'p' or '0'
        break;
    }
}

void TriPlane_AABB(const double* /*unused1*/, const double* /*unused2*/, const double* v, const double* N,
                   double* Nout, double& D, int& m, int& ok) {
    Nout[0] = N[0], Nout[1] = N[1], Nout[2] = N[2];
    // N is not normalised, so D scales with it: N = (0, 0, 2) and v = (1, 1, 3) give D = 6 for the
    // plane z = 3.
    Vec_Dot_R8(N, v, D, 3); // limited to +-HUGE_R8
    const double ax = std::fabs(N[0]), ay = std::fabs(N[1]), az = std::fabs(N[2]);
    // Both comparisons are strict: N = (0, 2, 2) gives m = 2 and N = (1, 1, 1) gives m = 1.
    m = az > std::fmax(ax, ay) ? 3 : (ay > ax ? 2 : 1);
    ok = std::fabs(N[m - 1]) >= EPS_R8 ? 1 : 0;
}
