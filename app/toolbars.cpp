/*
 * Builds the frame's file, view, display and panel toolbars, turns their clicks into actions and
 * paints their icons in code. Toolbars_Create fills a button model from static rows, then wraps it
 * in a Qt_Toolbar whose callbacks fetch pictures, tips and clicks by number. Display and panel
 * clicks are looked up in the rows and leave through Toolbar_Send_Command, while view clicks
 * mostly turn the active document directly. The four handles and the matching guarded widget
 * pointers are shared state, set up and cleared together. Toolbar_Picture picks the painting
 * function by strip name, so a row's picture number must match a case there.
 */
#include "app/toolbars.h"

#include "app/file_toolbar.h"
#include "app/frame_window.h"
#include "app/mdi_menu_command.h"
#include "app/project_window_display.h"
#include "app/view_camera_dialog.h"
#include "model/shell/shell_settings.h"
#include "platform/qt/qt_toolbar.h"
#include "platform/qt/toolbar_pictures.h"

#include <QDialog>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>

#include <array>

// A handle is 0 while its toolbar does not exist; Toolbars_Create sets all four and
// Toolbars_Destroy puts them back to 0.
Toolbar_Handle Toolbar_File = 0;
Toolbar_Handle Toolbar_Display = 0;
Toolbar_Handle Toolbar_Panel = 0;
Toolbar_Handle Toolbar_View = 0;

namespace {

// One button of a toolbar. Picture selects the drawing within the bar's strip, Id links the button
// to its tip and click, and Command is what the click sends; 0 means there is none to send.
struct Button_Row {
    std::int32_t Picture; // -1: separator
    std::int32_t Id;
    std::int32_t Command;
    std::int32_t State;
};

constexpr std::int32_t SEPARATOR = -1;

// Picture numbers are the cases of Draw_Display and the ids are the keys of DISPLAY_TIPS, so a new
// button needs an entry in all three. Separators carry id 0, which no real button may use.
const Button_Row DISPLAY_BUTTONS[] = {
    {0, -21, 2361, BUTTON_ENABLED},  {1, -22, 2362, BUTTON_ENABLED},    {2, -23, 2363, BUTTON_ENABLED},
    {3, -24, 2364, BUTTON_ENABLED},  {4, -25, 2365, BUTTON_ENABLED},    {5, -26, 2366, BUTTON_ENABLED},
    {6, -27, 2367, BUTTON_ENABLED},  {SEPARATOR, 0, 0, BUTTON_ENABLED}, {7, -28, 2322, BUTTON_ENABLED},
    {8, -29, 2321, BUTTON_ENABLED},  {9, -30, 2323, BUTTON_ENABLED},    {10, -31, 2331, BUTTON_ENABLED},
    {11, -32, 2350, BUTTON_ENABLED}, {SEPARATOR, 0, 0, BUTTON_ENABLED},
};

// Pictures follow the cases of Draw_Panel and ids the keys of PANEL_TIPS. The commands are menu
// command numbers: 2401 to 2404, for instance, are the items of the Tool Windows menu.
const Button_Row PANEL_BUTTONS[] = {
    {0, -51, 2401, BUTTON_ENABLED},
    {1, -52, 2402, BUTTON_ENABLED},
    {2, -53, 2403, BUTTON_ENABLED},
    {3, -54, 2404, BUTTON_ENABLED},
    {SEPARATOR, 0, 0, BUTTON_INDETERMINATE},
    {4, -55, 2940, BUTTON_ENABLED},
    {SEPARATOR, 0, 0, BUTTON_INDETERMINATE},
    {5, -56, 2810, BUTTON_ENABLED},
    {6, -57, 2820, BUTTON_ENABLED},
    {7, -58, 2830, BUTTON_INDETERMINATE}, // the Coarsener: greyed as its menu item is
    {SEPARATOR, 0, 0, BUTTON_INDETERMINATE},
    {8, -59, 2850, BUTTON_ENABLED},
    {SEPARATOR, 0, 0, BUTTON_INDETERMINATE},
    {9, -60, 2860, BUTTON_ENABLED},
};

// Rows are found by id, not by position, so their order is free. The texts run English, Korean,
// Japanese, simplified Chinese, traditional Chinese and have to keep that order.
const Toolbar_Tip DISPLAY_TIPS[] = {
    {-21, "Shade", "쉐이딩", "シェーディング", "阴影", "陰影"},
    {-22, "Shade + Outline", "쉐이딩 + 외각선", "シェーディング + 外形線", "阴影 + 轮廓线", "陰影 + 輪廓線"},
    {-23, "Shade + Mesh", "쉐이딩 + 메쉬", "シェーディング + メッシュ", "阴影 + 网格", "陰影 + 網格"},
    {-24, "Outline", "외각선", "外形線", "轮廓线", "輪廓線"},
    {-25, "Mesh", "메쉬", "メッシュ", "网格", "網格"},
    {-26, "Transparency", "투명", "透過", "透明", "透明"},
    {-27, "Swap Visibility", "보이기 / 숨기기", "表示 / 非表示反転", "改变见性", "改變見性"},
    {-28, "Zoom Window", "윈도우 확대", "拡大 （ウィンドウ）", "窗口放大", "窗口放大"},
    {-29, "Zoom Dynamic", "동적 확대", "拡大 （ダイナミック）", "动态显示缩放", "動態顯示縮放"},
    {-30, "Zoom Extents", "전체 보기", "拡大 (全領域)", "完全显示", "完全顯示"},
    {-31, "Pan", "이동", "移動", "移动", "移動"},
    {-32, "3D Orbit", "3D 회전", "3D 回転", "3D 旋转", "3D 旋轉"},
};

const Toolbar_Tip PANEL_TIPS[] = {
    {-51, "Project Explorer", "프로젝터 창", "プロジェクトウィンドウ", "资源管理器", "資源管理器"},
    {-52, "Workspace Window", "작업 창", "作業ウィンドウ", "作业窗口", "作業窗口"},
    {-53, "Post Processing", "후처리", "ポスト処理", "后处理", "後處理"},
    {-54, "Job Manager", "작업 관리자", "ジョブ管理", "任务管理器", "任務管理器"},
    {-55, "Background Color", "배경색", "Background Color", "Background Color", "Background Color"},
    {-56, "Positioner", "포지셔너", "位置合わせ", "定位", "定位"},
    {-57, "Centering", "센터링", "センタリング", "置于中心", "置于中心"},
    {-58, "Coarsener", "코어셔너", "Coarsener", "粗化", "粗化"},
    {-59, "Measuring", "측정", "測定", "测量", "測量"},
    {-60, "2D3D Conversion", "2D3D 변환", "2D3D 変換", "2D3D 转换", "2D3D 轉換"},
};

// The view toolbar: eight standard views, six 5-degree steps, View Camera and Color.
const Button_Row VIEW_BUTTONS[] = {
    {0, 21, 0, BUTTON_ENABLED},           {1, 22, 0, BUTTON_ENABLED},
    {2, 23, 0, BUTTON_ENABLED},           {3, 24, 0, BUTTON_ENABLED},
    {4, 25, 0, BUTTON_ENABLED},           {5, 26, 0, BUTTON_ENABLED},
    {6, 27, 0, BUTTON_ENABLED},           {7, 28, 0, BUTTON_ENABLED},
    {SEPARATOR, 0, 0, BUTTON_ENABLED},    {8, 29, 0, BUTTON_ENABLED},
    {9, 30, 0, BUTTON_ENABLED},           {10, 31, 0, BUTTON_ENABLED},
    {11, 32, 0, BUTTON_ENABLED},          {12, 33, 0, BUTTON_ENABLED},
    {13, 34, 0, BUTTON_ENABLED},          {SEPARATOR, 0, 0, BUTTON_ENABLED},
    {14, VIEW_CAMERA, 0, BUTTON_ENABLED}, {15, VIEW_COLOR, 0, BUTTON_ENABLED},
    {SEPARATOR, 0, 0, BUTTON_ENABLED},
};

// Three blanks between the axis and "View" in the six axis views, one in the two isometric ones.
const Toolbar_Tip VIEW_TIPS[] = {
    {21, "+X   View", "+X방향 보기", "+X ビュー", "+X方向 视图", "+X方向 视图"},
    {22, "+Y   View", "+Y방향 보기", "+Y ビュー", "+Y方向 视图", "+Y方向 视图"},
    {23, "+Z   View", "+Z방향 보기", "+Z ビュー", "+Z方向 视图", "+Z方向 视图"},
    {24, "-X   View", "-X방향 보기", "-X ビュー", "-X方向 视图", "-X方向 视图"},
    {25, "-Y   View", "-Y방향 보기", "-Y ビュー", "-Y方向 视图", "-Y方向 视图"},
    {26, "-Z   View", "-Z방향 보기", "-Z ビュー", "-Z方向 视图", "-Z方向 视图"},
    {27, "+ISO View", "+ISO방향 보기", "+ISO ビュー", "+ISO方向 视图", "+ISO方向 视图"},
    {28, "-ISO View", "-ISO방향 보기", "-ISO ビュー", "-ISO方向 视图", "-ISO方向 视图"},
    {29, "Rotate to Left Direction", "왼쪽으로 회전", "左回転", "向左移动", "向左移動"},
    {30, "Rotate to Right Direction", "오른쪽으로 회전", "右回転", "向右移动", "向右移動"},
    {31, "Rotate to Upper Direction", "위쪽으로 회전", "上回転", "向上移动", "向上移動"},
    {32, "Rotate to Lower Direction", "아래쪽으로 회전", "下回転", "向下移动", "向下移動"},
    {33, "Rotate to CCW Direction", "반시계방향으로 회전", "反時計まわりに回転", "逆时针方向 旋转",
     "逆時針方向 旋轉"},
    {34, "Rotate to CW Direction", "시계방향으로 회전", "時計まわりに回転", "顺时针方向 旋转",
     "順時針方向 旋轉"},
    {35, "View Camera", "카메라 캡쳐뷰", "カメラ", "截图", "截圖"},
    {36, "Color", "색", "色の設定", "颜色", "顏色"},
};

// Linear search for the command behind a button id; with DISPLAY_BUTTONS, id -28 gives 2322. An
// unknown id gives 0, which the click handlers take as nothing to send. Separators are passed
// over, so id 0 never matches one of them.
template <std::size_t N> std::int32_t Command_Of(const Button_Row (&rows)[N], std::int32_t id) {
    for (const Button_Row& r : rows)
        if (r.Picture != SEPARATOR && r.Id == id) return r.Command;
    return 0;
}

// Copies the rows into the toolbar's button model in table order, which is also the order of the
// buttons on the bar.
template <std::size_t N> void Toolbars_Fill(Toolbar_Handle toolbar, const Button_Row (&rows)[N]) {
    for (const Button_Row& r : rows) {
        Toolbar_Button b;
        // The -1 that marks a separator is only a table convention; the model gets picture 0 there
        // and learns of the separator through Style.
        b.Picture = r.Picture == SEPARATOR ? 0 : r.Picture;
        b.Id = r.Id;
        b.State = r.State;
        b.Style = r.Picture == SEPARATOR ? BUTTON_STYLE_SEPARATOR : BUTTON_STYLE_PLAIN;
        Toolbar_Add_Button(toolbar, b);
    }
}

// Receiver for toolbar commands set by Set_Toolbar_Command_Sink; while it is empty, commands go to
// Frame_Command.
std::function<void(std::int32_t)> command_sink;

// The frame is the parent of these widgets and may delete them first; a QPointer then turns null
// by itself, which is why users of these pointers test them.
QPointer<Qt_Toolbar> bar_file, bar_view, bar_display, bar_panel;

// Makes the widget for an already filled toolbar handle and docks it. The frame becomes its parent
// and so owns it; the callers keep only a guarded pointer.
Qt_Toolbar* Make_Bar(Frame_Window& frame, Toolbar_Handle toolbar, const char* title, const char* name,
                     std::string_view strip, Qt::ToolBarArea area) {
    auto* bar = new Qt_Toolbar(toolbar, QString::fromLatin1(title), &frame);
    bar->setObjectName(QString::fromLatin1(name));
    // The picture callback outlives this call, so it captures its own string instead of the view,
    // whose characters belong to the caller.
    const std::string strip_name(strip);
    bar->Set_Pictures([strip_name](std::int32_t picture) { return Toolbar_Picture(strip_name, picture); });
    frame.addToolBar(area, bar);
    return bar;
}

} // namespace

// Returns the tip in the wanted language, or an empty text when either the id or the language is
// unknown. The table arrives as a bare pointer, so `rows` must be its true length.
std::string Toolbar_Tip_Text(const Toolbar_Tip* table, int rows, std::int32_t id, std::int32_t language) {
    for (int i = 0; i < rows; ++i) {
        const Toolbar_Tip& t = table[i];
        if (t.Id != id) continue;
        switch (language) {
        case LANGUAGE_ENGLISH:
            return t.English;
        case LANGUAGE_KOREAN:
            return t.Korean;
        case LANGUAGE_JAPANESE:
            return t.Japanese;
        case LANGUAGE_CHINESE_SIMPLIFIED:
            return t.Chinese_Simplified;
        case LANGUAGE_CHINESE_TRADITIONAL:
            return t.Chinese_Traditional;
        default:
            return std::string();
        }
    }
    return std::string();
}

std::string Toolbar_Display_Tip(std::int32_t id, std::int32_t language) {
    return Toolbar_Tip_Text(DISPLAY_TIPS, static_cast<int>(std::size(DISPLAY_TIPS)), id, language);
}

std::string Toolbar_Panel_Tip(std::int32_t id, std::int32_t language) {
    return Toolbar_Tip_Text(PANEL_TIPS, static_cast<int>(std::size(PANEL_TIPS)), id, language);
}

std::string Toolbar_View_Tip(std::int32_t id, std::int32_t language) {
    return Toolbar_Tip_Text(VIEW_TIPS, static_cast<int>(std::size(VIEW_TIPS)), id, language);
}

// Replaces the current receiver; passing an empty function restores the Frame_Command route.
void Set_Toolbar_Command_Sink(std::function<void(std::int32_t)> sink) { command_sink = std::move(sink); }

// Common exit for toolbar commands, so one installed sink sees display, panel and Color clicks
// alike.
void Toolbar_Send_Command(std::int32_t command) {
    if (command_sink)
        command_sink(command);
    else
        Frame_Command(command);
}

std::int32_t Toolbar_Display_Command(std::int32_t id) { return Command_Of(DISPLAY_BUTTONS, id); }

std::int32_t Toolbar_Panel_Command(std::int32_t id) { return Command_Of(PANEL_BUTTONS, id); }

// Click handler of the display bar. It does not check for a project itself; the bar is hidden
// without one by Toolbars_Show_Project.
void Toolbar_Display_Proc(std::int32_t id) {
    const std::int32_t command = Toolbar_Display_Command(id);
    if (command != 0) Toolbar_Send_Command(command);
}

void Toolbar_Panel_Proc(std::int32_t id) {
    const std::int32_t command = Toolbar_Panel_Command(id);
    if (command == 0) return;
    // The panel's commands belong to the document menu; without a project the click is taken and
    // nothing happens.
    if (!Frame_Project_Menu_Shown()) return;
    Toolbar_Send_Command(command);
}

// Applies a view button to document `id`; `command` is the button id. Returns false when the
// document has no record or the button is neither a standard view nor a step, and true once a view
// call has been made.
bool View_Toolbar_Orientation(std::int32_t id, std::int32_t command) {
    if (!MDI_Record(id)) return false;
    // 21 to 28: +X, +Y, +Z, -X, -Y, -Z, +ISO, -ISO; 29 to 34: left, right, up, down, counter-clockwise,
    // clockwise, 5 degrees each.
    static constexpr std::int32_t CODE[8] = {1, 2, 3, -1, -2, -3, 4, -4};
    // The step codes are not in button order: left and right are 2 and 1, up and down 4 and 3.
    // Button 29 gives index 0 and code 2; button 34 gives index 5 and code 6.
    static constexpr std::int32_t STEP[6] = {2, 1, 4, 3, 5, 6};
    // The first eight ids index CODE directly: button 24 (-X) is index 3 and gives -1, button 27
    // (+ISO) is index 6 and gives 4.
    if (command >= VIEW_FIRST && command < VIEW_FIRST + 8) {
        Mdi_View_Standard(id, CODE[command - VIEW_FIRST]);
        return true;
    }
    // Skips the eight standard views to index STEP. VIEW_LAST may lie at most six ids past them,
    // or the index would run beyond the array.
    if (command >= VIEW_FIRST + 8 && command <= VIEW_LAST) {
        Mdi_View_Rotate_Step(id, STEP[command - VIEW_FIRST - 8]);
        return true;
    }
    return false;
}

namespace {

// The open View Camera dialog back in view: moved whole onto the screen at its own size and shown.
void Camera_Dialog_Back_On_Screen(QWidget* camera) {
    const QRect frame = camera->frameGeometry();
    // Right and bottom are computed as left plus width and top plus height because QRect::right()
    // and bottom() are one less: left 100 and width 300 give 400 here, where right() would say
    // 399.
    std::int32_t rect[4] = {frame.left(), frame.top(), frame.left() + frame.width(),
                            frame.top() + frame.height()};
    Clamp_Rect_To_Screen(rect);
    // Only the corner is taken from the clamped rectangle, so the dialog keeps its size.
    camera->move(rect[0], rect[1]);
    camera->show();
    camera->raise();
}

} // namespace

// Click handler of the view bar. Its rows hold command 0, so the choice is made by id here rather
// than through Command_Of. View Camera and Color are handled before the project check and
// therefore do not depend on it.
void Toolbar_View_Proc(std::int32_t id) {
    if (id == VIEW_CAMERA) {
        View_Camera_Dialog* camera = Dialog_Toolbar_Camera();
        // Both the open flag and the pointer must agree before the existing dialog is reused;
        // otherwise the dialog is opened through its own function.
        if (View_Camera_Open == 1 && camera)
            Camera_Dialog_Back_On_Screen(camera);
        else
            View_Camera_Dialog_Show();
        return;
    }
    if (id == VIEW_COLOR) {
        Toolbar_Send_Command(2300);
        return;
    }
    // The views and steps act on the active document while the project's menu is shown.
    if (id < VIEW_FIRST || id > VIEW_LAST || !Frame_Project_Menu_Shown()) return;
    const std::int32_t doc = Get_Active_MDI_ID();
    // Document ids start at 1, so a smaller value means there is no active document to turn.
    if (doc < 1) return;
    View_Toolbar_Orientation(doc, id);
}

// Closes the two dialogs that toolbars can leave open, the view camera and the export picker. Each
// is looked up only while its open flag is 1, and a null pointer is passed over.
void Toolbar_Dialogs_Close() {
    if (View_Camera_Open == 1)
        if (View_Camera_Dialog* camera = Dialog_Toolbar_Camera()) camera->close();
    if (Toolbar_Export_Open == 1)
        if (QDialog* picker = Dialog_Toolbar_Export()) picker->close();
}

// Finds the widget behind a handle, or nullptr when the handle is 0 or its widget is gone. Bars
// that were never made or already deleted are skipped.
Qt_Toolbar* Toolbar_Widget(Toolbar_Handle toolbar) {
    if (toolbar == 0) return nullptr;
    for (Qt_Toolbar* bar : {bar_file.data(), bar_view.data(), bar_display.data(), bar_panel.data()})
        if (bar && bar->Handle() == toolbar) return bar;
    return nullptr;
}

// Drops the widgets first, then their button models, and resets both sets of globals.
// Toolbars_Create calls it even the first time, when every handle is still 0.
void Toolbars_Destroy() {
    for (QPointer<Qt_Toolbar>* bar : {&bar_file, &bar_view, &bar_display, &bar_panel}) {
        // Deletion waits for the event loop, so a bar whose own click led here is not destroyed
        // under its running handler. Clearing the pointer at once keeps Toolbar_Widget from
        // finding the dying bar.
        if (*bar) (*bar)->deleteLater();
        *bar = nullptr;
    }
    for (Toolbar_Handle* t : {&Toolbar_File, &Toolbar_View, &Toolbar_Display, &Toolbar_Panel}) {
        Toolbar_Destroy(*t);
        *t = 0;
    }
}

// Rebuilds all four bars from scratch, so it may be called again. The order of the Make_Bar calls
// sets the order in the top area: File, View, Display; the panel bar goes to the left edge.
void Toolbars_Create(Frame_Window& frame) {
    Toolbars_Destroy();

    // File toolbar: every button starts greyed; the frame enables New and Open.
    Toolbar_File = Toolbar_Create();
    Toolbar_File_Fill(Toolbar_File);
    bar_file = Make_Bar(frame, Toolbar_File, "File", "Toolbar_File", "File", Qt::TopToolBarArea);
    // Language_Index is read when a tip is asked for, not when the callback is installed, so the
    // callback follows a later change of language.
    bar_file->Set_Tips(
        [](std::int32_t id) { return QString::fromStdString(Toolbar_File_Tip(id, Language_Index)); });
    bar_file->Set_Click(Toolbar_File_Proc);

    Toolbar_View = Toolbar_Create();
    Toolbars_Fill(Toolbar_View, VIEW_BUTTONS);
    bar_view = Make_Bar(frame, Toolbar_View, "View", "Toolbar_View", "View", Qt::TopToolBarArea);
    bar_view->Set_Tips(
        [](std::int32_t id) { return QString::fromStdString(Toolbar_View_Tip(id, Language_Index)); });
    bar_view->Set_Click(Toolbar_View_Proc);

    Toolbar_Display = Toolbar_Create();
    Toolbars_Fill(Toolbar_Display, DISPLAY_BUTTONS);
    bar_display =
        Make_Bar(frame, Toolbar_Display, "Display", "Toolbar_Display", "Display", Qt::TopToolBarArea);
    bar_display->Set_Tips(
        [](std::int32_t id) { return QString::fromStdString(Toolbar_Display_Tip(id, Language_Index)); });
    bar_display->Set_Click(Toolbar_Display_Proc);

    Toolbar_Panel = Toolbar_Create();
    Toolbars_Fill(Toolbar_Panel, PANEL_BUTTONS);
    bar_panel = Make_Bar(frame, Toolbar_Panel, "Panel", "Toolbar_Panel", "Panel", Qt::LeftToolBarArea);
    bar_panel->setOrientation(Qt::Vertical);
    bar_panel->Set_Tips(
        [](std::int32_t id) { return QString::fromStdString(Toolbar_Panel_Tip(id, Language_Index)); });
    bar_panel->Set_Click(Toolbar_Panel_Proc);

    // The view, display and panel toolbars appear with a project.
    Toolbars_Show_Project(false);
}

// Shows or hides the three project bars together; the file bar is left out because it is needed to
// open a project in the first place. Bars that do not exist are skipped.
void Toolbars_Show_Project(bool show) {
    for (Qt_Toolbar* bar : {bar_view.data(), bar_display.data(), bar_panel.data()})
        if (bar) bar->setVisible(show);
}

// ---- Pictures ----

namespace {

const QColor INK(40, 40, 48);
const QColor BLUE(52, 101, 164);
const QColor PALE_BLUE(150, 190, 230);
const QColor GREEN(78, 154, 6);
const QColor RED(204, 0, 0);
const QColor YELLOW(237, 212, 0);

// Draws bold text centred in `r`, with the size in pixels. The font and pen stay changed on the
// painter afterwards, so callers set their own pen before drawing more lines.
void Text(QPainter& p, const QRect& r, const QString& text, int size, const QColor& colour = INK) {
    QFont f = p.font();
    f.setPixelSize(size);
    f.setBold(true);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
}

// Draws the two inner lines in each direction that split `r` into thirds, without the border. For
// the 12-wide body starting at 2 they lie at 6 and 10; widths not divisible by 3 round down. It
// leaves a one-wide INK pen set.
void Grid(QPainter& p, const QRect& r) {
    p.setPen(QPen(INK, 1));
    for (int k = 1; k < 3; ++k) {
        const int x = r.left() + r.width() * k / 3;
        const int y = r.top() + r.height() * k / 3;
        p.drawLine(x, r.top(), x, r.bottom());
        p.drawLine(r.left(), y, r.right(), y);
    }
}

// Paints one picture of the file strip in a 16 by 16 square, as the other strips do. An index
// without a case paints nothing.
void Draw_File(QPainter& p, int index) {
    switch (index) {
    case 0: // New: a page with a folded corner
    case 1: // Open: a folder
        if (index == 0) {
            QPainterPath page;
            page.moveTo(3, 1);
            page.lineTo(10, 1);
            page.lineTo(13, 4);
            page.lineTo(13, 15);
            page.lineTo(3, 15);
            page.closeSubpath();
            p.fillPath(page, Qt::white);
            p.setPen(INK);
            p.drawPath(page);
            p.drawLine(10, 1, 10, 4);
            p.drawLine(10, 4, 13, 4);
        } else {
            p.setPen(INK);
            p.setBrush(YELLOW);
            p.drawRect(1, 4, 14, 10);
            // The folder's tab, drawn on top of the body's upper edge with the same pen and brush.
            p.drawRect(1, 2, 6, 2);
        }
        break;
    case 2: // Close
        p.setPen(QPen(RED, 2.5));
        p.drawLine(3, 3, 13, 13);
        p.drawLine(13, 3, 3, 13);
        break;
    case 3: // Save: a disk
        p.setPen(INK);
        p.setBrush(BLUE);
        p.drawRect(1, 1, 14, 14);
        p.setBrush(Qt::white);
        p.drawRect(4, 1, 8, 5);
        p.drawRect(3, 9, 10, 6);
        break;
    case 4: // Import: an arrow into a tray
    case 5: // Export: an arrow out of a tray
        p.setPen(QPen(INK, 1.5));
        p.drawLine(2, 10, 2, 14);
        p.drawLine(2, 14, 14, 14);
        p.drawLine(14, 14, 14, 10);
        // Both pictures share the tray; only the arrow's direction and colour tell them apart,
        // down and green for import, up and blue for export.
        if (index == 4)
            Picture_Arrow(p, QPointF(8, 1), QPointF(8, 11), GREEN);
        else
            Picture_Arrow(p, QPointF(8, 11), QPointF(8, 1), BLUE);
        break;
    default:
        break;
    }
}

// Paints the view strip by ranges: 0 to 7 standard views, 8 to 13 steps, 15 Color; what is left,
// 14 in VIEW_BUTTONS, gets the camera at the end. Each range returns, so the camera is not painted
// over the others.
void Draw_View(QPainter& p, int index) {
    if (index <= 7) { // standard views: the axis and its sign
        static const char* const labels[] = {"+X", "+Y", "+Z", "-X", "-Y", "-Z", "+I", "-I"};
        p.setPen(PALE_BLUE);
        p.setBrush(QColor(230, 238, 248));
        // With a one-wide pen the outline reaches one pixel past the given size, so 15 by 15 fills
        // the 16-pixel square.
        p.drawRect(0, 0, 15, 15);
        Text(p, QRect(0, 0, 16, 16), QString::fromLatin1(labels[index]), 9, BLUE);
        return;
    }
    if (index <= 13) { // rotations: left, right, up, down, counter-clockwise, clockwise
        const QPointF c(8, 8);
        switch (index) {
        case 8:
            Picture_Arrow(p, QPointF(14, 8), QPointF(2, 8), GREEN);
            break;
        case 9:
            Picture_Arrow(p, QPointF(2, 8), QPointF(14, 8), GREEN);
            break;
        case 10:
            Picture_Arrow(p, QPointF(8, 14), QPointF(8, 2), GREEN);
            break;
        case 11:
            Picture_Arrow(p, QPointF(8, 2), QPointF(8, 14), GREEN);
            break;
        default: {
            p.setPen(QPen(GREEN, 1.5));
            p.setBrush(Qt::NoBrush);
            // Qt counts arc angles in sixteenths of a degree, positive being counter-clockwise.
            // Both arcs start at the top, 90 * 16, and sweep three quarters of the circle, index
            // 12 counter-clockwise and 13 clockwise.
            p.drawArc(QRectF(2, 2, 12, 12), 90 * 16, index == 12 ? 270 * 16 : -270 * 16);
            // The arrowhead sits at the top of the circle and points the way the turn runs there:
            // from x 11 to 7 for counter-clockwise, from 5 to 9 for clockwise.
            Picture_Arrow(p, QPointF(c.x() + (index == 12 ? 3 : -3), 2),
                          QPointF(c.x() + (index == 12 ? -1 : 1), 2), GREEN);
        } break;
        }
        return;
    }
    if (index == 15) { // Color: four paint spots on a palette
        p.setPen(INK);
        p.setBrush(QColor(240, 225, 190));
        p.drawEllipse(QRectF(0.5, 2.5, 15, 11));
        const QColor spots[] = {RED, YELLOW, GREEN, BLUE};
        const QPointF at[] = {{4.5, 5.5}, {8, 4.5}, {11.5, 5.5}, {11, 9.5}};
        // Without a pen the spots have no outline, which would crowd circles of radius 1.8.
        p.setPen(Qt::NoPen);
        for (int k = 0; k < 4; ++k) {
            p.setBrush(spots[k]);
            p.drawEllipse(at[k], 1.8, 1.8);
        }
        return;
    }
    // View Camera
    p.setPen(INK);
    p.setBrush(QColor(90, 90, 100));
    p.drawRect(1, 5, 14, 9);
    p.drawRect(5, 3, 5, 2);
    p.setBrush(PALE_BLUE);
    p.drawEllipse(QRectF(5, 6.5, 6, 6));
}

// Paints the display strip; the case numbers are the Picture values of DISPLAY_BUTTONS, and an
// unknown number leaves the picture empty.
void Draw_Display(QPainter& p, int index) {
    const QRect body(2, 2, 12, 12);
    switch (index) {
    case 0: // Shade
        p.fillRect(body, BLUE);
        break;
    case 1: // Shade + Outline
        p.fillRect(body, BLUE);
        p.setPen(QPen(Qt::black, 1.5));
        p.drawRect(body);
        break;
    case 2: // Shade + Mesh
        p.fillRect(body, BLUE);
        Grid(p, body);
        // Drawn with the pen Grid has just set; in the Mesh picture the border comes first and
        // needs a pen of its own.
        p.drawRect(body);
        break;
    case 3: // Outline
        p.setPen(QPen(INK, 1.5));
        p.drawRect(body);
        break;
    case 4: // Mesh
        p.setPen(INK);
        p.drawRect(body);
        Grid(p, body);
        break;
    case 5: // Transparency
        // Two half-transparent squares overlap in columns and rows 6 to 9, where the colour adds
        // up and makes the transparency visible.
        p.fillRect(QRect(1, 1, 9, 9), QColor(52, 101, 164, 110));
        p.fillRect(QRect(6, 6, 9, 9), QColor(52, 101, 164, 110));
        break;
    case 6: // Swap Visibility: one half shown, the other hidden
        p.fillRect(QRect(1, 2, 7, 12), BLUE);
        p.setPen(QPen(INK, 1, Qt::DotLine));
        // A one-wide outline covers one pixel more than its size, so height 11 spans rows 2 to 13,
        // the same as the filled half of height 12.
        p.drawRect(8, 2, 6, 11);
        break;
    case 7: // Zoom Window
        Picture_Magnifier(p, INK);
        p.setPen(QPen(RED, 1, Qt::DashLine));
        p.drawRect(3, 3, 5, 5);
        break;
    case 8: // Zoom Dynamic
        Picture_Magnifier(p, INK);
        Text(p, QRect(1, 1, 10, 10), QStringLiteral("±"), 8);
        break;
    case 9: // Zoom Extents
        Picture_Magnifier(p, INK);
        p.setPen(RED);
        p.drawLine(3, 3, 8, 8);
        p.drawLine(8, 3, 3, 8);
        break;
    case 10: // Pan: four arrows
        // All four arrows start at the centre and end near the edges, so together they form a
        // cross.
        Picture_Arrow(p, QPointF(8, 8), QPointF(8, 1), INK);
        Picture_Arrow(p, QPointF(8, 8), QPointF(8, 15), INK);
        Picture_Arrow(p, QPointF(8, 8), QPointF(1, 8), INK);
        Picture_Arrow(p, QPointF(8, 8), QPointF(15, 8), INK);
        break;
    case 11: // 3D Orbit
        p.setPen(QPen(GREEN, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(1, 4, 14, 8));
        p.drawEllipse(QRectF(5, 1, 6, 14));
        break;
    default:
        break;
    }
}

// Paints the panel strip; the case numbers are the Picture values of PANEL_BUTTONS.
void Draw_Panel(QPainter& p, int index) {
    switch (index) {
    case 0: // Project Explorer: a tree
        p.setPen(INK);
        p.drawLine(3, 2, 3, 13);
        p.drawLine(3, 7, 7, 7);
        p.drawLine(3, 13, 7, 13);
        p.fillRect(QRect(1, 1, 5, 3), BLUE);
        p.fillRect(QRect(8, 6, 6, 3), GREEN);
        p.fillRect(QRect(8, 12, 6, 3), GREEN);
        break;
    case 1: // Workspace Window
        p.setPen(INK);
        p.setBrush(Qt::white);
        p.drawRect(1, 2, 14, 12);
        p.fillRect(QRect(2, 3, 13, 2), BLUE);
        p.fillRect(QRect(4, 8, 8, 4), PALE_BLUE);
        break;
    case 2: // Post Processing: contour bands
        // Five bands, each 3 wide, from x 1 to 15. The hue falls by 60 each time, from 240 (blue)
        // at k = 0 to 0 (red) at k = 4, as in a contour scale.
        for (int k = 0; k < 5; ++k)
            p.fillRect(QRect(1 + 3 * k, 2, 3, 12), QColor::fromHsv(240 - 60 * k, 200, 230));
        break;
    case 3: // Job Manager: a gear-like wheel
        p.setPen(QPen(INK, 2));
        // Four lines through the centre, 45 degrees apart, give eight teeth. Saving and restoring
        // around each one keeps the moves and turns from adding up.
        for (int k = 0; k < 4; ++k) {
            p.save();
            p.translate(8, 8);
            p.rotate(45.0 * k);
            p.drawLine(0, -7, 0, 7);
            p.restore();
        }
        // The filled disc is painted after the lines so that it hides their crossing and leaves
        // only the ends showing.
        p.setBrush(QColor(200, 200, 210));
        p.drawEllipse(QRectF(3.5, 3.5, 9, 9));
        break;
    case 4: { // Background Color: a gradient
        QLinearGradient g(0, 0, 0, 16);
        g.setColorAt(0, QColor(40, 60, 120));
        g.setColorAt(1, Qt::white);
        p.fillRect(QRect(1, 1, 14, 14), g);
        p.setPen(INK);
        p.drawRect(1, 1, 13, 13);
    } break;
    case 5: // Positioner: a block on a target
        p.setPen(RED);
        p.drawLine(8, 0, 8, 15);
        p.drawLine(0, 8, 15, 8);
        // The block is partly transparent, so the red cross of the target stays visible beneath
        // it.
        p.fillRect(QRect(4, 4, 8, 8), QColor(52, 101, 164, 170));
        break;
    case 6: // Centering
        p.setPen(QPen(INK, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(2, 2, 12, 12));
        p.fillRect(QRect(7, 7, 3, 3), RED);
        break;
    case 7: // Coarsener: fine grid to coarse
        p.setPen(INK);
        p.drawRect(1, 1, 14, 14);
        // Only the left half is divided; the right half stays one open cell, and the line at x 8
        // separates the two.
        Grid(p, QRect(1, 1, 7, 14));
        p.drawLine(8, 1, 8, 15);
        break;
    case 8: // Measuring: a ruler
        p.setPen(INK);
        p.setBrush(YELLOW);
        p.drawRect(0, 5, 15, 6);
        // Ticks stand at 2, 5, 8, 11 and 14; the odd ones, 5 and 11, reach down to 8 and the
        // others to 7, like the long and short marks of a ruler.
        for (int x = 2; x < 15; x += 3) p.drawLine(x, 5, x, x % 2 ? 8 : 7);
        break;
    case 9: // 2D3D Conversion
        Text(p, QRect(0, 0, 16, 8), QStringLiteral("2D"), 7, BLUE);
        Text(p, QRect(0, 8, 16, 8), QStringLiteral("3D"), 7, GREEN);
        break;
    default:
        break;
    }
}

// A page with a folded corner, for the file formats of the export strip.
void Page(QPainter& p) {
    // Shared base of the text and data pictures. It leaves the INK pen set, so both callers choose
    // their own pen before adding content.
    QPainterPath page;
    page.moveTo(2, 0.5);
    page.lineTo(10, 0.5);
    page.lineTo(14, 4.5);
    page.lineTo(14, 15.5);
    page.lineTo(2, 15.5);
    page.closeSubpath();
    p.fillPath(page, Qt::white);
    p.setPen(INK);
    p.drawPath(page);
    p.drawLine(QPointF(10, 0.5), QPointF(10, 4.5));
    p.drawLine(QPointF(10, 4.5), QPointF(14, 4.5));
}

// A framed landscape with a letter badge, for the three picture formats.
void Landscape(QPainter& p, const QString& letter, const QColor& badge) {
    // Layers go from back to front: sky, hill, frame, then the badge over the lower right corner.
    // The letter comes last because it has to stand on the badge.
    p.fillRect(QRect(0, 1, 16, 12), QColor(170, 210, 245));
    QPainterPath hill;
    hill.moveTo(0, 13);
    hill.lineTo(5, 6);
    hill.lineTo(9, 10);
    hill.lineTo(12, 7);
    hill.lineTo(16, 13);
    hill.closeSubpath();
    p.fillPath(hill, GREEN);
    p.setPen(INK);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 1.5, 15, 11));
    p.setPen(Qt::NoPen);
    p.setBrush(badge);
    p.drawRect(QRectF(8, 8, 8, 8));
    Text(p, QRect(8, 8, 8, 8), letter, 7, Qt::white);
}

// The export strip: 0 BMP, 1 JPG, 2 GIF, 5 animated GIF, 10 DXF, 11 STL, 15 TXT, 16 DAT, 17 Excel,
// 20 HTML.
void Draw_Export(QPainter& p, int index) {
    // The numbers have gaps; those without a case paint nothing. The first three share Landscape
    // and differ only in letter and badge colour.
    switch (index) {
    case 0:
        Landscape(p, QStringLiteral("B"), BLUE);
        break;
    case 1:
        Landscape(p, QStringLiteral("J"), QColor(193, 125, 17));
        break;
    case 2:
        Landscape(p, QStringLiteral("G"), QColor(117, 80, 123));
        break;
    case 5: // a film strip
        p.fillRect(QRect(0, 2, 16, 12), QColor(50, 50, 58));
        // Holes at x 1, 5, 9 and 13, in a row along the top and another along the bottom of the
        // film.
        for (int x = 1; x < 16; x += 4) {
            p.fillRect(QRect(x, 3, 2, 2), Qt::white);
            p.fillRect(QRect(x, 11, 2, 2), Qt::white);
        }
        p.fillRect(QRect(2, 6, 5, 4), PALE_BLUE);
        p.fillRect(QRect(9, 6, 5, 4), PALE_BLUE);
        break;
    case 10: // a drawing: a profile with an arc and a dimension line
        p.setPen(QPen(BLUE, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(2, 12), QPointF(2, 3));
        p.drawLine(QPointF(2, 12), QPointF(14, 12));
        // The box reaches above the picture, but only its lower left quarter is drawn: from (2,
        // 4.5) on the vertical line round to (8, 12) on the base line.
        p.drawArc(QRectF(2, -3, 12, 15), 180 * 16, 90 * 16);
        p.setPen(QPen(RED, 1));
        p.drawLine(QPointF(2, 14.5), QPointF(14, 14.5));
        p.drawLine(QPointF(2, 13.5), QPointF(2, 15.5));
        p.drawLine(QPointF(14, 13.5), QPointF(14, 15.5));
        break;
    case 11: { // a triangulated surface
        const QPointF a(1, 14), b(8, 1), c(15, 14), m(8, 9.5);
        // The three triangles share the inner point m and together fill the outer triangle a, b, c
        // without a gap; different shades make the facets readable.
        const QPointF left[] = {a, b, m}, right[] = {b, c, m}, bottom[] = {a, m, c};
        p.setPen(QPen(INK, 1));
        p.setBrush(QColor(120, 160, 210));
        p.drawPolygon(left, 3);
        p.setBrush(QColor(90, 130, 190));
        p.drawPolygon(right, 3);
        p.setBrush(QColor(160, 190, 230));
        p.drawPolygon(bottom, 3);
    } break;
    case 15: // a text page
        Page(p);
        p.setPen(QColor(90, 90, 100));
        // Lines at 6, 8, 10 and 12, each moved down by half a unit; the last one stops at x 8
        // instead of 12, like the end of a paragraph.
        for (int y = 6; y <= 12; y += 2) p.drawLine(QPointF(4, y + 0.5), QPointF(y == 12 ? 8 : 12, y + 0.5));
        break;
    case 16: // a page of number columns
        Page(p);
        p.setPen(Qt::NoPen);
        p.setBrush(BLUE);
        // Four rows, at y 6 to 12, of three columns, at x 4, 7 and 10, each a mark two wide and
        // one high.
        for (int y = 6; y <= 13; y += 2)
            for (int x = 4; x <= 10; x += 3) p.drawRect(x, y, 2, 1);
        break;
    case 17: // a spreadsheet
        p.fillRect(QRect(1, 1, 14, 14), Qt::white);
        p.fillRect(QRect(1, 1, 14, 4), QColor(33, 115, 70));
        p.setPen(QColor(33, 115, 70));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        // Column lines at x 5, 9 and 13 begin below the green heading; the row lines of the next
        // loop lie at y 8, 11 and 14.
        for (int x = 5; x < 15; x += 4) p.drawLine(x, 5, x, 14);
        for (int y = 8; y < 15; y += 3) p.drawLine(2, y, 14, y);
        Text(p, QRect(1, 0, 14, 6), QStringLiteral("X"), 6, Qt::white);
        break;
    case 20: // a page of the report: a globe
        p.setPen(QPen(BLUE, 1.2));
        p.setBrush(QColor(220, 235, 250));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(5, 1.5, 6, 13));
        p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
        p.drawLine(QPointF(3, 4.5), QPointF(13, 4.5));
        p.drawLine(QPointF(3, 11.5), QPointF(13, 11.5));
        break;
    default:
        break;
    }
}

// A memory camera: the camera's body with its slot's number in white across it, large enough to
// tell the four apart (a number in the lens was too small to read).
void Draw_Camera(QPainter& p, int index) {
    p.setPen(INK);
    p.setBrush(QColor(90, 90, 100));
    p.drawRect(0, 4, 15, 11);
    p.drawRect(4, 2, 6, 2);
    // Slots count from 0 but are labelled from 1, so index 0 shows "1".
    Text(p, QRect(0, 4, 16, 12), QString::number(index + 1), 10, Qt::white);
}

} // namespace

// Entry point for every strip, also used by Make_Bar for the buttons. The name is matched exactly,
// including case; an unknown name draws nothing and so gives an icon without a picture.
QIcon Toolbar_Picture(std::string_view strip, int index) {
    return Toolbar_Icon([strip, index](QPainter& p) {
        if (strip == "File")
            Draw_File(p, index);
        else if (strip == "View")
            Draw_View(p, index);
        else if (strip == "Display")
            Draw_Display(p, index);
        else if (strip == "Panel")
            Draw_Panel(p, index);
        else if (strip == "Camera")
            Draw_Camera(p, index);
        else if (strip == "Export")
            Draw_Export(p, index);
    });
}
