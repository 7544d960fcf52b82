/*
 * Draws faces, edges, nodes and symmetry planes as named primitives, so that a selection pass can
 * tell which element was hit. A model's nodes are turned into view coordinates in one shared
 * scratch and marked against the pick region; elements that cannot be hit are dropped, and the
 * rest go into a frame list under three names: an object code, a body or plane number and an
 * element name. Pick_Set_Region has to come before the drawing it should narrow and stays in force
 * until Pick_Clear_Region. The window functions choose the bodies to offer, and their overloads
 * without a list draw the result at once.
 */
#include "gl/pick_draw.h"

#include "base/vector.h"
#include "gl/arrow_glyphs.h"
#include "gl/facing_flags.h"
#include "gl/frame_draw.h"
#include "gl/gl_scene_least.h"
#include "gl/model_faces.h"
#include "gl/scene_bodies.h"
#include "gl/scene_pass.h"
#include "model/records/pick_buffer.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/shell/view_pixel_scale.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The pick region's projection while a selection pass runs.
bool region_set = false;
// Column-major, with the translation in elements 12 to 14. The values stay after the region is
// cleared, so region_set alone tells whether they count.
double region[16] = {};

// Which sides of the pick region's clip volume a view point lies beyond: bits for x < -w, x > w,
// y < -w, y > w, z < -w, z > w of its clip coordinates.
std::uint8_t Outcode(const double* p) {
    const double* m = region;
    const double x = m[0] * p[0] + m[4] * p[1] + m[8] * p[2] + m[12];
    const double y = m[1] * p[0] + m[5] * p[1] + m[9] * p[2] + m[13];
    const double z = m[2] * p[0] + m[6] * p[1] + m[10] * p[2] + m[14];
    const double w = m[3] * p[0] + m[7] * p[1] + m[11] * p[2] + m[15];
    // Comparing with w avoids a division. A point with x = -1.5, y = 2, z = 0 and w = 1 gets 1 for
    // x < -w and 8 for y > w, so its code is 9.
    return static_cast<std::uint8_t>((x < -w) | (x > w) << 1 | (y < -w) << 2 | (y > w) << 3 | (z < -w) << 4 |
                                     (z > w) << 5);
}

// Outcodes of the turned nodes (all 0 without a region).
void Outcodes(const std::vector<double>& nodes, std::vector<std::uint8_t>& codes) {
    const std::size_t n = nodes.size() / 3;
    codes.assign(n, 0);
    if (!region_set) return;
    for (std::size_t i = 0; i < n; ++i) codes[i] = Outcode(nodes.data() + 3 * i);
}

// Scratch of the turned nodes and their outcodes (drawing runs on one thread only).
struct Scratch {
    std::vector<double> Nodes;
    std::vector<std::uint8_t> Codes;
};
// Every caller gets the same object, so turned nodes and codes hold only until the next model is
// prepared; finish with one model before starting another.
Scratch& Node_Scratch() {
    static Scratch s;
    return s;
}

// The faces of one group, face f named first + f.
template <class Group>
void Pick_Group(const Window_View& view, const Group& g, bool cull, const Scratch& s, std::uint32_t code,
                std::uint32_t number, std::uint32_t first, Frame_List& list) {
    constexpr int C = Group::CORNERS;
    // A quad is split along the diagonal from corner 0 to corner 2 into triangles 0 1 2 and 0 2 3;
    // a triangle uses just the first three entries.
    static constexpr int ORDER[6] = {0, 1, 2, 0, 2, 3};
    const int n = Usable_Faces(g);
    const int nv = static_cast<int>(s.Nodes.size() / 3);
    // Flags are used only when they cover all n faces. Without them a culled pass draws nothing
    // from this group, while a pass without culling does not need them.
    const std::int8_t* show = g.Show.Count() >= n ? g.Show.Data() : nullptr;
    const double* m = view.View_Matrix;
    for (int f = 0; f < n; ++f) {
        if (g.Type.Data()[f] <= 0) continue;
        if (cull && (show == nullptr || show[f] != 1)) continue;
        const std::int32_t* c = g.Face.Data() + C * f;
        bool valid = true;
        // Starts with all bits set and keeps those shared by every corner. Codes 1, 9 and 1 leave
        // 1, so the whole face lies beyond one plane and is dropped; codes 1, 2 and 0 leave 0 and
        // the face is kept, though it may still miss the region.
        std::uint8_t outside = 0xFF;
        for (int k = 0; k < C && valid; ++k) {
            // Corner numbers count from 1. The range test comes before the code is read, and one
            // bad corner drops the face.
            valid = c[k] >= 1 && c[k] <= nv;
            if (valid) outside &= s.Codes[static_cast<std::size_t>(c[k] - 1)];
        }
        if (!valid || outside != 0) continue;
        // The face's own x-y box against the view: a face beside the view is never hit.
        double lo[2] = {1.7976931348623157e308, 1.7976931348623157e308};
        double hi[2] = {-1.7976931348623157e308, -1.7976931348623157e308};
        for (int k = 0; k < C; ++k) {
            const double* p = s.Nodes.data() + 3 * static_cast<std::size_t>(c[k] - 1);
            for (int d = 0; d < 2; ++d) lo[d] = std::min(lo[d], p[d]), hi[d] = std::max(hi[d], p[d]);
        }
        if (!View_Box_Overlap(view, lo, hi)) continue;
        const double* a = g.Norm.Data() + 3 * f;
        list.Load_Names(code, number, first + static_cast<std::uint32_t>(f) + 1);
        // The normal is a direction, so only the rotation applies and no translation is added.
        // View_Matrix is read here with each output axis in consecutive elements, unlike the
        // column-major region matrix.
        list.Set_Normal(a[0] * m[0] + a[1] * m[1] + a[2] * m[2], a[0] * m[4] + a[1] * m[5] + a[2] * m[6],
                        a[0] * m[8] + a[1] * m[9] + a[2] * m[10]);
        list.Begin(Frame_Primitive::Triangles, true);
        for (int k = 0; k < (C == 3 ? 3 : 6); ++k) {
            const double* p = s.Nodes.data() + 3 * static_cast<std::size_t>(c[ORDER[k]] - 1);
            list.Add_Vertex(p[0], p[1], p[2]);
        }
        list.End();
    }
}

// A one- or four-letter word compared as blank-padded text: trailing blanks do not count.
bool Word_Is(std::string_view text, std::string_view word) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text == word;
}

// Options "S" and "M" give the same drawing; any other draws nothing.
bool Option_Draws(std::string_view option) { return Word_Is(option, "S") || Word_Is(option, "M"); }

// The model's turned nodes with their outcodes, or nothing drawn: no nodes, outside the view or an
// option that draws nothing.
Scratch* Pick_Start(const Window_View& view, const Model& model, std::string_view option) {
    if (!Option_Draws(option) || !GL_Model_In_View(view, model)) return nullptr;
    // The pick offers what faces the viewer: the flags whole first.
    Facing_Ready(model);
    Scratch& s = Node_Scratch();
    // The codes are computed from the turned nodes, so this order is fixed, and both arrays end up
    // with one entry per node for the callers' index checks.
    View_Transform_Nodes(view, model, s.Nodes);
    Outcodes(s.Nodes, s.Codes);
    return &s;
}

// First_Face leads a hit on an edge back to a face, so edges with the same first face share a
// name; Number tells each edge apart.
enum class Edge_Names { First_Face, Number };

// The edges of type above `above` (9999 never), each a line group named by its first face or its
// number.
void Pick_Edge_Lines(const Window_View& view, const Model& model, std::string_view option, std::int32_t above,
                     bool cull, Edge_Names naming, std::uint32_t code, std::uint32_t number,
                     Frame_List& list) {
    const Scratch* s = Pick_Start(view, model, option);
    if (!s) return;
    const Model_E2& e = model.E2;
    // The smallest count wins, so no array is read past its end: 10 edges and 10 types but 18 end
    // nodes give 9 edges. A negative count gives none.
    const int n = std::max(0, std::min({e.nEdge, e.Type.Count(), e.Edge.Count() / 2}));
    const int nv = static_cast<int>(s->Nodes.size() / 3);
    const int faces = e.Face.Count() / 2; // edges whose face pair is kept
    const std::int8_t* show = e.Show.Count() >= n ? e.Show.Data() : nullptr;
    for (int i = 0; i < n; ++i) {
        const std::int32_t type = e.Type.Data()[i];
        if (type <= above || type == 9999) continue;
        if (cull && (show == nullptr || show[i] != 1)) continue;
        const std::int32_t a = e.Edge.Data()[2 * i], b = e.Edge.Data()[2 * i + 1];
        if (a < 1 || a > nv || b < 1 || b > nv) continue;
        const double* p = s->Nodes.data() + 3 * static_cast<std::size_t>(a - 1);
        const double* q = s->Nodes.data() + 3 * static_cast<std::size_t>(b - 1);
        if (!View_Points_In_Box(view, {p, q})) continue;
        // A bit common to both ends puts the whole line beyond one side of the region. Ends beyond
        // different sides keep the edge, since it may cross the region.
        if ((s->Codes[static_cast<std::size_t>(a - 1)] & s->Codes[static_cast<std::size_t>(b - 1)]) != 0)
            continue;
        std::uint32_t name = static_cast<std::uint32_t>(i + 1);
        if (naming == Edge_Names::First_Face)
            name = i < faces ? static_cast<std::uint32_t>(std::max(0, e.Face.Data()[2 * i])) : 0;
        list.Load_Names(code, number, name);
        list.Begin(Frame_Primitive::Lines);
        list.Add_Vertex(p[0], p[1], p[2]);
        list.Add_Vertex(q[0], q[1], q[2]);
        list.End();
    }
}

std::uint32_t Face_Code(std::int32_t block, std::int32_t kind) {
    if (kind >= 30 && kind <= 33) return static_cast<std::uint32_t>(Pick_Object_Code(block, 2));
    if (kind >= 34 && kind <= 37) return static_cast<std::uint32_t>(Pick_Object_Code(block, 5));
    // Every other kind ends here, including 38 to 41, which Pick_Stage lets through for dies.
    return static_cast<std::uint32_t>(Pick_Object_Code(block, 8));
}

// Null for an id outside the table or a window of another kind, so callers need just one check.
// The result points at the table's own record.
const Window_View* Window_Of(std::int32_t window, std::int32_t kind) {
    if (!Scene_Window_Valid(window)) return nullptr;
    const Window_View& view = MDI.MDI_Table(window);
    return view.Kind == kind ? &view : nullptr;
}

void Pick_Model(const Window_View& view, const Model& model, std::uint32_t code, std::uint32_t number,
                Frame_List& list) {
    GL_Pick_Faces(view, model, "S", "CULL", code, number, list);
}

// The shown model of a project window (sub-kinds 30-41) or a workspace window (30-33).
void Pick_Shown(std::int32_t window, std::int32_t window_kind, Frame_List& list) {
    const Window_View* view = Window_Of(window, window_kind);
    if (!view) return;
    const std::int32_t kind = view->Sub_Kind;
    Model* model = nullptr;
    std::uint32_t code = PICK_WORKSPACE_FACES;
    if (window_kind == MDI_KIND_PROJECT) {
        model = PRJ_Body(kind, view->Index);
        code = Face_Code(PICK_PROJECT, kind);
    } else if (kind >= 30 && kind <= 33) {
        // A workspace window of another sub-kind leaves the model null. The depth test is then
        // switched on and off with nothing drawn between.
        model = Scene_Body_At(WSP.Model, WSP.nModel, view->Index);
    }
    list.Enable(Frame_Cap::Depth_Test);
    if (model && !Scene_Hidden(model->Display_Word))
        Pick_Model(*view, *model, code, static_cast<std::uint32_t>(view->Index), list);
    list.Disable(Frame_Cap::Depth_Test);
}

// The stage's entries whose kind lies in lo .. hi.
void Pick_Stage(std::int32_t window, std::int32_t lo, std::int32_t hi, Frame_List& list) {
    const Window_View* view = Window_Of(window, MDI_KIND_PREPROCESSING);
    if (!view) return;
    const std::int32_t jd = view->Index;
    // The stage number counts from 1 and has to fit both the stated count and the stored array
    // before it is used as an index.
    if (jd < 1 || jd > PRE.nPROC || jd > PRE.PROC.Count()) return;
    const PROC& stage = PRE.PROC(jd);
    const int entries = std::min(stage.nMODL, stage.Models.Count());
    if (entries <= 0) return;
    list.Enable(Frame_Cap::Depth_Test);
    for (int e = 1; e <= entries; ++e) {
        const PRE_Stage_Model& entry = stage.Models(e);
        if (entry.Kind < lo || entry.Kind > hi || Scene_Hidden(entry.Display_Word)) continue;
        const Model* model = PRE_Body(entry.Kind, entry.Index);
        if (!model) continue;
        // The name is the entry's body index, not its position e in the stage, so a hit identifies
        // the body whatever the order of the entries.
        Pick_Model(*view, *model, Face_Code(PICK_PREPROCESSING, entry.Kind),
                   static_cast<std::uint32_t>(entry.Index), list);
    }
    list.Disable(Frame_Cap::Depth_Test);
}

// Each call fills a fresh list and draws it before returning, so nothing is carried over from one
// pass to the next.
template <class Pass> void Draw_Pass(std::int32_t window, Pass pass) {
    Frame_List list;
    pass(window, list);
    Frame_Draw(list);
}

} // namespace

void Pick_Set_Region(const double projection[16]) {
    // The matrix is copied, so the caller's array need not outlive the call. It has to take view
    // coordinates to clip coordinates, because the nodes are already turned when they are tested.
    std::copy(projection, projection + 16, region);
    region_set = true;
}

// Without a region all outcodes are 0, and elements are dropped by the window's own view tests
// alone.
void Pick_Clear_Region() { region_set = false; }

void GL_Pick_Faces(const Window_View& view, const Model& model, std::string_view option,
                   std::string_view face_word, std::uint32_t code, std::uint32_t number, Frame_List& list) {
    const Scratch* s = Pick_Start(view, model, option);
    if (!s) return;
    const bool cull = Word_Is(face_word, "CULL");
    Pick_Group(view, model.T3, cull, *s, code, number, 0, list);
    // Quads are numbered after the triangles: with 120 triangles the first quad is named 121. The
    // stated triangle count is used, so skipped triangles do not shift the quad names.
    Pick_Group(view, model.Q4, cull, *s, code, number,
               static_cast<std::uint32_t>(std::max(0, model.T3.nFace)), list);
}

void GL_Pick_Triangles(const Window_View& view, const Model& model, std::string_view option,
                       std::string_view face_word, std::uint32_t code, std::uint32_t number,
                       Frame_List& list) {
    const Scratch* s = Pick_Start(view, model, option);
    if (s) Pick_Group(view, model.T3, Word_Is(face_word, "CULL"), *s, code, number, 0, list);
}

void GL_Pick_Edges(const Window_View& view, const Model& model, std::string_view option, std::uint32_t code,
                   std::uint32_t number, Frame_List& list) {
    // The limit 1 leaves out edges of type 1, which the two variants below include with their
    // limit of 0.
    Pick_Edge_Lines(view, model, option, 1, false, Edge_Names::First_Face, code, number, list);
}

void GL_Pick_Edges_B(const Window_View& view, const Model& model, std::string_view option, std::uint32_t code,
                     std::uint32_t number, Frame_List& list) {
    Pick_Edge_Lines(view, model, option, 0, false, Edge_Names::First_Face, code, number, list);
}

void GL_Pick_Edges_Numbered(const Window_View& view, const Model& model, std::string_view option,
                            std::string_view face_word, std::uint32_t code, std::uint32_t number,
                            Frame_List& list) {
    Pick_Edge_Lines(view, model, option, 0, Word_Is(face_word, "CULL"), Edge_Names::Number, code, number,
                    list);
}

void GL_Pick_Node_Spheres(const Window_View& view, const Model& model, std::string_view option,
                          std::string_view face_word, std::uint32_t code, std::uint32_t number,
                          Frame_List& list) {
    const Scratch* s = Pick_Start(view, model, option);
    if (!s) return;
    const double g = Symbol_Size;
    // Written as a negation so that a size that is not a number is refused along with zero and
    // negative ones.
    if (!(g > 0)) return;
    // The diameter in pixels; a scale not yet set counts as large.
    const double pixels = Pixel_Size > 0 ? 2.0 * g / Pixel_Size : 64.0;
    if (!(pixels >= 0.5)) return; // under half a pixel: nothing to hit
    // The sphere gets about as many divisions as it is pixels wide: size 0.5 at 0.1 per pixel is
    // 10 pixels and gives 10, while 1 pixel gives 3 and 500 give 64. The cap of a million keeps
    // the rounding in range.
    const int n = static_cast<int>(std::clamp(std::lround(std::min(pixels, 1e6)), 3L, 64L));
    const Model_V3& v = model.V3;
    const int nv = std::min({v.nXYZ, v.Type.Count(), static_cast<int>(s->Nodes.size() / 3)});
    const bool cull = Word_Is(face_word, "CULL");
    const std::int8_t* show = v.Show.Count() >= nv ? v.Show.Data() : nullptr;
    for (int i = 0; i < nv; ++i) {
        if (v.Type.Data()[i] <= 0) continue;
        if (cull && (show == nullptr || show[i] != 1)) continue;
        const double* p = s->Nodes.data() + 3 * static_cast<std::size_t>(i);
        // The box includes the radius, so a node just outside the view is kept when its sphere
        // reaches in. The outcodes are not used here, as they describe the centre alone.
        const double lo[2] = {p[0] - g, p[1] - g}, hi[2] = {p[0] + g, p[1] + g};
        if (!View_Box_Overlap(view, lo, hi)) continue;
        list.Load_Names(code, number, static_cast<std::uint32_t>(i + 1));
        GL_Sphere_Triangles(p, g, n, n, list);
    }
}

void GL_Sphere_At(const double point[3], double radius, Frame_List& list) {
    const int n = GL_Glyph_Slices(radius);
    // A radius that yields no slices draws nothing.
    if (n == 0) return;
    GL_Sphere_Glyph(point, radius, n, n, list);
}

void PRJ_Pick_Model_Faces(std::int32_t window, Frame_List& list) {
    Pick_Shown(window, MDI_KIND_PROJECT, list);
}

void WSP_Pick_Model_Faces(std::int32_t window, Frame_List& list) {
    Pick_Shown(window, MDI_KIND_WORKSPACE, list);
}

void PRE_Pick_Workpiece_Faces(std::int32_t window, Frame_List& list) { Pick_Stage(window, 30, 33, list); }

void PRE_Pick_Die_Faces(std::int32_t window, Frame_List& list) { Pick_Stage(window, 34, 41, list); }

void PRE_Pick_Model_Faces(std::int32_t window, Frame_List& list) { Pick_Stage(window, 30, 41, list); }

// Planes can be picked from both sides, so there is no culling by facing flags; a triangle turned
// away is flipped towards the viewer instead. The names are the plane's number and the triangle's
// number within it.
void PRE_Pick_Symmetry_Planes(std::int32_t window, Frame_List& list) {
    const Window_View* view = Window_Of(window, MDI_KIND_PREPROCESSING);
    if (!view) return;
    const double* m = view->View_Matrix;
    const std::uint32_t code = static_cast<std::uint32_t>(Pick_Object_Code(PICK_PREPROCESSING, 11));
    Scratch& s = Node_Scratch();
    list.Enable(Frame_Cap::Depth_Test);
    const int planes = std::min(PRE.nSYMM, PRE.SYMM.Count());
    for (int i = 1; i <= planes; ++i) {
        const Model& plane = PRE.SYMM(i);
        const Model_Face_Group<3>& t = plane.T3;
        const int n = Usable_Faces(t);
        if (n == 0) continue;
        // The shared scratch is refilled for each plane, so the node count and the corner checks
        // below belong to the current plane only.
        View_Transform_Nodes(*view, plane, s.Nodes);
        Outcodes(s.Nodes, s.Codes);
        const int nv = static_cast<int>(s.Nodes.size() / 3);
        for (int j = 0; j < n; ++j) {
            if (t.Type.Data()[j] <= 0) continue;
            const double* a = t.Norm.Data() + 3 * j;
            // The view-space z part of the normal; its sign tells which side is seen.
            const double c = a[0] * m[8] + a[1] * m[9] + a[2] * m[10];
            if (std::abs(c) <= EPS_R8) continue; // seen edge-on
            const std::int32_t* corner = t.Face.Data() + 3 * j;
            // This check has to come before the outcodes, which are indexed by the corner numbers.
            if (std::any_of(corner, corner + 3, [nv](std::int32_t v) { return v < 1 || v > nv; })) continue;
            if ((s.Codes[static_cast<std::size_t>(corner[0] - 1)] &
                 s.Codes[static_cast<std::size_t>(corner[1] - 1)] &
                 s.Codes[static_cast<std::size_t>(corner[2] - 1)]) != 0)
                continue;
            // With c = -0.8 the normal is negated, giving z = 0.8, and the corners are taken as 2,
            // 1, 0 below, so that winding and normal still agree.
            const double sign = c < 0 ? -1.0 : 1.0;
            list.Load_Names(code, static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(j + 1));
            list.Set_Normal(sign * (a[0] * m[0] + a[1] * m[1] + a[2] * m[2]),
                            sign * (a[0] * m[4] + a[1] * m[5] + a[2] * m[6]), sign * c);
            list.Begin(Frame_Primitive::Triangles, true);
            for (int k = 0; k < 3; ++k) {
                const double* p =
                    s.Nodes.data() + 3 * static_cast<std::size_t>(corner[c < 0 ? 2 - k : k] - 1);
                list.Add_Vertex(p[0], p[1], p[2]);
            }
            list.End();
        }
    }
    list.Disable(Frame_Cap::Depth_Test);
}

void PRJ_Pick_Model_Faces(std::int32_t window) {
    // The cast picks the overload that fills a list; the bare name stands for two functions, and
    // the template could not choose between them.
    Draw_Pass(window, static_cast<void (*)(std::int32_t, Frame_List&)>(&PRJ_Pick_Model_Faces));
}
void WSP_Pick_Model_Faces(std::int32_t window) {
    Draw_Pass(window, static_cast<void (*)(std::int32_t, Frame_List&)>(&WSP_Pick_Model_Faces));
}
void PRE_Pick_Workpiece_Faces(std::int32_t window) {
    Draw_Pass(window, static_cast<void (*)(std::int32_t, Frame_List&)>(&PRE_Pick_Workpiece_Faces));
}
void PRE_Pick_Die_Faces(std::int32_t window) {
    Draw_Pass(window, static_cast<void (*)(std::int32_t, Frame_List&)>(&PRE_Pick_Die_Faces));
}
void PRE_Pick_Model_Faces(std::int32_t window) {
    Draw_Pass(window, static_cast<void (*)(std::int32_t, Frame_List&)>(&PRE_Pick_Model_Faces));
}
void PRE_Pick_Symmetry_Planes(std::int32_t window) {
    Draw_Pass(window, static_cast<void (*)(std::int32_t, Frame_List&)>(&PRE_Pick_Symmetry_Planes));
}
