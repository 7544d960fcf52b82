// The outline of a 2-D profile as DXF entities, for writing a model to a DXF file: the export commands
// call DXF_Add_Model_Points once per exported model and then write the DXF record.
#pragma once

#include "mesh/model_record.h"
#include "model/dxf/dxf_module.h"

// Appends the outline of the model's corner list (Corner = Line.Line_Val: x, y, rounding radius per
// corner, in loop order, the first not repeated; nCorner = Line.nLine) to the record as LINE and ARC
// entities in the plane z = 0 with the normal (0, 0, 1), in outline order from corner 1. A corner whose
// radius is at least 1e-4 times the profile size (half the sum of the width and height of the model's
// Range box) becomes a tangent arc between its two edges; a corner without one, or whose edges admit
// no tangent arc (they run on in one line or double back), stays sharp. Points closer than
// max(1e-4, 1e-6 size) count as one: a sharp corner there adds no line. The new lines and arcs also
// become one closed loop of the record (DXF.PLine: its members in outline order, an arc run clockwise
// negative), which the writer writes as a closed polyline. The record's lines, arcs and loops stay in
// front of the new ones with their marks, the new marks are 0; its layers, points and circles are
// dropped. A model without corners leaves the record unchanged.
void DXF_Add_Model_Points(const Model& model, DXF_Record& dxf);
