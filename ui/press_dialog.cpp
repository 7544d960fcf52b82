/*
 * Edits a press record in a modal dialog of fixed size, whose single tab holds a Press_Kind_Host.
 * OK commits the open cell and hands the host's values to Press_Dialog_Accept; each ending passes
 * through Close_Frame. Press_Dialog_Run owns the modal loop, turns the outcome into 1 or 0, and
 * opens the stroke dialog afterwards when node picking was asked for.
 */
#include "ui/press_dialog.h"

#include "model/die_press_commands.h"
#include "model/project_record.h"
#include "model/shell_settings.h"
#include "model/workspace_module.h"
#include "platform/hooks.h"
#include "ui/forming_page_common.h"
#include "ui/inplace_grid.h"
#include "ui/press_kind_host.h"
#include "ui/screen_place.h"
#include "ui/stroke_nodes_window.h"

#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

Press_Dialog::Press_Dialog(Press& work, const Press_Dialog_Context& context, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      work_(work), context_(context) {
    setObjectName(QStringLiteral("Dialog_Press"));
    setModal(true);
    const QString title = Forming_Text("Press", "프레스");
    setWindowTitle(title);
    tabs_ = new QTabWidget(this);
    host_ = new Press_Kind_Host(work_, context_, true);
    tabs_->addTab(host_, title);
    ok_ = new QPushButton(Forming_Text("&OK", "확인(&O)"), this);
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    cancel_ = new QPushButton(Forming_Text("&Cancel", "취소(&C)"), this);
    cancel_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &Press_Dialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &Press_Dialog::reject);
    connect(host_, &Press_Kind_Host::Pick_Nodes_Requested, this, [this] {
        // Set before closing, because Press_Dialog_Run reads it once exec() has returned; the
        // dialog itself ends as if cancelled.
        picking_ = true;
        Close_Frame(0);
    });
    const int w = Press_Column_Width(), h = Press_Row_Height();
    setFixedSize(6 * w + 32, 16 * h + 17);
    Set_Status_Text("Press");
}

void Press_Dialog::accept() {
    if (closed_) return;
    Cell_Editor_Commit(); // a cell still in edit keeps what was typed into it
    // Any answer but 1 keeps the dialog open with its values.
    if (Press_Dialog_Accept(host_->Values(), work_, context_) != 1) return;
    Close_Frame(1);
}

// Cancel, Esc and the title bar's close box all arrive here, since QDialog turns a close event
// into reject().
void Press_Dialog::reject() { Close_Frame(0); }

void Press_Dialog::Close_Frame(int result) {
    if (closed_) return;
    closed_ = true;
    Record_Dialog_Frame(*this);
    Set_Status_Text(std::string());
    done(result);
}

void Press_Dialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int w = Press_Column_Width(), h = Press_Row_Height(), r = width(), b = height();
    // With w = 80 and h = 21 the client area is 512 by 353: the tabs end at x 507, OK spans 337 to
    // 417 and Cancel 417 to 507, so the buttons touch and share the tabs' right edge.
    tabs_->setGeometry(5, 5, r - 10, b - h - 15);
    ok_->setGeometry(r - 2 * w - 15, b - h - 5, w, h);
    cancel_->setGeometry(r - w - 15, b - h - 5, w + 10, h);
}

void Press_Dialog::showEvent(QShowEvent* event) {
    // Placed on the first show only; a later show keeps the position the user gave it.
    if (!placed_) {
        placed_ = true;
        const QRect frame(QPoint(Dialog_Placement.Rect[0], Dialog_Placement.Rect[1]), size());
        const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
        move(Screen_Place(frame, s));
    }
    QDialog::showEvent(event);
}

Press_Dialog_Context Press_Project_Context() { return {PRJ.Info.Problem, PRJ.Info.Unit, true}; }
Press_Dialog_Context Press_Workspace_Context() { return {WSP.Info.Problem, WSP.Info.Unit, false}; }

int Press_Dialog_Run(Press& work, const Press_Dialog_Context& context, QWidget* owner) {
    bool picking = false;
    int result = 0;
    {
        Press_Dialog dialog(work, context, owner);
        result = dialog.exec();
        picking = dialog.Picking_Requested();
    }
    // The picking dialog opens after the opener has taken the answer and activated its item again.
    if (picking && context.Project)
        QTimer::singleShot(0, [o = QPointer<QWidget>(owner)] { Open_Dialog_Stroke(o.data(), 1); });
    return result == 1 ? 1 : 0;
}
