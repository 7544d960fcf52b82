// The header and coordinate section of a step and the workpiece body built from it, with its deformed
// shape.
#pragma once

#include "mesh/model_record.h"
#include "post/q3dsrf_file.h"

#include <cstdint>
#include <string_view>
#include <vector>

// Reads the counts, coordinates, connectivity and node lists of the current step and builds the
// workpiece body.
void Q3DSRF_Read_Header_Coordinates(Q3DSRF_Unit& unit);
// Builds the one workpiece body of the step from the mesh read.
void PST_Build_WPCS_Body(const std::vector<double>& xyz, const std::vector<std::int32_t>& cells,
                         const std::vector<std::int32_t>& node_flags,
                         const std::vector<std::int32_t>& node_codes, std::int32_t n, std::int32_t e,
                         std::int32_t element_type, Q3DSRF_Unit& unit);
// Turns every face of a closed body the other way round (corners after the first reversed, normals
// negated) when the faces enclose a negative volume, so that the normals point outward.
void Q3DSRF_Orient_Outward(Model& b);
// Moves the workpiece nodes by the step's displacements while the deformed shape is shown.
void Q3DSRF_Read_Displacement(Q3DSRF_Unit& unit, std::int32_t a, std::int32_t r);
