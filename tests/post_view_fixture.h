// The post-processing view the slice and cut-away tests start from: the post records emptied, then one
// post-processing window (id 1) with the identity view (view coordinates = model coordinates) showing
// step 1 of a one-stage result with the slice or cut-away on, the sections facing the viewer.
#pragma once

#include "model/post_view/color_maps.h"
#include "model/records/cutting_planes.h"
#include "model/records/iso_lines.h"
#include "model/records/post_record.h"
#include "model/shell/window_table.h"

namespace post_view {

constexpr int WINDOW = 1;

// Empties the section, iso and post records and the window table; display words and the colour
// maps back to their defaults.
inline void Reset_Post_Records() {
    CUT_Reset(CUT);
    ISO_Reset(ISO);
    PST_Reset(PST);
    PST_Free_WPCS(PST.WPCS);
    PST_Free_Upper_Die(PST.UDIE);
    PST_Free_Lower_Die(PST.LDIE);
    PST.Cut_Word = 0;
    PST.Cut_Section_Only = 0;
    PST.Cut_Slider_Code = 0;
    PST.Contour_Display = 0;
    PST.Variable = 0;
    PST.Die_Mode = 0;
    PST.Kind = 0;
    PST.Mirror = PST_Mirror_Settings();
    Color_Set_Defaults(0);
    Color_Map_Current = 0;
    MDI_Init(MDI);
}

// Window WINDOW of the post-processing kind with the identity view; step 1 of stage 1 current; the
// slice word on; CUT.Normal (0, 0, -1), so that the sections face the viewer looking down -z.
inline Window_View& Set_Up_Post_Window() {
    MDI_Resize(MDI.MDI_Table, 1);
    Window_View& view = MDI.MDI_Table(WINDOW);
    view.Kind = MDI_KIND_POSTPROCESSING;
    for (int i = 0; i < 4; ++i) view.View_Matrix[5 * i] = 1.0;
    PST_Resize_Step_Directory(PST.Step, 1);
    PST.Step.nStep = 1;
    PST.Step.Current = 1;
    PST.Step.Stage_Word(1) = 1;
    PST_Resize_PROC(PST.PROC, 1);
    PST.Cut_Word = 1;
    CUT.Normal[2] = -1.0;
    return view;
}

} // namespace post_view
