/*
 * Runs the modal dialog that edits the mirror settings it is given by reference. A click on a
 * radio button or an arrow reads the controls into a Pst_Mirror_Form, lets the model change that
 * form and shows the result again. The settings themselves are passed to the model when the dialog
 * opens and closes and on Default, OK and Cancel. OK, Cancel and the close box all end in done(),
 * which does the closing work once.
 */
#include "ui/post_view/mirror_settings_dialog.h"

#include "model/shell/shell_settings.h"
#include "ui/common/screen_place.h"
#include "ui/common/spin_edit.h"
#include "ui/common/typed_field_refusal.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// Texts are looked up while the dialog is built, so an open dialog keeps the language it started
// with.
QString Mirror_Settings_Dialog_Text(Pst_Mirror_Text id) {
    return QString::fromStdString(Pst_Mirror_Text_Of(id, Language_Index));
}

} // namespace

Dialog_PST_Mirror::Dialog_PST_Mirror(PST_Mirror_Settings& mirror, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      mirror_(mirror) {
    setWindowTitle(Mirror_Settings_Dialog_Text(Pst_Mirror_Text::Caption));
    // One button width, from which the other widths here are derived; a stored width of 0 or less
    // falls back to the default.
    const int w = Dialog_Placement.W > 0 ? Dialog_Placement.W : DIALOG_CELL_WIDTH_DEFAULT;

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(5, 5, 5, 5);
    // Ties the dialog to its layout's size, so the user cannot resize it.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    auto* value_row = new QHBoxLayout;
    value_row->addWidget(new QLabel(Mirror_Settings_Dialog_Text(Pst_Mirror_Text::Max_Planes), this));
    max_value_ = new QLabel(this);
    value_row->addWidget(max_value_);
    value_row->addStretch(1);
    outer->addLayout(value_row);

    const Pst_Mirror_Text groups[PST_MIRROR_KINDS] = {Pst_Mirror_Text::Workpiece, Pst_Mirror_Text::Upper_Die,
                                                      Pst_Mirror_Text::Lower_Die};
    const Pst_Mirror_Text modes[3] = {Pst_Mirror_Text::Full, Pst_Mirror_Text::Half, Pst_Mirror_Text::User};
    for (int k = 0; k < PST_MIRROR_KINDS; ++k) {
        group_[k] = new QGroupBox(Mirror_Settings_Dialog_Text(groups[k]), this);
        auto* row = new QHBoxLayout(group_[k]);
        choice_[k] = new QButtonGroup(this);
        for (int m = 0; m < 3; ++m) {
            radio_[k][m] = new QRadioButton(Mirror_Settings_Dialog_Text(modes[m]), group_[k]);
            // The button's id is its mode, so checkedId() gives the mode directly in Form().
            choice_[k]->addButton(radio_[k][m], m);
            row->addWidget(radio_[k][m]);
        }
        QWidget* box = Spin_Edit_Box(group_[k], count_[k], up_[k], down_[k]);
        box->setFixedWidth(w * 2 / 3);
        row->addWidget(box);
        const int kind = k;
        // idClicked comes from a click and not from setChecked, so Show_Form can set the radio
        // buttons without running this again.
        connect(choice_[k], &QButtonGroup::idClicked, this, [this, kind](int mode) {
            Pst_Mirror_Form form = Form();
            Pst_Mirror_Radio(form, kind, mode);
            Show_Form(form);
        });
        // Both arrows share one handler and differ in the step, 1 or -1. Form() reads the box
        // first, so a number just typed is part of the form that is stepped.
        for (const auto& [arrow, delta] : {std::pair{up_[k], 1}, std::pair{down_[k], -1}})
            connect(arrow, &QToolButton::clicked, this, [this, kind, delta = delta] {
                Pst_Mirror_Form form = Form();
                Pst_Mirror_Spin(form, kind, delta);
                Show_Form(form);
            });
        outer->addWidget(group_[k]);
    }
    // The workpiece count takes digits only; the dies' boxes take any text.
    count_[PST_MIRROR_WORKPIECE]->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]*")), count_[PST_MIRROR_WORKPIECE]));

    auto* flip_row = new QHBoxLayout;
    flip_ = new QCheckBox(Mirror_Settings_Dialog_Text(Pst_Mirror_Text::Flip), this);
    default_ = new QPushButton(Mirror_Settings_Dialog_Text(Pst_Mirror_Text::Default), this);
    // Push buttons in a dialog are auto-default. Without this, Enter would press Default while it
    // has the focus, instead of OK.
    default_->setAutoDefault(false);
    flip_row->addWidget(flip_);
    flip_row->addStretch(1);
    flip_row->addWidget(default_);
    outer->addLayout(flip_row);

    auto* buttons = new QHBoxLayout;
    ok_ = new QPushButton(Mirror_Settings_Dialog_Text(Pst_Mirror_Text::OK), this);
    cancel_ = new QPushButton(Mirror_Settings_Dialog_Text(Pst_Mirror_Text::Cancel), this);
    ok_->setDefault(true);
    cancel_->setAutoDefault(false);
    buttons->addStretch(1);
    for (QPushButton* p : {default_, ok_, cancel_}) p->setMinimumWidth(w);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    outer->addLayout(buttons);
    setMinimumWidth(3 * w - 10);

    connect(default_, &QPushButton::clicked, this, [this] {
        Pst_Mirror_Default(mirror_);
        Show_Form(Pst_Mirror_Form_Load(mirror_));
    });
    connect(ok_, &QPushButton::clicked, this, &Dialog_PST_Mirror::accept);
    connect(cancel_, &QPushButton::clicked, this, &Dialog_PST_Mirror::reject);

    Show_Form(Pst_Mirror_Form_Load(mirror_));
    Pst_Mirror_Open(mirror_);
    // The first two numbers are the left and top of the stored frame. The screen check comes after
    // the move, since it has to judge the new place.
    const std::int32_t* r = Dialog_Placement.Rect;
    move(r[0], r[1]);
    Keep_On_Screen(this);
}

void Dialog_PST_Mirror::Show_Form(const Pst_Mirror_Form& form) {
    // Kept because the form holds more than the controls can give back: nMax is shown in a label
    // and never read from it.
    shown_ = form;
    max_value_->setText(QString::number(form.nMax));
    for (int k = 0; k < PST_MIRROR_KINDS; ++k) {
        // The clamp keeps the index within the three buttons: -1 checks the first, 7 the last.
        radio_[k][std::clamp(form.Mode[k], 0, 2)]->setChecked(true);
        count_[k]->setText(QString::fromStdString(form.Count_Text[k]));
        const bool user = form.Mode[k] == 2;
        count_[k]->setEnabled(user);
        up_[k]->setEnabled(user);
        down_[k]->setEnabled(user);
    }
    flip_->setChecked(form.Flip);
}

// Starts from the form last shown and overwrites what the user can edit, so the other fields pass
// through unchanged.
Pst_Mirror_Form Dialog_PST_Mirror::Form() const {
    Pst_Mirror_Form form = shown_;
    for (int k = 0; k < PST_MIRROR_KINDS; ++k) {
        // checkedId() is -1 when no button is checked; that counts as mode 0.
        form.Mode[k] = std::max(choice_[k]->checkedId(), 0);
        form.Count_Text[k] = count_[k]->text().toStdString();
    }
    form.Flip = flip_->isChecked();
    return form;
}

void Dialog_PST_Mirror::accept() {
    // -1 means that no field was named. On a refusal the dialog stays open, and the focus goes to
    // the refused kind's count if there is one.
    int refused = -1;
    if (!Pst_Mirror_OK(mirror_, Form(), &refused)) {
        if (refused >= 0) Typed_Field_Focus(count_[refused]);
        return;
    }
    QDialog::accept();
}

void Dialog_PST_Mirror::reject() {
    // Must come before QDialog::reject(), which calls done() and with it Pst_Mirror_Close. Escape
    // takes this path too.
    Pst_Mirror_Cancel(mirror_);
    QDialog::reject();
}

void Dialog_PST_Mirror::done(int result) {
    if (!closed_) {
        closed_ = true;
        // Recorded while the window is still shown, as QDialog::done() hides it. closed_ keeps a
        // second call from recording and closing again.
        Record_Dialog_Frame(*this);
        Pst_Mirror_Close(mirror_);
    }
    QDialog::done(result);
}

// The close box ends the dialog without Cancel's restoring: what Defa&ult wrote stays.
void Dialog_PST_Mirror::closeEvent(QCloseEvent* event) {
    // The base class would call reject() here, and so Pst_Mirror_Cancel.
    done(QDialog::Rejected);
    event->accept();
}

int Pst_Mirror_Dialog_Proc(QWidget* owner) {
    Dialog_PST_Mirror dialog(PST.Mirror, owner);
    return dialog.exec() == QDialog::Accepted ? 1 : 0;
}

Pst_Mirror_Menu_Acts Pst_Mirror_Dialog_Acts(QWidget* owner, std::function<void()> close_modeless) {
    Pst_Mirror_Menu_Acts acts;
    acts.Close_Modeless = std::move(close_modeless);
    // The owner is held as a plain pointer, so it must still exist whenever Run_Dialog is called.
    acts.Run_Dialog = [owner] { return Pst_Mirror_Dialog_Proc(owner); };
    return acts;
}
