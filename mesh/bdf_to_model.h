// The derived mesh of the Bulk Data module turned into one workspace body: vertices, edges,
// triangles and, where the file has them, tetrahedra, copied up to their used counts, with the import
// defaults of a new body and the colour of its place in the workspace. The mesh comes ready from the
// topology step; nothing is computed here.
#pragma once

#include "mesh/bdf_record.h"
#include "mesh/model_record.h"

#include <cstdint>

// Fills `model` (a new record, as the workspace's resize gives it) from the mesh groups of `bdf`:
// kind 6 when it has tetrahedra, else 5; dimension 3; the import defaults; the V3, E2, T3 and T4
// groups; range, volume and counters. `index` is the body's position (from 1) in the workspace's
// body array and chooses its colour. A group whose count is 0 or less gets no lists. The name is left
// blank with flag 0 for the caller. A source list shorter than its count stops the conversion
// (Fatal_Stop) before the record is touched.
void BDF_To_Model(const BDF_Record& bdf, Model& model, std::int32_t index);
