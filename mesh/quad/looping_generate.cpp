#include "mesh/quad/looping_generate.h"

#include <vector>

#include "base/array_ops.h"
#include "mesh/looping_records.h"
#include "mesh/quad/looping_build.h"
#include "mesh/quad/looping_collapse.h"
#include "mesh/quad/looping_histogram.h"
#include "mesh/quad/looping_numerics.h"
#include "mesh/quad/looping_setup.h"
#include "mesh/quad/looping_smooth.h"
#include "mesh/quad/looping_split_distorted.h"
#include "mesh/quad/looping_split_edges.h"
#include "mesh/quad/looping_swap.h"
#include "mesh/quad/looping_topology.h"
#include "mesh/quad/looping_untangle.h"
#include "mesh/quad/quad_mesh_measure.h"
#include "platform/hooks.h"
#include "platform/log.h"

namespace {

constexpr int PASS_MAX = 10; // passes of one clean-up loop

// Corners whose scaled Jacobian lies below this (about 17.5 degrees) are raised at the end where the
// free nodes allow: a noisy boundary leaves some that the smoothing, which judges corners by their
// deviation from a right angle, does not lift.
constexpr double POOR_JACOBIAN = 0.3;

// Compaction and fresh measures after a change of the mesh, then the quality histograms.
void Refresh() {
    Looping_Topology(Looping);
    Density_At_Nodes(1, Looping.V2.nXYZ);
    Extent_Edge(1, Looping.E2.nEdge);
    Extent_Area(1, Looping.Q4.nFace);
    Looping_Histograms();
}

// Number of live quadrilaterals at every node.
void Count_Valences() {
    const int n = Looping.V2.nXYZ;
    if (n > 0) Array_Fill_I4(0, Looping.V2.Valence.At(1), n);
    for (int q = 1; q <= Looping.Q4.nFace; ++q) {
        if (Looping.Q4.Type(q) < 0) continue;
        for (int k = 4 * q - 3; k <= 4 * q; ++k) Looping.V2.Valence(Looping.Q4.Face(k)) += 1;
    }
}

// What the clean-up of a phase may change: the nodes' places and the quadrilaterals' corners.
struct Mesh_Snapshot {
    int Nodes = 0, Faces = 0;
    std::vector<double> XY;
    std::vector<int> Face, Type;
};

Mesh_Snapshot Take_Snapshot() {
    Mesh_Snapshot s;
    s.Nodes = Looping.V2.nXYZ;
    s.Faces = Looping.Q4.nFace;
    if (s.Nodes > 0) s.XY.assign(Looping.V2.XY.At(1), Looping.V2.XY.At(1) + 2 * s.Nodes);
    if (s.Faces > 0) {
        s.Face.assign(Looping.Q4.Face.At(1), Looping.Q4.Face.At(1) + 4 * s.Faces);
        s.Type.assign(Looping.Q4.Type.At(1), Looping.Q4.Type.At(1) + s.Faces);
    }
    return s;
}

// The nodes the clean-up changed since the snapshot (new or moved nodes, corners of new, removed or
// rewired quadrilaterals) and RINGS rings of quadrilaterals around them: where the smoothing of a
// mesh that was smooth before has work to do.
std::vector<char> Changed_Nodes(const Mesh_Snapshot& s) {
    constexpr int RINGS = 2;
    const int n = Looping.V2.nXYZ;
    std::vector<char> changed(std::size_t(n) + 1, 0);
    auto mark = [&](int v) {
        if (v >= 1 && v <= n) changed[v] = 1;
    };
    for (int v = 1; v <= n; ++v) {
        if (v > s.Nodes || Looping.V2.XY(2 * v - 1) != s.XY[2 * v - 2] ||
            Looping.V2.XY(2 * v) != s.XY[2 * v - 1])
            mark(v);
    }
    for (int q = 1; q <= Looping.Q4.nFace; ++q) {
        bool same = q <= s.Faces && Looping.Q4.Type(q) == s.Type[q - 1];
        for (int k = 4 * q - 3; same && k <= 4 * q; ++k) same = Looping.Q4.Face(k) == s.Face[k - 1];
        if (same) continue;
        for (int k = 4 * q - 3; k <= 4 * q; ++k) mark(Looping.Q4.Face(k));
        if (q <= s.Faces) {
            for (int k = 4 * q - 3; k <= 4 * q; ++k) mark(s.Face[k - 1]);
        }
    }
    for (int ring = 1; ring <= RINGS; ++ring) {
        std::vector<char> grown = changed;
        for (int q = 1; q <= Looping.Q4.nFace; ++q) {
            if (Looping.Q4.Type(q) < 0) continue;
            bool touched = false;
            for (int k = 4 * q - 3; k <= 4 * q; ++k) touched = touched || changed[Looping.Q4.Face(k)] != 0;
            if (!touched) continue;
            for (int k = 4 * q - 3; k <= 4 * q; ++k) grown[Looping.Q4.Face(k)] = 1;
        }
        changed.swap(grown);
    }
    return changed;
}

// The last repair: the untangling, then a ring of five quadrilaterals in place of each one with a
// corner no free node can mend, the topology rebuilt, and the untangling again to place the rings.
// Returns the number of unsound quadrilaterals left.
int Repair() {
    const int left = Looping_Untangle();
    if (left == 0 || Looping_Ring_Unmendable() == 0) return left;
    Refresh();
    return Looping_Untangle();
}

// The mesh itself (nodes, edges, quadrilaterals with their measures), to go back to.
struct Mesh_Copy {
    bool Held = false;
    Looping_V2_Group V2;
    Looping_E2_Group E2;
    Looping_Q4_Group Q4;

    void Take() {
        V2 = Looping.V2;
        E2 = Looping.E2;
        Q4 = Looping.Q4;
        Held = true;
    }
    void Put_Back() {
        Looping.V2 = V2;
        Looping.E2 = E2;
        Looping.Q4 = Q4;
    }
};

// One improvement phase (1 or 2): clean-up by swaps, splits and doublet collapses, smoothing,
// clean-up by splits, collapses and distorted-quadrilateral splits, smoothing. Each smoothing after
// the first of the run starts from a smoothed mesh, so it starts only where the clean-up before it
// changed the mesh (and where its marking finds poor quadrilaterals): the first of phase 2 flags
// afresh only there, the second of phase 1 keeps the flags left by the first only there (the second
// of phase 2 marks afresh by its own rule).
void Improve(int phase) {
    const Mesh_Snapshot before = phase == 2 ? Take_Snapshot() : Mesh_Snapshot();
    Count_Valences();
    for (int pass = 1; pass <= PASS_MAX; ++pass) {
        int c = 0, k = 0;
        Looping_Swap_Boundary(k), c += k;
        Looping_Split_Edge_Pass(k), c += k;
        Looping_Collapse_Pass(0, k), c += k;
        Looping_Swap_Pass(k), c += k;
        Looping_Collapse_Pass(0, k), c += k;
        if (c == 0) break;
    }
    if (phase == 2) {
        Laplace_Q4_Smoothing_From(Changed_Nodes(before));
    } else {
        Laplace_Q4_Smoothing(0);
    }
    const Mesh_Snapshot smoothed = phase == 1 ? Take_Snapshot() : Mesh_Snapshot();
    for (int pass = 1; pass <= PASS_MAX; ++pass) {
        int c = 0, k = 0;
        Looping_Split_Edge_Pass(k), c += k;
        Looping_Collapse_Pass(phase, k), c += k;
        Looping_Split_Distorted(phase, k), c += k;
        Looping_Collapse_Pass(3, k), c += k;
        Looping_Swap_Pass(k), c += k;
        Log_Write_Values("IT, nC", {double(pass), double(c)});
        if (c == 0) break;
    }
    if (phase == 1) {
        // Flags the first smoothing left away from the clean-up's changes are dropped; the marking
        // of the pass flags the nodes of poorly shaped quadrilaterals there again.
        const std::vector<char> changed = Changed_Nodes(smoothed);
        for (int n = 1; n <= Looping.V2.nXYZ; ++n) {
            if (changed[n] != 0) continue;
            Looping.V2.Move(n) = 0;
            Looping.V2.Mark(n) = 0;
        }
    }
    Laplace_Q4_Smoothing(phase);
}

} // namespace

void Looping_Mesh_Generate(double value, int& status) {
    (void)value; // the boundary set-up takes its loops from WPCS alone
    status = 0;
    Set_Progress(999, "Internal Mesh Generation using Looping Method...");
    if (Looping_Load_Boundary() != 1) return;
    Density_At_Nodes(1, Looping.V2.nXYZ);
    Extent_Edge(1, Looping.E2.nEdge);

    // The mesher may shift boundary nodes while it works; they get their exact places back.
    const int m = Looping.V2.nXYZ;
    std::vector<double> saved(Looping.V2.XY.At(1), Looping.V2.XY.At(1) + 2 * m);
    int built = 0;
    Looping_Build_Loops(built);
    if (built != 1) return;

    Set_Progress(999, "Optimal Mesh Smoothing...");
    for (int i = 1; i <= 2 * m; ++i) Looping.V2.XY(i) = saved[i - 1];
    saved = std::vector<double>();
    Looping_Clear_L2(Looping.L2);
    Candidate_Clear(Candidate);
    Refresh();

    // The construction and each phase may leave an inverted or flat quadrilateral (a noisy boundary,
    // a clean-up step that folds a corner); the untangling repairs what moving free nodes can, and the
    // last mesh without any is kept in case a later phase leaves one it cannot repair. The flat
    // corners the construction leaves where a cut's chain point lies on a straight cut are the
    // smoothing's to move, unless the construction also left an inverted quadrilateral.
    Mesh_Copy kept;
    if (Quad_Mesh_Measure_Looping().Inverted > 0) Looping_Untangle();
    if (Looping_Unsound_Quads().empty()) kept.Take();
    Improve(1);
    Refresh();
    if (Looping_Untangle() == 0) kept.Take();
    Improve(2);
    Refresh();
    if (Repair() != 0) {
        if (!kept.Held) {
            Log_Write_Values("Looping_Mesh_Generate: inverted or flat quadrilaterals",
                             {double(Looping_Unsound_Quads().size())});
            return;
        }
        Log_Write("Looping_Mesh_Generate: inverted or flat quadrilaterals after the improvement; the "
                  "mesh before it is kept");
        kept.Put_Back();
        Refresh();
    }
    Looping_Lift_Poor(POOR_JACOBIAN);
    status = 1;
}
