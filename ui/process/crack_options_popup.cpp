/*
 * Edits the crack bonding and smoothing settings of a working record that the caller owns. Fill
 * clamps the stored codes and shows them, and Bonding_Changed writes its choice at once and
 * enables or greys the rows below. The other fields wait for accept, which reads both angles
 * before it stores anything. The angle texts remembered by Fill let accept tell an untouched field
 * from an edited one.
 */
#include "ui/process/crack_options_popup.h"

#include "base/message_box.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "model/shell/typed_number.h"
#include "platform/hooks.h"
#include "ui/common/dialog_columns.h"
#include "ui/common/typed_field_refusal.h"
#include "ui/process/forming_page_common.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <charconv>
#include <string>

namespace {

// Both units fall back to a default while the shell's measure is still 0 or negative, so the fixed
// sizes built from them never collapse.
int Crack_Options_Popup_Unit_W() {
    return Dialog_Placement.W > 0 ? Dialog_Placement.W : DIALOG_CELL_WIDTH_DEFAULT;
}
int Crack_Options_Popup_Unit_H() { return Menu_Height > 0 ? Menu_Height : 21; }

// One refusal: a task-modal error box through the shared request.
void Refuse(const QString& text) {
    MsgBox_Set_Text(MsgBox.Text, text.toStdString());
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONERROR);
    Show_Message_Box(MsgBox);
}

QLabel* Row_Label(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setMinimumHeight(Crack_Options_Popup_Unit_H());
    return label;
}

} // namespace

Crack_Options_Popup::Crack_Options_Popup(Zaveduv& working, QWidget* parent)
    : QDialog(parent), working_(working) {
    const int w = Crack_Options_Popup_Unit_W();
    const int h = Crack_Options_Popup_Unit_H();
    setWindowTitle(Forming_Own_Text("Advanced Crack Options...", "크랙설정..."));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSizeGripEnabled(false);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(5, 5, 5, 5);
    page->setSpacing(5);

    bonding_ = new QComboBox(this);
    bonding_->addItem(Forming_Own_Text("NONE", "없음"));
    bonding_->addItem(Forming_Own_Text("Cracked Section Bonding / Smoothing", "균열 단면 접합 / 평활화"));
    bonding_->setFixedSize(4 * w, h);
    auto* top = new QHBoxLayout;
    top->addStretch(1);
    top->addWidget(bonding_);
    page->addLayout(top);

    // The doubled ampersand shows as a single one, because a group box title takes a lone & as a
    // shortcut mark; the combo box items further down show theirs as written.
    group_ = new QGroupBox(
        Forming_Own_Text("Remaining Part && Bonding / Smoothing", "잔류 부분 && 접합 / 평활화"), this);
    auto* g = new QGridLayout(group_);
    g->setContentsMargins(5, 5, 5, 5);
    g->setVerticalSpacing(2);
    g->setHorizontalSpacing(3);
    g->setColumnStretch(0, 1);
    g->addWidget(Row_Label(Forming_Own_Text(" Remaining Part", " 잔류 부분"), group_), 0, 0);
    remaining_ = new QComboBox(group_);
    remaining_->addItem(Forming_Own_Text("Right Part", "오른쪽 부분"));
    remaining_->addItem(Forming_Own_Text("Left Part", "왼쪽 부분"));
    remaining_->addItem(Forming_Own_Text("Top Part", "위쪽 부분"));
    remaining_->addItem(Forming_Own_Text("Bottom Part", "아래쪽 부분"));
    remaining_->setFixedSize(4 * w - 5, h);
    g->addWidget(remaining_, 0, 1, 1, 2);
    g->addWidget(Row_Label(Forming_Own_Text(" Bonding / Smoothing", " 접합 / 평활화"), group_), 1, 0);
    mode_ = new QComboBox(group_);
    mode_->addItem(Forming_Own_Text("NONE", "없음"));
    mode_->addItem(Forming_Own_Text("Bonding", "접합"));
    mode_->addItem(Forming_Own_Text("Bonding & Kill Elements", "접합 & 요소 제거"));
    mode_->addItem(Forming_Own_Text("Bonding & Kill Elements & Smoothing", "접합 & 요소 제거 & 평활화"));
    mode_->setFixedSize(4 * w - 5, h);
    g->addWidget(mode_, 1, 1, 1, 2);
    const QString degree = QString::fromUtf8("°");
    g->addWidget(Row_Label(Forming_Own_Text(" Bonding Angle", " 접합 각도"), group_), 2, 0);
    bonding_angle_ = new QLineEdit(group_);
    bonding_angle_->setFixedSize(3 * w, h);
    g->addWidget(bonding_angle_, 2, 1);
    bonding_unit_ = new QComboBox(group_);
    bonding_unit_->addItem(degree);
    bonding_unit_->setFixedSize(w - 5, h);
    g->addWidget(bonding_unit_, 2, 2);
    g->addWidget(Row_Label(Forming_Own_Text(" Smoothing Angle", " 평활화 각도"), group_), 3, 0);
    smoothing_angle_ = new QLineEdit(group_);
    smoothing_angle_->setFixedSize(3 * w, h);
    g->addWidget(smoothing_angle_, 3, 1);
    smoothing_unit_ = new QComboBox(group_);
    smoothing_unit_->addItem(degree);
    smoothing_unit_->setFixedSize(w - 5, h);
    g->addWidget(smoothing_unit_, 3, 2);
    // The empty row 4 takes the spare height and keeps the four setting rows together at the top.
    g->setRowStretch(4, 1);
    page->addWidget(group_, 1);

    ok_ = new QPushButton(Forming_Own_Text("&OK", "확인(&O)"), this);
    cancel_ = new QPushButton(Forming_Own_Text("&Cancel", "취소(&C)"), this);
    ok_->setDefault(true);
    ok_->setFixedSize(w, h);
    cancel_->setFixedSize(w, h);
    page->addLayout(Touching_Buttons(ok_, cancel_));

    connect(ok_, &QPushButton::clicked, this, &Crack_Options_Popup::accept);
    connect(cancel_, &QPushButton::clicked, this, &Crack_Options_Popup::reject);
    // finished comes after accept and reject alike, so the status text is cleared whichever way
    // the dialog ends.
    connect(this, &QDialog::finished, this, [] { Set_Status_Text(std::string()); });

    resize(Forming_Client_Size());
    Fill();
    // Connected after Fill, which calls Bonding_Changed itself; connected earlier, a stored 1
    // would run it twice.
    connect(bonding_, &QComboBox::currentIndexChanged, this, &Crack_Options_Popup::Bonding_Changed);
}

// Codes out of range are clamped into their lists' ranges, and the clamped values written back.
void Crack_Options_Popup::Fill() {
    working_.Crack_Popup_Bonding = std::clamp(working_.Crack_Popup_Bonding, 0, 1);
    // This code counts from 1 and the list from 0: a stored 3 selects row 2, Top Part, while a
    // stored 0 becomes 1 and a stored 7 becomes 4.
    working_.Crack_Popup_Remaining_Part = std::clamp(working_.Crack_Popup_Remaining_Part, 1, 4);
    working_.Crack_Popup_Bonding_Mode = std::clamp(working_.Crack_Popup_Bonding_Mode, 0, 3);
    bonding_->setCurrentIndex(working_.Crack_Popup_Bonding);
    remaining_->setCurrentIndex(working_.Crack_Popup_Remaining_Part - 1);
    mode_->setCurrentIndex(working_.Crack_Popup_Bonding_Mode);
    bonding_unit_->setCurrentIndex(0);
    smoothing_unit_->setCurrentIndex(0);
    // Called directly so that the rows are greyed or enabled even when the list already stood on
    // the right row and no change came.
    Bonding_Changed(bonding_->currentIndex());
    Forming_Set_Real(bonding_angle_, working_.Crack_Popup_Bonding_Angle);
    Forming_Set_Real(smoothing_angle_, working_.Crack_Popup_Smoothing_Angle);
    // Read back from the fields after formatting, so accept compares against exactly the text the
    // user saw.
    bonding_shown_ = bonding_angle_->text();
    smoothing_shown_ = smoothing_angle_->text();
}

// Without bonding and smoothing the rows below have nothing to set.
void Crack_Options_Popup::Bonding_Changed(int row) {
    working_.Crack_Popup_Bonding = row;
    const bool on = row != 0;
    // The casts give the braced list one common element type; with mixed widget pointers it could
    // not be deduced.
    for (QWidget* control : {static_cast<QWidget*>(remaining_), static_cast<QWidget*>(mode_),
                             static_cast<QWidget*>(bonding_angle_), static_cast<QWidget*>(smoothing_angle_),
                             static_cast<QWidget*>(bonding_unit_), static_cast<QWidget*>(smoothing_unit_)})
        control->setEnabled(on);
}

// Both angle fields are checked, enabled or not, before anything is stored: an empty one with its own
// message, one that is no number (blanks included) with the reader's message naming it. A field left
// as it showed keeps its angle exactly.
void Crack_Options_Popup::accept() {
    // Local copies, starting from the stored angles: a refusal of the second field leaves the
    // record without the first one's new value.
    double angles[2] = {working_.Crack_Popup_Bonding_Angle, working_.Crack_Popup_Smoothing_Angle};
    QLineEdit* fields[2] = {bonding_angle_, smoothing_angle_};
    const QString shown[2] = {bonding_shown_, smoothing_shown_};
    const QString empty[2] = {Forming_Text("Enter Bonding Angle...!", "접합 각도를 입력하십시오...!"),
                              Forming_Text("Enter Smoothing Angle...!", "평활화 각도를 입력하십시오...!")};
    // Stops at the first field refused, so the user sees one message at a time, Bonding Angle
    // before Smoothing Angle.
    for (int k = 0; k < 2; ++k) {
        const QString text = fields[k]->text();
        if (text.isEmpty()) {
            Refuse(empty[k]);
            Typed_Field_Focus(fields[k]);
            return;
        }
        const QByteArray name = Typed_Field_Name(fields[k]).toUtf8();
        // The shown text and the stored angle go in together to protect digits the field does not
        // display: were 30.123456 shown as 30.12, reading the text alone would store 30.12.
        const Typed_Number v = Typed_Number_Read(text.toStdString(), shown[k].toStdString(), angles[k],
                                                 {name.toStdString(), Typed_Any()}, Language_Index);
        if (!v) {
            Typed_Field_Refuse(fields[k], v.Refusal);
            return;
        }
        angles[k] = v.Value;
    }
    // Reached only when both angles were read, so the settings are stored together. The list row
    // goes back to the code counted from 1: row 0 is stored as 1.
    working_.Crack_Popup_Bonding = bonding_->currentIndex();
    working_.Crack_Popup_Bonding_Mode = mode_->currentIndex();
    working_.Crack_Popup_Remaining_Part = remaining_->currentIndex() + 1;
    working_.Crack_Popup_Bonding_Angle = angles[0];
    working_.Crack_Popup_Smoothing_Angle = angles[1];
    // The base version closes the dialog with the accepted result and is called last, when the
    // record is complete for the caller.
    QDialog::accept();
}
