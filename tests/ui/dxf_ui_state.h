// The state shared by the DXF window's tool bar and dialogs, put back to a fresh start between the
// display tests: no profiles or document windows, English texts.
#pragma once

#include "model/dxf/dxf_module.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"

inline void Reset_DXF_UI_State() {
    DXF_Free(DXF);
    MDI_Init(MDI);
    Language_Index = LANGUAGE_ENGLISH;
}
