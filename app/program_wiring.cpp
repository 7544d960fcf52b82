#include "app/program_wiring.h"

#include "app/dialog_fonts.h"
#include "app/document_windows.h"
#include "app/exit_handler.h"
#include "app/export_dialog.h"
#include "app/frame_layout.h"
#include "app/frame_menu.h"
#include "app/frame_window.h"
#include "app/insert_model_dialog.h"
#include "app/menu_states.h"
#include "app/message_loop.h"
#include "app/model_panels.h"
#include "app/open_case_windows.h"
#include "app/open_dialogs.h"
#include "app/post_pane_install.h"
#include "app/post_toolbar_install.h"
#include "app/post_view_install.h"
#include "app/print_commands.h"
#include "app/project_info_open.h"
#include "app/save_project.h"
#include "app/shell.h"
#include "app/stage_windows_qt.h"
#include "app/to_library_dialog.h"
#include "app/tool_commands.h"
#include "app/toolbars.h"
#include "app/tracking_dialog_open.h"
#include "app/tree_window_sinks.h"
#include "base/dialog_font.h"
#include "export/hdn_collect.h"
#include "files/open_by_extension.h"
#include "files/open_case_files.h"
#include "files/project_save.h"
#include "files/result_file_access.h"
#include "files/result_step_import.h"
#include "gl/facing_flags.h"
#include "gl/view_gestures.h"
#include "gl/view_navigation.h"
#include "jobs/analysis_launch.h"
#include "jobs/job_state.h"
#include "jobs/job_view.h"
#include "jobs/solver_run.h"
#include "model/bodies/auto_grid.h"
#include "model/bodies/auto_layer.h"
#include "model/bodies/model_information.h"
#include "model/bodies/model_window.h"
#include "model/conditions/material_dialog_values.h"
#include "model/conditions/record_units.h"
#include "model/dxf/autoedit_state.h"
#include "model/dxf/dxf_spline_dialog.h"
#include "model/dxf/profile_transfer.h"
#include "model/post_view/post_services.h"
#include "model/post_view/post_window_upkeep.h"
#include "model/post_view/result_element_type.h"
#include "model/post_view/window_state_menu.h"
#include "model/project/job_run.h"
#include "model/project/project_info_properties.h"
#include "model/project/shortcut_toolbar.h"
#include "model/records/job_module.h"
#include "model/records/library_browser.h"
#include "model/records/online_module.h"
#include "model/records/project_record.h"
#include "model/records/tool_module.h"
#include "model/records/working_records.h"
#include "model/shell/interaction_state.h"
#include "model/shell/program_texts.h"
#include "model/shell/progress_captions.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "model/stages/display_transfer.h"
#include "model/stages/stage_model_lists.h"
#include "model/stages/stage_windows.h"
#include "model/stages/tree_highlight.h"
#include "model/tools/centering_tool.h"
#include "model/tools/distance_measure.h"
#include "model/tools/mirror_plane_builder.h"
#include "model/tools/model_transform_points.h"
#include "model/tools/positioner_runs.h"
#include "model/tree/condition_item_commands.h"
#include "model/tree/die_analysis_dialogs.h"
#include "model/tree/die_press_commands.h"
#include "model/tree/forming_item_commands.h"
#include "model/tree/material_item_commands.h"
#include "model/tree/process_item_commands.h"
#include "model/tree/project_heat_commands.h"
#include "model/tree/project_tree_rebuild.h"
#include "model/tree/project_tree_view.h"
#include "model/tree/stage_inserts.h"
#include "model/tree/tree_commands.h"
#include "model/tree/tree_item_delete.h"
#include "model/workspace/die_heat_list_commands.h"
#include "model/workspace/die_type_list_commands.h"
#include "model/workspace/material_list_commands.h"
#include "model/workspace/panel_pages.h"
#include "model/workspace/press_list_commands.h"
#include "model/workspace/record_openers.h"
#include "model/workspace/workspace_condition_commands.h"
#include "online/core/case_list_contents.h"
#include "online/net_progress_dialogs.h"
#include "online/online_pane.h"
#include "platform/hook_registry.h"
#include "platform/process.h"
#include "platform/qt/qt_glyphs.h"
#include "platform/qt/qt_hooks.h"
#include "platform/qt/window_keys.h"
#include "post/graph_popup_options.h"
#include "post/history_2d.h"
#include "post/post_tracking.h"
#include "post/q2dsrf_element_type.h"
#include "post/q2dsrf_entry.h"
#include "post/q2dsrf_flow_lines.h"
#include "post/q2dsrf_later.h"
#include "post/q2dsrf_mirror_values.h"
#include "post/q3dsrf_element_type.h"
#include "post/q3dsrf_entry.h"
#include "post/q3dsrf_import.h"
#include "post/section_cut.h"
#include "ui/bodies/auto_grid_dialog.h"
#include "ui/bodies/auto_layer_dialog.h"
#include "ui/bodies/auto_shape_dialog.h"
#include "ui/bodies/autoedit_dialog.h"
#include "ui/bodies/model_panel.h"
#include "ui/bodies/rotation_axis_dialog.h"
#include "ui/common/offscreen_context.h"
#include "ui/conditions/die_type_dialog.h"
#include "ui/conditions/friction_dialog.h"
#include "ui/conditions/heat_dies_dialog.h"
#include "ui/conditions/heat_wpcs_dialog.h"
#include "ui/conditions/material_dialog.h"
#include "ui/conditions/press_dialog.h"
#include "ui/dxf/dxf_import_dialog.h"
#include "ui/dxf/dxf_toolbar.h"
#include "ui/dxf/spline_dialog.h"
#include "ui/jobs/job_monitor_pane.h"
#include "ui/libraries/condition_library_dialogs.h"
#include "ui/libraries/die_type_library_dialog.h"
#include "ui/libraries/material_library_dialog.h"
#include "ui/libraries/press_library_dialog.h"
#include "ui/post_view/extract_step_dialog.h"
#include "ui/post_view/post_pane.h"
#include "ui/process/forming_dialog.h"
#include "ui/process/local_remeshing_dialog.h"
#include "ui/process/process_dialog.h"
#include "ui/process/stroke_nodes_window.h"
#include "ui/project/project_info_dialog.h"
#include "ui/project/run_check_window.h"
#include "ui/project/shortcut_toolbar.h"
#include "ui/tools/centering_dialog.h"
#include "ui/tools/measure_dialog.h"
#include "ui/tools/mirror_planes_window.h"
#include "ui/tools/pick_hit_dispatch.h"
#include "ui/tools/transform_pages.h"
#include "ui/tree/body_group_popups.h"
#include "ui/tree/condition_item_popups.h"
#include "ui/tree/die_analysis_dialog.h"
#include "ui/tree/die_model_popup.h"
#include "ui/tree/forming_popup.h"
#include "ui/tree/material_popup.h"
#include "ui/tree/press_popups.h"
#include "ui/tree/process_popup.h"
#include "ui/tree/project_heat_popup.h"
#include "ui/tree/project_pane.h"
#include "ui/tree/project_root_popup.h"
#include "ui/tree/springback_dialog.h"
#include "ui/tree/stage_popup.h"
#include "ui/tree/symmetry_popup.h"
#include "ui/workspace/die_type_popup.h"
#include "ui/workspace/material_list_popup.h"
#include "ui/workspace/workspace_add_menu.h"
#include "ui/workspace/workspace_condition_popups.h"
#include "ui/workspace/workspace_model_popup.h"
#include "ui/workspace/workspace_multi_popup.h"
#include "ui/workspace/workspace_pane.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QString>

#include <algorithm>
#include <string>
#include <utility>

namespace {

constexpr Condition_Dialog_Use PROJECT = Condition_Dialog_Use::Project;
constexpr Condition_Dialog_Use WORKSPACE = Condition_Dialog_Use::Workspace;

// ---- Helpers of the windows' part

void Redraw_Window(Window_Key window) {
    if (const std::int32_t id = Document_Record_Of(window)) Redraw_Document(id);
}

int Workspace_Friction(Friction& work) { return Friction_Dialog_Run(work, WORKSPACE, Frame()); }
int Workspace_HeatWPCS(HeatWPCS& work) { return HeatWPCS_Dialog_Run(work, WORKSPACE, Frame()); }
int Workspace_HeatDIES(HeatDIES& work) { return HeatDIES_Dialog_Run(work, WORKSPACE, Frame()); }
int Workspace_TypeDIES(TypeDIES& work) { return TypeDIES_Dialog_Run(work, WORKSPACE, Frame()); }
int Workspace_Press(Press& work) { return Press_Dialog_Run(work, Press_Workspace_Context(), Frame()); }

// The material dialog of an instance on the record its opener hands over (the instance's own
// working record).
int Run_Material_Dialog(Material_Dialog_Instance instance, Material& work) {
    instance.Work = &work;
    return Material_Dialog_Run(instance, Frame());
}

// The simulation-data check dialog gets the dialog font and, while it is open, the list keys of the
// message loop; Close_Modeless_Dialogs finds it through the same route and CHK.Opened.
void Route_Check_Window(Run_Check_Window* dialog) {
    if (!dialog) {
        Key_Routes.Check_Data_Dialog = nullptr;
        Key_Routes.Check_Data_Listing = nullptr;
        Key_Routes.Check_Data_Key = nullptr;
        return;
    }
    Dialog_Font_Apply(Window_Key_Of(dialog));
    Key_Routes.Check_Data_Dialog = dialog;
    Key_Routes.Check_Data_Listing = CHK_Listing;
    Key_Routes.Check_Data_Key = [d = QPointer<Run_Check_Window>(dialog)](int key) {
        if (d) d->Key_Down(key);
    };
}

// A tool dialog listed among the modeless tool dialogs while it is open (Esc, Enter and
// Close_Modeless_Dialogs reach it there), nullptr when it closes.
template <class Dialog> void List_Modeless_Dialog(std::size_t slot, Dialog* d) {
    Modeless_Dialogs[slot] = d ? Modeless_Dialog_Slot{1, d,
                                                      [p = QPointer<Dialog>(d)](int c) {
                                                          if (p) p->Command(c);
                                                      }}
                               : Modeless_Dialog_Slot{};
}

Document_Window* Window_Of_Key(Window_Key key) {
    const std::int32_t id = Document_Record_Of(key);
    return id ? Document_Window_Of(id) : nullptr;
}

int Window_State(Window_Key key) {
    const Document_Window* w = Window_Of_Key(key);
    if (!w) return 0;
    int state = 0;
    if (w->isVisible()) state |= PRJ_WINDOW_VISIBLE;
    if (w->isMinimized()) state |= PRJ_WINDOW_MINIMISED;
    if (w->isMaximized()) state |= PRJ_WINDOW_MAXIMISED;
    return state;
}

// Paints the document's view at once when it is shown, else when it next is.
void Repaint_Now(std::int32_t id) {
    Document_Window* w = Document_Window_Of(id);
    if (!w) return;
    if (w->View()->isVisible())
        w->View()->repaint();
    else
        w->View()->update();
}

QMdiSubWindow* Sub_Window(Window_Key w) { return qobject_cast<QMdiSubWindow*>(Widget_Of(w)); }

// ---- The parts of the windows' wiring

// Dialogs the core opens: each runs over the frame on the record its command hands it.
void Dialogs_Install() {
    Install_DXF_Spline_Dialog([] { return DXF_Spline_Proc(Widget_Of(Shell_Frame_Handle)); });
    Project_Info_Dialog = [](PRJ_Info& working) {
        return PRJ_Info_Dialog_Run(working, Widget_Of(Shell_Frame_Handle));
    };
    // The root's Properties edits the project information in the same dialog as a new project.
    PRJ_Set_Info_Dialog_Hook(
        [](PRJ_Info& working) { return Project_Info_Dialog ? Project_Info_Dialog(working) : 0; });
    // The process-control item's Properties.
    Set_Process_Dialog_Hook([] { return Process_Dialog_Run(Frame()); });
    // A project material item's Properties runs the project's material dialog; a new material and a
    // workspace material row's Properties the workspace's; "From Library" the material library browser.
    Set_Material_Dialog_Hook(
        [](Material& work) { return Run_Material_Dialog(Material_Dialog_Project(), work); });
    WSP_Set_New_Material_Dialogs(
        [](Material& work) { return Run_Material_Dialog(Material_Dialog_Workspace(), work); },
        [](Material& work) { return Material_Library_Dialog_Run(work, Frame()); });
    Set_WSP_Material_Dialog_Hook(
        [](Material& work) { return Run_Material_Dialog(Material_Dialog_Workspace(), work); });
    // The root popup's "Simulation: Run / Check Data" and the shortcut toolbar's "Simulation: Check".
    Run_Check_Window_Set_Open_Sink(Route_Check_Window);
    PRJ_Set_Check_Dialog_Sink([] { Run_Check_Window_Open(Frame(), Close_Modeless_Dialogs); });
    // The die structural and springback analysis dialogs of the die and workpiece popups. The 2-D die
    // dialog is modeless: it takes Enter and Esc from the key routing and closes with the others.
    E3D_Set_Die_Analysis_Dialog_Hook([] { return E3D_Die_Analysis_Dialog_Run(Frame()); });
    E2D_Set_Die_Analysis_Dialog_Hook([] { return Window_Key_Of(E2D_Die_Analysis_Open(Frame())); });
    E2D_Die_Analysis_Set_Open_Sink([](Die_Analysis_Dialog* d) { List_Modeless_Dialog(MODELESS_E3D, d); });
    E2D_Die_Analysis_Set_Launch(E2D_Die_Analysis_Launch);
    // The 3-D die and both springback dialogs' Run: the edition gate, then the launch.
    E3D_Set_Die_Analysis_Run_Hook(E3D_Die_Analysis_Gate);
    E3D_Set_Springback_Run_Hook(E3D_Springback_Gate);
    E2D_Set_Springback_Run_Hook(E2D_Springback_Gate);
    E3D_Set_Springback_Dialog_Hook([] { return E3D_Springback_Dialog_Run(Frame()); });
    E2D_Set_Springback_Dialog_Hook([] { return E2D_Springback_Dialog_Run(Frame()); });
    // The DXF import dialog of every DXF import, with the repaints of its drawing.
    DXF_Import_Dialog_Install();
    // The DXF window's offset dialog.
    DXF_Toolbar_Sinks_Install();
    Condition_Dialogs_Install();
}

// The frame: its commands, its tool windows and menus, and a case opened from outside.
void Frame_Install() {
    PRJ_Set_Frame_Command_Sink([](std::int32_t command) { Frame_Command(command); });
    OSnap_Set_Frame_Command_Sink([](int command) { Frame_Command(command); });
    Set_Tool_Window_Sinks([](int which) { Toggle_Tool_Window_Command(which); },
                          [](int which) {
                              const int pane = Tool_Window_Pane(which);
                              return pane >= 0 && Pane_Exists(pane) && Pane_Visible(pane);
                          });
    // The core asks for the document menu's states after it rebuilt the project tree.
    MDI_Set_Menu_States_Sink([] { MDI_Menu_States(Menu_MDI); });
    // The shortcut toolbar follows its record.
    Shortcut_Palette_Sinks_Install();
    Open_Case_Sinks sinks;
    sinks.Close_Windows = Open_Case_Close_Windows;
    sinks.Create_Project_Pane = [] { Pane_Create(WINDOW_PROJECT); };
    sinks.Save_Project = [] { return Save_Project(1) == SAVE_SAVED; };
    sinks.Set_Frame_Caption = [](const std::string& case_name, std::int32_t dimension) {
        // The case name comes without its extension already.
        Frame_Caption_Set(Open_Frame_Caption(case_name, MsgBox_Text_Of(MsgBox.Caption), dimension, true));
    };
    sinks.Set_Job_State = [](std::int32_t state) { JOB_Set_State(state); };
    sinks.Read_Result = Open_Case_Read_Result;
    sinks.Show_Result_Panes = Open_Case_Show_Panes;
    sinks.Keep_Result_File_Time = [](std::int32_t) { Result_File_Keep_Time(); };
    sinks.Check_Tool_Window_Items = Tool_Window_Marks;
    Set_Open_Case_Sinks(std::move(sinks));
}

// The document windows: project and workspace model windows with their panels, the picks and drags
// in them, and what the tools ask of them.
void Documents_Install() {
    // After an insert replaced a model, the project window that shows it comes forward.
    PRJ_Set_Model_Window_Sink(
        [](std::int32_t kind, std::int32_t param) { Project_Model_Window_Show(kind, param); });
    // A tree delete closes the windows of the removed items.
    PRJ_Set_Close_Window_Sink(Document_Close_Removed);
    PRJ_Set_Model_Facing_Sink(
        [](std::int32_t window, Model& model) { Model_Update_Face_Facing(window, model); });
    // The hits of a click or a box go to the waiting pick tool, or delete symmetry planes.
    View_Pick_Hit_Sink = [](std::int32_t id, std::int32_t click_or_box) {
        std::int32_t changed = 0;
        Pick_Hit_Dispatch(id, click_or_box, changed);
        return changed;
    };
    View_Symmetry_Delete_Sink = [](std::int32_t id, std::int32_t click_or_box) {
        std::int32_t changed = 0;
        SYMM_Plane_Pick_Delete(id, click_or_box, changed);
        return changed;
    };
    // The model panels of project and workspace model windows and their pages.
    PRJ_Set_Model_Panel_Hook(Model_Panel_Create);
    Model_Panel_Pages pages;
    pages.AutoEdit_Open = [](std::int32_t doc) { Model_Panel_Open_AutoEdit(doc, Frame()); };
    pages.AutoEdit_Heat_Open = [](std::int32_t doc) { Model_Panel_Open_AutoEdit_Heat(doc, Frame()); };
    pages.AutoShape_Edit = [](std::int32_t doc) {
        Panel_AutoShape_Edit(doc, [] { return AutoShape_Dimension_Dialog(Frame()); });
    };
    // The two modal pages read and write their hand-over records; the panel stores the answer.
    pages.AutoLayer = [](std::int32_t doc, std::int8_t& exponent) {
        AutoLayer_Request.Document = doc;
        AutoLayer_Request.Exponent = exponent;
        const int answer = AutoLayer_Dialog_Run(Frame());
        if (answer != 0) exponent = AutoLayer_Request.Exponent;
        return answer;
    };
    pages.AutoGrid = [](std::int32_t doc, std::int32_t(&counts)[4]) {
        AutoGrid_Request.Document = doc;
        std::copy(counts, counts + 4, AutoGrid_Request.Counts);
        const int answer = AutoGrid_Dialog_Run(Frame());
        if (answer != 0) std::copy(AutoGrid_Request.Counts, AutoGrid_Request.Counts + 4, counts);
        return answer;
    };
    Model_Panel_Set_Pages(std::move(pages));
    Model_Panel_Set_Close_Modeless(Close_Modeless_Dialogs);
    Panel_Pages_Set_Services({Close_Modeless_Dialogs});
    // The contour editor's preview: the document's window repainted and brought to the front, its
    // model panel's counts refreshed.
    AutoEdit_Set_Window_Sinks(
        Redraw_Document,
        [](std::int32_t) {
            std::int32_t doc = 0;
            if (!Panel_Refresh_AutoEdit_Document(doc)) return;
            if (Model_Panel* panel = Model_Panel_Of(doc)) panel->Set_Info(Panel_Info_AutoEdit);
        },
        [](std::int32_t doc) {
            if (Document_Window* w = Document_Window_Of(doc)) Activate_MDI(w);
        });
    // The rotation-axis dialog: one hook serves the project's and the workspace's models, the
    // document kind tells them apart; the dialog repaints and activates document windows through the
    // frame and is listed among the modeless tool dialogs while it is open.
    PRJ_Set_Rotation_Axis_Hook([](std::int32_t doc_kind, std::int32_t item_kind, std::int32_t ordinal) {
        return Rotation_Axis_Command(doc_kind, item_kind, ordinal) != nullptr;
    });
    Rotation_Axis_Set_Window_Sinks(
        Redraw_Window,
        [](std::int32_t doc) {
            if (Document_Window* w = Document_Window_Of(doc)) Activate_MDI(w);
        },
        [](int pane, std::int32_t entry) {
            // The project tree shows the item's new picture.
            if (pane != 1) return;
            if (Project_Tree_View* v = Project_Pane_View()) v->Tree_Model()->Entry_Changed(entry);
        });
    Rotation_Axis_Set_Open_Sink([](Rotation_Axis_Dialog* d) { List_Modeless_Dialog(MODELESS_AXIS, d); });
    Rotation_Axis_Sinks_Install();
    // The positioner's Move, Rotate and Mirror pages and its drags reach the windows by their keys.
    Transform_Set_Window_Sinks({[](Window_Key w) { return Document_Record_Of(w) != 0; }, Redraw_Window,
                                [](std::int32_t id) { PRE_Update_Face_Facing(id); }});
    Transform_Page_Sinks_Install();
    Positioner_Window_Sinks positioner;
    positioner.Active_Window = [] { return Active_Document_Window(); };
    positioner.Redraw = Redraw_Window;
    positioner.Minimized = [](Window_Key w) { return Sub_Window(w) && Sub_Window(w)->isMinimized(); };
    positioner.Maximized = [](Window_Key w) { return Sub_Window(w) && Sub_Window(w)->isMaximized(); };
    positioner.Restore = [](Window_Key w) {
        if (QMdiSubWindow* s = Sub_Window(w)) s->showNormal();
    };
    positioner.Activate = [](Window_Key w) {
        QMdiSubWindow* s = Sub_Window(w);
        if (s && s->mdiArea()) s->mdiArea()->setActiveSubWindow(s);
    };
    positioner.Model_Panel_Refresh = Model_Panel_Refresh_Document;
    Positioner_Set_Window_Sinks(std::move(positioner));
    // The centering tool follows the active document window; the distance measuring repaints the
    // windows of its picks.
    Centering_Set_Active_Window_Sink([] { return Active_Document_Window(); });
    Centering_Dialog_Sinks_Install();
    Measure_Set_Redraw_Sink(Redraw_Window);
    Measure_Dialog_Sinks_Install();
    // The stroke-control node and symmetry-plane picking dialogs, listed among the modeless tool
    // dialogs while open; the symmetry-plane copies refresh no stage window of their own, so an open
    // symmetry-plane dialog shows their count again.
    Mirror_Planes_Set_Open_Sink([](Mirror_Planes_Window* d) { List_Modeless_Dialog(MODELESS_SYMM, d); });
    Stroke_Nodes_Set_Open_Sink([](Stroke_Nodes_Window* d) { List_Modeless_Dialog(MODELESS_STROKE, d); });
    Mirror_Planes_Sinks_Install();
    Stroke_Nodes_Sinks_Install();
    PRJ_Set_To_PRE_Sink([](int family, std::int32_t, std::int32_t) {
        if (family == 4) SYMM_Planes_Changed();
    });
}

// The panes: the project tree, the workspace list and the post-processing pane.
void Panes_Install() {
    Project_Pane_Sinks_Install();
    // A material conversion that rewrote a workspace row shows it at once.
    WSP_Set_Material_Row_Sink(Workspace_Pane_Row_Changed);
    // The pane lays itself out by the split state with the frame's layout.
    PST_Set_Pane_Relayout_Sinks(
        [] { return Pane_Exists(WINDOW_POSTPROCESSING) && Pane_Visible(WINDOW_POSTPROCESSING); },
        [] {
            Relayout_Frame();
            if (Post_Pane* pane = Post_Pane_Current()) pane->Relayout();
        });
    // Result_Set_Pane_Sinks, Pst_Set_Variable_Tree_Acts, Pst_Set_Mirror_Button_Sink.
    Post_Pane_Sinks_Install();
    // Pst_Toolbar_Set_Acts, Pst_Toolbar_Set_Tracking_Acts, Section_Plane_Set_Sinks,
    // Pst_Readout_Set_Pick_Handler.
    Post_Toolbar_Install();
    PST_Set_Zoom_Extents_Sink([](std::int32_t id) {
        Document_With_Context(id, [id] { View_Zoom(id, 2); });
        Redraw_Document(id);
    });
    // A changed option of the history graph's popup redraws the active view ("&Redraw", 2310).
    Graph_Popup_Set_Redraw_Sink([] { Frame_Command(2310); });
    PST_Extract_Choose_Install(nullptr);
    // A project without a job empties the job monitor's list.
    JOB_Set_List_Clear_Sink(Job_Queue_List_Clear);
    // A reset of the online module empties the online pane's case list.
    VEQ_Set_List_Clear_Sink([] {
        VEQ_Case_List_Clear();
        VEQ_Pane_Show_Lists();
    });
    // The online pane puts the frame back in its place after a library dialog.
    VEQ_Set_Reapply_Position_Hook([] { Window_Reapply_Position(Frame()); });
}

// The popups of the tree's items and of the workspace's rows, each with the core's hooks of its
// commands (named beside it).
void Popups_Install() {
    // The workpiece and die commands ask a result for the element type of its steps.
    Set_Q3DSRF_Element_Type_Hook(Q3DSRF_Step_Element_Type);
    Set_Q2DSRF_Element_Type_Hook(Q2DSRF_Step_Element_Type);
    // Material: PRJ_Set_To_Library_Dialog_Hook, PRJ_Set_Library_Material_Writer,
    // PRJ_Set_Library_Friction_Writer.
    PRJ_Material_Popup_Install(To_Library_Dialog);
    PRJ_Stage_Popup_Install();
    PRJ_UDIE_Popup_Install();
    PRJ_WPCS_LDIE_Popups_Install();
    PRJ_Body_Group_Popups_Install();
    PRJ_Process_Popup_Install();
    // Friction and die type: PRJ_Set_Condition_To_Library_Dialog_Hook, PRJ_Set_Library_TypeDIES_Writer.
    PRJ_Condition_Popups_Install(To_Library_Dialog);
    // PRJ_Set_HeatWPCS_To_Library_Dialog_Hook, PRJ_Set_Library_HeatWPCS_Writer.
    PRJ_HeatWPCS_Popup_Install(To_Library_Dialog);
    // PRJ_Set_HeatDIES_Dialog_Hook, PRJ_Set_HeatDIES_To_Library_Dialog_Hook,
    // PRJ_Set_Library_HeatDIES_Writer.
    PRJ_HeatDIES_Popup_Install(To_Library_Dialog, [] { return static_cast<QWidget*>(Frame()); });
    // WSP_Set_Condition_To_Library_Dialog_Hook, WSP_Set_Library_HeatWPCS_Writer, and the workspace
    // list's sinks (WSP_Set_List_View_Sinks, WSP_Set_List_Select_More_Sink,
    // WSP_Set_List_Edit_Label_Sink), with the workspace pane shown on demand.
    WSP_Condition_Popups_Install(To_Library_Dialog, [] {
        if (Pane_Exists(WINDOW_WORKSPACE) || !Pane_Create(WINDOW_WORKSPACE)) return;
        Pane_Show(WINDOW_WORKSPACE, true);
        Relayout_Frame();
    });
    // Set_Press_To_Library_Dialog_Hook, Set_Library_Press_Writer.
    Press_Popups_Install(To_Library_Dialog);
    // WSP_Set_TypeDIES_To_Library_Dialog_Hook, WSP_Set_Library_TypeDIES_Writer.
    WSP_TypeDIES_Popup_Install(To_Library_Dialog);
    // WSP_Set_Material_To_Library_Dialog_Hook, WSP_Set_Library_Material_Writer, and of the die heat
    // rows WSP_Set_HeatDIES_To_Library_Dialog_Hook, WSP_Set_Library_HeatDIES_Writer.
    WSP_Material_Popups_Install(To_Library_Dialog);
    WSP_Multi_Popup_Install();
    // Set_Model_Export_Dialog_Hook, Set_Model_Export_Writer, WSP_Set_Model_Documents_Close_Sink.
    WSP_Model_Popup_Install(Insert_Model_Dialog, [](std::int32_t doc) {
        Document_Exit(doc);
        return true;
    });
    // PRJ_SYMM_Set_Acts.
    PRJ_SYMM_Popup_Install(
        Close_Modeless_Dialogs,
        [](std::int32_t doc, std::string_view caption) {
            if (Document_Window* w = Document_Window_Of(doc))
                w->setWindowTitle(QString::fromUtf8(caption.data(), static_cast<int>(caption.size())));
        },
        [] { return Window_Key_Of(Mirror_Planes_Open(Frame())); },
        [](Window_Key) { Raise_Tool_Widget(Modeless_Dialogs[MODELESS_SYMM].Window); });
    Forming_Commands_Install();
    PRJ_Info_Install_Actions();
    Insert_Commands_Install();
}

// The hooks left empty because the program has no routine for them: nothing defines how the top
// contact point is found and nothing reads it (the save goes on without it), and nothing asks for the
// snapped-point read-outs to be cleared (their record is reset with its module).
const std::vector<Program_Hook_Note> WAITING = {
    {"PRJ_Set_Top_Contact_Sink", "no top-point routine is defined and no step reads its result"},
    {"OSnap_Set_Control_Clear_Sink", "no command asks for the snapped-point read-outs to be cleared"},
};

const std::vector<Program_Hook_Note> UNFOLLOWED = {
    {"MDI_Set_Show_Document_Sink", "the stage window is shown through the stage windows' acts"},
    {"PRE_Set_Open_Window_Sink", "the stage window is opened through the stage windows' acts"},
    {"PRJ_Set_Friction_Defaults_Sink", "the friction defaults live in the working records the dialogs read"},
    {"VEQ_Set_Download_Completion_Sink",
     "the online pane downloads a case modally; only a modeless download tells its end"},
};

} // namespace

void Condition_Dialogs_Install() {
    // Friction, workpiece heat and die heat: a project item's Properties runs the project's instance
    // on PRJ_<Kind>_Work, a workspace row's Properties and a new workspace record the workspace's
    // instance on WSP_<Kind>_Work; a new workspace record from the library the kind's library browser.
    Set_Friction_Dialog_Hook([] { return Friction_Dialog_Run(PRJ_Friction_Work, PROJECT, Frame()); });
    PRJ_Set_HeatWPCS_Dialog_Hook([](HeatWPCS& work) { return HeatWPCS_Dialog_Run(work, PROJECT, Frame()); });
    Set_WSP_Friction_Dialog_Hook(Workspace_Friction);
    Set_WSP_HeatWPCS_Dialog_Hook(Workspace_HeatWPCS);
    Set_WSP_HeatDIES_Dialog_Hook(Workspace_HeatDIES);
    // Die types: the project's commands pass their record through LIB.TypeDIES, from which they also
    // compose the item's label after OK.
    Set_TypeDIES_Dialog_Hook([] { return TypeDIES_Dialog_Run(LIB.TypeDIES, PROJECT, Frame()); });
    Set_WSP_TypeDIES_Dialog_Hook(Workspace_TypeDIES);
    // Presses: the project press item's Properties (and the reopening after the stroke-control
    // picking) on PRJ_Press_Work, the workspace's on WSP_Press_Work.
    Set_Press_Type_Page_PRJ_Hook(
        [](Press& work) { return Press_Dialog_Run(work, Press_Project_Context(), Frame()); });
    Set_Press_Type_Page_WSP_Hook(Workspace_Press);
    // The workspace's new records, typed or from a library (the materials' are above).
    WSP_Set_New_Friction_Dialog(Workspace_Friction);
    WSP_Set_New_HeatWPCS_Dialog(Workspace_HeatWPCS);
    WSP_Set_New_HeatDIES_Dialog(Workspace_HeatDIES);
    WSP_Set_New_TypeDIES_Dialog(Workspace_TypeDIES);
    WSP_Set_New_Press_Dialog(Workspace_Press);
    WSP_Set_New_Friction_Library_Dialog(
        [](Friction& work) { return Friction_Library_Dialog_Run(work, Frame()); });
    WSP_Set_New_HeatWPCS_Library_Dialog(
        [](HeatWPCS& work) { return HeatWPCS_Library_Dialog_Run(work, Frame()); });
    WSP_Set_New_HeatDIES_Library_Dialog(
        [](HeatDIES& work) { return HeatDIES_Library_Dialog_Run(work, Frame()); });
    WSP_Set_New_TypeDIES_Library_Dialog(
        [](TypeDIES& work) { return TypeDIES_Library_Dialog_Run(work, Frame()); });
    WSP_Set_New_Press_Library_Dialog([](Press& work) { return Press_Library_Dialog_Run(work, Frame()); });
}

void Forming_Commands_Install() {
    // PRJ_Forming_Set_Acts: the modeless tool dialogs are closed by Close_Modeless_Dialogs and brought
    // back from their slots; the properties create the forming-condition dialog beside the frame;
    // "Local Remeshing" runs the modal local remeshing dialog over the frame.
    PRJ_Forming_Acts acts;
    acts.Close_Modeless = Close_Modeless_Dialogs;
    acts.Bring_Back = [](PRJ_Forming_Window which) {
        if (which == PRJ_FORMING_WINDOW_STROKE) {
            Raise_Tool_Widget(Modeless_Dialogs[MODELESS_STROKE].Window);
            return;
        }
        QWidget* dialog = Modeless_Dialogs[MODELESS_FORMING].Window;
        Raise_Tool_Widget(dialog ? dialog : Widget_Of(PRJ_Forming_Dialog.Dialog));
    };
    acts.Create = [] { return Open_Forming_Window(); };
    acts.Edited = [] {
        const Forming_Dialog* dialog = Forming_Dialog_Current();
        return dialog && dialog->Edited();
    };
    acts.Local_Remesh_Dialog = [](Local_Remesh& working) { return Local_Remeshing_Proc(Frame(), working); };
    acts.Units_Converted = [](const Zaveduv_Carried& before) {
        if (Forming_Dialog* dialog = Forming_Dialog_Current()) dialog->Show_Converted(before);
    };
    PRJ_Forming_Popup_Install(std::move(acts));
}

void Insert_Commands_Install() {
    // WSP_Set_Insert_Hooks, WSP_Set_AutoShape_Hooks, WSP_Set_Library_File_Chooser and
    // WSP_Set_Library_Reader: the insert-model dialog, the modeless tool dialogs closed before an
    // automatic shape, the palette disabled while a command runs, a library file chosen in a dialog.
    WSP_Insert_Menu_Install(
        Insert_Model_Dialog, Close_Modeless_Dialogs,
        [](bool enabled) {
            // The palette keeps itself disabled while one of its own buttons runs.
            if (QWidget* palette = Toolbar_Show_Window())
                palette->setEnabled(enabled && Toolbar_Show_Palette.Enabled);
        },
        Library_File_Dialog);
    // An inserted or dropped model's stage window comes forward.
    PRE_Set_Show_Inserted_Model_Sink(PRE_Show_Item_Window);
    // WSP_Set_Result_Step_Reader and Set_Q3DSRF_Step_Chooser: Insert, Model on a 3-D or 2-D result file
    // reads the step the user chooses in the extract-workpiece dialog.
    WSP_Set_Result_Step_Reader(Q3DSRF_Result_Step_Reader);
    Set_Q3DSRF_Step_Chooser([](const std::vector<Extract_Step_Row>& rows, const Extract_Step_File& file) {
        return Extract_WPCS_From_Result(Frame(), rows, file);
    });
}

void Stage_Windows_Install() {
    PRE_Set_Window_Acts({
        Stage_Window_Create,
        Stage_Window_Show,
        Stage_Window_Fit,
        [](std::int32_t doc, Model& body) { Model_Update_Face_Facing(doc, body); },
        [](std::int32_t doc) { Redraw_Document(doc); },
    });
    // The highlight of the tree's selection in the stage windows: the pane's selection changes go
    // to it, its caret is the pane's current item, the states of the document windows come from the
    // MDI area, and a group picture that changed is redrawn in the pane.
    PRJ_Set_Pane_Selection_Sink(PRJ_Tree_Highlight_Selection);
    PRJ_Set_Tree_Caret_Sink([] {
        const Project_Tree_View* v = Project_Pane_View();
        return v ? Project_Tree_Model::Entry_Of(v->currentIndex()) : 0;
    });
    PRJ_Stage_Window_Sinks sinks;
    sinks.Active = Active_Document_Window;
    sinks.State = Window_State;
    sinks.Repaint = Repaint_Now;
    sinks.Picture_Changed = [](std::int32_t entry) {
        if (Project_Tree_View* v = Project_Pane_View()) v->Tree_Model()->Entry_Changed(entry);
    };
    PRJ_Set_Stage_Window_Sinks(std::move(sinks));
}

void Jobs_Install() {
    // Run saves the project and starts its solver script; the job pane shows the run.
    JOB_Set_Run_Simulation_Hook([](Window_Key dialog, std::int32_t& result) {
        Solver_Run_Acts acts;
        acts.Mesh_Running_Check = Die_Mesh_Running_Check;
        acts.Save_Project = [] { return Save_Project(1); };
        acts.Show_Job_Pane = [] { Toggle_Tool_Window_Command(-4); };
        acts.Post_View_Emptied = [] {
            if (Pane_Exists(WINDOW_POSTPROCESSING)) Pane_Contents(WINDOW_POSTPROCESSING)->update();
        };
        // The data-check dialog passes itself; only a window that still exists is closed.
        acts.Close_Dialog = [](Window_Key key) {
            QWidget* dialog = Widget_Of(key);
            for (QWidget* w : QApplication::topLevelWidgets())
                if (!dialog && reinterpret_cast<Window_Key>(w) == key) dialog = w;
            if (dialog) dialog->close();
        };
        // The online edition's run goes to the online pane, which starts it on the service.
        acts.Online_Pane_Run = [] { VEQ_Toolbar_Command(VEQ_COMMAND_RUN); };
        Solver_Run(dialog, result, acts);
    });
    // The job record's Process_Handle is a pidfd on the solver.
    JOB_Set_Process_Close_Hook([](Job_Process_Handle handle) { Process_Close(static_cast<int>(handle)); });
    // A save, an open or the job pane rebuilt the job: poll it once and redraw the monitor.
    JOB_Set_State_Follow_Sink(JOB_Set_State_Follow);
    // The job manager redraws the monitor's toolbar and cells; the monitor's popup and toolbar
    // commands act on the solver through the job manager.
    JOB_Set_View_Sinks(JOB_Toolbar_Update, JOB_Monitor_Refresh);
    JOB_Set_Process_Command_Hook(JOB_Process_Command);
}

// The 2-D and 3-D result readers: the opening of a result, the watch on a result the solver still
// writes, and the services the post-processing tool dialogs ask of the 3-D reader.
void Results_Install() {
    Set_Result_3D_Reader([](std::string_view path) {
        if (Q3DSRF_Open_Result(path)) PST.File_Loaded = 1;
    });
    Set_Result_2D_Reader([](std::string_view path) {
        if (Q2DSRF_Open_Result(path)) PST.File_Loaded = 1;
    });
    // The parts of the 2-D step read: the flow lines, the values of the mirror copies, the history
    // curves of the shown history code and the tracked points riding with their flow-net cells.
    Q2DSRF_Later_Readers later = Q2DSRF_Set_Later_Readers({});
    later.Flow_Lines = Q2DSRF_Flow_Lines_Of_Step;
    later.Contact_Flags = Q2DSRF_Mirror_Value_Passes;
    later.History = PST_Read_History_2D;
    later.Tracking_Update = [] { Tracking_Move_Points(PST.Flow2D, PST.Track); };
    Q2DSRF_Set_Later_Readers(std::move(later));
    // Tracking_Set_Dialog_Refresh: the tracking pick refreshes the open point-tracking dialog.
    Tracking_Dialog_Install();
    Result_Watch_Frame frame;
    frame.Pane_Exists = [] { return Pane_Exists(WINDOW_POSTPROCESSING); };
    frame.Pane_Visible = [] { return Pane_Visible(WINDOW_POSTPROCESSING); };
    frame.Show_Pane = [] {
        Pane_Create(WINDOW_POSTPROCESSING);
        Menu_Check_Item(2403, true);
        Pane_Show(WINDOW_POSTPROCESSING, true);
    };
    frame.Layout = [] { Relayout_Frame(); };
    Result_Set_Watch_Frame(std::move(frame));
    // The 3-D reader's services and the post display refresh with the post-processing window.
    Post_View_Install();
    // The section cut, with the facing flags of the bodies and sections it cuts.
    Post_Service_Hooks post = Set_Post_Service_Hooks({});
    post.Update_Sections = CUT_Section_Update;
    post.Body_Facing = PST_Update_Body_Facing;
    post.Section_Facing = CUT_Update_Face_Facing;
    Set_Post_Service_Hooks(std::move(post));
    // Set_Export_Writer for the tables, Export_Frame_Set_Services.
    Export_Table_Writers_Install();
    // The drawing exports refresh the facing flags of the whole window before they collect its view.
    Set_HDN_Face_Facing_Hook(View_Update_Face_Facing);
    Export_Drawing_Writers_Install();
    Export_Picture_Writers_Install();
    // Set_Html_Report_Open_Hook: a written report opens in the user's browser.
    Export_Report_Writer_Install();
}

void Program_Window_Wiring_Install() {
    // The network library's progress dialogs, message boxes and texts.
    VEQ_Net_Dialogs_Install();
    Jobs_Install();
    Results_Install();
    Dialogs_Install();
    Frame_Install();
    Stage_Windows_Install();
    Documents_Install();
    Panes_Install();
    Popups_Install();
}

void Program_Wiring_Install(Qt_Hooks& hooks) {
    // Message boxes label their buttons in the program's language.
    hooks.Set_Button_Text(
        [](int button) { return std::string(Message_Box_Button_Text(button, Language_Index)); });
    // and the status bar's progress captions and command paths too.
    hooks.Set_Caption_Text(
        [](const std::string& caption) { return Progress_Caption_Text(caption, Language_Index); });
    hooks.Set_Status_Text_Language(
        [](const std::string& text) { return Status_Path_Text(text, Language_Index); });
    Install_Hooks(&hooks);
    // Every dialog in the shared dialog font, whether or not it gives it itself.
    Dialog_Fonts_Install();
    Qt_Glyphs_Install();
    Offscreen_Render_Install();
    // The start-up print set-up finds the system's default printer through the toolkit.
    Install_Default_Printer_Query(Print_Default_Printer_Setup);
    Program_Window_Wiring_Install();
}

void Program_Wiring_Remove() {
    Offscreen_Render_Remove();
    Dialog_Fonts_Remove();
    Project_Info_Dialog = nullptr;
    // Every hook of the core empty again: nothing reaches the windows once they have gone.
    Hook_Registrations_Empty();
}

const std::vector<Program_Hook_Note>& Program_Waiting_Hooks() { return WAITING; }

const std::vector<Program_Hook_Note>& Program_Unfollowed_Observers() { return UNFOLLOWED; }
