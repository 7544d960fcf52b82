// Helpers the field readers of 3-D and 2-D results share: which mesh they read (analysis or Mother
// Ring), how many mirror copies a body kind holds, the sizing of a body's value lists, and what a
// value of the file that is no number stands for.
//
// No value at a node: a value of a result file that is no finite number (NaN, +inf, -inf) tells
// nothing of its node. The readers keep it as the file gives it (so that a refusal can name it);
// the drawing shows every such value in the no-value grey, the readout says "no value", and every
// step range, legend, contour line, iso surface and section leaves it out. Every rule of the
// readers that clamps or derives values (a negative effective value shown as 0, the hardness of a
// strain, principal values, lengths of vectors, region flags, Mother Ring averages, range-table
// ends) applies to finite values only: what it makes of no value is no value, never a number.
#pragma once

#include "mesh/model_record.h"
#include "post/q3dsrf_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

// No value where a rule takes a node's value from several of the file's (a principal value of a
// tensor with a component that is no number).
constexpr double RESULT_NO_VALUE = std::numeric_limits<double>::quiet_NaN();

// `rule` applied to a finite value; no value (not finite) comes back as it is.
template <class Rule> double Result_Finite_Rule(double v, Rule rule) {
    return std::isfinite(v) ? rule(v) : v;
}

// v raised to 0 when negative; no value stays as it is.
inline double Result_Floor_Zero(double v) {
    return Result_Finite_Rule(v, [](double x) { return std::max(x, 0.0); });
}

// The length of the vector (x, y, z); no value (not finite) when a component has none.
inline double Result_Vector_Length(double x, double y, double z) {
    return Result_Finite_Rule(x * x + y * y + z * z, [](double s) { return s > 0.0 ? std::sqrt(s) : 0.0; });
}

// Running minimum and maximum of the values a reader stores, from the starts given; no value is
// left out (with none added the range stays Min .. Max as started, the least above the greatest).
struct Q3DSRF_Value_Range {
    double Min = std::numeric_limits<double>::max();
    double Max = -std::numeric_limits<double>::max();
    void Add(double v) {
        if (!std::isfinite(v)) return;
        Min = std::min(Min, v);
        Max = std::max(Max, v);
    }
};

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
// An end that is no finite number stays as it is, never raised: the legend then takes the step's
// own end in its place.
void Result_Range_Pair(const double* table, int pairs, int p, bool floor_zero, double& low, double& high);

// Sets the first n elements of a list (at most its length) to v: the defaults the body builders
// write over the items of a group they fill.
template <class T, class V> void Q3DSRF_Fill_First(Typed_Array<T>& list, int n, V v) {
    if (n > 0) std::fill_n(list.Data(), std::min(n, list.Count()), static_cast<T>(v));
}
