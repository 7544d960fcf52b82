/*
 * Turns a failure record into its English log line and ends the remeshing with it. Remesh_Stop
 * builds the exception first, whose constructor gets its text from Remesh_Failure_Log_Text, then
 * logs that same text and throws, so the log and what() agree.
 */
#include "mesh/quad/remesh_failure.h"

#include "platform/log.h"
#include "platform/number_text.h"

std::string Remesh_Failure_Log_Text(const Remesh_Failure& f) {
    switch (f.Kind) {
    case Remesh_Failure_Kind::None:
        return {};
    case Remesh_Failure_Kind::Empty_Boundary:
        return "The die boundary is empty.";
    case Remesh_Failure_Kind::Target_Below_One:
        return "Qtree_Density: number of elements below 1";
    case Remesh_Failure_Kind::Target_Above_Limit:
        // Count has a different meaning for each kind: here the limit, further down a node number
        // or the number of attempts.
        return "Qtree_Density: number of elements above " + std::to_string(f.Count);
    case Remesh_Failure_Kind::Area_Not_Positive:
        return "Qtree_Density: die area not positive";
    case Remesh_Failure_Kind::Area_Too_Small:
        return "Qtree_Density: die area " + Format_Shortest(f.Area) + " too small for its extent " +
               Format_Shortest(f.Extent);
    case Remesh_Failure_Kind::Coordinate_Not_Finite:
        return "Qtree_Density: die boundary coordinate not finite at node " + std::to_string(f.Count);
    case Remesh_Failure_Kind::Boundary_Lists_Short:
        return "Qtree_Density: die boundary lists shorter than nMesh";
    case Remesh_Failure_Kind::Repair_Changed_Nothing:
        return "The die boundary could not be meshed: repairing it after a failed attempt changed nothing.";
    case Remesh_Failure_Kind::Attempts_Exhausted:
        return "The die boundary could not be meshed in " + std::to_string(f.Count) + " attempts.";
    case Remesh_Failure_Kind::Internal_Check:
        return f.Check;
    }
    // Reached only by a Kind value outside the enumerators; it falls back on the check text.
    return f.Check;
}

void Remesh_Stop(Remesh_Failure failure) {
    Remesh_Stop_Error error(std::move(failure));
    // Logged before the throw, so the reason is on record even if a caller handles the exception
    // silently.
    Log_Write(std::string(" ") + error.what());
    throw error;
}
