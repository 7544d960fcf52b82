#include "post/q3dsrf_tensors.h"

#include "base/tensor_principal.h"
#include "base/vector.h"
#include "model/records/post_record.h"
#include "platform/log.h"
#include "post/q3dsrf_values.h"

#include <algorithm>
#include <cmath>
#include <string>

// ---- Field helpers ----

namespace {

// Sets the first 3 * n values (and weights) to 0 and the step range to 0 .. 0, keeping the count.
void Q3DSRF_Tensor_Zero_Field(Model& body, std::int64_t n, bool weights) {
    const std::int64_t m = std::max<std::int64_t>(3 * std::max<std::int64_t>(n, 0), 0);
    std::fill_n(body.R1.Val1.Data(), std::min<std::int64_t>(m, body.R1.Val1.Count()), 0.0);
    if (weights) std::fill_n(body.R1.Val2.Data(), std::min<std::int64_t>(m, body.R1.Val2.Count()), 0.0);
    body.Value_Min = 0;
    body.Value_Max = 0;
}

// Component c of s values per node is a valid pick.
bool Q3DSRF_Tensor_Pick_Valid(std::int32_t s, std::int32_t c) { return c >= 1 && s >= c; }

} // namespace

Model* Q3DSRF_Field_Start(std::int32_t n) {
    Model* body = Q3DSRF_Value_Body();
    if (body == nullptr) return nullptr;
    body->R1.nVal = std::max<std::int32_t>(n, 0);
    body->R2.nVal = 0;
    if (n <= 0) {
        Q3DSRF_Field_Clear(*body, 0, false);
        return nullptr;
    }
    if (!Q3DSRF_Reserve_Values(*body, n, Q3DSRF_Copy_Count(PST.Mirror.WPCS))) {
        Log_Write("Q3DSRF: " + std::to_string(n) + " node values do not fit the value lists");
        Q3DSRF_Field_Clear(*body, 0, false);
        return nullptr;
    }
    return body;
}

bool Q3DSRF_Field_Read_Nodes(Q3DSRF_Unit& unit, Model& body, int k, std::int32_t n, std::int32_t s,
                             std::int32_t c, std::string_view check, bool floor_zero, double start_min) {
    const bool read = Q3DSRF_Tensor_Pick_Valid(s, c) &&
                      Q3DSRF_Read_Reals(unit, Q3DSRF_Family::N, k, static_cast<std::int64_t>(s) * n, check,
                                        unit.Reals) == Q3DSRF_Section::Read;
    if (!read) {
        Q3DSRF_Field_Clear(body, n, false);
        return false;
    }
    Q3DSRF_Field_Take(body, unit.Reals.data(), n, s, c, floor_zero, start_min);
    return true;
}

bool Q3DSRF_Field_Read_Ring(Q3DSRF_Unit& unit, Model& body, int k, std::int32_t n, std::string_view check) {
    const std::int64_t nelem = unit.Head.NUMELRING;
    if (Q3DSRF_Read_Reals(unit, Q3DSRF_Family::NE, k, nelem, check, unit.Reals) != Q3DSRF_Section::Read) {
        Q3DSRF_Field_Clear(body, n, true);
        return false;
    }
    // The values belong to the body's first NUMELRING hexahedra, in their order.
    const std::int64_t own = body.H8.kPoly > 0 ? body.H8.kPoly : body.H8.nPoly;
    if (own < nelem || body.H8.Poly.Count() < 8 * nelem) {
        Log_Write("Q3DSRF: NUMELRING " + std::to_string(nelem) + " > hexahedra of the body " +
                  std::to_string(own));
        Q3DSRF_Field_Clear(body, n, true);
        return false;
    }
    Q3DSRF_Tensor_Zero_Field(body, n, true);
    double* value = body.R1.Val1.Data();
    Q3DSRF_Ring_Average(body.H8.Poly.Data(), nelem, unit.Reals.data(), n, value, body.R1.Val2.Data());
    Q3DSRF_Value_Range range{0.0, -HUGE_R8};
    for (std::int32_t j = 0; j < n; ++j) range.Add(value[j]);
    body.Value_Min = range.Min;
    body.Value_Max = range.Max;
    return true;
}

void Q3DSRF_Field_Clear(Model& body, std::int64_t n, bool weights) {
    Q3DSRF_Tensor_Zero_Field(body, n, weights);
    body.R1.nVal = 0;
    body.R2.nVal = 0;
}

void Q3DSRF_Field_Take(Model& body, const double* work, std::int64_t n, std::int32_t s, std::int32_t c,
                       bool floor_zero, double start_min) {
    double* value = body.R1.Val1.Data();
    Q3DSRF_Value_Range range{start_min, -HUGE_R8};
    const double* w = work + (c - 1);
    for (std::int64_t i = 0; i < n; ++i, w += s) {
        value[i] = floor_zero ? Result_Floor_Zero(*w) : *w;
        range.Add(value[i]);
    }
    body.Value_Min = range.Min;
    body.Value_Max = range.Max;
}

void Q3DSRF_Set_Workpiece_Ranges(double low, double high) {
    const std::int32_t n = std::min(PST.nWPCS, PST.WPCS.Count());
    for (std::int32_t b = 1; b <= n; ++b) {
        PST.WPCS(b).Range_Min = low;
        PST.WPCS(b).Range_Max = high;
    }
}

void Q3DSRF_Range_Pair(const Q3DSRF_Unit& unit, int p, bool floor_zero, double& low, double& high) {
    Result_Range_Pair(unit.Range_Table, Q3DSRF_RANGE_PAIRS, p, floor_zero, low, high);
}

void Q3DSRF_Set_Workpiece_Pair(const Q3DSRF_Unit& unit, int p, bool floor_zero) {
    double low = 0, high = 0;
    Q3DSRF_Range_Pair(unit, p, floor_zero, low, high);
    Q3DSRF_Set_Workpiece_Ranges(low, high);
}

void Q3DSRF_Copy_Step_Time(const Q3DSRF_Unit& unit) { PST.Time = unit.Head.Header[1]; }

void Q3DSRF_Ring_Average(const std::int32_t* poly, std::int64_t nelem, const double* elem, std::int32_t nnode,
                         double* value, double* weight) {
    std::fill_n(value, std::max(nnode, 0), 0.0);
    std::fill_n(weight, std::max(nnode, 0), 0.0);
    for (std::int64_t e = 0; e < nelem; ++e) {
        const double v = elem[e];
        const std::int32_t* p = poly + 8 * e;
        for (int k = 0; k < 8; ++k) {
            const std::int32_t j = p[k];
            if (j < 1 || j > nnode) continue;
            value[j - 1] += v;
            weight[j - 1] += 1.0;
        }
    }
    // An element without a value leaves its nodes without one.
    for (std::int32_t j = 0; j < nnode; ++j) value[j] = weight[j] < EPS_R8 ? 0.0 : value[j] / weight[j];
}

// ---- Principal values ----

namespace {

// Makes the largest component of the unit vector v positive.
void Q3DSRF_Tensor_Orient(double* v) {
    int k = 0;
    for (int i = 1; i < 3; ++i)
        if (std::fabs(v[i]) > std::fabs(v[k])) k = i;
    if (v[k] < 0) Vec_Scale_R8(v, -1.0, v, 3);
}

} // namespace

namespace {

// The unit direction of the simple principal value r of the symmetric matrix S: the rows of S - r I
// span a plane and their cross products are multiples of the direction (columns of the adjugate,
// whose size is the product of the gaps to the other two values). False when none is longer than
// sqrt(limit2) (the value is repeated).
bool Q3DSRF_Tensor_Simple_Direction(const double (*S)[3], double r, double limit2, double* v) {
    double a[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) a[i][j] = S[i][j] - (i == j ? r : 0.0);
    double c[3][3], best = 0;
    int pick = -1;
    Vec_Cross_R8(a[0], a[1], c[0], 3);
    Vec_Cross_R8(a[0], a[2], c[1], 3);
    Vec_Cross_R8(a[1], a[2], c[2], 3);
    for (int i = 0; i < 3; ++i) {
        const double len2 = c[i][0] * c[i][0] + c[i][1] * c[i][1] + c[i][2] * c[i][2];
        if (len2 > best) {
            best = len2;
            pick = i;
        }
    }
    if (pick < 0 || !(best > limit2) || !std::isfinite(best)) return false;
    Vec_Scale_R8(c[pick], 1.0 / std::sqrt(best), v, 3);
    Q3DSRF_Tensor_Orient(v);
    return true;
}

// The deviator of the tensor as a matrix and its principal values (those of the tensor less the
// mean), divided by the deviator's largest component so that the threshold of
// Q3DSRF_Tensor_Simple_Direction is relative to what sets the directions. False for an isotropic
// tensor (every direction is principal).
bool Q3DSRF_Tensor_Scaled(const double* t, const double* r, double (*S)[3], double* rs) {
    const double m = (t[0] + t[1] + t[2]) / 3.0;
    const double dev[6] = {t[0] - m, t[1] - m, t[2] - m, t[3], t[4], t[5]};
    double scale = 0;
    for (double x : dev) scale = std::max(scale, std::fabs(x));
    if (!(scale > 0) || !std::isfinite(scale)) return false;
    const double f = 1.0 / scale;
    S[0][0] = dev[0] * f, S[1][1] = dev[1] * f, S[2][2] = dev[2] * f;
    S[0][1] = S[1][0] = dev[3] * f, S[1][2] = S[2][1] = dev[4] * f, S[0][2] = S[2][0] = dev[5] * f;
    for (int k = 0; k < 3; ++k) rs[k] = (r[k] - m) * f;
    return true;
}

// Squared size of the adjugate column below which a principal value counts as repeated (gaps of
// about 1e-5 of the tensor's size).
constexpr double Q3DSRF_TENSOR_SIMPLE_LIMIT2 = 1e-20;

} // namespace

void Q3DSRF_Principal_Directions(const double* t, const double* r, double* v) {
    double S[3][3], rs[3];
    bool known[3] = {false, false, false};
    if (Q3DSRF_Tensor_Scaled(t, r, S, rs))
        for (int k = 0; k < 3; ++k)
            known[k] = Q3DSRF_Tensor_Simple_Direction(S, rs[k], Q3DSRF_TENSOR_SIMPLE_LIMIT2, v + 3 * k);
    const int count = known[0] + known[1] + known[2];
    if (count == 0) {
        // Isotropic (or zero): every direction is principal; take the axes.
        for (int i = 0; i < 9; ++i) v[i] = (i % 4 == 0) ? 1.0 : 0.0;
        return;
    }
    if (count == 1) {
        // One simple value: the repeated one takes the plane normal to its direction, split by the
        // axis least aligned with it.
        const int k = known[0] ? 0 : (known[1] ? 1 : 2);
        const double* a = v + 3 * k;
        int least = 0;
        for (int i = 1; i < 3; ++i)
            if (std::fabs(a[i]) < std::fabs(a[least])) least = i;
        double axis[3] = {0, 0, 0}, u[3], w[3];
        axis[least] = 1;
        int ok = 0;
        Vec_Cross_R8(a, axis, u, 3);
        Vec_Unit_R8(u, u, ok, 3);
        Vec_Cross_R8(a, u, w, 3);
        Vec_Unit_R8(w, w, ok, 3);
        const int first = (k + 1) % 3, second = (k + 2) % 3;
        std::copy_n(u, 3, v + 3 * first);
        std::copy_n(w, 3, v + 3 * second);
    } else if (count == 2) {
        const int k = !known[0] ? 0 : (!known[1] ? 1 : 2);
        int ok = 0;
        Vec_Cross_R8(v + 3 * ((k + 1) % 3), v + 3 * ((k + 2) % 3), v + 3 * k, 3);
        Vec_Unit_R8(v + 3 * k, v + 3 * k, ok, 3);
    }
    for (int k = 0; k < 3; ++k) Q3DSRF_Tensor_Orient(v + 3 * k);
}

double Q3DSRF_Tensor_Derived(const double* t, std::int32_t d, double* vector) {
    const bool wants_vector = d >= 1 && d <= 3 && vector != nullptr;
    if (wants_vector) std::fill_n(vector, 3, 0.0);
    if (d < 1 || d > 6) return 0.0;
    for (int i = 0; i < 6; ++i)
        if (!std::isfinite(t[i])) return RESULT_NO_VALUE;
    const double xx = t[0], yy = t[1], zz = t[2], xy = t[3], yz = t[4], zx = t[5];
    // The mean and the von Mises value are functions of the components themselves: taken so they
    // need no roots, and the von Mises value keeps its digits under a large mean (the differences
    // of the components carry no part of it).
    if (d == 4) return (xx + yy + zz) / 3.0;
    if (d == 6) {
        const double a = xx - yy, b = yy - zz, c = zz - xx;
        return std::sqrt(0.5 * (a * a + b * b + c * c) + 3.0 * (xy * xy + yz * yz + zx * zx));
    }
    // The three principal values (always three real ones, equal ones included), in the order the
    // positions below count them: largest, smallest, middle.
    double sorted[3];
    if (!Tensor_Principal_Values(t, sorted)) return RESULT_NO_VALUE;
    const double r[3] = {sorted[0], sorted[2], sorted[1]};
    // Components so large that a value is beyond the largest double give no value.
    if (!std::isfinite(r[0]) || !std::isfinite(r[1]) || !std::isfinite(r[2])) return RESULT_NO_VALUE;
    switch (d) {
    case 1:
    case 2:
    case 3: {
        // Largest and smallest by position, the first on ties; the middle is the remaining position
        // (with all three equal, max moves on one place so that the three differ).
        int kmax = 0, kmin = 0;
        for (int k = 1; k < 3; ++k) {
            if (r[k] > r[kmax]) kmax = k;
            if (r[k] < r[kmin]) kmin = k;
        }
        int k = kmax;
        if (d == 3) k = kmin;
        if (d == 2) {
            if (kmin == kmax) kmax = (kmax + 1) % 3;
            k = 3 - kmin - kmax;
        }
        if (wants_vector) {
            // The direction of a simple value directly; a repeated one takes its place in the set.
            double S[3][3], rs[3], v[9];
            if (!Q3DSRF_Tensor_Scaled(t, r, S, rs) ||
                !Q3DSRF_Tensor_Simple_Direction(S, rs[k], Q3DSRF_TENSOR_SIMPLE_LIMIT2, v + 3 * k))
                Q3DSRF_Principal_Directions(t, r, v);
            Vec_Scale_R8(v + 3 * k, std::fabs(r[k]), vector, 3);
        }
        return r[k];
    }
    case 5:
        return 0.5 * std::fabs(std::max({r[0], r[1], r[2]}) - std::min({r[0], r[1], r[2]}));
    default:
        return 0.0;
    }
}

// ---- Readers ----

namespace {

// One component of the strain or the stress tensor section.
void Q3DSRF_Tensor_Component(Q3DSRF_Unit& unit, std::int32_t s, std::int32_t c, bool stress) {
    const std::int32_t n = Q3DSRF_Node_Count(unit);
    Model* body = Q3DSRF_Field_Start(n);
    if (body == nullptr) return;
    if (c < 1 || c > 7 || !Q3DSRF_Tensor_Pick_Valid(s, c)) {
        Q3DSRF_Field_Clear(*body, n, false);
        return;
    }
    const int first_pair = stress ? 10 : 3;
    double low = 0, high = 0;
    Q3DSRF_Range_Pair(unit, first_pair + c, c == 7, low, high);
    if (Q3DSRF_Ring_On()) {
        // Only the effective strain is given on the Mother Ring mesh (per element); every other
        // component shows zeros with its legend range.
        if (stress || c != 7) {
            Q3DSRF_Tensor_Zero_Field(*body, n, true);
            Q3DSRF_Set_Workpiece_Ranges(low, high);
            if (stress) Q3DSRF_Copy_Step_Time(unit);
            return;
        }
        Q3DSRF_Set_Workpiece_Ranges(low, high);
        if (!Q3DSRF_Field_Read_Ring(unit, *body, 14, n, "NE(15) - NE(14) < NUMELRING")) return;
        Q3DSRF_Copy_Step_Time(unit);
        return;
    }
    // The effective values are never shown below 0; the effective stress keeps 0 as its minimum.
    if (!Q3DSRF_Field_Read_Nodes(unit, *body, stress ? 17 : 16, n, s, c,
                                 stress ? "N(18) - N(17) < NUMNP * 7" : "N(17) - N(16) < NUMNP * 7", c == 7,
                                 stress && c == 7 ? 0.0 : HUGE_R8))
        return;
    Q3DSRF_Set_Workpiece_Ranges(low, high);
    Q3DSRF_Copy_Step_Time(unit);
}

// A derived value d of the strain or the stress tensor per node; the legend range is the step's own.
void Q3DSRF_Tensor_Principal(Q3DSRF_Unit& unit, std::int32_t s, std::int32_t d, bool stress) {
    const std::int32_t n = Q3DSRF_Node_Count(unit);
    Model* body = Q3DSRF_Field_Start(n);
    if (body == nullptr) {
        if (Model* last = Q3DSRF_Value_Body()) last->Range_Min = last->Range_Max = 0;
        return;
    }
    body->Range_Min = body->Range_Max = 0;
    if (Q3DSRF_Ring_On()) {
        // The Mother Ring mesh has no tensors: zeros, the range 0 .. 0.
        Q3DSRF_Tensor_Zero_Field(*body, n, true);
        Q3DSRF_Set_Workpiece_Ranges(0, 0);
        Q3DSRF_Copy_Step_Time(unit);
        return;
    }
    if (s < 6) {
        Q3DSRF_Field_Clear(*body, n, false);
        return;
    }
    const Q3DSRF_Section got =
        Q3DSRF_Read_Reals(unit, Q3DSRF_Family::N, stress ? 17 : 16, static_cast<std::int64_t>(s) * n,
                          stress ? "N(18) - N(17) < NUMNP * 7" : "N(17) - N(16) < NUMNP * 7", unit.Reals);
    if (got != Q3DSRF_Section::Read) {
        Q3DSRF_Field_Clear(*body, n, false);
        return;
    }
    double* value = body->R1.Val1.Data();
    double* vector = d >= 1 && d <= 3 ? body->R1.Val2.Data() : nullptr;
    const double* t = unit.Reals.data();
    Q3DSRF_Value_Range range;
    for (std::int32_t i = 0; i < n; ++i, t += s) {
        value[i] = Q3DSRF_Tensor_Derived(t, d, vector != nullptr ? vector + 3 * i : nullptr);
        range.Add(value[i]);
    }
    body->Value_Min = range.Min;
    body->Value_Max = range.Max;
    Q3DSRF_Set_Workpiece_Ranges(range.Min, range.Max);
    Q3DSRF_Copy_Step_Time(unit);
}

} // namespace

void Q3DSRF_Read_Strain_Tensor(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component) {
    Q3DSRF_Tensor_Component(unit, values, component, false);
}

void Q3DSRF_Read_Stress(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component) {
    Q3DSRF_Tensor_Component(unit, values, component, true);
}

void Q3DSRF_Read_Principal_Strain(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component) {
    Q3DSRF_Tensor_Principal(unit, values, component, false);
}

void Q3DSRF_Read_Principal_Stress(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component) {
    Q3DSRF_Tensor_Principal(unit, values, component, true);
}

void Q3DSRF_Read_Pressure(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component) {
    const std::int32_t n = Q3DSRF_Node_Count(unit);
    Model* body = Q3DSRF_Field_Start(n);
    if (body == nullptr) return;
    if (Q3DSRF_Ring_On()) {
        Q3DSRF_Tensor_Zero_Field(*body, n, false); // no pressure on the Mother Ring mesh
    } else if (!Q3DSRF_Field_Read_Nodes(unit, *body, 15, n, values, component, "N(16) - N(15) < NUMNP", false,
                                        HUGE_R8)) {
        return;
    }
    if (component == 1) Q3DSRF_Set_Workpiece_Pair(unit, 2, false);
    Q3DSRF_Copy_Step_Time(unit);
}

void Q3DSRF_Read_Effective_Strain(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component) {
    const std::int32_t n = Q3DSRF_Node_Count(unit);
    Model* body = Q3DSRF_Field_Start(n);
    if (body == nullptr) return;
    const bool read = Q3DSRF_Ring_On()
                          ? Q3DSRF_Field_Read_Ring(unit, *body, 13, n, "NE(14) - NE(13) < NUMELRING")
                          // Negative effective strains are shown as 0.
                          : Q3DSRF_Field_Read_Nodes(unit, *body, 18, n, values, component,
                                                    "N(19) - N(18) < NUMNP", component == 1, HUGE_R8);
    if (!read) return;
    if (component == 1) Q3DSRF_Set_Workpiece_Pair(unit, 1, true);
    Q3DSRF_Copy_Step_Time(unit);
}
