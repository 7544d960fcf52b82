/*
 * Rates the shape of a triangle from 0 to 1 and decides whether two triangles sharing p1-p2 would
 * be better joined along p3-p4. The quality routines start at q = 0, so that an early exit leaves
 * 0, and clamp what they compute. The two swap tests work independently: one from the angles
 * facing the shared edge, the other from the circle around the better triangle, which it picks
 * with Tri_Quality. Both keep the edge unless a criterion speaks for the swap.
 */
#include "base/triangle_quality.h"

#include <algorithm>
#include <cmath>

#include "base/compare_tol.h"
#include "base/triangle_measure.h"
#include "base/vector.h"

namespace {

// -1 from the tolerance comparison of 0 with x: x is positive beyond the tolerance.
bool Triangle_Quality_Significant(double x) {
    int r = 0;
    Compare_Real8_Tol(0.0, x, 1021, r);
    return r == -1;
}

int Triangle_Quality_Compare(double a, double b) {
    int r = 0;
    Compare_Real8_Tol(a, b, 1021, r);
    return r;
}

// Rounding can lift a nearly equilateral triangle slightly above 1.
double Clamp_Unit(double q) { return std::max(0.0, std::min(1.0, q)); }

// Modes 3 and 4 (and the default) work on the edge lengths alone.
double Quality_From_Edges(int mode, double l1, double l2, double l3) {
    double q = 0.0;
    if (mode == 3) {
        // An equilateral triangle of side s has circumradius s / sqrt 3, so b / r is 1 there.
        // Lengths 3, 4, 5 give b = 1.732, r = 60 / 24 = 2.5 and q = 0.693.
        double b = std::min({l1, l2, l3}) / 1.7320508075688772;
        if (b < EPS_R8) return 0.0;
        double a2 = 0.0;
        Tri_Double_Area_Edges(l1, l2, l3, a2);
        if (a2 < EPS_R8) return 0.0; // no area: the circumradius is unbounded
        double r = l1 * l2 * l3 / (2.0 * a2);
        q = r > EPS_R8 ? b / r : 0.0;
    } else {
        Tri_Shape_From_Edges(l1, l2, l3, q);
    }
    return q;
}

} // namespace

void Tri_Quality(int mode, const double* p1, const double* p2, const double* p3, double& q) {
    q = 0.0;
    if (mode == 1) return;
    double l1 = 0.0, l2 = 0.0, l3 = 0.0;
    Vec_Dist_R8(p1, p2, l1, 3);
    Vec_Dist_R8(p2, p3, l2, 3);
    Vec_Dist_R8(p3, p1, l3, 3);
    if (mode == 2) {
        double centre[3], radius = 0.0;
        int flag = 0;
        Tri_Circumcircle_3D(p1, p2, p3, centre, radius, flag);
        // Collinear corners also return a circle, with another flag, so the radius alone would not
        // reveal them.
        if (flag != 1 || !Triangle_Quality_Significant(radius)) return;
        double perimeter = l1 + l2 + l3;
        if (!Triangle_Quality_Significant(perimeter)) return;
        double u[3], v[3], w[3], a2 = 0.0;
        Vec_Sub_R8(p2, p1, u, 3);
        Vec_Sub_R8(p3, p1, v, 3);
        Vec_Cross_R8(u, v, w, 3);
        Vec_Norm_R8(w, a2, 3);
        // a2 / perimeter is the inscribed radius: sides 3, 4, 5 give 2 * (12 / 12) / 2.5 = 0.8.
        q = Clamp_Unit(2.0 * (a2 / perimeter) / radius);
        return;
    }
    q = Clamp_Unit(Quality_From_Edges(mode, l1, l2, l3));
}

void Tri_Quality_2D(int mode, const double* p1, const double* p2, const double* p3, double& q) {
    q = 0.0;
    if (mode == 1) return;
    double l1 = 0.0, l2 = 0.0, l3 = 0.0;
    Vec_Dist_R8(p1, p2, l1, 2);
    Vec_Dist_R8(p2, p3, l2, 2);
    Vec_Dist_R8(p3, p1, l3, 2);
    if (mode == 2) {
        double d = (p2[0] - p1[0]) * (p3[1] - p1[1]) - (p2[1] - p1[1]) * (p3[0] - p1[0]);
        // Only clockwise corners are measured: collinear or counter-clockwise ones give 0.
        if (Triangle_Quality_Compare(0.0, d) != 1) return;
        double centre[2], radius = 0.0;
        int flag = 0;
        Tri_Circumcircle_2D(p1, p2, p3, centre, radius, flag);
        double perimeter = l1 + l2 + l3;
        if (!Triangle_Quality_Significant(radius) || !Triangle_Quality_Significant(perimeter)) return;
        q = Clamp_Unit(2.0 * (std::fabs(d) / perimeter) / radius);
        return;
    }
    q = Clamp_Unit(Quality_From_Edges(mode, l1, l2, l3));
}

void Swap_Test_Angles(const double* p1, const double* p2, const double* p3, const double* p4, int& swap) {
    swap = 0;
    double e1[3], e2[3], w[3];
    double b = 0.0, a = 0.0;
    Vec_Sub_R8(p1, p3, e1, 3);
    Vec_Sub_R8(p2, p3, e2, 3);
    Vec_Dot_R8(e1, e2, b, 3);
    Vec_Sub_R8(p1, p4, e1, 3);
    Vec_Sub_R8(p2, p4, e2, 3);
    Vec_Dot_R8(e1, e2, a, 3);
    // b and a are the cosines of the angles at p3 and p4 times their leg lengths, so equal signs
    // settle the sum of the angles without any area.
    if (b > EPS_R8 && a > EPS_R8) return; // both opposite angles acute
    if (b < -EPS_R8 && a < -EPS_R8) {     // both obtuse
        swap = 1;
        return;
    }
    // k and i are doubled areas, that is the sines at p3 and p4 times the same leg lengths. With
    // p1 = (-1,0,0), p2 = (1,0,0), p3 = (0,0.5,0), p4 = (0,-1.5,0): b = -0.75, a = 1.25, k = 1, i
    // = 3, so j = -2.25 + 1.25 = -1 and the edge is swapped.
    double k = 0.0, i = 0.0;
    Vec_Sub_R8(p1, p2, e1, 3);
    Vec_Sub_R8(p3, p2, e2, 3);
    Vec_Cross_R8(e1, e2, w, 3);
    Vec_Norm_R8(w, k, 3);
    Vec_Sub_R8(p2, p1, e1, 3);
    Vec_Sub_R8(p4, p1, e2, 3);
    Vec_Cross_R8(e1, e2, w, 3);
    Vec_Norm_R8(w, i, 3);
    if (k < EPS_R8 && i < EPS_R8) return;
    // J has the sign of the sine of the sum of the two opposite angles.
    double j = b * i + a * k;
    if (j < -EPS_R8) {
        swap = 1;
        return;
    }
    if (j >= EPS_R8) return;
    // All four points on one circle: keep the shorter diagonal.
    double d12 = 0.0, d34 = 0.0;
    Vec_Dist_R8(p1, p2, d12, 3);
    Vec_Dist_R8(p3, p4, d34, 3);
    // Equal diagonals, as in a square, keep the edge, so repeated passes do not swap it back and
    // forth.
    if (Triangle_Quality_Compare(d12, d34) == 1) swap = 1;
}

void Swap_Test_Circle(const double* p1, const double* p2, const double* p3, const double* p4, int& swap) {
    swap = 0;
    double q3 = 0.0, q4 = 0.0;
    Tri_Quality(0, p2, p1, p3, q3);
    Tri_Quality(0, p1, p2, p4, q4);
    bool use_circle = false;
    double centre[3], radius = 0.0;
    int flag = 0;
    const double* test = nullptr;
    // Equal quality takes the triangle with p4. When even the better one is below EPS_R8, no
    // circle is built and the edge lengths decide.
    if (q3 > q4) {
        if (q3 >= EPS_R8) {
            Tri_Circumcircle_3D(p2, p1, p3, centre, radius, flag);
            test = p4;
            use_circle = true;
        }
    } else if (q4 >= EPS_R8) {
        Tri_Circumcircle_3D(p1, p2, p4, centre, radius, flag);
        test = p3;
        use_circle = true;
    }
    if (use_circle && flag == 1) {
        double dist = 0.0;
        // The distance is taken in space, so a corner off the triangle's plane is tested against
        // the sphere around the same centre.
        Vec_Dist_R8(test, centre, dist, 3);
        int t = Triangle_Quality_Compare(dist, radius);
        if (t == 1) return; // outside the circle
        if (t == -1) {      // inside
            swap = 1;
            return;
        }
    }
    // Longest-edge rule.
    double d12 = 0.0, d13 = 0.0, d23 = 0.0, d14 = 0.0, d24 = 0.0, d34 = 0.0;
    Vec_Dist_R8(p1, p2, d12, 3);
    Vec_Dist_R8(p1, p3, d13, 3);
    Vec_Dist_R8(p2, p3, d23, 3);
    Vec_Dist_R8(p1, p4, d14, 3);
    Vec_Dist_R8(p2, p4, d24, 3);
    if (std::min({d12, d13, d23, d14, d24}) < EPS_R8) return;
    Vec_Dist_R8(p3, p4, d34, 3);
    // p1 = (-1,0,0), p2 = (1,0,0), p3 = (0,1,0), p4 = (0.6,-0.8,0) lie on one circle: p1-p2 is 2
    // long, the sides at most 1.79 and p3-p4 1.90, so the edge is swapped.
    if (Triangle_Quality_Compare(d12, std::max(d13, d23)) == 1 &&
        Triangle_Quality_Compare(d12, std::max(d14, d24)) == 1 && Triangle_Quality_Compare(d12, d34) == 1)
        swap = 1;
}
