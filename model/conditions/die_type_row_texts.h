// The texts of a die-type row of the workspace list: its Name, Note and Type columns and its kind,
// which is also the row's icon and the project-tree kind a die type takes when it is applied to a die.
// The die-type twin of Friction_Item_Texts (model/conditions/condition_record_copies.h).
#pragma once

#include "model/records/library_records.h"
#include "model/records/working_records.h"

#include <cstdint>
#include <string>

// Row texts by die type (TypeDIESModel):
//   1 kind 90 "k=" k                "with Spring"
//   2 kind 91 "Back-Pressure" n     "with Back-Pressure vs. Time"
//   3 kind 92 "Back-Pressure" n     "with Back-Pressure vs. Distance"
//   4 kind 93 "F=" F                "with Force Limit"
//   5 kind 94 "Sliding" n           "Sliding"
//   6 kind 95 "Sticking" n          "Sticking"
//   7 kind 96 "Binder" n            "Binder vs. Time"
//   8 kind 97 "Binder" n            "Binder vs. Distance"
// Type "Die" for all. k is the spring constant (SpringData[0]), F the force (SpringData[1]), written as
// the labels write values (1500 for 1500.0, 0.25, 2.12346). n counts the rows above the row whose kind
// lies in the same family (back-pressure 91-92, sliding 94, sticking 95, binder 96-97), plus 1. A
// record whose library flag is 1 shows its own name instead.
struct TypeDIES_Row_Texts {
    std::string Name;
    std::int32_t Kind = 90;
    std::string Note;
    std::string Type;
};

// The texts of `record` shown in workspace list entry `entry` (1-based; the running number counts the
// entries 1 to entry - 1 of WSP.WSP_List). A die type outside 1 to 8 has no kind of its own: the
// result is false, texts.Kind stays, the name is the record's name, the note empty, the type "Die".
bool TypeDIES_Row_Of(const TypeDIES& record, std::int32_t entry, TypeDIES_Row_Texts& texts);

// Writes those texts and the kind into workspace list entry row + 1 (row counted from 0, as the list
// view counts) from the working die-type record `work`; the entry's Index stays. A named record's
// 80-character name is stored as it stands. A die type outside 1 to 8 keeps the entry's kind (so no
// stale texts of an earlier record stay beside it, the texts are still written). A row outside the
// list's columns changes nothing.
void TypeDIES_Item_Texts(const TypeDIES& work, std::int32_t row);
