// Consistent orientation of the triangles of an STL model: seed and spread over a closed manifold
// surface, and the outward turn by the sign of the enclosed volume. Turning a triangle swaps its
// corners 1 and 3, its edge slots 1 and 2 (so that slot s again joins corner s to corner s + 1) and
// negates its normal. The model's topology (E2.Face, T3.Edge) must have been built.
#pragma once

#include <string_view>

#include "base/typed_array.h"
#include "mesh/stl_record.h"

// Finds the triangle at the model's extreme vertex in a direction ("+X", "+Y", "+Z", "-X", "-Y",
// "-Z"; any other text finds nothing) that faces that way most clearly, turns it to face the
// direction when it faces away, and flags it 1 in Orient_Flag (one entry per triangle, 0 for a
// triangle not yet reached). seed = its number, 0 when there is none: no vertex or triangle, no
// unflagged triangle with a normal at the extreme vertex, a triangle on an edge marked above 9000,
// or one seen edge-on (its projected area within a tenth of the squared merge tolerance).
void STL_Orient_Seed(STL_Model& model, Array_I1& Orient_Flag, std::string_view direction, int& seed);

// Carries the orientation of the seed (flag 1) across shared edges to every triangle reachable from
// it without a recursion: a neighbour running the same way along the shared edge is flagged 1, one
// running against it -1 (to be turned). A neighbour that does not hold the shared edge's corners is
// flagged 1 and not spread from. Turns nothing itself. Nothing happens when the seed is not a
// triangle number or its flag is 0. Progress shows the percentage of triangles reached.
void STL_Orient_Spread(const STL_Model& model, Array_I1& Orient_Flag, int seed);

// Seed and spread for one model: tries the directions "+Y", "+Z", "+X", "-Y", "-Z", "-X" for a
// seed, spreads from it and turns every triangle marked -1. Nothing turns when no seed is found, and
// nothing happens to a model with non-manifold or open edges, or without vertices or triangles.
void STL_Orient_Model(STL_Model& model);
// The same for a model just compacted, given what STL_Compact returned: whether the first two
// triangles on each edge run it in opposite directions. The result is the same; the compaction's
// finding spares the check of every triangle's neighbours.
void STL_Orient_Model(STL_Model& model, bool sides_opposite);

// Turns every triangle (T3.Type 0 or more) of the model and negates Volume when the volume is
// negative: the surface then faces inwards. Models with non-manifold or open edges, or without
// vertices or triangles, are left as they are.
void STL_Orient_By_Volume(STL_Model& model);
