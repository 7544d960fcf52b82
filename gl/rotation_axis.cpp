#include "gl/rotation_axis.h"

#include "base/vector.h"
#include "gl/arrow_glyphs.h"
#include "gl/gl_scene_least.h"
#include "gl/gl_state.h"
#include "gl/project_scene.h"
#include "gl/scene_bodies.h"
#include "model/records/tool_module.h"
#include "model/records/workspace_module.h"
#include "model/shell/display_state.h"
#include "model/shell/file_names.h"
#include "model/shell/view_pixel_scale.h"

#include <cmath>

namespace {

constexpr double ROTATION_AXIS_MIN_AXIS_LENGTH = 0.001;

double Deg_To_Rad(double degrees) { return degrees * PI_R8 / 180.0; }

void Unit(double a[3]) {
    const double n = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    if (n > 0)
        for (int j = 0; j < 3; ++j) a[j] /= n;
}

void Cross(const double a[3], const double b[3], double c[3]) {
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

// Box size of the shown model (sum of the three sides of its stored box), or a negative value when
// the window shows nothing that gets an axis symbol.
using Box_Size = double (*)(const Window_View& view);

double Box_Size_Of(const Model* model) {
    if (model == nullptr) return -1.0;
    const double* r = model->Range;
    return (r[1] - r[0]) + (r[3] - r[2]) + (r[5] - r[4]);
}

double PRJ_Box_Size(const Window_View& view) {
    // Only a die (upper 34-37, lower 38-41) gets the symbol, never a workpiece or a symmetry plane.
    if (view.Sub_Kind < 34 || view.Sub_Kind > 41) return -1.0;
    return Box_Size_Of(PRJ_Body(view.Sub_Kind, view.Index));
}

double WSP_Box_Size(const Window_View& view) {
    if (view.Sub_Kind < 30 || view.Sub_Kind > 33) return -1.0;
    return Box_Size_Of(Scene_Body_At(WSP.Model, WSP.nModel, view.Index));
}

void Draw_Axis_Tool(std::int32_t window, Box_Size box_size, Frame_List& list) {
    if (!Scene_Window_Valid(window)) return;
    const Tool_Axis& axis = Tool.Axis_State;
    if (axis.Open == 0 || axis.MDI_ID != window || (axis.P1_Set == 0 && axis.P2_Set == 0)) return;
    const Window_View& view = MDI.MDI_Table(window);
    const bool p1_set = axis.P1_Set > 0;
    const bool p2_set = axis.P2_Set > 0;

    const std::uint8_t g = Tool_Contrast_Grey(view);
    const std::uint8_t grey[3] = {g, g, g};
    list.Set_Color(g, g, g);

    // Markers, the line between them and their labels.
    const double r = 1.5 * Symbol_Size;
    double q1[3], q2[3];
    View_Transform_Point(view, axis.P1, q1);
    View_Transform_Point(view, axis.P2, q2);
    list.Enable(Frame_Cap::Lighting);
    if (p1_set) GL_Sphere_At(q1, r, list);
    if (p2_set) GL_Sphere_At(q2, r, list);
    list.Disable(Frame_Cap::Lighting);
    if (p1_set && p2_set) {
        list.Begin(Frame_Primitive::Lines);
        list.Add_Vertex(q1[0], q1[1], q1[2]);
        list.Add_Vertex(q2[0], q2[1], q2[2]);
        list.End();
    }
    const bool picture = view.Target == 1;
    const double f = picture ? Font_Offscreen.Scale : GL_Line_Width;
    const int height = static_cast<int>(13.0 * f);
    list.Select_Font(picture ? Frame_Font::Print : Frame_Font::Screen, height);
    // Beside its point, moved inside the view where the point lies at its edge.
    auto label = [&](const char* text, const double q[3]) {
        double at[3] = {q[0] + 2.0 * r, q[1], q[2] + 2.0 * r};
        Label_Inside_View(view, height, text, at);
        list.Text(text, at, grey);
    };
    if (p1_set) label("P1", q1);
    if (p2_set) label("P2", q2);

    // The axis symbol needs two points apart and a die or model to size it by.
    if (!p1_set || !p2_set) return;
    double d[3];
    for (int j = 0; j < 3; ++j) d[j] = axis.P2[j] - axis.P1[j];
    if (std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]) < ROTATION_AXIS_MIN_AXIS_LENGTH) return;
    const double s = box_size(view);
    if (s < 0) return;
    const double radius = s / 20.0;
    const double cone = 0.00525 * s;
    Unit(d);

    list.Line_Width(2.0f * GL_Line_Width);
    // Arrow along the axis: shaft from P1 to B, head from B to C.
    const double head = Deg_To_Rad(20.0);
    double b[3], c[3];
    for (int j = 0; j < 3; ++j) {
        b[j] = axis.P1[j] + radius * d[j];
        c[j] = axis.P1[j] + (1.0 + head) * radius * d[j];
    }
    double vb[3], vc[3];
    View_Transform_Point(view, b, vb);
    View_Transform_Point(view, c, vc);
    list.Enable(Frame_Cap::Lighting);
    GL_Cone_Glyph(vb, vc, cone, 0.0, list);
    list.Disable(Frame_Cap::Lighting);
    list.Begin(Frame_Primitive::Lines);
    list.Add_Vertex(q1[0], q1[1], q1[2]);
    list.Add_Vertex(vb[0], vb[1], vb[2]);
    list.End();

    // The arc about the axis in the plane through P1 across it, with its arrow head from 250 to 270
    // degrees.
    double u[3], v[3];
    Axis_Tool_Frame(d, u, v);
    auto arc_point = [&](double angle, double out[3]) {
        const double x = radius * std::cos(angle), y = radius * std::sin(angle);
        double w[3];
        for (int j = 0; j < 3; ++j) w[j] = axis.P1[j] + x * u[j] + y * v[j];
        View_Transform_Point(view, w, out);
    };
    const double k = Deg_To_Rad(270.0) / 27.0;
    double base[3], tip[3];
    arc_point(25.0 * k, base);
    arc_point(27.0 * k, tip);
    list.Enable(Frame_Cap::Lighting);
    GL_Cone_Glyph(base, tip, cone, 0.0, list);
    list.Disable(Frame_Cap::Lighting);
    list.Begin(Frame_Primitive::Line_Strip);
    for (int i = 1; i <= 26; ++i) {
        double p[3];
        arc_point((i - 1) * k, p);
        list.Add_Vertex(p[0], p[1], p[2]);
    }
    list.End();
    list.Line_Width(GL_Line_Width);
}

} // namespace

std::uint8_t Tool_Contrast_Grey(const Window_View& view) {
    if (view.Target == 1) return File_Names.Background == 1 && Tool.Background_Mode != 1 ? 255 : 0;
    return Tool.Background_Mode == 1 ? 0 : 255;
}

void Axis_Tool_Frame(const double d[3], double u[3], double v[3]) {
    const double ax = std::fabs(d[0]), ay = std::fabs(d[1]), az = std::fabs(d[2]);
    double h[3] = {1, 0, 0};
    if (ax >= ay && ax >= az)
        h[0] = 0, h[1] = 1;
    else if (ay > ax && ay >= az)
        h[0] = 0, h[2] = 1;
    Cross(d, h, v);
    Unit(v);
    Cross(v, d, u);
    Unit(u);
}

void PRJ_Draw_Axis_Tool(std::int32_t window, Frame_List& list) { Draw_Axis_Tool(window, PRJ_Box_Size, list); }

void WSP_Draw_Axis_Tool(std::int32_t window, Frame_List& list) { Draw_Axis_Tool(window, WSP_Box_Size, list); }
