/*
 * Carries the die boundary through the remeshing one stage at a time, with the process-wide WPCS,
 * Looping and E2D holding the data between stages. The boundary is filled into WPCS, its area and
 * touch distance are set, the mesher turns it into a mesh in Looping, and that mesh is copied,
 * renumbered and handed to E2D. Area and dump share one walk over the node links, run in opposite
 * directions. Order matters: the touch distance reads the stored area, and the degeneracy test and
 * the copy read whatever mesh Looping holds at that moment.
 */
#include "mesh/quad/remesh_stages.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/array_ops.h"
#include "base/planar_predicate.h"
#include "base/vector.h"
#include "mesh/density_regions.h"
#include "mesh/quad/looping_generate.h"
#include "mesh/quad/remesh_renumber.h"
#include "mesh/quad/remesh_wpcs_update.h"
#include "platform/fatal.h"
#include "platform/hooks.h"
#include "platform/log.h"
#include "platform/number_text.h"

Array_I4 Remesh_Node_Work;

namespace {

// The first node with a positive code; 0 for none.
int Remesh_Stages_First_Live_Node(const WPCS_Record& wpcs) {
    const int n = std::min(wpcs.V2.nXYZ, wpcs.V2.Type.Count());
    for (int k = 1; k <= n; ++k)
        if (wpcs.V2.Type(k) > 0) return k;
    return 0;
}

// The nodes of the loop from `start`, following the previous (side 1) or next (side 2) links, until
// the walk comes back to the start, a link leaves the node range, or every node slot was visited.
template <class Visit> void Walk_Loop(const WPCS_Record& wpcs, int start, int side, Visit visit) {
    // Cut to the shortest list, so that a node number up to n has both its links and its
    // coordinates.
    const int n = std::min({wpcs.V2.nXYZ, wpcs.V2.Node.Count() / 2, wpcs.V2.XY.Count() / 2});
    if (start < 1 || start > n) return;
    int k = start;
    // The step bound ends a walk that has run into a ring without the start node, where link ==
    // start would never come true.
    for (int step = 1; step <= n; ++step) {
        // Links lie in pairs, previous then next: for k = 3, side 1 reads entry 5 and side 2 entry
        // 6.
        const int link = wpcs.V2.Node(2 * k - 2 + side);
        // The visitor runs before the link is tested, so the last node of a broken chain is
        // visited too, with a link that may name no node.
        visit(k, link);
        if (link < 1 || link > n || link == start) return;
        k = link;
    }
}

// Shoelace sum over the previous links. The unit square (0,0), (0,1), (1,1), (1,0), linked in that
// clockwise order, gives the terms 0, 1, 1, 0 and so the area 1.
double Signed_Area(const WPCS_Record& wpcs) {
    const int start = Remesh_Stages_First_Live_Node(wpcs);
    if (start == 0) return 0.0;
    double sum = 0.0;
    Walk_Loop(wpcs, start, 1, [&](int k, int p) {
        // Drops the term of a broken link, which Walk_Loop still passes on.
        if (p < 1 || 2 * p > wpcs.V2.XY.Count() || p > wpcs.V2.nXYZ) return;
        double c = 0.0;
        const double origin[2] = {0.0, 0.0};
        Cross_2D(origin, wpcs.V2.XY.At(2 * k - 1), wpcs.V2.XY.At(2 * p - 1), c);
        sum += c;
    });
    return 0.5 * sum;
}

// The smallest of the first n entries of a list (fewer when the list is shorter); the largest
// double for none.
double List_Minimum(const Array_R8& list, int n) {
    double m = HUGE_R8;
    n = std::min(n, list.Count());
    for (int i = 1; i <= n; ++i) m = std::min(m, list(i));
    return m;
}

// Corner angles come four to a quadrilateral, the other face measures one. The first minimum below
// the tolerance ends the test, so a mesh failing on several measures signals just once.
void Degeneracy_Test(int& result) {
    const int nFace = Looping.Q4.nFace;
    const double minima[4] = {List_Minimum(Looping.Q4.Angle, 4 * nFace), List_Minimum(Looping.Q4.Aext, nFace),
                              List_Minimum(Looping.Q4.Aspect, nFace),
                              List_Minimum(Looping.E2.Lext, Looping.E2.nEdge)};
    for (double m : minima) {
        if (m < EPS_R8) {
            Remesh_Beep(2, 3);
            result = -1;
            return;
        }
    }
    result = 1;
}

} // namespace

void WPCS_Fill_From_DIES(DIE2_Record& dies, WPCS_Record& wpcs) {
    WPCS_Clear(wpcs);
    const int n = dies.Mesh.nMesh;
    if (n <= 0) return;
    // The record is already cleared here, so a stop leaves an empty boundary and not the former
    // one.
    if (dies.Mesh.Mesh_XY.Count() < 2 * n || dies.Mesh.Mesh_Node.Count() < n ||
        dies.Mesh.Mesh_Weight.Count() < n)
        Fatal_Stop("WPCS_Fill_From_DIES: die boundary lists shorter than nXYZ");

    wpcs.V2.nXYZ = n;
    wpcs.E2.nEdge = n;
    wpcs.V2.kXYZ = n + 100;
    wpcs.E2.kEdge = n + 100;
    WPCS_Resize_V2(wpcs, n + 100);
    WPCS_Resize_E2(wpcs.E2, n + 100);

    for (int k = 1; k <= n; ++k) {
        const int prev = k == 1 ? n : k - 1;
        const int next = k == n ? 1 : k + 1;
        wpcs.V2.XY(2 * k - 1) = dies.Mesh.Mesh_XY(2 * k - 1);
        wpcs.V2.XY(2 * k) = dies.Mesh.Mesh_XY(2 * k);
        wpcs.V2.Node(2 * k - 1) = prev;
        wpcs.V2.Node(2 * k) = next;
        // Edge e starts at node e, so the edge arriving at node k has the number of the node
        // before it. With n = 4, node 1 gets links 4 and 2 and edges 4 and 1.
        wpcs.V2.Edge(2 * k - 1) = prev;
        wpcs.V2.Edge(2 * k) = k;
        wpcs.V2.Type(k) = dies.Mesh.Mesh_Node(k);
        wpcs.V2.Curv(k) = dies.Mesh.Mesh_Weight(k);
        wpcs.V2.Actv(k) = 1;
        wpcs.V2.Iter(k) = 0;
        wpcs.V2.Stay(k) = 0;
        wpcs.V2.Move(k) = 0;
        wpcs.V2.Size(k) = 0.0;
        wpcs.V2.Parm(k) = 0.0;
    }
    for (int e = 1; e <= n; ++e) {
        wpcs.E2.Edge(2 * e - 1) = e;
        wpcs.E2.Edge(2 * e) = e == n ? 1 : e + 1;
        wpcs.E2.Type(e) = 1;
        wpcs.E2.Actv(e) = 1;
        wpcs.E2.Norm(2 * e - 1) = 0.0;
        wpcs.E2.Norm(2 * e) = 0.0;
        wpcs.E2.Leng(e) = 0.0;
        wpcs.E2.Work(e) = 0.0;
        wpcs.E2.Lext(e) = 0.0;
        wpcs.E2.Curve(e) = 0;
    }
    // Needs the codes, links and coordinates of the whole loop, hence after the node pass.
    wpcs.Area = Signed_Area(wpcs);
    for (int e = 1; e <= n; ++e) {
        if (wpcs.E2.Type(e) == 0) continue;
        // Code 1001 is still kind 1, as 1001 % 1000 is 1. Ends coded 1001 and 1002 make the edge
        // 1001; ends coded 1 and 1001 leave it at 1.
        if (wpcs.V2.Type(wpcs.E2.Edge(2 * e - 1)) > 999 && wpcs.V2.Type(wpcs.E2.Edge(2 * e)) > 999)
            wpcs.E2.Type(e) = 1001;
    }
    // The derived values are kept for the process-wide working boundary only.
    if (&wpcs == &WPCS) {
        // Nodes go first: their sizes are still 0 from the loop above, and the edge update divides
        // by the sum of two of them.
        WPCS_V2_Update(1, WPCS.V2.nXYZ);
        WPCS_E2_Update(1, WPCS.E2.nEdge);
    }
}

void WPCS_Area() { WPCS.Area = Signed_Area(WPCS); }

void Remesh_Touch(int NUMEL_target) {
    Log_Write_Values("NUMEL_target", {double(NUMEL_target), WPCS.Area});
    // Uses the area as last stored and does not recompute it. Area 200000 gives sqrt(100) / 50 =
    // 0.2; with Density.BD = 5 the other bound is 0.1, and the touch distance becomes 0.1.
    WPCS.Touch = std::min(std::sqrt(std::max(WPCS.Area / 2000.0, 0.0)) / 5.0 / 10.0, Density.BD / 5.0 / 10.0);
    Log_Write_Values("touch", {WPCS.Touch});
    WPCS_V2_Update(1, WPCS.V2.nXYZ);
    WPCS_E2_Update(1, WPCS.E2.nEdge);
}

void Remesh_Mesh_And_Check(int& result) {
    result = 0;
    const double size = Density.BD;
    int status = 0;
    Looping_Mesh_Generate(size, status);
    // Leaves result at 0, which tells a run without a mesh from a degenerate one (-1).
    if (status != 1) return;
    Degeneracy_Test(result);
}

void Remesh_Result_Renumber() {
    // The work list goes on every path, a stop of the renumbering included.
    struct Release_Work {
        ~Release_Work() { Remesh_Node_Work.Free(); }
    } release;

    const int N = std::max(Looping.V2.nXYZ, 0);
    const int E = std::max(Looping.Q4.nFace, 0);
    Array_R8 nodes;
    Array_I4 quads;
    nodes.Resize(2 * N);
    quads.Resize(4 * E);
    Remesh_Node_Work.Resize(N);
    if (Looping.V2.XY.Count() < 2 * N || Looping.Q4.Face.Count() < 4 * E)
        Fatal_Stop("Remesh_Result_Renumber: mesh lists shorter than their counts");
    if (N > 0) Array_Copy_R8(Looping.V2.XY.At(1), nodes.At(1), 2 * N);
    if (E > 0) Array_Copy_I4(Looping.Q4.Face.At(1), quads.At(1), 4 * E);
    // With no nodes or no elements there is no graph to number, and the lists pass on in their old
    // order.
    if (N > 0 && E > 0) Renumber_Nodes(nodes.At(1), quads.At(1), Remesh_Node_Work.At(1), N, E, 2);

    E2D_Run& run = E2D.Die_Run;
    run.Node_Count = N;
    // Swapping exchanges the lists without copying; the die run's former ones end up in the locals
    // and go with them on return.
    run.Nodes.Swap(nodes);
    run.Quad_Count = E;
    run.Quads.Swap(quads);
}

std::string Remesh_Dump_Text(int& found) {
    std::string text;
    int free_edges = 0;
    const int nEdge = std::min(WPCS.E2.nEdge, WPCS.E2.Type.Count());
    // Codes 1 and 1001 both count; a deleted edge has a negative code, whose remainder is never 1.
    for (int e = 1; e <= nEdge; ++e)
        if (WPCS.E2.Type(e) % 1000 == 1) ++free_edges;
    text += Format_Int(free_edges, 10);
    text += "\r\n";

    const int start = Remesh_Stages_First_Live_Node(WPCS);
    found = start != 0 ? 1 : 0;
    if (start == 0) return text;
    int position = 0;
    Walk_Loop(WPCS, start, 2, [&](int k, int) {
        text += Format_Int(++position, 10);
        text += Format_Fixed(WPCS.V2.XY(2 * k - 1), 20, 11);
        text += Format_Fixed(WPCS.V2.XY(2 * k), 20, 11);
        text += "\r\n";
    });
    return text;
}

std::string Remesh_Dump_Write() {
    int found = 0;
    return Write_Log_Dump("remesh", Remesh_Dump_Text(found));
}

void Remesh_Dump(int& result) {
    result = 0;
    int found = 0;
    Write_Log_Dump("remesh", Remesh_Dump_Text(found));
    // WPCS decides whether the test runs, but what it measures is the mesh in Looping.
    if (found == 1) Degeneracy_Test(result);
}

void Remesh_Beep(int kind, int count) {
    if (kind < 1 || kind > 3) return;
    for (int i = 0; i < count; ++i) Hook_Beep();
}

void Remesh_Count_Check(int mode, int NUMEL_target, int& result) {
    (void)mode;
    (void)NUMEL_target;
    result = 0;
}
