#include "gl/gl_scene_least.h"

#include "base/vector.h"
#include "gl/dxf_window_draw.h"
#include "gl/frame_draw.h"
#include "model/records/tool_module.h"
#include "model/shell/view_pixel_scale.h"

#include <algorithm>
#include <cmath>

void View_Transform_Point(const Window_View& view, const double p[3], double out[3]) {
    const double* m = view.View_Matrix;
    double r[3];
    for (int j = 0; j < 3; ++j)
        r[j] = p[0] * m[4 * j] + p[1] * m[4 * j + 1] + p[2] * m[4 * j + 2] + m[4 * j + 3];
    out[0] = r[0];
    out[1] = r[1];
    out[2] = r[2];
}

void GL_Sphere_Triangles(const double c[3], double radius, int slices, int stacks, Frame_List& list) {
    auto at = [&](int i, int j) {
        const double theta = PI_R8 * i / stacks; // from the top pole
        const double phi = 2.0 * PI_R8 * j / slices;
        const double n[3] = {std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi),
                             std::cos(theta)};
        list.Set_Normal(n[0], n[1], n[2]);
        list.Add_Vertex(c[0] + radius * n[0], c[1] + radius * n[1], c[2] + radius * n[2]);
    };
    list.Begin(Frame_Primitive::Triangles, true);
    for (int i = 0; i < stacks; ++i)
        for (int j = 0; j < slices; ++j) {
            at(i, j), at(i + 1, j), at(i + 1, j + 1);
            at(i, j), at(i + 1, j + 1), at(i, j + 1);
        }
    list.End();
}

void DXF_View_Zoom(std::int32_t window, std::int32_t mode) {
    if (mode != 2 || window < 1 || window > MDI.nMDI) return;
    Window_View& view = MDI.MDI_Table(window);
    if (view.Kind != MDI_KIND_DXF) return;
    // The stage labels take a height in pixels under their boxes: the scale of the fit and the room
    // are found together, starting from the drawing alone, so that the fit never depends on the
    // view it replaces.
    double per_pixel = 0, w = 0, h = 0, box[4];
    for (int pass = 0; pass < 4; ++pass) {
        if (!DXF_View_Extent(view, box, per_pixel)) return;
        w = (box[1] - box[0]) * 1.05;
        h = (box[3] - box[2]) * 1.05;
        if (w < EPS_R8 && h < EPS_R8) w = h = 1.0;
        const double vw = view.Viewport[2], vh = view.Viewport[3];
        per_pixel = vw > 0 && vh > 0 ? std::max(w / vw, h / vh) : 0.0;
    }
    View_Box_Around(view, (box[0] + box[1]) / 2, (box[2] + box[3]) / 2, w, h);
    // Depth room about the drawing plane (the eye stands at z 0) for the marker spheres and
    // anything lifted off it.
    const double* b = view.View_Box;
    const double depth = std::max({b[2] - b[0], b[3] - b[1], 1.0}) * 10.0;
    view.View_Box[4] = -depth;
    view.View_Box[5] = depth;
    View_Pixel_Scale(window);
}

void View_Box_Around(Window_View& view, double cx, double cy, double w, double h) {
    const double vw = view.Viewport[2], vh = view.Viewport[3];
    if (vw > 0 && vh > 0) {
        // Same world length per pixel in x and y.
        if (w * vh > h * vw)
            h = w * vh / vw;
        else
            w = h * vw / vh;
    }
    view.View_Box[0] = cx - w / 2;
    view.View_Box[1] = cy - h / 2;
    view.View_Box[2] = cx + w / 2;
    view.View_Box[3] = cy + h / 2;
}
