// Helpers the field readers share: which mesh they read (analysis or Mother Ring), how many mirror
// copies a body kind holds, and the sizing of a body's value lists.
#pragma once

#include "mesh/model_record.h"
#include "post/q3dsrf_file.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

// True while the Mother Ring switch is exactly 1.
bool Q3DSRF_Ring_On();
// The nodes the field readers work on: NUMNPRING with the Mother Ring on, else NUMNP.
std::int32_t Q3DSRF_Node_Count(const Q3DSRF_Unit& unit);
// Mirror copies of a body kind (PST.Mirror.WPCS, UDIE or LDIE): its high half, at least 1, while the
// mirror display is on; else 1.
std::int32_t Q3DSRF_Copy_Count(std::int32_t copy_word);
// The kind of the shown step (high half of its stage word): 0 forming, 1 dwelling, 2 transfer,
// 3 cooling; 0 when the step list does not hold the current step.
std::int16_t Q3DSRF_Shown_Step_Kind();
// The body the field readers write: the last workpiece body, nullptr when there is none.
Model* Q3DSRF_Value_Body();
// Makes R1.Val1 and R1.Val2 hold at least 3 * n * copies values: when fewer, both grow to exactly
// that, keeping their contents. False (nothing changed) when that many cannot be held.
bool Q3DSRF_Reserve_Values(Model& body, std::int64_t n, std::int32_t copies);

// Pair p (1 .. pairs) of a result range table kept from 1 ((minimum, maximum) of pair p at
// [2p - 1], [2p]), each end raised to 0 when negative with `floor_zero`; 0 .. 0 outside the table.
void Result_Range_Pair(const double* table, int pairs, int p, bool floor_zero, double& low, double& high);

// Sets the first n elements of a list (at most its length) to v: the defaults the body builders
// write over the items of a group they fill.
template <class T, class V> void Q3DSRF_Fill_First(Typed_Array<T>& list, int n, V v) {
    if (n > 0) std::fill_n(list.Data(), std::min(n, list.Count()), static_cast<T>(v));
}
