#include "post/q3dsrf_scalars.h"

#include "base/vector.h"
#include "model/records/post_record.h"
#include "post/q3dsrf_values.h"

#include <cmath>

// ---- The reader frame ----

Model* Q3DSRF_Begin_Field(std::int64_t n) {
    Model* body = Q3DSRF_Value_Body();
    if (body == nullptr) return nullptr;
    n = std::max<std::int64_t>(n, 0);
    if (n > std::numeric_limits<std::int32_t>::max() ||
        !Q3DSRF_Reserve_Values(*body, n, Q3DSRF_Copy_Count(PST.Mirror.WPCS))) {
        Q3DSRF_Clear_Field(*body, n);
        return nullptr;
    }
    body->R1.nVal = static_cast<std::int32_t>(n);
    body->R2.nVal = 0;
    return body;
}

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

void Q3DSRF_Clear_Field(Model& body, std::int64_t n) {
    body.R1.nVal = 0;
    body.R2.nVal = 0;
    Q3DSRF_Zero_Values(body, n);
}

void Q3DSRF_Set_Legend_Range(double lo, double hi) {
    for (int b = 1; b <= std::min(PST.nWPCS, PST.WPCS.Count()); ++b) {
        PST.WPCS(b).Range_Min = lo;
        PST.WPCS(b).Range_Max = hi;
    }
}

void Q3DSRF_Field_Step_Time(const Q3DSRF_Unit& unit) { PST.Time = unit.Head.Header[1]; }

std::int64_t Q3DSRF_Strided_Count(std::int64_t n, std::int32_t s, std::int32_t c) {
    if (s < 1 || c < 1 || c > s) return -1;
    if (n <= 0) return 0;
    return (n - 1) * s + c;
}

std::int32_t Q3DSRF_Rigid_Body_Count() { return PST.nUDIE + PST.nLDIE + PST.nSYMM; }

// ---- Arithmetic ----

double Q3DSRF_Hardness(double strain) { return 84.9 * std::pow(std::max(strain, 0.0), 0.4) + 120.8; }

Q3DSRF_Value_Range Q3DSRF_Ring_Hardness(const double* strain, const std::int32_t* poly, std::int64_t nPoly,
                                        std::int64_t n, double* val, double* weight) {
    std::fill(val, val + n, 0.0);
    std::fill(weight, weight + n, 0.0);
    for (std::int64_t e = 0; e < nPoly; ++e) {
        for (int j = 0; j < 8; ++j) {
            const std::int32_t k = poly[8 * e + j];
            if (k < 1 || k > n) continue;
            val[k - 1] += strain[e];
            weight[k - 1] += 1.0;
        }
    }
    Q3DSRF_Value_Range range;
    for (std::int64_t i = 0; i < n; ++i) {
        const double mean = weight[i] < EPS_R8 ? 0.0 : val[i] / weight[i];
        val[i] = Q3DSRF_Hardness(mean);
        range.Add(val[i]);
    }
    return range;
}

namespace {

// Stores component c of s values per node of `section` as the body's values; answers the range.
Q3DSRF_Value_Range Scalar_Store_Strided(Model& body, const std::vector<double>& section, std::int64_t n,
                                        std::int32_t s, std::int32_t c, double (*convert)(double)) {
    Q3DSRF_Value_Range range;
    double* val = body.R1.Val1.Data();
    for (std::int64_t i = 0; i < n; ++i) {
        double v = section[static_cast<std::size_t>(i * s + c - 1)];
        if (convert != nullptr) v = convert(v);
        val[i] = v;
        range.Add(v);
    }
    return range;
}

// Reads one double per node of section k of `family` (component c of s per node) into the body; the
// field is cleared when the section is empty, refused when it is short or unreadable. True when the
// body holds the values.
bool Scalar_Read_Per_Node(Q3DSRF_Unit& unit, Model& body, Q3DSRF_Family family, int k, std::int64_t n,
                          std::int32_t s, std::int32_t c, std::string_view check, double (*convert)(double)) {
    const std::int64_t needed = Q3DSRF_Strided_Count(n, s, c);
    if (needed < 0) {
        Q3DSRF_Clear_Field(body, n);
        return false;
    }
    const Q3DSRF_Section got = Q3DSRF_Read_Reals(unit, family, k, needed, check, unit.Reals);
    if (got != Q3DSRF_Section::Read || static_cast<std::int64_t>(unit.Reals.size()) < needed) {
        Q3DSRF_Clear_Field(body, n);
        return false;
    }
    const Q3DSRF_Value_Range range = Scalar_Store_Strided(body, unit.Reals, n, s, c, convert);
    body.Value_Min = range.Min;
    body.Value_Max = range.Max;
    return true;
}

// The frame's start on n nodes; nullptr when there is nothing to read (no body, or no node: the
// step range 0..0).
Model* Scalar_Begin_Nodes(std::int64_t n) {
    Model* body = Q3DSRF_Begin_Field(n);
    if (body != nullptr && n == 0) {
        body->Value_Min = body->Value_Max = 0.0;
        return nullptr;
    }
    return body;
}

void Scalar_Release(Q3DSRF_Unit& unit) { std::vector<double>().swap(unit.Reals); }

} // namespace

// ---- Readers ----

void Q3DSRF_Read_Hardness(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component) {
    const std::int64_t n = Q3DSRF_Node_Count(unit);
    Model* body = Scalar_Begin_Nodes(n);
    if (body == nullptr) return;
    if (!Q3DSRF_Ring_On()) {
        const bool ok = Scalar_Read_Per_Node(unit, *body, Q3DSRF_Family::N, 18, n, values, component,
                                             "N(19) - N(18) < NUMNP", Q3DSRF_Hardness);
        Scalar_Release(unit);
        if (!ok) return;
    } else {
        // One effective strain per Mother Ring element, averaged to the nodes.
        const std::int64_t nel = unit.Head.NUMELRING;
        const Q3DSRF_Section got = nel <= 0 ? Q3DSRF_Section::Empty
                                            : Q3DSRF_Read_Reals(unit, Q3DSRF_Family::NE, 13, nel,
                                                                "NE(14) - NE(13) < NUMELRING", unit.Reals);
        if (got != Q3DSRF_Section::Read || static_cast<std::int64_t>(unit.Reals.size()) < nel) {
            Q3DSRF_Clear_Field(*body, n);
            Scalar_Release(unit);
            return;
        }
        Q3DSRF_Zero_Values(*body, n);
        const std::int64_t nPoly = std::min<std::int64_t>(
            {nel, body->H8.nPoly, static_cast<std::int64_t>(body->H8.Poly.Count() / 8)});
        const Q3DSRF_Value_Range range =
            Q3DSRF_Ring_Hardness(unit.Reals.data(), body->H8.Poly.Data(), std::max<std::int64_t>(nPoly, 0), n,
                                 body->R1.Val1.Data(), body->R1.Val2.Data());
        Scalar_Release(unit);
        body->Value_Min = range.Min;
        body->Value_Max = range.Max;
    }
    if (component == 1)
        Q3DSRF_Set_Legend_Range(Q3DSRF_Hardness(unit.Range_Table[1]), Q3DSRF_Hardness(unit.Range_Table[2]));
    Q3DSRF_Field_Step_Time(unit);
}

void Q3DSRF_Read_Damage(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component) {
    const std::int64_t n = Q3DSRF_Node_Count(unit);
    Model* body = Scalar_Begin_Nodes(n);
    if (body == nullptr) return;
    if (!Q3DSRF_Ring_On()) {
        const bool ok = Scalar_Read_Per_Node(unit, *body, Q3DSRF_Family::N, 12, n, values, component,
                                             "N(13) - N(12) < NUMNP", nullptr);
        Scalar_Release(unit);
        if (!ok) return;
    } else {
        // No damage on the Mother Ring mesh.
        body->Value_Min = body->Value_Max = 0.0;
        Q3DSRF_Fill_List(body->R1.Val1, 3 * n, 0.0);
    }
    if (component == 1) Q3DSRF_Set_Legend_Range(unit.Range_Table[5], unit.Range_Table[6]);
    Q3DSRF_Field_Step_Time(unit);
}

// The three variables the file holds no data for show zeros on the mesh shown.
void Q3DSRF_Read_Microstructure(Q3DSRF_Unit& unit, std::int32_t&, std::int32_t& component) {
    Model* body = Q3DSRF_Value_Body();
    if (body == nullptr) return;
    const std::int64_t n = Q3DSRF_Node_Count(unit);
    body->Value_Min = body->Value_Max = 0.0;
    if (n == 0) return;
    Q3DSRF_Fill_List(body->R1.Val1, Q3DSRF_Ring_On() ? 3 * n : n, 0.0);
    Q3DSRF_Field_Step_Time(unit);
    if (component == 1) Q3DSRF_Set_Legend_Range(0.0, 0.0);
}

// Die wear and minimum distance clear the values on the Mother Ring mesh as well, so that the values
// of the variable shown before never stand for them.
void Q3DSRF_Read_Die_Wear(Q3DSRF_Unit& unit, std::int32_t&, std::int32_t& component) {
    Model* body = Q3DSRF_Value_Body();
    if (body == nullptr) return;
    const std::int64_t n = Q3DSRF_Node_Count(unit);
    body->Value_Min = body->Value_Max = 0.0;
    if (n == 0) return;
    Q3DSRF_Fill_List(body->R1.Val1, 3 * n, 0.0);
    if (component == 1) Q3DSRF_Set_Legend_Range(0.0, 0.0);
    Q3DSRF_Field_Step_Time(unit);
}

void Q3DSRF_Read_Minimum_Distance(Q3DSRF_Unit& unit, std::int32_t&, std::int32_t& component) {
    Model* body = Q3DSRF_Value_Body();
    if (body == nullptr) return;
    Q3DSRF_Fill_List(body->R1.Val1, 3 * static_cast<std::int64_t>(Q3DSRF_Node_Count(unit)), 0.0);
    body->Value_Min = body->Value_Max = 0.0;
    if (component == 1) Q3DSRF_Set_Legend_Range(0.0, 0.0);
    Q3DSRF_Field_Step_Time(unit);
}

// ---- Porous-material values ----

namespace {

// One member of the porous family: NQ section k (record-table word 150 + k), one value per node.
// Not shown on the Mother Ring mesh: the body stays as it is.
void Porous_Read_Section(Q3DSRF_Unit& unit, int k, std::string_view check, std::int32_t s, std::int32_t c) {
    if (Q3DSRF_Value_Body() == nullptr || Q3DSRF_Ring_On()) return;
    const std::int64_t n = unit.Head.NUMNP;
    Model* body = Q3DSRF_Begin_Field(n);
    if (body == nullptr) return;
    body->Value_Min = body->Value_Max = 0.0;
    if (n == 0) return;
    if (!Q3DSRF_Load_NQ(unit)) {
        Q3DSRF_Clear_Field(*body, n);
        return;
    }
    const bool ok = Scalar_Read_Per_Node(unit, *body, Q3DSRF_Family::NQ, k, n, s, c, check, nullptr);
    Scalar_Release(unit);
    if (!ok) return;
    if (c == 1) Q3DSRF_Set_Legend_Range(body->Value_Min, body->Value_Max);
    Q3DSRF_Field_Step_Time(unit);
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
