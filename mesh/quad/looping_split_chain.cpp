/*
 * Lays a straight chain of points and edges between the nodes at loop positions i and j, then
 * tunes its segment count and point positions. The chain lives in the shared Candidate record,
 * numbered from 1, with points 1 and 2 as its two ends; a negative Type marks a dead point or edge
 * that keeps its slot. Candidate_Build fills the record and ends by calling Candidate_Adjust,
 * which needs extents already computed. Both keep j - i plus the number of chain segments even.
 * Looping_Loop_Area_Check is separate and judges the current loop by its area.
 */
#include "mesh/quad/looping_split_chain.h"

#include <cmath>
#include <numbers>
#include <string>

#include "base/array_ops.h"
#include "base/vector.h"
#include "mesh/density_regions.h"
#include "mesh/looping_records.h"
#include "mesh/quad/looping_chain_edit.h"
#include "mesh/quad/looping_chain_relax.h"
#include "mesh/quad/looping_numerics.h"
#include "platform/fatal.h"

namespace {

// More segments than any chain can hold: a size this small against the cut is a vanishing size.
constexpr double MAX_SEGMENTS = 1.0e8;

Candidate_V2_Group& LOOPING_SPLIT_CHAIN_V2() { return Candidate.V2; }
Candidate_E2_Group& LOOPING_SPLIT_CHAIN_E2() { return Candidate.E2; }

// Counts instead of using nXYZ, because dead points still occupy slots. An unbroken chain of u
// live points has u - 1 live edges, which the parity tests rely on.
int Looping_Split_Chain_Live_Points() {
    int u = 0;
    for (int k = 1; k <= LOOPING_SPLIT_CHAIN_V2().nXYZ; ++k)
        if (LOOPING_SPLIT_CHAIN_V2().Type(k) >= 0) ++u;
    return u;
}

// Smallest and largest extent over the live edges, with the first edge of each (0 when none is live).
struct Extremes {
    double mn = HUGE_R8, mx = -HUGE_R8;
    int shortest = 0, longest = 0;
};

Extremes Edge_Extremes() {
    Extremes x;
    for (int e = 1; e <= LOOPING_SPLIT_CHAIN_E2().nEdge; ++e) {
        if (LOOPING_SPLIT_CHAIN_E2().Type(e) < 0) continue;
        const double t = LOOPING_SPLIT_CHAIN_E2().Lext(e);
        if (t < x.mn) {
            x.mn = t;
            x.shortest = e;
        }
        if (t > x.mx) {
            x.mx = t;
            x.longest = e;
        }
    }
    return x;
}

void Split_Longest_Live(const Extremes& x) { Candidate_Split(x.longest > 0 ? x.longest : 1, 0); }
void Collapse_Shortest_Live(const Extremes& x) { Candidate_Collapse(x.shortest > 0 ? x.shortest : 1, 0); }

double Node_Size(int node) {
    const double s = Looping.V2.Size(node);
    // The negated comparison also catches NaN, which a plain s <= 0 would let through.
    if (!(s > 0) || !std::isfinite(s))
        Fatal_Stop("Vanishing size at node " + std::to_string(node) + " (Candidate_Build)");
    return s;
}

// Links of a chain point: preceding and following point, edges to them.
void Link(int k, int before, int after, int e_before, int e_after) {
    // Each point owns a pair of slots, 2k - 1 towards point 1 and 2k towards point 2; 0 means no
    // neighbour on that side.
    LOOPING_SPLIT_CHAIN_V2().Node(2 * k - 1) = before;
    LOOPING_SPLIT_CHAIN_V2().Node(2 * k) = after;
    LOOPING_SPLIT_CHAIN_V2().Edge(2 * k - 1) = e_before;
    LOOPING_SPLIT_CHAIN_V2().Edge(2 * k) = e_after;
}

void Edge(int e, int a, int b) {
    LOOPING_SPLIT_CHAIN_E2().Edge(2 * e - 1) = a;
    LOOPING_SPLIT_CHAIN_E2().Edge(2 * e) = b;
    // Slots are reused from chain to chain, so Type must be reset or a dead mark left by an
    // earlier chain would hide this edge.
    LOOPING_SPLIT_CHAIN_E2().Type(e) = 0;
}

// Every point to be relaxed from a fresh count.
void Looping_Split_Chain_Reset_Flags() {
    if (LOOPING_SPLIT_CHAIN_V2().nXYZ < 1) return;
    Array_Fill_I4(1, LOOPING_SPLIT_CHAIN_V2().Active.At(1), LOOPING_SPLIT_CHAIN_V2().nXYZ);
    Array_Fill_I4(0, LOOPING_SPLIT_CHAIN_V2().Count.At(1), LOOPING_SPLIT_CHAIN_V2().nXYZ);
}

} // namespace

void Candidate_Build(int i, int j) {
    const int a = Looping.L2.Node(i), b = Looping.L2.Node(j);
    const double* pa = Looping.V2.XY.At(2 * a - 1);
    const double* pb = Looping.V2.XY.At(2 * b - 1);
    double d = 0;
    Vec_Dist_R8(pa, pb, d, 2);

    double s1 = 0, s2 = 0, h = 0;
    if (Density.Graded != 0) {
        s1 = Node_Size(a);
        s2 = Node_Size(b);
        h = (s1 + s2) * 0.5;
    } else {
        s1 = s2 = h = Density.BD;
    }

    // Segments of about the target size, then one more or less where the sub-loop would be odd,
    // whichever strays less from the size.
    const double ratio = h > 0 ? d / h : 0;
    // Written as a negation so that a NaN ratio stops here too; the bound also keeps the rounded
    // value within int.
    if (!(ratio < MAX_SEGMENTS))
        Fatal_Stop("Vanishing size at node " + std::to_string(a) + " (Candidate_Build)");
    int n = ratio > 0 ? static_cast<int>(std::lround(ratio)) : 0;
    if (n < 1) n = 1;
    // j - i loop steps plus n chain segments bound the sub-loop, and that sum must be even. A
    // single segment can only grow to 2.
    if ((j - i + n) % 2 != 0) {
        if (n == 1) {
            n = 2;
        } else {
            const double rp = d / (n + 1) / h;
            double rm = d / (n - 1) / h;
            if (rp > 1) {
                ++n;
            } else if (rm < 1) {
                --n;
            } else {
                if (rm > 1) rm = 1 / rm;
                // Both ratios are now at most 1, and the one nearer 1 wins, a tie going to n - 1.
                // With d / h = 5.4, n is 5, rp is 0.9 and rm is 1.35, inverted to 0.74; 0.26 >
                // 0.1, so n becomes 6.
                n = 1 - rm > 1 - rp ? n + 1 : n - 1;
            }
            if (n < 1) n = 1;
        }
    }

    int c = n + 2;
    // The chain needs n + 1 points and n edges; growing with 1000 spare slots avoids a resize for
    // each slightly longer chain.
    if (n + 2 > LOOPING_SPLIT_CHAIN_V2().kXYZ) {
        c = n + 1002;
        Candidate_Resize_V2(Candidate, c);
        LOOPING_SPLIT_CHAIN_V2().kXYZ = c;
    }
    if (c > LOOPING_SPLIT_CHAIN_E2().kEdge) {
        Candidate_Resize_E2(LOOPING_SPLIT_CHAIN_E2(), c + 1000);
        LOOPING_SPLIT_CHAIN_E2().kEdge = c + 1000;
    }

    Array_Copy_R8(pa, LOOPING_SPLIT_CHAIN_V2().XY.At(1), 2);
    Array_Copy_R8(pb, LOOPING_SPLIT_CHAIN_V2().XY.At(3), 2);
    LOOPING_SPLIT_CHAIN_V2().Type(1) = 1;
    LOOPING_SPLIT_CHAIN_V2().Type(2) = 2;
    for (int k = 1; k <= 2; ++k) {
        LOOPING_SPLIT_CHAIN_V2().Active(k) = 1;
        LOOPING_SPLIT_CHAIN_V2().Count(k) = 0;
    }
    if (n == 1) {
        Edge(1, 1, 2);
        Link(1, 0, 2, 0, 1);
        Link(2, 1, 0, 1, 0);
    } else {
        // Interior points 3 .. n + 1 in chain order; edge k ends at point k + 2 (edge n at point 2).
        Link(1, 0, 3, 0, 1);
        Link(2, n + 1, 0, n, 0);
        // For n = 3 the edges are 1-3, 3-4 and 4-2, since the end point 2 is numbered before the
        // interior points.
        for (int k = 1; k <= n; ++k) Edge(k, k == 1 ? 1 : k + 1, k == n ? 2 : k + 2);
        for (int k = 1; k <= n - 1; ++k) {
            const int p = k + 2;
            Link(p, k == 1 ? 1 : k + 1, k == n - 1 ? 2 : k + 3, k, k + 1);
            LOOPING_SPLIT_CHAIN_V2().Type(p) = 0;
            LOOPING_SPLIT_CHAIN_V2().Active(p) = 0;
            LOOPING_SPLIT_CHAIN_V2().Count(p) = 0;
        }
        // Segment sizes graded linearly from s1 to s2.
        const double W = n * (s1 + s2) / 2;
        double sum = 0;
        for (int k = 1; k <= n - 1; ++k) {
            sum += s1 + (k - 1) * (s2 - s1) / (n - 1);
            const double t = W != 0 ? sum / W : static_cast<double>(k) / n;
            double* xy = LOOPING_SPLIT_CHAIN_V2().XY.At(2 * (k + 2) - 1);
            xy[0] = pa[0] + t * (pb[0] - pa[0]);
            xy[1] = pa[1] + t * (pb[1] - pa[1]);
        }
    }
    // The counts must be set before the calls below, which take their ranges from them.
    LOOPING_SPLIT_CHAIN_V2().nXYZ = n + 1;
    LOOPING_SPLIT_CHAIN_E2().nEdge = n;

    Density_At_Nodes_Looping(1, LOOPING_SPLIT_CHAIN_V2().nXYZ);
    Extent_Edge_Looping(1, LOOPING_SPLIT_CHAIN_E2().nEdge);
    Candidate_Pass(i, j);
    Candidate_Adjust(i, j);
}

// Without grading the chain stays as built. Otherwise at most two edits change the segment count,
// and relaxation follows unless the chain already fits.
void Candidate_Adjust(int i, int j) {
    if (Density.Graded == 0) return;
    Looping_Split_Chain_Reset_Flags();

    // Fine adjustment while the parity is right: one collapse of the shortest or one split of the
    // longest edge where an edge lies outside the band; the parity repair below undoes the count.
    int u = Looping_Split_Chain_Live_Points();
    // j - i + (u - 1) is the sub-loop's edge count; its parity equals that of u + j - i - 1.
    if ((u + j - i - 1) % 2 == 0) {
        const Extremes x = Edge_Extremes();
        // Extents between about 0.707 and 1.414 are accepted, and the chain is then left without
        // relaxation.
        if (x.mn * std::numbers::sqrt2 > 1 && x.mx / std::numbers::sqrt2 < 1) return;
        if (x.mn * std::numbers::sqrt2 < 1) {
            // Two live points mean a single edge, which has no interior point to remove.
            if (u == 2) return;
            Collapse_Shortest_Live(x);
        } else {
            if (x.mx / std::numbers::sqrt2 <= 1) return;
            Split_Longest_Live(x);
        }
    }

    u = Looping_Split_Chain_Live_Points();
    // Reached with odd parity either from the start or after an edit above changed the count by
    // one, so one more edit restores it.
    if ((u + j - i - 1) % 2 != 0) {
        const Extremes x = Edge_Extremes();
        double mx = x.mx;
        if (u == 2 || x.mn > 1) {
            Split_Longest_Live(x);
        } else if (x.mx < 1) {
            Collapse_Shortest_Live(x);
        } else {
            if (mx > 1) mx = 1 / mx;
            // Compares the strays from 1 on the same scale: mx = 1.5 inverts to 0.67 and strays
            // 0.33, mn = 0.6 strays 0.4, so the shortest edge is collapsed.
            if (1 - mx > 1 - x.mn)
                Split_Longest_Live(x);
            else
                Collapse_Shortest_Live(x);
        }
    }

    u = Looping_Split_Chain_Live_Points();
    if ((u + j - i - 1) % 2 != 0) Fatal_Stop("modulo(nXYZ,2) /= 0");

    Looping_Split_Chain_Reset_Flags();
    for (int sweep = 1; sweep <= 5; ++sweep) {
        int changed = 0;
        const int n = LOOPING_SPLIT_CHAIN_V2().nXYZ;
        // Starts at 3 to keep the two end points fixed; a sweep that reports no change ends the
        // loop early.
        for (int k = 3; k <= n; ++k)
            if (LOOPING_SPLIT_CHAIN_V2().Type(k) == 0 && LOOPING_SPLIT_CHAIN_V2().Active(k) == 1)
                Candidate_Relax(k, 0, changed);
        if (changed == 0) break;
    }
}

void Candidate_Split_Longest() { Split_Longest_Live(Edge_Extremes()); }

void Candidate_Collapse_Shortest() { Collapse_Shortest_Live(Edge_Extremes()); }

// Only ever clears ok, so the caller must set it beforehand; an ungraded mesh leaves it untouched.
void Looping_Loop_Area_Check(int& ok) {
    if (Density.Graded == 0) return;
    const int N = Looping.L2.nList;
    if (N < 4) {
        ok = 0;
        return;
    }
    double m = 0;
    for (int k = 1; k <= N; ++k) m += Looping.V2.Size(Looping.L2.Node(k));
    m /= N;
    // For even N this is N / 2 - 1, the number of quadrilaterals filling a loop without interior
    // nodes: N = 6 gives ceil(1.9) = 2. Subtracting 1.1 instead of 1 keeps rounding from lifting
    // the result by one.
    const double q = std::ceil(N / 2.0 - 1.1);
    double x = 0;
    Extent_Area_Looping(m, m, m, m, Looping.L2.Loop_Area / q, x);
    // The loop is refused when the measure of its mean quadrilateral area, taken against the mean
    // node size m, is one half or less.
    if (2 * x <= 1) ok = 0;
}
