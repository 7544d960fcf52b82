/*
 * Loads one value per node from the strain-rate, stress or temperature data of a step into the
 * display bodies and sets their legend range. The strain-rate and stress readers share two
 * workers, one for components and one for derived values, with a flag choosing the section.
 * Workpiece readers stop when Q2DSRF_Field_Start yields no body, and copy the step time only after
 * a successful read. The die reader clears its bodies before it reads, so a die left without a
 * mesh keeps no values of an earlier step.
 */
#include "post/q2dsrf_tensors.h"

#include "base/vector.h"
#include "model/records/post_record.h"
#include "platform/log.h"
#include "post/q2dsrf_values.h"
#include "post/q3dsrf_tensors.h"
#include "post/q3dsrf_values.h"

#include <algorithm>
#include <string>

namespace {

constexpr int Q2DSRF_TENSOR_VALUES = 5; // XX, YY, ZZ, XY, effective

// States the size the section must have: five reals for each of the NUMNP nodes, between its own
// start word and the next section's.
const char* Q2DSRF_Tensor_Check(bool stress) {
    return stress ? "N(18) - N(17) < NUMNP * 5" : "N(17) - N(16) < NUMNP * 5";
}

// Component b of the strain-rate or the stress tensor section.
void Q2DSRF_Tensor_Component(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b, bool stress) {
    Model* body = Q2DSRF_Field_Start(unit);
    if (body == nullptr) return;
    const bool effective = b == Q2DSRF_TENSOR_VALUES;
    // The swap makes b = 2 pick real 3 and b = 3 pick real 2; 1, 4 and 5 pass through unchanged.
    std::int32_t pick = b;
    if (Q2DSRF_Symmetry_Kind() == Q2DSRF_SYMMETRY_AXISYMMETRIC && (b == 2 || b == 3)) pick = 5 - b;
    if (b < 1 || b > Q2DSRF_TENSOR_VALUES) pick = 0; // no component of the tensor: refused
    if (Q2DSRF_Field_Read(unit, *body, Q2DSRF_Family::N, stress ? 17 : 16, a, pick,
                          Q2DSRF_Tensor_Check(stress), effective,
                          effective ? 0.0 : HUGE_R8) != Result_Section::Read)
        return;
    // Uses b, not pick, so the swapped normals keep their own legends: stress b = 2 takes pair 10
    // even when real 3 was read.
    Q2DSRF_Set_Workpiece_Pair(unit, (stress ? 8 : 3) + b, effective);
    Q2DSRF_Copy_Step_Time(unit);
}

// Derived value b of the strain-rate or the stress tensor per node.
void Q2DSRF_Tensor_Principal(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b, bool stress) {
    Model* body = Q2DSRF_Field_Start(unit);
    if (body == nullptr) return;
    body->Range_Min = body->Range_Max = 0;
    const std::int64_t n = unit.Head.NUMNP;
    // The loop below reads r[3], so fewer than four reals per node counts as a failed read. The
    // product a * n is formed in 64 bits because n is.
    const Result_Section got = a >= 4 ? Q2DSRF_Read_Reals(unit, Q2DSRF_Family::N, stress ? 17 : 16, a * n,
                                                          Q2DSRF_Tensor_Check(stress), unit.Reals)
                                      : Result_Section::Failed;
    if (got != Result_Section::Read) {
        Q3DSRF_Field_Clear(*body, n, false);
        return;
    }
    // The in-plane normal beside XX, and the out-of-plane one.
    const bool axisymmetric = Q2DSRF_Symmetry_Kind() == Q2DSRF_SYMMETRY_AXISYMMETRIC;
    // Indices into the node's reals: an axisymmetric node holding 10, 4, 7, 2 gives XX 10, YY 7,
    // ZZ 4, XY 2.
    const int in_plane = axisymmetric ? 2 : 1, out_of_plane = axisymmetric ? 1 : 2;
    double* value = body->R1.Val1.Data();
    // Only the three principal values have a direction, stored as three reals per node; the others
    // pass null.
    double* vector = b >= 1 && b <= 3 ? body->R1.Val2.Data() : nullptr;
    const double* r = unit.Reals.data();
    for (std::int64_t i = 0; i < n; ++i, r += a) {
        const double t[6] = {r[0], r[in_plane], r[out_of_plane], r[3], 0.0, 0.0};
        value[i] = Q3DSRF_Tensor_Derived(t, b, vector != nullptr ? vector + 3 * i : nullptr);
    }
    Q2DSRF_Field_Range(*body, n);
    Q3DSRF_Set_Workpiece_Ranges(body->Value_Min, body->Value_Max);
    Q2DSRF_Copy_Step_Time(unit);
}

// Step kinds (high half of the step's kind word): 0 forming, 1 dwelling, 2 transfer, 3 cooling.
constexpr std::int16_t Q2DSRF_STEP_DWELLING = 1;
constexpr std::int16_t Q2DSRF_STEP_COOLING = 3;

void Q2DSRF_Die_Temperature_Clear(Model& body) {
    Q3DSRF_Field_Clear(body, 0, false);
    body.Range_Min = body.Range_Max = 0;
}

// Die temperature entries whose temperatures have a record-table word of their own: from entry 9 on
// the word 706 + 5e is the quadrilateral word of entry e - 8.
constexpr std::int32_t Q2DSRF_DIE_TEMPERATURE_WORDS = 8;

// The temperatures of die temperature entry e into its die body (value i to node i). False when a
// record of them cannot be read, which ends the reader.
bool Q2DSRF_Die_Temperature_Body(Q2DSRF_Unit& unit, Model& body, std::int32_t e, std::int32_t copies) {
    const std::int32_t n = unit.Head.DIEINFO[1 + e];
    if (n <= 0) return true; // cleared already
    const std::int32_t nodes = body.V3.kXYZ > 0 ? body.V3.kXYZ : body.V3.nXYZ;
    // Entry 9 would read word 751, which belongs to entry 1. The coordinate list must also hold
    // three reals per node, compared in 64 bits so that tripling n cannot overflow.
    if (e > Q2DSRF_DIE_TEMPERATURE_WORDS || n != nodes ||
        3 * static_cast<std::int64_t>(n) > body.V3.XYZ.Count()) {
        Log_Write("Q2DSRF: die temperature mesh " + std::to_string(e) + " of " + std::to_string(n) +
                  " nodes not read (die body of " + std::to_string(nodes) + " nodes)");
        return true;
    }
    // Without room for the values this die stays cleared, and true lets the reader go on to the
    // next one.
    if (!Q3DSRF_Reserve_Values(body, n, copies)) return true;
    if (Q2DSRF_Read_Reals_At(unit, 706 + 5 * e, n, unit.Reals) != Result_Section::Read) return false;
    body.R1.nVal = n;
    Q3DSRF_Field_Take(body, unit.Reals.data(), n, 1, 1, false, HUGE_R8);
    return true;
}

} // namespace

void Q2DSRF_Read_Strain_Tensor(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b) {
    Q2DSRF_Tensor_Component(unit, a, b, false);
}

void Q2DSRF_Read_Stress(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b) {
    Q2DSRF_Tensor_Component(unit, a, b, true);
}

void Q2DSRF_Read_Principal_Strain(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b) {
    Q2DSRF_Tensor_Principal(unit, a, b, false);
}

void Q2DSRF_Read_Principal_Stress(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b) {
    Q2DSRF_Tensor_Principal(unit, a, b, true);
}

void Q2DSRF_Read_WPCS_Temperature(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b) {
    Model* body = Q2DSRF_Field_Start(unit);
    if (body == nullptr) return;
    if (Q2DSRF_Field_Read(unit, *body, Q2DSRF_Family::N, 8, a, b, "N(9) - N(8) < NUMNP", false, HUGE_R8) !=
        Result_Section::Read)
        return;
    if (b == 1) Q2DSRF_Set_Workpiece_Pair(unit, 14, false);
    Q2DSRF_Copy_Step_Time(unit);
}

void Q2DSRF_Read_Die_Temperature(Q2DSRF_Unit& unit, std::int32_t, std::int32_t b) {
    // Bounded by both the stated count and the list's length, so the loops below never index past
    // the list: a count of 3 over 2 bodies gives 2.
    const std::int32_t n_upper = std::max(0, std::min(PST.nUDIE, PST.UDIE.Count()));
    const std::int32_t n_lower = std::max(0, std::min(PST.nLDIE, PST.LDIE.Count()));
    if (n_upper < 1 && n_lower < 1) return;
    for (std::int32_t j = 1; j <= n_upper; ++j) Q2DSRF_Die_Temperature_Clear(PST.UDIE(j));
    for (std::int32_t j = 1; j <= n_lower; ++j) Q2DSRF_Die_Temperature_Clear(PST.LDIE(j));
    const std::int32_t entries = std::min(unit.Head.DIEINFO[1], Q2DSRF_DIE_MESH_LIMIT);
    if (entries <= 0) return;

    const std::int16_t kind = Q3DSRF_Shown_Step_Kind();
    // e is the last entry passed. With two upper dies, a dwelling step starts at 2, so the first
    // lower die takes entry 3, the same entry as in a forming step.
    std::int32_t e = kind == Q2DSRF_STEP_DWELLING ? n_upper : 0;
    const bool upper = kind < Q2DSRF_STEP_DWELLING || kind > Q2DSRF_STEP_COOLING;
    const bool lower = kind <= Q2DSRF_STEP_DWELLING || kind > Q2DSRF_STEP_COOLING;
    // e advances only while j is in range, so after a full pass it equals n_upper and the lower
    // dies continue from there. If the entries run out here, e is already past the limit and the
    // lower loop reads nothing.
    for (std::int32_t j = 1; upper && j <= n_upper && ++e <= entries; ++j)
        if (!Q2DSRF_Die_Temperature_Body(unit, PST.UDIE(j), e, Q2DSRF_Copy_Count(PST.Mirror.UDIE))) return;
    for (std::int32_t j = 1; lower && j <= n_lower && ++e <= entries; ++j)
        if (!Q2DSRF_Die_Temperature_Body(unit, PST.LDIE(j), e, Q2DSRF_Copy_Count(PST.Mirror.LDIE))) return;

    // All dies share the legend pair the workpiece temperature uses, including dies whose mesh was
    // skipped.
    if (b == 1) {
        double low = 0, high = 0;
        Q2DSRF_Range_Pair(unit, 14, false, low, high);
        for (std::int32_t j = 1; j <= n_upper; ++j) PST.UDIE(j).Range_Min = low, PST.UDIE(j).Range_Max = high;
        for (std::int32_t j = 1; j <= n_lower; ++j) PST.LDIE(j).Range_Min = low, PST.LDIE(j).Range_Max = high;
    }
    Q2DSRF_Copy_Step_Time(unit);
}
