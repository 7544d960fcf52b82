// The last mirror copy of a three-dimensional flow-line result: the mirror display shows the stored
// sector c times around the mirror axis, and the flow lines of the far copy are the stored points
// reflected c - 1 times, the first time about a symmetry plane (symmetry model 2 of PST.SYMM, or 1
// while the copies are flipped or there is one model; the plane through its first node with its first
// triangle normal), each next time about that plane turned one copy (PST.Mirror.Angl degrees, the
// other way while flipped) about the mirror axis PST.Mirror.P. The flow-line faces' normals are turned
// with them. The screen and the drawing export place the copy the same way. No GL.
#pragma once

#include "mesh/model_record.h"

#include <vector>

// Flow-line faces of PST.Flow3D whose facing flag (Tria_Flag) and normal (Tria_Real) are both held.
int Flow3D_Face_Count();

// Symmetry model k of PST.SYMM when it holds a first node and a first triangle normal, else nullptr.
const Model* Flow3D_Symmetry_Model(int k);

// Fills `points` (3 per point) with the np points at xyz and `normals` with the first `faces` face
// normals of PST.Flow3D, then reflects both `copies` - 1 times as above. False, with nothing
// reflected, when the symmetry model to start from holds no plane: the copy is then left out.
bool Flow3D_Last_Copy(const double* xyz, int np, int faces, int copies, std::vector<double>& points,
                      std::vector<double>& normals);
