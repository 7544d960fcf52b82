/*
 * Builds the button strip of the import dialog, paints its icons and turns each command into a
 * change of shared state. Command() is the meeting point: clicks call it directly and posted
 * commands reach it from the event loop. It sets the DXF tool mode, which the DXF window reads at
 * the next click, or the mouse word Select.Mouse, which view drags follow. The living tool bar is
 * known both by a guarded pointer and by its key in DXF.Toolbar, and the two must agree.
 */
#include "ui/dxf/dxf_toolbar.h"

#include "mesh/model_record.h"
#include "model/dxf/dxf_module.h"
#include "model/dxf/dxf_profile_ids.h"
#include "model/dxf/dxf_profile_stage.h"
#include "model/shell/interaction_state.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "platform/qt/toolbar_pictures.h"
#include "platform/toolbar_buttons.h"
#include "ui/dxf/offset_dialog.h"

#include <QAction>
#include <QEvent>
#include <QLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// The guarded pointer turns null when the widget is destroyed, so the offset sink can test it at
// any time.
QPointer<DXF_Toolbar> current_toolbar;

struct Button_Entry {
    std::int32_t Id;
    std::int32_t Picture;
    const char* Tip[5]; // English, simplified Chinese, traditional Chinese, Japanese, Korean
};

// The buttons in order; picture k is image k of the strip. The view buttons' tips are those of the
// frame's view tool bar.
constexpr Button_Entry BUTTONS[] = {
    {DXF_TOOL_SET_ID_FROM_0,
     0,
     {"Set ID from 0", "ID从0开始设定", "ID從0開始設定", "IDを0から設定", "ID를 0부터 설정"}},
    {DXF_TOOL_SET_ID_FROM_1,
     1,
     {"Set ID from 1", "ID从1开始设定", "ID從1開始設定", "IDを1から設定", "ID를 1부터 설정"}},
    {DXF_TOOL_MIRROR_ID,
     2,
     {"Mirror ID", "ID逆序排列", "ID逆序排列", "IDを逆順に並べ替え", "ID를 역순으로 정렬"}},
    {DXF_TOOL_DELETE_ID, 3, {"Delete ID", "删除ID", "刪除ID", "ID削除", "ID 삭제"}},
    {DXF_TOOL_OFFSET, 4, {"Offset", "偏移", "偏移", "オフセット", "옵셋"}},
    {DXF_TOOL_ZOOM_WINDOW, 5, {"Zoom Window", "窗口放大", "窗口放大", "拡大 （ウィンドウ）", "윈도우 확대"}},
    {DXF_TOOL_ZOOM_DYNAMIC,
     6,
     {"Zoom Dynamic", "动态显示缩放", "動態顯示縮放", "拡大 （ダイナミック）", "동적 확대"}},
    {DXF_TOOL_ZOOM_EXTENTS, 7, {"Zoom Extents", "完全显示", "完全顯示", "拡大 (全領域)", "전체 보기"}},
    {DXF_TOOL_PAN, 8, {"Pan", "移动", "移動", "移動", "이동"}},
};

// The twelve entries of the tool bar: separator, four identifier buttons, offset, separator, four
// view buttons, separator.
Toolbar_Handle Build_Buttons() {
    const Toolbar_Handle bar = Toolbar_Create();
    const Toolbar_Button separator{0, 0, BUTTON_INDETERMINATE, BUTTON_STYLE_SEPARATOR};
    Toolbar_Add_Button(bar, separator);
    for (const Button_Entry& b : BUTTONS) {
        Toolbar_Add_Button(bar, Toolbar_Button{b.Id, b.Picture, BUTTON_ENABLED, BUTTON_STYLE_PLAIN});
        // The separator is tied to the offset identifier, not to a count, so it stays behind that
        // button if rows are added before it.
        if (b.Id == DXF_TOOL_OFFSET) Toolbar_Add_Button(bar, separator);
    }
    Toolbar_Add_Button(bar, separator);
    return bar;
}

// ---- Pictures, 16 x 16 ----

const QColor DXF_TOOLBAR_INK(40, 40, 48);
const QColor BLUE(52, 101, 164);
const QColor PALE(220, 232, 246);
const QColor GREEN(78, 154, 6);
const QColor RED(204, 0, 0);

void Digit_Tag(QPainter& p, const QString& text) {
    p.setPen(QPen(BLUE, 1));
    p.setBrush(PALE);
    // The half-pixel corner puts the one-pixel outline on whole pixels: 1.5 to 14.5 covers pixels
    // 1 to 14 of the 16.
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
    QFont f = p.font();
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.setPen(BLUE);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, text);
}

// The index is the Picture value of the button table, so a new button needs a case here as well;
// an unknown index draws nothing.
void Draw_Picture(QPainter& p, int index) {
    switch (index) {
    case 0: // Set ID from 0
        Digit_Tag(p, QStringLiteral("0"));
        break;
    case 1: // Set ID from 1
        Digit_Tag(p, QStringLiteral("1"));
        break;
    case 2: { // Mirror ID: two profiles and a double arrow
        p.setPen(QPen(BLUE, 1));
        p.setBrush(PALE);
        p.drawRect(QRectF(1.5, 8.5, 5, 6));
        p.drawRect(QRectF(9.5, 8.5, 5, 6));
        Picture_Arrow(p, QPointF(8, 4), QPointF(15, 4), GREEN);
        Picture_Arrow(p, QPointF(8, 4), QPointF(1, 4), GREEN);
    } break;
    case 3: // Delete ID: a profile crossed out
        p.setPen(QPen(BLUE, 1));
        p.setBrush(PALE);
        p.drawRect(QRectF(2.5, 2.5, 11, 11));
        p.setPen(QPen(RED, 2));
        p.drawLine(QPointF(3, 3), QPointF(13, 13));
        p.drawLine(QPointF(13, 3), QPointF(3, 13));
        break;
    case 4: // Offset: a profile and its copy moved along x
        p.setPen(QPen(DXF_TOOLBAR_INK, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(1.5, 3.5, 6, 10));
        p.setPen(QPen(BLUE, 1));
        p.setBrush(PALE);
        p.drawRect(QRectF(8.5, 3.5, 6, 10));
        Picture_Arrow(p, QPointF(2, 8.5), QPointF(10, 8.5), GREEN);
        break;
    case 5: // Zoom Window
        Picture_Magnifier(p, DXF_TOOLBAR_INK);
        p.setPen(QPen(RED, 1, Qt::DashLine));
        p.drawRect(3, 3, 5, 5);
        break;
    case 6: { // Zoom Dynamic
        Picture_Magnifier(p, DXF_TOOLBAR_INK);
        p.setPen(QPen(RED, 1.2));
        p.drawLine(QPointF(4, 6), QPointF(8, 6));
        p.drawLine(QPointF(6, 4), QPointF(6, 8));
    } break;
    case 7: // Zoom Extents: the magnifier over a frame's corners
        Picture_Magnifier(p, DXF_TOOLBAR_INK);
        p.setPen(QPen(RED, 1));
        p.drawLine(3, 3, 5, 3), p.drawLine(3, 3, 3, 5);
        p.drawLine(9, 3, 7, 3), p.drawLine(9, 3, 9, 5);
        p.drawLine(3, 9, 5, 9), p.drawLine(3, 9, 3, 7);
        break;
    case 8: // Pan: four arrows
        Picture_Arrow(p, QPointF(8, 8), QPointF(8, 1), DXF_TOOLBAR_INK);
        Picture_Arrow(p, QPointF(8, 8), QPointF(8, 15), DXF_TOOLBAR_INK);
        Picture_Arrow(p, QPointF(8, 8), QPointF(1, 8), DXF_TOOLBAR_INK);
        Picture_Arrow(p, QPointF(8, 8), QPointF(15, 8), DXF_TOOLBAR_INK);
        break;
    default:
        break;
    }
}

QIcon DXF_Toolbar_Picture(std::int32_t index) {
    // The index is captured by value, so the drawing does not depend on when the icon is painted.
    return Toolbar_Icon([index](QPainter& p) { Draw_Picture(p, index); });
}

// The test looks at the number of records, not at their kind. The DXF window joins the table as
// its last record, which is why Command() passes nMDI as the window to fit.
bool DXF_Window_Exists() { return MDI.nMDI >= 1; }

} // namespace

// The pointer is read at each call, not at installation, so one installation serves every dialog
// opened later.
void DXF_Toolbar_Sinks_Install() {
    // The offset dialog runs over the window of the tool bar that is shown; without one it is not
    // offered.
    DXF_Set_Offset_Dialog_Sink(
        [] { return current_toolbar ? DXF_Offset_Dialog_Run(current_toolbar->window()) : 0; });
}

QString DXF_Toolbar_Tip_Text(std::int32_t id, std::int32_t language) {
    for (const Button_Entry& b : BUTTONS)
        if (b.Id == id) return QString::fromUtf8(b.Tip[Language_Column(language)]);
    return QString();
}

// The button record made by Build_Buttons goes to the base class, and the destructor here gives it
// back.
DXF_Toolbar::DXF_Toolbar(QWidget* import_dialog)
    : Qt_Toolbar(Build_Buttons(), QStringLiteral("DXF"), import_dialog) {
    setObjectName(QStringLiteral("Dialog_Toolbar"));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Nine buttons of 24 pixels and three separators fill the 234 pixels of the strip exactly.
    setContentsMargins(0, 0, 0, 0);
    // Nine buttons take 216 of the 234 pixels and leave 18 for the three separators. Any layout
    // margin or spacing would push the last button over the edge.
    if (QLayout* l = layout()) {
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
    }
    Set_Pictures(DXF_Toolbar_Picture);
    // The language is read when a tip is asked for, not when the tool bar is built.
    Set_Tips([](std::int32_t id) { return DXF_Toolbar_Tip_Text(id, Language_Index); });
    Set_Click([this](std::int32_t id) { Command(id); });

    // The newest tool bar takes over both the pointer and the key.
    current_toolbar = this;
    // The key scheme of the program's window keys: the widget's address.
    DXF.Toolbar = reinterpret_cast<Window_Key>(this);

    // The filter lets the strip follow the dialog's right edge; without a dialog there is nothing
    // to follow.
    if (import_dialog) import_dialog->installEventFilter(this);
    Place();
    show();
}

DXF_Toolbar::~DXF_Toolbar() {
    // A tool bar that was replaced must leave its successor's pointer and key alone. If B was made
    // after A and A goes first, the pointer is B and this block is skipped. The button record
    // belongs to this object and is destroyed in either case.
    if (current_toolbar == this || current_toolbar.isNull()) {
        current_toolbar = nullptr;
        if (DXF.Toolbar == reinterpret_cast<Window_Key>(this)) DXF.Toolbar = 0;
    }
    Toolbar_Destroy(Handle());
}

DXF_Toolbar* DXF_Toolbar::Current() {
    DXF_Toolbar* t = current_toolbar.data();
    // A key that was cleared or taken by another window makes the result null even while the
    // widget lives.
    return t && DXF.Toolbar == reinterpret_cast<Window_Key>(t) ? t : nullptr;
}

void DXF_Toolbar::Place() {
    const QWidget* dialog = parentWidget();
    // QRect::right() is the last pixel inside, hence the 1 added. In a dialog 800 wide it gives
    // 799, so right is 800 and the strip starts at 566. Without a parent the strip starts at 0.
    const int right = dialog ? dialog->contentsRect().right() + 1 : DXF_TOOLBAR_WIDTH;
    const int top = dialog ? dialog->contentsRect().top() : 0;
    setGeometry(right - DXF_TOOLBAR_WIDTH, top + DXF_TOOLBAR_TOP, DXF_TOOLBAR_WIDTH, DXF_TOOLBAR_HEIGHT);
    // Keeps the strip above siblings created after it, such as the dialog's labels.
    raise();
}

bool DXF_Toolbar::eventFilter(QObject* watched, QEvent* event) {
    // The dialog already has its new size when this event arrives. The event is passed on, since
    // the dialog lays out its own parts from it.
    if (watched == parentWidget() && event->type() == QEvent::Resize) Place();
    return Qt_Toolbar::eventFilter(watched, event);
}

void DXF_Toolbar::Post_Command(std::int32_t id) {
    // The tool bar is the timer's context object, so a command still queued when it is destroyed
    // is dropped.
    QTimer::singleShot(0, this, [this, id] { Command(id); });
}

bool DXF_Toolbar::Command(std::int32_t id) {
    const std::int16_t mode = DXF_Tool_Mode_Low();
    // Modes 3 and 4 are the mirrored forms of 1 and 2. The mode is read before the switch because
    // the cases overwrite it, and changing the first identifier must keep the mirroring: in mode
    // 4, "Set ID from 0" leads to mode 3, not 1.
    const bool mirrored = mode == 3 || mode == 4;
    switch (id) {
    case DXF_TOOL_SET_ID_FROM_0:
    case DXF_TOOL_SET_ID_FROM_1: {
        const bool from_zero = id == DXF_TOOL_SET_ID_FROM_0;
        // The existing identifiers are shifted even without a window; the tool mode and the
        // repaint need one.
        Profile_Shift_IDs(from_zero ? 0 : 1);
        if (DXF_Window_Exists()) {
            if (from_zero)
                DXF_Set_Tool_Mode(mirrored ? 3 : 1, 0);
            else
                DXF_Set_Tool_Mode(mirrored ? 4 : 2, 1);
            DXF_Repaint_Window();
        }
    } break;
    case DXF_TOOL_MIRROR_ID:
        // The sort comes first so that the renumbering works on the new order. The tool mode is
        // left as it is.
        Profile_Sort_By_Position();
        Profile_Renumber();
        DXF_Repaint_Window();
        break;
    case DXF_TOOL_DELETE_ID:
    case DXF_TOOL_OFFSET:
        if (DXF_Window_Exists()) {
            // This arms the tool and changes no profile yet. The next click in the window does the
            // work, through DXF_Window::Click_At, which tests for the same 5 and 6.
            DXF_Set_Tool_Mode(id == DXF_TOOL_DELETE_ID ? 5 : 6, 0);
            DXF_Repaint_Window();
        }
        break;
    // The view tools set the windows' mouse tool word (View_Mouse_Mode, kept as Select.Mouse): the drag
    // in the low half, the mouse mode in the high half.
    case DXF_TOOL_ZOOM_WINDOW:
        // Choosing a drag tool changes nothing in the picture, so these three cases ask for no
        // repaint. The profile tool mode stays set beside it.
        Select.Mouse = Model_Word(-2, 2);
        break;
    case DXF_TOOL_ZOOM_DYNAMIC:
        Select.Mouse = Model_Word(-4, 4);
        break;
    case DXF_TOOL_PAN:
        Select.Mouse = Model_Word(-1, 1);
        break;
    case DXF_TOOL_ZOOM_EXTENTS:
        if (DXF_Window_Exists()) {
            // The signal runs the host's slot before it returns, so the view is already fitted
            // when the repaint follows.
            emit Zoom_Extents(MDI.nMDI);
            DXF_Repaint_Window();
        }
        break;
    default:
        // An unknown identifier leaves without Command_Done. A known one emits it even when no
        // window was there to act on.
        return false;
    }
    emit Command_Done(id);
    return true;
}
