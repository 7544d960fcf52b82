// Node coordinates of the result readers' bodies: a coordinate that is not a finite number cannot be
// drawn, measured or turned, so the step that holds it is refused whole, naming the step, the body
// and the node.
#pragma once

#include <cstdint>
#include <string>

// The first node (from 1) of `count` nodes of `dims` coordinates each whose coordinates are not all
// finite numbers; 0 when every one is.
std::int64_t Result_First_Non_Finite_Node(const double* xyz, std::int64_t count, int dims);
// The name of a body in the user's language: kind 0 the workpiece, 1 upper die `number`, 2 lower die
// `number`, 3 symmetry surface `number` (as the die legend names it).
std::string Result_Body_Name(int kind, std::int32_t number);
// The refusal of a step whose node `node` of `body` has a coordinate that is not a finite number.
std::string Result_Node_Not_Finite_Text(std::int32_t step, const std::string& body, std::int64_t node);
