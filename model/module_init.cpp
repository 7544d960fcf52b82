#include "model/module_init.h"

#include <algorithm>
#include <iterator>

#include "mesh/analysis_records.h"
#include "mesh/bdf_record.h"
#include "mesh/color_module.h"
#include "mesh/modl_record.h"
#include "mesh/stl_record.h"
#include "model/post_view/color_maps.h"
#include "model/records/cutting_planes.h"
#include "model/records/iso_lines.h"
#include "model/records/job_module.h"
#include "model/records/library_browser.h"
#include "model/records/online_module.h"
#include "model/records/pick_buffer.h"
#include "model/records/post_record.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_record.h"
#include "model/records/result_models.h"
#include "model/records/tool_module.h"
#include "model/records/workspace_module.h"
#include "model/settings/settings_registry.h"
#include "model/shell/display_state.h"
#include "model/shell/file_names.h"
#include "model/shell/interaction_state.h"
#include "model/shell/window_table.h"
#include "model/stages/body_colours.h"
#include "model/tree/die_press_commands.h"
#include "platform/log.h"

namespace {

bool Known_Mode(int mode) { return mode == 0 || mode == 1 || mode == 2; }

// The twelve project arrays, in the order of every project reset.
void Free_Project_Arrays() {
    PRJ_Free_Material(PRJ.Material);
    PRJ_Free_Press(PRJ.Press);
    PRJ_Free_Friction(PRJ.Friction);
    PRJ_Free_Forming(PRJ.Zaveduv);
    PRJ_Free_Local_Remesh(PRJ.Local_Remesh);
    PRJ_Free_HeatWPCS(PRJ.HeatWPCS);
    PRJ_Free_HeatDIES(PRJ.HeatDIES);
    PRJ_Free_TypeDIES(PRJ.TypeDIES);
    PRJ_Free_WPCS(PRJ.WPCS);
    PRJ_Free_UDIE(PRJ.UDIE);
    PRJ_Free_LDIE(PRJ.LDIE);
    PRJ_Free_SYMM(PRJ.SYMM);
}

void Free_Workspace() {
    WSP_Free_List(WSP.WSP_List);
    WSP_Free_Material(WSP.Material, WSP.nMaterial);
    WSP_Free_Press(WSP.Press, WSP.nPress);
    WSP_Free_Friction(WSP.Friction, WSP.nFriction);
    WSP_Free_HeatWPCS(WSP.HeatWPCS, WSP.nHeatWPCS);
    WSP_Free_HeatDIES(WSP.HeatDIES, WSP.nHeatDIES);
    WSP_Free_TypeDIES(WSP.TypeDIES, WSP.nTypeDIES);
    WSP_Free_Model(WSP_Model);
}

void Free_Preprocessor() {
    PRE_Free_Model1(PRE_WPCS);
    PRE_Free_Model2(PRE_UDIE);
    PRE_Free_Model3(PRE_LDIE);
    PRE_Free_SYMM(PRE_SYMM);
    PRE_Free_PROC(PRE.PROC);
}

// The project closed: the online lists and the VPN record go, the login and the settings stay.
void Close_Online() {
    VEQ_Reset_VPN_Path(VEQ_Module.VPN);
    VEQ_Free_Cases(VEQ_Module);
    VEQ_Reset_Options(VEQ_Module);
    VEQ_Module.nCase = 0;
    std::fill(std::begin(VEQ_Module.Connection), std::end(VEQ_Module.Connection), 0);
    Settings_Registry_Read_VEQ();
}

// E2D_Clear / E3D_Clear, keeping the advanced-analysis setting the user chose in this run.
template <class R, class Clear> void Clear_Keeping_Advanced(R& record, Clear clear) {
    const auto advanced = record.Advanced;
    clear(record);
    record.Advanced = advanced;
}

} // namespace

void Init_Module_MDI(int mode) {
    if (mode == 0) {
        MDI_Init(MDI);
        Log_Write_Values("Init_Module_MDI", {static_cast<double>(MDI.nMDI)});
        Log_Write(std::string("Init_Module_MDI ") + (MDI.MDI_Table.Allocated() ? "T" : "F"));
    }
    Log_Label(" Init_Module_MDI", mode);
}

void Init_Module_PRJ(int mode) {
    if (mode == 0) {
        PRJ_Free_Items(PRJ.Tree_Item);
        PRJ_Init_Info(PRJ.Info);
        PRJ_Process_Default(PRJ.Process);
        Free_Project_Arrays();
        PRJ_Init_Info(PRJ_Info_Edit);
        PRJ_Init_Info(PRJ_Info_Accepted);
        PRJ_Process_Default(Process_Edit);
        PRJ_Process_Default(Process_Accepted);
    } else if (mode == 1) {
        PRJ_Free_Items(PRJ.Tree_Item);
        PRJ.Info.Type = 0;
        PRJ.Info.File_Name.Clear();
        PRJ_Process_Default(PRJ.Process); // the defaults of the cleared Type
        Free_Project_Arrays();
        PRJ_Init_Info(PRJ_Info_Accepted); // the working copy survives for the next new project
        PRJ_Process_Default(Process_Edit);
        PRJ_Process_Default(Process_Accepted);
    }
    // A press's stroke-control picking under way belongs to the project that goes.
    if (mode == 0 || mode == 1) PRJ_Press_Stroke_Forget();
    if (mode == 0 || mode == 1) PRJ_Color_Bodies_Forget();
    Log_Label(" Init_Module_PRJ", mode);
}

void Init_Module_WSP(int mode) {
    if (mode == 0) Free_Workspace();
    Log_Label(" Init_Module_WSP", mode);
}

void Init_Module_PRE(int mode) {
    if (mode == 0) Free_Preprocessor();
    Log_Label(" Init_Module_PRE", mode);
}

void Init_Module_PST(int mode) {
    if (mode == 0) PST_Reset(PST);
    Log_Label(" Init_Module_PST", mode);
}

void Init_Module_JOB(int mode) {
    if (mode == 0) {
        JOB_List_Clear();
        JOB_Init(JOB);
        Settings_Registry_Read_JOB();
    } else if (mode == 2) {
        Settings_Registry_Read_JOB();
    }
    Log_Label(" Init_Module_JOB", mode);
}

void Init_Module_VEQ(int mode) {
    if (mode == 0) {
        VEQ_List_Clear();
        VEQ_Init(VEQ_Module);
        Settings_Registry_Read_VEQ();
    } else if (mode == 1) {
        Close_Online();
    } else if (mode == 2) {
        Settings_Registry_Read_VEQ();
    }
    Log_Label(" Init_Module_VEQ", mode);
}

void Init_Module_ISO(int mode) {
    if (mode == 0) ISO_Reset(ISO);
    Log_Label(" Init_Module_ISO", mode);
}

void Init_Module_MODL(int mode) {
    if (mode == 0) MODL_Clear(MODL);
    Log_Label(" Init_Module_MODL", mode);
}

void Init_Module_STL(int mode) {
    if (mode == 0) STL_Clear(STL);
    Log_Label(" Init_Module_STL", mode);
}

void Init_Module_BDF(int mode) {
    if (mode == 0) BDF_Clear(BDF);
    Log_Label(" Init_Module_BDF", mode);
}

void Init_Module_SRF(int mode) {
    if (mode == 0) SRF_Reset(SRF);
    Log_Label(" Init_Module_SRF", mode);
}

void Init_Module_LIB(int mode) {
    if (mode == 0) LIB_Init(LIB);
    Log_Label(" Init_Module_LIB", mode);
}

void Init_Module_E2D(int mode) {
    if (mode == 0) E2D_Clear(E2D);
    if (mode == 1) Clear_Keeping_Advanced(E2D, E2D_Clear);
    Log_Label(" Init_Module_E2D", mode);
}

void Init_Module_E3D(int mode) {
    if (mode == 0) E3D_Clear(E3D);
    if (mode == 1) Clear_Keeping_Advanced(E3D, E3D_Clear);
    Log_Label(" Init_Module_E3D", mode);
}

void Init_Module_Tool(int mode) {
    if (mode == 0) Tool_Init(Tool);
    Log_Label(" Init_Module_Tool", mode);
}

void Init_Module_CUT(int mode) {
    if (mode == 0) CUT_Reset(CUT);
    Log_Label(" Init_Module_CUT", mode);
}

void Init_Modules(int mode) {
    if (!Known_Mode(mode)) {
        Log_Label(" Init_Module_All", mode);
        return;
    }
    const int closing = mode == 0 ? 0 : 1; // modes 1 and 2 close the project the same way
    Init_Module_MDI(0);
    Init_Module_PRJ(closing);
    Init_Module_WSP(0);
    Init_Module_PRE(0);
    Init_Module_PST(0);
    if (mode != 2) Init_Module_JOB(0); // opening another case leaves the job monitor alone
    Init_Module_VEQ(mode);
    Init_Module_ISO(0);
    Init_Module_MODL(0);
    Init_Module_STL(0);
    Init_Module_BDF(0);
    Init_Module_SRF(0);
    Init_Module_LIB(0);
    Init_Module_E2D(closing);
    Init_Module_E3D(closing);
    if (mode == 0) {
        Init_Module_Tool(0);
    } else {
        File_Names_Reset(1); // the tool settings stay; only the first file name survives
        Log_Label(" Init_Module_Tool", 1);
    }
    Init_Module_CUT(0);
    Init_Module_Option(0);
    Set_Select_State(1); // the mouse is in rotation mode after every reset
    Init_Module_Select(0);
    Init_Module_OSnap(0);
    Init_Module_Pick(0);
    Init_Module_Color(0);
    Color_Set_Defaults(0);
    Init_Module_Title(0);
    Init_Module_Window(mode);
    if (mode == 0) {
        Setup_Menu_Height();
        Setup_Module_Font(0);
    }
    Log_Label(" Init_Module_All", mode);
}
