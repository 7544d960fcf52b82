/*
 * Repairs and adjusts the working boundary WPCS between meshing attempts: it makes the number of
 * free edges even, removes spikes, cuts off self-crossings and marks and straightens nodes under
 * degenerate quadrilaterals. The boundary is a linked loop in which nodes know their neighbours
 * and edges, and edges know their end nodes, so each change has to keep both sides in step and
 * refresh the derived lengths and normals. Shaving and degenerate marking read the mesher's
 * leftovers in Looping and carry them over to WPCS by nearest position. The Actv flags are shared
 * scratch marks with a meaning of their own in each routine, so each sets them before use. Removed
 * nodes and edges keep their slots with a negative code.
 */
#include "mesh/quad/remesh_boundary.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "base/angle.h"
#include "base/line_crossing.h"
#include "base/vector.h"
#include "mesh/looping_records.h"
#include "mesh/meshing_numerics.h"
#include "mesh/quad/remesh_edge_smooth.h"
#include "mesh/quad/remesh_pliant.h"
#include "mesh/quad/remesh_stages.h"
#include "mesh/quad/remesh_wpcs_update.h"
#include "platform/log.h"

namespace {

// Records are one-based with two values per node: node 3 has x in entry 5 and y in entry 6. The
// links to the previous and next node and the edge ends follow the same pattern.
const double* Node_XY(int i) { return WPCS.V2.XY.At(2 * i - 1); }
double* Node_XY_Mut(int i) { return WPCS.V2.XY.At(2 * i - 1); }
int Prev_Node(int i) { return WPCS.V2.Node(2 * i - 1); }
int Next_Node(int i) { return WPCS.V2.Node(2 * i); }
int Edge_Start(int e) { return WPCS.E2.Edge(2 * e - 1); }
int Edge_End(int e) { return WPCS.E2.Edge(2 * e); }
bool Valid_Node(int i) { return i >= 1 && i <= WPCS.V2.nXYZ; }
bool Free_Edge(int e) { return WPCS_Kind(WPCS.E2.Type(e)) == 1; }
bool Free_Node(int i) { return WPCS_Kind(WPCS.V2.Type(i)) == 1; }

int Count_Free_Edges() {
    int f = 0;
    for (int e = 1; e <= WPCS.E2.nEdge; ++e)
        if (Free_Edge(e)) ++f;
    return f;
}

// The first node with a code of 1 or more; 0 for none.
int First_Live_Node() {
    for (int i = 1; i <= WPCS.V2.nXYZ; ++i)
        if (WPCS.V2.Type(i) > 0) return i;
    return 0;
}

// Refreshes a moved node and its two edges.
void Update_Node_And_Edges(int k) {
    WPCS_V2_Update(k, k);
    for (int e : {WPCS.V2.Edge(2 * k - 1), WPCS.V2.Edge(2 * k)})
        if (e >= 1) WPCS_E2_Update(e, e);
}

// The longest free edge (first among equals); 0 when there is none.
int Longest_Free_Edge() {
    int best = 0;
    // Testing best == 0 first keeps entry 0, which is no edge, from being read; the strict
    // comparison keeps the first of equal lengths.
    for (int e = 1; e <= WPCS.E2.nEdge; ++e)
        if (Free_Edge(e) && (best == 0 || WPCS.E2.Lext(e) > WPCS.E2.Lext(best))) best = e;
    return best;
}

// The shortest free edge still to try (Actv 1; first among equals); 0 when there is none.
int Shortest_Candidate() {
    int best = 0;
    for (int e = 1; e <= WPCS.E2.nEdge; ++e)
        if (Free_Edge(e) && WPCS.E2.Actv(e) == 1 && (best == 0 || WPCS.E2.Lext(e) < WPCS.E2.Lext(best)))
            best = e;
    return best;
}

// Tries to collapse the shortest candidates in turn; a candidate qualifies when it is very short or
// its surroundings are all free nodes (with_neighbours: also the nodes beyond its ends). True when
// one collapsed.
bool Collapse_Candidates(bool with_neighbours) {
    for (;;) {
        // An edge that does not qualify or refuses the collapse gets Actv 0 below, so each round
        // ends the search or shrinks the candidates. The caller must set Actv to 1 on the edges
        // beforehand.
        const int e = Shortest_Candidate();
        if (e == 0) return false;
        const int a = Edge_Start(e);
        const int b = Edge_End(e);
        bool free = Free_Node(a) && Free_Node(b);
        if (with_neighbours)
            for (int n : {Prev_Node(a), Next_Node(a), Prev_Node(b), Next_Node(b)})
                if (n > 0 && !Free_Node(n)) free = false;
        // An edge shorter than 0.25 is tried even when nodes around it are not free;
        // WPCS_Collapse_Edge can still decline through done.
        if (WPCS.E2.Lext(e) < 0.25 || free) {
            int done = 0;
            WPCS_Collapse_Edge(e, 1, done);
            if (done == 1) return true;
        }
        WPCS.E2.Actv(e) = 0;
    }
}

bool Degenerate_Normal(int e) {
    return std::fabs(WPCS.E2.Norm(2 * e - 1)) < EPS_R8 && std::fabs(WPCS.E2.Norm(2 * e)) < EPS_R8;
}

double Normal_Dot(int e1, int e2) {
    double d = 0.0;
    Vec_Dot_R8(WPCS.E2.Norm.At(2 * e1 - 1), WPCS.E2.Norm.At(2 * e2 - 1), d, 2);
    // The absolute value lets opposite normals, as the two sides of a spike have, count as
    // parallel.
    return std::fabs(d);
}

// The live WPCS node nearest to P (code >= min_code); a later node wins among equals. With stop > 0
// the search ends at the first node closer than stop. 0 when no node qualifies.
int Nearest_Node(const double* P, int min_code, double stop) {
    int best = 0;
    double dbest = std::numeric_limits<double>::max();
    for (int i = 1; i <= WPCS.V2.nXYZ; ++i) {
        if (WPCS.V2.Type(i) < min_code) continue;
        double d = 0.0;
        Vec_Dist_R8(P, Node_XY(i), d, 2);
        if (d <= dbest) {
            dbest = d;
            best = i;
            if (stop > 0 && d < stop) break;
        }
    }
    return best;
}

} // namespace

// Changes an odd number of free edges by one split or one collapse, then marks the nodes whose two
// edges are badly matched in length and smooths. An even count returns early with the boundary
// untouched.
void Remesh_Even_Boundary() {
    if (WPCS.E2.nEdge == 0) return;
    const int f = Count_Free_Edges();
    Log_Write_Values("nEven", {double(f)});
    if (f % 2 == 0) return;

    for (int i = 1; i <= WPCS.V2.nXYZ; ++i) {
        WPCS.V2.Actv(i) = 0;
        WPCS.V2.Iter(i) = 0;
    }
    for (int e = 1; e <= WPCS.E2.nEdge; ++e) WPCS.E2.Actv(e) = 1;

    double lmin = std::numeric_limits<double>::max();
    double lmax = -std::numeric_limits<double>::max();
    for (int e = 1; e <= WPCS.E2.nEdge; ++e)
        if (Free_Edge(e)) {
            lmin = std::min(lmin, WPCS.E2.Lext(e));
            lmax = std::max(lmax, WPCS.E2.Lext(e));
        }
    bool split = false;
    // A lone free edge, or edges all longer than 1, leave only the split. Otherwise the extreme
    // farther from length 1 decides, long lengths being inverted for comparison: lmax 1.6 and lmin
    // 0.7 give 1 - 0.625 = 0.375 against 0.3, a split; lmax 1.25 gives 0.2 against 0.3, a
    // collapse.
    if (f == 1 || lmin > 1.0) {
        split = true;
    } else if (lmax >= 1.0) {
        const double q = lmax > 1.0 ? 1.0 / lmax : lmax;
        split = 1.0 - q > 1.0 - lmin;
    }
    // Collapse: first edges whose whole neighbourhood is free, then any with free ends; a split of
    // the longest edge when nothing can be collapsed.
    if (!split && !Collapse_Candidates(true)) {
        // The failed first search has set Actv to 0 on all free edges, so they are made candidates
        // again for the looser one.
        for (int e = 1; e <= WPCS.E2.nEdge; ++e) WPCS.E2.Actv(e) = 1;
        if (!Collapse_Candidates(false)) split = true;
    }
    // An odd count means there is at least one free edge, so the longest one exists here.
    if (split) WPCS_Split(Longest_Free_Edge());

    Log_Write_Values("nEven", {double(Count_Free_Edges())});

    for (int k = 1; k <= WPCS.V2.nXYZ; ++k) {
        if (WPCS.V2.Type(k) < 0) continue;
        const double r1 = WPCS.E2.Lext(WPCS.V2.Edge(2 * k - 1));
        const double r2 = WPCS.E2.Lext(WPCS.V2.Edge(2 * k));
        const double rmin = std::min(r1, r2);
        const double rmax = std::max(r1, r2);
        // The limits amount to both lengths lying within about 0.841..1.189 and the squares
        // differing by at most a quarter of the larger. Lengths 0.95 and 1.05 pass (0.20 against
        // 0.276); 0.9 and 1.1 fail (0.40 against 0.303) though each is in range.
        const bool balanced = rmin * rmin * std::numbers::sqrt2 >= 1.0 &&
                              rmax * rmax / std::numbers::sqrt2 <= 1.0 &&
                              rmax * rmax - rmin * rmin <= 0.25 * rmax * rmax;
        WPCS.V2.Iter(k) = 0;
        if (balanced) continue;
        // The neighbours are marked too, so that the correction can spread over three nodes.
        for (int n : {k, Prev_Node(k), Next_Node(k)})
            if (n > 0) {
                WPCS.V2.Actv(n) = 1;
                WPCS.V2.Iter(n) = 0;
            }
    }
    Laplace_E2_Smoothing(6);
    E2_Length_Histogram();
}

// Walks the loop from its first live node and removes a node wherever the angle is at most T
// radians, repeating whole walks until one changes nothing, since a removal alters the angles
// beside it. With marked_only nonzero just nodes with Actv 1 are judged. The flag changed is only
// ever raised, so the caller must clear it first; count starts from 0 here.
void Remesh_Spike_Pass(double T, int marked_only, int& changed, int& count) {
    count = 0;
    for (;;) {
        int s = First_Live_Node();
        if (s == 0) return;
        bool walk_changed = false;
        int k = s;
        // Every step either advances or removes a node, so a walk takes at most twice the slots.
        for (int steps = 0; steps <= 2 * WPCS.V2.nXYZ; ++steps) {
            const int p = Prev_Node(k);
            const int q = Next_Node(k);
            // A loop of two nodes or fewer has no angle left to judge.
            if (!Valid_Node(p) || !Valid_Node(q) || p == q || p == k) return;
            int next = q;
            if (marked_only == 0 || WPCS.V2.Actv(k) == 1) {
                double a = 0.0;
                Vertex_Angle(0, Node_XY(p), Node_XY(k), Node_XY(q), a);
                if (a <= T) {
                    Remesh_Beep(2, 5);
                    const int e = WPCS.V2.Edge(2 * k);
                    const int ea = WPCS.V2.Edge(2 * k - 1);
                    const int eq = WPCS.V2.Edge(2 * q);
                    int r = 0;
                    // An edge without direction cannot be compared, so it decides first. Otherwise
                    // the node whose two edges are closer to parallel goes: 0.99 at k against 0.30
                    // at q removes k, and a tie removes q.
                    if (Degenerate_Normal(e) || Degenerate_Normal(ea))
                        r = k;
                    else if (Degenerate_Normal(eq))
                        r = q;
                    else
                        r = Normal_Dot(ea, e) > Normal_Dot(e, eq) ? k : q;
                    if (WPCS.V2.Type(r) == 2) WPCS.V2.Type(r) = 1;
                    int done = 0;
                    WPCS_Collapse_Node(r, e, done);
                    changed = 1;
                    walk_changed = true;
                    ++count;
                    // After removing q the node k is looked at again with its new neighbour.
                    next = r == k ? q : k;
                    // When the start node is the one removed, the start moves on with the walk;
                    // otherwise the end test would wait for a node no longer in the loop.
                    if (r == s) s = next;
                }
            }
            k = next;
            if (k == s) break;
        }
        if (!walk_changed) return;
    }
}

// Cuts the loop at one self-crossing per round, then collects the edges afresh, because a cut
// changes the links and the walk order. Like the spike pass it only raises changed and resets
// count.
void Remesh_Crossing_Pass(int& changed, int& count) {
    count = 0;
    // Every cut removes at least one edge, so the number of cuts is bounded by the edge slots.
    for (int round = 0; round <= WPCS.E2.nEdge; ++round) {
        const int s = First_Live_Node();
        if (s == 0) return;
        const int f = Count_Free_Edges();
        std::vector<int> edges; // the loop's edges in walk order from s
        int k = s;
        // The size limit ends the walk even if the links do not lead back to s.
        do {
            edges.push_back(WPCS.V2.Edge(2 * k));
            k = Next_Node(k);
        } while (Valid_Node(k) && k != s && static_cast<int>(edges.size()) < WPCS.V2.nXYZ);
        const int m = static_cast<int>(edges.size());

        int first = -1, second = -1, best = -1;
        // Partners start two places on, because neighbouring edges share a node and would meet
        // there.
        for (int i = 0; i < m; ++i)
            for (int j = i + 2; j < m; ++j) {
                if (i == 0 && j == m - 1) continue; // neighbours across the start
                const int e1 = edges[i], e2 = edges[j];
                int meet = 0;
                Segments2D_Intersect(Node_XY(Edge_Start(e1)), Node_XY(Edge_End(e1)), Node_XY(Edge_Start(e2)),
                                     Node_XY(Edge_End(e2)), meet);
                if (meet == 0) continue;
                // The separation is the shorter way round in edges: with f = 20, positions 2 and
                // 15 give min(13, 7) = 7. The widest separation wins, and a later pair replaces an
                // equal one.
                const int sep = std::min(j - i, f - (j - i));
                if (sep < best) continue;
                best = sep;
                first = i;
                second = j;
                Remesh_Beep(2, 5);
            }
        if (first < 0) return;

        const int e1 = edges[first], e2 = edges[second];
        double x[2] = {0.0, 0.0};
        int status = 0;
        Int_Segment_Segment(2, Node_XY(Edge_Start(e1)), Node_XY(Edge_End(e1)), Node_XY(Edge_Start(e2)),
                            Node_XY(Edge_End(e2)), x, status);
        Log_Write_Values("Int_Segment_Segment", {double(status)});
        // Without a computed meeting point there is nowhere to put the node, so the pass ends
        // before anything is altered.
        if (status == 0) return;

        // The end of the first edge stays as the node at the cut; everything up to the start of the
        // second edge goes.
        const int c = Edge_End(e1);
        // With crossing edges at positions 3 and 7, edges 4, 5 and 6 go together with their end
        // nodes, which include the start of edge 7. The part of the loop through s is kept.
        for (int j = first + 1; j < second; ++j) {
            const int e = edges[j];
            WPCS.V2.Type(Edge_End(e)) = -1;
            WPCS.E2.Type(e) = -1;
        }
        const int d = Edge_End(e2);
        Node_XY_Mut(c)[0] = x[0];
        Node_XY_Mut(c)[1] = x[1];
        WPCS.V2.Type(c) = 2;
        // Node c keeps its link back along e1, so only the joint to e2 is rewritten: c leads to d
        // over e2, e2 starts at c, and d points back to c. Leaving one out would make walks and
        // edge geometry disagree.
        WPCS.V2.Node(2 * c) = d;
        WPCS.V2.Edge(2 * c) = e2;
        WPCS.E2.Edge(2 * e2 - 1) = c;
        WPCS.V2.Node(2 * d - 1) = c;
        WPCS.E2.Curve(e1) = 0;
        WPCS.E2.Curve(e2) = 0;
        // This has to follow the relinking, since it finds the edges to refresh through c's links,
        // and e2 is one of them only now.
        Update_Node_And_Edges(c);
        changed = 1;
        ++count;
    }
}

// Trims the boundary near the loop the mesher left in Looping.L2. The sharpest corner of that loop
// sets the angle limit, its nodes are mapped to boundary nodes, and the spike pass judges only
// those; the crossing pass then checks the whole boundary loop, regardless of marks.
void Remesh_Shaving(int& changed) {
    changed = 0;
    const Looping_L2_Group& l2 = Looping.L2;
    const int n = l2.nList;
    auto live = [](int node) { return node >= 1 && node <= Looping.V2.nXYZ && Looping.V2.Type(node) > 0; };

    double t0 = Deg_To_Rad_R8(15.0);
    for (int j = 1; j <= n; ++j) {
        const int jp = j == 1 ? n : j - 1;
        const int jn = j == n ? 1 : j + 1;
        if (!live(l2.Node(j)) || !live(l2.Node(jp)) || !live(l2.Node(jn))) continue;
        const double a = l2.Area(j);
        // Angles near 0 and near a full turn both count as sharp: 355 degrees gives 5. As t0
        // starts at 15 degrees, it can only fall.
        t0 = std::min({t0, std::fabs(a), std::fabs(a - TWO_PI_R8)});
    }
    // The limit lies between 1.1 and 16.5 degrees; a sharpest corner of 6 degrees gives 6.6. The
    // floor of 1 degree keeps it from vanishing when a corner is closed completely.
    const double t = 1.1 * std::max(t0, Deg_To_Rad_R8(1.0));
    Log_Write_Values("Remesh_Shaving", {t});

    for (int i = 1; i <= WPCS.V2.nXYZ; ++i)
        if (WPCS.V2.Type(i) > 0) WPCS.V2.Actv(i) = 0;
    int marked = 0;
    for (int j = 1; j <= n; ++j) {
        const int node = l2.Node(j);
        if (!live(node)) continue;
        const int w = Nearest_Node(Looping.V2.XY.At(2 * node - 1), 1, 0.0);
        if (w == 0) continue;
        WPCS.V2.Actv(w) = 1;
        // This counts loop nodes, not distinct boundary nodes, as several may share a nearest one.
        ++marked;
    }
    Log_Write_Values("Remesh_Shaving", {double(marked)});
    if (marked == 0) return;

    int count = 0;
    Remesh_Spike_Pass(t, 1, changed, count);
    Log_Write_Values("Remesh_Shaving-Angle", {double(count)});
    int cuts = 0;
    Remesh_Crossing_Pass(changed, cuts);
    count += cuts;
    Log_Write_Values("Remesh_Shaving-Intersection", {double(count)});
}

// Finds the corners of degenerate quadrilaterals, marks the boundary nodes nearest to them and
// moves each marked live node to the middle between its neighbours.
void Remesh_Mark_Degenerate() {
    for (int i = 1; i <= WPCS.V2.nXYZ; ++i)
        if (WPCS.V2.Type(i) >= 0) WPCS.V2.Actv(i) = 0;

    // Slightly less than pi, so that a corner straight up to rounding still counts as straight.
    const double straight = 3.141592653589793 - EPS_R8;
    for (int q = 1; q <= Looping.Q4.nFace; ++q) {
        if (Looping.Q4.Type(q) <= 0) continue;
        double amin = std::numeric_limits<double>::max();
        double lmin = std::numeric_limits<double>::max();
        for (int c = 1; c <= 4; ++c) {
            amin = std::min(amin, Looping.Q4.Angle(4 * (q - 1) + c));
            const int e = Looping.Q4.Edge(4 * (q - 1) + c);
            if (e >= 1 && Looping.E2.Type(e) >= 1) lmin = std::min(lmin, Looping.E2.Lext(e));
        }
        // An edge of practically no length makes all four corners suspect. Without one, the
        // quadrilateral must have a vanishing angle, aspect or area, and then only its straight
        // corners are taken.
        const bool flat_only = lmin >= EPS_R8;
        if (flat_only && !(amin < EPS_R8 || Looping.Q4.Aspect(q) < EPS_R8 || Looping.Q4.Area(q) < EPS_R8))
            continue;
        for (int c = 1; c <= 4; ++c) {
            if (flat_only && Looping.Q4.Angle(4 * (q - 1) + c) < straight) continue;
            const int node = Looping.Q4.Face(4 * (q - 1) + c);
            if (node < 1 || node > Looping.V2.nXYZ || Looping.V2.Type(node) <= 0) continue;
            // The search stops at the first boundary node closer than 1e-05, taken as the same
            // place; if there is none, the nearest node is marked however far away it is.
            const int w = Nearest_Node(Looping.V2.XY.At(2 * node - 1), 0, 1e-05);
            if (w != 0) WPCS.V2.Actv(w) = 1;
        }
    }

    for (int k = 1; k <= WPCS.V2.nXYZ; ++k) {
        if (WPCS.V2.Type(k) <= 0 || WPCS.V2.Actv(k) != 1) continue;
        // Nodes move in slot order, so a node whose neighbour was moved earlier uses the new
        // position. Neighbours at (0,0) and (2,0) put the node at (1,0), which flattens its
        // corner.
        Vec_Mid_R8(Node_XY(Prev_Node(k)), Node_XY(Next_Node(k)), Node_XY_Mut(k), 2);
        Update_Node_And_Edges(k);
    }
}
