#include "gl/marked_edges.h"

#include "base/vector.h"
#include "gl/gl_scene_least.h"
#include "gl/gl_state.h"
#include "gl/model_faces.h"
#include "gl/scene_bodies.h"
#include "model/view_pixel_scale.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double PI = 3.141592653589793;
constexpr int CONE_SLICES = 12;

bool Marked(std::int32_t kind) { return kind > 9000 && kind != 9999; }

bool Overlaps_View(const Window_View& view, const double lo[2], const double hi[2]) {
    const double* b = view.View_Box; // xmin, ymin, xmax, ymax
    for (int k = 0; k < 2; ++k)
        if (lo[k] > b[2 + k] + 2 * EPS_R8 || hi[k] < b[k] - 2 * EPS_R8) return false;
    return true;
}

// Calls f(kind, first node, second node) for every marked edge with both ends among the nodes.
template <class F> void For_Marked_Edges(const Model& model, F f) {
    const Model_E2& e = model.E2;
    const int n = std::max(0, std::min({e.nEdge, e.Type.Count(), e.Edge.Count() / 2}));
    const int nv = std::max(0, std::min(model.V3.nXYZ, model.V3.XYZ.Count() / 3));
    for (int i = 1; i <= n; ++i) {
        const std::int32_t kind = e.Type(i);
        if (!Marked(kind)) continue;
        const std::int32_t a = e.Edge(2 * i - 1), b = e.Edge(2 * i);
        if (a < 1 || a > nv || b < 1 || b > nv) continue;
        f(kind, model.V3.XYZ.At(3 * a - 2), model.V3.XYZ.At(3 * b - 2));
    }
}

void Unit(double v[3]) {
    const double len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (len > EPS_R8)
        for (int k = 0; k < 3; ++k) v[k] /= len;
}

} // namespace

void Defect_Color(std::int32_t kind, std::uint8_t rgb[3]) {
    switch (kind) {
    case 9001:
        rgb[0] = 255, rgb[1] = 0, rgb[2] = 0;
        return;
    case 9002:
        rgb[0] = 0, rgb[1] = 64, rgb[2] = 0;
        return;
    case 9003:
        rgb[0] = 0, rgb[1] = 128, rgb[2] = 255;
        return;
    default:
        rgb[0] = rgb[1] = rgb[2] = 255;
        return;
    }
}

void GL_Model_Edges_One_Color(const Window_View& view, const Model& model, char option, Frame_List& list) {
    if ((option != 'M' && option != 'S') || !GL_Model_In_View(view, model)) return;
    For_Marked_Edges(model, [&](std::int32_t kind, const double* a, const double* b) {
        double p[3], q[3];
        View_Transform_Point(view, a, p);
        View_Transform_Point(view, b, q);
        const double lo[2] = {std::min(p[0], q[0]), std::min(p[1], q[1])};
        const double hi[2] = {std::max(p[0], q[0]), std::max(p[1], q[1])};
        if (!Overlaps_View(view, lo, hi)) return;
        if (option == 'M') {
            std::uint8_t rgb[3];
            Defect_Color(kind, rgb);
            list.Set_Color(rgb[0], rgb[1], rgb[2]);
        }
        list.Add_Vertex(p[0], p[1], p[2]);
        list.Add_Vertex(q[0], q[1], q[2]);
    });
}

void GL_Cone_Glyph(const double base[3], const double tip[3], double base_radius, double tip_radius,
                   Frame_List& list) {
    double axis[3] = {tip[0] - base[0], tip[1] - base[1], tip[2] - base[2]};
    const double length = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
    if (length <= EPS_R8) return;
    Unit(axis);
    // Two unit directions across the axis.
    double u[3] = {0, 0, 0};
    u[std::abs(axis[0]) < 0.9 ? 0 : 1] = 1.0;
    const double d = u[0] * axis[0] + u[1] * axis[1] + u[2] * axis[2];
    for (int k = 0; k < 3; ++k) u[k] -= d * axis[k];
    Unit(u);
    const double w[3] = {axis[1] * u[2] - axis[2] * u[1], axis[2] * u[0] - axis[0] * u[2],
                         axis[0] * u[1] - axis[1] * u[0]};
    // The side's normal leans towards the tip by the slope of the radii.
    const double lean = (base_radius - tip_radius) / length;
    auto radial = [&](int j, double r[3]) {
        const double t = 2.0 * PI * j / CONE_SLICES;
        for (int k = 0; k < 3; ++k) r[k] = std::cos(t) * u[k] + std::sin(t) * w[k];
    };
    auto side = [&](const double r[3], double radius, const double* at) {
        double n[3] = {r[0] + lean * axis[0], r[1] + lean * axis[1], r[2] + lean * axis[2]};
        Unit(n);
        list.Set_Normal(n[0], n[1], n[2]);
        list.Add_Vertex(at[0] + radius * r[0], at[1] + radius * r[1], at[2] + radius * r[2]);
    };
    list.Begin(Frame_Primitive::Triangles, true);
    for (int j = 0; j < CONE_SLICES; ++j) {
        double r0[3], r1[3];
        radial(j, r0);
        radial(j + 1, r1);
        side(r0, base_radius, base), side(r1, base_radius, base), side(r1, tip_radius, tip);
        side(r0, base_radius, base), side(r1, tip_radius, tip), side(r0, tip_radius, tip);
        // The disc closing the base, facing away from the tip.
        list.Set_Normal(-axis[0], -axis[1], -axis[2]);
        list.Add_Vertex(base[0], base[1], base[2]);
        list.Add_Vertex(base[0] + base_radius * r1[0], base[1] + base_radius * r1[1],
                        base[2] + base_radius * r1[2]);
        list.Add_Vertex(base[0] + base_radius * r0[0], base[1] + base_radius * r0[1],
                        base[2] + base_radius * r0[2]);
    }
    list.End();
}

void GL_Model_Edge_Arrows(const Window_View& view, const Model& model, char option, Frame_List& list) {
    if ((option != 'M' && option != 'S') || !GL_Model_In_View(view, model)) return;
    const double distance = 7.0 * Symbol_Size;
    const double radius = 0.3 * distance;
    For_Marked_Edges(model, [&](std::int32_t kind, const double* a, const double* b) {
        const double mid[3] = {(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2};
        const double from[3] = {mid[0], mid[1] + distance, mid[2]};
        double tip[3], base[3];
        View_Transform_Point(view, mid, tip);
        View_Transform_Point(view, from, base);
        const double lo[2] = {std::min(tip[0], base[0]) - radius, std::min(tip[1], base[1]) - radius};
        const double hi[2] = {std::max(tip[0], base[0]) + radius, std::max(tip[1], base[1]) + radius};
        if (!Overlaps_View(view, lo, hi)) return;
        std::uint8_t rgb[3];
        Defect_Color(kind, rgb);
        list.Set_Color(rgb[0], rgb[1], rgb[2]);
        GL_Cone_Glyph(base, tip, radius, 0.0, list);
    });
}

void Model_Draw_Marked_Edges(std::int32_t window, const Model& model, Frame_List& list) {
    if (model.nMulti == 0 && model.nNull == 0 && model.nOpen == 0) return;
    if (!Scene_Window_Valid(window) || Model_Word_Low(model.Display_Word) < 0) return;
    const Window_View& view = MDI.MDI_Table(window);
    list.Enable(Frame_Cap::Depth_Test);
    list.Line_Width(3.0f * GL_Line_Width);
    list.Begin(Frame_Primitive::Lines);
    GL_Model_Edges_One_Color(view, model, 'M', list);
    list.End();
    list.Line_Width(GL_Line_Width);
    list.Disable(Frame_Cap::Depth_Test);
    list.Enable(Frame_Cap::Lighting);
    GL_Model_Edge_Arrows(view, model, 'S', list);
    list.Disable(Frame_Cap::Lighting);
}

void Window_Model_Draw_Marked_Edges(std::int32_t window, Frame_List& list) {
    if (const Model* model = Window_Shown_Model(window, false)) Model_Draw_Marked_Edges(window, *model, list);
}
