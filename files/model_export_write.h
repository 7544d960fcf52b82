// The file side of the model export: writes one body through the STL, Bulk Data or DXF module record
// and empties that record again. The program installs it as the writer of Model_Export_Command
// (model/bodies/model_export.h).
#pragma once

#include "mesh/model_record.h"

#include <cstdint>
#include <string>
#include <string_view>

// Kind 11 (3-D): filter 1 text STL, 2 binary STL (header "QUELM_2014_SP0 STL File: " and the label),
// any other Bulk Data with large-field cards. Kind 12 (2-D): DXF with the body's outline: a profile
// (Kind 4) with a corner list as its lines and arcs (DXF_Add_Model_Points), any other body as the
// boundary lines of Model_To_DXF. Failures are shown by the file routines; returns true when the file
// was written.
bool Model_Export_Write_File(const Model& model, std::string_view label, std::int32_t kind,
                             std::int32_t filter, const std::string& path);
