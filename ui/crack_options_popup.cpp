/*
 * Edits the crack bonding and smoothing settings of a record that the caller owns and that must
 * outlive the dialog. Fill brings the stored codes into range and shows them, Bonding_Changed
 * enables the rows that depend on the top list, and accept writes the controls back. The codes are
 * list positions, so the order in which the entries are added is part of the stored data. Angles
 * are read from text, and only when that text was changed.
 */
#include "ui/crack_options_popup.h"

#include "base/message_box.h"
#include "model/display_state.h"
#include "model/shell_settings.h"
#include "platform/hooks.h"
#include "ui/dialog_columns.h"
#include "ui/forming_page_common.h"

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

// Both units fall back to a default while the shared measure is not positive, so the fixed sizes
// built from them never collapse to nothing.
int Unit_W() { return Dialog_Placement.W > 0 ? Dialog_Placement.W : DIALOG_CELL_WIDTH_DEFAULT; }
int Unit_H() { return Menu_Height > 0 ? Menu_Height : 21; }

// The real a field's text begins with (leading blanks skipped); 0 when it begins with no number.
double Leading_Real(const QString& text) {
    const std::string s = text.toStdString();
    std::size_t i = s.find_first_not_of(" \t");
    if (i == std::string::npos) return 0.0;
    bool negative = false;
    // The sign is taken by hand because from_chars accepts no leading plus. " -12.5abc" skips the
    // blank, notes the minus, reads 12.5 and returns -12.5.
    if (s[i] == '+' || s[i] == '-') negative = s[i++] == '-';
    // from_chars would accept a minus here, so without this test "--5" would come out as 5 instead
    // of 0.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) return 0.0;
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(s.data() + i, s.data() + s.size(), value, std::chars_format::general);
    // Nothing was consumed, as with "abc" or a lone sign.
    if (end == s.data() + i) return 0.0;
    // Digits were consumed but the number does not fit a double: "1e999" gives 0, not infinity.
    if (error == std::errc::result_out_of_range) return 0.0;
    return negative ? -value : value;
}

// One refusal: a task-modal error box through the shared request.
void Refuse(const char* text) {
    // The request is a shared object, so text and style are both set anew before it is shown.
    MsgBox_Set_Text(MsgBox.Text, text);
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONERROR);
    Show_Message_Box(MsgBox);
}

QLabel* Row_Label(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setMinimumHeight(Unit_H());
    return label;
}

} // namespace

Crack_Options_Popup::Crack_Options_Popup(Zaveduv& working, QWidget* parent)
    : QDialog(parent), working_(working) {
    const int w = Unit_W();
    const int h = Unit_H();
    setWindowTitle(Forming_Text("Advanced Crack Options...", "크랙설정..."));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSizeGripEnabled(false);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(5, 5, 5, 5);
    page->setSpacing(5);

    bonding_ = new QComboBox(this);
    bonding_->addItem(Forming_Text("NONE", "없음"));
    bonding_->addItem(Forming_Text("Cracked Section Bonding / Smoothing", "균열 단면 접합 / 평활화"));
    bonding_->setFixedSize(4 * w, h);
    auto* top = new QHBoxLayout;
    top->addStretch(1);
    top->addWidget(bonding_);
    page->addLayout(top);

    // In a group box title a single ampersand would mark a shortcut key, so it is doubled to be
    // seen. The list entries below need no doubling.
    group_ = new QGroupBox(
        Forming_Text("Remaining Part && Bonding / Smoothing", "잔류 부분 && 접합 / 평활화"), this);
    auto* g = new QGridLayout(group_);
    g->setContentsMargins(5, 5, 5, 5);
    g->setVerticalSpacing(2);
    g->setHorizontalSpacing(3);
    // The label column takes the spare width, which keeps the boxes at the right edge.
    g->setColumnStretch(0, 1);
    g->addWidget(Row_Label(Forming_Text(" Remaining Part", " 잔류 부분"), group_), 0, 0);
    remaining_ = new QComboBox(group_);
    // The rows count from 0 but the stored code from 1, so "Top Part" in row 2 is code 3.
    remaining_->addItem(Forming_Text("Right Part", "오른쪽 부분"));
    remaining_->addItem(Forming_Text("Left Part", "왼쪽 부분"));
    remaining_->addItem(Forming_Text("Top Part", "위쪽 부분"));
    remaining_->addItem(Forming_Text("Bottom Part", "아래쪽 부분"));
    remaining_->setFixedSize(4 * w - 5, h);
    g->addWidget(remaining_, 0, 1, 1, 2);
    g->addWidget(Row_Label(Forming_Text(" Bonding / Smoothing", " 접합 / 평활화"), group_), 1, 0);
    mode_ = new QComboBox(group_);
    mode_->addItem(Forming_Text("NONE", "없음"));
    mode_->addItem(Forming_Text("Bonding", "접합"));
    mode_->addItem(Forming_Text("Bonding & Kill Elements", "접합 & 요소 제거"));
    mode_->addItem(Forming_Text("Bonding & Kill Elements & Smoothing", "접합 & 요소 제거 & 평활화"));
    mode_->setFixedSize(4 * w - 5, h);
    g->addWidget(mode_, 1, 1, 1, 2);
    const QString degree = QString::fromUtf8("°");
    g->addWidget(Row_Label(Forming_Text(" Bonding Angle", " 접합 각도"), group_), 2, 0);
    bonding_angle_ = new QLineEdit(group_);
    bonding_angle_->setFixedSize(3 * w, h);
    g->addWidget(bonding_angle_, 2, 1);
    bonding_unit_ = new QComboBox(group_);
    bonding_unit_->addItem(degree);
    bonding_unit_->setFixedSize(w - 5, h);
    g->addWidget(bonding_unit_, 2, 2);
    g->addWidget(Row_Label(Forming_Text(" Smoothing Angle", " 평활화 각도"), group_), 3, 0);
    smoothing_angle_ = new QLineEdit(group_);
    smoothing_angle_->setFixedSize(3 * w, h);
    g->addWidget(smoothing_angle_, 3, 1);
    smoothing_unit_ = new QComboBox(group_);
    smoothing_unit_->addItem(degree);
    smoothing_unit_->setFixedSize(w - 5, h);
    g->addWidget(smoothing_unit_, 3, 2);
    // The empty fifth row takes the spare height and keeps the four rows together at the top.
    g->setRowStretch(4, 1);
    page->addWidget(group_, 1);

    ok_ = new QPushButton(Forming_Text("&OK", "확인(&O)"), this);
    cancel_ = new QPushButton(Forming_Text("&Cancel", "취소(&C)"), this);
    ok_->setDefault(true);
    ok_->setFixedSize(w, h);
    cancel_->setFixedSize(w, h);
    page->addLayout(Touching_Buttons(ok_, cancel_));

    connect(ok_, &QPushButton::clicked, this, &Crack_Options_Popup::accept);
    connect(cancel_, &QPushButton::clicked, this, &Crack_Options_Popup::reject);
    // finished is emitted on OK and on Cancel alike, so one connection clears the status bar for
    // both.
    connect(this, &QDialog::finished, this, [] { Set_Status_Text(std::string()); });

    resize(Forming_Client_Size());
    Fill();
    // Connected after Fill, which calls the handler itself; from here on it answers changes of the
    // list.
    connect(bonding_, &QComboBox::currentIndexChanged, this, &Crack_Options_Popup::Bonding_Changed);
}

// Codes out of range are clamped into their lists' ranges, and the clamped values written back.
void Crack_Options_Popup::Fill() {
    working_.Crack_Popup_Bonding = std::clamp(working_.Crack_Popup_Bonding, 0, 1);
    // This code starts at 1, unlike the other two: 0 becomes 1 and 9 becomes 4, so the index below
    // stays within 0 to 3.
    working_.Crack_Popup_Remaining_Part = std::clamp(working_.Crack_Popup_Remaining_Part, 1, 4);
    working_.Crack_Popup_Bonding_Mode = std::clamp(working_.Crack_Popup_Bonding_Mode, 0, 3);
    bonding_->setCurrentIndex(working_.Crack_Popup_Bonding);
    remaining_->setCurrentIndex(working_.Crack_Popup_Remaining_Part - 1);
    mode_->setCurrentIndex(working_.Crack_Popup_Bonding_Mode);
    bonding_unit_->setCurrentIndex(0);
    smoothing_unit_->setCurrentIndex(0);
    // Called directly because the signal is not connected yet, and a list already at row 0 would
    // not report a change for a stored 0 anyway.
    Bonding_Changed(bonding_->currentIndex());
    Forming_Set_Real(bonding_angle_, working_.Crack_Popup_Bonding_Angle);
    Forming_Set_Real(smoothing_angle_, working_.Crack_Popup_Smoothing_Angle);
    // Taken back from the field rather than from the number, so that accept compares like with
    // like and notices only a real edit.
    bonding_shown_ = bonding_angle_->text();
    smoothing_shown_ = smoothing_angle_->text();
}

// Without bonding and smoothing the rows below have nothing to set.
void Crack_Options_Popup::Bonding_Changed(int row) {
    // The choice goes into the record at once, without waiting for OK.
    working_.Crack_Popup_Bonding = row;
    const bool on = row != 0;
    // The casts give the braced list one element type; the pointers are of different classes, and
    // the loop could not deduce a type from them.
    for (QWidget* control : {static_cast<QWidget*>(remaining_), static_cast<QWidget*>(mode_),
                             static_cast<QWidget*>(bonding_angle_), static_cast<QWidget*>(smoothing_angle_),
                             static_cast<QWidget*>(bonding_unit_), static_cast<QWidget*>(smoothing_unit_)})
        control->setEnabled(on);
}

// Both angle fields are checked, enabled or not. A field of blanks is not empty and reads as 0.
void Crack_Options_Popup::accept() {
    // The three codes are stored before the angles are checked, so they are already in the record
    // when an empty field refuses OK.
    working_.Crack_Popup_Bonding = bonding_->currentIndex();
    working_.Crack_Popup_Bonding_Mode = mode_->currentIndex();
    working_.Crack_Popup_Remaining_Part = remaining_->currentIndex() + 1;
    // Returning before QDialog::accept keeps the dialog open for another try.
    if (bonding_angle_->text().isEmpty()) {
        Refuse("Enter Bonding Angle...!");
        return;
    }
    // An untouched field leaves the stored angle exactly as it was, including digits its text may
    // not show. A field changed from "30" to "45 deg" stores 45, and one changed to "abc" stores
    // 0.
    if (bonding_angle_->text() != bonding_shown_)
        working_.Crack_Popup_Bonding_Angle = Leading_Real(bonding_angle_->text());
    // By this point an edited bonding angle has been stored, even if the smoothing angle is
    // refused.
    if (smoothing_angle_->text().isEmpty()) {
        Refuse("Enter Smoothing Angle...!");
        return;
    }
    if (smoothing_angle_->text() != smoothing_shown_)
        working_.Crack_Popup_Smoothing_Angle = Leading_Real(smoothing_angle_->text());
    QDialog::accept();
}
