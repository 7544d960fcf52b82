// STL writers and the export of a body into the STL module record.
#pragma once

#include "mesh/model_record.h"
#include "mesh/stl_record.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Append every model of the STL record to `file` as text STL (lines ending in CR LF, numbers in
// 15-character fields such as "  1.234568E+003") or as binary STL (little-endian: the 80-byte
// header, one count of the facets of every model, then the 50-byte facets of the models in turn,
// so that several models still make one standard file). The text writer counts one row per line,
// the binary writer one for the header and one per model. A normal or corner value that is
// not finite (no reader takes it) refuses the record: the row counter is negated at its line (binary:
// at its model's count) and STL_Refusal_Detail names the facet and the value.
void STL_Write_Ascii(std::string& file, std::int32_t& row);
void STL_Write_Binary(std::string& file, std::int32_t& row);

// The pieces of a binary STL file, shared by every binary writer: the 80-byte header, the facet
// count of the whole file (4 bytes) and the facets of 50 bytes each, little-endian.
constexpr std::size_t STL_BINARY_HEADER_SIZE = 80;
constexpr std::size_t STL_BINARY_FACET_SIZE = 50;
// Writes `count` as 4 bytes at p.
void STL_Put_Facet_Count(char* p, std::uint32_t count);
// Writes one facet at p: the normal, the corners a, b and c (three floats each) and the attribute 0.
void STL_Put_Facet(char* p, const float* normal, const float* a, const float* b, const float* c);

// Appends `value` right-aligned in `width` characters as "d.<digits>E+ddd": one digit before the
// point, `digits` after it, the exponent's sign and at least three digits; -0 is written as 0. The
// text writer's fields are digits 6, width 15.
void STL_Append_Real(std::string& out, double value, int digits, std::size_t width);

// One value as the text writer writes it: 15 characters, right-aligned, "d.ddddddE+ddd".
std::string STL_Format_Real(double value);

// Fills `record` with one model copied from `source`: every vertex, the triangles in use with their
// normals, and the header "QUELM_2014_SP0 STL File: " with the name (up to its first zero character,
// cut to 54 bytes at a character boundary, line ends made blanks). The workspace form also releases
// the model's edge lists.
void Model_To_STL_Export(std::string_view name, const Model& source, STL_Record& record);
void WSP_Model_To_STL_Export(std::string_view name, const Model& source, STL_Record& record);
