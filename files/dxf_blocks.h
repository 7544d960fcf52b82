// Block references of a DXF drawing: the INSERT entities of the ENTITIES section and their expansion
// into ordinary entities of the DXF record.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "files/dxf_file.h"

// Reads one INSERT, entered right after its entity name, up to the next group 0 (stepped back over).
// Keeps the block name (2) and the ten values: insertion point (10, 20, 30), scale factors (41, 42,
// 43; 0 when not given), rotation in degrees (50) and extrusion direction (210, 220, 230; default
// 0, 0, 1). An insert of an anonymous dimension or hatch block ("*D", "*X") or without a block name
// is not stored. The insert list grows as needed.
void DXF_Read_Insert(DXF_File& file, std::string& text, std::int32_t& row);

// For every stored insert: scans the file from its first line for the definition of its block and
// expands it with DXF_Expand_Block. Nothing when row is negative, mode is not "R" or no insert is
// stored. Afterwards row counts the lines of the last scan, or is negative after a failure.
void DXF_Expand_Inserts(DXF_File& file, std::string& text, std::int32_t& row, std::string_view mode);

// Called by the scan at a line (in text) that begins with "BLOCK". Reads the block definition that
// follows up to its ENDBLK; when its name is the block name of insert k and its layer is on, its
// entities go to the entity readers and what they added (points, lines, arcs, circles, polylines as
// lines and arcs, spline control points) is placed by insert k: the block's base point removed,
// scaled (a factor of magnitude below EPS_R8 counts as 1), rotated about the extrusion direction
// through the insertion point and moved to it; done is then 1, else 0. A definition that ends without
// ENDBLK adds nothing. Nested inserts inside a block are not expanded.
void DXF_Expand_Block(DXF_File& file, std::string& text, std::int32_t k, std::int32_t& row,
                      std::int32_t& done);
