// Label step of a die-type item of the project tree: composes the entry's label and kind from the
// working die-type record LIB.TypeDIES, which the caller fills with the item's record first. The
// friction items' step is PRJ_Friction_Item_Label (model/conditions/condition_item_labels.h).
#pragma once

#include "model/records/project_record.h"

#include <cstdint>

// Sets the label, the kind (89 + die type) and the expanded flag (1) of the project-tree entry whose
// own id is `item`; its ordinal stays. Label: the record's name when its library flag is 1, else by
// die type 1 "k=" and the spring constant, 4 "F=" and the force, and a running number for the others:
// 2, 3 "Back-Pressure", 5 "Sliding", 6 "Sticking", 7, 8 "Binder", numbered 1 + the entries of the same
// group (back-pressure 91-92, sliding 94, sticking 95, binder 96-97) ahead of the item in the whole
// table. A die type outside 1 to 8 leaves kind and label as they were (a kind outside the die-type
// family would part the item from its record). An id outside the table changes nothing.
void PRJ_TypeDIES_Label(std::int32_t item);

// The label of a die-type item of die type `type` (1 to 8) for `record`, by the rule above, its running
// number counting the entries ahead of table entry `entry` (1-based); the tree builders label a new
// item with entry = the count + 1.
PRJ_Item_Label PRJ_TypeDIES_Label_For(const TypeDIES& record, int type, std::int32_t entry);
