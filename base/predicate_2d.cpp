/*
 * Decides whether a point lies in a polygon, a triangle or a closed triangulated surface, mainly
 * by the parity of crossings along a ray. The left-right polygon entries share In_Polygon_LR,
 * which, like the upward test, works on a copy with p at the origin. For surfaces,
 * Point3D_In_Surface runs six axis rays through Ray_Parity, which projects candidate triangles
 * along the axis and passes them to Point2D_In_Polygon. An edge or vertex code from there leaves
 * that ray undecided. The surface scratch arrays are shared, so two threads must not run that test
 * at once.
 */
#include "base/predicate_2d.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <ostream>
#include <vector>

#include "base/planar_predicate.h"
#include "base/vector.h"

namespace {

int Orient2D_Sign(const double* a, const double* b, const double* c) {
    int s = 0;
    Orient2D_Scaled(a, b, c, s);
    return s;
}

// The polygon moved so that p is the origin.
std::vector<double> Translated(const double* p, const double* poly, int n) {
    std::vector<double> q(2 * static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        q[2 * i] = poly[2 * i] - p[0];
        q[2 * i + 1] = poly[2 * i + 1] - p[1];
    }
    return q;
}

// A closed polygon crosses the horizontal through p an even number of times, so the right and left
// parities agree unless p itself lies on an edge. With p in the middle of a square's right side,
// that side gives x0 = 0 and counts for neither ray, while the opposite side gives left = 1: the
// parities differ and the code is 4.
void In_Polygon_LR(const double* p, const double* poly, int n, int& code, std::ostream* trace) {
    code = 2;
    if (n <= 0) return;
    std::vector<double> q = Translated(p, poly, n);
    int right = 0, left = 0;
    for (int i = 0; i < n; ++i) {
        int k = i == 0 ? n - 1 : i - 1;
        double xi = q[2 * i], yi = q[2 * i + 1];
        double xp = q[2 * k], yp = q[2 * k + 1];
        // Only this vertex test has a tolerance; the crossing tests below compare exactly with
        // zero.
        if (std::fabs(xi) < EPS_R8 && std::fabs(yi) < EPS_R8) {
            code = 3;
            return;
        }
        // The edge crosses the horizontal through p at x0; the divisor is non-zero because the two
        // ends lie on different sides.
        if ((yi > 0.0) != (yp > 0.0)) {
            // For the edge from (1, -1) to (3, 1) this gives (3 * -1 - 1 * 1) / (-1 - 1) = 2.
            double x0 = (xi * yp - xp * yi) / (yp - yi);
            if (x0 > 0.0) ++right;
        }
        // The right count groups vertices at p's height with those below, the left count with
        // those above. The difference matters when p lies on a horizontal edge: on the bottom side
        // of a square, right becomes 1 and left stays 0, which yields code 4. With the same
        // comparison in both, that case would be lost.
        if ((yi < 0.0) != (yp < 0.0)) {
            double x0 = (xi * yp - xp * yi) / (yp - yi);
            if (x0 < 0.0) ++left;
        }
        if (trace) {
            *trace << "Right cross = " << right << "\n";
            *trace << "Left cross = " << left << "\n";
        }
    }
    if ((right % 2) != (left % 2)) {
        code = 4;
    } else {
        code = right % 2 == 1 ? 1 : 2;
    }
}

// The axis ray members share one body: axis k (0, 1, 2), direction d (+1 or -1); the projection takes
// the next two axes in the cycle x -> y -> z -> x.
void Ray_Parity(const double* xyz, const int* tri, int nt, const double* p, int k, double d, double* tri2d,
                double* p2d, double* vecs, int& res) {
    res = 0;
    if (nt <= 0) return;
    // For k = 1 the projection axes are z and x, in that order.
    int k1 = (k + 1) % 3, k2 = (k + 2) % 3;
    p2d[0] = p[k1];
    p2d[1] = p[k2];
    int count = 0;
    for (int t = 0; t < nt; ++t) {
        // Vertex numbers are 1-based, hence the -1; the cast keeps the product with 3 from
        // overflowing int on large meshes.
        const double* a = xyz + 3 * static_cast<size_t>(tri[3 * t] - 1);
        const double* b = xyz + 3 * static_cast<size_t>(tri[3 * t + 1] - 1);
        const double* c = xyz + 3 * static_cast<size_t>(tri[3 * t + 2] - 1);
        const double* corner[3] = {a, b, c};
        bool ahead = false, behind = false;
        for (const double* v : corner) {
            double s = (v[k] - p[k]) * d;
            if (s > 0.0) ahead = true;
            if (s < 0.0) behind = true;
        }
        // A triangle whose corners all lie behind p or level with it cannot add a crossing.
        if (!ahead) continue;
        if (behind) {
            // The triangle spans the plane of p across the ray: it counts only when the ray's line
            // meets the triangle's plane ahead of p, whichever way the triangle is oriented.
            Vec_Sub_R8(c, a, vecs, 3);
            Vec_Sub_R8(b, a, vecs + 3, 3);
            Vec_Cross_R8(vecs, vecs + 3, vecs + 6, 3);
            const double* nrm = vecs + 6;
            double along = d * nrm[k];
            double reach = nrm[0] * (a[0] - p[0]) + nrm[1] * (a[1] - p[1]) + nrm[2] * (a[2] - p[2]);
            // The ray's line meets the triangle's plane at parameter reach / along, so opposite
            // signs put the hit behind p: along = 2 and reach = -4 give -2. Reversing the triangle
            // flips both signs and leaves the decision unchanged.
            if ((along > 0.0 && reach < 0.0) || (along < 0.0 && reach > 0.0)) continue;
        }
        double lo1 = std::min({a[k1], b[k1], c[k1]}), hi1 = std::max({a[k1], b[k1], c[k1]});
        double lo2 = std::min({a[k2], b[k2], c[k2]}), hi2 = std::max({a[k2], b[k2], c[k2]});
        // The comparisons are strict so that a point on the border of the box still reaches the
        // polygon test, which must report edge and vertex hits.
        if (p2d[0] < lo1 || p2d[0] > hi1 || p2d[1] < lo2 || p2d[1] > hi2) continue;
        for (int j = 0; j < 3; ++j) {
            tri2d[2 * j] = corner[j][k1];
            tri2d[2 * j + 1] = corner[j][k2];
        }
        int code = 2;
        Point2D_In_Polygon(p2d, tri2d, 3, code);
        if (code == 1) {
            ++count;
        } else if (code == 3 || code == 4) {
            // A hit on an edge or vertex may belong to several triangles, so the count so far is
            // dropped and the ray is reported as undecided.
            res = -1;
            return;
        }
    }
    res = count % 2 == 1 ? 1 : 0;
}

// Scratch of the surface test: projected triangle, projected point, edge vectors and cross product.
double Surface_Tri2d[6];
double Surface_P2d[2];
double Surface_Vecs[9];

} // namespace

void Orient2D_Scaled(const double* a, const double* b, const double* c, int& s) {
    const double e = std::max(std::max({a[0], b[0], c[0]}) - std::min({a[0], b[0], c[0]}),
                              std::max({a[1], b[1], c[1]}) - std::min({a[1], b[1], c[1]}));
    // Returning here also protects the division below from a zero extent when the three points
    // coincide.
    if (!(e > EPS_R8)) {
        s = 0;
        return;
    }
    const double t = ((b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1])) / e;
    // For (0, 0), (10, 0), (0, 5) the cross product 50 over the extent 10 gives t = 5, hence s =
    // 1.
    s = t > EPS_R8 ? 1 : (t < -EPS_R8 ? -1 : 0);
}

void Points2D_Collinear(const double* a, const double* b, const double* c, int& out) {
    Points_Collinear_2D(a, b, c, out);
}

void Point2D_On_Segment(const double* a, const double* b, const double* c, int& out) {
    Point_On_Segment_2D(a, b, c, out);
}

void Point2D_In_Polygon(const double* p, const double* poly, int n, int& code) {
    code = 2;
    if (n <= 0) return;
    const double px = p[0], py = p[1];
    int count = 0;
    for (int i = 0; i < n; ++i) {
        int prev = i == 0 ? n - 1 : i - 1;
        int next = i == n - 1 ? 0 : i + 1;
        double xi = poly[2 * i], yi = poly[2 * i + 1];
        double xn = poly[2 * next], yn = poly[2 * next + 1];
        double xv = poly[2 * prev], yv = poly[2 * prev + 1];
        // Takes only edges with p's vertical strictly between their ends; an end exactly on the
        // vertical is left to the vertex branch, so no edge is counted twice.
        if ((xi < px && px < xn) || (xn < px && px < xi)) {
            // t is the weight of vertex i: px = 1, xi = 0 and xn = 4 give t = 0.75, so y = 0.75 yi
            // + 0.25 yn.
            double t = (px - xn) / (xi - xn);
            double y = yi * t + yn * (1.0 - t);
            if (py == y) {
                code = 4;
                return;
            }
            if (py > y) ++count;
        }
        // For the diamond (0, -1), (1, 0), (0, 1), (-1, 0) and p = (0, 0), only the lowest vertex
        // qualifies; its edge to the right counts once, its edge to the left does not, and the odd
        // count gives code 1.
        if (xi == px) {
            if (yi == py) {
                code = 3;
                return;
            }
            if (yi < py) {
                // A vertex below p lies just left of the vertical: each neighbouring edge that leaves
                // it to the right crosses the ray; a vertical edge reaching p holds p (as its end
                // vertex when it ends exactly at p).
                if (xn == px) {
                    if (yn >= py) {
                        code = yn == py ? 3 : 4;
                        return;
                    }
                } else if (xn > px) {
                    ++count;
                }
                if (xv == px) {
                    if (yv >= py) {
                        code = yv == py ? 3 : 4;
                        return;
                    }
                } else if (xv > px) {
                    ++count;
                }
            }
        }
    }
    code = count % 2 == 1 ? 1 : 2;
}

void Point2D_In_Polygon_LR(const double* p, const double* poly, int n, int& code) {
    In_Polygon_LR(p, poly, n, code, nullptr);
}

void Point2D_In_Polygon_LR_Trace(const double* p, const double* poly, int n, int& code) {
    In_Polygon_LR(p, poly, n, code, &std::cout);
    std::cout.flush();
}

void Point2D_In_Polygon_LR2(const double* p, const double* poly, int n, int& code) {
    In_Polygon_LR(p, poly, n, code, nullptr);
}

void Point2D_In_Polygon_Toggle(const double* p, const double* poly, int n, int& inside) {
    inside = 0;
    if (n <= 0) return;
    const double px = p[0], py = p[1];
    int flag = 0;
    int j = n - 1;
    for (int i = 0; i < n; j = i++) {
        double xi = poly[2 * i], yi = poly[2 * i + 1];
        double xj = poly[2 * j], yj = poly[2 * j + 1];
        // A vertex exactly at p's height counts as not above, so a boundary passing through it
        // toggles once, and one that merely touches there toggles twice or not at all.
        bool i_above = yi > py, j_above = yj > py;
        if (j_above && !i_above) {
            // Asks whether the edge crosses p's horizontal to the right of p, multiplied out by yj
            // - yi to avoid a division. That factor is positive here and negative in the other
            // branch, which is why the inequality is reversed there.
            if ((py - yi) * (xj - xi) > (px - xi) * (yj - yi)) flag ^= 1;
        } else if (i_above && !j_above) {
            if ((px - xi) * (yj - yi) > (py - yi) * (xj - xi)) flag ^= 1;
        }
    }
    inside = flag;
}

void Point2D_In_Polygon_Up(const double* p, const double* poly, int n, int& code) {
    code = 2;
    if (n <= 0) return;
    std::vector<double> q = Translated(p, poly, n);
    // s starts at -1 for outside and changes sign at each crossing above p.
    int s = -1;
    for (int i = 0; i < n; ++i) {
        int j = i == n - 1 ? 0 : i + 1;
        double xi = q[2 * i], yi = q[2 * i + 1];
        double xj = q[2 * j], yj = q[2 * j + 1];
        if (yi < 0.0 && yj < 0.0) continue;
        if ((xi >= 0.0) == (xj >= 0.0)) continue;
        if (yi >= 0.0 && yj >= 0.0) {
            s = -s;
            continue;
        }
        // Height at which the edge crosses the vertical through p; the divisor is non-zero because
        // the ends passed the side test above. From (-1, -1) to (1, 3) it is (-1 * 1 - 3 * -1) / 2
        // = 1.
        double y0 = (yi * xj - yj * xi) / (xj - xi);
        if (y0 > 0.0) {
            s = -s;
        } else if (y0 == 0.0) {
            code = 4;
            return;
        }
    }
    code = s == 1 ? 1 : 2;
}

// Equal signs for all three sides accept either orientation of the triangle, and a single 0
// rejects p. For (0, 0), (4, 0), (0, 4), the point (1, 1) gives 1, 1, 1, while (5, 5) gives -1 on
// the slanted side and code 2.
void Point2D_In_Triangle(const double* p, const double* tri, int /*n*/, int& code) {
    int s1 = Orient2D_Sign(p, tri, tri + 2);
    int s2 = Orient2D_Sign(p, tri + 2, tri + 4);
    int s3 = Orient2D_Sign(p, tri + 4, tri);
    code = (s1 == 1 && s2 == 1 && s3 == 1) || (s1 == -1 && s2 == -1 && s3 == -1) ? 1 : 2;
}

void Point3D_In_Surface(const double* xyz, const int* tri, int nt, const double* p, int& inside) {
    inside = 0;
    if (nt <= 0) return;
    using Member = void (*)(const double*, const int*, int, const double*, double*, double*, double*, int&);
    const Member rays[6] = {Ray_Parity_PX, Ray_Parity_NX, Ray_Parity_PY,
                            Ray_Parity_NY, Ray_Parity_PZ, Ray_Parity_NZ};
    for (int r = 0; r < 6; ++r) {
        int res = 0;
        rays[r](xyz, tri, nt, p, Surface_Tri2d, Surface_P2d, Surface_Vecs, res);
        // One even ray settles the answer as outside, so the order of the table affects only how
        // soon the loop ends, not the result.
        if (res == 0) return;
    }
    // Every ray was odd, or met an edge or vertex (the last such ray counts as inside).
    inside = 1;
}

// The six entries only fix axis and direction; they must keep this common signature to fit the
// table in Point3D_In_Surface.
void Ray_Parity_PX(const double* xyz, const int* tri, int nt, const double* p, double* tri2d, double* p2d,
                   double* vecs, int& res) {
    Ray_Parity(xyz, tri, nt, p, 0, 1.0, tri2d, p2d, vecs, res);
}

// Direction -1 swaps what counts as ahead and behind, while the projected triangle stays the same
// as for +x.
void Ray_Parity_NX(const double* xyz, const int* tri, int nt, const double* p, double* tri2d, double* p2d,
                   double* vecs, int& res) {
    Ray_Parity(xyz, tri, nt, p, 0, -1.0, tri2d, p2d, vecs, res);
}

void Ray_Parity_PY(const double* xyz, const int* tri, int nt, const double* p, double* tri2d, double* p2d,
                   double* vecs, int& res) {
    Ray_Parity(xyz, tri, nt, p, 1, 1.0, tri2d, p2d, vecs, res);
}

void Ray_Parity_NY(const double* xyz, const int* tri, int nt, const double* p, double* tri2d, double* p2d,
                   double* vecs, int& res) {
    Ray_Parity(xyz, tri, nt, p, 1, -1.0, tri2d, p2d, vecs, res);
}

void Ray_Parity_PZ(const double* xyz, const int* tri, int nt, const double* p, double* tri2d, double* p2d,
                   double* vecs, int& res) {
    Ray_Parity(xyz, tri, nt, p, 2, 1.0, tri2d, p2d, vecs, res);
}

void Ray_Parity_NZ(const double* xyz, const int* tri, int nt, const double* p, double* tri2d, double* p2d,
                   double* vecs, int& res) {
    Ray_Parity(xyz, tri, nt, p, 2, -1.0, tri2d, p2d, vecs, res);
}
