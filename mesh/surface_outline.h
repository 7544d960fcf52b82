// The outline pass that STL models (single precision) and Bulk Data surfaces (double precision)
// share: the dihedral angle of every active edge, the model's own feature angle, the outline edges
// (type 2) and the defects (open edges 9003, edges of triangles without a normal 9002), counted in
// the record's nOpen and nNull. `warning` starts the log line written for every open edge.
#pragma once

#include "mesh/bdf_record.h"
#include "mesh/stl_record.h"

void Surface_Outline(STL_Model& model, const char* warning);
void Surface_Outline(BDF_Record& model, const char* warning);
