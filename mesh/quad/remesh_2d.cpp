/*
 * Runs the whole remeshing of the die: it builds the working boundary, calibrates and cleans it,
 * then alternates meshing attempts and boundary repairs until a mesh is accepted or the run gives
 * up. The stages pass no data as arguments but work on shared global records, chiefly WPCS for the
 * boundary and Looping for the mesh, so their order matters. Failures arrive either as a returned
 * Remesh_Failure or as an exception, and both end in one routine that sets the outputs, logs and
 * dumps. A scope object empties the records on the way out, after that dump.
 */
#include "mesh/quad/remesh_2d.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "mesh/analysis_records.h"
#include "mesh/bucket_grid.h"
#include "mesh/curve_list.h"
#include "mesh/density_regions.h"
#include "mesh/looping_records.h"
#include "mesh/quad/remesh_boundary.h"
#include "mesh/quad/remesh_clean.h"
#include "mesh/quad/remesh_curves.h"
#include "mesh/quad/remesh_pliant_driver.h"
#include "mesh/quad/remesh_quadtree.h"
#include "mesh/quad/remesh_stages.h"
#include "mesh/quadtree.h"
#include "platform/fatal.h"
#include "platform/hooks.h"
#include "platform/log.h"

namespace {

// Empties every work record of the run; Density keeps its base size.
void Release_Work_Records() {
    Remesh_Node_Work.Free();
    WPCS_Clear(WPCS);
    Looping_Clear(Looping);
    Candidate_Clear(Candidate);
    Qtree_Free(Qtree);
    CL_Free(CL);
    Bucket_Clear(Bucket);
    Density_Clear(Density);
}

// Releases the work records when the run ends, however it ends.
struct Work_Records_Scope {
    Work_Records_Scope() = default;
    ~Work_Records_Scope() { Release_Work_Records(); }
    // Copying is ruled out because each copy's destructor would empty the global records again,
    // possibly in the middle of a run.
    Work_Records_Scope(const Work_Records_Scope&) = delete;
    Work_Records_Scope& operator=(const Work_Records_Scope&) = delete;
};

// What a repair may change of the working boundary: counts, codes, links and positions.
struct Boundary_Copy {
    int nXYZ = 0, nEdge = 0;
    std::vector<std::int32_t> Node_Type, Node_Link, Edge_Type, Edge_Ends;
    std::vector<double> XY;

    static Boundary_Copy Take() {
        Boundary_Copy c;
        const WPCS_V2_Group& v = WPCS.V2;
        const WPCS_E2_Group& e = WPCS.E2;
        c.nXYZ = v.nXYZ;
        c.nEdge = e.nEdge;
        // Only the slots in use are copied, two values per node for links and positions, so
        // leftovers beyond the counts cannot make two copies differ.
        if (v.nXYZ > 0) {
            c.Node_Type.assign(v.Type.begin(), v.Type.begin() + v.nXYZ);
            c.Node_Link.assign(v.Node.begin(), v.Node.begin() + 2 * v.nXYZ);
            c.XY.assign(v.XY.begin(), v.XY.begin() + 2 * v.nXYZ);
        }
        if (e.nEdge > 0) {
            c.Edge_Type.assign(e.Type.begin(), e.Type.begin() + e.nEdge);
            c.Edge_Ends.assign(e.Edge.begin(), e.Edge.begin() + 2 * e.nEdge);
        }
        return c;
    }
    // Positions are compared exactly, without tolerance: a node moved by the smallest amount
    // already counts as a change.
    bool operator==(const Boundary_Copy&) const = default;
};

// Untangling and cleaning, repeated while the untangling changes something.
void Untangle_And_Clean() {
    int changed = 0;
    // Cleaning follows each pass, including the last one that changed nothing, so the boundary is
    // left cleaned in every case.
    do {
        Remesh_Untangle(changed);
        Remesh_Clean();
    } while (changed == 1);
}

// Shaving and cleaning, repeated while the shaving changes something.
void Shave_And_Clean() {
    int changed = 0;
    do {
        Remesh_Shaving(changed);
        Remesh_Clean();
    } while (changed == 1);
}

// The meshing cycle up to an accepted mesh in Looping. Returns why it gave up, None on success.
Remesh_Failure Meshing_Cycle() {
    for (int cycle = 1; cycle <= REMESH_CYCLE_MAX; ++cycle) {
        Curve_Gen_Driver();
        Pliant_E2_Remesh(0);
        // Each quadrilateral has four sides and interior sides are shared by two, so a boundary
        // with an odd number of edges cannot be filled. The parity is therefore settled last
        // before the mesher.
        Remesh_Even_Boundary();
        int result = 0;
        Remesh_Mesh_And_Check(result);
        if (result == 1) return {};

        // The copy is taken after the curve and redistribution steps, so the comparison below sees
        // the repair's changes alone.
        const Boundary_Copy before = Boundary_Copy::Take();
        if (result == 0) {
            Shave_And_Clean();
        } else {
            Remesh_Mark_Degenerate();
            Untangle_And_Clean();
        }
        if (Boundary_Copy::Take() == before) return {Remesh_Failure_Kind::Repair_Changed_Nothing};
    }
    return {Remesh_Failure_Kind::Attempts_Exhausted, REMESH_CYCLE_MAX};
}

void Remesh_2d_Fail(Remesh_Failure why, bool dump, int& status, Remesh_Failure& failure) {
    status = 0;
    failure = std::move(why);
    // The text is made from failure, since why has been moved from by now.
    Log_Write("Remesh_2D failed: " + Remesh_Failure_Log_Text(failure));
    if (dump) Remesh_Dump_Write();
}

} // namespace

void Remesh_2D(int NUMEL_target, int& status, Remesh_Failure& failure) {
    status = 0;
    failure = {};
    const Busy_Mark busy;
    // Declared after busy and therefore destroyed before it: the records are emptied while the
    // window is still marked busy. It also outlives the handlers below, whose dump needs the
    // records.
    const Work_Records_Scope release;

    if (DIE2.Mesh.nMesh <= 0) {
        Remesh_2d_Fail({Remesh_Failure_Kind::Empty_Boundary}, false, status, failure);
        return;
    }
    try {
        WPCS_Fill_From_DIES(DIE2, WPCS);
        Qtree_Density(NUMEL_target);
        DIES_Clean();
        Remesh_Touch(NUMEL_target);
        Untangle_And_Clean();
        Remesh_Failure why = Meshing_Cycle();
        if (why.Kind != Remesh_Failure_Kind::None) {
            Remesh_2d_Fail(std::move(why), true, status, failure);
            return;
        }
        // This stands inside the try block so that a stop during the renumbering is reported like
        // one in the meshing.
        Remesh_Result_Renumber();
    } catch (const Remesh_Stop_Error& stop) {
        Remesh_2d_Fail(stop.Failure, true, status, failure);
        return;
    } catch (const Fatal_Stop_Error& stop) {
        Remesh_2d_Fail({Remesh_Failure_Kind::Internal_Check, 0, 0, 0, stop.what()}, true, status, failure);
        return;
    }
    Log_Write_Values("NUMEL, NUMEL_target", {double(E2D.Die_Run.Quad_Count), double(NUMEL_target)});
    // Status stays 0 until this point, so no earlier exit can report success.
    status = 1;
}
