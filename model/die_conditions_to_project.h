// The condition records of a project rebuilt, on open, from the die records of its simulation model:
// one press and one friction per die record, one die type per die record that carries one, and in
// coupled analyses one die material and one die heat condition per die record. Equal records are
// not merged. The 2-D open (PM2D.SIF.Die_Data) and the 3-D open (PM3D.SIF.Die_Data) share this
// rebuild; they differ only in the die-type codes of their die records, which each hands in.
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
#include "model/library_records.h"
#include "model/process_settings.h"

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

// The distance-force table of a die type from the die record's table: nType_Row rows, at most the
// 20 a die type holds and the rows both columns carry.
void PRJ_Die_Type_Table(const Die_Condition_Data& die, TypeDIES& type);

// Appends one die material per die record behind the project's materials when Coupled; otherwise
// nothing changes. Tables are cut to 15 rows; the plot ranges are computed.
template <class Die> void PRJ_Die_Materials_To_Project(const PRJ_Die_Source<Die>& source);

// Replaces the project's presses by one press per die record, by press kind: tabular, periodic and
// slave motion rows (the second column held as the press value times 360 / 60), the hammer's eight
// values and two integers, the crank's six values, the slave link of kind 102.
template <class Die> void PRJ_Presses_To_Project(const PRJ_Die_Source<Die>& source);

// Replaces the project's frictions by one friction per die record.
template <class Die> void PRJ_Frictions_To_Project(const PRJ_Die_Source<Die>& source);

// Replaces the project's die types by one per die record with a die type, taken stage by stage
// (1 to nStage), upper dies (Side 1) before the others, each group in record order. Die records of
// other stages give none.
template <class Die> void PRJ_Die_Types_To_Project(const PRJ_Die_Source<Die>& source);

// Replaces the project's die heat conditions by one per die record when Coupled; frees them
// otherwise.
template <class Die> void PRJ_Die_Heat_To_Project(const PRJ_Die_Source<Die>& source);

// The five rebuilds above in this order: die materials, presses, frictions, die types, die heat.
template <class Die> void PRJ_Die_Conditions_To_Project(const PRJ_Die_Source<Die>& source);
