/*
 * Moves one nodal section of the loaded step into the workpiece body and keeps that body's range
 * in step with its values. Q2DSRF_Field_Start must come first: it sets the counts, sizes the lists
 * and returns the body that Q2DSRF_Field_Read then fills through the unit's Reals buffer. A null
 * from the start means stop, whatever its cause. The remaining helpers set value or legend ranges
 * and the shared step time in PST.
 */
#include "post/q2dsrf_values.h"

#include "base/vector.h"
#include "model/records/post_record.h"
#include "platform/log.h"
#include "post/q3dsrf_tensors.h"
#include "post/q3dsrf_values.h"

#include <algorithm>
#include <cmath>
#include <string>

std::int16_t Q2DSRF_Symmetry_Kind() { return Model_Word_High(PST.Kind); }

std::int32_t Q2DSRF_Copy_Count(std::int32_t copy_word) {
    // A high half of 3 gives 4 copies; a negative one counts as 0, so the result is never below 1.
    if (Model_Word_Low(PST.Mirror.On) == 0) return 1;
    return 1 + std::max<std::int32_t>(0, Model_Word_High(copy_word));
}

Model* Q2DSRF_Field_Start(const Q2DSRF_Unit& unit) {
    Model* body = Q3DSRF_Value_Body();
    if (body == nullptr || Q3DSRF_Ring_On()) return nullptr;
    const std::int32_t n = unit.Head.NUMNP;
    body->R1.nVal = std::max<std::int32_t>(n, 0);
    body->R2.nVal = 0;
    if (n < 0 || !Q3DSRF_Reserve_Values(*body, n, Q2DSRF_Copy_Count(PST.Mirror.WPCS))) {
        Log_Write("Q2DSRF: " + std::to_string(n) + " node values do not fit the value lists");
        Q3DSRF_Field_Clear(*body, 0, false);
        return nullptr;
    }
    // An empty step also returns null, so its range is zeroed here, as no reader will go on to set
    // it.
    if (n == 0) {
        body->Value_Min = body->Value_Max = 0;
        return nullptr;
    }
    return body;
}

Result_Section Q2DSRF_Field_Read(Q2DSRF_Unit& unit, Model& body, Q2DSRF_Family family, int k, std::int32_t a,
                                 std::int32_t b, std::string_view check, bool floor_zero, double start_min) {
    // 64 bits wide so that a * n cannot wrap: 4 values for each of 600,000,000 nodes is already
    // beyond 32 bits.
    const std::int64_t n = std::max<std::int32_t>(unit.Head.NUMNP, 0);
    const Result_Section got = b >= 1 && b <= a ? Q2DSRF_Read_Reals(unit, family, k, a * n, check, unit.Reals)
                                                : Result_Section::Failed;
    if (got != Result_Section::Read) {
        Q3DSRF_Field_Clear(body, n, false);
        return got;
    }
    Q3DSRF_Field_Take(body, unit.Reals.data(), n, a, b, floor_zero, start_min);
    return got;
}

void Q2DSRF_Field_Range(Model& body, std::int64_t n) {
    const double* v = body.R1.Val1.Data();
    // Capped by the list's own size, so a count larger than the list never reads past its end.
    const std::int64_t m = std::min<std::int64_t>(std::max<std::int64_t>(n, 0), body.R1.Val1.Count());
    Q3DSRF_Value_Range range;
    for (std::int64_t i = 0; i < m; ++i) range.Add(v[i]);
    body.Value_Min = range.Min;
    body.Value_Max = range.Max;
}

void Q2DSRF_Range_Pair(const Q2DSRF_Unit& unit, int p, bool floor_zero, double& low, double& high) {
    Result_Range_Pair(unit.Range_Table, Q2DSRF_RANGE_PAIRS, p, floor_zero, low, high);
}

void Q2DSRF_Set_Workpiece_Pair(const Q2DSRF_Unit& unit, int p, bool floor_zero) {
    double low = 0, high = 0;
    Q2DSRF_Range_Pair(unit, p, floor_zero, low, high);
    Q3DSRF_Set_Workpiece_Ranges(low, high);
}

void Q2DSRF_Copy_Step_Time(const Q2DSRF_Unit& unit) { PST.Time = unit.Head.Time[1]; }
