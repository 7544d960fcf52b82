#include "gl/iso_draw.h"

#include "base/vector.h"
#include "gl/facing_flags.h"
#include "gl/gl_scene_least.h"
#include "gl/iso_lists.h"
#include "gl/model_faces.h"
#include "gl/scene_pass.h"
#include "model/post_view/color_maps.h"

#include <algorithm>
#include <cmath>

namespace {

// Points whose values are held too (their list holds 3 per point; entry i is point i's value).
int Valued_Points(const ISO_Point_Group& g) { return std::min(ISO_Stored_Points(g), g.Normal.Count()); }

// The legend colour of a value, starting from the body's colour so that a missing legend gives it.
void Legend_Color(const Model& body, double value, Frame_List& list) {
    double r = body.Color[0] / 255.0, g = body.Color[1] / 255.0, b = body.Color[2] / 255.0, a = 1.0;
    Result_Value_To_Color(value, r, g, b, a);
    list.Set_Color(Scene_Color_Byte(r), Scene_Color_Byte(g), Scene_Color_Byte(b));
}

// Facing of item r of a group of n items with facing flags `show`: an r outside 1..n names no item
// and counts as facing the viewer; a flag the list does not hold counts as not facing.
bool Facing_Or_None(std::int32_t r, int n, const Array_I1& show) {
    if (r < 1 || r > n) return true;
    return r <= show.Count() && show(r) == FACING_FRONT;
}

// The corners of triangle t through the view when all three name stored points; false otherwise.
bool Triangle_Corners(const Window_View& view, const ISO_Record& iso, int np, int t, int c[3],
                      double p[3][3]) {
    for (int k = 0; k < 3; ++k) {
        c[k] = iso.Facet.Corner(3 * t - 2 + k);
        if (c[k] < 1 || c[k] > np) return false;
        View_Transform_Point(view, iso.Point.XYZ.At(3 * c[k] - 2), p[k]);
    }
    return true;
}

// The triangles of the record with their view normals, each in the colour color(t, corners) gives
// (red, green, blue, 0 .. 1); see GL_PST_Triangles_Colored.
template <class Color>
void Emit_Triangles(const Window_View& view, const Model& body, const ISO_Record& iso, int np, Color color,
                    Frame_List& list) {
    if (!GL_Model_In_View(view, body)) return;
    const int nt = ISO_Stored_Triangles(iso.Facet);
    if (np == 0 || ISO_Stored_Segments(iso.Segment) == 0 || nt == 0) return;
    const double* m = view.View_Matrix;
    list.Begin(Frame_Primitive::Triangles, true);
    for (int t = 1; t <= nt; ++t) {
        const double* n = iso.Facet.Value2.At(3 * t - 2);
        const double z = n[0] * m[8] + n[1] * m[9] + n[2] * m[10];
        if (std::abs(z) <= EPS_R8) continue; // seen edge-on
        int c[3];
        double p[3][3];
        if (!Triangle_Corners(view, iso, np, t, c, p)) continue;
        if (!View_Points_In_Box(view, {p[0], p[1], p[2]})) continue;
        double rgb[3];
        color(t, c, rgb);
        list.Set_Color(Scene_Color_Byte(rgb[0]), Scene_Color_Byte(rgb[1]), Scene_Color_Byte(rgb[2]));
        const double s = z < 0 ? -1.0 : 1.0; // a face turned away is sent turned towards the viewer
        list.Set_Normal(s * (n[0] * m[0] + n[1] * m[1] + n[2] * m[2]),
                        s * (n[0] * m[4] + n[1] * m[5] + n[2] * m[6]), s * z);
        for (int k = 0; k < 3; ++k) {
            const double* q = p[s < 0 ? 2 - k : k];
            list.Add_Vertex(q[0], q[1], q[2]);
        }
    }
    list.End();
}

} // namespace

void GL_PST_Lines_Colored(const Window_View& view, const Model& body, const ISO_Record& iso,
                          std::int32_t mode, std::int32_t transparency, char /*option*/, Frame_List& list) {
    if (!GL_Model_In_View(view, body)) return;
    const ISO_Point_Group& pt = iso.Point;
    const ISO_Segment_Group& sg = iso.Segment;
    const int np = Valued_Points(pt);
    const int ns = ISO_Stored_Segments(sg);
    if (np == 0 || ns == 0) return;

    const bool see_through = mode >= 4 || transparency >= 1;
    Facing_Ready(body);
    list.Begin(Frame_Primitive::Points);
    for (int i = 1; i <= np; ++i) {
        if (pt.List1(i) <= 0) continue;
        if (!see_through && !Facing_Or_None(pt.List2(i), body.E2.nEdge, body.E2.Show)) continue;
        double p[3];
        View_Transform_Point(view, pt.XYZ.At(3 * i - 2), p);
        if (!View_Points_In_Box(view, {p})) continue;
        Legend_Color(body, pt.Normal(i), list);
        list.Add_Vertex(p[0], p[1], p[2]);
    }
    list.End();

    // The faces the segments cross: triangles, else quadrilaterals; none leaves an opaque body without
    // segments.
    const bool triangles = body.T3.nFace > 0;
    const int nface = triangles ? body.T3.nFace : body.Q4.nFace;
    const Array_I1& show = triangles ? body.T3.Show : body.Q4.Show;
    list.Begin(Frame_Primitive::Lines);
    for (int j = 1; j <= ns; ++j) {
        if (sg.List1(j) <= 0) continue;
        if (!see_through && (nface <= 0 || !Facing_Or_None(sg.List2(j), nface, show))) continue;
        const std::int32_t a = sg.Ends(2 * j - 1), b = sg.Ends(2 * j);
        if (a < 1 || a > np || b < 1 || b > np) continue;
        double p[3], q[3];
        View_Transform_Point(view, pt.XYZ.At(3 * a - 2), p);
        View_Transform_Point(view, pt.XYZ.At(3 * b - 2), q);
        if (!View_Points_In_Box(view, {p, q})) continue;
        Legend_Color(body, (pt.Normal(a) + pt.Normal(b)) * 0.5, list);
        list.Add_Vertex(p[0], p[1], p[2]);
        list.Add_Vertex(q[0], q[1], q[2]);
    }
    list.End();
}

void GL_PST_Triangles_Colored(const Window_View& view, const Model& body, const ISO_Record& iso,
                              std::int32_t /*mode*/, std::int32_t /*transparency*/, char /*option*/,
                              Frame_List& list) {
    const ISO_Point_Group& pt = iso.Point;
    const int np = Valued_Points(pt);
    auto mean_value = [&](int, const int c[3], double rgb[3]) {
        double r = body.Color[0] / 255.0, g = body.Color[1] / 255.0, b = body.Color[2] / 255.0, a = 1.0;
        Result_Value_To_Color((pt.Normal(c[0]) + pt.Normal(c[1]) + pt.Normal(c[2])) / 3.0, r, g, b, a);
        rgb[0] = r, rgb[1] = g, rgb[2] = b;
    };
    Emit_Triangles(view, body, iso, np, mean_value, list);
}

void GL_PST_Flow_Surface_Triangles(const Window_View& view, const Model& body, const ISO_Record& iso,
                                   std::int32_t /*mode*/, std::int32_t /*transparency*/, Frame_List& list) {
    auto stored = [&](int t, const int*, double rgb[3]) {
        for (int k = 0; k < 3; ++k) rgb[k] = iso.Facet.Value(3 * t - 2 + k);
        if (rgb[0] + rgb[1] + rgb[2] < EPS_R8) rgb[0] = 0.0, rgb[1] = rgb[2] = 1.0;
    };
    Emit_Triangles(view, body, iso, ISO_Stored_Points(iso.Point), stored, list);
}

void GL_PST_Grain_Ellipses(const Window_View& view, const Model& body, const PST_Grain_2D& grain,
                           std::int32_t /*mode*/, std::int32_t /*transparency*/, char /*option*/,
                           Frame_List& list) {
    if (!GL_Model_In_View(view, body)) return;
    const int ng = std::max(0, std::min(grain.nItem, grain.Value.Count() / 5));
    if (ng == 0) return;
    list.Set_Color(0, 0, 0);
    constexpr double STEP = 0.15707963267948966; // pi / 20
    // Point k of the ellipse of grain g, through the view.
    auto at = [&](int g, int k, double out[3]) {
        const double* e = grain.Value.At(5 * g - 4);
        const double cx = e[0], cy = e[1], across = e[2], along = e[3], phi = e[4];
        const double t = k * STEP;
        const double p[3] = {cx + along * std::cos(phi) * std::cos(t) - across * std::sin(phi) * std::sin(t),
                             cy + along * std::sin(phi) * std::cos(t) + across * std::cos(phi) * std::sin(t),
                             0.0};
        View_Transform_Point(view, p, out);
    };
    list.Begin(Frame_Primitive::Points);
    for (int g = 1; g <= ng; ++g)
        for (int k = 0; k < GRAIN_ELLIPSE_POINTS; ++k) {
            double p[3];
            at(g, k, p);
            if (View_Points_In_Box(view, {p})) list.Add_Vertex(p[0], p[1], p[2]);
        }
    list.End();
    list.Begin(Frame_Primitive::Lines);
    for (int g = 1; g <= ng; ++g) {
        double previous[3];
        at(g, 0, previous);
        for (int k = 1; k <= GRAIN_ELLIPSE_POINTS; ++k) {
            double p[3];
            at(g, k, p);
            list.Add_Vertex(previous[0], previous[1], previous[2]);
            list.Add_Vertex(p[0], p[1], p[2]);
            std::copy(p, p + 3, previous);
        }
    }
    list.End();
}
