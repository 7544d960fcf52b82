// The header and coordinate section of a step and the workpiece body built from it, with its deformed
// shape.
#pragma once

#include "mesh/model_record.h"
#include "post/q3dsrf_file.h"

#include <cstdint>
#include <string_view>
#include <vector>

// Reads the counts, coordinates, connectivity and node lists of the current step and builds the
// workpiece body. A count below zero or a coordinate that is not a finite number refuses the step
// with the malformed-file box (once per file), the bodies held left as they are.
void Q3DSRF_Read_Header_Coordinates(Q3DSRF_Unit& unit);
// Builds the one workpiece body of the step from the mesh read; a coordinate that is not a finite
// number refuses it as the reader does.
void PST_Build_WPCS_Body(const std::vector<double>& xyz, const std::vector<std::int32_t>& cells,
                         const std::vector<std::int32_t>& node_flags,
                         const std::vector<std::int32_t>& node_codes, std::int32_t n, std::int32_t e,
                         std::int32_t element_type, Q3DSRF_Unit& unit);
// Turns every face of a closed body the other way round (corners after the first reversed, edge slots
// with them, normals negated) when the faces enclose a negative volume, so that the normals point
// outward.
void Q3DSRF_Orient_Outward(Model& b);
// True when the body has faces and edges and every edge in use (E2.Type above 0) has a face on both
// sides: a closed surface, whose volume sign tells its orientation.
bool Result_Body_Closed(const Model& b);
// Whether the counts of the loaded step that the workpiece reader takes are 0 or more: false with
// Fault naming the step, the count and its value.
bool Q3DSRF_Step_Counts_Readable(Q3DSRF_Unit& unit);
// Checks the loaded step before any of its bodies is read: its counts, the workpiece coordinates and
// the die coordinates (Q3DSRF_Die_Coordinates_Finite). False with Fault set when one is refused, so
// that the step is refused whole and the bodies held stay as they are.
bool Q3DSRF_Step_Bodies_Readable(Q3DSRF_Unit& unit);
// Moves the workpiece nodes by the step's displacements while the deformed shape is shown; a
// component of a displacement turned into global axes that is no number (NaN, an infinity) counts
// as 0.
void Q3DSRF_Read_Displacement(Q3DSRF_Unit& unit, std::int32_t a, std::int32_t r);
