#include "mesh/quad/looping_generate.h"

#include <cstdio>
#include <string>
#include <vector>

#include "base/array_ops.h"
#include "mesh/looping_records.h"
#include "mesh/quad/looping_build.h"
#include "mesh/quad/looping_collapse.h"
#include "mesh/quad/looping_guard.h"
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

// The last repair: the untangling, then a ring of five quadrilaterals in place of each one with a
// corner no free node can mend, the topology rebuilt, and the untangling again to place the rings.
// Returns the number of unsound quadrilaterals left.
int Repair() {
    const int left = Looping_Untangle();
    if (left == 0 || Looping_Ring_Unmendable() == 0) return left;
    Refresh();
    return Looping_Untangle();
}

// One improvement phase (1 or 2): clean-up by swaps, splits and doublet collapses, smoothing of
// every node, clean-up by splits, collapses and distorted-quadrilateral splits, smoothing (phase 1
// keeps the flags the clean-up left, phase 2 marks afresh).
void Improve(int phase) {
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
    Laplace_Q4_Smoothing(0);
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
    Laplace_Q4_Smoothing(phase);
}

// The improvement of the constructed mesh in Looping: both phases, each ending with the repair.
// The construction and each phase may leave an inverted or flat quadrilateral (a noisy boundary, a
// clean-up step that folds a corner); the untangling repairs what moving free nodes can, and the
// last mesh without any is kept in case a later phase leaves one it cannot repair. The flat corners
// the construction leaves where a cut's chain point lies on a straight cut are the smoothing's to
// move, unless the construction also left an inverted quadrilateral. False when no mesh without an
// inverted or flat quadrilateral was reached: Looping then holds what the last phase left.
bool Improve_All() {
    Looping_Mesh_Copy kept;
    if (Quad_Mesh_Measure_Looping().Inverted > 0) Looping_Untangle();
    if (Looping_Unsound_Quads().empty()) kept.Take();
    Improve(1);
    Refresh();
    if (Looping_Untangle() == 0) kept.Take();
    Improve(2);
    Refresh();
    if (Repair() == 0) return true;
    if (!kept.Held) return false;
    Log_Write("Looping_Mesh_Generate: inverted or flat quadrilaterals after the improvement; the "
              "mesh before it is kept");
    kept.Put_Back();
    Refresh();
    return true;
}

// Says in the log where the quadrilaterals are that no repair made sound: for each, the box of its
// corners and the boundary nodes among them, so the part of the outline that cannot be meshed is
// known.
Looping_Place Unsound_Place;

void Log_Unsound_Places() {
    for (int q : Looping_Unsound_Quads()) {
        double box[4] = {0, 0, 0, 0};
        std::string boundary;
        for (int k = 0; k < 4; ++k) {
            const int n = Looping.Q4.Face(4 * q - 3 + k);
            const double x = Looping.V2.XY(2 * n - 1), y = Looping.V2.XY(2 * n);
            if (k == 0 || x < box[0]) box[0] = x;
            if (k == 0 || x > box[1]) box[1] = x;
            if (k == 0 || y < box[2]) box[2] = y;
            if (k == 0 || y > box[3]) box[3] = y;
            if (Looping.V2.Type(n) != 1) continue;
            char at[64];
            std::snprintf(at, sizeof at, " (%.6g, %.6g)", x, y);
            boundary += at;
        }
        char place[128];
        std::snprintf(place, sizeof place, "x %.6g to %.6g, y %.6g to %.6g", box[0], box[1], box[2], box[3]);
        if (!Unsound_Place.Known) Unsound_Place = {true, box[0], box[1], box[2], box[3]};
        const std::string line = std::string("Looping_Mesh_Generate: no sound quadrilateral at ") + place;
        Log_Write(std::string(line) + (boundary.empty() ? ", no boundary node among its corners"
                                                        : ", by the boundary nodes at" + boundary));
    }
}

} // namespace

void Looping_Mesh_Generate(double value, int& status) {
    (void)value; // the boundary set-up takes its loops from WPCS alone
    status = 0;
    Unsound_Place = {};
    const Extent_Area_Memo_Scope memo;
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

    // The improvement as it always runs; where it reaches no mesh without inverted or flat
    // quadrilaterals, once more from the construction's mesh with every clean-up step that could
    // spoil a quadrilateral guarded (mesh/quad/looping_guard.h).
    Looping_Mesh_Copy constructed;
    constructed.Take();
    if (!Improve_All()) {
        Log_Write_Values("Looping_Mesh_Generate: improved again with guarded clean-up steps, as it left "
                         "inverted or flat quadrilaterals",
                         {double(Looping_Unsound_Quads().size())});
        constructed.Put_Back();
        Laplace_Q4_Note_Change();
        const Looping_Careful_Scope careful;
        if (!Improve_All()) {
            Log_Write_Values("Looping_Mesh_Generate: inverted or flat quadrilaterals",
                             {double(Looping_Unsound_Quads().size())});
            Log_Unsound_Places();
            return;
        }
    }
    Looping_Lift_Poor(POOR_JACOBIAN);
    status = 1;
}

Looping_Place Looping_Unsound_Box() { return Unsound_Place; }
