// The condition records of a project rebuilt, on open, from the die records of its simulation model:
// one press and one friction per die record, one die type per die record that carries one, and in
// coupled analyses one die material and one die heat condition per die record; a record that the
// save supplied because the die's group held none is not taken. Equal records are not merged. The 2-D open
// (PM2D.SIF.Die_Data) and the 3-D open (PM3D.SIF.Die_Data) share this rebuild; they differ only in the
// die-type codes of their die records, which each hands in.
//
// Every record is assembled from a cleared record of its kind and copied into the project's array
// with the kind's record copy, so nothing of an earlier project stays in fields the die record does
// not carry. The unit byte of every rebuilt record is the unit system of the condition record, in
// which the die records hold their values.
//
// Counts, row counts and table lengths of the die records are checked before use: a table keeps
// only the rows its record can hold and its columns actually carry; a missing value reads as 0.
#pragma once

#include "base/typed_array.h"
#include "model/records/library_records.h"
#include "model/records/process_settings.h"

#include <algorithm>
#include <cstdint>

// The die records of an opened project and what the rebuild takes from the rest of the open.
template <class Die> struct PRJ_Die_Source {
    const Typed_Array<Die>* Dies = nullptr; // the die records, the first at Lower()
    std::int32_t nDie = 0;                  // |nDie| records are used, never more than the array holds
    std::uint8_t Unit = 0;                  // unit system of the condition record
    std::int32_t nStage = 0;                // stages of the condition record
    bool Coupled = false;                   // Problem of the project being opened above 1
    // Sets the type code and the values of a die type, in a record that is cleared and named
    // already, when the die record's kind carries a die type; false when it carries none.
    bool (*Die_Type)(const Die& die, TypeDIES& type) = nullptr;
};

// What the save writes for a die whose group holds no item of the kind, and an open therefore takes
// no record for: a die material without a name, values or tables; a die heat without a name or
// values. (The press and the friction the save supplies are those of model/conditions/die_press_fill.h.)
inline bool PRJ_Die_Material_Supplied(const Die_Condition_Data& d) {
    return d.Material_Name.View().empty() && d.Material[1] == 0.0 && d.Material[2] == 0.0 &&
           d.Material[3] == 0.0 && d.nMat_Row1 <= 0 && d.nMat_Row2 <= 0;
}
inline bool PRJ_Die_Heat_Supplied(const Die_Condition_Data& d) {
    return d.Heat_Name.View().empty() && d.Material[0] == 0.0 && d.Heat_Value == 0.0;
}

// Whether a die record carries a model: a die whose group held no model has no model nodes, and an
// open gives it no model of the project.
template <class Die> bool PRJ_Die_Has_Model(const Die& d) { return d.nModel_Node > 0; }

// The upper (side 1) and the lower dies among records 1 to `last` of a die list that carry a model:
// the numbers of the project's die models those records give.
template <class Die>
void PRJ_Count_Die_Models(const Typed_Array<Die>& list, int last, int& upper, int& lower) {
    upper = lower = 0;
    for (int i = 1; i <= std::min(last, list.Count()); ++i) {
        const Die& d = list(list.Lower() + i - 1);
        if (!PRJ_Die_Has_Model(d)) continue;
        if (d.Side == 1)
            ++upper;
        else
            ++lower;
    }
}

// The distance-force table of a die type from the die record's table: nType_Row rows, at most the
// 20 a die type holds and the rows both columns carry.
void PRJ_Die_Type_Table(const Die_Condition_Data& die, TypeDIES& type);

// Appends one die material per die record behind the project's materials when Coupled, but for the
// dies whose material the save supplied (PRJ_Die_Material_Supplied); otherwise nothing changes.
// Tables are cut to 15 rows; the plot ranges are computed.
template <class Die> void PRJ_Die_Materials_To_Project(const PRJ_Die_Source<Die>& source);

// Replaces the project's presses by one press per die record whose press the save did not supply
// (Die_Press_Supplied), by press kind: tabular, periodic and
// slave motion rows (the second column held as the press value times 360 / 60), the hammer's eight
// values and two integers, the crank's six values, the slave link of kind 102.
template <class Die> void PRJ_Presses_To_Project(const PRJ_Die_Source<Die>& source);

// Replaces the project's frictions by one friction per die record whose friction the save did not
// supply (Die_Friction_Supplied).
template <class Die> void PRJ_Frictions_To_Project(const PRJ_Die_Source<Die>& source);

// Replaces the project's die types by one per die record with a die type, taken stage by stage
// (1 to nStage), upper dies (Side 1) before the others, each group in record order. Die records of
// other stages give none.
template <class Die> void PRJ_Die_Types_To_Project(const PRJ_Die_Source<Die>& source);

// Replaces the project's die heat conditions by one per die record when Coupled, but for the dies
// whose die heat the save supplied (PRJ_Die_Heat_Supplied); frees them otherwise.
template <class Die> void PRJ_Die_Heat_To_Project(const PRJ_Die_Source<Die>& source);

// The five rebuilds above in this order: die materials, presses, frictions, die types, die heat.
template <class Die> void PRJ_Die_Conditions_To_Project(const PRJ_Die_Source<Die>& source);
