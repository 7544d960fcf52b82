// The texts of a material's workspace row, composed from the material record: the row's Name (the
// material's own name, or its flow-stress formula with its first three constants), its Kind (50 cold,
// 51 hot; 52 and 53 for a row that already was a die material), its Note and its Type "Material".
#pragma once

#include "model/records/library_records.h"

#include <cstdint>
#include <string>

struct WSP_Material_Row {
    std::string Name;
    std::int32_t Kind = 50;
    std::string Note;
    std::string Type;
};

// The texts of a row showing `material`, whose row had kind `old_kind` before (0 for a new row).
// Hot models (2, 5, 6, 7, 9, 16, -2) take kind 51 (53), every other model 50 (52). A material whose
// name flag is 1 shows its name, with the Note "Cold" for the models 1, 3, 4, 8, 10, 13, -1, -3 and
// -4, "Hot" for 2, 5, 6, 7, 16 and -2 and "????" for any other. Otherwise the Name is the formula
// (PRJ_Material_Formula_Text: "MAT=" and the model for the tabulated models) and the Note "Cold" for
// 1, 3, 4, 8, 13, -1, -3, -4, "Hot" for 2, 5, 6, 7, 16, -2, "Cold/Hot" for 101 and "????" for any other.
WSP_Material_Row WSP_Material_Row_Of(const Material& material, std::int32_t old_kind);

// Fills Name, Kind, Note and Type of list row `row` (0-based) from WSP_Material_Work; the Index stays
// and the list view is not touched. A row outside the list's columns changes nothing.
void WSP_Material_Row_Text(std::int32_t row);
