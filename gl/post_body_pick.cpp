/*
 * Puts the bodies of the shown step's stage into a frame list under selection names, through one
 * helper that the public passes share. The helper leaves the list untouched unless the window is a
 * valid post-processing window with a shown stage. It then walks the positions from
 * PST_Order_Models, drops the entries that can't be picked and hands the rest to GL_Pick_Faces.
 * Depth testing goes on after the last early return and off after the loop, so the two stay
 * paired.
 */
#include "gl/post_body_pick.h"

#include "gl/pick_draw.h"
#include "gl/post_models.h"
#include "gl/scene_bodies.h"
#include "gl/section_edges.h" // PST_Variable_Code
#include "model/records/pick_buffer.h"
#include "model/records/post_record.h"
#include "model/shell/window_table.h"

#include <algorithm>

namespace {

constexpr std::uint8_t POST_BODY_PICK_RED[3] = {255, 0, 0};

void Pick_Bodies(std::int32_t window, Frame_List& list) {
    if (!Scene_Window_Valid(window)) return;
    const Window_View& view = MDI.MDI_Table(window);
    if (view.Kind != MDI_KIND_POSTPROCESSING) return;
    const PST_Stage* stage = PST_Shown_Stage();
    if (!stage) return;
    const int entries = std::min(stage->nMODL, stage->Models.Upper());
    const int code = PST_Variable_Code();
    // While die temperature or die wear is shown, only the dies are pickable.
    const bool workpieces = code != 81 && code != 93;
    list.Enable(Frame_Cap::Depth_Test);
    for (const std::int32_t pos : PST_Order_Models(window)) {
        if (pos < 1 || pos > entries) continue;
        const PST_Stage_Model& entry = stage->Models(pos);
        if (Scene_Hidden(entry.Display_Word) || Model_Word_Low(entry.Display_Word) == 4) continue;
        const Model* body = PST_Body(entry.Kind, entry.Index);
        if (!body) continue;
        const bool workpiece = entry.Kind <= 33;
        if (workpiece && !workpieces) continue;
        const std::uint8_t* c = !workpiece && PST.Die_Mode == 1 ? POST_BODY_PICK_RED : entry.Color;
        list.Set_Color(c[0], c[1], c[2]);
        // Kinds up to 33 give 2, 34 to 37 give 5 and higher ones 8, so a die of kind 35 is named
        // with 5.
        const int k = workpiece ? 2 : entry.Kind <= 37 ? 5 : 8;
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
