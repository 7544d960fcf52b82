/*
 * Brings the post display in line with the current step and variable, then shows its window.
 * Pst_Refresh reads the step if asked, updates readouts, line and surface data and sections, and
 * ends in Pst_Show_View, which reuses the first post window or has one created. Window work goes
 * through the installed Pst_View_Acts, and each act is tested before its call because it may be
 * empty. The sign of the low half of PST.Variable steers several stages, so it must be set before
 * the refresh starts.
 */
#include "post/post_refresh.h"

#include "model/post_view/node_readout.h"
#include "model/post_view/post_services.h"
#include "model/post_view/post_window_upkeep.h"
#include "model/records/iso_lines.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/records/tool_module.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "model/tools/distance_measure.h"
#include "platform/hook_registry.h"
#include "platform/hooks.h"
#include "post/post_legend.h"
#include "post/post_pane_layout.h"
#include "post/post_step_data.h"
#include "post/q2dsrf_entry.h"
#include "post/q3dsrf_entry.h"
#include "post/result_access.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

Pst_View_Acts Pst_View_Installed;

const Hook_Registration Pst_Set_View_Acts_Registration(
    "Pst_Set_View_Acts",
    [] {
        const Pst_View_Acts& a = Pst_View_Installed;
        return Hooks_Set(a.State, a.Restore, a.Activate, a.Redraw, a.Zoom, a.Face_Facing, a.Orientation,
                         a.Create, a.Document_Area, a.Wait_Cursor, a.Close);
    },
    [] { Pst_View_Installed = {}; });

// Drops the sign that marks a changed step, so codes can be compared by field alone.
std::int32_t Refresh_Field_Code(std::int32_t word) {
    return std::abs(static_cast<std::int32_t>(Model_Word_Low(word)));
}

bool Refresh_Die_Temperature(std::int32_t code) { return code == 81 || code == 82; }

bool Refresh_Flow_Code(std::int32_t code) { return code == 10 || code == 11; }

bool Refresh_Step_Valid() {
    const PST_Step_Directory& s = PST.Step;
    return s.nStep >= 1 && s.Current >= 1 && s.Current <= s.nStep;
}

// Every stage record names the post-processing window `id`.
void Refresh_Name_Window(std::int32_t id) {
    // An id outside the window table gives key 0 instead of an index beyond its records.
    const Window_Key key = id >= 1 && id <= MDI.nMDI ? MDI.MDI_Table(id).hWnd : 0;
    for (PST_Stage& stage : PST.PROC) {
        stage.iMDI = id;
        stage.hMDI = key;
    }
}

void Refresh_Fit(std::int32_t id) {
    const Pst_View_Acts& a = Pst_View_Installed;
    Window_View& v = MDI.MDI_Table(id);
    if (PST.Fit_Mode == 1)
        v.Fit_Workpiece_Only = 0;
    else if (PST.Fit_Mode == 2)
        v.Fit_Workpiece_Only = 1;
    else
        return;
    if (a.Zoom) a.Zoom(id, 2);
}

// No post-processing window is open: one is made, fitted to the whole scene.
void Refresh_Open_View() {
    const Pst_View_Acts& a = Pst_View_Installed;
    // Checked before the table grows, so without a Create act no record is added.
    if (!a.Create) return;
    if (a.Wait_Cursor) a.Wait_Cursor(true);
    std::int32_t width = 0, height = 0;
    if (a.Document_Area) a.Document_Area(width, height);
    MDI_Resize(MDI.MDI_Table, MDI.nMDI + 1);
    // The added record is the last one, so the new count is its id. The reference below is taken
    // only after the resize, which may move the records.
    const std::int32_t id = MDI.nMDI;
    Window_View& v = MDI.MDI_Table(id);
    v.Kind = MDI_KIND_POSTPROCESSING;
    v.Sub_Kind = v.Index = v.Reserved = v.Item = 0;
    const std::int32_t box[4] = {0, 0, width, height};
    std::copy(box, box + 4, v.Client_Area);
    std::copy(box, box + 4, v.Viewport);
    if (a.Orientation) a.Orientation(id, 3, 0.0, 0.0, 0.0);
    // The fit places the window's light, so it runs once the window has its drawing surface.
    // The caption in the user-interface language, as the toolbar's button names the window.
    static const char* const POST_PROCESSING[5] = {"Post Processing", "后处理", "後處理", "ポスト処理",
                                                   "후처리"};
    const bool made = a.Create(id, Language_Text(POST_PROCESSING, Language_Index));
    if (made) {
        if (a.Face_Facing) a.Face_Facing(id);
        // Looked up afresh, so nothing here depends on the earlier reference staying valid while
        // Create runs.
        Window_View& made_view = MDI.MDI_Table(id);
        if (PST.Fit_Mode == 1) made_view.Fit_Workpiece_Only = 0;
        if (PST.Fit_Mode == 2) made_view.Fit_Workpiece_Only = 1;
        // Unlike Refresh_Fit, a new window is zoomed in every fit mode, since it has no earlier
        // view to keep.
        if (a.Zoom) a.Zoom(id, 2);
    }
    // Switched off before the result is tested, so a failed creation does not leave the wait
    // cursor on.
    if (a.Wait_Cursor) a.Wait_Cursor(false);
    if (!made) {
        // The window could not be made (its drawing surface): its record goes again.
        MDI_Resize(MDI.MDI_Table, id - 1);
        return;
    }
    Refresh_Name_Window(id);
}

} // namespace

Pst_View_Acts Pst_Set_View_Acts(Pst_View_Acts acts) {
    return std::exchange(Pst_View_Installed, std::move(acts));
}

void Pst_Find_View(std::int32_t& id) {
    id = 0;
    const std::int32_t found = MDI_First_Post_Window();
    if (found == 0) return;
    const Pst_View_Acts& a = Pst_View_Installed;
    const std::int32_t low = Model_Word_Low(PST.Variable);
    const std::int32_t code = Refresh_Field_Code(PST.Variable);
    const std::int32_t previous = Refresh_Field_Code(PST.Variable_Previous);
    // A move from 40 to 81 or from 10 to 40 recomputes the facing flags; 81 to 82 or 40 to 21
    // stays within its class and does not, unless the low half is negative.
    if (low < 0 || Refresh_Die_Temperature(code) != Refresh_Die_Temperature(previous) ||
        Refresh_Flow_Code(code) != Refresh_Flow_Code(previous))
        if (a.Face_Facing) a.Face_Facing(found);
    // Without a State act the window counts as state 0 and is activated. State 3 also ends in
    // Activate here, whereas Pst_Activate_View leaves such a window alone.
    const int state = a.State ? a.State(found) : 0;
    if (state == 1) {
        if (a.Restore) a.Restore(found);
    } else if (state == 2) {
        Refresh_Fit(found);
        if (a.Redraw) a.Redraw(found);
    } else if (a.Activate) {
        a.Activate(found);
    }
    Refresh_Name_Window(found);
    id = found;
}

void Pst_Refresh(std::string_view mode) {
    if (!Refresh_Step_Valid()) return;
    const std::string_view m = Result_Access_Text(mode);
    const bool read = m == "R";
    if (read) {
        // With no field chosen a default is set: -21 for project kinds -2 and -3, -40 for the
        // others. It is negative, so the stages below treat it as a changed step, and it is set
        // before the read so that the reader finds a field.
        if (Model_Word_Low(PST.Variable) == 0) {
            PST.Variable_Previous = PST.Variable;
            const std::int16_t kind = Model_Word_Low(PRJ.Info.Type);
            const std::int32_t code = kind == -2 || kind == -3 ? -21 : -40;
            PST.Variable =
                static_cast<std::int32_t>((static_cast<std::uint32_t>(PST.Variable) & 0xFFFF0000u) |
                                          (static_cast<std::uint32_t>(code) & 0xFFFFu));
        }
        const std::int16_t kind = Model_Word_Low(PRJ.Info.Type);
        const std::string path(PST.File.View());
        if (kind == 2 || kind == -2)
            Read_QUELM2D_Q2DSRF(path, "R");
        else
            Read_QUELM3D_Q3DSRF(path, "R");
    }
    Set_Status_Text("");
    Set_Status_Text(Pst_Status_Text());

    // The sign decides between readout and reset. After Pst_Step_Changed a nonzero field is
    // negative, so an open measurement is reset and, with Pick.Flag 1, the picked node is cleared.
    if (Model_Word_Low(PST.Variable) >= 0) {
        if (Model_Word_High(PST.Pick.Node) == 0)
            Pst_Node_Readout();
        else
            Pst_Node_Readout_Cut();
    } else {
        if (Tool.Measure_State.Open != 0) Measure_Reset();
        if (PST.Pick.Flag == 1) PST.Pick.Node = PST.Pick.Aux = 0;
    }
    Pst_Variable_Class();

    // These follow the read because they work on the current step's bodies; each returns early
    // when variable or display gives it nothing to do.
    Pst_Step_Flow_Lines();
    Pst_Step_Flow_Surfaces();
    Pst_Step_Contour_Lines();
    Pst_Step_ISO_Surfaces();

    const std::int32_t code = Refresh_Field_Code(PST.Variable);
    const std::int32_t previous = Refresh_Field_Code(PST.Variable_Previous);
    // Crossing the die temperature border asks for 'C' in any mode: going from 40 to 81 with "U"
    // does so. Otherwise "R" passes 'C' for a negative field and 'U' for the rest, and "U" passes
    // 'U'.
    if (Refresh_Die_Temperature(code) != Refresh_Die_Temperature(previous))
        CUT_Update_Sections(0, 'C');
    else if (read)
        CUT_Update_Sections(0, Model_Word_Low(PST.Variable) < 0 ? 'C' : 'U');
    else if (m == "U")
        CUT_Update_Sections(0, 'U');

    // Last, so that a redraw or a new window finds the updated data.
    Pst_Show_View();
}

void Pst_Show_View() {
    std::int32_t id = 0;
    Pst_Find_View(id);
    if (id == 0) Refresh_Open_View();
}

void Pst_Activate_View(std::int32_t& index) {
    index = MDI_First_Post_Window();
    if (index == 0) return;
    const Pst_View_Acts& a = Pst_View_Installed;
    const int state = a.State ? a.State(index) : 0;
    if (state == 1) {
        if (a.Restore) a.Restore(index);
    } else if (state == 0 && a.Activate) {
        a.Activate(index);
    }
}

void Pst_Close_View(std::int32_t& flag) {
    const std::int32_t id = MDI_First_Post_Window();
    // Tells whether a window was found, even when no Close act is installed.
    flag = id != 0 ? 1 : 0;
    if (id != 0 && Pst_View_Installed.Close) Pst_View_Installed.Close(id);
}
