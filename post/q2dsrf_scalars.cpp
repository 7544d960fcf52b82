/*
 * Fills the value list of the shown body with one scalar per node of a 2-D result, read from a
 * section of the step or set to zero. The section readers share one frame: start the field, read
 * the section, set the legend if b is 1, and copy the step time last. A null body or a section not
 * read whole ends the reader early, so the later steps are skipped. Porous values first need the
 * NQ index table in the unit's header, and hardness is computed from effective strain after the
 * read.
 */
#include "post/q2dsrf_scalars.h"

#include "base/vector.h"
#include "model/records/post_record.h"
#include "post/q2dsrf_values.h"
#include "post/q3dsrf_scalars.h"
#include "post/q3dsrf_tensors.h"
#include "post/q3dsrf_values.h"

#include <algorithm>
#include <string_view>

namespace {

// Shared by the read and the empty-section message, so both name the same check.
constexpr std::string_view Q2DSRF_SCALAR_STRAIN_CHECK = "N(19) - N(18) < NUMNP";

// The effective strain section into the body; an empty one is reported as short (the field needs
// it). False, the field cleared, when it is not read whole.
bool Q2DSRF_Scalar_Strain(Q2DSRF_Unit& unit, Model& body, std::int32_t a, std::int32_t b, bool floor_zero,
                          double start_min) {
    const Result_Section got = Q2DSRF_Field_Read(unit, body, Q2DSRF_Family::N, 18, a, b,
                                                 Q2DSRF_SCALAR_STRAIN_CHECK, floor_zero, start_min);
    if (got == Result_Section::Empty) Q2DSRF_Section_Length_Message(unit, Q2DSRF_SCALAR_STRAIN_CHECK);
    return got == Result_Section::Read;
}

// One value per node of N section k, with RANGES pair p as the legend for b = 1.
void Q2DSRF_Scalar_Section(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b, int k, std::string_view check,
                           int p) {
    Model* body = Q2DSRF_Field_Start(unit);
    if (body == nullptr) return;
    // Any result but Read ends here, before the legend call and the step-time copy.
    if (Q2DSRF_Field_Read(unit, *body, Q2DSRF_Family::N, k, a, b, check, false, HUGE_R8) !=
        Result_Section::Read)
        return;
    if (b == 1) Q2DSRF_Set_Workpiece_Pair(unit, p, false);
    Q2DSRF_Copy_Step_Time(unit);
}

// The porous-material index table NQ (30 words from the record of record-table word 22).
bool Q2DSRF_Scalar_Load_NQ(Q2DSRF_Unit& unit) {
    std::vector<std::int32_t> words;
    if (Q2DSRF_Read_Words_At(unit, 22, 30, words) != Result_Section::Read) return false;
    // NQ is used from index 1: words[0] goes to NQ[1] and words[29] to NQ[30], so section 11
    // starts at the value from words[10].
    std::copy(words.begin(), words.end(), unit.Head.NQ + 1);
    // Set only after the copy; a failed read leaves both the table and this flag as they were.
    unit.Head.NQ_Loaded = true;
    return true;
}

// One member of the porous family: NQ section k; the body's own range is the legend for b = 1.
void Q2DSRF_Scalar_Porous(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b, int k, std::string_view check) {
    Model* body = Q2DSRF_Field_Start(unit);
    if (body == nullptr) return;
    // The table must be in place before the NQ section is read; without it the field is cleared
    // and the legend is left alone.
    if (!Q2DSRF_Scalar_Load_NQ(unit)) {
        Q3DSRF_Field_Clear(*body, unit.Head.NUMNP, false);
        return;
    }
    if (Q2DSRF_Field_Read(unit, *body, Q2DSRF_Family::NQ, k, a, b, check, false, HUGE_R8) !=
        Result_Section::Read)
        return;
    if (b == 1) Q3DSRF_Set_Workpiece_Ranges(body->Value_Min, body->Value_Max);
    Q2DSRF_Copy_Step_Time(unit);
}

} // namespace

void Q2DSRF_Read_Effective_Strain(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b) {
    Model* body = Q2DSRF_Field_Start(unit);
    if (body == nullptr) return;
    // Negative strains are shown as 0 (b = 1); the range never starts above 0.
    if (!Q2DSRF_Scalar_Strain(unit, *body, a, b, b == 1, 0.0)) return;
    if (b == 1) Q2DSRF_Set_Workpiece_Pair(unit, 1, true);
    Q2DSRF_Copy_Step_Time(unit);
}

void Q2DSRF_Read_Hardness(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b) {
    Model* body = Q2DSRF_Field_Start(unit);
    if (body == nullptr) return;
    // Strains are read without the floor or the cap of 0 on the range start, since the conversion
    // below treats a negative strain as 0.
    if (!Q2DSRF_Scalar_Strain(unit, *body, a, b, false, HUGE_R8)) return;
    const std::int64_t n = unit.Head.NUMNP;
    double* v = body->R1.Val1.Data();
    // Converts in place, so the strains are gone afterwards: strain 0 becomes 120.8 and strain 1
    // becomes 205.7.
    for (std::int64_t i = 0; i < n; ++i) v[i] = Q3DSRF_Hardness(v[i]);
    // The range has to be taken again, now over hardness values instead of strains.
    Q2DSRF_Field_Range(*body, n);
    if (b == 1) {
        double low = 0, high = 0;
        // RANGES pair 1 holds strains, so each end is converted. Hardness never falls as strain
        // rises, so low stays low: a pair of 0 and 1 gives a legend of 120.8 to 205.7.
        Q2DSRF_Range_Pair(unit, 1, true, low, high);
        Q3DSRF_Set_Workpiece_Ranges(Q3DSRF_Hardness(low), Q3DSRF_Hardness(high));
    }
    Q2DSRF_Copy_Step_Time(unit);
}

void Q2DSRF_Read_Pressure(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b) {
    // The section number and the check text are passed separately and must be changed together.
    Q2DSRF_Scalar_Section(unit, a, b, 15, "N(16) - N(15) < NUMNP", 2);
}

void Q2DSRF_Read_Damage(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b) {
    Q2DSRF_Scalar_Section(unit, a, b, 12, "N(13) - N(12) < NUMNP", 3);
}

void Q2DSRF_Read_Relative_Density(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b) {
    Q2DSRF_Scalar_Porous(unit, a, b, 11, "NQ(12) - NQ(11) < NUMNP");
}

void Q2DSRF_Read_Volumetric_Strain_Rate(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b) {
    Q2DSRF_Scalar_Porous(unit, a, b, 12, "NQ(13) - NQ(12) < NUMNP");
}

void Q2DSRF_Read_Volumetric_Strain(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b) {
    Q2DSRF_Scalar_Porous(unit, a, b, 13, "NQ(14) - NQ(13) < NUMNP");
}

void Q2DSRF_Read_Crack_Possibility(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b) {
    Q2DSRF_Scalar_Porous(unit, a, b, 14, "NQ(15) - NQ(14) < NUMNP");
}

void Q2DSRF_Read_Microstructure(Q2DSRF_Unit& unit, std::int32_t, std::int32_t b) {
    Model* body = Q2DSRF_Field_Start(unit);
    if (body == nullptr) return;
    body->Value_Min = body->Value_Max = 0;
    // No section is read, so a is unused; every node gets 0 and the legend for b = 1 is 0 to 0.
    Q3DSRF_Fill_List(body->R1.Val1, unit.Head.NUMNP, 0.0);
    Q2DSRF_Copy_Step_Time(unit);
    if (b == 1) Q3DSRF_Set_Workpiece_Ranges(0, 0);
}

void Q2DSRF_Read_Minimum_Distance(Q2DSRF_Unit& unit, std::int32_t, std::int32_t b) {
    Model* body = Q3DSRF_Value_Body();
    if (body == nullptr || Q3DSRF_Ring_On()) return;
    // The valued-node count stays; the values are zeros over room for the mirror copies.
    const std::int64_t n = std::max<std::int32_t>(unit.Head.NUMNP, 0);
    // Reserves only when the list is too short: 100 nodes need 300 entries. The 64-bit n keeps 3 *
    // n from overflowing.
    if (body->R1.Val1.Count() < 3 * n) Q3DSRF_Reserve_Values(*body, n, Q2DSRF_Copy_Count(PST.Mirror.WPCS));
    Q3DSRF_Fill_List(body->R1.Val1, 3 * n, 0.0);
    body->Value_Min = body->Value_Max = 0;
    if (b == 1) Q3DSRF_Set_Workpiece_Ranges(0, 0);
    Q2DSRF_Copy_Step_Time(unit);
}

void Q2DSRF_Clear_Field(Q2DSRF_Unit& unit) {
    Model* body = Q3DSRF_Value_Body();
    if (body == nullptr) return;
    // Both counts drop to 0 before the ring test, so this also happens while the ring is on; only
    // the reserve is skipped then.
    body->R1.nVal = 0;
    body->R2.nVal = 0;
    if (!Q3DSRF_Ring_On())
        Q3DSRF_Reserve_Values(*body, std::max<std::int32_t>(unit.Head.NUMNP, 0),
                              Q2DSRF_Copy_Count(PST.Mirror.WPCS));
    Q2DSRF_Copy_Step_Time(unit);
}
