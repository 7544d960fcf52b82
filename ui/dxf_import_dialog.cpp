/*
 * Takes a DXF file from opening to a modal dialog. DXF_Import_File opens the drawing, builds the
 * profiles under Run_Operation and makes the dialog only when both steps succeed. The dialog links
 * its window and tool bar through callbacks and points the shared repaint sink at the window for
 * as long as it lives.
 */
#include "ui/dxf_import_dialog.h"

#include "base/message_box.h"
#include "files/dxf_open.h"
#include "gl/gl_scene_least.h"
#include "model/dxf_import.h"
#include "model/dxf_module.h"
#include "model/dxf_profile_ids.h"
#include "model/dxf_profile_stage.h"
#include "model/program_texts.h"
#include "model/shell_settings.h"
#include "platform/fatal.h"
#include "platform/hooks.h"
#include "ui/dxf_toolbar.h"
#include "ui/dxf_window.h"

#include <QApplication>
#include <QPushButton>
#include <QResizeEvent>

namespace {

// Margins of the DXF window in the dialog's client area; the tool bar strip places itself.
constexpr int MARGIN_SIDE = 5;
constexpr int MARGIN_TOP = 31;
constexpr int MARGIN_BOTTOM = 30;

// The enumerators index the rows of TEXTS, so both must keep the same order.
enum Import_Text { CAPTION, OK, CANCEL };

// English, simplified Chinese, traditional Chinese, Japanese, Korean.
const char* const TEXTS[3][5] = {
    {"DXF Import", "DXF 导入", "DXF 匯入", "DXF インポート", "DXF 가져오기"},
    {"OK", "确定", "確定", "OK", "확인"},
    {"Cancel", "取消", "取消", "キャンセル", "취소"},
};

// Language_Index 2 to 5 selects columns 1 to 4, so 4 gives column 3, Japanese; other values fall
// back to English.
QString Text(Import_Text id) {
    int column = 0;
    switch (Language_Index) {
    case 2:
        column = 1;
        break;
    case 3:
        column = 2;
        break;
    case 4:
        column = 3;
        break;
    case 5:
        column = 4;
        break;
    default:
        break;
    }
    return QString::fromUtf8(TEXTS[id][column]);
}

} // namespace

DXF_Import_Dialog::DXF_Import_Dialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(Text(CAPTION));
    resize(800, 600);
    window_ = new DXF_Window(this);
    auto* toolbar = new DXF_Toolbar(this);
    strip_ = toolbar;
    connect(toolbar, &DXF_Toolbar::Zoom_Extents, this, [](std::int32_t id) { DXF_View_Zoom(id, 2); });
    // Ctrl+E and Ctrl+F in the window reach the tool bar as a posted command.
    window_->Set_Command_Sink([toolbar](int command) { toolbar->Post_Command(command); });
    ok_ = new QPushButton(Text(OK), this);
    cancel_ = new QPushButton(Text(CANCEL), this);
    ok_->setDefault(true);
    // QDialog::accept is virtual, so the click reaches the override below and its stage work.
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    DXF_Set_Repaint_Sink([this](std::int32_t) { window_->repaint(); });
    Place();
}

// The sink must be emptied before the base destructor deletes window_, or its lambda would call a
// dead widget.
DXF_Import_Dialog::~DXF_Import_Dialog() { DXF_Set_Repaint_Sink({}); }

void DXF_Import_Dialog::Place() {
    const int w = width(), h = height();
    window_->setGeometry(MARGIN_SIDE, MARGIN_TOP, std::max(0, w - 2 * MARGIN_SIDE),
                         std::max(0, h - MARGIN_TOP - MARGIN_BOTTOM));
    // In an 800 x 600 dialog the buttons are 24 high at y 573, Cancel at x 715 and OK at x 629, 6
    // pixels apart.
    const int bh = MARGIN_BOTTOM - 6;
    const int bw = 80;
    cancel_->setGeometry(w - MARGIN_SIDE - bw, h - MARGIN_BOTTOM + 3, bw, bh);
    ok_->setGeometry(w - MARGIN_SIDE - 2 * bw - 6, h - MARGIN_BOTTOM + 3, bw, bh);
}

void DXF_Import_Dialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Place();
}

void DXF_Import_Dialog::accept() {
    Profile_Assign_Stages();
    // The base call hides the dialog, so the message appears after it has left the screen.
    QDialog::accept();
    Hook_Message_Box(Program_Text(TEXT_IMPORT_NOT_AVAILABLE, "DXF profiles"), MsgBox_Text_Of(MsgBox.Caption),
                     MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}

bool DXF_Import_File(std::string_view path) {
    if (!Open_DXF_File(path, "R")) return false;
    const bool built = Run_Operation(
        [](const Fatal_Stop_Error& e) {
            Hook_Message_Box(e.what(), MsgBox_Text_Of(MsgBox.Caption), MB_OK | MB_ICONERROR | MB_TASKMODAL);
        },
        [] { DXF_Import_Profiles(); });
    if (!built) {
        DXF_Free(DXF);
        return false;
    }
    DXF_Import_Dialog dialog(QApplication::activeWindow());
    // The result is not needed: accept has already done the work of OK.
    dialog.exec();
    return false;
}
