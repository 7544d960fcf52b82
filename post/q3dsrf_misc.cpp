/*
 * Copies step times into PST, turns points by per-point matrices, runs the mirror passes in a
 * fixed order, picks the edge map by face kind and tests a strided run. The functions keep no
 * state of their own: what they share is PST and the body or unit passed in.
 */
#include "post/q3dsrf_misc.h"

#include "base/vector.h"
#include "model/records/post_record.h"
#include "post/q3dsrf_file.h"
#include "post/q3dsrf_mirror.h"
#include "post/q3dsrf_scalars.h"
#include "post/result_surface.h"

#include <cmath>

void PST_Set_Step_Time() { PST.Time = Q3DSRF_Reader().Head.Header[1]; }

void Q3DSRF_Read_Both_Temperatures(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component) {
    Q3DSRF_Read_WPCS_Temperature(unit, values, component);
    Q3DSRF_Read_Die_Temperature(unit, values, component);
    PST.Time = unit.Head.Header[1];
}

void Points_Apply_Matrices(double* points, const double* matrices, std::int32_t n, std::int32_t mode) {
    for (std::int32_t i = 0; i < n; ++i) {
        double* p = points + 3 * static_cast<std::int64_t>(i);
        const double* m = matrices + 9 * static_cast<std::int64_t>(i);
        // The point is overwritten in place, so its old coordinates are taken first. With m = 0 1
        // 0 -1 0 0 0 0 1, mode 1 takes (1, 0, 0) to (0, 1, 0) and any other mode takes it back.
        const double x = p[0], y = p[1], z = p[2];
        if (mode == 1) {
            p[0] = m[0] * x + m[3] * y + m[6] * z;
            p[1] = m[1] * x + m[4] * y + m[7] * z;
            p[2] = m[2] * x + m[5] * y + m[8] * z;
        } else {
            p[0] = m[0] * x + m[1] * y + m[2] * z;
            p[1] = m[3] * x + m[4] * y + m[5] * z;
            p[2] = m[6] * x + m[7] * y + m[8] * z;
        }
    }
}

void PST_Mirror_Rotate_Passes(std::int32_t wpcs, std::int32_t dies) {
    if (wpcs == 1) PST_Mirror_Bodies(-1, 1, 0);
    if (dies == 1) PST_Mirror_Bodies(-1, 0, 1);
}

void PST_Scale_If_Array4(double& value, std::int32_t factor) {
    if (PST.nAUX > 0) value *= factor;
}

void PST_Mirror_Sector_Passes() {
    PST_Mirror_Sector_Pass1();
    PST_Mirror_Sector_Pass2();
    PST_Mirror_Sector_Pass3();
}

void PST_Build_Edge_Faces(Model& body) {
    if (body.T3.nFace > 0)
        PST_Build_T3_Edge_Faces(body);
    else if (body.Q4.nFace > 0)
        PST_Build_Q4_Edge_Faces(body);
}

void Any_Strided_Nonzero(const double* values, std::int64_t size, std::int32_t count, std::int32_t offset1,
                         std::int32_t offset2, std::int32_t& answer) {
    answer = 0;
    // Widening the first offset keeps the sum clear of 32-bit overflow. Offsets 1001 and 1003 give
    // s = 4, so positions 5, 10, 15 and so on are tested.
    const std::int64_t s = static_cast<std::int64_t>(offset1) + offset2 - 2000;
    for (std::int64_t k = 0; k < count; ++k) {
        const std::int64_t at = s + 1 + 5 * k;
        if (at < 0 || at >= size) continue;
        if (std::fabs(values[at]) >= EPS_R8) {
            answer = 1;
            return;
        }
    }
}
