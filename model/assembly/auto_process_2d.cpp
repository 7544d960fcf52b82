/*
 * Turns the profiles of an imported drawing into a 2-D project held in the globals PRJ, PRJ_WPCS,
 * PRJ_UDIE, PRJ_LDIE and PM2D. The role word of each profile decides where it goes: a counting
 * pass sizes the arrays, later passes fill them stage by stage, and the die list and stroke
 * control are then built from the same profiles. The tree, the display copies and the stage
 * windows come last, after the data part has succeeded.
 */
#include "model/assembly/auto_process_2d.h"

#include "base/message_box.h"
#include "model/dxf/blank_from_drawing.h"
#include "model/dxf/dxf_module.h"
#include "model/dxf/dxf_profile_roles.h"
#include "model/dxf/profile_transfer.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "model/stages/stage_windows.h"
#include "model/tree/process_tree.h"
#include "platform/hooks.h"

#include <algorithm>

namespace {

// One role word carries both the stage and the body of a profile: stage 2 with body 1 is an upper
// die of the second stage.
std::int16_t Profile_Stage(int i) { return Model_Word_Low(DXF_Profile_Role_Word(i)); }
std::int16_t Profile_Body(int i) { return Model_Word_High(DXF_Profile_Role_Word(i)); }
// The three tests cover every body value without overlap: negative is a workpiece, 1 an upper die,
// 0 or anything from 2 up a lower die. The final else of the counting loop relies on this.
bool Is_Workpiece(int i) { return Profile_Body(i) < 0; }
bool Is_Upper(int i) { return Profile_Body(i) == 1; }
bool Is_Lower(int i) { return Profile_Body(i) >= 0 && Profile_Body(i) != 1; }

// Fills die record `die` from profile `profile`. The point lists hold exactly the profile's points,
// however many there are.
void Fill_Die(PM2D_Die& die, const Model& profile, int number, int stage, int side) {
    die.Index = number;
    die.Stage_No = stage;
    die.Side = side;
    die.Die_Kind = 0;
    die.Friction_Set = 0;
    die.Name = profile.Name;
    die.Name_Set = profile.Name_Flag;
    die.nModel_Node = profile.Line.nLine;
    die.Model_Option1 = 100;
    die.Model_Option2 = 1000;
    die.Model_Area = profile.Volume;
    const int n = std::max(profile.Line.nLine, 0);
    // Three coordinates and four flags per point, so 5 points take 15 and 20 entries. The copies
    // below also stop at the end of the profile's own lists.
    Array_Alloc_R8(die.Model_XYZ, 3 * n);
    Array_Alloc_I4(die.Model_Flag, 4 * n);
    const int n_xyz = std::min(3 * n, profile.Line.Line_Val.Count());
    for (int k = 0; k < n_xyz; ++k)
        die.Model_XYZ(k + 1) = profile.Line.Line_Val(profile.Line.Line_Val.Lower() + k);
    const int n_idx = std::min(4 * n, profile.Line.Line_Idx.Count());
    for (int k = 0; k < n_idx; ++k)
        die.Model_Flag(k + 1) = profile.Line.Line_Idx(profile.Line.Line_Idx.Lower() + k);
}

// The first die of stage k that is an upper (upper = true) or other die and has points; 0 if none.
int First_Die(int stage, bool upper) {
    PM2D_SIF& sif = PM2D.SIF;
    for (int d = 1; d <= sif.Die_Data.Count(); ++d) {
        const PM2D_Die& die = sif.Die_Data(d);
        // A die without points is passed over because the caller reads the first point of the die
        // it gets.
        if (die.Stage_No != stage || die.nModel_Node < 1) continue;
        if ((die.Side == 1) == upper) return d;
    }
    return 0;
}

} // namespace

void Auto_Process_From_DXF() {
    if (PRJ.nWPCS + PRJ.nUDIE + PRJ.nLDIE > 1) return;
    static const char* const question[5] = {
        "Do you want to make overall process automatically?", "是否自动生成整个工序?",
        "是否自動產生整個工序?", "全工程を自動的に作成しますか?", "전체 공정을 자동으로 만드시겠습니까?"};
    MsgBox_Set_Text(MsgBox.Text, Language_Text(question, Language_Index));
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONQUESTION | MB_YESNOCANCEL);
    if (Show_Message_Box_UTF8(MsgBox) != IDYES) return;
    // The call toggles, so it is made only while the pane is hidden; otherwise it would close the
    // pane.
    if (!Tool_Window_Visible(TOOL_WINDOW_PROJECT)) Toggle_Tool_Window(TOOL_WINDOW_PROJECT);
    PRJ_Auto_Process_2D();
}

bool PRJ_Auto_Process_2D_Model() {
    PM2D_Free();
    const int n_profile = std::min(DXF.nModel, DXF_Model.Count());

    int n_stage = 0;
    int n_wpcs = 0;
    int n_udie = 0;
    int n_ldie = 0;
    for (int i = 1; i <= n_profile; ++i) {
        // The highest stage number counts, not the number of stages in use: profiles in stages 1
        // and 3 give 3, and stage 2 still gets its entries in the arrays per stage.
        n_stage = std::max(n_stage, static_cast<int>(Profile_Stage(i)));
        if (Is_Workpiece(i))
            ++n_wpcs;
        else if (Is_Upper(i))
            ++n_udie;
        else
            ++n_ldie;
    }
    SCF& scf = PM2D.SCF;
    scf.nStage = n_stage;
    PRJ.nWPCS = n_wpcs;
    PRJ.nUDIE = n_udie;
    PRJ.nLDIE = n_ldie;
    if (n_wpcs + n_udie + n_ldie == 0) return false;

    PRJ_Resize_WPCS(PRJ_WPCS, n_wpcs);
    PRJ_Resize_UDIE(PRJ_UDIE, n_udie);
    PRJ_Resize_LDIE(PRJ_LDIE, n_ldie);
    Profile_Start_List_Entry = WSP.WSP_List.nList - 1;

    int w = 0;
    for (int i = 1; i <= n_profile; ++i) {
        if (Profile_Stage(i) != 1 || !Is_Workpiece(i)) continue;
        ++w;
        PRJ_Profile_To_Workpiece(DXF_Model(i), PRJ_WPCS(w));
        Profile_Start_WPCS(w);
    }
    int u = 0;
    int l = 0;
    // Upper dies are numbered by stage first and by drawing order within a stage, so a stage 1 die
    // drawn after a stage 2 die still comes before it.
    for (int k = 1; k <= n_stage; ++k) {
        for (int i = 1; i <= n_profile; ++i) {
            if (Profile_Stage(i) != k || !Is_Upper(i)) continue;
            ++u;
            Profile_Model_Copy(DXF_Model(i), PRJ_UDIE(u));
            Profile_Start_UDIE(u);
            // Fill_Die reads DXF_Model later, so the body is copied back to let the die list see
            // what Profile_Start_UDIE changed in it.
            Profile_Model_Copy(PRJ_UDIE(u), DXF_Model(i));
        }
    }
    for (int k = 1; k <= n_stage; ++k) {
        for (int i = 1; i <= n_profile; ++i) {
            if (Profile_Stage(i) != k || !Is_Lower(i)) continue;
            ++l;
            Profile_Model_Copy(DXF_Model(i), PRJ_LDIE(l));
            Profile_Start_LDIE(l);
            Profile_Model_Copy(PRJ_LDIE(l), DXF_Model(i));
        }
    }

    PM2D_SIF& sif = PM2D.SIF;
    sif.Problem = 1;
    sif.Workpiece_Kind = n_wpcs > 0 ? 4 : 0;
    sif.Simulation = 1;
    // One workpiece record exists even when the drawing has no workpiece; Workpiece_Kind is 0
    // then.
    sif.nWorkpiece = std::max(n_wpcs, 1);
    sif.Workpiece_Data.Alloc(sif.nWorkpiece, 1);
    sif.nDie = n_udie + n_ldie;
    if (sif.nDie > 0) sif.Die_Data.Alloc(sif.nDie, 1);

    Array_Alloc_I4(scf.Forming_Subtype, n_stage);
    Array_Alloc_I4(scf.Stroke_Control_Type, n_stage);
    Array_Alloc_R8(scf.Stroke_Control_Value, n_stage);
    Array_Alloc_R8(scf.Stroke_Control_Value_2, n_stage);
    Array_Alloc_I4(scf.Stroke_P1_Body, n_stage);
    Array_Alloc_I4(scf.Stroke_P1_Node, n_stage);
    Array_Alloc_I4(scf.Stroke_P2_Body, n_stage);
    Array_Alloc_I4(scf.Stroke_P2_Node, n_stage);
    PRJ_Resize_Forming(PRJ.Zaveduv, n_stage);
    PRJ_Resize_Local_Remesh(PRJ.Local_Remesh, n_stage);

    // Dies are numbered through all stages, upper before lower in each. With one upper and two
    // lower dies in stage 1, these are dies 1, 2 and 3, and the first upper die of stage 2 is die
    // 4.
    int d = 0;
    for (int k = 1; k <= n_stage; ++k) {
        for (int side = 1; side <= 2; ++side) {
            for (int i = 1; i <= n_profile; ++i) {
                if (Profile_Stage(i) != k) continue;
                if (side == 1 ? !Is_Upper(i) : !Is_Lower(i)) continue;
                ++d;
                Fill_Die(sif.Die_Data(d), DXF_Model(i), d, k, side);
            }
        }
    }

    if (sif.nDie > 0) {
        for (int k = 1; k <= n_stage; ++k) {
            const int up = First_Die(k, true);
            const int low = First_Die(k, false);
            if (up == 0 || low == 0) continue;
            scf.Stroke_Control_Type(k) = 2;
            // Entry 2 is the second coordinate of a die's first point, which matches node 1 set
            // for both stroke points below. An upper die at 50 and a lower one at 20 give 30.
            scf.Stroke_Control_Value(k) = sif.Die_Data(up).Model_XYZ(2) - sif.Die_Data(low).Model_XYZ(2);
            scf.Stroke_P1_Body(k) = up;
            scf.Stroke_P1_Node(k) = 1;
            scf.Stroke_P2_Body(k) = low;
            scf.Stroke_P2_Node(k) = 1;
        }
    }
    return true;
}

void PRJ_Auto_Process_2D() {
    if (!PRJ_Auto_Process_2D_Model()) return;
    PRJ_Build_Tree_2D();
    PRJ_To_PRE_WPCS(1, PRJ.nWPCS);
    PRJ_To_PRE_UDIE(1, PRJ.nUDIE);
    PRJ_To_PRE_LDIE(1, PRJ.nLDIE);
    PRJ_Open_Stage_Windows();
}
