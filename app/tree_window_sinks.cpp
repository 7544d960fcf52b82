#include "app/tree_window_sinks.h"

#include "app/condition_dialogs_install.h"
#include "app/die_type_dialog_install.h"
#include "app/document_windows.h"
#include "app/frame_layout.h"
#include "app/frame_window.h"
#include "app/insert_model_dialog.h"
#include "app/menu_states.h"
#include "app/message_loop.h"
#include "app/model_panel_install.h"
#include "app/press_dialog_install.h"
#include "app/project_info_open.h"
#include "app/shell.h"
#include "app/stage_highlight_install.h"
#include "app/stage_windows_qt.h"
#include "app/to_library_dialog.h"
#include "app/tool_commands.h"
#include "app/transform_window_sinks.h"
#include "app/window_keys.h"
#include "base/dialog_font.h"
#include "gl/view_navigation.h"
#include "model/material_dialog_values.h"
#include "model/material_item_commands.h"
#include "model/material_list_commands.h"
#include "model/model_window.h"
#include "model/post_window_upkeep.h"
#include "model/process_item_commands.h"
#include "model/project_info_properties.h"
#include "model/project_record.h"
#include "model/record_openers.h"
#include "model/rotation_axis_edit.h"
#include "model/stage_inserts.h"
#include "model/tool_module.h"
#include "model/tree_commands.h"
#include "model/tree_item_delete.h"
#include "model/window_state_menu.h"
#include "model/window_table.h"
#include "ui/body_group_popups.h"
#include "ui/condition_item_popups.h"
#include "ui/die_model_popup.h"
#include "ui/die_type_popup.h"
#include "ui/dxf_import_dialog.h"
#include "ui/material_dialog.h"
#include "ui/material_library_dialog.h"
#include "ui/material_list_popup.h"
#include "ui/material_popup.h"
#include "ui/mirror_planes_window.h"
#include "ui/press_popups.h"
#include "ui/process_dialog.h"
#include "ui/process_popup.h"
#include "ui/project_heat_popup.h"
#include "ui/project_pane.h"
#include "ui/rotation_axis_dialog.h"
#include "ui/run_check_window.h"
#include "ui/stage_popup.h"
#include "ui/stroke_nodes_window.h"
#include "ui/symmetry_popup.h"
#include "ui/workspace_condition_popups.h"
#include "ui/workspace_model_popup.h"
#include "ui/workspace_multi_popup.h"

#include <QMdiArea>
#include <QPointer>
#include <QString>

#include <string>

namespace {

const char* Caption_Prefix(std::int32_t first_kind) {
    switch (first_kind) {
    case PRJ_ITEM_WPCS_MODEL:
        return "Project->Workpiece - ";
    case PRJ_ITEM_UDIE_MODEL:
        return "Project->Upper Die - ";
    default:
        return "Project->Lower Die - ";
    }
}

bool Model_Family(std::int32_t first_kind) {
    return first_kind == PRJ_ITEM_WPCS_MODEL || first_kind == PRJ_ITEM_UDIE_MODEL ||
           first_kind == PRJ_ITEM_LDIE_MODEL;
}

void Register_Axis_Dialog(Rotation_Axis_Dialog* dialog) {
    Modeless_Dialog_Slot& slot = Modeless_Dialogs[MODELESS_AXIS];
    if (!dialog) {
        slot = Modeless_Dialog_Slot{};
        return;
    }
    slot = {1, dialog, [d = QPointer<Rotation_Axis_Dialog>(dialog)](int command) {
                if (d) d->Command(command);
            }};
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

// The material dialog of an instance on the record its opener hands over (the instance's own
// working record).
int Run_Material_Dialog(Material_Dialog_Instance instance, Material& work) {
    instance.Work = &work;
    return Material_Dialog_Run(instance, Frame());
}

void Redraw_Window(Window_Key window) {
    for (std::int32_t id = 1; id <= MDI.nMDI; ++id)
        if (window != 0 && MDI.MDI_Table(id).hWnd == window) Redraw_Document(id);
}

} // namespace

std::int32_t Project_Model_Window_Show(std::int32_t kind, std::int32_t param) {
    const PRJ_Tree_Item& items = PRJ.Tree_Item;
    const std::int32_t entry = param + 1;
    if (param == 0 || !Model_Family(kind) || entry < 1 || entry > items.nItem) return 0;
    const std::int32_t item_kind = items.Kind(entry);
    const std::int32_t ordinal = items.Ordinal(entry);
    if (item_kind < kind || item_kind > kind + 3) return 0;
    std::int32_t id = 0;
    // The window may still show the model under its former kind of the family (with or without axis).
    for (std::int32_t i = 1; i <= MDI.nMDI && id == 0; ++i) {
        const Window_View& v = MDI.MDI_Table(i);
        if (v.Kind == MDI_KIND_PROJECT && v.Sub_Kind >= kind && v.Sub_Kind <= kind + 3 && v.Index == ordinal)
            id = i;
    }
    Document_Window* window = id ? Document_Window_Of(id) : nullptr;
    if (!window) return 0;
    Document_With_Context(id, [id] { View_Zoom(id, 2); });
    Activate_MDI(window);
    window->setWindowTitle(QString::fromUtf8(Caption_Prefix(kind)) +
                           QString::fromUtf8(std::string(items.Name(entry).View()).c_str()));
    Redraw_Document(id);
    return id;
}

bool Document_Close_Removed(Window_Key window) {
    for (std::int32_t id = 1; id <= MDI.nMDI; ++id)
        if (window != 0 && MDI.MDI_Table(id).hWnd == window) {
            Document_Exit(id);
            return true;
        }
    return false;
}

Rotation_Axis_Dialog* Rotation_Axis_Command(std::int32_t doc_kind, std::int32_t item_kind,
                                            std::int32_t ordinal) {
    const Tool_Axis& t = Tool.Axis_State;
    const std::int32_t doc = Axis_Find_Document(doc_kind, item_kind, ordinal);
    const bool same =
        Rotation_Axis_Open_Dialog() && t.Open == 1 && doc != 0 && t.MDI_ID == doc && t.Ordinal == ordinal;
    if (!same) Close_Modeless_Dialogs();
    return Rotation_Axis_Open(doc_kind, item_kind, ordinal, Frame());
}

void Tree_Window_Sinks_Install() {
    Stage_Windows_Install();
    Transform_Window_Sinks_Install();
    Stage_Highlight_Install();
    PRJ_Set_Model_Window_Sink(
        [](std::int32_t kind, std::int32_t param) { Project_Model_Window_Show(kind, param); });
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
    Rotation_Axis_Set_Open_Sink(Register_Axis_Dialog);
    PRJ_Set_Close_Window_Sink(Document_Close_Removed);
    // The root popup's "Simulation: Run / Check Data" and the shortcut toolbar's "Simulation: Check".
    Run_Check_Window_Set_Open_Sink(Route_Check_Window);
    PRJ_Set_Check_Dialog_Sink([] { Run_Check_Window_Open(Frame(), Close_Modeless_Dialogs); });
    // The root's Properties edits the project information in the same dialog as a new project.
    PRJ_Set_Info_Dialog_Hook(
        [](PRJ_Info& working) { return Project_Info_Dialog ? Project_Info_Dialog(working) : 0; });
    PRJ_Material_Popup_Install(To_Library_Dialog);
    PRJ_Stage_Popup_Install();
    // One hook serves the project's and the workspace's models; the document kind tells them apart.
    PRJ_Set_Rotation_Axis_Hook([](std::int32_t doc_kind, std::int32_t item_kind, std::int32_t ordinal) {
        return Rotation_Axis_Command(doc_kind, item_kind, ordinal) != nullptr;
    });
    PRJ_UDIE_Popup_Install();
    PRJ_WPCS_LDIE_Popups_Install();
    PRJ_Body_Group_Popups_Install();
    PRJ_Process_Popup_Install();
    // The process-control item's Properties runs the dialog over the frame.
    Set_Process_Dialog_Hook([] { return Process_Dialog_Run(Frame()); });
    PRJ_Condition_Popups_Install(To_Library_Dialog);
    PRJ_HeatWPCS_Popup_Install(To_Library_Dialog);
    PRJ_HeatDIES_Popup_Install(To_Library_Dialog, [] { return static_cast<QWidget*>(Frame()); });
    WSP_Condition_Popups_Install(To_Library_Dialog, [] {
        if (Pane_Exists(WINDOW_WORKSPACE) || !Pane_Create(WINDOW_WORKSPACE)) return;
        Pane_Show(WINDOW_WORKSPACE, true);
        Relayout_Frame();
    });
    Press_Popups_Install(To_Library_Dialog);
    Press_Dialogs_Install();
    Condition_Dialogs_Install();
    WSP_TypeDIES_Popup_Install(To_Library_Dialog);
    TypeDIES_Dialogs_Install();
    Forming_Commands_Install();
    Insert_Commands_Install();
    Model_Panel_Install();
    DXF_Import_Dialog_Install();
    WSP_Material_Popups_Install(To_Library_Dialog);
    WSP_Multi_Popup_Install();
    // A project material item's Properties runs the project's material dialog; a new material and a
    // workspace material row's Properties the workspace's; "From Library" the material library browser.
    Set_Material_Dialog_Hook(
        [](Material& work) { return Run_Material_Dialog(Material_Dialog_Project(), work); });
    WSP_Set_New_Material_Dialogs(
        [](Material& work) { return Run_Material_Dialog(Material_Dialog_Workspace(), work); },
        [](Material& work) { return Material_Library_Dialog_Run(work, Frame()); });
    Set_WSP_Material_Dialog_Hook(
        [](Material& work) { return Run_Material_Dialog(Material_Dialog_Workspace(), work); });
    WSP_Model_Popup_Install(Insert_Model_Dialog, [](std::int32_t doc) {
        Document_Exit(doc);
        return true;
    });
    PRJ_SYMM_Popup_Install(
        Close_Modeless_Dialogs,
        [](std::int32_t doc, std::string_view caption) {
            if (Document_Window* w = Document_Window_Of(doc))
                w->setWindowTitle(QString::fromUtf8(caption.data(), static_cast<int>(caption.size())));
        },
        [] { return Window_Key_Of(Mirror_Planes_Open(Frame())); },
        [](Window_Key) { Raise_Tool_Widget(Modeless_Dialogs[MODELESS_SYMM].Window); });
    // The two picking dialogs are listed among the modeless tool dialogs while open (Esc, Enter and
    // Close_Modeless_Dialogs reach them there).
    Mirror_Planes_Set_Open_Sink([](Mirror_Planes_Window* d) {
        Modeless_Dialogs[MODELESS_SYMM] =
            d ? Modeless_Dialog_Slot{1, d,
                                     [p = QPointer<Mirror_Planes_Window>(d)](int c) {
                                         if (p) p->Command(c);
                                     }}
              : Modeless_Dialog_Slot{};
    });
    Stroke_Nodes_Set_Open_Sink([](Stroke_Nodes_Window* d) {
        Modeless_Dialogs[MODELESS_STROKE] =
            d ? Modeless_Dialog_Slot{1, d,
                                     [p = QPointer<Stroke_Nodes_Window>(d)](int c) {
                                         if (p) p->Command(c);
                                     }}
              : Modeless_Dialog_Slot{};
    });
    // The pane lays itself out by the split state with the frame's layout.
    PST_Set_Pane_Relayout_Sinks(
        [] { return Pane_Exists(WINDOW_POSTPROCESSING) && Pane_Visible(WINDOW_POSTPROCESSING); },
        [] { Relayout_Frame(); });
    PST_Set_Zoom_Extents_Sink([](std::int32_t id) {
        Document_With_Context(id, [id] { View_Zoom(id, 2); });
        Redraw_Document(id);
    });
}
