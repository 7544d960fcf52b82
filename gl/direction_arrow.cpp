/*
 * Builds a straight arrow and a curved one around it from a body's two axis points, sized by the
 * body's box. GL_Direction_Arrow rejects unusable input first, then derives the unit axis U and
 * two vectors A and B across it, and places the arc points with them. Points are computed in model
 * space, transformed to view space and tested against the view box part by part. The vectors at
 * namespace scope are overwritten by each call that gets that far, so calls must not overlap.
 */
#include "gl/direction_arrow.h"

#include "base/vector.h"
#include "gl/arrow_glyphs.h"
#include "gl/gl_scene_least.h"
#include "gl/gl_state.h"
#include "gl/model_faces.h"
#include "gl/scene_bodies.h"
#include "gl/scene_pass.h"
#include "model/shell/window_table.h"

#include <cmath>

namespace {

constexpr double MIN_AXIS_LENGTH = 0.001;
constexpr double CONE_SCALE = 0.00525; // cone base radius per unit of box size
constexpr double ARC_STEP = 10.0;      // degrees between arc points
// 250 / 10 + 1 points, so that the last one meets HEAD_BASE; a change to the step or the head's
// base angle needs a new count.
constexpr int ARC_POINTS = 26;         // 0 .. 250 degrees
constexpr double HEAD_BASE = 250.0, HEAD_TIP = 270.0;
constexpr std::uint8_t DIRECTION_ARROW_AXIS_RGB[3] = {255, 0, 0};

// The working points of the symbol, shared by every call.
double U[3], A[3], B[3], E[3];

// Lighting is on only for the cone, so the lines around it keep their plain colour.
void Lit_Cone(const double base[3], const double tip[3], double radius, Frame_List& list) {
    list.Enable(Frame_Cap::Lighting);
    GL_Cone_Glyph(base, tip, radius, 0.0, list);
    list.Disable(Frame_Cap::Lighting);
}

} // namespace

void GL_Direction_Arrow(std::int32_t window, const Model& model, Frame_List& list) {
    if (!Scene_Window_Valid(window)) return;
    const Window_View& view = MDI.MDI_Table(window);
    if (!GL_Model_In_View(view, model)) return;
    const double* p1 = model.Ref_P1;
    double length = 0;
    Vec_Dist_R8(model.Ref_P2, p1, length, 3);
    // The negated comparison also rejects NaN, and passing it guarantees a nonzero vector for
    // Vec_Unit_R8 below.
    if (!(length >= MIN_AXIS_LENGTH)) return;
    const double* r = model.Range;
    const double s = (r[1] - r[0]) + (r[3] - r[2]) + (r[5] - r[4]);
    if (!(s > 0) || !std::isfinite(s)) return;
    // A box of 100 x 60 x 40 has s = 200, which gives l = 10 and h = 1.05.
    const double l = s / 20.0, h = CONE_SCALE * s;

    list.Set_Color(DIRECTION_ARROW_AXIS_RGB[0], DIRECTION_ARROW_AXIS_RGB[1], DIRECTION_ARROW_AXIS_RGB[2]);
    list.Line_Width(2.0f * GL_Line_Width);

    // The straight arrow: shaft P1 -> B, head B -> C, the head 20 degrees of arc long.
    int ok = 0;
    double d[3];
    Vec_Sub_R8(model.Ref_P2, p1, d, 3);
    Vec_Unit_R8(d, U, ok, 3);
    double neck[3], tip[3];
    Vec_Combine_R8(p1, 1.0, U, l, neck, 3);
    // 20 degrees are about 0.349 radians, so with l = 10 the tip lies 13.49 from P1 and the head
    // is as long as the arc its curved twin covers.
    Vec_Combine_R8(p1, 1.0, U, (1.0 + Deg_To_Rad_R8(HEAD_TIP - HEAD_BASE)) * l, tip, 3);
    double va[3], vb[3], vc[3];
    View_Transform_Point(view, p1, va);
    View_Transform_Point(view, neck, vb);
    View_Transform_Point(view, tip, vc);
    if (View_Points_In_Box(view, {vb, vc})) Lit_Cone(vb, vc, h, list);
    if (View_Points_In_Box(view, {va, vb})) {
        list.Begin(Frame_Primitive::Lines);
        list.Add_Vertex(va[0], va[1], va[2]);
        list.Add_Vertex(vb[0], vb[1], vb[2]);
        list.End();
    }

    // The circle's frame (a, b, u), right-handed.
    int k = 0;
    for (int j = 1; j < 3; ++j)
        if (std::fabs(U[j]) > std::fabs(U[k])) k = j;
    E[0] = E[1] = E[2] = 0;
    // U is largest along k, so the unit vector of another axis cannot be parallel to it and the
    // cross product is not zero. For U = (0, 0, 1), E is x, B becomes y and A becomes x.
    E[(k + 1) % 3] = 1.0;
    double w[3];
    Vec_Cross_R8(U, E, w, 3);
    Vec_Unit_R8(w, B, ok, 3);
    Vec_Cross_R8(B, U, w, 3);
    Vec_Unit_R8(w, A, ok, 3);
    auto at = [&](double degrees, double out[3]) {
        const double t = Deg_To_Rad_R8(degrees);
        double p[3];
        // A x B = U, so growing angles turn from A towards B, positively about the axis.
        for (int j = 0; j < 3; ++j) p[j] = p1[j] + l * (A[j] * std::cos(t) + B[j] * std::sin(t));
        View_Transform_Point(view, p, out);
    };

    // The curved head, then the arc up to its base.
    double hb[3], ht[3];
    at(HEAD_BASE, hb);
    at(HEAD_TIP, ht);
    if (View_Points_In_Box(view, {hb, ht})) Lit_Cone(hb, ht, h, list);
    list.Begin(Frame_Primitive::Line_Strip);
    for (int i = 1; i <= ARC_POINTS; ++i) {
        double q[3];
        at((i - 1) * ARC_STEP, q);
        if (View_Points_In_Box(view, {q})) list.Add_Vertex(q[0], q[1], q[2]);
    }
    list.End();

    list.Line_Width(GL_Line_Width);
}
