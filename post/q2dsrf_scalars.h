// The per-variable section readers of a 2-D result: one value per workpiece node.
//
// Every reader is called as reader(unit, a, b): a the reals per node of its section, b the value
// of the node it shows (the step read gives both); b = 1 also sets the legend range of every
// workpiece body. They follow the frame of post/q2dsrf_values.h. Effective strain (N 18) is never
// shown below 0 and gives the Vickers hardness 84.9 * max(strain, 0)^0.4 + 120.8; its section must
// be there (an empty one is reported like a short one). Pressure (N 15), damage (N 12) and the
// porous-material values (NQ 11 to 14, with the NQ table read from the step's record table) show
// an empty section as an empty field without a message. Microstructure and minimum distance have
// no data in the file and show zeros.
#pragma once

#include "mesh/model_record.h"
#include "post/q2dsrf_records.h"

#include <cstdint>

void Q2DSRF_Read_Effective_Strain(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_Hardness(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_Pressure(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_Damage(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_Relative_Density(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_Volumetric_Strain_Rate(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_Volumetric_Strain(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_Crack_Possibility(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_Microstructure(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
void Q2DSRF_Read_Minimum_Distance(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
// Field code 5: the mesh alone, no values (R1.nVal 0, also while the Mother Ring is shown).
void Q2DSRF_Clear_Field(Q2DSRF_Unit& unit);
