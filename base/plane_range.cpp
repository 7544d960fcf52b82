/*
 * Box corners go one by one through the point routine, which projects them into Current_Plane's
 * frame and widens the four bounds in place; the rectangle routine maps finished bounds back to
 * space through the same plane, so Current_Plane must not change in between.
 */
#include "base/plane_range.h"

#include "base/current_plane.h"

#include <algorithm>

void Plane_Range_Point(const double* p, double& u_min, double& u_max, double& v_min, double& v_max) {
    double u = 0.0;
    double v = 0.0;
    Plane_To_UV(p, Current_Plane, u, v);
    u_min = std::min(u_min, u);
    u_max = std::max(u_max, u);
    v_min = std::min(v_min, v);
    v_max = std::max(v_max, v);
}

void Plane_Range_Box(const double* box, double& u_min, double& u_max, double& v_min, double& v_max) {
    // All eight corners are visited because, for a tilted plane, any of them can hold an extreme
    // of u or v.
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            for (int k = 0; k < 2; ++k) {
                const double p[3] = {box[i], box[2 + j], box[4 + k]};
                Plane_Range_Point(p, u_min, u_max, v_min, v_max);
            }
        }
    }
}

void Plane_Range_Rectangle(double u_min, double u_max, double v_min, double v_max, double* points,
                           std::int32_t* triangles) {
    const double corners[4][2] = {{u_min, v_min}, {u_max, v_min}, {u_max, v_max}, {u_min, v_max}};
    for (int k = 0; k < 4; ++k) Plane_From_UV(corners[k][0], corners[k][1], Current_Plane, points + 3 * k);
    const std::int32_t lists[8] = {1, 2, 3, 0, 1, 3, 4, 0};
    std::copy(lists, lists + 8, triangles);
}
