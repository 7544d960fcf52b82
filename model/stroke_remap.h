// Stroke points between the two numberings of a 2-D die: the simulation files number a stroke point
// among the die's outline points, the project among the die model's nodes.
#pragma once

#include <cstdint>

// For every stage of PM2D.SCF whose stroke method names points, finds in PM2D.SIF's die list the die
// of that stage on the upper side (Side 1) numbered P1_Body and the die on the lower side numbered
// P2_Body (signs ignored) and renumbers P1_Node and P2_Node by nearest position in the x, y plane
// (on a tie the later point): direction -1 from outline points to model nodes (after reading),
// 1 from model nodes to outline points (before a save). A node outside its list, or an empty target
// list, gives 0. A stage whose dies are not found is left as it is.
void PM2D_Remap_Stroke_Points(const std::int32_t& direction);
