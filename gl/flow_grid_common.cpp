/*
 * Puts a grid point into view coordinates, going through the sweep transform first when one is
 * given.
 */
#include "gl/flow_grid_common.h"

#include "gl/gl_scene_least.h"

void Grid_Place(const Window_View& view, const double* M, const double p[3], double out[3]) {
    if (M == nullptr) {
        View_Transform_Point(view, p, out);
        return;
    }
    double q[3];
    Grid_Sweep_Point(M, p, q);
    View_Transform_Point(view, q, out);
}
