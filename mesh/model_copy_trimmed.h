// Copying a body into a project array at exactly its used size: every mesh and profile group is
// copied over its used count only, so the copy carries no spare room, no per-node result values and
// no hexahedra.
#pragma once

#include "mesh/model_record.h"

// Copies the header (frame and grid settings, Model.Kind among them; the header flag stays the
// destination's), every group's used count and its lists at exactly stride x count elements (a group
// with count 0 or less is released), the DXF profile fields at their own counts, and the name,
// display attributes, colour, range, volume and surface counters. The destination's lists are replaced
// whole: its kept counts become the used counts, its per-node result values and hexahedra are
// released (counts 0). A source list shorter than its count calls for gives what it holds and the
// rest is 0. Copying a record onto itself changes nothing.
void Model_Copy_Trimmed(const Model& source, Model& destination);
