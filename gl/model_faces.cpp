#include "gl/model_faces.h"

#include "base/vector.h"
#include "gl/gl_scene_least.h"
#include "gl/model_edges.h"
#include "gl/parallel_ranges.h"
#include "gl/scene_bodies.h"
#include "model/project_record.h"
#include "model/workspace_module.h"

#include <algorithm>
#include <cmath>

namespace {

using Face_Mode = GL_Face_Mode;

// Node coordinates in view space, reused from frame to frame (drawing runs on one thread only).
std::vector<double>& Node_Scratch() {
    static std::vector<double> nodes;
    return nodes;
}

// Faces of one group that every list of the group really holds.
template <class Group> int Usable_Faces(const Group& g) {
    constexpr int C = Group::CORNERS;
    return std::max(0, std::min({g.nFace, g.Type.Count(), g.Face.Count() / C, g.Norm.Count() / 3}));
}

// Appends the faces of one group as triangles, writing the list's arrays in place. Large groups are
// split over the cores: each piece counts the faces it keeps, the list grows once by the total, and
// each piece writes its faces at the count of the pieces before it, so the order is the faces' own.
template <class Group>
void Emit_Group(const Window_View& view, const Group& g, Face_Mode mode, const std::vector<double>& nodes,
                Frame_List& list) {
    constexpr int C = Group::CORNERS;
    constexpr int V = C == 3 ? 3 : 6; // vertices sent per face
    static constexpr int FRONT[6] = {0, 1, 2, 0, 2, 3};
    static constexpr int BACK3[3] = {0, 2, 1};
    static constexpr int BACK4[6] = {0, 3, 2, 0, 2, 1};
    const int* const back = C == 3 ? BACK3 : BACK4;

    const int n = Usable_Faces(g);
    if (n == 0) return;
    const int nv = static_cast<int>(nodes.size() / 3);
    const double* m = view.View_Matrix;
    const std::int32_t* type = g.Type.Data();
    const std::int32_t* corners = g.Face.Data();
    const double* normals = g.Norm.Data();
    const std::int8_t* show = g.Show.Count() >= n ? g.Show.Data() : nullptr;
    const bool turning = mode == Face_Mode::Same || mode == Face_Mode::Diff;
    // 0: face left out, 1: sent as stored, -1: sent turned (normal negated, corners reversed).
    auto state = [=](int f) -> int {
        if (type[f] <= 0) return 0;
        if (mode == Face_Mode::Cull && (show == nullptr || show[f] != 1)) return 0;
        const std::int32_t* c = corners + C * f;
        for (int k = 0; k < C; ++k)
            if (c[k] < 1 || c[k] > nv) return 0;
        if (!turning) return 1;
        const double* a = normals + 3 * f;
        const double z = a[0] * m[8] + a[1] * m[9] + a[2] * m[10];
        if (std::abs(z) <= EPS_R8) return 0; // seen edge-on
        return z < -EPS_R8 ? -1 : 1;
    };

    const int pieces = Parallel_Pieces(n);
    std::vector<int> before(static_cast<std::size_t>(pieces) + 1, 0);
    Parallel_Run(n, pieces, [&](int p, int b, int e) {
        int kept = 0;
        for (int f = b; f < e; ++f) kept += state(f) != 0;
        before[static_cast<std::size_t>(p) + 1] = kept;
    });
    for (int p = 0; p < pieces; ++p) before[p + 1] += before[p];
    const int total = before[static_cast<std::size_t>(pieces)];
    if (total == 0) return;
    // Every entry of the new vertices is written below, the texture coordinate and the colour too.
    const int first = list.Grow_Vertices(total * V);
    if (first < 0) return;
    const double* xyz = nodes.data();
    const std::uint8_t grey[3] = {TURNED_FACE_GREY, TURNED_FACE_GREY, TURNED_FACE_GREY};
    Parallel_Run(n, pieces, [&](int p, int b, int e) {
        const std::size_t at = static_cast<std::size_t>(first) + static_cast<std::size_t>(before[p]) * V;
        Frame_Vertex_Writer out(list, at);
        for (int f = b; f < e; ++f) {
            const int s = state(f);
            if (s == 0) continue;
            const std::int32_t* c = corners + C * f;
            const double* a = normals + 3 * f;
            float normal[3] = {static_cast<float>(a[0] * m[0] + a[1] * m[1] + a[2] * m[2]),
                               static_cast<float>(a[0] * m[4] + a[1] * m[5] + a[2] * m[6]),
                               static_cast<float>(a[0] * m[8] + a[1] * m[9] + a[2] * m[10])};
            const int* order = FRONT;
            if (s < 0) {
                order = back;
                for (float& x : normal) x = -x;
            }
            const std::uint8_t* rgb = s < 0 && mode == Face_Mode::Diff ? grey : out.Color();
            for (int k = 0; k < V; ++k)
                out.Put(xyz + 3 * static_cast<std::size_t>(c[order[k]] - 1), normal, rgb);
        }
    });
}

void Emit_Faces(const Window_View& view, const Model& model, Face_Mode mode, Frame_List& list) {
    if (!GL_Model_In_View(view, model)) return;
    std::vector<double>& nodes = Node_Scratch();
    View_Transform_Nodes(view, model, nodes);
    // Into the caller's triangle block; one is opened (or the last one continued) when there is none.
    list.Begin(Frame_Primitive::Triangles, true);
    Emit_Group(view, model.T3, mode, nodes, list);
    Emit_Group(view, model.Q4, mode, nodes, list);
}

bool Has_Faces(const Model& model) { return model.T3.nFace > 0 || model.Q4.nFace > 0; }

bool Open_Surface(const Model& model) { return model.nMulti != 0 || model.nOpen != 0; }

// The faces of a transparent body in two batches: the far side (front faces culled), then the near
// side (back faces culled), each in the body's four colour bytes. Culling ends on back faces.
void Transparent_Batches(const Window_View& view, const Model& model, Frame_List& list) {
    if (!Has_Faces(model)) return;
    for (const bool front : {true, false}) {
        list.Cull_Face(front);
        list.Set_Color(model.Color[0], model.Color[1], model.Color[2], model.Color[3]);
        list.Begin(Frame_Primitive::Triangles, true);
        GL_Model_Faces_Transparent(view, model, 'S', list);
        list.End();
    }
}

void Opaque_Faces(const Window_View& view, const Model& model, Frame_List& list) {
    if (!Has_Faces(model)) return;
    list.Set_Color(model.Color[0], model.Color[1], model.Color[2]);
    list.Begin(Frame_Primitive::Triangles, true);
    GL_Model_Faces(view, model, 'S', Open_Surface(model) ? "DIFF" : "CULL", list);
    list.End();
}

void Mesh_Lines(const Window_View& view, const Model& model, std::string_view mode, Frame_List& list) {
    list.Set_Color(Mesh_Line_Color[0], Mesh_Line_Color[1], Mesh_Line_Color[2]);
    list.Begin(Frame_Primitive::Lines);
    GL_Model_Outline_Vertices(view, model, 'S', mode, list);
    list.End();
}

} // namespace

GL_Face_Mode GL_Face_Mode_Of(std::string_view word) {
    if (word == "CULL") return GL_Face_Mode::Cull;
    if (word == "SAME") return GL_Face_Mode::Same;
    if (word == "DIFF") return GL_Face_Mode::Diff;
    return GL_Face_Mode::None;
}

bool GL_Model_In_View(const Window_View& view, const Model& model) {
    if (model.V3.nXYZ < 1) return false;
    const double* r = model.Range;
    double lo[2] = {1.7976931348623157e308, 1.7976931348623157e308};
    double hi[2] = {-1.7976931348623157e308, -1.7976931348623157e308};
    for (int i = 0; i < 8; ++i) {
        const double p[3] = {r[(i & 1) ? 1 : 0], r[(i & 2) ? 3 : 2], r[(i & 4) ? 5 : 4]};
        double q[3];
        View_Transform_Point(view, p, q);
        for (int k = 0; k < 2; ++k) lo[k] = std::min(lo[k], q[k]), hi[k] = std::max(hi[k], q[k]);
    }
    const double* b = view.View_Box; // xmin, ymin, xmax, ymax
    for (int k = 0; k < 2; ++k)
        if (lo[k] > b[2 + k] + 2 * EPS_R8 || hi[k] < b[k] - 2 * EPS_R8) return false;
    return true;
}

void View_Transform_Nodes(const Window_View& view, const Model& model, std::vector<double>& out) {
    const int nv = std::max(0, std::min(model.V3.nXYZ, model.V3.XYZ.Count() / 3));
    out.resize(3 * static_cast<std::size_t>(nv));
    if (nv == 0) return;
    const double* m = view.View_Matrix;
    const double* xyz = model.V3.XYZ.Data();
    double* to = out.data();
    Parallel_For(nv, [=](int, int b, int e) {
        const double* p = xyz + 3 * static_cast<std::size_t>(b);
        double* q = to + 3 * static_cast<std::size_t>(b);
        for (int i = b; i < e; ++i, p += 3, q += 3) {
            const double x = p[0], y = p[1], z = p[2];
            q[0] = x * m[0] + y * m[1] + z * m[2] + m[3];
            q[1] = x * m[4] + y * m[5] + z * m[6] + m[7];
            q[2] = x * m[8] + y * m[9] + z * m[10] + m[11];
        }
    });
}

void GL_Model_Faces(const Window_View& view, const Model& model, char option, std::string_view face_mode,
                    Frame_List& list) {
    if (option != 'S') return;
    Emit_Faces(view, model, GL_Face_Mode_Of(face_mode), list);
}

void GL_Model_Faces_Transparent(const Window_View& view, const Model& model, char option, Frame_List& list) {
    if (option != 'S') return;
    Emit_Faces(view, model, Face_Mode::None, list);
}

Model* Window_Shown_Model(std::int32_t window, bool symmetry) {
    if (!Scene_Window_Valid(window)) return nullptr;
    const Window_View& view = MDI.MDI_Table(window);
    const std::int32_t sub = view.Sub_Kind, k = view.Index;
    if (view.Kind == MDI_KIND_PROJECT) {
        if (sub == 16) return symmetry ? Scene_Body_At(PRJ.SYMM, PRJ.nSYMM, k) : nullptr;
        if (sub >= 30 && sub <= 33) return Scene_Body_At(PRJ.WPCS, PRJ.nWPCS, k);
        if (sub >= 34 && sub <= 37) return Scene_Body_At(PRJ.UDIE, PRJ.nUDIE, k);
        if (sub >= 38 && sub <= 41) return Scene_Body_At(PRJ.LDIE, PRJ.nLDIE, k);
        return nullptr;
    }
    if (view.Kind == MDI_KIND_WORKSPACE && sub >= 30 && sub <= 33)
        return Scene_Body_At(WSP.Model, WSP.nModel, k);
    return nullptr;
}

void Model_Draw_Shade(std::int32_t window, const Model& model, Frame_List& list) {
    if (!Scene_Window_Valid(window) || Model_Word_Low(model.Display_Word) < 0) return;
    const Window_View& view = MDI.MDI_Table(window);
    if (Model_Word_High(model.Display_Word) > 0) {
        list.Enable(Frame_Cap::Depth_Test);
        list.Depth_Mask(false);
        list.Enable(Frame_Cap::Lighting);
        list.Enable(Frame_Cap::Blend);
        Transparent_Batches(view, model, list);
        list.Disable(Frame_Cap::Blend);
        list.Disable(Frame_Cap::Lighting);
        list.Depth_Mask(true);
        list.Disable(Frame_Cap::Depth_Test);
        return;
    }
    list.Enable(Frame_Cap::Depth_Test);
    list.Enable(Frame_Cap::Lighting);
    Opaque_Faces(view, model, list);
    list.Disable(Frame_Cap::Lighting);
    list.Disable(Frame_Cap::Depth_Test);
}

void Model_Draw_Shade_Mesh(std::int32_t window, const Model& model, Frame_List& list) {
    if (!Scene_Window_Valid(window) || Model_Word_Low(model.Display_Word) < 0) return;
    const Window_View& view = MDI.MDI_Table(window);
    if (Model_Word_High(model.Display_Word) > 0) {
        list.Enable(Frame_Cap::Depth_Test);
        list.Depth_Mask(false);
        list.Enable(Frame_Cap::Lighting);
        list.Enable(Frame_Cap::Blend);
        list.Enable(Frame_Cap::Polygon_Offset_Fill);
        Transparent_Batches(view, model, list);
        list.Disable(Frame_Cap::Polygon_Offset_Fill);
        list.Disable(Frame_Cap::Blend);
        list.Disable(Frame_Cap::Lighting);
        // The body is seen through: every mesh line, the far ones too.
        Mesh_Lines(view, model, "NONE", list);
        list.Depth_Mask(true);
        list.Disable(Frame_Cap::Depth_Test);
        return;
    }
    list.Enable(Frame_Cap::Depth_Test);
    list.Enable(Frame_Cap::Lighting);
    list.Enable(Frame_Cap::Polygon_Offset_Fill);
    Opaque_Faces(view, model, list);
    list.Disable(Frame_Cap::Polygon_Offset_Fill);
    list.Disable(Frame_Cap::Lighting);
    Mesh_Lines(view, model, Open_Surface(model) ? "NONE" : "CULL", list);
    list.Disable(Frame_Cap::Depth_Test);
}

void Window_Model_Draw_Shade(std::int32_t window, Frame_List& list) {
    if (const Model* model = Window_Shown_Model(window, true)) Model_Draw_Shade(window, *model, list);
}

void Window_Model_Draw_Shade_Mesh(std::int32_t window, Frame_List& list) {
    if (const Model* model = Window_Shown_Model(window, true)) Model_Draw_Shade_Mesh(window, *model, list);
}
