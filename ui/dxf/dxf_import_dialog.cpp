#include "ui/dxf/dxf_import_dialog.h"

#include "base/message_box.h"
#include "files/workspace_import.h"
#include "gl/gl_scene_least.h"
#include "model/dxf/drawing_bodies.h"
#include "model/dxf/dxf_import.h"
#include "model/dxf/dxf_import_accept.h"
#include "model/dxf/dxf_module.h"
#include "model/dxf/dxf_profile_ids.h"
#include "model/records/workspace_rows.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "platform/fatal.h"
#include "platform/hooks.h"
#include "ui/dxf/dxf_toolbar.h"
#include "ui/dxf/dxf_window.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>

namespace {

// Margins of the DXF window in the dialog's client area; the tool bar strip places itself.
constexpr int MARGIN_SIDE = 5;
constexpr int MARGIN_TOP = 31;
constexpr int MARGIN_BOTTOM = 30;
// The layout's control size and inset.
constexpr int CONTROL_W = 70;
constexpr int CONTROL_H = 20;
constexpr int INSET = 5;

enum Import_Text { DXF_IMPORT_DIALOG_CAPTION, OPEN_COUNT, OK, CANCEL, ID_ZERO_HINT };

// Per text: the resource's (language 1 leaves it), then English, simplified Chinese, traditional
// Chinese, Japanese and Korean. The dialog's own controls read in English in Chinese and Japanese (a
// null entry stands for the English text).
struct Dxf_Import_Dialog_Row {
    const char* Resource;
    const char* Text[5];
};
const Dxf_Import_Dialog_Row DXF_IMPORT_DIALOG_TEXTS[5] = {
    {"DXF Import...", {"DXF Import...", nullptr, nullptr, nullptr, "DXF 불러오기"}},
    {"Open Segments/Arcs", {"Open Segments/Arcs:", nullptr, nullptr, nullptr, "열린 세그먼트/원호:"}},
    {"&OK", {"&OK", nullptr, nullptr, nullptr, "확인(&O)"}},
    {"&Cancel", {"&Cancel", nullptr, nullptr, nullptr, "취소(&C)"}},
    // The frame's status line while the dialog is open: the profile numbered 0 becomes the workpiece
    // and the reference of the placement when the drawing is made into a process.
    {"ID 0 is the workpiece: click the workpiece first, then the dies.",
     {"ID 0 is the workpiece: click the workpiece first, then the dies.",
      "ID 0 为工件：请先单击工件，再单击模具。", "ID 0 為工件：請先點選工件，再點選模具。",
      "ID 0 が素材になります：先に素材を、次に金型をクリックしてください。",
      "ID 0이 소재가 됩니다: 먼저 소재를, 다음에 금형을 클릭하십시오."}},
};

// The dialog that is open, whose drawing the core's repaint requests reach.
QPointer<DXF_Import_Dialog> dxf_import_dialog_open_dialog;

QString Dxf_Import_Dialog_Text(Import_Text id) {
    const Dxf_Import_Dialog_Row& row = DXF_IMPORT_DIALOG_TEXTS[id];
    const std::string_view text =
        Language_Index == 1 ? row.Resource : Language_Text(row.Text, Language_Index);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The width a push button's text needs, with a little room on either side.
int Dxf_Import_Button_Text_Width(const QPushButton* button) {
    QString text = button->text();
    text.remove(QLatin1Char('&'));
    return button->fontMetrics().horizontalAdvance(text) + 8;
}

} // namespace

QSize DXF_Import_Dialog_Size(int frame_w, int frame_h, int b) {
    return QSize(std::max(frame_w - 3 * b, 8 * b), std::max(frame_h - 4 * b, 6 * b));
}

DXF_Import_Dialog::DXF_Import_Dialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(Dxf_Import_Dialog_Text(DXF_IMPORT_DIALOG_CAPTION));
    const int b = Dialog_Placement.W > 0 ? Dialog_Placement.W : DIALOG_CELL_WIDTH_DEFAULT;
    const QWidget* frame = parent != nullptr ? parent->window() : nullptr;
    if (frame != nullptr) {
        const QRect f = frame->geometry();
        const QSize size = DXF_Import_Dialog_Size(f.width(), f.height(), b);
        resize(size);
        move(f.left() + f.width() / 2 - size.width() / 2, f.top() + f.height() / 2 - size.height() / 2);
    } else {
        resize(DXF_Import_Dialog_Size(0, 0, b));
    }
    window_ = new DXF_Window(this);
    auto* toolbar = new DXF_Toolbar(this);
    strip_ = toolbar;
    connect(toolbar, &DXF_Toolbar::Zoom_Extents, this, [](std::int32_t id) { DXF_View_Zoom(id, 2); });
    // Ctrl+E and Ctrl+F in the window reach the tool bar as a posted command.
    window_->Set_Command_Sink([toolbar](int command) { toolbar->Post_Command(command); });
    label_ = new QLabel(Dxf_Import_Dialog_Text(OPEN_COUNT), this);
    count_ = new QLabel(QString::number(DXF_Import_Open_Entities()), this);
    ok_ = new QPushButton(Dxf_Import_Dialog_Text(OK), this);
    cancel_ = new QPushButton(Dxf_Import_Dialog_Text(CANCEL), this);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    dxf_import_dialog_open_dialog = this;
    Place();
    Set_Status_Text(Dxf_Import_Dialog_Text(ID_ZERO_HINT).toStdString());
}

DXF_Import_Dialog::~DXF_Import_Dialog() = default;

void DXF_Import_Dialog::Place() {
    const int w = width(), h = height();
    window_->setGeometry(MARGIN_SIDE, MARGIN_TOP, std::max(0, w - 2 * MARGIN_SIDE),
                         std::max(0, h - MARGIN_TOP - MARGIN_BOTTOM));
    const int left = INSET, top = INSET, right = w - INSET, bottom = h - INSET;
    // The layout's sizes, widened where a translated text would not fit them.
    const int label_w = std::max(2 * CONTROL_W, label_->sizeHint().width());
    const int button_w =
        std::max({CONTROL_W, Dxf_Import_Button_Text_Width(ok_), Dxf_Import_Button_Text_Width(cancel_)});
    label_->setGeometry(left, top, label_w, CONTROL_H);
    count_->setGeometry(left + label_w, top, CONTROL_W, CONTROL_H);
    ok_->setGeometry(right - 2 * button_w - 5, bottom - CONTROL_H, button_w, CONTROL_H);
    cancel_->setGeometry(right - button_w, bottom - CONTROL_H, button_w, CONTROL_H);
}

void DXF_Import_Dialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Place();
}

void DXF_Import_Dialog::accept() {
    std::int32_t status = 0;
    Run_Operation(
        [](const Fatal_Stop_Error& e) {
            Hook_Message_Box(e.what(), MsgBox_Text_Of(MsgBox.Caption), MB_OK | MB_ICONERROR | MB_TASKMODAL);
        },
        [&] { DXF_Import_Accept(status, file_name_); });
    done(status > 0 ? QDialog::Accepted : QDialog::Rejected);
}

void DXF_Import_Dialog::done(int result) {
    Set_Status_Text(std::string());
    QDialog::done(result);
    // The workspace row remembered before the import is selected again.
    WSP_List_Reselect();
}

int DXF_Import_Dialog_Run(std::string_view file_name) {
    DXF_Import_Dialog dialog(QApplication::activeWindow());
    dialog.Set_File_Name(file_name);
    return dialog.exec() == QDialog::Accepted ? 1 : 0;
}

void DXF_Import_Dialog_Install() {
    Install_DXF_Import_Dialog(DXF_Import_Dialog_Run);
    DXF_Set_Repaint_Sink([](std::int32_t) {
        if (dxf_import_dialog_open_dialog) dxf_import_dialog_open_dialog->Window()->repaint();
    });
}

bool DXF_Import_File(std::string_view path) { return Import_DXF_File(path); }
