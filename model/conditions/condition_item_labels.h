// Labels of the condition items of the project tree: how a value (a spring constant, a force, a
// friction coefficient, a press velocity) becomes label text, and the label steps of the press and
// friction items, which compose an entry's label and kind from the library module's current press or
// friction record. A record whose name flag is 1 is labelled by its 80-character name as it stands.
#pragma once

#include "model/records/library_records.h"
#include "model/records/project_tree_items.h"

#include <cstdint>
#include <string>

// A value as the labels show it: fixed point with five decimals, trailing zeros of the fraction and a
// bare point removed, no blanks. 1000 gives "1000", 12.5 "12.5", 0.123456 "0.12346", 0 "0". Never
// fails; a value too large for the label is cut with the label.
std::string PRJ_Item_Value_Text(double value);

// Sets the label, the kind (60 to 65) and the expanded flag (1) of the project-tree entry whose own
// id is `item` from LIB.Press; the ordinal stays. Kind by the motion type: 1 and 2 give 60, -2 gives
// 62, either 61 when a row of the motion table turns (|w| above 0.001); 3 gives 63 "Hammer", 4 gives
// 64 "Crank", 102 gives 65 "Slave". A table motion is labelled v=(x, y, z) from its first row,
// v=multiple for several rows or v=0 for none, followed by ", w=" and w (or multiple) when it turns.
// A named press shows its name. Another motion type keeps the entry's kind and stores the label last
// composed. An id outside the table changes nothing.
void Press_Item_Texts(std::int32_t item);
// The same from `press` (the project's press dialog labels its item from its working record).
void Press_Item_Texts(std::int32_t item, const Press& press);

// Sets the label, the kind and the expanded flag (1) of the project-tree entry whose own id is `item`
// from LIB.Friction; the ordinal stays. By the friction model: 1 kind 70 "u=" u; 2 kind 71 "m=" m;
// 3 kind 72 "u=infinite"; 4 kind 73 "u=" u ", m=" m; any other kind 70 as model 1 (the texts and
// kinds of the friction's workspace row, Friction_Row_Of). A named friction shows its name (the kind
// still follows the model). An id outside the table changes nothing.
void PRJ_Friction_Item_Label(std::int32_t item);
// The same from `friction` (the project's friction dialog labels its item from its working record).
void PRJ_Friction_Item_Label(std::int32_t item, const Friction& friction);
