/*
 * Runs the passes that slide, merge and split the nodes of the global boundary WPCS in a fixed
 * order. The passes hand each other nothing but WPCS itself: its links, its normalised lengths and
 * above all the activity flags and move counters, which one pass sets and a later one reads.
 * Pliant_E2_Remesh runs two cycles, and in each of them Pliant_E2_Optimize alternates collapse,
 * smoothing and splitting until no ordinary node is active or the rounds run out. The activity
 * sweep then judges the lengths afresh before the Laplace smoothing.
 */
#include "mesh/quad/remesh_pliant_driver.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "mesh/looping_records.h"
#include "mesh/quad/remesh_edge_smooth.h"
#include "mesh/quad/remesh_pliant.h"
#include "mesh/quad/remesh_wpcs_update.h"
#include "platform/hooks.h"
#include "platform/log.h"

namespace {

constexpr int ITERATIONS = 5;

// Leaves Iter alone, unlike Wake_Node, so a node activated by a split keeps the strictness its
// moves have earned. An index of 0 stands for a missing neighbour and is passed over.
void Remesh_Pliant_Driver_Activate_Node(int i) {
    if (i > 0) WPCS.V2.Actv(i) = 1;
}
void Remesh_Pliant_Driver_Activate_Edge(int e) {
    if (e > 0) WPCS.E2.Actv(e) = 1;
}
// Resetting Iter takes the node back to strictness 3, as if it had never moved.
void Wake_Node(int i) {
    if (i <= 0) return;
    WPCS.V2.Actv(i) = 1;
    WPCS.V2.Iter(i) = 0;
}

void Remesh_Pliant_Driver_Log_Counts(const char* label, int first) {
    const WPCS_Activity a = WPCS_Count_Activity();
    Log_Write_Values(label, {double(first), double(WPCS.V2.nXYZ), double(a.active), double(a.settled)});
}

void Show_Progress() {
    const WPCS_Activity a = WPCS_Count_Activity();
    // Whole percent, rounded down: 45 settled of 60 ordinary nodes give 75. A boundary without
    // ordinary nodes shows 0 instead of dividing by zero.
    Set_Progress(a.ordinary > 0 ? 100 * a.settled / a.ordinary : 0, std::string());
}

void Smoothing_Passes(int law, int phase, int passes) {
    Log_Write(" Bossen_E2_Smoothing");
    for (int k = 0; k < passes; ++k) {
        Message_Loop_Step();
        // The node count is read for each pass, so nodes appended by an earlier split or
        // subdivision take part.
        Bossen_E2_Smoothing(law, phase, 1, WPCS.V2.nXYZ);
    }
}

void Collapse_Pass(int law) {
    Log_Write(" Bossen_E2_Collapse");
    Bossen_E2_Edge_Collapse(law);
}

void Subdivide() {
    int changed = 0;
    Bossen_E2_Subdivision(changed);
}

void Refine_Density() {
    int changed = 0;
    Bossen_E2_Density(changed);
}

// Whether a node whose longer edge is too long by strictness k splits: always at k = 1; while the
// node is fresh only when both edges, or their mean, are long too.
bool Node_Splits(double a, double b, int k) {
    if (k == 1) return true;
    // The caller has already found the longer edge too long. With k = 3, lengths 1.2 and 1.0
    // split, since 1.41 * 1.0 > 1; 1.2 and 0.8 do not, since 1.41 * 0.51 = 0.72 and the mean 1.0
    // gives 0.71.
    return std::numbers::sqrt2 * std::pow(std::min(a, b), k) > 1 ||
           std::pow((a + b) / 2, k) / std::numbers::sqrt2 > 1;
}

} // namespace

void Pliant_E2_Activity_Sweep() {
    auto& V2 = WPCS.V2;
    auto& E2 = WPCS.E2;
    for (int i = 1; i <= V2.nXYZ; ++i) {
        if (V2.Type(i) < 0) continue;
        const int p = V2.Node(2 * i - 1), n = V2.Node(2 * i);
        const int eb = V2.Edge(2 * i - 1), ea = V2.Edge(2 * i);
        bool off = false;
        if (eb > 0 && ea > 0) {
            const double a = E2.Lext(eb), b = E2.Lext(ea);
            const double mn2 = std::min(a, b) * std::min(a, b), mx2 = std::max(a, b) * std::max(a, b);
            // In plain lengths the range is about 0.84 to 1.19, and the shorter edge must reach
            // about 0.87 of the longer. Lengths 0.9 and 1.1 pass the first two tests but fail the
            // third: 1.21 - 0.81 = 0.40 > 0.30.
            off = std::numbers::sqrt2 * mn2 < 1 || mx2 / std::numbers::sqrt2 > 1 || mx2 - mn2 > mx2 / 4;
        }
        if (off) {
            Wake_Node(i);
            Wake_Node(p);
            Wake_Node(n);
        } else {
            // A node woken by a neighbour visited earlier keeps its 1 here, so the outcome does
            // not depend on the node order.
            V2.Actv(i) = V2.Actv(i) == 1 ? 1 : 0;
            V2.Iter(i) = 0;
        }
    }
}

void Pliant_E2_Split_Pass(int& count) {
    auto& V2 = WPCS.V2;
    auto& E2 = WPCS.E2;
    count = 0;
    // Nodes made by a split are visited too: the count is read again on every step.
    for (int i = 1; i <= V2.nXYZ; ++i) {
        if (WPCS_Kind(V2.Type(i)) != 1 || V2.Actv(i) % 1000 != 1) continue;
        // Links are read before the split, because WPCS_Split relinks the node: afterwards the new
        // node lies between i and one of p and n.
        const int p = V2.Node(2 * i - 1), n = V2.Node(2 * i);
        const int e1 = V2.Edge(2 * i - 1), e2 = V2.Edge(2 * i);
        if (e1 <= 0 || e2 <= 0) continue;
        const double a = E2.Lext(e1), b = E2.Lext(e2);
        const int k = Pliant_Strictness(V2.Iter(i));
        // The longer edge counts as too long from about 1.12 at k = 3, 1.19 at k = 2 and 1.41 at k
        // = 1.
        if (std::pow(std::max(a, b), k) / std::numbers::sqrt2 <= 1) continue;
        if (Node_Splits(a, b, k)) {
            WPCS_Split(a > b ? e1 : e2);
            ++count;
        }
        Remesh_Pliant_Driver_Activate_Node(i);
        Remesh_Pliant_Driver_Activate_Node(p);
        Remesh_Pliant_Driver_Activate_Node(n);
        Remesh_Pliant_Driver_Activate_Edge(e1);
        Remesh_Pliant_Driver_Activate_Edge(e2);
    }

    // Edges between two fixed nodes, which the node pass never looks at.
    const int edges = E2.nEdge;
    // The bound is taken before the loop, so the edges appended here are not visited and each edge
    // is halved at most once per pass.
    for (int e = 1; e <= edges; ++e) {
        if (WPCS_Kind(E2.Type(e)) != 1) continue;
        const int a = E2.Edge(2 * e - 1), b = E2.Edge(2 * e);
        if (WPCS_Kind(V2.Type(a)) != 2 || WPCS_Kind(V2.Type(b)) != 2) continue;
        if (E2.Lext(e) / std::numbers::sqrt2 < 1) continue;
        // Activation comes before the split, while the links still lead to the old neighbours.
        for (int v : {a, b}) {
            Remesh_Pliant_Driver_Activate_Node(v);
            Remesh_Pliant_Driver_Activate_Node(V2.Node(2 * v - 1));
            Remesh_Pliant_Driver_Activate_Node(V2.Node(2 * v));
            Remesh_Pliant_Driver_Activate_Edge(V2.Edge(2 * v - 1));
            Remesh_Pliant_Driver_Activate_Edge(V2.Edge(2 * v));
        }
        WPCS_Split(e);
        ++count;
    }
}

void Bossen_E2_Split() {
    int count = 0;
    Pliant_E2_Split_Pass(count);
    Log_Write_Values("nC  ", {double(count)});
}

void Pliant_E2_Optimize(int law) {
    Remesh_Pliant_Driver_Log_Counts("nMax ", ITERATIONS);
    Smoothing_Passes(law, 0, 5);
    Collapse_Pass(law);
    Smoothing_Passes(law, 0, 20);
    Bossen_E2_Clean(0);
    Subdivide();
    Smoothing_Passes(law, 0, 20);

    // The passes above have raised the move counters; the main loop starts again with every live
    // node active and at full strictness.
    for (int i = 1; i <= WPCS.V2.nXYZ; ++i) {
        if (WPCS.V2.Type(i) >= 0) Wake_Node(i);
    }

    Set_Progress(999, "Boundary Node Optimization...");
    int iteration = 1;
    for (; iteration <= ITERATIONS; ++iteration) {
        Collapse_Pass(law);
        Smoothing_Passes(law, 1, 20);
        Show_Progress();
        Log_Write(" Bossen_E2_Split");
        Bossen_E2_Split();
        Smoothing_Passes(law, 2, 20);
        Show_Progress();
        Remesh_Pliant_Driver_Log_Counts("iMax ", iteration);
        // Tested after the phase 2 passes, since phase 1 only counts moves and settles nothing.
        if (WPCS_Count_Activity().active == 0) break;
    }
    Log_Write_Values("iMax ", {double(iteration)});
}

void Pliant_E2_Cycle(int law) {
    Pliant_E2_Optimize(law);
    Pliant_E2_Activity_Sweep();
    Laplace_E2_Smoothing(6);
}

void Pliant_E2_Remesh(int /*flag*/) {
    Subdivide();

    Bossen_E2_Clean(0);
    Pliant_E2_Cycle(4);
    Bossen_E2_Clean(0);

    // A registered region lowers the size in force, so edges near it become longer in normalised
    // terms. The second cycle redistributes the nodes for these new lengths.
    Refine_Density();

    Bossen_E2_Clean(0);
    Pliant_E2_Cycle(5);
    Bossen_E2_Clean(0);

    // No cycle follows this refinement; the subdivision alone splits the edges it has made too
    // long.
    Refine_Density();
    Subdivide();

    Pliant_E2_Activity_Sweep();
    Laplace_E2_Smoothing(6);
    E2_Length_Histogram();
}
