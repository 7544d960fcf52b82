/*
 * Shows three ranges as rows of a radio button and two fields, and hands the user's choice to the
 * contour model. The constructor loads a form from the model into shown_ and displays it; Form
 * reads the widgets back on top of that copy, and accept passes the result to Pst_Contour_OK.
 * Show_Form is the one place that sets the fields' texts and enables the user row. Closing by any
 * route ends in done, which records the frame and calls Pst_Contour_Close once, the counterpart of
 * the Pst_Contour_Open in the constructor.
 */
#include "ui/post_view/contour_levels_dialog.h"

#include "model/shell/shell_settings.h"
#include "ui/common/screen_place.h"
#include "ui/common/typed_field_refusal.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

QString Contour_Levels_Dialog_Text(Pst_Contour_Text id) {
    return QString::fromStdString(Pst_Contour_Text_Of(id, Language_Index));
}

} // namespace

Dialog_PST_Contour::Dialog_PST_Contour(PST_Module& pst, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      pst_(pst) {
    setWindowTitle(Contour_Levels_Dialog_Text(Pst_Contour_Text::Caption));
    const int w = Dialog_Placement.W > 0 ? Dialog_Placement.W : DIALOG_CELL_WIDTH_DEFAULT;

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(5, 5, 5, 5);
    // The layout keeps the dialog at its size hint, so the user cannot resize it.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    group_ = new QGroupBox(Contour_Levels_Dialog_Text(Pst_Contour_Text::Group), this);
    auto* grid = new QGridLayout(group_);
    choice_ = new QButtonGroup(this);
    const Pst_Contour_Text modes[3] = {Pst_Contour_Text::Local, Pst_Contour_Text::Global,
                                       Pst_Contour_Text::User};
    for (int m = 0; m < 3; ++m) {
        radio_[m] = new QRadioButton(Contour_Levels_Dialog_Text(modes[m]), group_);
        // The button's id is its mode, which lets checkedId and idClicked deliver the mode
        // directly.
        choice_->addButton(radio_[m], m);
        min_label_[m] = new QLabel(Contour_Levels_Dialog_Text(Pst_Contour_Text::Min), group_);
        max_label_[m] = new QLabel(Contour_Levels_Dialog_Text(Pst_Contour_Text::Max), group_);
        // Each mode owns two neighbouring fields, minimum first: row 2 takes elements 4 and 5. The
        // PST_CONTOUR_ field numbers have to keep this order, since Show_Form and accept index
        // field_ by them.
        QLineEdit*& low = field_[2 * m];
        QLineEdit*& high = field_[2 * m + 1];
        low = new QLineEdit(group_);
        high = new QLineEdit(group_);
        for (QLineEdit* e : {low, high}) {
            e->setMinimumWidth(w);
            e->setReadOnly(m != PST_CONTOUR_USER); // the local and global ranges are shown only
        }
        grid->addWidget(radio_[m], m, 0);
        grid->addWidget(min_label_[m], m, 1);
        grid->addWidget(low, m, 2);
        grid->addWidget(max_label_[m], m, 3);
        grid->addWidget(high, m, 4);
    }
    outer->addWidget(group_);
    // idClicked comes from a user's click, not from setChecked, so Show_Form does not trigger this
    // again. Going through Form keeps what was typed in the user row when the mode changes back
    // and forth.
    connect(choice_, &QButtonGroup::idClicked, this, [this](int mode) {
        Pst_Contour_Form form = Form();
        form.Mode = mode;
        Show_Form(form);
    });

    auto* buttons = new QHBoxLayout;
    ok_ = new QPushButton(Contour_Levels_Dialog_Text(Pst_Contour_Text::OK), this);
    cancel_ = new QPushButton(Contour_Levels_Dialog_Text(Pst_Contour_Text::Cancel), this);
    ok_->setDefault(true);
    cancel_->setAutoDefault(false);
    for (QPushButton* p : {ok_, cancel_}) p->setMinimumWidth(w);
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    outer->addLayout(buttons);
    setMinimumWidth(3 * w + 20);

    connect(ok_, &QPushButton::clicked, this, &Dialog_PST_Contour::accept);
    connect(cancel_, &QPushButton::clicked, this, &Dialog_PST_Contour::reject);

    shown_ = Pst_Contour_Form_Load(pst_);
    Show_Form(shown_);
    Pst_Contour_Open(pst_);
    const std::int32_t* r = Dialog_Placement.Rect;
    // The position must be set first, because Keep_On_Screen works on where the dialog then
    // stands.
    move(r[0], r[1]);
    Keep_On_Screen(this);
}

void Dialog_PST_Contour::Show_Form(const Pst_Contour_Form& form) {
    // The clamp keeps a mode outside 0 to 2 from indexing past radio_: 7 checks the last button,
    // -1 the first.
    radio_[std::clamp<int>(form.Mode, 0, 2)]->setChecked(true);
    for (int k = 0; k < PST_CONTOUR_FIELDS; ++k) field_[k]->setText(QString::fromStdString(form.Text[k]));
    const bool user = Pst_Contour_User_Enabled(form);
    field_[PST_CONTOUR_USER_MIN]->setEnabled(user);
    field_[PST_CONTOUR_USER_MAX]->setEnabled(user);
}

Pst_Contour_Form Dialog_PST_Contour::Form() const {
    // Starting from shown_ carries along what no widget holds, such as Code.
    Pst_Contour_Form form = shown_;
    // checkedId is -1 while no button is checked; that counts as mode 0.
    form.Mode = std::max(choice_->checkedId(), 0);
    for (int k = 0; k < PST_CONTOUR_FIELDS; ++k) form.Text[k] = field_[k]->text().toStdString();
    return form;
}

void Dialog_PST_Contour::accept() {
    // Without a variable there is nothing to set: OK closes as Cancel does.
    if (shown_.Code == 0) {
        QDialog::reject();
        return;
    }
    int refused = -1;
    if (!Pst_Contour_OK(pst_, Form(), &refused)) {
        // refused stays -1 when the refusal names no field; the dialog then stays open with the
        // focus where it was.
        if (refused >= 0) Typed_Field_Focus(field_[refused]);
        return;
    }
    QDialog::accept();
}

void Dialog_PST_Contour::done(int result) {
    // The flag keeps a second call from recording the frame and closing the model side again. The
    // frame is taken before QDialog::done hides the window.
    if (!closed_) {
        closed_ = true;
        Record_Dialog_Frame(*this);
        Pst_Contour_Close();
    }
    QDialog::done(result);
}

void Dialog_PST_Contour::closeEvent(QCloseEvent* event) {
    done(QDialog::Rejected);
    event->accept();
}

int Pst_Contour_Dialog_Proc(QWidget* owner) {
    Dialog_PST_Contour dialog(PST, owner);
    return dialog.exec() == QDialog::Accepted ? 1 : 0;
}

Pst_Contour_Menu_Acts Pst_Contour_Dialog_Acts(QWidget* owner, std::function<void()> close_modeless) {
    Pst_Contour_Menu_Acts acts;
    acts.Close_Modeless = std::move(close_modeless);
    // The lambda keeps the bare owner pointer, so owner must outlive the returned acts.
    acts.Run_Dialog = [owner] { return Pst_Contour_Dialog_Proc(owner); };
    return acts;
}
