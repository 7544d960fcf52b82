/*
 * Shows five constants beside a drawn picture and stores them in the working record's Popup_Table
 * in one go. The constructor fills each field from the table and remembers the text it then shows.
 * accept() checks the fields in order against those texts and gathers the numbers locally, so a
 * refusal leaves both the record and the dialog as they were. Ending by OK, Cancel or Esc passes
 * through done(), which clears the status line first.
 */
#include "ui/process/friction_comp_popup.h"

#include "base/message_box.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "model/shell/typed_number.h"
#include "platform/hooks.h"
#include "ui/common/dialog_columns.h"
#include "ui/common/typed_field_refusal.h"
#include "ui/process/forming_page_common.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <algorithm>
#include <iterator>
#include <string>

namespace {

// A W of 0 or less counts as not set and gives the default width.
int Friction_Comp_Popup_Unit_W() {
    return Dialog_Placement.W > 0 ? Dialog_Placement.W : DIALOG_CELL_WIDTH_DEFAULT;
}
int Friction_Comp_Popup_Unit_H() { return Menu_Height > 0 ? Menu_Height : 21; }

QPushButton* Button(QWidget* parent, const char* english, const char* korean) {
    auto* b = new QPushButton(Forming_Own_Text(english, korean), parent);
    b->setFixedSize(Friction_Comp_Popup_Unit_W(), Friction_Comp_Popup_Unit_H());
    // A push button in a dialog is auto-default by itself and would take Enter over while it has
    // the focus; with this off, Enter stays with the button made default.
    b->setAutoDefault(false);
    return b;
}

// Only the sign of the x difference turns the head, so this suits horizontal arrows. From (75, 70)
// to (42, 70), s is -1 and the head runs from its tip at x = 42 back to x = 48, between y = 67 and
// 73.
void Friction_Comp_Popup_Arrow(QPainter& p, QPointF from, QPointF to) {
    p.drawLine(from, to);
    const double s = to.x() > from.x() ? 1 : -1;
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to + QPointF(-6 * s, -3));
    head.lineTo(to + QPointF(-6 * s, 3));
    head.closeSubpath();
    p.fillPath(head, p.pen().color());
}

} // namespace

QPixmap Friction_Comp_Picture() {
    QPixmap picture(150, 140);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // Upper and lower die, the workpiece between them flowing outwards.
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(190, 190, 190));
    p.drawRect(QRectF(10, 12, 130, 28));
    p.drawRect(QRectF(10, 100, 130, 28));
    p.setBrush(QColor(120, 170, 230));
    p.drawRect(QRectF(35, 40, 80, 60));
    p.setBrush(Qt::NoBrush);
    // Flow of the material (black) and the friction against it on both contact faces (red).
    p.setPen(QPen(Qt::black, 1.5));
    Friction_Comp_Popup_Arrow(p, QPointF(75, 70), QPointF(108, 70));
    Friction_Comp_Popup_Arrow(p, QPointF(75, 70), QPointF(42, 70));
    p.setPen(QPen(QColor(200, 30, 30), 1.5));
    // The workpiece spans y = 40 to 100, so both pairs lie 6 pixels inside its faces. They point
    // inwards, against the flow drawn above.
    for (double y : {46.0, 94.0}) {
        Friction_Comp_Popup_Arrow(p, QPointF(108, y), QPointF(84, y));
        Friction_Comp_Popup_Arrow(p, QPointF(42, y), QPointF(66, y));
    }
    QFont font = p.font();
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QPointF(68, 56), QString(QChar(0x03BC))); // mu
    return picture;
}

Friction_Comp_Popup::Friction_Comp_Popup(Zaveduv& working, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      working_(working) {
    setObjectName(QStringLiteral("Dialog_Forming_Popup"));
    setModal(true);
    const int W = Friction_Comp_Popup_Unit_W();
    const int H = Friction_Comp_Popup_Unit_H();
    setWindowTitle(Forming_Own_Text("Friction Compensation...", "마찰 보정..."));
    picture_ = new QLabel(this);
    picture_->setPixmap(Friction_Comp_Picture());
    picture_->setFixedSize(150, 140);
    group_ = new QGroupBox(Forming_Own_Text("Constant for Friction Compensation", "마찰 보정 상수"), this);
    auto* rows = new QGridLayout(group_);
    rows->setContentsMargins(5, 5, 5, 5);
    rows->setVerticalSpacing(0);
    for (int k = 0; k < FRICTION_COMP_CONSTANTS; ++k) {
        labels_[k] = new QLabel(QStringLiteral(" C%1").arg(k + 1), group_);
        labels_[k]->setFixedHeight(H);
        edits_[k] = new QLineEdit(group_);
        edits_[k]->setFixedSize(2 * W - 5, H);
        Forming_Set_Real(edits_[k], working_.Popup_Table[k]);
        // A number longer than the field then shows its leading digits, not its end.
        edits_[k]->setCursorPosition(0);
        // Read back from the field after it was set, so that accept() compares against exactly
        // what the user saw.
        shown_[k] = edits_[k]->text();
        rows->addWidget(labels_[k], k, 0);
        rows->addWidget(edits_[k], k, 1);
    }
    // The empty row below the fields takes the spare height and keeps the five together at the
    // top.
    rows->setRowStretch(FRICTION_COMP_CONSTANTS, 1);
    rows->setColumnStretch(0, 1);
    ok_ = Button(this, "&OK", "확인(&O)");
    ok_->setDefault(true);
    cancel_ = Button(this, "&Cancel", "취소(&C)");

    auto* side = new QVBoxLayout;
    side->setContentsMargins(0, 10, 0, 0);
    side->addWidget(picture_);
    side->addStretch(1);
    Columns_Over_Buttons(this, side, group_, ok_, cancel_);

    connect(ok_, &QPushButton::clicked, this, &Friction_Comp_Popup::accept);
    connect(cancel_, &QPushButton::clicked, this, &Friction_Comp_Popup::reject);
    resize(Forming_Client_Size());
}

void Friction_Comp_Popup::accept() {
    // Kept apart from the record: if C4 is refused after C1 to C3 have passed, Popup_Table still
    // holds its old values.
    double typed[FRICTION_COMP_CONSTANTS] = {};
    for (int k = 0; k < FRICTION_COMP_CONSTANTS; ++k) {
        const QString text = edits_[k]->text();
        // Only a truly empty field is caught here; one holding just blanks goes on to the number
        // reader.
        if (text.isEmpty()) {
            MsgBox_Set_Text(
                MsgBox.Text,
                Forming_Text("Enter C%1 Value...!", "C%1 값을 입력하십시오...!").arg(k + 1).toStdString());
            MsgBox.Style = MB_TASKMODAL | MB_ICONERROR;
            Show_Message_Box(MsgBox);
            return;
        }
        // A field as it was shown keeps its constant; a typed one must be a number.
        const QByteArray name = Typed_Field_Name(edits_[k]).toUtf8();
        const Typed_Number v =
            Typed_Number_Read(text.toStdString(), shown_[k].toStdString(), working_.Popup_Table[k],
                              {name.toStdString(), Typed_Any()}, Language_Index);
        if (!v) {
            Typed_Field_Refuse(edits_[k], v.Refusal);
            return;
        }
        typed[k] = v.Value;
    }
    // Reached only when all five have passed. Elements of the table after the first five are left
    // alone.
    std::copy(std::begin(typed), std::end(typed), working_.Popup_Table);
    done(1);
}

// Both accept() above and QDialog's own reject() end here, so the status line is cleared in one
// place.
void Friction_Comp_Popup::done(int result) {
    Set_Status_Text("");
    QDialog::done(result);
}
