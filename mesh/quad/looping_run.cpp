#include "mesh/quad/looping_run.h"

#include <new>
#include <string>

#include "mesh/looping_records.h"
#include "mesh/quad/looping_build.h"
#include "mesh/quad/looping_numerics.h"
#include "mesh/quad/looping_setup.h"
#include "mesh/quad/looping_topology.h"
#include "mesh/quad/looping_untangle.h"
#include "mesh/quad/quad_mesh_measure.h"
#include "platform/fatal.h"
#include "platform/log.h"

namespace {

int Fail(const std::string& reason) {
    Log_Write("Looping_Run_Construction: " + reason);
    Looping_Clear(Looping);
    return 0;
}

} // namespace

int Looping_Run_Construction() {
    try {
        if (Looping_Load_Boundary() != 1) return Fail("boundary refused");
        Density_At_Nodes(1, Looping.V2.nXYZ);
        Extent_Edge(1, Looping.E2.nEdge);
        int status = 1;
        Looping_Build_Loops(status);
        if (status != 1) return Fail("a loop was left unsplit");
        Looping_Topology(Looping);
        Density_At_Nodes(1, Looping.V2.nXYZ);
        Extent_Edge(1, Looping.E2.nEdge);
        Extent_Area(1, Looping.Q4.nFace);
        // Flat corners where a chain point lies on its straight cut are the smoothing's to move; a
        // quadrilateral that turns the wrong way is repaired here or the construction fails.
        if (Quad_Mesh_Measure_Looping().Inverted > 0) {
            Looping_Untangle();
            if (Quad_Mesh_Measure_Looping().Inverted > 0) return Fail("an inverted quadrilateral is left");
        }
        return 1;
    } catch (const Fatal_Stop_Error& stop) {
        return Fail(stop.what());
    } catch (const std::bad_alloc&) {
        return Fail("out of memory");
    }
}
