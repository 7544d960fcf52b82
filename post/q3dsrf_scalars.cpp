#include "post/q3dsrf_scalars.h"

#include "base/vector.h"
#include "model/records/post_record.h"
#include "post/q3dsrf_tensors.h"
#include "post/q3dsrf_values.h"

#include <cmath>

// ---- The reader frame ----

void Q3DSRF_Fill_List(Array_R8& list, std::int64_t count, double v) {
    const std::int64_t m = std::min<std::int64_t>(std::max<std::int64_t>(count, 0), list.Count());
    std::fill(list.begin(), list.begin() + m, v);
}

void Q3DSRF_Zero_Values(Model& body, std::int64_t n) {
    body.Value_Min = 0.0;
    body.Value_Max = 0.0;
    Q3DSRF_Fill_List(body.R1.Val1, 3 * n, 0.0);
    Q3DSRF_Fill_List(body.R1.Val2, 3 * n, 0.0);
}

std::int32_t Q3DSRF_Rigid_Body_Count() { return PST.nUDIE + PST.nLDIE + PST.nSYMM; }

double Q3DSRF_Hardness(double strain) {
    return Result_Finite_Rule(strain,
                              [](double e) { return 84.9 * std::pow(std::max(e, 0.0), 0.4) + 120.8; });
}

namespace {

// The effective strains the body holds as values (n nodes) become hardness values, with their range.
void Scalar_To_Hardness(Model& body, std::int64_t n) {
    Q3DSRF_Value_Range range;
    double* val = body.R1.Val1.Data();
    for (std::int64_t i = 0; i < n; ++i) {
        val[i] = Q3DSRF_Hardness(val[i]);
        range.Add(val[i]);
    }
    body.Value_Min = range.Min;
    body.Value_Max = range.Max;
}

void Scalar_Release(Q3DSRF_Unit& unit) { std::vector<double>().swap(unit.Reals); }

} // namespace

// ---- Readers ----

void Q3DSRF_Read_Hardness(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component) {
    const std::int32_t n = Q3DSRF_Node_Count(unit);
    Model* body = Q3DSRF_Field_Start(n);
    if (body == nullptr) return;
    // The effective strain of the nodes, or on the Mother Ring that of its elements averaged to the
    // nodes.
    const bool read = Q3DSRF_Ring_On()
                          ? Q3DSRF_Field_Read_Ring(unit, *body, 13, n, "NE(14) - NE(13) < NUMELRING")
                          : Q3DSRF_Field_Read_Nodes(unit, *body, 18, n, values, component,
                                                    "N(19) - N(18) < NUMNP", false, HUGE_R8);
    Scalar_Release(unit);
    if (!read) return;
    Scalar_To_Hardness(*body, n);
    if (component == 1) {
        double lo = 0.0, hi = 0.0;
        Q3DSRF_Range_Pair(unit, 1, true, lo, hi);
        Q3DSRF_Set_Workpiece_Ranges(Q3DSRF_Hardness(lo), Q3DSRF_Hardness(hi));
    }
    Q3DSRF_Copy_Step_Time(unit);
}

void Q3DSRF_Read_Damage(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component) {
    const std::int32_t n = Q3DSRF_Node_Count(unit);
    Model* body = Q3DSRF_Field_Start(n);
    if (body == nullptr) return;
    if (!Q3DSRF_Ring_On()) {
        const bool read = Q3DSRF_Field_Read_Nodes(unit, *body, 12, n, values, component,
                                                  "N(13) - N(12) < NUMNP", false, HUGE_R8);
        Scalar_Release(unit);
        if (!read) return;
    } else {
        // No damage on the Mother Ring mesh.
        body->Value_Min = body->Value_Max = 0.0;
        Q3DSRF_Fill_List(body->R1.Val1, 3 * static_cast<std::int64_t>(n), 0.0);
    }
    if (component == 1) Q3DSRF_Set_Workpiece_Pair(unit, 3, false);
    Q3DSRF_Copy_Step_Time(unit);
}

// The three variables the file holds no data for show zeros on the mesh shown.
void Q3DSRF_Read_Microstructure(Q3DSRF_Unit& unit, std::int32_t&, std::int32_t& component) {
    Model* body = Q3DSRF_Value_Body();
    if (body == nullptr) return;
    const std::int64_t n = Q3DSRF_Node_Count(unit);
    body->Value_Min = body->Value_Max = 0.0;
    if (n == 0) return;
    Q3DSRF_Fill_List(body->R1.Val1, Q3DSRF_Ring_On() ? 3 * n : n, 0.0);
    Q3DSRF_Copy_Step_Time(unit);
    if (component == 1) Q3DSRF_Set_Workpiece_Ranges(0.0, 0.0);
}

// Die wear and minimum distance clear the values on the Mother Ring mesh as well, so that the values
// of the variable shown before never stand for them. On the Mother Ring mesh die wear has no node
// count test: its legend and the step time follow the step even where the file holds no ring.
void Q3DSRF_Read_Die_Wear(Q3DSRF_Unit& unit, std::int32_t&, std::int32_t& component) {
    Model* body = Q3DSRF_Value_Body();
    if (body == nullptr) return;
    const std::int64_t n = Q3DSRF_Node_Count(unit);
    body->Value_Min = body->Value_Max = 0.0;
    if (n == 0 && !Q3DSRF_Ring_On()) return;
    Q3DSRF_Fill_List(body->R1.Val1, 3 * n, 0.0);
    if (component == 1) Q3DSRF_Set_Workpiece_Ranges(0.0, 0.0);
    Q3DSRF_Copy_Step_Time(unit);
}

void Q3DSRF_Read_Minimum_Distance(Q3DSRF_Unit& unit, std::int32_t&, std::int32_t& component) {
    Model* body = Q3DSRF_Value_Body();
    if (body == nullptr) return;
    Q3DSRF_Fill_List(body->R1.Val1, 3 * static_cast<std::int64_t>(Q3DSRF_Node_Count(unit)), 0.0);
    body->Value_Min = body->Value_Max = 0.0;
    if (component == 1) Q3DSRF_Set_Workpiece_Ranges(0.0, 0.0);
    Q3DSRF_Copy_Step_Time(unit);
}

// ---- Porous-material values ----

namespace {

// One member of the porous family: NQ section k (record-table word 150 + k), one value per node.
// Not shown on the Mother Ring mesh: the body stays as it is.
void Porous_Read_Section(Q3DSRF_Unit& unit, int k, std::string_view check, std::int32_t s, std::int32_t c) {
    if (Q3DSRF_Value_Body() == nullptr || Q3DSRF_Ring_On()) return;
    const std::int32_t n = unit.Head.NUMNP;
    Model* body = Q3DSRF_Field_Start(n);
    if (body == nullptr) return;
    body->Value_Min = body->Value_Max = 0.0;
    const bool read = Q3DSRF_Load_NQ(unit) && s >= 1 && c >= 1 && c <= s &&
                      Q3DSRF_Read_Reals(unit, Q3DSRF_Family::NQ, k, static_cast<std::int64_t>(s) * n, check,
                                        unit.Reals) == Q3DSRF_Section::Read;
    if (!read) {
        Q3DSRF_Field_Clear(*body, n, false);
        Scalar_Release(unit);
        return;
    }
    Q3DSRF_Field_Take(*body, unit.Reals.data(), n, s, c, false, HUGE_R8);
    Scalar_Release(unit);
    if (c == 1) Q3DSRF_Set_Workpiece_Ranges(body->Value_Min, body->Value_Max);
    Q3DSRF_Copy_Step_Time(unit);
}

} // namespace

void Q3DSRF_Read_Relative_Density(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component) {
    Porous_Read_Section(unit, 11, "NQ(12) - NQ(11) < NUMNP", values, component);
}
void Q3DSRF_Read_Volumetric_Strain_Rate(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component) {
    Porous_Read_Section(unit, 12, "NQ(13) - NQ(12) < NUMNP", values, component);
}
void Q3DSRF_Read_Volumetric_Strain(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component) {
    Porous_Read_Section(unit, 13, "NQ(14) - NQ(13) < NUMNP", values, component);
}
void Q3DSRF_Read_Crack_Possibility(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component) {
    Porous_Read_Section(unit, 14, "NQ(15) - NQ(14) < NUMNP", values, component);
}
