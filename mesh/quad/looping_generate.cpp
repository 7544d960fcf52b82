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
#include "platform/hooks.h"
#include "platform/log.h"

namespace {

constexpr int PASS_MAX = 10; // passes of one clean-up loop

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

// One improvement phase (1 or 2): clean-up by swaps, splits and doublet collapses, smoothing,
// clean-up by splits, collapses and distorted-quadrilateral splits, smoothing.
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

    Improve(1);
    Refresh();
    Improve(2);
    status = 1;
    Refresh();
}
