// The frame the 2-D field readers share: the workpiece body they write, the room of its value lists
// for the mirror copies, the read of one nodal section into it, its legend range and the step time.
//
// A 2-D step holds one workpiece body, the last of PST.WPCS; every field reader writes it: R1.nVal
// the valued nodes (NUMNP), R2.nVal 0, R1.Val1 one value per node, R1.Val2 three per node (vectors
// or marks), Value_Min / Value_Max its range and, on request, Range_Min / Range_Max the legend range
// of every workpiece body; a complete read ends with the step time in PST.Time. While the Mother Ring
// is shown the readers leave the field alone. A section that is short (the section-length box, once
// per file), unreadable or, for the readers that need it, empty refuses the field: the body keeps no
// values (R1.nVal 0, lists zeroed, range 0 .. 0), never those of an earlier step or field.
#pragma once

#include "mesh/model_record.h"
#include "post/q2dsrf_records.h"

#include <cstdint>
#include <string_view>

// Symmetry kinds of a 2-D result, the high half of PST.Kind.
constexpr std::int16_t Q2DSRF_SYMMETRY_AXISYMMETRIC = 1;
constexpr std::int16_t Q2DSRF_SYMMETRY_PLANE_STRAIN = 2;

// The symmetry kind of the shown result (high half of PST.Kind).
std::int16_t Q2DSRF_Symmetry_Kind();

// Copies of a body kind (PST.Mirror.WPCS, UDIE or LDIE) the value lists hold room for: 1 + the high
// half of its word while the mirror display is on, else 1.
std::int32_t Q2DSRF_Copy_Count(std::int32_t copy_word);

// The start of a workpiece reader: nullptr, nothing changed, when there is no workpiece body or the
// Mother Ring is shown. Otherwise R1.nVal = NUMNP, R2.nVal 0 and the value lists hold
// 3 * copies * NUMNP; nullptr too when NUMNP is 0 (range 0 .. 0) and when NUMNP is negative or too
// large for the lists (the field cleared).
Model* Q2DSRF_Field_Start(const Q2DSRF_Unit& unit);

// Reads section k of a family, a values per node, and takes value b of each of the n nodes into the
// body (Q3DSRF_Field_Take: raised to 0 when negative with `floor_zero`, a value that is no finite
// number kept as it is (post/q3dsrf_values.h), the range from `start_min`).
// Anything but Read clears the field (Q3DSRF_Field_Clear); so does a pick b outside 1 .. a.
Result_Section Q2DSRF_Field_Read(Q2DSRF_Unit& unit, Model& body, Q2DSRF_Family family, int k, std::int32_t a,
                                 std::int32_t b, std::string_view check, bool floor_zero, double start_min);

// Value_Min / Value_Max of the body: the least and greatest of its first n values that are finite.
void Q2DSRF_Field_Range(Model& body, std::int64_t n);

// Pair p (1 .. 30) of RANGES; each end raised to 0 when negative with `floor_zero`, an end that is no
// finite number kept as it is (Result_Range_Pair); 0 .. 0 outside.
void Q2DSRF_Range_Pair(const Q2DSRF_Unit& unit, int p, bool floor_zero, double& low, double& high);
// Pair p of RANGES as the legend range of every workpiece body.
void Q2DSRF_Set_Workpiece_Pair(const Q2DSRF_Unit& unit, int p, bool floor_zero);
// The time of the loaded step into PST.Time.
void Q2DSRF_Copy_Step_Time(const Q2DSRF_Unit& unit);
