// Label steps of project-tree entries that show a material or an automatically shaped workpiece:
// they compose an entry's label (and confirm its kind) from a record, keeping its ordinal.
#pragma once

#include "model/records/project_tree_items.h"

#include <cstdint>
#include <string>

// True for the material models whose tree items take the second kind of their pair (51 or 53):
// -2, 2, 5, 6, 7, 9 and 16.
bool PRJ_Material_Model_Alt(std::int32_t model);

// Sets the label, kind and expanded flag (1) of the project-tree entry whose own id is `item` from
// LIB.Material, the working material record; the ordinal stays. Kind: 50 / 51 by the material model,
// 52 / 53 when the entry already was a die material (52 or more). Label: the material's name when its
// library flag is 1, else a short text of its flow-stress formula (PRJ_Material_Formula_Text). An id
// outside the table changes nothing.
void PRJ_Material_Label(std::int32_t item);

// The formula text of a material model with its first three constants C1, C2, C3, each in fixed
// point with five decimals and its trailing zeros and bare point dropped (1000.0 -> 1000):
//   1: C1(1+e/C3)^C2            2, 3: max(C1e^C2, C1*C3^C2)            4: C1+C2e^C3
//   -1, -2, -3: the same with "*f(d)" appended;  -4: (C1+C2e^C3)*f(d);  any other: "MAT=" model.
std::string PRJ_Material_Formula_Text(std::int32_t model, double c1, double c2, double c3);

// The name of an automatic shape of shape code `code` made with `mode`: mode 0, 1 or 2 with code 1
// "Circular Cylinder" ("Cube" when the value is below -1e-4); modes 0 and 1 with code 2 "Cylindrical
// Pipe" and code 4 "Sphere"; mode 1 code 5 "Elliptic Cylinder"; mode 2 code 3 "Cube" and code 4
// "Circular Cylinder". Empty for any other code or mode.
std::string_view Model_Shape_Name(std::int32_t mode, std::int32_t code, double value);

// Names the project-tree entry `entry` by an automatic shape when Model_Shape_Name names one, then
// writes kind and ordinal. A pair without a name, or an entry outside the table, changes nothing.
void Model_Shape_Label(std::int32_t kind, std::int32_t ordinal, std::int32_t entry, std::int32_t code,
                       std::int32_t mode, double value);
