// Small routines over condition records that many commands share: the defaults that fill the unset
// entries of a workpiece heat condition, and the texts a friction shows as a row of the workspace
// list. The record copies themselves are in model/records/library_records.h (Friction_Record_Copy,
// HeatWPCS_Record_Copy with its keep-the-unit form) and model/records/project_conditions.h
// (PRJ_Copy_Forming).
#pragma once

#include "model/records/library_records.h"

#include <cstdint>
#include <string>

// Fills the unset entries of a workpiece heat condition:
// - the two ambient temperatures become 80 only in a record whose six ambient values (ambient
//   temperature, heat-transfer and radiation coefficient of both phases) are all 0, since 0 and
//   negative temperatures are real ones otherwise;
// - a heat-transfer coefficient below the geometric tolerance becomes 2.95e-6, a radiation
//   coefficient below the squared tolerance (real ones are about 4e-14) 3.9683e-14, a phase time
//   below the tolerance 1.0;
// - a step count not above 0 becomes -1; a division count not above 0 becomes half the step count
//   (truncated), and every division count is then at least 1 in magnitude (its absolute value).
void HeatWPCS_Defaults(HeatWPCS& record);
// Fills the unset values of a die heat condition: a heat-transfer coefficient below the tolerance
// becomes 0.03, and beside it an initial temperature below the tolerance 150 C (0 and negative
// temperatures are real ones beside a coefficient that is set).
void HeatDIES_Defaults(HeatDIES& record);

// Name, Note and Type texts of a friction's workspace row. Name: the record's own name when its
// library flag is 1, else "u=" u, "m=" m, "u=infinite" or "u=" u ", m=" m by the friction model.
// Note and kind by the model: 1 "Coulomb" 70, 2 "Shear" 71, 3 "Sticking" 72, 4 "hybrid" 73, any
// other as 1. Type "Friction".
struct Friction_Row_Texts {
    std::string Name;
    std::int32_t Kind = 70;
    std::string Note;
    std::string Type;
};
Friction_Row_Texts Friction_Row_Of(const Friction& record);

// Writes those texts and the kind into the workspace list entry row + 1 (row counted from 0, as the
// list view counts), from the friction dialog's working record `work`; the entry's Index stays. A
// row outside the list's columns changes nothing.
void Friction_Item_Texts(const Friction& work, std::int32_t row);
