/*
 * Finds the stage and section records that the slice passes draw from, and emits section outlines
 * as line vertices. The quick pass asks PST_Slice_Stage for the entries, CUT_Section_Of for each
 * shown body's record and GL_Section_Edges for the edges in view. The lookups return pointers into
 * the global PST and CUT records, which stay the owners.
 */
#include "gl/section_edges.h"

#include "gl/scene_bodies.h"
#include "mesh/model_record.h"

#include <algorithm>

namespace {

bool Section_Edges_Is_Die(std::int32_t kind) { return kind >= 34 && kind <= 41; }

} // namespace

const PST_Stage* PST_Slice_Stage(std::int32_t& entries) {
    // Cleared first, so every null return below reports 0 entries.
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

CUT_Section* CUT_Section_Of(std::int32_t kind, std::int32_t n) {
    CUT_Section_Array* a = nullptr;
    std::int32_t count = 0;
    if (kind >= 30 && kind <= 33)
        a = &CUT.WPCS, count = CUT.nWPCS;
    else if (kind >= 34 && kind <= 37)
        a = &CUT.UDIE, count = CUT.nUDIE;
    else if (kind >= 38 && kind <= 41)
        a = &CUT.LDIE, count = CUT.nLDIE;
    // Both the record count and the storage bound n. Kind 36 with n = 2, for example, gives
    // CUT.UDIE(2) when at least two are counted and stored.
    if (a == nullptr || n < 1 || n > count || n > a->Upper()) return nullptr;
    return &(*a)(n);
}

void GL_Section_Edges(const Window_View& view, const CUT_Section& section, std::string_view option,
                      Frame_List& list) {
    if (option != "S" && option != "M") return;
    // The ends arrive already culled and in view coordinates, so they are appended as they are.
    CUT_Section_Edges_In_View(view, section, Section_Outline_Edge,
                              [&](int, const double* p, const double* q) {
                                  list.Add_Vertex(p[0], p[1], p[2]);
                                  list.Add_Vertex(q[0], q[1], q[2]);
                              });
}

void PST_Draw_Section_Outlines_Quick(std::int32_t window, Frame_List& list) {
    if (!Scene_Window_Valid(window)) return;
    const Window_View& view = MDI.MDI_Table(window);
    // The slice display counts as on only while the low half of Cut_Word is 1.
    if (view.Kind != MDI_KIND_POSTPROCESSING || Model_Word_Low(PST.Cut_Word) != 1) return;
    std::int32_t n = 0;
    const PST_Stage* stage = PST_Slice_Stage(n);
    if (stage == nullptr) return;
    for (std::int32_t k = 1; k <= n; ++k) {
        const PST_Stage_Model& e = stage->Models(k);
        if (Scene_Hidden(e.Display_Word)) continue;
        const CUT_Section* s = CUT_Section_Of(e.Kind, e.Index);
        if (s == nullptr) continue;
        if (Section_Edges_Is_Die(e.Kind) && PST.Die_Mode != 0)
            list.Set_Color(255, 0, 0);
        else
            list.Set_Color(e.Color[0], e.Color[1], e.Color[2]);
        list.Begin(Frame_Primitive::Lines);
        GL_Section_Edges(view, *s, "S", list);
        list.End();
    }
}

void PST_Draw_Section_Outlines_Quick(std::int32_t window) {
    Scene_Draw_Pass(window, PST_Draw_Section_Outlines_Quick);
}
