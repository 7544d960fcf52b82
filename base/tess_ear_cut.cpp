/*
 * Cuts a polygon ring, held as parallel lists of nodes, edges and flags, into triangles by
 * removing one corner after another. Tess_Ear_Cutting drives the loop: it flags the corners,
 * starts at the smallest angle, tests the candidate triangle against the other ring nodes and lets
 * Tess_Cut_Ear record it and shorten the lists. ring_edge(i) is the edge from position i to its
 * successor, and each cut must keep it so. Flags and outer neighbours are worked out before the
 * cut, while positions still count the ear.
 */
#include "base/tess_ear_cut.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "base/tess_measure.h"
#include "base/tess_mesh.h"
#include "base/vector.h"
#include "platform/fatal.h"
#include "platform/folders.h"
#include "platform/log.h"

namespace {

// Both steps expect i within 1 ... m and wrap just once, so they must be given the m that belongs
// to the current lists.
int Tess_Ear_Cut_Pred(int i, int m) { return i == 1 ? m : i - 1; }
int Tess_Ear_Cut_Succ(int i, int m) { return i == m ? 1 : i + 1; }
// One step back into 1 ... m for a position at most m outside it.
int Wrap(int i, int m) {
    if (i < 1) return i + m;
    if (i > m) return i - m;
    return i;
}

// Working coordinates of a node.
const double* TESS_EAR_CUT_P(int node) { return Tess.V2.XY.At(2 * node - 1); }

// Appends one line to the file of diagnostic channel 88.
void Write_Channel_88(std::string_view line) {
    std::string path = Temp_Folder() + TESS_CHANNEL_88_FILE;
    // A failed open drops the line silently, so the diagnostic cannot stop the tessellation.
    // Binary mode keeps the "\r\n" below exactly as written.
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) return;
    std::fwrite(line.data(), 1, line.size(), f);
    std::fwrite("\r\n", 1, 2, f);
    std::fclose(f);
}

int Corner_Flag(const double* a, const double* b, const double* c) {
    if (a[0] == b[0] && a[1] == b[1]) {
        Log_Write("zero length");
        return 0;
    }
    // Twice the signed area of a, b, c. From a = (0,0) over b = (1,0), c = (1,1) gives +1, a left
    // turn, and c = (1,-1) gives -1, a reflex corner. A straight corner gives 0 and stays a
    // candidate, so collinear points can be cut too.
    double cross = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
    return cross <= -EPS_R8 ? TESS_FLAG_REFLEX : 0;
}

// The containment rule of the ear test and of Tess_Point_In_Polygon: 1 inside, 2 outside, 3 on a
// corner, 4 on a side. corner(j) gives corner j = 1 ... n.
template <class Corner> int Where_Point(const double* q, int n, const Corner& corner) {
    const double qx = q[0], qy = q[1];
    int count = 0;
    for (int j = 1; j <= n; ++j) {
        const double* vj = corner(j);
        const double* vn = corner(j == n ? 1 : j + 1);
        // Strict on both ends: a side that merely ends on the ray is left to the corner branch
        // below, so it is not counted twice.
        if ((vj[0] < qx && qx < vn[0]) || (vn[0] < qx && qx < vj[0])) {
            // t is 1 at vj and 0 at vn. For q = (1,1) and the side (0,0)-(2,0), t = 0.5 and y = 0,
            // which is below q and counts as one crossing.
            double t = (qx - vn[0]) / (vj[0] - vn[0]);
            double y = vj[1] * t + (1.0 - t) * vn[1];
            if (y == qy) return 4;
            if (y < qy) ++count;
        } else if (vj[0] == qx && vj[1] <= qy) {
            // A corner straight below q counts once for each neighbour right of the ray.
            if (vj[1] == qy) return 3;
            // A vertical side rising from a corner below q holds q if it reaches that high. If it
            // ends lower it adds nothing here.
            if (vn[0] == qx) {
                if (vn[1] >= qy) return 4;
            } else if (vn[0] > qx) {
                ++count;
            }
            const double* vp = corner(j == 1 ? n : j - 1);
            // With one neighbour on each side the ray passes through the outline and the corner
            // adds 1; with both on the right it only touches and adds 2, which leaves the parity
            // as it was.
            if (vp[0] > qx) ++count;
        }
    }
    return count % 2 == 1 ? 1 : 2;
}

// The ear cutting needs the record sized for m nodes, 2m - 3 edges and m - 2 triangles and a ring of
// valid node numbers; anything else would write outside the record.
void Check_Record(const Array_I4& ring_node, const Array_I4& ring_edge, int m) {
    const Tess_Mesh& r = Tess;
    // nEdge already holds the m sides, so only the m - 3 diagonals are added: for m = 5 and nEdge
    // = 5 this asks for 7 edges and, from nFace = 0, 3 triangles.
    const int edges = r.E2.nEdge + m - 3, faces = r.T3.nFace + m - 2;
    bool fits = ring_node.Count() >= m && ring_edge.Count() >= m && r.V2.XY.Count() >= 2 * m &&
                r.V2.Face.Count() >= m && r.E2.nEdge >= 0 && r.E2.Type.Count() >= edges &&
                r.E2.Edge.Count() >= 2 * edges && r.E2.Face.Count() >= 2 * edges && r.T3.nFace >= 0 &&
                r.T3.Type.Count() >= faces && r.T3.Quality.Count() >= faces &&
                r.T3.Face.Count() >= 3 * faces && r.T3.Edge.Count() >= 3 * faces &&
                r.T3.Angle.Count() >= 3 * faces;
    // Runs only while fits still holds, so the ring lists are not indexed when they are too short.
    for (int i = 1; fits && i <= m; ++i) {
        int node = ring_node(i), edge = ring_edge(i);
        fits = node >= 1 && node <= m && edge >= 1 && edge <= r.E2.nEdge;
    }
    if (!fits) Fatal_Stop("Tess_Ear_Cutting: record does not fit the ring");
}

} // namespace

void Tess_Reflex_Flags(int k, const Array_I4& ring_node, Array_I4& flag, int m) {
    if (k == 0) {
        for (int i = 1; i <= m; ++i) {
            flag(i) =
                Corner_Flag(TESS_EAR_CUT_P(ring_node(Tess_Ear_Cut_Pred(i, m))), TESS_EAR_CUT_P(ring_node(i)),
                            TESS_EAR_CUT_P(ring_node(Tess_Ear_Cut_Succ(i, m))));
        }
        return;
    }
    // Cutting a ring of three uses it up, so no neighbour is left to flag.
    if (m <= 3) return;
    int p = Tess_Ear_Cut_Pred(k, m), s = Tess_Ear_Cut_Succ(k, m);
    // Each neighbour looks past k to the other one: for k = 3 and m = 5, flag(2) is taken from
    // positions 1, 2, 4 and flag(4) from 2, 4, 5.
    flag(p) = Corner_Flag(TESS_EAR_CUT_P(ring_node(Tess_Ear_Cut_Pred(p, m))), TESS_EAR_CUT_P(ring_node(p)),
                          TESS_EAR_CUT_P(ring_node(s)));
    flag(s) = Corner_Flag(TESS_EAR_CUT_P(ring_node(p)), TESS_EAR_CUT_P(ring_node(s)),
                          TESS_EAR_CUT_P(ring_node(Tess_Ear_Cut_Succ(s, m))));
}

void Tess_Min_Angle_Position(const Array_I4& ring_node, const Array_I4& flag, int m, int& start) {
    start = 0;
    if (m <= 3) return;
    double best = HUGE_R8;
    for (int u = 1; u <= m; ++u) {
        // Only rejected corners are skipped. A reflex corner may be chosen as the start; the
        // search in Tess_Ear_Cutting then steps on from it to a candidate.
        if (flag(u) > 999) continue;
        double theta = 0.0;
        Tess_Interior_Angle(TESS_EAR_CUT_P(ring_node(Tess_Ear_Cut_Pred(u, m))), TESS_EAR_CUT_P(ring_node(u)),
                            TESS_EAR_CUT_P(ring_node(Tess_Ear_Cut_Succ(u, m))), theta);
        if (theta <= best) {
            best = theta;
            start = u;
        }
    }
    // When all positions are rejected this gives -1, which the caller wraps to position m before
    // finding that no flag is 0.
    start -= 1;
}

void Tess_Cut_Ear(Array_I4& ring_node, Array_I4& ring_edge, Array_I4& flag, int& m, int a, int b, int c) {
    Tess_Mesh& r = Tess;
    const int t = r.T3.nFace + 1;
    const int na = ring_node(a), nb = ring_node(b), nc = ring_node(c);
    const int ea = ring_edge(a), eb = ring_edge(b);

    r.V2.Face(na) = t;
    r.V2.Face(nb) = t;
    r.V2.Face(nc) = t;
    // The triangle takes the first free side of each ring edge it uses.
    auto take_side = [&](int e) {
        if (r.E2.Face(2 * e - 1) == 0) {
            r.E2.Face(2 * e - 1) = t;
        } else if (r.E2.Face(2 * e) == 0) {
            r.E2.Face(2 * e) = t;
        }
    };
    take_side(ea);
    take_side(eb);

    int third = 0;
    // The last triangle closes with the ring edge that already runs from c back to a, so no
    // diagonal is added.
    if (m == 3) {
        third = ring_edge(c);
        take_side(third);
    } else {
        const int e = r.E2.nEdge + 1;
        r.E2.nEdge = e;
        r.E2.Edge(2 * e - 1) = na;
        r.E2.Edge(2 * e) = nc;
        // The second side is not written here. It must already be 0, or take_side will not enter
        // the triangle that later uses this diagonal.
        r.E2.Face(2 * e - 1) = t;
        // Type 0 marks an edge that Tess_Flip_Edge may flip; the polygon sides carry type 1 and
        // stay fixed.
        r.E2.Type(e) = 0;
        third = e;
    }
    r.T3.Face(3 * t - 2) = na;
    r.T3.Face(3 * t - 1) = nb;
    r.T3.Face(3 * t) = nc;
    // Slot s holds the edge from corner s to the next corner. Tess_Edge_Find_Next derives its
    // corner and edge names from this order.
    r.T3.Edge(3 * t - 2) = ea;
    r.T3.Edge(3 * t - 1) = eb;
    r.T3.Edge(3 * t) = third;
    r.T3.Type(t) = 0;
    r.T3.nFace = t;

    Tess_Tri_Update(t, t);

    // Close the gap at b in place: the lists keep their storage, positions past m are unused.
    for (Array_I4* list : {&ring_node, &ring_edge, &flag})
        std::copy(list->At(b + 1), list->At(m + 1), list->At(b));
    m -= 1;
    // Removing b shifts the positions behind it down by one. Only for b = 1 does a lie behind it:
    // with five positions a = 5 becomes 4.
    const int pa = a < b ? a : a - 1;
    // The ring now goes straight from a to c, so the edge leaving a is the diagonal just appended.
    // After the last triangle the entry is no longer used.
    ring_edge(pa) = r.E2.nEdge;
}

void Tess_Ear_Cutting(Array_I4& ring_node, Array_I4& ring_edge) {
    // A local count that shrinks with the ring; V2.nXYZ keeps the number of nodes.
    int m = Tess.V2.nXYZ;
    Array_I4& flag = Tess_Ring_Flag;
    Array_Resize_I4(flag, m);
    if (m < 3) {
        Write_Channel_88("nPoly < 3");
        Array_Free_I4(flag);
        return;
    }
    Check_Record(ring_node, ring_edge, m);

    Tess_Reflex_Flags(0, ring_node, flag, m);
    int start = 0;
    Tess_Min_Angle_Position(ring_node, flag, m, start);
    bool rejection_pending = false;

    while (m >= 3) {
        // The next candidate at or after start + 1. A ring without one (every corner reflex or
        // rejected) cannot be cut further.
        int k = Wrap(start + 1, m);
        // Visits each position at most once. If the last one tried has a nonzero flag too, the
        // break below ends the cutting with fewer triangles.
        for (int tried = 1; flag(k) != 0 && tried < m; ++tried) k = Wrap(k + 1, m);
        if (flag(k) != 0) break;
        start = k;

        const int a = Tess_Ear_Cut_Pred(k, m), c = Tess_Ear_Cut_Succ(k, m);
        const int na = ring_node(a), nb = ring_node(k), nc = ring_node(c);
        const double* ear[3] = {TESS_EAR_CUT_P(na), TESS_EAR_CUT_P(nb), TESS_EAR_CUT_P(nc)};
        auto ear_corner = [&ear](int j) { return ear[j - 1]; };
        // A point left of, right of or below the ear's box meets no side on its ray: outside.
        const double xlo = std::min({ear[0][0], ear[1][0], ear[2][0]});
        const double xhi = std::max({ear[0][0], ear[1][0], ear[2][0]});
        const double ylo = std::min({ear[0][1], ear[1][1], ear[2][1]});
        bool rejected = false;
        for (int j = 1; j <= m && !rejected; ++j) {
            const int nj = ring_node(j);
            const double* q = TESS_EAR_CUT_P(nj);
            if (q[0] < xlo || q[0] > xhi || q[1] < ylo) continue;
            // Compares node numbers, not coordinates: a different node lying exactly on a corner
            // of the ear goes on to the test and rejects it.
            if (nj == na || nj == nb || nj == nc) continue;
            // Results 1, 3 and 4 all reject, so a ring node on the border of the ear blocks it
            // just as one inside does.
            rejected = Where_Point(q, 3, ear_corner) != 2;
        }
        if (rejected) {
            // The flag goes from 0 to 1000, so the new search passes this corner over. Each
            // rejection uses up one candidate, which bounds the retries on an unchanged ring.
            flag(k) += TESS_FLAG_REJECTED;
            rejection_pending = true;
            Tess_Min_Angle_Position(ring_node, flag, m, start);
            continue;
        }
        // The ring is about to change, so ears rejected on the old ring become candidates again.
        if (rejection_pending) {
            for (int i = 1; i <= m; ++i) {
                while (flag(i) > 999) flag(i) -= TESS_FLAG_REJECTED;
            }
            rejection_pending = false;
        }

        // Must come before the cut: it addresses the neighbours by positions that still include k,
        // and Tess_Cut_Ear then moves the flags along with the other lists.
        Tess_Reflex_Flags(k, ring_node, flag, m);
        // Kept as node numbers because the cut shifts the ring positions.
        const int before_a = ring_node(Tess_Ear_Cut_Pred(a, m)), after_c = ring_node(Tess_Ear_Cut_Succ(c, m));
        Tess_Cut_Ear(ring_node, ring_edge, flag, m, a, k, c);

        // Resume at whichever former neighbour now has the smaller interior angle.
        if (m >= 4) {
            int r = 0;
            Tess_Compare_Angles(TESS_EAR_CUT_P(before_a), TESS_EAR_CUT_P(na), TESS_EAR_CUT_P(nb),
                                TESS_EAR_CUT_P(nc), TESS_EAR_CUT_P(after_c), m, r);
            // After the cut the former a stands at k - 1 and c at k, and the search begins at
            // start + 1. For k = 1 and r = -1, start is -1 and the search begins at 0, which wraps
            // to the last position, where a now is.
            start = r == -1 ? k - 2 : k - 1;
        } else {
            start = k;
        }
    }
    Array_Free_I4(flag);
}

void Tess_Point_In_Polygon(const double* q, const double* pts, int n, int& where) {
    where = Where_Point(q, n, [pts](int j) { return pts + 2 * (j - 1); });
}

void Tess_Compare_Angles(const double* p0, const double* p1, const double*, const double* p3,
                         const double* p4, int m, int& r) {
    r = 0;
    if (m <= 3) return;
    double at_p1 = 0.0, at_p3 = 0.0;
    Tess_Interior_Angle(p0, p1, p3, at_p1);
    Tess_Interior_Angle(p1, p3, p4, at_p3);
    // Equal angles give +1, so the corner after the cut is tried first.
    r = at_p1 < at_p3 ? -1 : 1;
}

void Tess_Diagonal_Inside(const double* p0, const double* p1, const double* p2, const double* p3,
                          const double* p4, int m, int& r) {
    r = 0;
    if (m <= 3) return;
    constexpr double margin = 0.001;
    double corner = 0.0, to_diagonal = 0.0;
    Tess_Interior_Angle(p0, p1, p2, corner);
    Tess_Interior_Angle(p3, p1, p2, to_diagonal);
    // Written as a negated comparison so that an angle that is not a number also leaves r = 0.
    if (!(corner - to_diagonal >= margin)) return;
    Tess_Interior_Angle(p2, p3, p4, corner);
    Tess_Interior_Angle(p2, p3, p1, to_diagonal);
    if (!(corner - to_diagonal >= margin)) return;
    r = 1;
}

void Tess_Interior_Angle(const double* prev, const double* cur, const double* next, double& theta) {
    double d[2], e[2];
    int status = 0;
    Vec_Sub_R8(next, cur, d, 2);
    Vec_Sub_R8(prev, cur, e, 2);
    Vec_Unit_R8(d, d, status, 2);
    Vec_Unit_R8(e, e, status, 2);
    // Cross product over dot product gives the signed turn from d to e. With next = (1,0), cur =
    // (0,0) and prev = (0,1) it is pi/2; with next and prev exchanged it is -pi/2, which the line
    // below lifts to 3 pi/2.
    theta = std::atan2(d[0] * e[1] - d[1] * e[0], d[0] * e[0] + d[1] * e[1]);
    if (theta < 0.0) theta += TWO_PI_R8;
}

void Tess_Line_Through(double x1, double y1, double x2, double y2, double& a, double& b, double& c, int& ok) {
    if (x1 == x2 && y1 == y2) {
        ok = 0;
        Log_Write("zero length");
        return;
    }
    a = y1 - y2;
    b = x2 - x1;
    // For (1,1) and (3,2): a = -1, b = 2, c = -1, and at (3,2) the sum -3 + 4 - 1 is 0. Points
    // left of the direction from the first point to the second give a positive value.
    c = -(a * x1 + b * y1);
    ok = 1;
}
