/*
 * Answers from the shared PST state which mesh, step kind and body the field readers work on, and
 * sizes that body's value lists. Range-table ends are picked here too.
 */
#include "post/q3dsrf_values.h"

#include "model/records/post_record.h"

#include <algorithm>
#include <limits>

bool Q3DSRF_Ring_On() { return PST.Ring_Switch == 1; }

std::int32_t Q3DSRF_Node_Count(const Q3DSRF_Unit& unit) {
    return Q3DSRF_Ring_On() ? unit.Head.NUMNPRING : unit.Head.NUMNP;
}

std::int32_t Q3DSRF_Copy_Count(std::int32_t copy_word) {
    if (Model_Word_Low(PST.Mirror.On) == 0) return 1;
    return std::max<std::int32_t>(1, Model_Word_High(copy_word));
}

std::int16_t Q3DSRF_Shown_Step_Kind() {
    const PST_Step_Directory& s = PST.Step;
    // Current must lie within both the step count and the array's own bounds before it may index
    // Stage_Word.
    if (s.Current < 1 || s.Current > s.nStep || s.Current < s.Stage_Word.Lower() ||
        s.Current > s.Stage_Word.Upper())
        return 0;
    return Model_Word_High(s.Stage_Word(s.Current));
}

Model* Q3DSRF_Value_Body() {
    if (PST.nWPCS < 1 || PST.nWPCS > PST.WPCS.Count()) return nullptr;
    return &PST.WPCS(PST.nWPCS);
}

bool Q3DSRF_Reserve_Values(Model& body, std::int64_t n, std::int32_t copies) {
    // Computed in 64 bits so the product can be tested before narrowing to int: 1000 nodes with 2
    // copies need 6000 entries, while 715,827,883 nodes already exceed the int range.
    const std::int64_t need = 3 * std::max<std::int64_t>(n, 0) * std::max<std::int32_t>(copies, 1);
    if (need > std::numeric_limits<int>::max()) return false;
    if (body.R1.Val1.Count() >= need && body.R1.Val2.Count() >= need) return true;
    body.R1.Val1.Resize(static_cast<int>(need));
    body.R1.Val2.Resize(static_cast<int>(need));
    return true;
}

void Result_Range_Pair(const double* table, int pairs, int p, bool floor_zero, double& low, double& high) {
    low = high = 0;
    if (p < 1 || p > pairs) return;
    // Entry 0 is not read: pair 3 takes table[5] and table[6].
    low = floor_zero ? Result_Floor_Zero(table[2 * p - 1]) : table[2 * p - 1];
    high = floor_zero ? Result_Floor_Zero(table[2 * p]) : table[2 * p];
}
