// The two copies of a body's surface between a project or workspace model and the single model of
// the DXF profile editing: into the editing slot before an automatic profile edit, and back into the
// model the edit started from once it is applied.
#pragma once

#include "mesh/model_record.h"

// Neither copy is a whole record copy. Both leave the destination's name, name flag, display word,
// hatch, header flag, result values, DXF profile fields and the lists of its quadrilaterals,
// tetrahedra and hexahedra as they were (those three counts and the result counts become 0); both
// reset the reference points, the shape sizes and the frame (identity axes at the origin), copy kind,
// layer exponent, tag and dimension, copy the vertex, edge and triangle lists at the source lists'
// whole lengths with every item and facing flag cleared (a group the source has no items of is
// released), copy the profile point list (released when the source has no points), release the loop
// lists and copy the label word, colour, range, volume, reference length and surface counters.
// A destination list that already has the length asked for keeps its storage. Source and
// destination are different records.

// Into the editing slot: the mesh counts arrive as 0 (the editing rebuilds the mesh from the profile
// points) and all nine grid settings are the source's.
void Model_Copy_To_Edit(const Model& source, Model& destination);

// Back from the editing slot: the mesh counts are the source's, and of the grid settings only the
// die's two element counts are taken; the model keeps its own grid mode and automatic grid counts.
void Model_Copy_From_Edit(const Model& source, Model& destination);
