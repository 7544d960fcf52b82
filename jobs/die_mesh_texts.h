// The texts of the die mesh generation and of the springback case's workpiece in the five
// user-interface languages. One row per text; a
// language without a version of its own shows the English text. "%k" places are filled by the
// caller.
#pragma once

#include "mesh/quad/remesh_failure.h"

#include <initializer_list>
#include <string>
#include <string_view>

enum Die_Mesh_Text_Id : int {
    DIE_MESH_TEXT_EXTRACT,                 // progress caption while the die is read from the result
    DIE_MESH_TEXT_MESHING,                 // progress caption while the die is meshed
    DIE_MESH_TEXT_NO_RESULT,               // %1 the result path
    DIE_MESH_TEXT_STEP_RANGE,              // %1 and %2 the positions, %3 the number of steps offered
    DIE_MESH_TEXT_NOT_GENERATED,           // %1 why
    DIE_MESH_TEXT_UNSOUND_AT,              // %1 the place (DIE_MESH_TEXT_PLACE)
    DIE_MESH_TEXT_PLACE,                   // %1 .. %2 the x range, %3 .. %4 the y range
    DIE_MESH_TEXT_SPRINGBACK_NO_RESULT,    // %1 the result path
    DIE_MESH_TEXT_SPRINGBACK_NO_WORKPIECE, // %1 the step, %2 the result path
    DIE_MESH_TEXT_SPRINGBACK_UNREADABLE,   // %1 why (the malformed-file text)
    DIE_MESH_TEXT_SPRINGBACK_NODE,         // %1 the step, %2 the node
    DIE_MESH_TEXT_SPRINGBACK_ELEMENT,      // %1 the step, %2 the element, %3 its node, %4 the node count
    // why the remeshing made no mesh (Remesh_Failure_Kind)
    DIE_MESH_TEXT_EMPTY_BOUNDARY,
    DIE_MESH_TEXT_TARGET_BELOW_ONE,
    DIE_MESH_TEXT_TARGET_ABOVE_LIMIT, // %1 the most elements
    DIE_MESH_TEXT_AREA_NOT_POSITIVE,
    DIE_MESH_TEXT_AREA_TOO_SMALL,        // %1 the area, %2 the extent
    DIE_MESH_TEXT_COORDINATE_NOT_FINITE, // %1 the node
    DIE_MESH_TEXT_BOUNDARY_LISTS_SHORT,
    DIE_MESH_TEXT_REPAIR_CHANGED_NOTHING,
    DIE_MESH_TEXT_ATTEMPTS_EXHAUSTED, // %1 the attempts
    DIE_MESH_TEXT_INTERNAL_CHECK,     // %1 the check's own text
    DIE_MESH_TEXT_COUNT
};

// The text in the current language with its places filled.
std::string Die_Mesh_Text(Die_Mesh_Text_Id id, std::initializer_list<std::string_view> arguments = {});

// The box of a place of the die, "x 1 to 2, y 3 to 4", in the current language.
std::string Die_Mesh_Place_Text(double x_min, double x_max, double y_min, double y_max);

// Why the remeshing made no mesh, in the current language; empty for None.
std::string Die_Mesh_Failure_Text(const Remesh_Failure& failure);
