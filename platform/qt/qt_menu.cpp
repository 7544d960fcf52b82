#include "platform/qt/qt_menu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {

// How often a mirror looks at its record's change counter.
constexpr int SYNC_INTERVAL_MS = 100;

void Clear_Menu(QMenu* target) {
    const QList<QMenu*> subs = target->findChildren<QMenu*>(Qt::FindDirectChildrenOnly);
    target->clear();
    for (QMenu* sub : subs) {
        sub->menuAction()->setVisible(false);
        sub->deleteLater();
    }
}

QAction* Add_Command(QWidget* target, const Menu_Item& item, const Qt_Menu_Command_Sink& sink) {
    auto* action = new QAction(QString::fromStdString(item.Text), target);
    action->setProperty(QT_MENU_COMMAND_PROPERTY, item.Id);
    action->setEnabled(!item.Grayed);
    action->setCheckable(item.Checked);
    action->setChecked(item.Checked);
    if (sink) {
        const std::int32_t id = item.Id;
        QObject::connect(action, &QAction::triggered, action, [sink, id] {
            // Handled after the menu has closed: the command may rebuild the menu it came from.
            QTimer::singleShot(0, qApp, [sink, id] { sink(id); });
        });
    }
    target->addAction(action);
    return action;
}

} // namespace

std::int32_t Qt_Menu_Action_Command(const QAction* action) {
    if (!action) return 0;
    const QVariant v = action->property(QT_MENU_COMMAND_PROPERTY);
    return v.isValid() ? v.toInt() : 0;
}

void Qt_Menu_Fill(QMenu* target, Menu_Handle menu, const Qt_Menu_Command_Sink& sink) {
    Clear_Menu(target);
    const int count = Menu_Item_Count(menu);
    for (int position = 0; position < count; ++position) {
        const Menu_Item* item = Menu_Item_At(menu, position);
        if (!item) continue;
        if (item->Separator) {
            target->addSeparator();
        } else if (item->Popup != 0) {
            auto* sub = new QMenu(QString::fromStdString(item->Text), target);
            sub->menuAction()->setEnabled(!item->Grayed);
            Qt_Menu_Fill(sub, item->Popup, sink);
            target->addMenu(sub);
        } else {
            Add_Command(target, *item, sink);
        }
    }
}

std::int32_t Qt_Menu_Exec(Menu_Handle menu, const QPoint& global_position, QWidget* parent) {
    if (!Menu_Exists(menu)) return 0;
    QMenu popup(parent);
    Qt_Menu_Fill(&popup, menu, nullptr);
    return Qt_Menu_Action_Command(popup.exec(global_position));
}

Qt_Menu_Mirror::Qt_Menu_Mirror(QMenuBar* bar, Qt_Menu_Command_Sink sink, QObject* parent)
    : QObject(parent), bar_(bar), sink_(std::move(sink)), timer_(new QTimer(this)) {
    connect(timer_, &QTimer::timeout, this, [this] { Sync(); });
    timer_->start(SYNC_INTERVAL_MS);
}

void Qt_Menu_Mirror::Show(Menu_Handle menu) {
    shown_ = menu;
    Rebuild();
}

bool Qt_Menu_Mirror::Sync() {
    if (!bar_) return false;
    const std::uint64_t changes = Menu_Exists(shown_) ? Menu_Changes(shown_) : 0;
    if (drawn_ && changes == drawn_changes_) return false;
    // Rebuilding the bar under an open drop-down would pull it away from the user.
    if (QApplication::activePopupWidget()) return false;
    Rebuild();
    return true;
}

void Qt_Menu_Mirror::Set_Extra(Menu_Handle menu, Qt_Menu_Extra extra) {
    if (extra)
        extras_[menu] = std::move(extra);
    else
        extras_.erase(menu);
}

QMenu* Qt_Menu_Mirror::Drop_Down(Menu_Handle menu) const {
    auto it = drop_downs_.find(menu);
    return it == drop_downs_.end() ? nullptr : it->second.data();
}

void Qt_Menu_Mirror::Fill_Bar_Menu(QMenu* target, Menu_Handle menu) {
    Qt_Menu_Fill(target, menu, sink_);
    auto it = extras_.find(menu);
    if (it != extras_.end()) it->second(target);
}

void Qt_Menu_Mirror::Rebuild() {
    drawn_ = true;
    drawn_changes_ = Menu_Exists(shown_) ? Menu_Changes(shown_) : 0;
    drop_downs_.clear();
    if (!bar_) return;
    const QList<QMenu*> old = bar_->findChildren<QMenu*>(Qt::FindDirectChildrenOnly);
    bar_->clear();
    for (QMenu* m : old) m->deleteLater();
    const int count = Menu_Item_Count(shown_);
    for (int position = 0; position < count; ++position) {
        const Menu_Item* item = Menu_Item_At(shown_, position);
        if (!item || item->Separator) continue;
        if (item->Popup == 0) {
            Add_Command(bar_, *item, sink_);
            continue;
        }
        auto* drop = new QMenu(QString::fromStdString(item->Text), bar_);
        drop->menuAction()->setEnabled(!item->Grayed);
        const Menu_Handle popup = item->Popup;
        Fill_Bar_Menu(drop, popup);
        // The items may have changed since the bar was drawn (greying, marks): draw them again from
        // the record each time the drop-down opens.
        connect(drop, &QMenu::aboutToShow, drop, [this, drop, popup] { Fill_Bar_Menu(drop, popup); });
        bar_->addMenu(drop);
        drop_downs_[popup] = drop;
    }
}
