// STL writers and the export of a body into the STL module record.
#pragma once

#include "mesh/model_record.h"
#include "mesh/stl_record.h"

#include <cstdint>
#include <string>
#include <string_view>

// Append every model of the STL record to `file` as text STL (lines ending in CR LF, numbers in
// 15-character fields such as "  1.234568E+003") or as binary STL (little-endian: the 80-byte
// header, then per model its triangle count and 50-byte facets). The text writer counts one row
// per line, the binary writer one for the header and one per model. A normal or corner value that is
// not finite (no reader takes it) refuses the record: the row counter is negated at its line (binary:
// at its model's count) and STL_Refusal_Detail names the facet and the value.
void STL_Write_Ascii(std::string& file, std::int32_t& row);
void STL_Write_Binary(std::string& file, std::int32_t& row);

// One value as the text writer writes it: 15 characters, right-aligned, "d.ddddddE+ddd".
std::string STL_Format_Real(double value);

// Fills `record` with one model copied from `source`: every vertex, the triangles in use with their
// normals, and the header "QUELM_2014_SP0 STL File: " with the name (up to its first zero character,
// cut to 54 bytes at a character boundary, line ends made blanks). The workspace form also releases
// the model's edge lists.
void Model_To_STL_Export(std::string_view name, const Model& source, STL_Record& record);
void WSP_Model_To_STL_Export(std::string_view name, const Model& source, STL_Record& record);
