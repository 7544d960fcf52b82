#include "gl/post_pick.h"

#include "base/box_test.h"
#include "gl/frame_draw.h"
#include "gl/gl_scene_least.h"
#include "gl/scene_bodies.h"
#include "gl/section_edges.h"
#include "mesh/model_record.h"
#include "model/pick_buffer.h"
#include "model/post_record.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool In_Rect(const Window_View& view, const double lo[2], const double hi[2]) {
    const double rect_min[2] = {view.View_Box[0], view.View_Box[1]};
    const double rect_max[2] = {view.View_Box[2], view.View_Box[3]};
    int ok = 0;
    Box_Overlap(2, lo, hi, rect_min, rect_max, ok);
    return ok != 0;
}

int Geometry_Nodes(const CUT_Section& s) { return std::max(0, std::min(s.V3.nXYZ, s.V3.XYZ.Count() / 3)); }

// Group k of the section block (model/pick_buffer.h): 1 edges, 2 triangles of workpieces; 4, 5 of
// upper dies; 7, 8 of lower dies.
std::int32_t Section_Code(std::int32_t kind, bool faces) {
    const int first = kind >= 38 ? 6 : kind >= 34 ? 3 : 0;
    return Pick_Object_Code(PICK_POST_SECTIONS, first + (faces ? 2 : 1));
}

void Pick_Pass(std::int32_t window, bool edges, Frame_List& list) {
    if (!Scene_Window_Valid(window)) return;
    if (Model_Word_Low(PST.Cut_Word) != 1) return;
    std::int32_t n = 0;
    const PST_Stage* stage = PST_Slice_Stage(n);
    if (stage == nullptr) return;
    const Window_View& view = MDI.MDI_Table(window);
    const int c = std::abs(static_cast<int>(Model_Word_Low(PST.Variable)));

    list.Enable(Frame_Cap::Depth_Test);
    for (std::int32_t k = 1; k <= n; ++k) {
        const PST_Stage_Model& e = stage->Models(k);
        if (Scene_Hidden(e.Display_Word)) continue;
        if (e.Kind >= 30 && e.Kind <= 33) {
            if (c == 81) continue;
        } else if (e.Kind >= 34 && e.Kind <= 41) {
            if (c == 80) continue;
        } else {
            continue;
        }
        const CUT_Section* s = CUT_Section_Of(e.Kind, e.Index);
        if (s == nullptr || s->IP.nIP == 0) continue;
        if (edges) GL_Pick_Section_Edges(view, *s, "S", Section_Code(e.Kind, false), e.Index, list);
        GL_Pick_Section_Faces(view, *s, "S", "NONE", Section_Code(e.Kind, true), e.Index, list);
    }
    // What follows is drawn outside any entity again.
    list.Reset_Names();
    list.Disable(Frame_Cap::Depth_Test);
}

void Draw(std::int32_t window, void (*emit)(std::int32_t, Frame_List&)) {
    Frame_List list;
    emit(window, list);
    Frame_Draw(list);
}

} // namespace

void GL_Pick_Section_Edges(const Window_View& view, const CUT_Section& section, std::string_view option,
                           std::int32_t code, std::int32_t body, Frame_List& list) {
    if (option != "S" && option != "M") return;
    const int nv = Geometry_Nodes(section);
    const CUT_E2& g = section.E2;
    const int ne = std::max(0, std::min({g.nEdge, g.Type.Count(), g.Edge.Count() / 2}));
    for (int e = 1; e <= ne; ++e) {
        const std::int32_t kind = g.Type(e);
        if (kind <= 0 || kind == 9999) continue;
        const std::int32_t a = g.Edge(2 * e - 1);
        const std::int32_t b = g.Edge(2 * e);
        if (a < 1 || a > nv || b < 1 || b > nv) continue;
        double p[3], q[3];
        View_Transform_Point(view, section.V3.XYZ.At(3 * a - 2), p);
        View_Transform_Point(view, section.V3.XYZ.At(3 * b - 2), q);
        const double lo[2] = {std::min(p[0], q[0]), std::min(p[1], q[1])};
        const double hi[2] = {std::max(p[0], q[0]), std::max(p[1], q[1])};
        if (!In_Rect(view, lo, hi)) continue;
        list.Load_Names(static_cast<std::uint32_t>(code), static_cast<std::uint32_t>(body),
                        static_cast<std::uint32_t>(e));
        list.Begin(Frame_Primitive::Lines);
        list.Add_Vertex(p[0], p[1], p[2]);
        list.Add_Vertex(q[0], q[1], q[2]);
        list.End();
    }
}

void GL_Pick_Section_Faces(const Window_View& view, const CUT_Section& section, std::string_view option,
                           std::string_view face_mode, std::int32_t code, std::int32_t body,
                           Frame_List& list) {
    if (option != "S" && option != "M") return;
    const bool cull = face_mode == "CULL";
    const CUT_T3& g = section.T3;
    const int nf = std::max(0, std::min({g.nFace, g.Type.Count(), g.Node.Count() / 3, g.Norm.Count() / 3}));
    const int nv = Geometry_Nodes(section);
    const double* m = view.View_Matrix;
    for (int f = 1; f <= nf; ++f) {
        if (g.Type(f) <= 0) continue;
        if (cull && (f > g.Show.Count() || g.Show(f) != 1)) continue;
        const std::int32_t c[3] = {g.Node(3 * f - 2), g.Node(3 * f - 1), g.Node(3 * f)};
        if (c[0] < 1 || c[0] > nv || c[1] < 1 || c[1] > nv || c[2] < 1 || c[2] > nv) continue;
        double p[3][3];
        for (int k = 0; k < 3; ++k) View_Transform_Point(view, section.V3.XYZ.At(3 * c[k] - 2), p[k]);
        const double lo[2] = {std::min({p[0][0], p[1][0], p[2][0]}), std::min({p[0][1], p[1][1], p[2][1]})};
        const double hi[2] = {std::max({p[0][0], p[1][0], p[2][0]}), std::max({p[0][1], p[1][1], p[2][1]})};
        if (!In_Rect(view, lo, hi)) continue;
        const double* a = g.Norm.At(3 * f - 2);
        list.Load_Names(static_cast<std::uint32_t>(code), static_cast<std::uint32_t>(body),
                        static_cast<std::uint32_t>(f));
        list.Set_Normal(a[0] * m[0] + a[1] * m[1] + a[2] * m[2], a[0] * m[4] + a[1] * m[5] + a[2] * m[6],
                        a[0] * m[8] + a[1] * m[9] + a[2] * m[10]);
        list.Begin(Frame_Primitive::Triangles, true);
        for (int k = 0; k < 3; ++k) list.Add_Vertex(p[k][0], p[k][1], p[k][2]);
        list.End();
    }
}

void GL_Pick_Post_Edges_Faces(std::int32_t window, Frame_List& list) { Pick_Pass(window, true, list); }
void GL_Pick_Post_Faces(std::int32_t window, Frame_List& list) { Pick_Pass(window, false, list); }

void GL_Pick_Post_Edges_Faces(std::int32_t window) { Draw(window, GL_Pick_Post_Edges_Faces); }
void GL_Pick_Post_Faces(std::int32_t window) { Draw(window, GL_Pick_Post_Faces); }
