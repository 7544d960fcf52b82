/*
 * Builds a popup menu from a table of entries and applies the command chosen from it.
 */
#include "ui/post_view/window_state_popup.h"

#include "model/post_view/window_state_menu.h"
#include "model/records/post_record.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QString>
#include <QWidget>

std::unique_ptr<QMenu> Window_State_Popup_Build(QWidget* parent) {
    auto menu = std::make_unique<QMenu>(parent);
    const int greyed = Window_State_Popup_Greyed_Position(PST.Layout.Show_State);
    int position = 0;
    for (const Window_State_Popup_Entry& e : Window_State_Popup_Entries()) {
        // A gap in the positions becomes separators: entries at 0, 2 and 3 give one separator at
        // 1.
        for (; position < e.Position; ++position) menu->addSeparator();
        const std::string_view text = Window_State_Popup_Text(e);
        QAction* a = menu->addAction(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
        a->setData(e.Command);
        a->setEnabled(e.Position != greyed);
        ++position;
    }
    return menu;
}

void Window_State_Popup() {
    std::int32_t command = 0;
    {
        QWidget* owner = QApplication::activeWindow();
        std::unique_ptr<QMenu> menu = Window_State_Popup_Build(owner);
        if (owner) owner->activateWindow();
        // A popup dismissed without a choice returns null and leaves the command 0.
        if (const QAction* chosen = menu->exec(QCursor::pos())) command = chosen->data().toInt();
    }
    // Runs after the block has destroyed the menu, and also for command 0.
    Window_State_Apply(command);
}
