// Why the 2-D remeshing of a die made no mesh: a kind with the numbers it names, so that the caller
// words it for the user in the interface language and the log keeps one English line for it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/fatal.h"

enum class Remesh_Failure_Kind : int {
    None,
    Empty_Boundary,         // the die boundary has no nodes
    Target_Below_One,       // fewer than one element asked for
    Target_Above_Limit,     // Count: the most elements the mesher makes
    Area_Not_Positive,      // the die's area is no positive number (or the boundary has under three nodes)
    Area_Too_Small,         // Area, Extent: the area tiny against the square of the extent
    Coordinate_Not_Finite,  // Count: the boundary node (from 1)
    Boundary_Lists_Short,   // the boundary's lists hold fewer entries than its count
    Repair_Changed_Nothing, // a repair after a failed attempt left the boundary as it was
    Attempts_Exhausted,     // Count: the attempts made
    Internal_Check,         // Check: the text of an internal consistency check that stopped the run
};

struct Remesh_Failure {
    Remesh_Failure() = default;
    Remesh_Failure(Remesh_Failure_Kind kind, std::int64_t count = 0, double area = 0, double extent = 0,
                   std::string check = {})
        : Kind(kind), Count(count), Area(area), Extent(extent), Check(std::move(check)) {}

    Remesh_Failure_Kind Kind = Remesh_Failure_Kind::None;
    std::int64_t Count = 0;
    double Area = 0, Extent = 0;
    std::string Check;
};

// The failure as the log and the developer tools name it ("Qtree_Density: die area not positive",
// "The die boundary is empty."); empty for None.
std::string Remesh_Failure_Log_Text(const Remesh_Failure& failure);

// A stop of the remeshing whose reason the user can act on; what() is the log text.
class Remesh_Stop_Error : public Fatal_Stop_Error {
public:
    explicit Remesh_Stop_Error(Remesh_Failure failure)
        : Fatal_Stop_Error(Remesh_Failure_Log_Text(failure)), Failure(std::move(failure)) {}
    Remesh_Failure Failure;
};

// Logs the failure's text as Fatal_Stop does and throws Remesh_Stop_Error.
[[noreturn]] void Remesh_Stop(Remesh_Failure failure);
