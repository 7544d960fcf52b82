#include "model/dxf_import.h"

#include "model/dxf_module.h"
#include "model/dxf_profile_build.h"
#include "model/dxf_profile_ids.h"
#include "model/dxf_profile_outline.h"
#include "model/dxf_profile_stage.h"
#include "model/dxf_profile_tri.h"
#include "model/dxf_spline_dialog.h"
#include "platform/hooks.h"

#include <algorithm>

std::int32_t DXF_Import_Profiles() {
    Open_Dialog_DXF_Spline();
    Wait_Cursor_Scope wait;
    Profile_Build_From_DXF();
    Profile_AutoEdit_Apply();
    const std::int32_t drop = 0;
    Profile_Triangulate(drop);
    Profile_Set_Display();
    DXF_Set_Tool_Mode(1, 0);
    Profile_Sort_Left_To_Right();
    Profile_Renumber();
    return DXF.nModel;
}

std::int32_t DXF_Import_Open_Entities() {
    std::int32_t open = 0;
    for (int i = 1; i <= std::min(DXF.Line.nLine, DXF.Line.Used.Count()); ++i) open += DXF.Line.Used(i) < 0;
    for (int i = 1; i <= std::min(DXF.Arc.nArc, DXF.Arc.Used.Count()); ++i) open += DXF.Arc.Used(i) < 0;
    return open;
}
