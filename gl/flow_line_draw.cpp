#include "gl/flow_line_draw.h"

#include "base/vector.h"
#include "gl/facing_flags.h"
#include "gl/gl_scene_least.h"
#include "gl/iso_lists.h"
#include "gl/model_faces.h"
#include "gl/scene_pass.h"
#include "model/post_view/flow_mirror_copy.h"
#include "model/records/post_record.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A point whose |x| is above this is lost (stored as 9999999).
constexpr double LOST_X = 999999.0;

bool Plane_Visible(std::int32_t r) {
    return r < 1 || r > Flow3D_Face_Count() || PST.Flow3D.Tria_Flag(r) == FACING_FRONT;
}

// The mirror display on, and the copies of the workpieces it shows (high half of PST.Mirror.WPCS).
bool Mirror_On() { return Model_Word_Low(PST.Mirror.On) != 0; }
int Mirror_Copies() { return Model_Word_High(PST.Mirror.WPCS); }

// The full sweep is shown: the flow lines and the edges over them are left out.
bool Full_Sweep() { return Model_Word_Low(PST.Mirror.On) == 1 && Mirror_Copies() == PST.Mirror.nMax; }

// Points 1..np at xyz (3 each) whose kind and plane reference pass keep(kind, ref), as points.
template <class Keep>
void Emit_Points(const Window_View& view, const ISO_Point_Group& pt, int np, const double* xyz, Keep keep,
                 Frame_List& list) {
    list.Begin(Frame_Primitive::Points);
    for (int i = 1; i <= np; ++i) {
        if (!keep(pt.List1(i), pt.List2(i))) continue;
        double p[3];
        View_Transform_Point(view, xyz + 3 * (i - 1), p);
        if (View_Points_In_Box(view, {p})) list.Add_Vertex(p[0], p[1], p[2]);
    }
    list.End();
}

// Segments 1..ns that pass keep(kind, ref), their ends among points 1..np at xyz, as lines.
template <class Keep>
void Emit_Segments(const Window_View& view, const ISO_Segment_Group& sg, int ns, int np, const double* xyz,
                   Keep keep, Frame_List& list) {
    list.Begin(Frame_Primitive::Lines);
    for (int j = 1; j <= ns; ++j) {
        if (!keep(sg.List1(j), sg.List2(j))) continue;
        const std::int32_t a = sg.Ends(2 * j - 1), b = sg.Ends(2 * j);
        if (a < 1 || a > np || b < 1 || b > np) continue;
        double p[3], q[3];
        View_Transform_Point(view, xyz + 3 * (a - 1), p);
        View_Transform_Point(view, xyz + 3 * (b - 1), q);
        if (!View_Points_In_Box(view, {p, q})) continue;
        list.Add_Vertex(p[0], p[1], p[2]);
        list.Add_Vertex(q[0], q[1], q[2]);
    }
    list.End();
}

// The body's outline edges (kind 2 and above, not 9999) whose facing flag is 1.
void Emit_Outline_Edges(const Window_View& view, const Model& body, Frame_List& list) {
    Facing_Ready(body);
    const Model_E2& e = body.E2;
    const int nv = std::max(0, std::min(body.V3.nXYZ, body.V3.XYZ.Count() / 3));
    const int ne = std::max(0, std::min({e.nEdge, e.Edge.Count() / 2, e.Type.Count(), e.Show.Count()}));
    list.Begin(Frame_Primitive::Lines);
    for (int k = 1; k <= ne; ++k) {
        const std::int32_t type = e.Type(k);
        if (type <= 1 || type == 9999 || e.Show(k) != FACING_FRONT) continue;
        const std::int32_t a = e.Edge(2 * k - 1), b = e.Edge(2 * k);
        if (a < 1 || a > nv || b < 1 || b > nv) continue;
        double p[3], q[3];
        View_Transform_Point(view, body.V3.XYZ.At(3 * a - 2), p);
        View_Transform_Point(view, body.V3.XYZ.At(3 * b - 2), q);
        if (!View_Points_In_Box(view, {p, q})) continue;
        list.Add_Vertex(p[0], p[1], p[2]);
        list.Add_Vertex(q[0], q[1], q[2]);
    }
    list.End();
}

// Working rows of the mirror path, kept from call to call so that a paint does not allocate.
std::vector<double>& Mirrored_Points() {
    static std::vector<double> v;
    return v;
}
std::vector<double>& Mirrored_Normals() {
    static std::vector<double> v;
    return v;
}

// The mirror path: kind K1 in place, kind K2 reflected c - 1 times (see the header).
void Mirror_Path(const Window_View& view, const ISO_Record& iso, int np, int ns, int c, Frame_List& list) {
    const bool flip = PST.Mirror.Flip == 1;
    const bool odd = c % 2 != 0;
    const std::int32_t k1 = !odd && flip ? 2000 : 1000;
    const std::int32_t k2 = odd || flip ? 2000 : 1000;

    const double* xyz = iso.Point.XYZ.Data();
    auto in_place = [k1](std::int32_t kind, std::int32_t ref) { return kind == k1 && Plane_Visible(ref); };
    Emit_Points(view, iso.Point, np, xyz, in_place, list);
    Emit_Segments(view, iso.Segment, ns, np, xyz, in_place, list);

    const int nplane = Flow3D_Face_Count();
    std::vector<double>& points = Mirrored_Points();
    std::vector<double>& normals = Mirrored_Normals();
    if (!Flow3D_Last_Copy(xyz, np, nplane, c, points, normals)) return;

    // A reflected item on a plane shows when the reflected plane faces the viewer.
    const double* axis = view.View_Matrix + 8;
    auto mirrored = [&](std::int32_t kind, std::int32_t ref) {
        if (kind != k2) return false;
        if (ref < 1 || ref > nplane) return true;
        const double* m = normals.data() + 3 * (ref - 1);
        return m[0] * axis[0] + m[1] * axis[1] + m[2] * axis[2] >= EPS_R8;
    };
    Emit_Points(view, iso.Point, np, points.data(), mirrored, list);
    Emit_Segments(view, iso.Segment, ns, np, points.data(), mirrored, list);
}

bool Axis_End_Lost(const double* p) { return std::abs(p[0]) > LOST_X; }

} // namespace

void GL_PST_Flow_Lines(const Window_View& view, const Model& body, const ISO_Record& iso, std::int32_t mode,
                       std::int32_t transparency, Frame_List& list) {
    if (!GL_Model_In_View(view, body)) return;
    const int np = ISO_Stored_Points(iso.Point);
    const int ns = ISO_Stored_Segments(iso.Segment);
    if (np == 0 || ns == 0) return;
    if (Full_Sweep()) return;

    const double* xyz = iso.Point.XYZ.Data();
    if (mode >= 4 || transparency >= 1) {
        auto any = [](std::int32_t kind, std::int32_t) { return kind > 0; };
        Emit_Points(view, iso.Point, np, xyz, any, list);
        Emit_Segments(view, iso.Segment, ns, np, xyz, any, list);
        return;
    }
    const int c = Mirror_Copies();
    // No copies, or a negative count read from a result, shows the sector alone, as one copy does.
    if (!Mirror_On() || c <= 1) {
        auto visible = [](std::int32_t kind, std::int32_t ref) { return kind > 0 && Plane_Visible(ref); };
        Emit_Points(view, iso.Point, np, xyz, visible, list);
        Emit_Segments(view, iso.Segment, ns, np, xyz, visible, list);
    } else {
        Mirror_Path(view, iso, np, ns, c, list);
    }
    Emit_Outline_Edges(view, body, list);
}

void GL_Model_Edge_Lines(const Window_View& view, const Model& body, const ISO_Record& /*iso*/,
                         Frame_List& list) {
    if (!GL_Model_In_View(view, body)) return;
    if (Full_Sweep()) return;
    Emit_Outline_Edges(view, body, list);

    const PST_Flow_3D& f = PST.Flow3D;
    if (PST.nSYMM < 2 || (f.Horizontal == 0 && f.Rotational == 0)) return;
    const double* a = f.Reader_Real;
    const double* b = f.Reader_Real + 3;
    if (Axis_End_Lost(a) || Axis_End_Lost(b)) return;
    double p[3], q[3];
    View_Transform_Point(view, a, p);
    View_Transform_Point(view, b, q);
    if (!View_Points_In_Box(view, {p, q})) return;
    list.Begin(Frame_Primitive::Lines);
    list.Add_Vertex(p[0], p[1], p[2]);
    list.Add_Vertex(q[0], q[1], q[2]);
    list.End();
}
