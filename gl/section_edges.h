// Outline edges of the sections of a post-processing window's slice display: the emitter that sends
// the outline edges of one CUT section record as line vertices, and the quick pass that draws the
// outlines of every shown body while the mouse drags the view (the slice stays visible as an outline
// during zooming, panning and rotating).
//
// Also what every slice pass shares: the stage of the current result step, the section record of a
// stage entry, the shown variable's field code, and the walks over a section's edges and faces that
// lie in the view.
#pragma once

#include "gl/frame_list.h"
#include "gl/gl_scene_least.h"
#include "gl/scene_pass.h"
#include "model/records/cutting_planes.h"
#include "model/records/post_record.h"
#include "model/shell/window_table.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// The stage of the current result step when the step lies in 1..number of steps, its stage (low half
// of the step's stage word) in 1..PST.nPROC and the stage's model list is not empty; entries is then
// nMODL bounded by the list's storage. Otherwise nullptr and entries 0.
const PST_Stage* PST_Slice_Stage(std::int32_t& entries);

// The section record of body n of a stage-entry kind (30-33 workpiece, 34-37 upper die, 38-41 lower
// die): record n of the CUT array of that kind. nullptr for another kind or when n lies outside
// 1..the array's count.
CUT_Section* CUT_Section_Of(std::int32_t kind, std::int32_t n);

// The field code of the shown variable (low half of PST.Variable), its sign dropped: a negative code
// names the same field.
inline int PST_Variable_Code() { return std::abs(static_cast<int>(Model_Word_Low(PST.Variable))); }

// True when a section edge of this kind is an outline edge (2 and above, 9999 being no edge).
inline bool Section_Outline_Edge(std::int32_t kind) { return kind > 1 && kind != 9999; }

// The nodes the section's geometry list really holds: nXYZ bounded by the coordinates stored, so a
// damaged record draws less, never reads past its storage.
inline int CUT_Section_Nodes(const CUT_Section& s) {
    return std::max(0, std::min(s.V3.nXYZ, s.V3.XYZ.Count() / 3));
}

// Calls emit(e, p, q) for each edge e of the section whose kind passes use(kind) and whose end nodes
// are stored, p and q its ends taken through the view's View_Matrix, when the x-y box of p and q
// meets the view rectangle (View_Points_In_Box). The edge count is bounded by the lists stored.
template <class Use, class Emit>
void CUT_Section_Edges_In_View(const Window_View& view, const CUT_Section& section, Use use, Emit emit) {
    const int nv = CUT_Section_Nodes(section);
    const CUT_E2& g = section.E2;
    const int ne = std::max(0, std::min({g.nEdge, g.Type.Count(), g.Edge.Count() / 2}));
    for (int e = 1; e <= ne; ++e) {
        if (!use(g.Type(e))) continue;
        const std::int32_t a = g.Edge(2 * e - 1);
        const std::int32_t b = g.Edge(2 * e);
        if (a < 1 || a > nv || b < 1 || b > nv) continue;
        double p[3], q[3];
        View_Transform_Point(view, section.V3.XYZ.At(3 * a - 2), p);
        View_Transform_Point(view, section.V3.XYZ.At(3 * b - 2), q);
        if (!View_Points_In_Box(view, {p, q})) continue;
        emit(e, p, q);
    }
}

// Calls emit(f, c, p, n) for each face f in use (positive Type) whose corner nodes c[0..2] are stored
// (with `cull` only the faces whose facing flag Show is 1): p[k] corner c[k] taken through the view's
// View_Matrix, n the face's normal through its 3 x 3 part, when the x-y box of the corners meets the
// view rectangle. The face count is bounded by the lists stored.
template <class Emit>
void CUT_Section_Faces_In_View(const Window_View& view, const CUT_Section& section, bool cull, Emit emit) {
    const CUT_T3& g = section.T3;
    const int nf = std::max(0, std::min({g.nFace, g.Type.Count(), g.Node.Count() / 3, g.Norm.Count() / 3}));
    if (nf == 0) return;
    const int nv = CUT_Section_Nodes(section);
    const double* m = view.View_Matrix;
    for (int f = 1; f <= nf; ++f) {
        if (g.Type(f) <= 0) continue;
        if (cull && (f > g.Show.Count() || g.Show(f) != 1)) continue;
        const std::int32_t c[3] = {g.Node(3 * f - 2), g.Node(3 * f - 1), g.Node(3 * f)};
        if (c[0] < 1 || c[0] > nv || c[1] < 1 || c[1] > nv || c[2] < 1 || c[2] > nv) continue;
        double p[3][3];
        for (int k = 0; k < 3; ++k) View_Transform_Point(view, section.V3.XYZ.At(3 * c[k] - 2), p[k]);
        if (!View_Points_In_Box(view, {p[0], p[1], p[2]})) continue;
        const double* a = g.Norm.At(3 * f - 2);
        double n[3] = {a[0] * m[0] + a[1] * m[1] + a[2] * m[2], a[0] * m[4] + a[1] * m[5] + a[2] * m[6],
                       a[0] * m[8] + a[1] * m[9] + a[2] * m[10]};
        emit(f, c, p, n);
    }
}

// Appends the outline edges of the section to the open line block of the list, each end node taken
// through the view's View_Matrix; an edge whose turned x-y box misses the view rectangle of View_Box
// (widened by EPS_R8) is left out. Options "S" and "M" give the same; any other emits nothing.
void GL_Section_Edges(const Window_View& view, const CUT_Section& section, std::string_view option,
                      Frame_List& list);

// The section outlines of the shown bodies of the current step, each in its entry colour (dies pure
// red in the "Analysis Die" display), for a post-processing window with the slice display on;
// nothing otherwise. Changes nothing but the current colour: the outlines take the state the quick
// redraw leaves (depth test off, line width GL_Line_Width). The first form emits into a list, the
// second draws into the current context.
void PST_Draw_Section_Outlines_Quick(std::int32_t window, Frame_List& list);
void PST_Draw_Section_Outlines_Quick(std::int32_t window);
