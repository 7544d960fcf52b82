#include "app/tool_commands.h"

#include "app/document_windows.h"
#include "app/file_dialogs.h"
#include "app/frame_layout.h"
#include "app/frame_menu.h"
#include "app/frame_window.h"
#include "app/insert_model_dialog.h"
#include "app/message_loop.h"
#include "app/model_panels.h"
#include "app/shell.h"
#include "app/tree_window_sinks.h"
#include "base/dialog_font.h"
#include "base/message_box.h"
#include "files/project_save.h"
#include "gl/facing_flags.h"
#include "model/dxf/profile_transfer.h"
#include "model/post_view/post_window_upkeep.h"
#include "model/process/stage_counts.h"
#include "model/project/shortcut_toolbar.h"
#include "model/records/measure_tool.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/records/tool_module.h"
#include "model/records/tool_picks.h"
#include "model/shell/display_state.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/file_names.h"
#include "model/shell/program_texts.h"
#include "model/stages/display_transfer.h"
#include "model/stages/project_stage_search.h"
#include "model/stages/tree_highlight.h"
#include "model/tools/centering_tool.h"
#include "model/tools/distance_measure.h"
#include "model/tools/positioner_runs.h"
#include "model/tree/stage_commands.h"
#include "model/tree/stage_inserts.h"
#include "model/tree/stage_items.h"
#include "model/tree/symmetry_item_commands.h"
#include "model/tree/tree_commands.h"
#include "model/workspace/panel_pages.h"
#include "model/workspace/workspace_add_menu.h"
#include "platform/hooks.h"
#include "platform/qt/window_keys.h"
#include "post/q2dsrf_entry.h"
#include "post/q3dsrf_entry.h"
#include "ui/jobs/job_monitor_pane.h"
#include "ui/process/forming_dialog.h"
#include "ui/process/local_remeshing_dialog.h"
#include "ui/project/shortcut_keys_dialog.h"
#include "ui/tools/centering_dialog.h"
#include "ui/tools/measure_dialog.h"
#include "ui/tools/positioner_dialog.h"
#include "ui/tools/t3d_convert_dialog.h"
#include "ui/tree/forming_popup.h"
#include "ui/tree/project_root_popup.h"
#include "ui/workspace/workspace_add_menu.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>
#include <utility>

namespace {

void Raise_Tool_Dialog(Window_Key key) { Raise_Tool_Widget(Widget_Of(key)); }

// Registers a tool dialog in its modeless slot (its Command takes Enter and Esc as OK and Cancel,
// Close_Modeless_Dialogs reaches it); the slot empties when the dialog closes.
template <class Dialog> void Register_Modeless_Dialog(std::size_t index, Dialog* dialog) {
    Modeless_Dialogs[index] = {1, dialog, [d = QPointer<Dialog>(dialog)](int command) {
                                   if (d) d->Command(command);
                               }};
    QObject::connect(dialog, &Dialog::Closed, [index, dialog] {
        Modeless_Dialog_Slot& slot = Modeless_Dialogs[index];
        if (slot.Window == dialog) slot = Modeless_Dialog_Slot{};
    });
}

// Shows a registered tool dialog in the dialog font, in front and active.
void Show_Modeless_Dialog(QWidget* dialog) {
    Dialog_Font_Apply(Window_Key_Of(dialog));
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

} // namespace

Window_Key Open_Forming_Window() {
    auto* dialog = new Forming_Dialog(Frame());
    const Window_Key key = Window_Key_Of(dialog);
    Zaveduv_Edit.Dialog_Window = key;
    Register_Modeless_Dialog(MODELESS_FORMING, dialog);
    Show_Modeless_Dialog(dialog);
    return key;
}

namespace {

// Opens the positioner beside the frame on the active stage window, registered among the modeless
// tool dialogs (Enter OK, Esc Cancel, Cancel when the tool dialogs are closed).
void Open_Positioner_Window() {
    Tool_Positioner& t = Tool.Positioner_State;
    if (const Window_Key active = Active_Document_Window()) {
        t.Drag_Window.MDI_ID = Get_Active_MDI_ID();
        t.Drag_Window.Window = active;
    }
    PRJ_To_PRE_SYMM(1, PRJ.nSYMM);
    auto* dialog = new Positioner_Dialog(Frame());
    t.Dialog_Window = Window_Key_Of(dialog);
    Register_Modeless_Dialog(MODELESS_POSITIONER, dialog);
    Show_Modeless_Dialog(dialog);
}

// Opens the centering tool beside the frame on the active document window, registered among the
// modeless tool dialogs (Enter OK, Esc Cancel; closing it is Cancel). While it is open, activating
// another pre-processing window moves the tool there.
void Open_Centering_Window() {
    const Window_Key active = Active_Document_Window();
    Centering_Pick.Window_ID = active != 0 ? Get_Active_MDI_ID() : 0;
    Centering_Window = active;
    PRJ_To_PRE_SYMM(1, PRJ.nSYMM);
    auto* dialog = new Centering_Dialog(Frame());
    Tool.Centering_State.hDlg = Window_Key_Of(dialog);
    Register_Modeless_Dialog(MODELESS_CENTERING, dialog);
    if (QMdiArea* area = Frame() ? Frame()->Mdi_Area() : nullptr) {
        QObject::connect(area, &QMdiArea::subWindowActivated, dialog, [](QMdiSubWindow* sub) {
            if (!qobject_cast<Document_Window*>(sub) || Tool.Centering_State.Open != 1) return;
            if (const std::int32_t id = Document_Record_Of(Window_Key_Of(sub))) Centering_Activate_Window(id);
        });
    }
    Show_Modeless_Dialog(dialog);
}

// Opens the distance-measuring tool beside the frame, registered among the modeless tool dialogs (Esc
// closes it, Enter does nothing). While it is open, activating another document window starts the
// measuring afresh.
void Open_Measuring_Window() {
    auto* dialog = new Measure_Dialog(Frame());
    const Window_Key key = Window_Key_Of(dialog);
    Tool.Measure_State.hDlg = key;
    Measure.Dialog = key;
    Register_Modeless_Dialog(MODELESS_MEASURING, dialog);
    if (QMdiArea* area = Frame() ? Frame()->Mdi_Area() : nullptr) {
        // The area reports its active window again whenever the frame regains the focus; only a
        // change of document window counts.
        auto last = std::make_shared<QPointer<QMdiSubWindow>>(area->activeSubWindow());
        QObject::connect(area, &QMdiArea::subWindowActivated, dialog, [last](QMdiSubWindow* sub) {
            if (!qobject_cast<Document_Window*>(sub) || sub == last->data()) return;
            *last = sub;
            if (Tool.Measure_State.Open == 1) Measure_Start();
        });
    }
    Show_Modeless_Dialog(dialog);
}

// Runs a stage's insert command for the stage of the project pane's selection.
void Insert_Into_Selected_Stage(std::int32_t id) {
    const std::int32_t selected = PRJ_Tree_Caret_Entry();
    const std::int32_t stage = Find_Selected_Stage(selected);
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    if (stage == 0 || stage > t.Node.Count()) return;
    PRJ_Tree_Target item{t.Node(stage), stage - 1};
    switch (id) {
    case 2410:
        PRJ_Stage_Insert_WPCS(item);
        return;
    case 2420:
        PRJ_Stage_Insert_UDIE(item);
        return;
    case 2430:
        PRJ_Stage_Insert_LDIE(item);
        return;
    default: {
        const std::int32_t before = t.nItem;
        PRJ_Stage_Insert_SYMM(item);
        // The appended item is the table's last entry.
        if (t.nItem != before + 1 || t.Kind(t.nItem) != PRJ_ITEM_SYMMETRY) return;
        PRJ_Tree_Target symmetry{t.Node(t.nItem), t.nItem - 1};
        PRJ_SYMM_Show_Window(symmetry);
        return;
    }
    }
}

// The library kinds as their files and dialogs name them, 1 to 6.
constexpr const char* LIBRARY_KIND_NAMES[] = {"",         "Material", "Friction", "Press",
                                              "HeatWPCS", "HeatDIES", "TypeDIES"};

} // namespace

void Library_File_Dialog() {
    const std::int32_t kind = File_Names.File_Kind;
    if (kind < 1 || kind > 6) {
        File_Names.File_Kind = 0;
        return;
    }
    File_Name_Entry& entry = File_Names.Table[FILE_NAME_TABLE_LIBRARY][kind];
    const std::string name = LIBRARY_KIND_NAMES[kind];
    File_Dialog_Request request;
    request.Title = Text_Fill(File_Dialog_Text("From Library: %1"), {File_Dialog_Text(name)});
    request.Filters = {{name + " Library Files (*.q3dlib)", "*.q3dlib"}};
    request.Default_Extension = "q3dlib";
    request.Initial_Folder = std::string(entry.Folder.View());
    request.Flags = FILE_DIALOG_OPEN_FLAGS;
    Set_Status_Text("From Library >> " + name);
    const File_Dialog_Answer answer = Run_File_Dialog(request);
    Set_Status_Text(std::string());
    if (answer.Paths.empty()) {
        Show_File_Dialog_Error(answer.Error, false);
        File_Names.File_Kind = 0;
        return;
    }
    File_Name_Entry_Store_Path(entry, answer.Paths.front());
}

void Command_Not_Available(std::string_view command) {
    MsgBox_Set_Text(MsgBox.Text, Program_Text(TEXT_COMMAND_NOT_AVAILABLE, command));
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONINFORMATION);
    Show_Message_Box(MsgBox);
}

int Tool_Window_Pane(std::int32_t which) {
    switch (which) {
    case 1:
        return WINDOW_PROJECT;
    case 2:
        return WINDOW_WORKSPACE;
    case 3:
        return WINDOW_POSTPROCESSING;
    case 4:
    case -4:
        return WINDOW_JOB;
    default:
        return -1;
    }
}

std::int32_t Tool_Window_Item(std::int32_t which) {
    const int pane = Tool_Window_Pane(which);
    return pane < 0 ? 0 : 2401 + (pane - WINDOW_PROJECT);
}

void Toggle_Tool_Window_Command(std::int32_t which) {
    const int pane = Tool_Window_Pane(which);
    if (pane < 0) return;
    const std::int32_t item = Tool_Window_Item(which);
    if (!Pane_Exists(pane)) {
        if (pane == WINDOW_JOB) JOB_Set_State(which == 4 ? JOB_STATE_AFTER_SAVE : JOB_STATE_PANE_FOR_RUN);
        if (pane == WINDOW_POSTPROCESSING) {
            // The pane shows the project's result file, watched from now on.
            File_Names.File_Kind = 1;
            PST.File.Set(Project_Entry_Path(PROJECT_SAVE_TABLE, PROJECT_RESULT_ENTRY));
            PST.File_Loaded = 1;
        }
        if (!Pane_Create(pane)) return;
        // A run's pane shows the job it was made for at once.
        if (which == -4) JOB_Monitor_Refresh();
        Menu_Check_Item(item, true);
        Pane_Show(pane, true);
        if (pane == WINDOW_POSTPROCESSING) {
            // One pass of the watch at once: a result already written, or a run already ended, shows
            // now rather than only once the solver writes the file again.
            if (PRJ_Type_Is_2D(PRJ.Info.Type))
                Read_QUELM2D_Q2DSRF(PST.File.View(), "U");
            else
                Read_QUELM3D_Q3DSRF(PST.File.View(), "U");
            PST_Window_Zoom_Extents();
        }
    } else if (Pane_Visible(pane)) {
        if (which == -4) return; // the job manager only ever shows its pane
        Menu_Check_Item(item, false);
        Pane_Show(pane, false);
    } else {
        Menu_Check_Item(item, true);
        Pane_Show(pane, true);
    }
    Relayout_Frame();
}

void Insert_Menu_Command(std::int32_t word) {
    const std::int32_t id = static_cast<std::int16_t>(word & 0xFFFF);
    switch (id) {
    case 2400:
        if (PRJ.Tree_Item.nItem >= 1) {
            PRJ_Tree_Target root; // the project root: every stage is its child
            PRJ_Tree_Insert_Stage(root);
        }
        return;
    case 2410:
    case 2420:
    case 2430:
    case 2440:
        Insert_Into_Selected_Stage(id);
        return;
    case 2451:
    case 2452:
    case 2461:
    case 2462:
    case 2471:
    case 2472:
    case 2481:
    case 2482:
    case 2491:
    case 2492:
    case 2493:
    case 2494:
    case 2510:
    case 2520: {
        std::int32_t command = id;
        WSP_Insert_Command(command);
        return;
    }
    default:
        return;
    }
}

namespace {

// The conversion dialog's "..." buttons: the 2-D result through the open dialog, the 3-D result
// through the save dialog.
std::string T3D_Choose_File(const T3D_File_Request& r) {
    File_Dialog_Request request;
    request.Owner = QApplication::activeModalWidget();
    request.Save = r.Save;
    request.Title = r.Title;
    request.Filters = {{r.Filter_Label, r.Pattern}};
    request.Default_Extension = r.Extension;
    request.Initial_Folder = r.Folder;
    request.File_Name = r.Name;
    request.Flags = r.Save ? FILE_DIALOG_SAVE_FLAGS : FILE_DIALOG_OPEN_FLAGS;
    const File_Dialog_Answer answer = Run_File_Dialog(request);
    if (answer.Error != 0) Show_File_Dialog_Error(answer.Error, false);
    return answer.Paths.empty() ? std::string() : answer.Paths.front();
}

} // namespace

void Tool_Menu_Command(std::int32_t word) {
    const std::int32_t id = word;
    std::int32_t* open = nullptr;
    Window_Key* dialog = nullptr;
    const char* name = nullptr;
    switch (id) {
    case 2810:
        open = &Tool.Positioner_State.Active, dialog = &Tool.Positioner_State.Dialog_Window;
        name = "Tools, Positioner";
        break;
    case 2820:
        open = &Tool.Centering_State.Open, dialog = &Tool.Centering_State.hDlg, name = "Tools, Centering";
        break;
    case 2850:
        open = &Tool.Measure_State.Open, dialog = &Tool.Measure_State.hDlg, name = "Tools, Measuring";
        break;
    case 2860:
        T3D_Convert_Dialog_Run(Frame(), T3D_Choose_File);
        return;
    default:
        return;
    }
    if (*open == 1) {
        Raise_Tool_Dialog(*dialog);
        return;
    }
    // At most one modeless tool dialog at a time.
    Close_Modeless_Dialogs();
    if (id == 2810) {
        Open_Positioner_Window();
        return;
    }
    if (id == 2820) {
        Open_Centering_Window();
        return;
    }
    if (id == 2850) {
        Open_Measuring_Window();
        return;
    }
    Command_Not_Available(name);
}

void Help_Menu_Command(std::int32_t word) {
    switch (static_cast<std::int16_t>(word & 0xFFFF)) {
    case 3110:
        About_Box();
        return;
    case 3130:
        Mouse_Help_Dialog_Proc(Frame());
        return;
    case 3140:
        if (Open_Web_Address) Open_Web_Address(Web_Site_Address());
        return;
    default: // 3120 Contents: no help file
        return;
    }
}

void Raise_Tool_Widget(QWidget* dialog) {
    if (!dialog) return;
    const QRect r = dialog->frameGeometry();
    std::int32_t rect[4] = {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
    Clamp_Rect_To_Screen(rect);
    dialog->move(rect[0], rect[1]);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}
