/*
 * Builds the pane's toolbar and case list and turns clicks, popup choices and keys into calls of
 * the online core. A command runs through VEQ_Toolbar_Command, which gives VEQ_Command the pane's
 * windows as callbacks and then copies the core's state back into the widgets. The widgets decide
 * nothing themselves: VEQ_Lists holds the button states, and Show_Lists has to run after a change
 * for it to be seen. The free routines find the pane through one shared guarded pointer.
 */
#include "online/online_pane.h"

#include "files/open_case_files.h"
#include "model/records/online_module.h"
#include "online/case_list_page.h"
#include "online/core/case_list_contents.h"
#include "online/core/case_list_page_rules.h"
#include "online/core/online_command_texts.h"
#include "online/core/online_commands.h"
#include "online/core/online_texts.h"
#include "online/login_dialog.h"
#include "platform/hook_registry.h"
#include "ui/common/popup_menu_items.h"
#include "ui/libraries/folder_slot_dialog.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

#include <utility>

namespace {

// A QPointer turns null when the pane is destroyed with its parent, so later calls find no pane
// instead of a dangling one.
QPointer<VEQ_Pane>& Current_Pane() {
    static QPointer<VEQ_Pane> pane;
    return pane;
}

std::function<void()>& Reapply_Position_Hook() {
    static std::function<void()> hook;
    return hook;
}

const Hook_Registration VEQ_Set_Reapply_Position_Hook_Registration(
    "VEQ_Set_Reapply_Position_Hook", [] { return static_cast<bool>(Reapply_Position_Hook()); },
    [] { Reapply_Position_Hook() = {}; });

QString VEQ_PANE_Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// The toolbar's pictures: a small sign beside each button's name.
QIcon Button_Icon(int position) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(40, 40, 40);
    switch (position) {
    case 0: // Update: a circling arrow
        p.setPen(QPen(QColor(0, 120, 60), 2));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: this
        // arc starts at 60 degrees and runs 290 to 350, and the arrowhead covers its start.
        p.drawArc(QRectF(3, 3, 10, 10), 60 * 16, 290 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 120, 60));
        p.drawPolygon(QPolygonF({QPointF(9, 1), QPointF(14, 4), QPointF(9, 7)}));
        break;
    case 1: // Stop: a red square
        p.fillRect(QRect(3, 3, 10, 10), QColor(200, 30, 30));
        break;
    case 2: // Remove: a cross
        p.setPen(QPen(ink, 2));
        p.drawLine(4, 4, 12, 12);
        p.drawLine(12, 4, 4, 12);
        break;
    case 3: // Download: an arrow onto a tray
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 90, 200));
        p.drawPolygon(QPolygonF({QPointF(6, 2), QPointF(10, 2), QPointF(10, 7), QPointF(13, 7),
                                 QPointF(8, 12), QPointF(3, 7), QPointF(6, 7)}));
        p.fillRect(QRect(2, 13, 12, 2), ink);
        break;
    default: // User: a head and shoulders
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QRectF(5, 1.5, 6, 6));
        // A chord from 0 to 180 degrees keeps the upper half of the ellipse, y 8.5 to 14.5, which
        // fits the 16 pixel picture.
        p.drawChord(QRectF(2, 8.5, 12, 12), 0, 180 * 16);
        break;
    }
    return QIcon(pixmap);
}

// The callbacks capture the window, not the pane. Without a pane the owner is null, and the
// command can still be run.
VEQ_Command_Acts Pane_Acts(VEQ_Pane* pane) {
    QWidget* owner = pane ? pane->window() : nullptr;
    VEQ_Command_Acts acts;
    acts.Owner = pane ? static_cast<void*>(pane->Page()->Case_List()) : nullptr;
    acts.Login = [owner] { return VEQ_Login(owner); };
    acts.Choose_Folder = [owner] { return Select_Library_Folder(owner); };
    acts.Reapply_Position = [] {
        // The hook is looked up when the act runs, so one set or removed after the acts were built
        // still counts; calling an empty std::function would throw.
        if (Reapply_Position_Hook()) Reapply_Position_Hook()();
    };
    acts.Open_Case = [] { return Open_Case_Files(); };
    return acts;
}

} // namespace

VEQ_Pane::VEQ_Pane(QWidget* parent) : QWidget(parent) {
    setObjectName("Dialog_JOB");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 0, 0, 0);
    layout->setSpacing(0);

    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName("Dialog_Toolbar");
    toolbar_->setIconSize(QSize(16, 16));
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->setFixedHeight(26);
    for (int k = 0; k < VEQ_TOOLBAR_BUTTON_COUNT; ++k) {
        // The commands are consecutive from VEQ_COMMAND_UPDATE, in the order of Button_Icon's
        // cases: k = 3 gives 28844, Download. Toolbar_Action relies on the same order to get back
        // from command to index.
        const std::int32_t command = VEQ_COMMAND_UPDATE + k;
        QAction* a = toolbar_->addAction(Button_Icon(k), VEQ_PANE_Q(VEQ_Command_Tooltip(command)));
        a->setToolTip(VEQ_PANE_Q(VEQ_Command_Tooltip(command)));
        a->setData(command);
        // Greyed until Show_Lists copies the states from VEQ_Lists.
        a->setEnabled(false);
        connect(a, &QAction::triggered, this, [command] { VEQ_Toolbar_Command(command); });
        actions_[k] = a;
    }
    layout->addWidget(toolbar_);

    tabs_ = new QTabWidget(this);
    tabs_->setTabPosition(QTabWidget::South);
    tabs_->setDocumentMode(true);
    page_ = new VEQ_Case_List_Page(tabs_);
    tabs_->addTab(page_, VEQ_PANE_Q(VEQ_Text(VEQ_TEXT_PANE_TAB)));
    layout->addWidget(tabs_, 1);
}

QAction* VEQ_Pane::Toolbar_Action(std::int32_t command) const {
    if (command < VEQ_COMMAND_UPDATE || command > VEQ_COMMAND_USER) return nullptr;
    return actions_[command - VEQ_COMMAND_UPDATE];
}

void VEQ_Pane::Show_Lists() {
    page_->Show_Lists();
    for (int k = 0; k < VEQ_TOOLBAR_BUTTON_COUNT; ++k)
        actions_[k]->setEnabled(VEQ_Lists.Button_Enabled[k] != 0);
}

// Needs a parent widget; without a layout in it the pane is still made as its child, but not
// placed. A second call makes the new pane current and leaves the former one to its parent.
VEQ_Pane* VEQ_Pane_Create(QWidget* contents) {
    if (!contents) return nullptr;
    VEQ_Case_List_Init();
    VEQ_Details_Init();
    auto* pane = new VEQ_Pane(contents);
    if (contents->layout()) contents->layout()->addWidget(pane);
    Current_Pane() = pane;
    // The one tab is the selected one from the start.
    VEQ_Toolbar_Initial_States();
    // The states are set before Show_Lists, which copies just what VEQ_Lists holds at that moment.
    VEQ_Toolbar_States();
    pane->Show_Lists();
    return pane;
}

VEQ_Pane* VEQ_Pane_Current() { return Current_Pane().data(); }

std::int32_t VEQ_Toolbar_Command(std::int32_t command) {
    const std::int32_t changed = VEQ_Command(command, Pane_Acts(VEQ_Pane_Current()));
    // Only the value 1 refreshes the lists; the pane is then looked up afresh, as it may have gone
    // while the command ran.
    if (changed == 1) VEQ_Lists_Refresh();
    VEQ_Pane_Show_Lists();
    return changed;
}

void VEQ_Pane_Show_Lists() {
    if (VEQ_Pane* pane = VEQ_Pane_Current()) pane->Show_Lists();
}

// The menu has both a parent and a unique_ptr, so the caller must let go of it before the parent
// is destroyed.
std::unique_ptr<QMenu> VEQ_Case_Popup_Build(QWidget* parent) {
    auto menu = std::make_unique<QMenu>(parent);
    for (const VEQ_Popup_Item& item : VEQ_Case_Popup_Items()) {
        // Command 0 marks a separator, which leaves 0 free to mean that nothing was chosen in
        // VEQ_Case_Popup.
        if (item.Command == 0) {
            menu->addSeparator();
            continue;
        }
        QAction* a = menu->addAction(VEQ_PANE_Q(item.Text));
        a->setData(item.Command);
        a->setEnabled(item.Enabled);
    }
    return menu;
}

void VEQ_Case_Popup() {
    VEQ_Pane* pane = VEQ_Pane_Current();
    if (!pane) return;
    QWidget* owner = pane->window();
    const std::int32_t command = Popup_Menu_Track(VEQ_Case_Popup_Build(owner), owner, QCursor::pos());
    if (command != 0) VEQ_Toolbar_Command(command);
}

bool VEQ_Pane_Listing() {
    VEQ_Pane* pane = VEQ_Pane_Current();
    // isVisible is also false when a widget around the pane is hidden, so a closed dock does not
    // take the keys.
    return pane && pane->isVisible() && pane->Tabs()->currentIndex() == 0 && VEQ_Module.iCase >= 1;
}

void VEQ_Pane_Key(int key) {
    VEQ_Monitor_Key(key);
    VEQ_Pane_Show_Lists();
}

void VEQ_Set_Reapply_Position_Hook(std::function<void()> hook) { Reapply_Position_Hook() = std::move(hook); }
