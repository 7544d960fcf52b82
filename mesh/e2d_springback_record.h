// The springback file record of E2D (E2D.Spring_Run): what the 2-D springback input file (e2dsif)
// carries to the elastic solver: two header values (Reference_X, Reference_Y), the nodes (Node_Count,
// Nodes: x, y per node), the eleven material constants (Young_Modulus, Poisson_Ratio,
// Thermal_Expansion, Material_Factor_1, Material_Factor_2, Material_Value) and the quadrilaterals
// (Quad_Count, Quads: four node numbers each).
#pragma once

#include "mesh/analysis_records.h"
#include "mesh/model_record.h"

// Fills the springback file record of `run` from the analysed 2-D workpiece body (its vertices and
// its quadrilaterals in use, vertex numbers kept) and the elastic constants of the run's settings:
// Young's modulus, Poisson's ratio, thermal expansion and the first two material factors; the six
// further material values 0. The header values are 0: the workpiece lies in the result's own frame.
// False, with the record emptied, when a quadrilateral names a vertex the body does not have.
bool E2D_Springback_Fill_Record(E2D_Run& run, const Model& workpiece);
