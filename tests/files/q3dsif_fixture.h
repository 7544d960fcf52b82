// Test support for the 3-D simulation information file: small models, field-by-field comparison,
// and reading or writing through the file routines.
#pragma once

#include "model/records/process_settings.h"

#include <cstdint>
#include <initializer_list>
#include <string>

namespace q3dsif_test {

Array_R8 R8(std::initializer_list<double> v);
Array_I4 I4(std::initializer_list<std::int32_t> v);

// A small rigid surface: 4 nodes, a triangle and a quadrilateral, offset by `shift` in x.
void Tiny_Surface(double shift, std::int32_t& n_node, std::int32_t& n_elem, Array_R8& xyz, Array_I4& conn);

// A model holding one record of everything the file carries: six workpieces (kinds 1 to 6, a list),
// a coupled run with both material tables, eight dies with flash (nDie -8: press kinds 1, 2, -2, 3,
// 4, 102, 0 and 12; die kinds 16 with a table, 17, 3, 1) and two symmetry planes (press kinds 1
// and 2). Only fields that the file carries are set, except where a test says otherwise.
PM3D_SIF Sample_SIF();

// Field-by-field comparison (gtest expectations, each naming the field).
void Expect_Same(const PM3D_SIF& expected, const PM3D_SIF& actual);

// PM3D.SIF written with Q3DSIF_Write, as text; `row` gets the writer's row counter.
std::string Write_Text(const PM3D_SIF& sif, std::int32_t* row = nullptr);

// A file in the temporary folder with the given text; its path.
std::string Temp_File(const std::string& name, const std::string& text);

// Lines joined with CR LF, each followed by one.
std::string Lines(std::initializer_list<const char*> lines);

} // namespace q3dsif_test
