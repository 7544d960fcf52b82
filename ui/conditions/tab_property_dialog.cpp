/*
 * Runs the life of a one-tab property dialog, from its first placing on the screen to a single
 * close. OK and Cancel both end in Close_Frame, OK only after Take_Values has agreed, and closed_
 * keeps a second request from ending the dialog twice.
 */
#include "ui/conditions/tab_property_dialog.h"

#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "ui/common/inplace_grid.h"
#include "ui/common/screen_place.h"
#include "ui/conditions/press_kind_host.h"
#include "ui/process/forming_page_common.h"

#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

#include <string>

Tab_Property_Dialog::Tab_Property_Dialog(QWidget* owner, const QString& object_name, const QString& title,
                                         int right_margin, int cancel_wider)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      right_margin_(right_margin), cancel_wider_(cancel_wider) {
    setObjectName(object_name);
    setModal(true);
    setWindowTitle(title);
    tabs_ = new QTabWidget(this);
}

// Call it once: a second call would make another pair of buttons, and the layout would move only
// the newer pair.
void Tab_Property_Dialog::Add_Page(QWidget* page, const QString& tab) {
    tabs_->addTab(page, tab);
    ok_ = new QPushButton(Forming_Own_Text("&OK", "확인(&O)"), this);
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    cancel_ = new QPushButton(Forming_Own_Text("&Cancel", "취소(&C)"), this);
    cancel_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &Tab_Property_Dialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &Tab_Property_Dialog::reject);
}

void Tab_Property_Dialog::accept() {
    if (closed_) return;
    Cell_Editor_Commit(); // a cell still in edit keeps what was typed into it
    if (!Take_Values()) return;
    Close_Frame(1);
}

void Tab_Property_Dialog::reject() { Close_Frame(0); }

void Tab_Property_Dialog::Close_Frame(int result) {
    if (closed_) return;
    // Set before done(), so that a close request arriving while the dialog ends returns at once.
    // Ended() runs last, when the result is already set.
    closed_ = true;
    Record_Dialog_Frame(*this);
    Set_Status_Text(std::string());
    done(result);
    Ended();
}

void Tab_Property_Dialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int w = Press_Column_Width(), h = Press_Row_Height(), r = width(), b = height();
    tabs_->setGeometry(5, 5, r - 10, b - h - 15);
    // A resize may arrive before Add_Page has made the buttons.
    if (!ok_) return;
    // With r = 400, w = 80 and a right margin of 5, OK spans 235 to 315 and Cancel begins at 315,
    // so the two touch.
    ok_->setGeometry(r - 2 * w - right_margin_, b - h - 5, w, h);
    cancel_->setGeometry(r - w - right_margin_, b - h - 5, w + cancel_wider_, h);
}

void Tab_Property_Dialog::showEvent(QShowEvent* event) {
    // Only the first show places the dialog; showing it again leaves it where it is.
    if (!placed_) {
        placed_ = true;
        Move_To_Last_Dialog_Place(this, screen());
    }
    QDialog::showEvent(event);
}
