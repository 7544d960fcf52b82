// Point-in-solid tests by ray crossing: the scaled orientation signs, the per-face hit predicates, the
// axis-ray test with face boxes and the general-ray test.
#include "mesh/point_in_solid.h"

#include "base/closest_point.h"
#include "base/vector.h"
#include "platform/log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

namespace {

constexpr double POINT_IN_SOLID_TOL = EPS_R8;
// One number serves as two kinds of limit: boxes are widened by a length of 1e-7, while a squared
// distance below it puts a point on a face out to about 3.16e-4. A change moves both limits.
constexpr double BOX_MARGIN = 1e-7;  // face-box margin; also the squared distance that is "on" a face
constexpr double EDGE_GRAZE = 1e-14; // squared 2-D distance at which a ray touches an edge
constexpr double ONE_PLUS_TOL = 1.0000000000004534;

int Sign_Of(double w) { return w > POINT_IN_SOLID_TOL ? 1 : (w < -POINT_IN_SOLID_TOL ? -1 : 0); }

// Dominant axis of a normal, 1..3: y over x only when strictly larger, z only when larger than both.
int Dominant_Axis(const double* n) {
    // Magnitudes only, so a normal and its opposite give the same axis. (0, 1, 1) gives 2, because
    // z must beat y strictly.
    const double ax = std::fabs(n[0]), ay = std::fabs(n[1]), az = std::fabs(n[2]);
    int m = 1;
    if (ay > ax) m = 2;
    if (az > ax && az > ay) m = 3;
    return m;
}

// Coordinates of p without axis m (1..3), the other two in axis order.
void Drop_Axis(const double* p, int m, double* out) {
    // Dropping y keeps (x, z), which mirrors the triangle compared with the cyclic order (z, x).
    // The callers can bear that, since Sign_Pattern takes three equal signs of either sense as
    // inside.
    const int u = m == 1 ? 1 : 0, v = m == 3 ? 1 : 2;
    out[0] = p[u];
    out[1] = p[v];
}

// Letter from three signs: all equal and non-zero `all`, two zero `two`, one zero with the others
// equal `one`, mixed '0'; all zero 'p' with the log line.
char Sign_Pattern(int s0, int s1, int s2, char all, char two, char one, const char* error) {
    const int zeros = (s0 == 0) + (s1 == 0) + (s2 == 0);
    if (zeros == 3) {
        Log_Write(error);
        return 'p';
    }
    if (zeros == 2) return two;
    if (zeros == 1) {
        // Picks the two signs that are not zero, whichever one is zero: (0, 1, 1) compares s1 with
        // s2, (1, 0, 1) s0 with s2, and (1, 1, 0) s0 with s1. Signs (0, 1, -1) give '0', a point
        // on an edge's line but beyond the edge.
        const int a = s0 != 0 ? s0 : s1, b = s2 != 0 ? s2 : s1;
        return a == b ? one : '0';
    }
    return s0 == s1 && s1 == s2 ? all : '0';
}

// Takes one orientation sign per edge, in the order T0-T1, T1-T2, T2-T0. A zero sign alone only
// puts p on the line through an edge; the other two signs decide whether it is on the edge itself.
void In_Triangle_2D(const double* T, const double* p, char& code, const char* error) {
    int s0 = 0, s1 = 0, s2 = 0;
    Orient2D_Scaled(p, T, T + 2, s0);
    Orient2D_Scaled(p, T + 2, T + 4, s1);
    Orient2D_Scaled(p, T + 4, T, s2);
    code = Sign_Pattern(s0, s1, s2, 'F', 'V', 'E', error);
}

// Steps shared by both plane predicates once the plane (N, D) and m are known; the (R t)^2 test only
// when R is given.
void Segment_Plane(const double* N, double D, const double* q, const double* r, double* H, const double* R,
                   char& code) {
    // Must come first: with a vanishing normal both num and den below are near zero and t has no
    // meaning.
    if (std::max({std::fabs(N[0]), std::fabs(N[1]), std::fabs(N[2])}) < POINT_IN_SOLID_TOL) {
        code = 'p';
        return;
    }
    // num is the offset of the plane from q along N and den the change along the whole segment, so
    // t = num / den. With N = (0, 0, 1), D = 5, q at z = 2 and r at z = 12, num is 3, den is 10
    // and t is 0.3. Reversing N and D flips both signs and leaves t as it was, so the facing of
    // the normal does not matter.
    double qn = 0, den = 0, d[3];
    Vec_Dot_R8(q, N, qn, 3);
    Vec_Sub_R8(r, q, d, 3);
    Vec_Dot_R8(N, d, den, 3);
    const double num = D - qn;
    // A segment parallel to the plane either lies in it or never meets it; returning here also
    // keeps the division below away from a zero den.
    if (std::fabs(den) < POINT_IN_SOLID_TOL) {
        code = std::fabs(num) < POINT_IN_SOLID_TOL ? 'p' : '0';
        return;
    }
    const double t = num / den;
    // The end tests come before the range test, so a plane slightly behind q still counts as
    // touching q. With R = 11 and t = -1e-5, (R t)^2 is 1.21e-8, below 1e-7, and the code is 'q';
    // the range test alone would have made it '0'.
    if (R != nullptr && (*R * t) * (*R * t) < BOX_MARGIN)
        code = 'q';
    else if (std::fabs(num) < POINT_IN_SOLID_TOL || std::fabs(t) < POINT_IN_SOLID_TOL)
        code = 'q';
    else if (std::fabs(num - den) < POINT_IN_SOLID_TOL)
        code = 'r';
    else if (t < -POINT_IN_SOLID_TOL || t > ONE_PLUS_TOL)
        code = '0';
    else {
        code = '1';
        // The range test lets t pass slightly below 0 or above 1; the clamp keeps H on the
        // segment.
        const double tc = std::clamp(t, 0.0, 1.0);
        for (int k = 0; k < 3; ++k) H[k] = q[k] + tc * d[k];
    }
}

// Turns a vertex number counted from 1 into a row address: stride 3 and number 5 give V + 12. The
// stride is widened before the product, so a large table does not overflow 32 bits. The number is
// not checked here.
const double* Vertex(const double* V, int stride, std::int32_t i) {
    return V + std::ptrdiff_t(stride) * (i - 1);
}

// Vertex, edge or face from the parameters of the closest point of a triangle.
char Point_In_Solid_Surface_Code(double s, double t) {
    // The parameters (s, t) are (0, 0), (1, 0) and (0, 1) at the corners. Corners are tested
    // before edges because each corner also satisfies an edge condition; (1, 0) has t = 0 and s +
    // t = 1 but must answer 'V'.
    auto at = [](double x, double y) { return std::fabs(x - y) < POINT_IN_SOLID_TOL; };
    if ((at(s, 0) && at(t, 0)) || (at(s, 1) && at(t, 0)) || (at(s, 0) && at(t, 1))) return 'V';
    if (at(s, 0) || at(t, 0) || at(s + t, 1)) return 'E';
    return 'F';
}

bool Point_In_Solid_Faces_Exist(const std::int32_t* F, int nF, int nV) {
    // The counter is 64 bits wide because 3 nF passes the int range above 715827882 faces.
    for (std::int64_t c = 0; c < 3 * std::int64_t(nF); ++c)
        if (F[c] < 1 || F[c] > nV) return false;
    return true;
}

// One generator, made at first use, serves all random rays, so a direction depends on how many
// were drawn before it in the run.
std::mt19937& Ray_Generator() {
    static std::mt19937 generator(20140101u);
    return generator;
}

// Scales a 32-bit draw by 2^-32 into [0, 1); the largest draw, 4294967295, stays just below 1.
double Uniform() { return Ray_Generator()() * (1.0 / 4294967296.0); }

} // namespace

void VolSign_Scaled(const double* a, const double* b, const double* c, const double* d, int& s) {
    double e = 0;
    for (int k = 0; k < 3; ++k)
        e = std::max(e, std::max({a[k], b[k], c[k], d[k]}) - std::min({a[k], b[k], c[k], d[k]}));
    // Coinciding points have no extent to divide by, and a volume that small has no usable sign.
    if (!(e > POINT_IN_SOLID_TOL)) {
        s = 0;
        return;
    }
    const double ax = a[0] - d[0], ay = a[1] - d[1], az = a[2] - d[2];
    const double bx = b[0] - d[0], by = b[1] - d[1], bz = b[2] - d[2];
    const double cx = c[0] - d[0], cy = c[1] - d[1], cz = c[2] - d[2];
    // The determinant grows with the cube of the size; dividing by the extent leaves an area-like
    // value to hold against the tolerance. For a = (1, 0, 0), b = (0, 1, 0), c = (0, 0, 1) and d
    // at the origin, v and e are both 1 and the sign is +1.
    const double v = ax * (by * cz - bz * cy) + ay * (bz * cx - bx * cz) + az * (bx * cy - by * cx);
    s = Sign_Of(v / e);
}

void InTri2D_AABB(const double* T, const double* p, char& code) {
    In_Triangle_2D(T, p, code, "Error in InTri2D_AABB");
}

void InTri2D(const double* T, const double* p, char& code) { In_Triangle_2D(T, p, code, "Error in InTri2D"); }

void SegPlaneHit_AABB(const double* /*T0*/, const double* /*T1*/, const double* T2, const double* N,
                      const double* q, const double* r, double* H, int& m, double R, char& code) {
    double D = 0;
    Vec_Dot_R8(T2, N, D, 3);
    m = Dominant_Axis(N);
    Segment_Plane(N, D, q, r, H, &R, code);
}

// Each sign tells on which side of one face edge the line q-r passes. Nothing here checks that the
// segment reaches the plane, so the callers come here only after plane code '1'.
void SegTriCross_AABB(const double* q, const double* T0, const double* T1, const double* T2, const double* r,
                      char& code) {
    int s0 = 0, s1 = 0, s2 = 0;
    VolSign_Scaled(q, T0, T1, r, s0);
    VolSign_Scaled(q, T1, T2, r, s1);
    VolSign_Scaled(q, T2, T0, r, s2);
    code = Sign_Pattern(s0, s1, s2, 'f', 'v', 'e', "Error 1 in SegTriCross_AABB");
}

void SegTriHit_AABB(const double* T0, const double* T1, const double* T2, const double* N, const double* q,
                    const double* r, double R, char& code) {
    double H[3];
    int m = 3;
    char plane = '0';
    SegPlaneHit_AABB(T0, T1, T2, N, q, r, H, m, R, plane);
    if (plane == 'q' || plane == 'r') {
        // An end on the plane is settled in 2-D. Dropping the dominant axis keeps at least
        // 1/sqrt(3) of the face's area, so a sound face does not collapse to a line in the
        // projection.
        double T[6], p[2];
        Drop_Axis(T0, m, T);
        Drop_Axis(T1, m, T + 2);
        Drop_Axis(T2, m, T + 4);
        Drop_Axis(plane == 'q' ? q : r, m, p);
        InTri2D_AABB(T, p, code);
    } else if (plane == '1') {
        SegTriCross_AABB(q, T0, T1, T2, r, code);
    } else {
        code = plane; // 'p' or '0'
    }
}

// Points opposite to the normal FacePlane takes from the same corners: for (0,0,0), (1,0,0),
// (0,1,0) this gives +z and FacePlane -z. The hit tests do not depend on the sign.
void FaceNormal(const double* a, const double* b, const double* c, double* n) {
    double u[3], v[3];
    Vec_Sub_R8(b, a, u, 3);
    Vec_Sub_R8(c, a, v, 3);
    Vec_Cross_R8(u, v, n, 3);
}

void FacePlane(const double* V, const std::int32_t* face, double* N, double& D, int& m, int& ok) {
    const double* T0 = Vertex(V, 3, face[0]);
    const double* T1 = Vertex(V, 3, face[1]);
    const double* T2 = Vertex(V, 3, face[2]);
    double u[3], v[3], c[3];
    Vec_Sub_R8(T1, T2, u, 3);
    Vec_Sub_R8(T0, T2, v, 3);
    Vec_Cross_R8(u, v, c, 3);
    Vec_Unit_R8(c, N, ok, 3);
    if (ok != 1) return;
    Vec_Dot_R8(T2, N, D, 3);
    m = Dominant_Axis(N);
}

void SegPlaneHit(const double* V, const std::int32_t* face, const double* q, const double* r, double* H,
                 int& m, char& code) {
    double N[3] = {0, 0, 0}, D = 0;
    int ok = 0;
    FacePlane(V, face, N, D, m, ok);
    // FacePlane leaves m alone for a degenerate face. Taking it again from N sets it on every
    // path; a zero N gives 1, and Segment_Plane then answers 'p'.
    m = Dominant_Axis(N);
    Segment_Plane(N, D, q, r, H, nullptr, code);
}

void SegTriCross(const double* V, const std::int32_t* face, const double* q, const double* r, char& code) {
    int s0 = 0, s1 = 0, s2 = 0;
    const double* T0 = Vertex(V, 3, face[0]);
    const double* T1 = Vertex(V, 3, face[1]);
    const double* T2 = Vertex(V, 3, face[2]);
    VolSign_Scaled(q, T0, T1, r, s0);
    VolSign_Scaled(q, T1, T2, r, s1);
    VolSign_Scaled(q, T2, T0, r, s2);
    code = Sign_Pattern(s0, s1, s2, 'f', 'v', 'e', "Error 1 in SegTriCross");
}

void InTriProjected(const double* V, const std::int32_t* face, int m, const double* p, char& code) {
    // An axis outside 1..3 is taken as z, so the projection always has two defined coordinates.
    if (m < 1 || m > 3) m = 3;
    double T[6], p2[2];
    for (int k = 0; k < 3; ++k) Drop_Axis(Vertex(V, 3, face[k]), m, T + 2 * k);
    Drop_Axis(p, m, p2);
    InTri2D(T, p2, code);
}

void SegTriHit(const double* V, const std::int32_t* face, const double* q, const double* r, double* H,
               char& code) {
    int m = 3;
    char plane = '0';
    SegPlaneHit(V, face, q, r, H, m, plane);
    if (plane == 'q')
        InTriProjected(V, face, m, q, code);
    else if (plane == 'r')
        InTriProjected(V, face, m, r, code);
    else if (plane == '1')
        SegTriCross(V, face, q, r, code);
    else
        code = plane;
}

// A quick rejection only: '?' means that no single axis separates segment and box, not that they
// meet. Touching a box side is no miss, so a flat face, whose lo and hi are equal on one axis, is
// still tested.
void FaceBoxMiss(const double* box, const double* q, const double* r, int dim, char& code) {
    for (int j = 0; j < std::min(dim, 3); ++j) {
        const double lo = box[2 * j], hi = box[2 * j + 1];
        if ((lo > q[j] && lo > r[j]) || (q[j] > hi && r[j] > hi)) {
            code = '0';
            return;
        }
    }
    code = '?';
}

void InPlaneCode(char& code) { code = 'p'; }

// Sends one ray through the faces in table order and counts crossings. It ends early on a face
// that holds w, or at the first face whose edge it grazes, and the count is then dropped. The
// caller must preset code to '?' to recognise a ray that gave up without an answer.
void AxisRayTest_AABB(const double* V, const std::int32_t* F, int nF, const double* boxes, const double* w,
                      double R, int dim, char& code, Axis_Ray member) {
    int a = 1;
    double s = 1;
    switch (member) {
    case Axis_Ray::Neg_X:
        a = 0, s = -1;
        break;
    case Axis_Ray::Pos_X:
        a = 0, s = 1;
        break;
    case Axis_Ray::Neg_Y:
        a = 1, s = -1;
        break;
    case Axis_Ray::Pos_Y:
    case Axis_Ray::Pos_Y_Fallback:
        a = 1, s = 1;
        break;
    case Axis_Ray::Neg_Z:
        a = 2, s = -1;
        break;
    case Axis_Ray::Pos_Z:
        a = 2, s = 1;
        break;
    }
    // Cross axes in the order (y, z), (z, x), (x, y).
    const int b = (a + 1) % 3, c = (a + 2) % 3;
    double r[3] = {w[0], w[1], w[2]};
    // The ray has length R exactly, so R t in SegTriHit_AABB is the distance from w to the plane
    // along the ray, and its 'q' test reaches about 3.16e-4.
    r[a] += s * R;
    const double w2[2] = {w[b], w[c]};
    int crossings = 0;
    int stuck = 0; // the face at which the ray was given up
    for (int i = 1; i <= nF && stuck == 0; ++i) {
        const double* box = boxes + std::ptrdiff_t(2 * dim) * (i - 1);
        const double lo = box[2 * a], hi = box[2 * a + 1];
        // Only faces wholly behind w are dropped on the ray's own axis. There is no test against
        // the far end, since R carries the ray beyond the model.
        const bool behind = s > 0 ? w[a] > hi + BOX_MARGIN : lo - BOX_MARGIN > w[a];
        if (behind) continue;
        if (box[2 * b] - BOX_MARGIN > w[b] || w[b] > box[2 * b + 1] + BOX_MARGIN) continue;
        if (box[2 * c] - BOX_MARGIN > w[c] || w[c] > box[2 * c + 1] + BOX_MARGIN) continue;

        const std::int32_t* f = F + 3 * std::ptrdiff_t(i - 1);
        const double* T[3] = {Vertex(V, dim, f[0]), Vertex(V, dim, f[1]), Vertex(V, dim, f[2])};
        bool grazed = false;
        for (int k = 0; k < 3; ++k) {
            // Seen along the ray, the ray is the point w2 and the face a 2-D triangle. An edge
            // passing at 5e-8 has d2 = 2.5e-15 and counts as grazed; one at 2e-7 has 4e-14 and
            // does not. Such near passes could be counted twice or not at all by the two faces
            // sharing the edge, which would spoil the parity.
            const double p0[2] = {T[k][b], T[k][c]}, p1[2] = {T[(k + 1) % 3][b], T[(k + 1) % 3][c]};
            double foot[2], t = 0, d2 = 0;
            Closest_Point_Segment(2, w2, p0, p1, foot, t, d2);
            if (d2 < EDGE_GRAZE) grazed = true;
            if (!(d2 > EDGE_GRAZE)) break;
        }
        if (!grazed) {
            double cr[3], N[3];
            FaceNormal(T[0], T[1], T[2], cr);
            int ok = 0;
            Vec_Unit_R8(cr, N, ok, 3);
            char hit = '0';
            SegTriHit_AABB(T[0], T[1], T[2], N, w, r, R, hit);
            // All three contacts answer 'F' here; only the closest-point tests below tell vertex,
            // edge and face apart.
            if (hit == 'V' || hit == 'E' || hit == 'F') {
                code = 'F';
                return;
            }
            if (hit == 'f') ++crossings;
            continue;
        }
        // The ray touches an edge of this face: decided only when w lies on the face.
        const bool ahead = s > 0 ? lo - BOX_MARGIN > w[a] : w[a] > hi + BOX_MARGIN;
        // A face whose box starts more than 1e-7 beyond w along the ray gets no distance test; the
        // graze then simply ends the ray.
        if (!ahead) {
            double p[3], ps = 0, pt = 0, d2 = 0;
            Closest_Point_Triangle(3, w, T[0], T[1], T[2], p, ps, pt, d2);
            if (d2 < BOX_MARGIN) {
                code = Point_In_Solid_Surface_Code(ps, pt);
                return;
            }
        }
        stuck = i;
    }
    if (stuck == 0) {
        code = crossings % 2 == 1 ? 'i' : 'o';
        return;
    }
    if (member != Axis_Ray::Pos_Y_Fallback) return;
    // Given up: w may still lie on a face the ray has not reached; look at the later faces whose
    // widened box holds w.
    code = '?';
    // Runs backwards from the last face and stops short of the one that ended the ray, which was
    // handled above. The first face found within reach gives the code, so of several candidates
    // the highest face number wins.
    for (int i = nF; i > stuck; --i) {
        const double* box = boxes + std::ptrdiff_t(2 * dim) * (i - 1);
        bool inside = true;
        for (int k = 0; k < 3 && inside; ++k)
            inside = box[2 * k] - BOX_MARGIN <= w[k] && w[k] <= box[2 * k + 1] + BOX_MARGIN;
        if (!inside) continue;
        const std::int32_t* f = F + 3 * std::ptrdiff_t(i - 1);
        double p[3], ps = 0, pt = 0, d2 = 0;
        Closest_Point_Triangle(3, w, Vertex(V, dim, f[0]), Vertex(V, dim, f[1]), Vertex(V, dim, f[2]), p, ps,
                               pt, d2);
        if (d2 < BOX_MARGIN) {
            code = Point_In_Solid_Surface_Code(ps, pt);
            return;
        }
    }
}

void ModelBoxRadius(const double* V, int nV, double* bmin, double* bmax, int dim, double& R) {
    // The inverted start lets the first vertex set both bounds. With dim below 3 the unused axes
    // stay inverted, and InModelBox then answers 0 for ordinary points.
    for (int k = 0; k < 3; ++k) bmin[k] = HUGE_R8, bmax[k] = -HUGE_R8;
    const int axes = std::min(dim, 3);
    if (nV > 0 && dim > 0)
        for (int i = 1; i <= nV; ++i) {
            const double* v = Vertex(V, dim, i);
            for (int k = 0; k < axes; ++k)
                bmin[k] = std::min(bmin[k], v[k]), bmax[k] = std::max(bmax[k], v[k]);
        }
    double diag = 0;
    // Measures the used axes only, so an inverted one does not enter the length. A diagonal of
    // 10.4 gives R = 11.
    Vec_Dist_R8(bmin, bmax, diag, axes);
    R = std::round(diag) + 1;
}

void InModelBox(const double* q, const double* bmin, const double* bmax, int& in) {
    in = 1;
    for (int k = 0; k < 3; ++k)
        if (bmin[k] > q[k] + POINT_IN_SOLID_TOL || q[k] - POINT_IN_SOLID_TOL > bmax[k]) in = 0;
}

void InSolid_AABB(const double* V, const std::int32_t* F, int nV, int nF, const double* boxes,
                  const double* bmin, const double* bmax, const double* q, double R, int dim, char& code) {
    code = '?';
    // Must precede the rays, which look up vertices unchecked. The whole face table is scanned on
    // every query.
    if (nV <= 0 || nF <= 0 || dim < 3 || !Point_In_Solid_Faces_Exist(F, nF, nV)) return;
    int in = 0;
    InModelBox(q, bmin, bmax, in);
    if (in == 0) {
        code = 'o';
        return;
    }
    struct Attempt {
        int Axis;
        double Move;
        Axis_Ray Ray;
    };
    // Axis is the coordinate index 0..2 to move and Move the amount added to it before the ray is
    // cast. The first row moves nothing, so the first ray tests q itself.
    static const Attempt attempts[9] = {
        {0, 0.0, Axis_Ray::Pos_Y_Fallback},           {2, 1.4142135623730952e-6, Axis_Ray::Pos_Y},
        {0, 2.8284271247461903e-6, Axis_Ray::Neg_Y},  {0, -1.7320508075688771e-6, Axis_Ray::Pos_Z},
        {1, -3.4641016151377543e-6, Axis_Ray::Neg_Z}, {1, 1.7320508075688771e-6, Axis_Ray::Pos_X},
        {2, -3.4641016151377543e-6, Axis_Ray::Neg_X}, {2, 1.7320508075688771e-6, Axis_Ray::Pos_Y},
        {0, 3.4641016151377543e-6, Axis_Ray::Neg_Y},
    };
    double w[3] = {q[0], q[1], q[2]};
    for (const Attempt& at : attempts) {
        // The moves add up, as w is never set back to q: x gains 2.83e-6 at the third ray and
        // loses 1.73e-6 at the fourth, leaving about 1.10e-6, while z keeps its 1.41e-6 from the
        // second.
        w[at.Axis] += at.Move;
        AxisRayTest_AABB(V, F, nF, boxes, w, R, dim, code, at.Ray);
        // Works because a ray that gives up leaves code at '?', or sets it so in the fallback
        // case; any other letter is final.
        if (code != '?') return;
    }
    code = 'o';
}

void RayDir_Random(double* ray, double R) {
    const double u1 = Uniform(), u2 = Uniform();
    // A height z uniform in [-1, 1) with a uniform angle gives directions uniform on the sphere.
    // u1 = 0.75 gives z = 0.5 and rho about 0.866. The max keeps the root's argument from going
    // negative.
    const double z = 2 * u1 - 1, rho = std::sqrt(std::max(1 - z * z, 0.0)), theta = 6.283185307179586 * u2;
    ray[0] = R * rho * std::cos(theta);
    ray[1] = R * rho * std::sin(theta);
    ray[2] = R * z;
}

void RayDir_Near_Axis(double* ray, double R, int k) {
    constexpr double e = 1.0 / 64;
    // The tilt of 1/64 keeps every component non-zero, so none of these rays runs parallel to an
    // axis-aligned face. The vectors are about 1.00024 R long.
    static const double dirs[6][3] = {{1, e, e}, {e, e, 1}, {e, 1, e}, {-1, e, e}, {e, e, -1}, {e, -1, e}};
    if (k < 1 || k > 6) {
        RayDir_Random(ray, R);
        return;
    }
    for (int j = 0; j < 3; ++j) ray[j] = R * dirs[k - 1][j];
}

void RayDir_Axis_Then_Near_Axis(double* ray, double R, int k) {
    static const double axes[6][3] = {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}, {0, 0, -1}, {0, -1, 0}};
    if (k >= 1 && k <= 6) {
        for (int j = 0; j < 3; ++j) ray[j] = R * axes[k - 1][j];
        return;
    }
    // Shifts 7..12 to 1..6; 13 and above, or 0 and below, land outside that range and give a
    // random ray.
    RayDir_Near_Axis(ray, R, k - 6);
}

void InSolid(const double* V, const std::int32_t* F, int nV, int nF, const double* boxes, const double* q,
             double R, int dim, char& code) {
    // No faces means 'o' here, while InSolid_AABB answers '?' for the same input.
    if (nF <= 0) {
        code = 'o';
        return;
    }
    code = '?';
    if (dim < 1 || dim > 3 || !Point_In_Solid_Faces_Exist(F, nF, nV)) return;
    // The face count also limits the attempts. A tetrahedron gets four near-axis rays and no
    // random one; random directions begin at k = 7.
    for (int k = 1; k <= nF; ++k) {
        double ray[3], r[3];
        RayDir_Near_Axis(ray, R, k);
        Vec_Add_R8(q, ray, r, 3);
        int crossings = 0;
        bool degenerate = false;
        for (int i = 1; i <= nF && !degenerate; ++i) {
            char hit = '?';
            // The boxes step by 2 dim doubles per face, while the vertices are read as rows of
            // three whatever dim is.
            FaceBoxMiss(boxes + std::ptrdiff_t(2 * dim) * (i - 1), q, r, dim, hit);
            if (hit == '0') continue;
            double H[3];
            SegTriHit(V, F + 3 * std::ptrdiff_t(i - 1), q, r, H, hit);
            // One bad contact spoils the whole ray, because it cannot be said whether it is a
            // crossing. The remaining faces are skipped and the next direction starts again from a
            // count of zero.
            if (hit == 'p' || hit == 'v' || hit == 'e') {
                Log_Write_Values("Degenerate ray", {double(k), q[0], q[1], q[2]});
                degenerate = true;
            } else if (hit == 'f') {
                ++crossings;
            } else if (hit == 'V' || hit == 'E' || hit == 'F') {
                code = hit;
                return;
            }
        }
        // The parity holds only for a ray that was tested against all faces, hence the flag.
        if (!degenerate) {
            code = crossings % 2 == 1 ? 'i' : 'o';
            return;
        }
    }
    // Every ray met the surface degenerately: a partial count says nothing.
    code = '?';
}
