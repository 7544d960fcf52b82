#include "base/angle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/compare_tol.h"
#include "base/predicate_2d.h"
#include "base/vector.h"

namespace {

bool Significant(double x) {
    int r = 0;
    Compare_Real8_Tol(0.0, x, 1021, r);
    return r == -1;
}

double Clamped_Acos(double x) {
    const double m = std::min(std::fabs(x), 1.0);
    return std::acos(x < 0.0 ? -m : m);
}

// Angle at a corner with adjacent sides L >= S and opposite side c, by the half-angle formula, which
// stays accurate for needles and nearly flat corners. Lengths that miss the triangle inequality by
// rounding are read as the nearest flat case (0 or pi) and a side of no length next to the corner
// gives 0, where the plain formula would give NaN.
double Half_Angle(double l, double s, double c) {
    const double num = std::max(0.0, c + (l - s)) * std::max(0.0, c - (l - s));
    const double den = std::max(0.0, c + (l + s)) * std::max(0.0, (l + s) - c);
    if (num == 0.0) return 0.0;
    return 2.0 * std::atan(std::sqrt(num / den));
}

double Corner_Angle(double d1, double d2, double opposite) {
    return Half_Angle(std::max(d1, d2), std::min(d1, d2), opposite);
}

// 2 pi - angle when r lies right of the directed line p -> q (judged on x and y).
double Left_Hand_Angle(const double* p, const double* q, const double* r, double angle) {
    int left = 0;
    Point2D_Is_Left_Or_On(p, q, r, left);
    return left ? angle : TWO_PI_R8 - angle;
}

void Edges_Angle(int mode, const double* p1, const double* p2, const double* p3, int n, double& angle) {
    angle = 0.0;
    double d1 = 0.0, d2 = 0.0, d3 = 0.0;
    Vec_Dist_R8(p2, p1, d1, n);
    Vec_Dist_R8(p3, p2, d2, n);
    Vec_Dist_R8(p1, p3, d3, n);
    if (!Significant(std::max({d1, d2, d3}))) return;
    angle = Corner_Angle(d1, d2, d3);
    if (mode != 0) angle = Left_Hand_Angle(p1, p2, p3, angle);
}

// The third angle of a triangle from the first two, scaling them when they exceed pi together.
void Complete_Triangle(double* angles) {
    const double sum = angles[0] + angles[1];
    if (sum > PI_R8) {
        angles[0] *= PI_R8 / sum;
        angles[1] *= PI_R8 / sum;
        angles[2] = 0.0;
    } else {
        angles[2] = PI_R8 - angles[0] - angles[1];
    }
}

void Angles_From_Unit_Edges(const double* e1, const double* e2, const double* e3, double* angles) {
    double d = 0.0;
    Vec_Dot_R8(e3, e1, d, 3);
    angles[0] = Clamped_Acos(-d);
    Vec_Dot_R8(e1, e2, d, 3);
    angles[1] = Clamped_Acos(-d);
    Complete_Triangle(angles);
}

} // namespace

void Vertex_Angle_Edges_2D(int mode, const double* p1, const double* p2, const double* p3, double& angle) {
    Edges_Angle(mode, p1, p2, p3, 2, angle);
}

void Vertex_Angle_Edges_3D(int mode, const double* p1, const double* p2, const double* p3, double& angle) {
    Edges_Angle(mode, p1, p2, p3, 3, angle);
}

void Angle_From_Edges(double a, double b, double c, double& angle) { angle = Corner_Angle(a, b, c); }

void Dihedral_Angle(int mode, const double* a, const double* b, const double* c, const double* d,
                    double& angle) {
    angle = 0.0;
    double ea[3], ec[3], ed[3], la = 0.0, lc = 0.0, ld = 0.0;
    Vec_Sub_R8(a, b, ea, 3);
    Vec_Sub_R8(c, b, ec, 3);
    Vec_Sub_R8(d, b, ed, 3);
    Vec_Norm_R8(ea, la, 3);
    Vec_Norm_R8(ec, lc, 3);
    Vec_Norm_R8(ed, ld, 3);
    if (!Significant(la) || !Significant(lc) || !Significant(ld)) return;
    Vec_Scale_R8(ea, 1.0 / la, ea, 3);
    Vec_Scale_R8(ec, 1.0 / lc, ec, 3);
    Vec_Scale_R8(ed, 1.0 / ld, ed, 3);

    // Normals of the two half-planes, unit where they have a significant length.
    double nc[3], nd[3], len = 0.0;
    Vec_Cross_R8(ec, ea, nc, 3);
    Vec_Cross_R8(ed, ea, nd, 3);
    Vec_Norm_R8(nc, len, 3);
    if (Significant(len)) Vec_Scale_R8(nc, 1.0 / len, nc, 3);
    Vec_Norm_R8(nd, len, 3);
    if (Significant(len)) Vec_Scale_R8(nd, 1.0 / len, nd, 3);

    double dot = 0.0;
    Vec_Dot_R8(nc, nd, dot, 3);
    angle = Clamped_Acos(dot);
    if (mode != 0) {
        double bd[3], side = 0.0;
        Vec_Sub_R8(d, b, bd, 3);
        Vec_Dot_R8(bd, nc, side, 3);
        if (side <= -EPS_R8) angle = TWO_PI_R8 - angle;
    }
}

void Tri_Angles_3D(const double* p, const double* q, const double* r, double* angles) {
    double dpq = 0.0, dqr = 0.0, drp = 0.0;
    Vec_Dist_R8(q, p, dpq, 3);
    Vec_Dist_R8(r, q, dqr, 3);
    Vec_Dist_R8(p, r, drp, 3);
    angles[0] = Corner_Angle(dpq, drp, dqr);
    angles[1] = Corner_Angle(dqr, dpq, drp);
    Complete_Triangle(angles);
}

void Tri_Angles_Dot(const double* p, const double* q, const double* r, double* angles) {
    double e1[3], e2[3], e3[3], l1 = 0.0, l2 = 0.0, l3 = 0.0;
    Vec_Sub_R8(q, p, e1, 3);
    Vec_Sub_R8(r, q, e2, 3);
    Vec_Sub_R8(p, r, e3, 3);
    Vec_Norm_R8(e1, l1, 3);
    Vec_Norm_R8(e2, l2, 3);
    Vec_Norm_R8(e3, l3, 3);
    if (!Significant(l1) || !Significant(l2) || !Significant(l3)) {
        angles[0] = angles[1] = angles[2] = 0.0;
        return;
    }
    Vec_Scale_R8(e1, 1.0 / l1, e1, 3);
    Vec_Scale_R8(e2, 1.0 / l2, e2, 3);
    Vec_Scale_R8(e3, 1.0 / l3, e3, 3);
    Angles_From_Unit_Edges(e1, e2, e3, angles);
}

void Tri_Angles_Dot_Loose(const double* p, const double* q, const double* r, double* angles) {
    angles[0] = angles[1] = angles[2] = 0.0;
    double e[3][3];
    Vec_Sub_R8(q, p, e[0], 3);
    Vec_Sub_R8(r, q, e[1], 3);
    Vec_Sub_R8(p, r, e[2], 3);
    for (auto& edge : e) {
        double len = 0.0;
        Vec_Norm_R8(edge, len, 3);
        if (Significant(len)) Vec_Scale_R8(edge, 1.0 / len, edge, 3);
    }
    Angles_From_Unit_Edges(e[0], e[1], e[2], angles);
}

void Tet_Dihedral_Angles(const double* p1, const double* p2, const double* p3, const double* p4,
                         double* angles) {
    // Edge ends a, b and the corners c, d of the two faces at that edge, one row per edge.
    static const int rows[6][4] = {{1, 2, 3, 4}, {2, 3, 1, 4}, {3, 1, 2, 4},
                                   {4, 1, 3, 2}, {4, 2, 1, 3}, {4, 3, 2, 1}};
    const double* v[4] = {p1, p2, p3, p4};
    for (int i = 0; i < 6; ++i) {
        const int* k = rows[i];
        Dihedral_Angle(1, v[k[0] - 1], v[k[1] - 1], v[k[2] - 1], v[k[3] - 1], angles[i]);
        int cmp = 0;
        Compare_Real8_Tol(PI_R8, angles[i], 1021, cmp);
        if (cmp == -1) {
            std::printf(" %d %d %d %d\n", k[0], k[1], k[2], k[3]);
            std::printf(" %d %.17g\n", i + 1, Rad_To_Deg_R8(angles[i]));
            const char* names[4] = {"v1", "v2", "v3", "v4"};
            for (int j = 0; j < 4; ++j) {
                const double* x = v[k[j] - 1];
                std::printf(" %s %.17g %.17g %.17g\n", names[j], x[0], x[1], x[2]);
            }
            std::fflush(stdout);
        }
    }
}
