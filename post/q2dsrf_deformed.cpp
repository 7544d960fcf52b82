#include "post/q2dsrf_deformed.h"

#include "base/vector.h"
#include "model/records/post_record.h"
#include "post/q2dsrf_values.h"
#include "post/q2dsrf_vectors.h"
#include "post/q3dsrf_tensors.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

bool Q2DSRF_Deformed_Base_Length(std::int32_t kind, double area, std::int32_t copies_full, double& base) {
    const int k = std::abs(static_cast<int>(Model_Word_Low(kind)));
    if (k == 2) {
        base = std::sqrt(area / 300.0);
    } else if (k == 3) {
        base = std::cbrt(std::max(copies_full, 1) * area / 50000.0);
    } else {
        return false;
    }
    return true;
}

double Q2DSRF_Deformed_Scale(double base, std::int32_t variable, double longest) {
    const int code = std::abs(static_cast<int>(Model_Word_Low(variable)));
    if (code == 94 || code == 95 || code == 12) base *= 2.0;
    const double f = base / longest;
    // A negative area (no square root) or a negative cube root gives no deformation.
    return std::isfinite(f) && f > 0.0 ? f : 0.0;
}

void Q2DSRF_Read_Deformed_Shape(Q2DSRF_Unit& unit) {
    if (PST.Deformed_Switch == 0) return;
    Model* body = Q2DSRF_Vector_Begin(unit, true);
    if (body == nullptr) return;
    const std::int64_t n = Q2DSRF_Vector_Nodes(unit);
    if (!Q2DSRF_Vector_Has(unit, Q2DSRF_Family::N, 2)) return Q2DSRF_Vector_Empty(*body, n, true);
    if (Q2DSRF_Velocity_Field(unit, *body, n) != Q2DSRF_Fetch::Ok) return;
    Q3DSRF_Set_Workpiece_Ranges(body->Value_Min, body->Value_Max);
    Q2DSRF_Copy_Step_Time(unit);

    // The signed area the previous build of the record left (this build computes its own later).
    double base = 0.0;
    const bool automatic = PST.Scale.Mode == 0;
    if (!Q2DSRF_Deformed_Base_Length(PST.Kind, body->Volume, PST.Mirror.nMax, base) ||
        body->Value_Max < EPS_R8) {
        if (automatic) PST.Scale.Factor = 1.0;
        return;
    }
    if (automatic) PST.Scale.Factor = Q2DSRF_Deformed_Scale(base, PST.Variable, body->Value_Max);
    const double f = PST.Scale.Factor;
    const std::int64_t moved = std::min<std::int64_t>(n, body->V3.XYZ.Count() / 3);
    double* xyz = body->V3.XYZ.Data();
    const double* vec = body->R1.Val2.Data();
    // A displacement without a value (NaN, an infinity) moves the node by nothing.
    for (std::int64_t i = 0; i < 3 * moved; ++i)
        if (std::isfinite(vec[i])) xyz[i] += f * vec[i];
}
