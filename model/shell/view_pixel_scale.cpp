/*
 * Measures one pixel of a window in world units by mapping two neighbouring pixels through
 * View_Pixel_To_World, then stores the derived sizes in the window record and in three globals
 * that the next scaled window overwrites.
 */
#include "model/shell/view_pixel_scale.h"

#include "base/vector.h"

#include <algorithm>

double Pixel_Size = 1.0;
double Symbol_Size = 1.0;
double Node_Marker_Radius = 1.0;

void View_Pixel_To_World(double, double, double w, double h, double xmin, double ymin, double xmax,
                         double ymax, double px, double py, double& x, double& y) {
    const double fx = px / w;
    const double fy = py / h;
    x = (1.0 - fx) * xmin + fx * xmax;
    y = (1.0 - fy) * ymin + fy * ymax;
}

void View_Pixel_Scale(Window_View& view) {
    const double w = view.Viewport[2];
    const double h = view.Viewport[3];
    // While a window has no area there is nothing to draw: keep the sizes of its last real viewport.
    if (!(w > 0.0) || !(h > 0.0)) return;
    const double* box = view.View_Box; // xmin, ymin, xmax, ymax
    double a[2] = {}, b[2] = {};
    // Pixels (0, 0) and (0, 1) differ in y only, so their distance is the pixel height. A box 100
    // high in a 1000 x 500 viewport gives d = 0.2 and s = 0.5, hence Annotation_Size 6,
    // Symbol_Size 0.5 and Node_Marker_Radius 0.4.
    View_Pixel_To_World(view.Viewport[0], view.Viewport[1], w, h, box[0], box[1], box[2], box[3], 0.0, 0.0,
                        a[0], a[1]);
    View_Pixel_To_World(view.Viewport[0], view.Viewport[1], w, h, box[0], box[1], box[2], box[3], 0.0, 1.0,
                        b[0], b[1]);
    double d = 0;
    Vec_Dist_R8(a, b, d, 2);
    const double s = std::min(w, h) / 1000.0;
    view.Annotation_Size = 60.0 * s * d;
    Pixel_Size = std::max(d, EPS_R8);
    Symbol_Size = std::max(0.001, 5.0 * s * d);
    Node_Marker_Radius = std::max(0.001, 4.0 * s * d);
}

void View_Pixel_Scale(std::int32_t window) {
    if (window < 1 || window > MDI.MDI_Table.Count()) return;
    View_Pixel_Scale(MDI.MDI_Table(window));
}
