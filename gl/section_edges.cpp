#include "gl/section_edges.h"

#include "base/box_test.h"
#include "gl/frame_draw.h"
#include "gl/gl_scene_least.h"
#include "gl/scene_bodies.h"
#include "mesh/model_record.h"

#include <algorithm>

namespace {

bool Is_Die(std::int32_t kind) { return kind >= 34 && kind <= 41; }

} // namespace

const PST_Stage* PST_Slice_Stage(std::int32_t& entries) {
    entries = 0;
    const PST_Step_Directory& step = PST.Step;
    if (step.Current < 1 || step.Current > step.nStep || step.Current > step.Stage_Word.Upper())
        return nullptr;
    const std::int32_t s = Model_Word_Low(step.Stage_Word(step.Current));
    if (s < 1 || s > PST.nPROC || s > PST.PROC.Upper()) return nullptr;
    const PST_Stage& stage = PST.PROC(s);
    const std::int32_t n = std::min(stage.nMODL, stage.Models.Upper());
    if (n < 1) return nullptr;
    entries = n;
    return &stage;
}

const CUT_Section* CUT_Section_Of(std::int32_t kind, std::int32_t n) {
    const CUT_Section_Array* a = nullptr;
    std::int32_t count = 0;
    if (kind >= 30 && kind <= 33)
        a = &CUT.WPCS, count = CUT.nWPCS;
    else if (kind >= 34 && kind <= 37)
        a = &CUT.UDIE, count = CUT.nUDIE;
    else if (kind >= 38 && kind <= 41)
        a = &CUT.LDIE, count = CUT.nLDIE;
    if (a == nullptr || n < 1 || n > count || n > a->Upper()) return nullptr;
    return &(*a)(n);
}

void GL_Section_Edges(const Window_View& view, const CUT_Section& section, std::string_view option,
                      Frame_List& list) {
    if (option != "S" && option != "M") return;
    const double rect_min[2] = {view.View_Box[0], view.View_Box[1]};
    const double rect_max[2] = {view.View_Box[2], view.View_Box[3]};
    // Counts bounded by the lists the record really holds, so a damaged record draws less, never reads
    // past its storage.
    const int nv = std::max(0, std::min(section.V3.nXYZ, section.V3.XYZ.Count() / 3));
    const CUT_E2& g = section.E2;
    const int ne = std::max(0, std::min({g.nEdge, g.Type.Count(), g.Edge.Count() / 2}));
    for (int e = 1; e <= ne; ++e) {
        if (!Section_Outline_Edge(g.Type(e))) continue;
        const std::int32_t a = g.Edge(2 * e - 1);
        const std::int32_t b = g.Edge(2 * e);
        if (a < 1 || a > nv || b < 1 || b > nv) continue;
        double p[3], q[3];
        View_Transform_Point(view, section.V3.XYZ.At(3 * a - 2), p);
        View_Transform_Point(view, section.V3.XYZ.At(3 * b - 2), q);
        const double lo[2] = {std::min(p[0], q[0]), std::min(p[1], q[1])};
        const double hi[2] = {std::max(p[0], q[0]), std::max(p[1], q[1])};
        int ok = 0;
        Box_Overlap(2, lo, hi, rect_min, rect_max, ok);
        if (ok == 0) continue;
        list.Add_Vertex(p[0], p[1], p[2]);
        list.Add_Vertex(q[0], q[1], q[2]);
    }
}

void PST_Draw_Section_Outlines_Quick(std::int32_t window, Frame_List& list) {
    if (!Scene_Window_Valid(window)) return;
    const Window_View& view = MDI.MDI_Table(window);
    if (view.Kind != MDI_KIND_POSTPROCESSING || Model_Word_Low(PST.Cut_Word) != 1) return;
    std::int32_t n = 0;
    const PST_Stage* stage = PST_Slice_Stage(n);
    if (stage == nullptr) return;
    for (std::int32_t k = 1; k <= n; ++k) {
        const PST_Stage_Model& e = stage->Models(k);
        if (Scene_Hidden(e.Display_Word)) continue;
        const CUT_Section* s = CUT_Section_Of(e.Kind, e.Index);
        if (s == nullptr) continue;
        if (Is_Die(e.Kind) && PST.Die_Mode != 0)
            list.Set_Color(255, 0, 0);
        else
            list.Set_Color(e.Color[0], e.Color[1], e.Color[2]);
        list.Begin(Frame_Primitive::Lines);
        GL_Section_Edges(view, *s, "S", list);
        list.End();
    }
}

void PST_Draw_Section_Outlines_Quick(std::int32_t window) {
    Frame_List list;
    PST_Draw_Section_Outlines_Quick(window, list);
    Frame_Draw(list);
}
