/*
 * Runs one document-menu command for one document: the dispatcher reduces the command word to an
 * identifier, and its switch either does the work here or hands it to another handler. Zoom, pan,
 * orientation, facing and colour choice pass through small wrappers that prefer a routine
 * installed in Routines and otherwise call the built-in one. Cases that change the picture finish
 * by sending the frame a command, so the wrappers themselves don't draw. The result stays 0 unless
 * no case and no recent-list entry takes the identifier.
 */
#include "app/mdi_menu_command.h"

#include "app/document_windows.h"
#include "app/frame_window.h"
#include "app/print_commands.h"
#include "app/project_window_display.h"
#include "app/recent_menus.h"
#include "app/shell.h"
#include "app/tool_commands.h"
#include "app/view_commands.h"
#include "gl/facing_flags.h"
#include "gl/view_navigation.h"
#include "gl/view_orientation.h"
#include "mesh/color_module.h"
#include "mesh/model_record.h"
#include "model/records/project_record.h"
#include "model/records/tool_module.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/interaction_state.h"
#include "model/shell/window_table.h"
#include "model/stages/tree_highlight.h"
#include "platform/qt/window_keys.h"
#include "ui/common/color_chooser.h"

#include <QCursor>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <utility>

namespace {

constexpr std::int32_t REDRAW = 2310;
constexpr std::int32_t ZOOM_EXTENTS = 2323;

Mdi_View_Routines Routines;

void Redraw() { Frame_Command(REDRAW); }

void Set_Drag_Mode(std::int32_t mode) {
    // The mode fills the high half and the low half becomes zero, dropping whatever drag state was
    // there: DRAG_MODE_ZOOM, 4, gives 0x40000. The shift is done unsigned so that no mode can
    // overflow a signed value.
    Select.Mouse = static_cast<std::int32_t>(static_cast<std::uint32_t>(mode) << 16);
}

void Zoom(std::int32_t id, std::int32_t how) {
    // An installed routine is called as it is; only the built-in zoom is wrapped in the document's
    // drawing context.
    if (Routines.View_Zoom) return Routines.View_Zoom(id, how);
    Document_With_Context(id, [&] { View_Zoom(id, how); });
}

void Pan(std::int32_t id, std::int32_t way) {
    if (Routines.View_Pan) return Routines.View_Pan(id, way);
    View_Pan(id, way);
}

void Orient(std::int32_t id, std::int32_t code) {
    if (Routines.View_Set_Orientation) return Routines.View_Set_Orientation(id, code);
    View_Set_Orientation(id, code, 0.0, 0.0, 0.0);
}

void Update_Facing(std::int32_t id) {
    if (Routines.View_Update_Face_Facing) return Routines.View_Update_Face_Facing(id);
    View_Update_Face_Facing(id);
}

bool Choose_Color_Dialog(const std::int32_t rect[4]) {
    // The caller's rectangle is const, so a copy is moved onto the screen.
    std::int32_t placed[4] = {rect[0], rect[1], rect[2], rect[3]};
    Clamp_Rect_To_Screen(placed);
    return Color_Chooser_Proc(placed, Frame()) == 1;
}

void Color_Command(std::int32_t id) {
    // The dialog is placed around the mouse pointer: a pointer at (500, 400) gives the rectangle
    // 371, 250, 629, 550 before it is clamped.
    const QPoint p = QCursor::pos();
    std::int32_t rect[4];
    Color_Dialog_Rect(p.x(), p.y(), rect);
    const bool chosen = Routines.Choose_Color ? Routines.Choose_Color(rect) : Choose_Color_Dialog(rect);
    // A cancelled dialog ends the command without a redraw. The record must exist before the table
    // is read by id below.
    if (!chosen || !MDI_Record(id)) return;
    switch (MDI.MDI_Table(id).Kind) {
    case MDI_KIND_PROJECT:
        PRJ_Window_Model_Color(id);
        break;
    case MDI_KIND_WORKSPACE:
        WSP_Window_Model_Color(id);
        break;
    case MDI_KIND_PREPROCESSING:
    case MDI_KIND_POSTPROCESSING:
        // They colour the models of the item selected in the project tree: nothing without one.
        if (PRJ_Tree_Caret_Entry() == 0) return;
        if (MDI.MDI_Table(id).Kind == MDI_KIND_PREPROCESSING)
            PRE_Window_Model_Color(id);
        else
            PST_Window_Model_Color(id);
        break;
    default:
        // Other window kinds have no models to colour here, so the redraw is skipped too.
        return;
    }
    Redraw();
}

QMdiArea* Mdi_Area() {
    Frame_Window* frame = Frame();
    return frame ? frame->Mdi_Area() : nullptr;
}

// Tiles the document windows: stacked from top to bottom (horizontal) or side by side.
void Tile(bool horizontal) {
    QMdiArea* area = Mdi_Area();
    if (!area) return;
    // Minimised windows keep their place and don't count towards the shares; the others are laid
    // out in creation order.
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* w : area->subWindowList())
        if (!w->isMinimized()) windows.append(w);
    if (windows.isEmpty()) return;
    const QRect all = area->viewport()->rect();
    const int n = static_cast<int>(windows.size());
    for (int k = 0; k < n; ++k) {
        QMdiSubWindow* w = windows[k];
        // A maximised window returns to its normal state first, so that the geometry set below
        // applies to it as a normal window.
        if (w->isMaximized()) w->showNormal();
        if (horizontal) {
            // Each edge is multiplied before it is divided, and one window's bottom is the next
            // one's top, so rounding leaves no gap: height 100 for three windows gives 0-33, 33-66
            // and 66-100.
            const int top = all.height() * k / n, bottom = all.height() * (k + 1) / n;
            w->setGeometry(0, top, all.width(), bottom - top);
        } else {
            const int left = all.width() * k / n, right = all.width() * (k + 1) / n;
            w->setGeometry(left, 0, right - left, all.height());
        }
    }
}

} // namespace

// Replaces the whole set at once. The wrappers test their member at each call, so a change takes
// effect with the next command.
void Set_Mdi_View_Routines(Mdi_View_Routines routines) { Routines = std::move(routines); }

void Mdi_View_Standard(std::int32_t id, std::int32_t code) {
    Orient(id, code);
    // The facing flags depend on the orientation, so they are refreshed after it is set and before
    // the fit is requested.
    Update_Facing(id);
    if (MDI_Record(id)) MDI.MDI_Table(id).Fit_Workpiece_Only = 0;
    // The frame command carries no document id, unlike the calls above.
    Frame_Command(ZOOM_EXTENTS);
}

void Mdi_View_Rotate_Step(std::int32_t id, std::int32_t mode) {
    // View_Rotate is called directly: there is no member for it in Routines, so installed routines
    // don't see rotation steps.
    View_Rotate(id, mode);
    Redraw();
}

void Color_Dialog_Rect(int x, int y, std::int32_t rect[4]) {
    rect[0] = x - 129, rect[1] = y - 150, rect[2] = x + 129, rect[3] = y + 150;
}

std::int32_t Get_Active_MDI_ID() {
    const Window_Key active = Active_Document_Window();
    // Zero stands for no document; the id lookup is reached only with an active window and a table
    // that is not empty.
    if (active == 0 || MDI.nMDI == 0) return 0;
    return Get_MDI_ID(active);
}

void Mdi_Menu_Command(std::int32_t id, std::int32_t word, std::int32_t& result) {
    // Only the low 16 bits name the command, so 0x10852 is still 2130. They are read as signed,
    // which turns identifiers from 0x8000 upwards negative and sends them to the default branch.
    const std::int32_t command = static_cast<std::int16_t>(word & 0xFFFF);
    result = 0;
    switch (command) {
    case 2130:
        Close_Project();
        return;
    case 2140:
        Save_Project(1);
        return;
    case 2150:
        Save_Project_As();
        return;
    case 2171:
        // Of the export cases, only this one stores the project type before the dialog opens.
        File_Names_Analysis_Kind = PRJ.Info.Type;
        Show_Dialog_File_Export("BMP");
        return;
    case 2172:
        return Show_Dialog_File_Export("JPG");
    case 2173:
        return Show_Dialog_File_Export("GIF");
    case 2177:
        return Show_Dialog_File_Export("GIF+MOVIE");
    case 2179:
        return Show_Dialog_File_Export("DXF");
    case 2180:
        return Show_Dialog_File_Export("STL");
    case 2181:
        return Show_Dialog_File_Export("TXT");
    case 2182:
        return Show_Dialog_File_Export("DAT");
    case 2183:
        return Show_Dialog_File_Export("CSV");
    case 2184:
        return Show_Dialog_File_Export("HTM");
    case 2191:
        Print_Preview_Command(id);
        return;
    case 2192:
        Print_Command(id);
        return;
    case 2200:
        Frame_Close_Request();
        return;
    case 2300:
        Color_Command(id);
        return;
    case REDRAW:
        // The drawing is done here directly, since this case is the redraw command the other cases
        // send. A document without a record or widget is passed over, and the command still counts
        // as handled.
        if (MDI_Record(id) && Widget_Of(MDI.MDI_Table(id).hWnd)) Redraw_Document(id);
        return;
    case 2321:
        return Set_Drag_Mode(DRAG_MODE_ZOOM);
    case 2322:
        return Set_Drag_Mode(DRAG_MODE_ZOOM_WINDOW);
    case 2323:
    case 2324:
    case 2325:
        // The subtraction yields the zoom codes: 2323 gives 2 (extents), 2324 gives 3 (in) and
        // 2325 gives 4 (out).
        Zoom(id, command - 2321);
        Redraw();
        return;
    case 2331:
        return Set_Drag_Mode(DRAG_MODE_PAN);
    case 2332:
    case 2333:
    case 2334:
    case 2335:
        // 2332 to 2335 become the ways 1 to 4: left, right, up, down.
        Pan(id, command - 2331);
        Redraw();
        return;
    case 2341:
    case 2342:
    case 2343:
    case 2344: {
        // Menu order and orientation codes differ, hence the table: 2342 takes index 1 and gets
        // code 1, while 2341 takes index 0 and gets code 3.
        static constexpr std::int32_t CODE[4] = {3, 1, 2, 0}; // X-Y, Y-Z, Z-X, ISO
        Mdi_View_Standard(id, CODE[command - 2341]);
        return;
    }
    case 2350:
        return Set_Drag_Mode(DRAG_MODE_ORBIT);
    case 2381:
    case 2382:
        View_Label_Command(id, command == 2381 ? 1 : 0);
        Redraw();
        return;
    case 2391:
    case 2392:
    case 2393:
        View_Axis_Command(id, command - 2391);
        Redraw();
        return;
    case 2400:
    case 2410:
    case 2420:
    case 2430:
    case 2440:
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
    case 2520:
        // The handler receives the whole word, not just the low half.
        Insert_Menu_Command(word);
        return;
    case 2401:
    case 2402:
    case 2403:
    case 2404:
        // Gives 1 to 4; 2400 itself belongs to the insert commands above, so 0 can't occur.
        Toggle_Tool_Window_Command(command - 2400);
        return;
    case 2810:
    case 2820:
    case 2850:
    case 2860:
        Tool_Menu_Command(command);
        return;
    case 2940:
        // Switches between 0 and 1; a value above 1 also falls back to 0.
        Tool.Background_Mode = Tool.Background_Mode + 1 > 1 ? 0 : 1;
        Redraw();
        return;
    case 3010:
        Close_Active_Document();
        return;
    case 3020:
        Close_All_Documents();
        return;
    case 3030:
    case 3040:
        if (QMdiArea* area = Mdi_Area()) {
            if (command == 3030)
                area->activateNextSubWindow();
            else
                area->activatePreviousSubWindow();
        }
        return;
    case 3050:
        if (QMdiArea* area = Mdi_Area()) area->cascadeSubWindows();
        return;
    case 3060:
    case 3070:
        // 3060 stacks the windows from top to bottom, 3070 sets them side by side.
        Tile(command == 3060);
        return;
    case 3110:
    case 3120:
    case 3130:
    case 3140:
        Help_Menu_Command(word);
        return;
    // Items that do nothing here: New and Open (frame menu), the Import popup and the result export
    // item, the PNG, TIF and WMF pictures and the AVI movie (greyed: no writer takes them), the
    // recent lists' own items, the Edit menu,
    // and the Tools items without a tool.
    case 2110:
    case 2120:
    case 2160:
    case 2170:
    case 2174:
    case 2175:
    case 2176:
    case 2178:
    case 2193:
    case 2194:
    case 2210:
    case 2220:
    case 2230:
    case 2240:
    case 2250:
    case 2830:
    case 2840:
    case 2870:
    case 2880:
    case 2890:
    case 2900:
    case 2910:
    case 2921:
    case 2922:
    case 2930:
        // The result stays 0, so these identifiers count as handled; leaving one out of the list
        // would send it to the default branch.
        return;
    default:
        // The twelve display modes, 2361 to 2372, are passed on as 1 to 12.
        if (command >= 2361 && command <= 2372) {
            View_Display_Mode_Command(id, command - 2360);
            Redraw();
            return;
        }
        // Recent-list identifiers are tried last, after the fixed commands; only what is refused
        // here is reported as not handled.
        if (Recent_Menu_Command(command)) return;
        result = COMMAND_NOT_HANDLED;
        return;
    }
}
