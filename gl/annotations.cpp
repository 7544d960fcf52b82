/*
 * Draws the axis triad of a window. Annotation_Form picks the form from the window's record and
 * the shared MDI, PST and File_Names settings, and View_Draw_Annotations dispatches on it. An
 * emitter then turns the view matrix into faces, edges, arrows and letters in a Frame_List, and
 * Draw passes the finished list to Frame_Draw. The world form lives in model coordinates and is
 * culled against the view box; the corner forms drop the translation, use fixed sizes and need the
 * triad projection set before they are drawn.
 */
#include "gl/annotations.h"

#include "base/box_test.h"
#include "gl/arrow_glyphs.h"
#include "gl/frame_draw.h"
#include "gl/gl_state.h"
#include "gl/view_render.h"
#include "model/records/post_record.h"
#include "model/shell/display_state.h"
#include "model/shell/file_names.h"

#include <cmath>
#include <numbers>

namespace {

// Bound on the view z of a transformed normal: within it a square counts as edge-on and is left
// out.
constexpr double TOL = 4.5341508325691393e-13;
constexpr std::uint8_t AXIS_RGB[3][3] = {{255, 0, 0}, {0, 255, 0}, {0, 160, 255}};
constexpr const char* AXIS_LETTER[3] = {"X", "Y", "Z"};

// Window numbers start at 1. Both the window count and the table's own size are checked before
// indexing; null means there is no such window, and callers then draw nothing.
const Window_View* Record_Of(std::int32_t id) {
    if (id < 1 || id > MDI.nMDI || id > MDI.MDI_Table.Count()) return nullptr;
    return &MDI.MDI_Table(id);
}

// p' = (p, 1) x m and d' = (d, 0) x m with m stored by column.
void Point_Times(const double* m, const double p[3], double out[3]) {
    for (int j = 0; j < 3; ++j)
        out[j] = p[0] * m[4 * j] + p[1] * m[4 * j + 1] + p[2] * m[4 * j + 2] + m[4 * j + 3];
}
void Direction_Times(const double* m, const double d[3], double out[3]) {
    for (int j = 0; j < 3; ++j) out[j] = d[0] * m[4 * j] + d[1] * m[4 * j + 1] + d[2] * m[4 * j + 2];
}

// The cube corners P0..P7 of side s at the origin, through m.
void Cube_Corners(const double* m, double s, double p[8][3]) {
    const double c[8][3] = {{0, 0, s}, {s, 0, s}, {s, 0, 0}, {0, 0, 0},
                            {0, s, s}, {s, s, s}, {s, s, 0}, {0, s, 0}};
    for (int i = 0; i < 8; ++i) Point_Times(m, c[i], p[i]);
}

// The x-y box of the points overlaps the culling rectangle.
bool In_Rect(const double rmin[2], const double rmax[2], std::initializer_list<const double*> points) {
    // The box starts inverted so that the first point sets both limits. Testing the box of all
    // points rather than each point keeps a shape that crosses the rectangle with its corners
    // outside.
    double bmin[2] = {1e300, 1e300}, bmax[2] = {-1e300, -1e300};
    for (const double* q : points)
        for (int i = 0; i < 2; ++i) {
            bmin[i] = std::min(bmin[i], q[i]);
            bmax[i] = std::max(bmax[i], q[i]);
        }
    int ok = 0;
    Box_Overlap(2, bmin, bmax, rmin, rmax, ok);
    return ok == 1;
}

void Quad(Frame_List& list, const double n[3], const double* a, const double* b, const double* c,
          const double* d) {
    list.Set_Normal(n[0], n[1], n[2]);
    // Splits the quad along a-c into two triangles under one normal. The corners must run around
    // the outline, in the turning sense that fits n.
    for (const double* q : {a, b, c, a, c, d}) list.Add_Vertex(q[0], q[1], q[2]);
}

void Line(Frame_List& list, const double* a, const double* b) {
    list.Add_Vertex(a[0], a[1], a[2]);
    list.Add_Vertex(b[0], b[1], b[2]);
}

// The font of the triad letters: the print font and its factor for a picture render, else the screen's.
void Select_Letters_Font(const Window_View& view, double size, Frame_List& list) {
    const bool print = view.Target == 1;
    const double f = print ? Font_Offscreen.Scale : GL_Line_Width;
    // The pixel size is cut, not rounded: size 11 with factor 1.5 gives 16.
    list.Select_Font(print ? Frame_Font::Print : Frame_Font::Screen, static_cast<int>(std::trunc(size * f)));
}

// The corner triads' rotation: View_Matrix without its translation.
void Corner_Rotation(const Window_View& view, double r[16]) {
    std::copy(view.View_Matrix, view.View_Matrix + 16, r);
    // Point_Times adds elements 3, 7 and 11 as the x, y and z shift. With them zero the triad's
    // origin stays at (0, 0, 0) however the model is panned; a scale in the matrix would remain.
    r[3] = r[7] = r[11] = 0.0;
}

// X, Y (and Z) arrows of a corner triad through r.
void Corner_Arrows(const double r[16], int axes, Frame_List& list) {
    // Shaft to 0.6 and point to 0.8 along the axis, which leaves room for a letter at 1.0. `axes`
    // 2 leaves out Z, which the axisymmetric form replaces by a circular arrow.
    const double origin[3] = {0, 0, 0};
    for (int k = 0; k < axes; ++k) {
        double neck[3] = {0, 0, 0}, tip[3] = {0, 0, 0}, vn[3], vt[3];
        neck[k] = 0.6;
        tip[k] = 0.8;
        Point_Times(r, neck, vn);
        Point_Times(r, tip, vt);
        list.Set_Color(AXIS_RGB[k][0], AXIS_RGB[k][1], AXIS_RGB[k][2]);
        GL_Axis_Cylinder(origin, vn, vt, 0.03, 0.1, 0.0, list);
    }
}

// The emitter only fills the list; drawing starts once the list is complete. An unknown window
// ends here without a draw.
void Draw(std::int32_t window, void (*emit)(const Window_View&, Frame_List&)) {
    const Window_View* v = Record_Of(window);
    if (!v) return;
    Frame_List list;
    emit(*v, list);
    Frame_Draw(list);
}

} // namespace

Triad_Form Annotation_Form(std::int32_t window) {
    const Window_View* v = Record_Of(window);
    if (!v) return Triad_Form::None;
    // Show_Axis is asked only for a picture render (Target 1); the MDI.Axis switch below applies
    // to every target.
    if (v->Target == 1 && File_Names.Show_Axis == 0) return Triad_Form::None;
    if (MDI.Axis[0] <= 0) return Triad_Form::None;
    const std::int32_t kind = v->Kind;
    if ((kind >= MDI_KIND_GRAPH_FIRST && kind <= MDI_KIND_GRAPH_LAST) || kind == MDI_KIND_PLOT ||
        kind == MDI_KIND_STAGE)
        return Triad_Form::None;
    if (kind == MDI_KIND_POSTPROCESSING) {
        // PST.Kind packs two signed 16-bit numbers. 0x00010002 gives low 2 and high 1, 0x0001FFFE
        // gives low -2 and high 1: both are axisymmetric while the low half of Mirror.On is 0.
        // With mirroring on, the same kinds take the 3-D corner form.
        const auto low = static_cast<std::int16_t>(PST.Kind & 0xFFFF);
        const auto high = static_cast<std::int16_t>((static_cast<std::uint32_t>(PST.Kind) >> 16) & 0xFFFF);
        const auto mirror = static_cast<std::int16_t>(PST.Mirror.On & 0xFFFF);
        const bool axisymmetric = (low == 2 || low == -2) && high == 1 && mirror == 0;
        return axisymmetric ? Triad_Form::Corner_Axisymmetric : Triad_Form::Corner_3D;
    }
    return Triad_Form::World;
}

void Triad_World_Emit(const Window_View& view, Frame_List& list) {
    const double* box = view.View_Box;
    const double rmin[2] = {box[0], box[1]}, rmax[2] = {box[2], box[3]};
    // All lengths scale with this size: for 10 the cube side is 3, the arrow necks sit at 6, the
    // tips at 8 and the letters at 10.
    const double a = view.Annotation_Size;
    const double* m = view.View_Matrix;
    list.Enable(Frame_Cap::Depth_Test);
    list.Enable(Frame_Cap::Lighting);

    double p[8][3];
    Cube_Corners(m, 0.3 * a, p);
    const double base[3][3] = {{0, 0, -1}, {-1, 0, 0}, {0, -1, 0}};
    double normal[3][3];
    // Normals turn with the matrix but take no shift. Only the sign and size of their view z
    // matter below: they tell which side of a square is seen.
    for (int i = 0; i < 3; ++i) Direction_Times(m, base[i], normal[i]);
    // Squares z = 0, x = 0, y = 0: corners in the order shown with the normal negated.
    constexpr int SQUARE[3][4] = {{6, 7, 3, 2}, {7, 4, 0, 3}, {0, 1, 2, 3}};
    constexpr int EDGES[3][3] = {{2, 6, 7}, {0, 4, 7}, {0, 1, 2}}; // lines: first-second, third-second
    bool edge_on[3];
    // Seen from its edge a square collapses to a line, so neither its fill nor its outline is
    // drawn. Looking straight down Z, only the z = 0 square is left.
    for (int i = 0; i < 3; ++i) edge_on[i] = std::abs(normal[i][2]) <= TOL;

    // The offset separates the depth of the white faces from the black lines lying in the same
    // planes, which would otherwise flicker through them.
    list.Enable(Frame_Cap::Polygon_Offset_Fill);
    list.Set_Color(255, 255, 255);
    list.Begin(Frame_Primitive::Triangles, true);
    for (int i = 0; i < 3; ++i) {
        const int* q = SQUARE[i];
        if (!In_Rect(rmin, rmax, {p[q[0]], p[q[1]], p[q[2]], p[q[3]]}) || edge_on[i]) continue;
        const double* n = normal[i];
        // The normal handed on has a view z above zero either way, so the visible side is the lit
        // one. The corner order is reversed together with it, because the winding must agree with
        // the normal: 6, 7, 3, 2 turns about +z, and 2, 3, 7, 6 about -z.
        if (n[2] < -TOL) {
            const double neg[3] = {-n[0], -n[1], -n[2]};
            Quad(list, neg, p[q[0]], p[q[1]], p[q[2]], p[q[3]]);
        } else {
            Quad(list, n, p[q[3]], p[q[2]], p[q[1]], p[q[0]]);
        }
    }
    list.End();
    list.Disable(Frame_Cap::Polygon_Offset_Fill);

    list.Set_Color(0, 0, 0);
    list.Begin(Frame_Primitive::Lines);
    for (int i = 0; i < 3; ++i) {
        const int* e = EDGES[i];
        // Three corners are enough for this test, since only the two edges between them are drawn.
        // The edges that meet at the origin corner P3 are omitted because the arrows run along
        // them.
        if (edge_on[i] || !In_Rect(rmin, rmax, {p[e[0]], p[e[1]], p[e[2]]})) continue;
        // z = 0 draws P2-P6 and P6-P7; x = 0 P0-P4 and P7-P4; y = 0 P0-P1 and P1-P2.
        Line(list, p[e[0]], p[e[1]]);
        if (i == 1)
            Line(list, p[e[2]], p[e[1]]);
        else
            Line(list, p[e[1]], p[e[2]]);
    }
    list.End();

    const double zero[3] = {0, 0, 0};
    double origin[3];
    Point_Times(m, zero, origin);
    for (int k = 0; k < 3; ++k) {
        double e[3] = {0, 0, 0}, neck[3], tip[3];
        e[k] = 0.6 * a;
        Point_Times(m, e, neck);
        e[k] = 0.8 * a;
        Point_Times(m, e, tip);
        // Arrows are culled one by one on the box from origin to tip, so one axis can vanish while
        // the others stay.
        if (!In_Rect(rmin, rmax, {origin, tip})) continue;
        list.Set_Color(AXIS_RGB[k][0], AXIS_RGB[k][1], AXIS_RGB[k][2]);
        GL_Arrow_Glyph(origin, neck, tip, 0.03 * a, 0.1 * a, 0.0, list);
    }

    list.Disable(Frame_Cap::Lighting);
    Select_Letters_Font(view, 11.0, list);
    for (int k = 0; k < 3; ++k) {
        double e[3] = {0, 0, 0}, at[3];
        e[k] = a;
        Point_Times(m, e, at);
        int ok = 0;
        Box_Contains_Point(2, at, rmin, rmax, ok);
        // A letter needs its own anchor point inside the rectangle, so an arrow that is partly
        // visible may stand without its letter.
        if (ok != 1) continue;
        list.Set_Color(AXIS_RGB[k][0], AXIS_RGB[k][1], AXIS_RGB[k][2]);
        list.Text(AXIS_LETTER[k], at, AXIS_RGB[k]);
    }
    list.Disable(Frame_Cap::Depth_Test);
}

void Triad_Corner_3D_Emit(const Window_View& view, Frame_List& list) {
    double r[16];
    Corner_Rotation(view, r);
    list.Enable(Frame_Cap::Depth_Test);
    list.Enable(Frame_Cap::Lighting);

    double p[8][3];
    Cube_Corners(r, 0.3, p);
    // Outward normals of the full cube, in the order of FACE, whose corners wind counter-clockwise
    // seen from outside. All six faces are emitted and the depth test settles which are seen, so
    // no flipping is needed here.
    const double base[6][3] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    constexpr int FACE[6][4] = {{0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6},
                                {3, 0, 4, 7}, {4, 5, 6, 7}, {3, 2, 1, 0}};
    list.Enable(Frame_Cap::Polygon_Offset_Fill);
    list.Set_Color(255, 255, 255);
    list.Begin(Frame_Primitive::Triangles, true);
    for (int i = 0; i < 6; ++i) {
        double n[3];
        Direction_Times(r, base[i], n);
        Quad(list, n, p[FACE[i][0]], p[FACE[i][1]], p[FACE[i][2]], p[FACE[i][3]]);
    }
    list.End();
    list.Disable(Frame_Cap::Polygon_Offset_Fill);

    // Nine of the twelve edges: 2-3, 3-7 and 3-0 meet at the origin and lie under the arrows.
    constexpr int EDGE[9][2] = {{0, 1}, {1, 2}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}};
    list.Set_Color(0, 0, 0);
    list.Begin(Frame_Primitive::Lines);
    for (const auto& e : EDGE) Line(list, p[e[0]], p[e[1]]);
    list.End();

    Corner_Arrows(r, 3, list);

    list.Disable(Frame_Cap::Lighting);
    Select_Letters_Font(view, 12.0, list);
    for (int k = 0; k < 3; ++k) {
        double e[3] = {0, 0, 0}, at[3];
        e[k] = 1.0;
        Point_Times(r, e, at);
        list.Set_Color(AXIS_RGB[k][0], AXIS_RGB[k][1], AXIS_RGB[k][2]);
        list.Text(AXIS_LETTER[k], at, AXIS_RGB[k]);
    }
    list.Disable(Frame_Cap::Depth_Test);
}

void Triad_Corner_Axisymmetric_Emit(const Window_View& view, Frame_List& list) {
    double r[16];
    Corner_Rotation(view, r);
    list.Enable(Frame_Cap::Depth_Test);
    list.Enable(Frame_Cap::Lighting);

    double p[8][3];
    Cube_Corners(r, 0.3, p);
    const double down[3] = {0, 0, -1};
    double n[3];
    Direction_Times(r, down, n);
    list.Enable(Frame_Cap::Polygon_Offset_Fill);
    list.Set_Color(255, 255, 255);
    list.Begin(Frame_Primitive::Triangles, true);
    // As in the world form, normal and corner order flip together so that the z = 0 square is lit
    // from the side in view. There is no edge-on test here, so the square is emitted at any angle.
    if (n[2] > 0) {
        Quad(list, n, p[2], p[3], p[7], p[6]);
    } else {
        const double neg[3] = {-n[0], -n[1], -n[2]};
        Quad(list, neg, p[6], p[7], p[3], p[2]);
    }
    list.End();
    list.Disable(Frame_Cap::Polygon_Offset_Fill);
    list.Set_Color(0, 0, 0);
    list.Begin(Frame_Primitive::Lines);
    Line(list, p[2], p[3]);
    Line(list, p[3], p[7]);
    Line(list, p[7], p[6]);
    Line(list, p[6], p[2]);
    list.End();

    Corner_Arrows(r, 2, list);

    // The circular arrow about the Y axis, from 270 degrees down to its point at 0 degrees.
    const double delta = 270.0 * std::numbers::pi / 180.0 / 24.0;
    auto circle = [&](double theta, double out[3]) {
        const double c[3] = {0.5 * std::cos(theta), 0.4, 0.5 * std::sin(theta)};
        Point_Times(r, c, out);
    };
    list.Set_Color(AXIS_RGB[2][0], AXIS_RGB[2][1], AXIS_RGB[2][2]);
    double previous[3] = {};
    // k = 25 gives 270 degrees and only stores the start point; k = 24 down to 3 add 22 straight
    // pieces, ending at 22.5 degrees. The spheres have the tube's radius and fill the gaps at the
    // bends.
    for (int k = 25; k >= 3; --k) {
        double point[3];
        circle((k - 1) * delta, point);
        if (k < 25) {
            GL_Segment_Cylinder(point, previous, 0.03, 0.03, list);
            GL_Segment_Sphere(point, 0.03, list);
        }
        std::copy(point, point + 3, previous);
    }
    double neck[3], tip[3];
    circle(2 * delta, neck);
    circle(0.0, tip);
    // Start and neck are the same point, so no shaft is added: only the head, from 22.5 degrees to
    // 0, closes the arc.
    GL_Axis_Cylinder(neck, neck, tip, 0.03, 0.1, 0.0, list);

    list.Disable(Frame_Cap::Lighting);
    Select_Letters_Font(view, 12.0, list);
    // The third letter sits beside the circular arrow, not on the Z axis: at -11.25 degrees and
    // radius 0.75, about (0.736, 0.4, -0.146), just past the arrow's point.
    const double letters[3][3] = {
        {1, 0, 0}, {0, 1, 0}, {0.75 * std::cos(-delta), 0.4, 0.75 * std::sin(-delta)}};
    for (int k = 0; k < 3; ++k) {
        double at[3];
        Point_Times(r, letters[k], at);
        list.Set_Color(AXIS_RGB[k][0], AXIS_RGB[k][1], AXIS_RGB[k][2]);
        list.Text(AXIS_LETTER[k], at, AXIS_RGB[k]);
    }
    list.Disable(Frame_Cap::Depth_Test);
}

void Triad_Corner_3D(std::int32_t window) {
    // Tested before the projection is touched, so an unknown window changes no state. The
    // projection has to be set before Draw, because the emitter's fixed sizes are meant for it.
    if (!Record_Of(window)) return;
    View_Set_Triad_Projection(window);
    Draw(window, &Triad_Corner_3D_Emit);
}

void Triad_Corner_Axisymmetric(std::int32_t window) {
    if (!Record_Of(window)) return;
    View_Set_Triad_Projection(window);
    Draw(window, &Triad_Corner_Axisymmetric_Emit);
}

// The world form is drawn under the projection already in force, so the scene's view must be set
// up beforehand. The corner forms replace that projection and nothing here puts it back.
void View_Draw_Annotations(std::int32_t window) {
    switch (Annotation_Form(window)) {
    case Triad_Form::World:
        Draw(window, &Triad_World_Emit);
        break;
    case Triad_Form::Corner_3D:
        Triad_Corner_3D(window);
        break;
    case Triad_Form::Corner_Axisymmetric:
        Triad_Corner_Axisymmetric(window);
        break;
    case Triad_Form::None:
        break;
    }
}
