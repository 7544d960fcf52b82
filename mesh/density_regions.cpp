/*
 * Computes the wanted size at a point from graded regions, each of which gives BD / Ratio at its
 * core and blends back to the background size BD over a distance. Density_Register stores a
 * region, and Bucket_Register enters its number in the grid cells that its reach may touch.
 * Density_Size_At_Point looks up the point's cell, evaluates the regions listed there and keeps
 * the smallest size. All of them share the globals Density and Bucket, so the grid and Density.BD
 * have to be set before regions are registered. Density_Sort_Cells comes after registration and
 * puts high ratios first, which lets the query skip more entries.
 */
#include "mesh/density_regions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/box_test.h"
#include "base/closest_point.h"
#include "base/vector.h"
#include "mesh/bucket_grid.h"

Density_Module Density;

namespace {

// 1 - tol: the end of the inner part of a segment's parameter range.
constexpr double SEGMENT_INNER_END = 0.9999999999995466;

// The size at normalised distance t (clamped to 0 ... 1): BD / Ratio at 0, BD at 1.
double Size_Law(double t, double ratio, double bd) {
    // The law is linear up to t = 0.5 and a cosine arc after it, which reaches BD with slope 0.
    // With ratio 4 and bd 8 it gives 2 at t = 0, 5 at t = 0.5 from either formula, and 8 at t = 1.
    t = std::max(0.0, std::min(1.0, t));
    if (t <= 0.5) return t * bd * (1.0 - 1.0 / ratio) + bd / ratio;
    return bd * (ratio + 1.0) / (2.0 * ratio) +
           bd * (ratio - 1.0) / (2.0 * ratio) * std::cos(PI_R8 * t + PI_R8);
}

[[noreturn]] void Unsupported(const char* routine, int type) {
    Fatal_Stop(std::string("Unsupported Type (") + routine + ") " + std::to_string(type));
}

// The rules shared by the sphere and capsule types, d2 the squared distance from the core (the
// centre or the segment). Returns false for no value.
bool Round_Size(int member, double d2, const double* param, double ratio, double bd, double& size) {
    // A false return leaves size untouched, and the callers ignore the result, so the value passed
    // in stands. Density_Size_At_Point passes in the smallest size so far, so such a region has no
    // effect there.
    const double R = param[0];
    const double finest = bd / ratio;
    double t;
    switch (member) {
    case 1: { // graded from the core
        // Squared distances are compared so that points outside need no square root. The comma
        // form stores the size and returns true in one statement.
        if (d2 > R * R) return size = bd, true;
        // This guards the division below; it follows the distance test so that points outside
        // still get bd.
        if (R < EPS_R8) return false;
        t = std::sqrt(d2) / R;
        break;
    }
    case 2: { // with a core
        const double W = param[1];
        if (d2 > (R + W) * (R + W)) return size = bd, true;
        if (d2 < R * R) return size = finest, true;
        if (W < EPS_R8) return false;
        // With R = 2 and W = 4, a point at distance 3 has t = 0.25.
        t = std::fabs(std::sqrt(d2) - R) / W;
        break;
    }
    case -1: { // surface
        const double W = param[1];
        // The clamp matters when W exceeds R: R = 1 and W = 3 would give -2, whose square 4 would
        // send a point on the surface itself (d2 = 1) to bd.
        const double inner = std::max(0.0, R - W);
        if (d2 > (R + W) * (R + W)) return size = bd, true;
        if (inner * inner > d2) return size = bd, true;
        if (W < EPS_R8) return false;
        t = std::fabs(std::sqrt(d2) - R) / W;
        break;
    }
    default: { // -2: thick shell
        // Here param[1] is the wall thickness and the blend width moves to param[2], unlike in the
        // cases above. The wall lies between R and R + T, with a blend of width W on each side.
        const double T = param[1], W = param[2];
        const double inner = std::max(0.0, R - W);
        if (d2 > (R + T + W) * (R + T + W)) return size = bd, true;
        if (inner * inner > d2) return size = bd, true;
        if (R * R < d2 && d2 < (R + T) * (R + T)) return size = finest, true;
        const double d = std::sqrt(d2);
        if (d < R) {
            if (W < EPS_R8) return false;
            t = std::fabs(d - R) / W;
        } else if (d < R + T) {
            // The strict test above passes over a point exactly on the inner face; t = 0 gives it
            // the same finest size as the rest of the wall.
            t = 0;
        } else {
            if (W < EPS_R8) return false;
            t = std::fabs(d - R - T) / W;
        }
        break;
    }
    }
    size = Size_Law(t, ratio, bd);
    return true;
}

// Member code of a sphere or capsule type: 1, 2, -1, -2; 0 for any other type.
int Round_Member(int type, int family) {
    // A type is ten times the family plus the member, with the member's sign: 12 in family 1 gives
    // 2, and -21 in family 2 gives -1.
    for (int member : {1, 2, -1, -2})
        if (type == (member > 0 ? 1 : -1) * (10 * family + std::abs(member))) return member;
    return 0;
}

// D = the unit direction square to the axis V towards P, seen from the point E on the axis: when P
// lies on the axis line any direction square to V serves, taken from the coordinate axis that
// follows V's largest component (x follows z). D is zero when V is.
void Direction_From_Axis(const double* V, const double* E, const double* P, double* D) {
    // The double cross product (V x w) x V is the part of w square to V, scaled by the squared
    // length of V, so it points from the axis towards P.
    double w[3], d1[3];
    Vec_Sub_R8(P, E, w, 3);
    Vec_Cross_R8(V, w, d1, 3);
    int ok;
    Vec_Unit_R8(d1, d1, ok, 3);
    if (!ok) {
        int k = 0;
        for (int i = 1; i < 3; ++i)
            if (std::fabs(V[i]) > std::fabs(V[k])) k = i;
        d1[0] = d1[1] = d1[2] = 0;
        // An axis other than that of V's largest component cannot be parallel to V, so the next
        // cross product does not vanish. V = (0, 0, 5) picks the x axis here, and D becomes (0,
        // -1, 0).
        d1[(k + 1) % 3] = 1;
    }
    Vec_Cross_R8(d1, V, D, 3);
    Vec_Unit_R8(D, D, ok, 3);
}

// Axis index of coordinate p by the rule of Bucket_Find_Cell, before clamping, as a real.
double Raw_Axis_Index(double p, int axis) {
    const double gdim = Bucket.Gdim[axis];
    const double t = gdim > EPS_R8 ? (p - Bucket.Bmin[axis]) / gdim : p - Bucket.Bmin[axis];
    return std::floor(t) + 1.0;
}

// The cells of the bounding sphere's box, z outermost, then y, then x; each cell that reaches the
// sphere's box on every axis and passes the test gets the region number.
template <class Test> void Register_In_Sphere_Box(int number, const double* c, double rho, Test&& test) {
    const int count[3] = {Bucket.nGx, Bucket.nGy, Bucket.nGz};
    int lo[3], hi[3];
    for (int a = 0; a < 3; ++a) {
        // The index is clamped as a double because casting a value outside the int range is
        // undefined. With Bmin 0 and Gdim 2, a sphere at 5 of radius 1.5 covers indices 2 to 4.
        const double l = std::max(Raw_Axis_Index(c[a] - rho, a), 1.0);
        const double h = std::min(Raw_Axis_Index(c[a] + rho, a), double(count[a]));
        if (!(l <= h)) return; // also a range that is not a number
        lo[a] = static_cast<int>(l);
        hi[a] = static_cast<int>(h);
    }
    double cmin[3], cmax[3];
    for (int iz = lo[2]; iz <= hi[2]; ++iz) {
        cmin[2] = Bucket.Bmin[2] + (iz - 1) * Bucket.Gdim[2];
        cmax[2] = Bucket.Bmin[2] + iz * Bucket.Gdim[2];
        // The index comes from the undivided offset when Gdim is at most EPS_R8, so the cell's
        // real bounds are compared with the sphere's box as well.
        if (cmax[2] < c[2] - rho || cmin[2] > c[2] + rho) continue;
        for (int iy = lo[1]; iy <= hi[1]; ++iy) {
            cmin[1] = Bucket.Bmin[1] + (iy - 1) * Bucket.Gdim[1];
            cmax[1] = Bucket.Bmin[1] + iy * Bucket.Gdim[1];
            if (cmax[1] < c[1] - rho || cmin[1] > c[1] + rho) continue;
            for (int ix = lo[0]; ix <= hi[0]; ++ix) {
                cmin[0] = Bucket.Bmin[0] + (ix - 1) * Bucket.Gdim[0];
                cmax[0] = Bucket.Bmin[0] + ix * Bucket.Gdim[0];
                if (cmax[0] < c[0] - rho || cmin[0] > c[0] + rho) continue;
                if (!test(cmin, cmax)) continue;
                const int cell = Grid_Cell_Number(ix, iy, iz, Bucket.nGx, Bucket.nGy, Bucket.nGrid);
                Grid_Cell_Add_Entry(Bucket.Cell(cell), number);
            }
        }
    }
}

// The half-space reaches every cell with a corner k where N.k - N.A > -w.
void Register_Half_Space(int number, const double* A, const double* N, double w) {
    // N.x is linear, so its largest value over a cell lies at a corner, and a cell whose eight
    // corners all fail is out of reach entirely. The half-space has no bounding sphere, hence the
    // walk over the whole grid.
    double na;
    Vec_Dot_R8(N, A, na, 3);
    double cmin[3], cmax[3];
    for (int iz = 1; iz <= Bucket.nGz; ++iz) {
        cmin[2] = Bucket.Bmin[2] + (iz - 1) * Bucket.Gdim[2];
        cmax[2] = Bucket.Bmin[2] + iz * Bucket.Gdim[2];
        for (int iy = 1; iy <= Bucket.nGy; ++iy) {
            cmin[1] = Bucket.Bmin[1] + (iy - 1) * Bucket.Gdim[1];
            cmax[1] = Bucket.Bmin[1] + iy * Bucket.Gdim[1];
            for (int ix = 1; ix <= Bucket.nGx; ++ix) {
                cmin[0] = Bucket.Bmin[0] + (ix - 1) * Bucket.Gdim[0];
                cmax[0] = Bucket.Bmin[0] + ix * Bucket.Gdim[0];
                bool reached = false;
                for (int k = 0; k < 8 && !reached; ++k) {
                    // The bits of k choose the upper bound for x, y and z: k = 5 is the corner
                    // with upper x, lower y and upper z.
                    const double corner[3] = {k & 1 ? cmax[0] : cmin[0], k & 2 ? cmax[1] : cmin[1],
                                              k & 4 ? cmax[2] : cmin[2]};
                    double nk;
                    Vec_Dot_R8(N, corner, nk, 3);
                    reached = nk - na + w > 0;
                }
                if (!reached) continue;
                const int cell = Grid_Cell_Number(ix, iy, iz, Bucket.nGx, Bucket.nGy, Bucket.nGrid);
                Grid_Cell_Add_Entry(Bucket.Cell(cell), number);
            }
        }
    }
}

bool Is_Region_Type(int type) {
    static constexpr int CODES[] = {11, 12, -11, -12, 21, 22, -21, -22, -31, -32, 42, 52, 61};
    return std::find(std::begin(CODES), std::end(CODES), type) != std::end(CODES);
}

// Param values that each type uses.
int Param_Count(int type) {
    // The default serves 12, -11, 22, -21, -31 and 61. An unknown type would also get 2, so
    // Density_Register checks the type first.
    switch (type) {
    case 11:
    case 21:
    case 42:
    case 52:
        return 1;
    case -12:
    case -22:
    case -32:
        return 3;
    default:
        return 2;
    }
}

} // namespace

void Density_Sphere(const double* P, int Type, const double* Shape, const double* Param, double Ratio,
                    double BD, double& size) {
    const int member = Round_Member(Type, 1);
    if (member == 0) Unsupported("Density_Sphere", Type);
    double d2;
    Vec_Dist2_R8(P, Shape, d2, 3);
    Round_Size(member, d2, Param, Ratio, BD, size);
}

void Density_Capsule(const double* P, int Type, const double* Shape, const double* Param, double Ratio,
                     double BD, double& size) {
    const int member = Round_Member(Type, 2);
    if (member == 0) Unsupported("Density_Capsule", Type);
    double near[3], s, d2;
    // Shape holds the segment's two end points. Measuring from the nearest point of the segment
    // rounds the ends, so the capsule's surface closes there.
    Closest_Point_Segment(3, P, Shape, Shape + 3, near, s, d2);
    Round_Size(member, d2, Param, Ratio, BD, size);
}

void Density_Pipe(const double* P, int Type, const double* Shape, const double* Param, double Ratio,
                  double BD, double& size) {
    if (Type != -31 && Type != -32) Unsupported("Density_Pipe", Type);
    const double* A = Shape;
    const double* B = Shape + 3;
    double near[3], s, d2;
    Closest_Point_Segment(3, P, A, B, near, s, d2);
    // Strictly between the ends the nearest axis point is square below P, so the distance to the
    // axis alone decides.
    if (s >= EPS_R8 && s <= SEGMENT_INNER_END) {
        // Along the pipe the wall is the surface or the shell of the capsule.
        Round_Size(Type == -31 ? -1 : -2, d2, Param, Ratio, BD, size);
        return;
    }
    // At or beyond an end: the distance is taken to the wall's rim there.
    const double* E = s < EPS_R8 ? A : B;
    double V[3], D[3], K[3];
    Vec_Sub_R8(B, A, V, 3);
    Direction_From_Axis(V, E, P, D);
    const double R = Param[0], T = Param[1];
    // K is the point of the end rim nearest to P. For -32 the rim runs through the middle of the
    // wall: R = 10 and T = 2 give rho = 11 and a half thickness h = 1. The pipe stays open, since
    // a point on the axis is rho or more away from the rim.
    const double rho = Type == -31 ? R : R + T / 2;
    Vec_Combine_R8(E, 1.0, D, rho, K, 3);
    Vec_Dist2_R8(P, K, d2, 3);
    double t;
    if (Type == -31) {
        const double W = Param[1];
        if (d2 > W * W) {
            size = BD;
            return;
        }
        // Returning here keeps the caller's size, as a false result of Round_Size does.
        if (W < EPS_R8) return;
        t = std::sqrt(d2) / W;
    } else {
        const double W = Param[2], h = T / 2;
        if (d2 > (W + h) * (W + h)) {
            size = BD;
            return;
        }
        if (d2 < h * h) {
            size = BD / Ratio;
            return;
        }
        if (W < EPS_R8) return;
        // With h = 1 and W = 4, a point 3 away from K has t = 0.5.
        t = std::fabs(std::sqrt(d2) - h) / W;
    }
    size = Size_Law(t, Ratio, BD);
}

void Density_Box(const double* P, int Type, const double* Shape, const double* Param, double Ratio, double BD,
                 double& size) {
    if (Type != 42) Unsupported("Density_Box", Type);
    const double* A = Shape;
    const double* B = Shape + 3;
    // Bucket_Register widens the box by the same maximum, taken from Density.BD, so the listed
    // cells cover the whole blend. Changing BD after registration would break that match.
    const double w = std::max(BD, Param[0]);
    bool inside = true, near = true;
    for (int i = 0; i < 3; ++i) {
        // A has to be the lower corner and B the upper one; with a pair swapped no point is
        // inside.
        if (!(A[i] < P[i] && P[i] < B[i])) inside = false;
        if (!(A[i] - w < P[i] && P[i] < B[i] + w)) near = false;
    }
    if (inside) {
        size = BD / Ratio;
        return;
    }
    if (!near) {
        size = BD;
        return;
    }
    if (w < EPS_R8) return;
    double e = 0;
    // The distance is the largest overshoot on a single axis, not the straight-line one. For a box
    // from 0 to 10 on each axis and P = (12, 13, 5), e is 3, and w = 6 gives t = 0.5. A point on a
    // face has e = 0 and gets the finest size.
    for (int i = 0; i < 3; ++i) e = std::max({e, P[i] - B[i], A[i] - P[i]});
    size = Size_Law(e / w, Ratio, BD);
}

void Density_Plane(const double* P, int Type, const double* Shape, const double* Param, double Ratio,
                   double BD, double& size) {
    if (Type != 52) Unsupported("Density_Plane", Type);
    const double* A = Shape;
    const double* N = Shape + 3;
    const double w = std::max(BD, Param[0]);
    double pn, an;
    Vec_Dot_R8(P, N, pn, 3);
    Vec_Dot_R8(A, N, an, 3);
    // s is positive on the side that N points to, which has the finest size throughout. It is a
    // true distance only when N has length 1.
    const double s = pn - an;
    if (s > 0) {
        size = BD / Ratio;
        return;
    }
    if (-s > w) {
        size = BD;
        return;
    }
    if (w < EPS_R8) return;
    size = Size_Law(-s / w, Ratio, BD);
}

void Density_Torus(const double* P, int Type, const double* Shape, const double* Param, double Ratio,
                   double BD, double& size) {
    if (Type != 61) Unsupported("Density_Torus", Type);
    const double* C = Shape;
    const double* V = Shape + 3;
    const double R = Param[0], W = Param[1];
    double D[3], K[3], d2;
    Direction_From_Axis(V, C, P, D);
    // K is the point nearest to P on the circle of radius R about C, square to V. From a point on
    // the axis the whole circle is equally far, so the substitute direction serves as well.
    Vec_Combine_R8(C, 1.0, D, R, K, 3);
    Vec_Dist2_R8(P, K, d2, 3);
    if (d2 > W * W) {
        size = BD;
        return;
    }
    if (W < EPS_R8) return;
    size = Size_Law(std::sqrt(d2) / W, Ratio, BD);
}

void Density_Size_At_Point(const double* P, double& size, int& status) {
    const double BD = Density.BD;
    // The negated test also rejects a BD that is not a number, and status 0 tells the caller that
    // there is no size.
    if (!(BD > 0) || !std::isfinite(BD)) {
        size = 0;
        status = 0;
        return;
    }
    size = BD;
    status = 1;
    // Without a grid the background size is a valid answer, so status stays 1.
    if (Bucket.nGrid <= 0) return;
    int ix, iy, iz, cell;
    Bucket_Find_Cell(P, ix, iy, iz, cell);
    if (cell < 1 || cell > Bucket.Cell.Count()) return;
    const Grid_Cell& entries = Bucket.Cell(cell);
    const int n = std::min(entries.nEntry, entries.Entry.Count());
    for (int i = 1; i <= n; ++i) {
        const int number = entries.Entry(i);
        // Density_Clear does not touch the grid, so cells can still list numbers above ND; these
        // are passed over.
        if (number < 1 || number > Density.ND || number > Density.Region.Count()) continue;
        const Density_Region& r = Density.Region(number);
        // A region whose finest size lies above the size found so far cannot lower it.
        if (!(BD <= size * r.Ratio)) continue;
        // Starting from the current size makes a region that gives no value harmless to the
        // minimum.
        double v = size;
        switch (std::abs(r.Type) / 10) {
        case 1:
            Density_Sphere(P, r.Type, r.Shape, r.Param, r.Ratio, BD, v);
            break;
        case 2:
            Density_Capsule(P, r.Type, r.Shape, r.Param, r.Ratio, BD, v);
            break;
        case 3:
            Density_Pipe(P, r.Type, r.Shape, r.Param, r.Ratio, BD, v);
            break;
        case 4:
            Density_Box(P, r.Type, r.Shape, r.Param, r.Ratio, BD, v);
            break;
        case 5:
            Density_Plane(P, r.Type, r.Shape, r.Param, r.Ratio, BD, v);
            break;
        case 6:
            Density_Torus(P, r.Type, r.Shape, r.Param, r.Ratio, BD, v);
            break;
        default:
            break;
        }
        if (v < size) size = v;
    }
}

void Bucket_Register(int Type, int number, const double* Shape, const double* Param) {
    const int family = std::abs(Type) / 10;
    // Codes such as 9, 20 or 71 are ignored silently, whereas 13 passes this line and stops the
    // program in its family's branch.
    if (std::abs(Type) < 11 || std::abs(Type) % 10 == 0 || family > 6) return;
    const double* A = Shape;
    const double* B = Shape + 3;
    auto register_ball = [&](const double* c, double rho) {
        // The walk indexes Bucket.Cell by cell number, so nothing is entered unless the array
        // holds all nGrid cells.
        if (Bucket.nGrid <= 0 || Bucket.Cell.Count() < Bucket.nGrid) return;
        Register_In_Sphere_Box(number, c, rho, [&](const double* cmin, const double* cmax) {
            int ok;
            Box_Overlap_Shape(3, cmin, cmax, c, rho, 3, ok);
            return ok == 1;
        });
    };
    switch (family) {
    case 1: {
        double rho;
        // rho is the distance beyond which Round_Size returns bd. Type -12 with parameters 5, 1
        // and 2 reaches 8.
        if (Type == 11)
            rho = Param[0];
        else if (Type == 12 || Type == -11)
            rho = Param[0] + Param[1];
        else if (Type == -12)
            rho = Param[0] + Param[1] + Param[2];
        else
            Fatal_Stop("Sphere-Type error (Bucket_Register)");
        register_ball(A, rho);
        break;
    }
    case 2:
    case 3: {
        double r;
        if (Type == 21)
            r = Param[0];
        else if (Type == 22 || Type == -21 || Type == -31)
            r = Param[0] + Param[1];
        else if (Type == -22 || Type == -32)
            r = Param[0] + Param[1] + Param[2];
        else
            Fatal_Stop("Capsule-Type error (Bucket_Register)");
        if (Bucket.nGrid <= 0 || Bucket.Cell.Count() < Bucket.nGrid) return;
        // The segment stretched by r at both ends; ends closer than the tolerance leave a ball of
        // radius r about them, the reach that the size law gives such a region.
        double u[3], a1[3], b1[3], c[3], rho;
        int ok;
        Vec_Sub_R8(A, B, u, 3);
        Vec_Unit_R8(u, u, ok, 3);
        // u points from B to A, so both ends move outwards. A = (0, 0, 0), B = (10, 0, 0) and r =
        // 2 give ends at x = -2 and 12, centre 5 and rho 7, enough to hold the rounded ends of the
        // capsule.
        Vec_Combine_R8(A, 1.0, u, r, a1, 3);
        Vec_Combine_R8(B, 1.0, u, -r, b1, 3);
        Vec_Mid_R8(A, B, c, 3);
        Vec_Dist_R8(a1, b1, rho, 3);
        rho = std::max(rho / 2, r);
        Register_In_Sphere_Box(number, c, rho, [&](const double* cmin, const double* cmax) {
            int hit;
            Box_Overlap_Shape(3, cmin, cmax, c, rho, 3, hit);
            if (hit != 1) return false;
            // The sphere of a long thin segment is mostly empty, so the cylinder test drops the
            // cells far from the axis.
            Box_Overlap_Cylinder(cmin, cmax, a1, b1, r, hit);
            return hit == 1;
        });
        break;
    }
    case 4: {
        if (Type != 42) return;
        if (Bucket.nGrid <= 0 || Bucket.Cell.Count() < Bucket.nGrid) return;
        const double w = std::max(Density.BD, Param[0]);
        double wmin[3], wmax[3], c[3], half;
        for (int i = 0; i < 3; ++i) {
            wmin[i] = A[i] - w;
            wmax[i] = B[i] + w;
        }
        Vec_Mid_R8(A, B, c, 3);
        // Half the diagonal of the widened box is the radius of the sphere around it. A box from 0
        // to 2 with w = 1 spans -1 to 3, so half is about 3.46; Box_Overlap then drops cells that
        // meet only the sphere.
        Vec_Dist_R8(wmin, wmax, half, 3);
        half /= 2;
        Register_In_Sphere_Box(number, c, half, [&](const double* cmin, const double* cmax) {
            int ok;
            Box_Overlap(3, cmin, cmax, wmin, wmax, ok);
            return ok == 1;
        });
        break;
    }
    case 5: {
        if (Type != 52) return;
        if (Bucket.nGrid <= 0 || Bucket.Cell.Count() < Bucket.nGrid) return;
        Register_Half_Space(number, A, B, std::max(Density.BD, Param[0]));
        break;
    }
    case 6: {
        if (Type != 61) Fatal_Stop("Torus-Type error (Bucket_Register)");
        // The ball covers the hole too, so cells there list the torus although Density_Torus may
        // give BD in them.
        register_ball(A, Param[0] + Param[1]);
        break;
    }
    default:
        break;
    }
}

void Density_Register(int Type, const double* Shape, const double* Param, double Ratio) {
    if (!Is_Region_Type(Type)) Fatal_Stop("Unsupported type (Density_Register)");
    // Room is added for 1001 regions at a time, so the array grows at the 1st, the 1002nd and the
    // 2003rd region. The reference below is taken after this step because resizing can move the
    // records.
    if (!Density.Region.Allocated() || Density.ND + 1 > Density.Region.Count())
        Density_Resize_Regions(Density.Region, Density.ND + 1001);
    Density_Region& region = Density.Region(Density.ND + 1);
    region = Density_Region{};
    region.Type = Type;
    region.Ratio = Ratio;
    // A sphere has only a centre, so three values are read; the other types read six, and the
    // caller's array has to hold them.
    const int nShape = std::abs(Type) < 20 ? 3 : 6;
    std::copy(Shape, Shape + nShape, region.Shape);
    std::copy(Param, Param + Param_Count(Type), region.Param);
    // ND rises first, so the number entered in the cells equals the region's slot.
    Density.ND += 1;
    Bucket_Register(Type, Density.ND, region.Shape, region.Param);
}

void Density_Clear(Density_Module& density) {
    Density_Free_Regions(density.Region);
    density.ND = 0;
}

void Density_Resize_Regions(Density_Region_Array& regions, int n) { regions.Resize(n); }

// This drops the spare slots, so the next Density_Register has to enlarge the array again.
void Density_Fit_Regions(Density_Module& density) { Density_Resize_Regions(density.Region, density.ND); }

void Density_Free_Regions(Density_Region_Array& regions) { regions.Free(); }

void Density_Sort_Cells() {
    auto ratio = [](int number) {
        // Numbers without a region sink to the end of the list. A ratio that is not a number is
        // mapped in the same way, since comparing it directly would break the ordering that the
        // sort requires.
        if (number < 1 || number > Density.ND || number > Density.Region.Count()) return -HUGE_R8;
        const double r = Density.Region(number).Ratio;
        return std::isnan(r) ? -HUGE_R8 : r;
    };
    const int nCell = std::min(Bucket.nGrid, Bucket.Cell.Count());
    for (int k = 1; k <= nCell; ++k) {
        Grid_Cell& cell = Bucket.Cell(k);
        const int n = std::min(cell.nEntry, cell.Entry.Count());
        if (n < 2) continue;
        std::int32_t* first = cell.Entry.Data();
        // With the highest ratio first, a small size tends to turn up early and the ratio test in
        // Density_Size_At_Point rejects more of the rest. Equal ratios keep their order, and
        // entries added later are not in order until the next call.
        std::stable_sort(first, first + n, [&](int a, int b) { return ratio(a) > ratio(b); });
    }
}
