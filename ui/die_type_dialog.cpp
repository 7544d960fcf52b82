/*
 * Edits a die record on a single tab page in a modal dialog of fixed size. The constructor brings
 * the record to the caller's units and builds the controls. OK hands the page's values to the
 * core's check and ends the dialog only when that check reports 1. Both ways out meet in
 * Close_Frame, which does its work once, and the caller gets 1 for OK and 0 otherwise.
 */
#include "ui/die_type_dialog.h"

#include "model/die_type_checks.h"
#include "model/record_units.h"
#include "model/shell_settings.h"
#include "platform/hooks.h"
#include "ui/die_type_page.h"
#include "ui/forming_page_common.h"
#include "ui/inplace_grid.h"
#include "ui/press_kind_host.h"
#include "ui/screen_place.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

#include <string>

TypeDIES_Property_Dialog::TypeDIES_Property_Dialog(TypeDIES& work, Condition_Dialog_Use use, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      work_(work), use_(use), unit_(Condition_Dialog_Unit(use)) {
    setObjectName(QStringLiteral("Dialog_TypeDIES"));
    setModal(true);
    setWindowTitle(Forming_Text("TypeDIES...", "금형속성..."));
    // The page labels its values in the owner's units: the record comes to them before it is shown.
    TypeDIES_Set_Unit(unit_, work_);
    tabs_ = new QTabWidget(this);
    page_ = new TypeDIES_Page(work_, unit_, true);
    tabs_->addTab(page_, Forming_Text("TypeDIES", "금형속성"));
    ok_ = new QPushButton(Forming_Text("&OK", "확인(&O)"), this);
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    cancel_ = new QPushButton(Forming_Text("&Cancel", "취소(&C)"), this);
    cancel_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &TypeDIES_Property_Dialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &TypeDIES_Property_Dialog::reject);
    const int w = Press_Column_Width(), h = Press_Row_Height();
    // With w = 70 and h = 20 the client area is 452 x 357. resizeEvent then gives the tabs 442 x
    // 322 from (5, 5), down to 327, and starts the buttons at 332, so the sizes here and the
    // offsets there must change together.
    setFixedSize(6 * w + 32, 17 * h + 17);
    Set_Status_Text("TypeDIES");
}

void TypeDIES_Property_Dialog::accept() {
    if (closed_) return;
    Cell_Editor_Commit(); // a cell still in edit keeps what was typed into it
    std::int32_t status = 0;
    TypeDIES_Check_Input(page_->Values(), unit_, work_, status);
    // A refused input leaves the dialog open with the page as typed.
    if (status != 1) return;
    Close_Frame(1);
}

// Qt also brings Escape and the close box here.
void TypeDIES_Property_Dialog::reject() { Close_Frame(0); }

void TypeDIES_Property_Dialog::Close_Frame(int result) {
    if (closed_) return;
    // Set before done(), so that a second accept or reject arriving during the closing finds the
    // work taken. The frame is recorded while the dialog is still on screen, and the owner is told
    // last.
    closed_ = true;
    Record_Dialog_Frame(*this);
    Set_Status_Text(std::string());
    done(result);
    Condition_Dialog_Closed(use_);
}

void TypeDIES_Property_Dialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int w = Press_Column_Width(), h = Press_Row_Height(), r = width(), b = height();
    tabs_->setGeometry(5, 5, r - 10, b - h - 15);
    cancel_->setGeometry(r - w - 10, b - h - 5, w, h);
    ok_->setGeometry(r - 2 * w - 10, b - h - 5, w, h);
}

void TypeDIES_Property_Dialog::showEvent(QShowEvent* event) {
    // The stored place applies to the first showing; a later one leaves the dialog where it was
    // moved.
    if (!placed_) {
        placed_ = true;
        const QRect frame(QPoint(Dialog_Placement.Rect[0], Dialog_Placement.Rect[1]), size());
        const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
        move(Screen_Place(frame, s));
    }
    QDialog::showEvent(event);
}

int TypeDIES_Dialog_Run(TypeDIES& work, Condition_Dialog_Use use, QWidget* owner) {
    TypeDIES_Property_Dialog dialog(work, use, owner);
    return dialog.exec() == 1 ? 1 : 0;
}
