#include "gl/post_body_pick.h"

#include "gl/pick_draw.h"
#include "gl/scene_bodies.h"
#include "model/pick_buffer.h"
#include "model/post_record.h"
#include "model/window_table.h"

#include <algorithm>

namespace {

// The stage of the shown step, or nullptr.
const PST_Stage* Shown_Stage() {
    const PST_Step_Directory& step = PST.Step;
    if (step.nStep <= 0 || step.Current < 1 || step.Current > step.nStep ||
        step.Current > step.Stage_Word.Count())
        return nullptr;
    const std::int32_t jd = Model_Word_Low(step.Stage_Word(step.Current));
    if (jd < 1 || jd > PST.nPROC || jd > PST.PROC.Count()) return nullptr;
    return &PST.PROC(jd);
}

void Pick_Bodies(std::int32_t window, Frame_List& list) {
    if (!Scene_Window_Valid(window)) return;
    const Window_View& view = MDI.MDI_Table(window);
    if (view.Kind != MDI_KIND_POSTPROCESSING) return;
    const PST_Stage* stage = Shown_Stage();
    if (!stage) return;
    const int entries = std::min(stage->nMODL, stage->Models.Count());
    if (entries <= 0) return;
    list.Enable(Frame_Cap::Depth_Test);
    for (int e = 1; e <= entries; ++e) {
        const PST_Stage_Model& entry = stage->Models(e);
        if (Scene_Hidden(entry.Display_Word)) continue;
        const Model* body = PST_Body(entry.Kind, entry.Index);
        if (!body) continue;
        const int k = entry.Kind <= 33 ? 2 : entry.Kind <= 37 ? 5 : 8;
        GL_Pick_Faces(view, *body, "S", "CULL",
                      static_cast<std::uint32_t>(Pick_Object_Code(PICK_POST_BODIES, k)),
                      static_cast<std::uint32_t>(entry.Index), list);
    }
    list.Disable(Frame_Cap::Depth_Test);
}

} // namespace

void PST_Pick_Faces_Draw(std::int32_t window, Frame_List& list) { Pick_Bodies(window, list); }
void PST_Pick_Faces_Draw_2(std::int32_t window, Frame_List& list) { Pick_Bodies(window, list); }
void PST_Pick_Faces_Draw_3(std::int32_t window, Frame_List& list) { Pick_Bodies(window, list); }
