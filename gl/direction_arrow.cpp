#include "gl/direction_arrow.h"

#include "gl/gl_scene_least.h"
#include "gl/gl_state.h"
#include "gl/marked_edges.h"
#include "gl/model_faces.h"
#include "gl/rotation_axis.h"
#include "gl/scene_bodies.h"
#include "model/window_table.h"

#include <cmath>

namespace {

constexpr double MIN_AXIS_LENGTH = 0.001;
constexpr double HEAD = 0.2;           // head length as a part of the shaft
constexpr double CONE_SCALE = 0.00525; // head radius per unit of box size

} // namespace

void GL_Direction_Arrow(std::int32_t window, const Model& model, Frame_List& list) {
    if (!Scene_Window_Valid(window)) return;
    const Window_View& view = MDI.MDI_Table(window);
    if (!GL_Model_In_View(view, model)) return;
    double d[3];
    for (int j = 0; j < 3; ++j) d[j] = model.Ref_P2[j] - model.Ref_P1[j];
    const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (!(length >= MIN_AXIS_LENGTH)) return;
    for (double& x : d) x /= length;
    const double* r = model.Range;
    const double s = (r[1] - r[0]) + (r[3] - r[2]) + (r[5] - r[4]);
    if (!(s > 0)) return;
    const double shaft = s / 20.0;
    double neck[3], tip[3];
    for (int j = 0; j < 3; ++j) {
        neck[j] = model.Ref_P1[j] + shaft * d[j];
        tip[j] = model.Ref_P1[j] + (1.0 + HEAD) * shaft * d[j];
    }
    double q1[3], qn[3], qt[3];
    View_Transform_Point(view, model.Ref_P1, q1);
    View_Transform_Point(view, neck, qn);
    View_Transform_Point(view, tip, qt);

    const std::uint8_t g = Tool_Contrast_Grey(view);
    list.Set_Color(g, g, g);
    list.Line_Width(2.0f * GL_Line_Width);
    list.Begin(Frame_Primitive::Lines);
    list.Add_Vertex(q1[0], q1[1], q1[2]);
    list.Add_Vertex(qn[0], qn[1], qn[2]);
    list.End();
    list.Line_Width(GL_Line_Width);
    list.Enable(Frame_Cap::Lighting);
    GL_Cone_Glyph(qn, qt, CONE_SCALE * s, 0.0, list);
    list.Disable(Frame_Cap::Lighting);
}
