/*
 * Finds four corners in the current loop of Looping.L2 and, where opposite sides have equal node
 * counts, fills the loop in one go with a structured grid; otherwise it may propose where to cut
 * it. A separate search tries the positions around two given ones for the cut with the best
 * angles. Both use 1-based loop positions that wrap round, and both give up at once when
 * Density.Graded is not 0. Only the fill changes the mesh: it appends nodes to V2 and
 * quadrilaterals to Q4, enlarging them first where needed.
 */
#include "mesh/quad/looping_mapped.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/angle.h"
#include "base/vector.h"
#include "mesh/density_regions.h"
#include "mesh/looping_records.h"

namespace {

// Brings a position into 1 to n; the inner + n is needed because % keeps the sign of a negative
// number. With n = 10, 0 becomes 10, 11 becomes 1 and -1 becomes 9.
int Wrap(int k, int n) { return ((k - 1) % n + n) % n + 1; }

const double* Point_At(int position) {
    const int node = Looping.L2.Node(Wrap(position, Looping.L2.nList));
    return Looping.V2.XY.At(2 * node - 1);
}

// L2.Area(k) is used here as the angle in radians at position k, so a node on a straight side
// deviates by 90 degrees and a square corner by 0.
double Deviation(int k) { return std::fabs(Looping.L2.Area(k) - HALF_PI_R8); }

// Positions within t degrees of a right angle.
int Count_Corners(double t) {
    const double tr = Deg_To_Rad_R8(t);
    int c = 0;
    for (int k = 1; k <= Looping.L2.nList; ++k)
        if (Deviation(k) < tr) ++c;
    return c;
}

// The mapped grid of s x t nodes whose boundary is the loop: (a, 0) runs from p1 to p2, (s-1, b)
// from p2 to p3, (a, t-1) from p4 to p3 and (0, b) from p1 to p4.
struct Mapped_Grid {
    // first_new is the node count before the fill, so the grid must be set up before any interior
    // node is appended.
    int n, s, t, p1, p2, p4, first_new;
    int Node(int a, int b) const {
        int pos = 0;
        if (b == 0)
            pos = p1 + a;
        else if (a == s - 1)
            pos = p2 + b;
        else if (b == t - 1)
            pos = p4 - a;
        else if (a == 0)
            pos = p1 - b;
        else
            return first_new + (b - 1) * (s - 2) + a;
        // Side positions may run below 1 or past n, as p1 - b does when the last side crosses the
        // end of the list; the wrap brings them back.
        return Looping.L2.Node(Wrap(pos, n));
    }
};

void Append_Cell(const Mapped_Grid& g, int a, int b) {
    const int q = ++Looping.Q4.nFace;
    Looping.Q4.Face(4 * q - 3) = g.Node(a, b);
    Looping.Q4.Face(4 * q - 2) = g.Node(a + 1, b);
    Looping.Q4.Face(4 * q - 1) = g.Node(a + 1, b + 1);
    Looping.Q4.Face(4 * q) = g.Node(a, b + 1);
}

// Needs s and t of at least 2 and s + t = n / 2 + 2, with p2 = p1 + s - 1 and p3 = p2 + t - 1;
// otherwise the sides would not meet at the corners.
void Mapped_Fill(int p1, int p2, int p3, int p4, int s, int t) {
    const int n = Looping.L2.nList;
    Mapped_Grid g{n, s, t, p1, p2, p4, Looping.V2.nXYZ};

    // Interior nodes on the transfinite interpolation of the four straight sides.
    const int inner = (s - 2) * (t - 2);
    if (Looping.V2.nXYZ + inner > Looping.V2.kXYZ) {
        const int k = Looping_Grown_Capacity(Looping.V2.kXYZ, Looping.V2.nXYZ + inner, 1000);
        Looping_Resize_V2(Looping, k);
        Looping.V2.kXYZ = k;
    }
    double P1[2], P2[2], P3[2], P4[2];
    for (int c = 0; c < 2; ++c) {
        P1[c] = Point_At(p1)[c];
        P2[c] = Point_At(p2)[c];
        P3[c] = Point_At(p3)[c];
        P4[c] = Point_At(p4)[c];
    }
    // Both divisors are at least 1, because distinct corners give each side two nodes or more.
    const double du = 1.0 / (s - 1), dv = 1.0 / (t - 1);
    double v = 0.0;
    // The order, a inside b, must match the numbering in Mapped_Grid::Node. With s = 4, node (1,
    // 1) is first_new + 1 and node (1, 2) is first_new + 3.
    for (int b = 1; b <= t - 2; ++b) {
        v += dv;
        double u = 0.0;
        for (int a = 1; a <= s - 2; ++a) {
            u += du;
            const int node = ++Looping.V2.nXYZ;
            for (int c = 0; c < 2; ++c) {
                // With straight sides each pair of opposite sides gives the same bilinear value,
                // so sides is twice corners and the difference depends on the four corner points
                // alone. At u = v = 0.5 the node lands on their mean; side nodes off the straight
                // line have no influence.
                const double sides =
                    (1.0 - u) * (P1[c] + v * (P4[c] - P1[c])) + u * (P2[c] + v * (P3[c] - P2[c])) +
                    (1.0 - v) * (P1[c] + u * (P2[c] - P1[c])) + v * (P4[c] + u * (P3[c] - P4[c]));
                const double corners = (1.0 - u) * (1.0 - v) * P1[c] + u * (1.0 - v) * P2[c] + u * v * P3[c] +
                                       (1.0 - u) * v * P4[c];
                Looping.V2.XY(2 * node - 2 + c + 1) = sides - corners;
            }
        }
    }

    // Quadrilaterals: the inner block, the four side strips, then the four corner cells.
    const int cells = (s - 1) * (t - 1);
    // Room for the whole grid is made here, since Append_Cell does not check the capacity.
    if (Looping.Q4.nFace + cells > Looping.Q4.kFace) {
        const int k = Looping_Grown_Capacity(Looping.Q4.kFace, Looping.Q4.nFace + cells, 1000);
        Looping_Resize_Q4(Looping.Q4, k);
        Looping.Q4.kFace = k;
    }
    // A grid one cell wide is a single strip; the general order below would append its corner
    // cells twice.
    if (s == 2) {
        for (int b = 0; b <= t - 2; ++b) Append_Cell(g, 0, b);
        return;
    }
    if (t == 2) {
        for (int a = 0; a <= s - 2; ++a) Append_Cell(g, a, 0);
        return;
    }
    for (int b = 1; b <= t - 3; ++b)
        for (int a = 1; a <= s - 3; ++a) Append_Cell(g, a, b);
    for (int a = 1; a <= s - 3; ++a) Append_Cell(g, a, 0);
    for (int a = 1; a <= s - 3; ++a) Append_Cell(g, a, t - 2);
    for (int b = 1; b <= t - 3; ++b) Append_Cell(g, 0, b);
    for (int b = 1; b <= t - 3; ++b) Append_Cell(g, s - 2, b);
    Append_Cell(g, 0, 0);
    Append_Cell(g, s - 2, 0);
    Append_Cell(g, 0, t - 2);
    Append_Cell(g, s - 2, t - 2);
}

double Cross(const double* a, const double* b) { return a[0] * b[1] - a[1] * b[0]; }

} // namespace

// result is 0 when nothing applies, 1 when the loop has been filled (p1 to p4 stay 0) and 2 when
// p1 to p4 hold a split proposal.
void Looping_Mapped_Loop(int& p1, int& p2, int& p3, int& p4, int& result) {
    p1 = p2 = p3 = p4 = result = 0;
    if (Density.Graded != 0 || Looping.L2.Type != 0) return;
    const int n = Looping.L2.nList;
    if (n < 4) return;

    // Narrow or widen the corner tolerance until exactly four positions count.
    double T = 45.0;
    const int c = Count_Corners(T);
    if (c != 4) {
        if (c > 4) {
            // Each round puts T just under the largest deviation still counted, dropping that
            // position. With deviations 0, 0, 0, 0, 20 and 30 degrees, T goes from 45 to just
            // under 30, then just under 20, which leaves four.
            for (int it = 0; it < c - 4; ++it) {
                const double tr = Deg_To_Rad_R8(T);
                double m = 0.0;
                int count = 0;
                for (int k = 1; k <= n; ++k)
                    if (Deviation(k) < tr) {
                        ++count;
                        m = std::max(m, Deviation(k));
                    }
                if (count == 4) break;
                T = Rad_To_Deg_R8(m) * (1.0 - 1e-5);
            }
        } else {
            for (int it = 0; it < 4 - c; ++it) {
                const double tr = Deg_To_Rad_R8(T);
                double m = tr;
                int count = 0;
                for (int k = 1; k <= n; ++k) {
                    if (Deviation(k) < tr)
                        ++count;
                    else
                        m = std::max(m, Deviation(k));
                }
                if (count == 4) break;
                T = Rad_To_Deg_R8(m) * (1.0 + 1e-5);
            }
        }
        if (T + 15.0 > 90.0) return;
        // The last round's T has not been counted yet, and equal deviations drop out together, so
        // the count can jump past four.
        if (Count_Corners(T) != 4) return;
    }
    int corner[4], found = 0;
    const double tr = Deg_To_Rad_R8(T);
    for (int k = 1; k <= n && found < 4; ++k)
        if (Deviation(k) < tr) corner[found++] = k;
    const int q1 = corner[0], q2 = corner[1], q3 = corner[2], q4 = corner[3];

    // Side sizes in nodes, both corners counted.
    const int A = q2 - q1 + 1, B = q3 - q2 + 1, C = q4 - q3 + 1, D = n - q4 + 1 + q1;
    // Corners at 1, 4, 6 and 9 of a 10-node loop give A = 4, B = 3, C = 4, D = 3: a 4 x 3 grid
    // with 2 new nodes and 6 quadrilaterals.
    if (A == C && B == D) {
        Mapped_Fill(q1, q2, q3, q4, A, D);
        result = 1;
        return;
    }

    // Split proposal from the longest side (ties to A, C, D, B) to the node next to a corner of the
    // opposite side.
    int d = 0, along = 0, other = 0;
    if (A >= C && A >= D && A >= B) {
        // With only two nodes on the opposite side, q3 + 1 would be the corner q4 itself; the
        // other branches make the same check.
        if (C < 3) return;
        d = A - C + 1;
        along = q2 - d;
        other = q3 + 1;
    } else if (C >= D && C >= B) {
        if (A < 3) return;
        d = C - A + 1;
        along = q3 + d;
        other = q2 - 1;
    } else if (D >= B) {
        if (B < 3) return;
        d = D - B + 1;
        along = q4 + d;
        other = q3 - 1;
    } else {
        if (D < 3) return;
        d = B - D + 1;
        along = q3 - d;
        other = q4 + 1;
    }
    along = Wrap(along, n);
    other = Wrap(other, n);
    // The positions go out in increasing order, and d stays paired with along and 1 with other.
    // With A = 6, C = 4, B = D = 3 and q1 = 1, the result is positions 3 and 9 with 3 and 1.
    if (along < other) {
        p1 = along;
        p2 = other;
        p3 = d;
        p4 = 1;
    } else {
        p1 = other;
        p2 = along;
        p3 = 1;
        p4 = d;
    }
    result = 2;
}

// On entry p1 and p2 are the window centres, and w1 and w2 the reach to either side. On return
// they hold the best pair, or 0 when none qualifies; angles and areas are written only for a pair
// found.
void Looping_Pair_Search(int& p1, int& p2, int w1, int w2, double* angles, double* areas) {
    if (Density.Graded != 0) return;
    const int n = Looping.L2.nList;
    const double wm = 1.0, ws = 0.3, wb = 0.25;
    const int c1 = p1, c2 = p2;
    p1 = p2 = 0;
    if (n < 1) return;
    double best = HUGE_R8;
    double found[4] = {};
    bool done = false;
    for (int a = 1; a <= 2 * w1 + 1 && !done; ++a) {
        const int i = Wrap(c1 - w1 - 1 + a, n);
        for (int b = 1; b <= 2 * w2 + 1; ++b) {
            const int j = Wrap(c2 - w2 - 1 + b, n);
            if (std::abs(i - j) < 2) continue;
            const double Ai = Looping.L2.Area(i), Aj = Looping.L2.Area(j);
            double a1 = 0.0, b1 = 0.0;
            Vertex_Angle(1, Point_At(i - 1), Point_At(i), Point_At(j), a1);
            const double a2 = Ai - a1;
            // The line from i to j must split the angle at i into two positive parts; a part at or
            // below zero means it leaves the loop there. The same holds at j below.
            if (a1 < EPS_R8 || a2 < EPS_R8 || Ai < EPS_R8) continue;
            Vertex_Angle(1, Point_At(i), Point_At(j), Point_At(j + 1), b1);
            const double b2 = Aj - b1;
            if (b1 < EPS_R8 || b2 < EPS_R8 || Aj < EPS_R8) continue;

            // Each term is 0 at 90 degrees, 0.5 at 60 or 120, and 2 at 0 or 180.
            const double q[4] = {1.0 + std::cos(2.0 * a1), 1.0 + std::cos(2.0 * b1), 1.0 + std::cos(2.0 * b2),
                                 1.0 + std::cos(2.0 * a2)};
            const double mean = (q[0] + q[1] + q[2] + q[3]) / 4.0;
            const double spread = std::max({q[0], q[1], q[2], q[3]}) - mean;
            const double balance =
                std::fabs(0.5 - std::min(a1, a2) / Ai) + std::fabs(0.5 - std::min(b1, b2) / Aj);
            // Lower is better. Splitting 180 degrees into 60 and 120 at both ends gives mean 0.5,
            // spread 0 and balance 1/3, so about 0.528; four right angles give 0.
            const double score = wm * mean + ws * spread + wb * balance * balance;
            if (score > best) continue;
            best = score;
            p1 = i;
            p2 = j;
            found[0] = a1;
            found[1] = b1;
            found[2] = b2;
            found[3] = a2;
            // No term can be negative, so a score this near zero cannot be beaten noticeably, and
            // both loops end.
            if (score < EPS_R8) {
                done = true;
                break;
            }
        }
    }
    if (p1 == 0) return;

    // The pair in increasing order, with its junction angles in the order the driver reads them:
    // the sub-loop from the second position onward back to the first, then the other one.
    if (p1 > p2) {
        std::swap(p1, p2);
        angles[0] = found[2];
        angles[1] = found[3];
        angles[2] = found[0];
        angles[3] = found[1];
    } else {
        for (int k = 0; k < 4; ++k) angles[k] = found[k];
    }
    // Shoelace sum along p1 to p2, closed by the cut back to p1; areas[1] is what remains of the
    // whole loop. The points (0,0), (1,0), (1,1) give 0.5, positive for counter-clockwise order.
    double sum = 0.0;
    for (int k = p1; k < p2; ++k) sum += Cross(Point_At(k), Point_At(k + 1));
    areas[0] = 0.5 * (sum + Cross(Point_At(p2), Point_At(p1)));
    areas[1] = Looping.L2.Loop_Area - areas[0];
}
